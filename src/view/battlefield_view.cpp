/*
 * A fixed-size widget showing a scrolled window onto the battlefield. refresh paints the whole
 * field into an offscreen picture at the screen's pixel ratio, and paintEvent copies the scrolled
 * part of that picture. paintEvent then draws the cell overlay and floating label in field
 * coordinates, and the confirmation, preview, legend and banner in view coordinates. The picture
 * and the ground cache are dropped when the program hides the widget, so refresh has to run again
 * before the field is shown. Mouse presses become cell presses, left-button drags scroll the view
 * and wheel turns are reported as up or down.
 */
#include "view/battlefield_view.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "rules/battle.h"
#include "view/board_legend.h"
#include "view/map_painter.h"
#include "view/view_style.h"

namespace sorvane {

BattlefieldView::BattlefieldView(const Battle& battle, const BattleArt& art, const BoardMarks& marks, QWidget* parent)
    : QWidget(parent), battle_(battle), art_(art), marks_(marks), ground_(art) {
  setFixedSize(kViewWidth, kViewHeight);
  // paintEvent covers every pixel, filling with black when there is no picture, so Qt need not
  // clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BattlefieldView::refresh() {
  // Behind another page the picture is not wanted; showing the battle page
  // paints it (MainWindow::showPage).
  if (!isVisibleTo(window())) {
    picture_ = QImage();
    ground_.release();
    return;
  }
  // On a scaled screen the picture is painted at the screen's pixels, so its
  // lines and numbers stay sharp.
  const qreal ratio = devicePixelRatioF();
  // The picture is reallocated only when it is first needed or the pixel ratio changes; otherwise
  // it is reused and painted over. A ratio of 2 doubles both dimensions.
  if (picture_.isNull() || picture_.devicePixelRatio() != ratio) {
    picture_ = QImage(QSize(kFieldWidth, kFieldHeight) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
  }
  QPainter p(&picture_);
  paintBattlefield(p, battle_, art_, ground_.picture(battle_.s.terrain), marks_);
  p.end();
  update();
}

QImage BattlefieldView::groundCell(int x, int y) { return ground_.cell(battle_.s.terrain, x, y); }

void BattlefieldView::hideEvent(QHideEvent* event) {
  // 7.3 MB the story and the preparation page can use; minimising keeps it.
  // Showing the battle page paints the battle again (MainWindow::showPage).
  if (!event->spontaneous()) {
    picture_ = QImage();
    ground_.release();
  }
  QWidget::hideEvent(event);
}

void BattlefieldView::setScrollPos(QPoint pos) {
  const QPoint m = maxScroll();
  // Clamped to 0..maxScroll so the view never shows anything beyond the field. An unchanged
  // position causes no repaint.
  pos = QPoint(std::clamp(pos.x(), 0, m.x()), std::clamp(pos.y(), 0, m.y()));
  if (pos == scroll_) return;
  scroll_ = pos;
  update();
}

QPoint BattlefieldView::scrollTarget(int x, int y) {
  const QPoint m = maxScroll();
  // Puts the cell's centre at the view's centre, then clamps, so a cell near the field's edge only
  // scrolls the view as far as that edge.
  const int h = std::clamp(x * kCell + kCell / 2 - kViewWidth / 2, 0, m.x());
  const int v = std::clamp(y * kCell + kCell / 2 - kViewHeight / 2, 0, m.y());
  return {h, v};
}

bool BattlefieldView::comfortablyVisible(int x, int y) const {
  const int sx = x * kCell - scroll_.x(), sy = y * kCell - scroll_.y();
  // A cell is comfortable when its left edge is more than 9 px inside the view and at least 25 px
  // of room is left on the right (30 px below, vertically). A cell in the map's first or last
  // column or row also counts when the view is scrolled flush against that edge.
  const bool xOk =
      (sx > 9 && sx <= kViewWidth - kCell - 25) || (x == 0 && sx == 0) || (x == kMapW - 1 && sx == kViewWidth - kCell);
  const bool yOk = (sy > 9 && sy <= kViewHeight - kCell - 30) || (y == 0 && sy == 0) ||
                   (y == kMapH - 1 && sy == kViewHeight - kCell);
  return xOk && yOk;
}

void BattlefieldView::setCellOverlay(QPoint at, const QImage& image) {
  overlayAt_ = at;
  overlay_ = image;
  update();
}

void BattlefieldView::setFloatingText(const FloatingLabel& label) {
  floating_ = label;
  update();
}

void BattlefieldView::setBanner(const BannerLabel& label) {
  banner_ = label;
  update();
}

void BattlefieldView::setPreview(const QStringList& lines) {
  if (lines == preview_) return;
  preview_ = lines;
  update();
}

void BattlefieldView::paintPreview(QPainter& p) {
  if (preview_.isEmpty()) return;
  p.save();
  p.setFont(style::font(13, true));
  const QFontMetrics fm(p.font());
  int width = 0;
  for (const QString& line : preview_) width = std::max(width, fm.horizontalAdvance(line));
  // Lines are 2 px apart, and the box sits 10 px above the bottom of the view, growing upwards as
  // lines are added.
  const int lineHeight = fm.height() + 2;
  QRect box(6, kViewHeight - 10 - lineHeight * static_cast<int>(preview_.size()) - 8, width + 20,
            lineHeight * static_cast<int>(preview_.size()) + 8);
  p.setPen(QPen(style::kGold, 1));
  p.setBrush(QColor(0x1b, 0x21, 0x2b, 225));
  p.drawRoundedRect(box, 4, 4);
  p.setPen(style::kText);
  int y = box.top() + 4;
  for (const QString& line : preview_) {
    p.drawText(QRect(box.left() + 10, y, width + 4, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
    y += lineHeight;
  }
  p.restore();
}

void BattlefieldView::paintConfirmation(QPainter& p) {
  if (!marks_.framed || marks_.confirmation.empty()) return;
  // Fast drawing leaves the pictures out, all but the one that asks about a return.
  if (marks_.fastDraw && marks_.confirmation != "BFmk") return;
  const Tsyori& s = battle_.s;
  // The picture's place comes from confirmationPlace, using the frame, the selected cell and the
  // scroll position.
  p.drawImage(confirmationPlace(marks_.frameX, marks_.frameY, s.selX, s.selY, scroll_),
              art_.confirmation(marks_.confirmation));
}

void BattlefieldView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (picture_.isNull()) p.fillRect(rect(), Qt::black);  // not painted yet
  const qreal ratio = picture_.devicePixelRatio();
  // The source rectangle is in the picture's device pixels, so the scroll position and size are
  // multiplied by the ratio. With a null picture nothing is drawn over the black fill.
  p.drawImage(QRectF(QPointF(0, 0), QSizeF(size())), picture_,
              QRectF(QPointF(scroll_) * ratio, QSizeF(size()) * ratio));
  // The overlay and floating label use field coordinates. Everything drawn after resetTransform
  // stays fixed in the view.
  p.translate(-scroll_);
  if (!overlay_.isNull()) p.drawImage(overlayAt_, overlay_);
  paintFloatingLabel(p, floating_);
  p.resetTransform();
  paintConfirmation(p);
  paintPreview(p);
  if (marks_.legendShown) paintLegend(p, art_, QPoint(kViewWidth - legendSize().width() - 6, 6));
  // Drawn last, so the banner covers everything else.
  paintBannerLabel(p, banner_, kViewWidth);
}

void BattlefieldView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint() + scroll_;
  // The anchor is in field coordinates, so the later setScrollPos(anchor - pointer) keeps that
  // point of the field under the pointer while dragging.
  if (event->button() == Qt::LeftButton) dragAnchor_ = at;
  // A press outside the field emits no cell, but the drag anchor has already been set.
  if (at.x() < 0 || at.y() < 0 || at.x() >= kFieldWidth || at.y() >= kFieldHeight) return;
  emit cellPressed(event->button(), at.x() / kCell, at.y() / kCell);
}

void BattlefieldView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  setScrollPos(dragAnchor_ - event->position().toPoint());
  emit scrolled();
}

void BattlefieldView::wheelEvent(QWheelEvent* event) {
  event->accept();
  // Only vertical turns are reported; true means a positive delta.
  if (event->angleDelta().y() != 0) emit wheelTurned(event->angleDelta().y() > 0);
}

}  // namespace sorvane
