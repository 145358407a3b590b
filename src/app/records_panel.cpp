/*
 * Shows the records as a scroll area holding one tall sheet. refresh builds a fresh RecordsView
 * from the data, hands it to the sheet, which sizes itself from the row counts, and scrolls to the
 * top. The sheet paints, from top to bottom, the counters, the jobs, the collection rows, the
 * totals line and the character rows. It draws only the rows that the exposed rectangle crosses. A
 * right click on the sheet or on the panel calls onClose.
 */
#include "app/records_panel.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "app/shell_art.h"
#include "campaign/records_view.h"
#include "text/halfwidth.h"
#include "text/translate.h"
#include "view/battle_art.h"
#include "view/panel_text.h"
#include "view/view_style.h"

namespace sorvane {

namespace {

constexpr int kWidth = 343;
constexpr int kMarkPicture = 120;  // three 30 x 30 marks: defeated, acquired, summoned
constexpr int kNameWidth = 150;    // the marks begin a little to the right
QFont nameFont() { return style::font(19, true); }

}  // namespace

// The name is returned as it stands when it fits in kNameWidth pixels; otherwise its half-width
// form is returned.
QString collectionName(const std::string& name, const QFont& font) {
  const QString whole = style::text(name);
  if (QFontMetrics(font).horizontalAdvance(whole) <= kNameWidth) return whole;
  return style::text(text::toHalfWidth(name));
}

// The tall sheet inside the scroll box. It paints the records as it is
// exposed instead of keeping a picture of all of them, which would be
// several megabytes for a view the player opens now and then.
class RecordsSheet : public QWidget {
 public:
  RecordsSheet(const Tdeta& d, const BattleArt& art) : d_(d), art_(art) {}
  std::function<void()> onRight;

  void show(RecordsView view) {
    view_ = std::move(view);
    // The sheet has a 480-pixel head, one 60-pixel row per creature, one for the totals and one
    // per character. For example, 100 creatures and 10 characters give 480 + 111 × 60 + 20 = 7160
    // pixels.
    const int rows = int(view_.creatures.size()) + 1 + int(view_.characters.size());
    setFixedSize(kWidth, 480 + rows * 60 + 20);
    update();
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::RightButton && onRight) onRight();
  }
  void paintEvent(QPaintEvent* event) override;

 private:
  const Tdeta& d_;
  const BattleArt& art_;
  RecordsView view_;
};

void RecordsSheet::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(event->rect(), shell::kCream);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const RecordsView& view = view_;
  const QColor grey(128, 128, 128);
  p.setPen(grey);
  p.setFont(style::font(16));
  for (const CounterRow& c : view.counters)
    p.drawText(QPoint(c.x, c.y + 17), style::text(sorvane::tr(c.label)) + QString::number(c.value));
  p.setFont(style::font(14, true));
  p.drawText(QPoint(0, 423 + 16), style::text(sorvane::tr("全ｸﾘ職業")));
  for (const JobRow& j : view.jobs) {
    p.setPen(j.cleared ? QColor(200, 120, 40) : grey);
    p.drawText(QPoint(j.x, j.y + 16), style::text(sorvane::tr(j.text)));
  }
  int y = 480;
  const QImage& marks = art_.bitmap(kMarkPicture);
  auto mark = [&](int which, int x, int at) {
    // Picks cell `which` from a two-column sheet of marks: 0 at (0,0), 1 at (30,0) and 2 at
    // (0,30). It is drawn 15 pixels below `at`, in the middle of a 60-pixel row.
    p.drawImage(QRect(x, at + 15, 30, 30), marks, QRect(which * 30 % 60, which / 2 * 30, 30, 30));
  };
  // Only the rows the exposed part of the sheet crosses.
  auto exposed = [&](int top) { return event->rect().intersects(QRect(0, top, kWidth, 60)); };
  for (const CollectionRow& c : view.creatures) {
    if (exposed(y)) {
      // iconAlpha is a 0–255 value, turned here into the painter's 0–1 opacity.
      p.setOpacity(c.iconAlpha / 255.0);
      p.drawImage(QRect(0, y, 60, 60), art_.bitmap(d_.creatures[std::size_t(c.type)].G));
      p.setOpacity(1);
      // A row with an empty name gets only its icon and marks.
      if (!c.name.empty()) {
        p.setPen(style::element(c.element).darker(130));
        p.setFont(nameFont());
        drawFitted(p, QRect(60, y + 16, kNameWidth, 28), Qt::AlignLeft | Qt::AlignVCenter,
                   collectionName(sorvane::tr(c.name), p.font()));
      }
      if (c.defeated) mark(0, 215, y);
      if (c.acquired) mark(1, 255, y);
      if (c.summoned) mark(2, 295, y);
    }
    y += 60;
  }
  p.setFont(style::font(16, true));
  // The totals line is drawn whatever part is exposed. Its three marks reuse the collection's mark
  // cells in the same order: defeated, acquired, summoned.
  const std::pair<const char*, QColor> totals[] = {{N_("倒した"), QColor(246, 140, 196)},
                                                   {N_("取得した"), QColor(141, 219, 246)},
                                                   {N_("召喚した"), QColor(138, 238, 180)}};
  const int counts[] = {view.defeatedCount, view.acquiredCount, view.summonedCount};
  for (int i = 0; i < 3; ++i) {
    p.setPen(totals[i].second);
    p.drawText(QPoint(i * 114, y + 22), style::text(sorvane::tr(totals[i].first)));
    mark(i, i * 114 + 50, y + 10);
    p.drawText(QPoint(i * 114 + 82, y + 48), QStringLiteral("X%1").arg(counts[i]));
  }
  y += 60;
  for (const CharacterRow& c : view.characters) {
    if (exposed(y)) {
      // A locked character is drawn as a faint picture (17 of 255) with no name, but its condition
      // is still written.
      p.setOpacity(c.unlocked ? 1.0 : 17 / 255.0);
      p.drawImage(QRect(0, y, 60, 60), art_.bitmap(170 + c.character));
      p.setOpacity(1);
      if (c.unlocked) {
        p.setPen(QColor(90, 70, 40));
        p.setFont(style::font(18, true));
        p.drawText(QPoint(60, y + 24), style::text(sorvane::tr(c.name)));
      }
      p.setPen(grey);
      p.setFont(style::font(13));
      p.drawText(QPoint(60, y + 48), style::text(sorvane::tr(c.condition)));
    }
    y += 60;
  }
}

RecordsPanel::RecordsPanel(const Tdeta& d, const BattleArt& art, QWidget* parent) : QScrollArea(parent), d_(d) {
  sheet_ = new RecordsSheet(d, art);
  // The sheet takes its own presses, so it forwards right clicks to the panel's onClose itself.
  sheet_->onRight = [this] {
    if (onClose) onClose();
  };
  setWidget(sheet_);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setStyleSheet(QStringLiteral("QScrollArea { border: 2px solid #d8b45a; background: #fffbf0; }"));
}

void RecordsPanel::refresh() {
  sheet_->show(recordsView(d_));
  // Scrolling comes after the sheet is resized, so a reopened panel always starts at the counters.
  verticalScrollBar()->setValue(0);
}

void RecordsPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton && onClose) onClose();
}

void RecordsPanel::wheelEvent(QWheelEvent* event) {
  // A notch scrolls a whole view.
  verticalScrollBar()->setValue(verticalScrollBar()->value() - (event->angleDelta().y() > 0 ? 480 : -480));
  event->accept();
}

}  // namespace sorvane
