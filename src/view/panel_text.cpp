/*
 * Helpers for hand-painted panels, all using the painter's current font and pen state. drawFitted
 * squeezes text horizontally instead of cutting it. hintAt returns the first region in the list
 * containing the point.
 */
#include "view/panel_text.h"

#include "view/view_style.h"

namespace sorvane {

QRect drawRun(QPainter& p, int x, int y, const QString& text, QColor colour) {
  const QFontMetrics fm(p.font());
  const QRect box(x, y, fm.horizontalAdvance(text), fm.height());
  p.setPen(colour);
  p.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
  return box;
}

void drawFitted(QPainter& p, const QRect& box, int flags, const QString& text) {
  const int width = QFontMetrics(p.font()).horizontalAdvance(text);
  if (width <= box.width()) {
    p.drawText(box, flags, text);
    return;
  }
  p.save();
  p.translate(box.topLeft());
  // Squeezes only horizontally: text 300 wide in a 200 box is scaled by 2/3 and keeps its height.
  p.scale(double(box.width()) / width, 1.0);
  p.drawText(QRect(0, 0, width, box.height()), flags, text);
  p.restore();
}

void paintPanelFace(QPainter& p, QRect r) {
  p.save();
  p.setPen(QPen(style::kPanelEdge, 1));
  p.setBrush(style::kPanel);
  p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 4, 4);
  p.setPen(QPen(QColor(0xd8, 0xb4, 0x5a, 110), 1));
  p.drawLine(r.left() + 6, r.top() + 1, r.right() - 6, r.top() + 1);
  p.restore();
}

QString hintAt(const std::vector<HintRegion>& hints, QPoint pos) {
  // The first region containing pos wins where regions overlap.
  for (const HintRegion& h : hints)
    if (h.rect.contains(pos)) return h.hint;
  return {};
}

}  // namespace sorvane
