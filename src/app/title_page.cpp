#include "app/title_page.h"

#include <QEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QTimer>
#include <algorithm>
#include <array>
#include <iterator>

#include "app/plate_caption.h"
#include "app/shell_art.h"
#include "text/translate.h"
#include "view/view_style.h"

namespace sorvane {

namespace {

constexpr int kFadeSteps = 20, kMenuSteps = 10;
constexpr int kStepMs = 20;
constexpr int kMainEntries = 3;  // はじめ, つづき, うらめん along the bottom; the rest in the corner

// The name comes up at a constant alpha of 12 per step, the menu's plates at 25 per step from 30.
qreal nameOpacity(int step) { return 12 * std::clamp(step, 0, kFadeSteps) / 255.0; }
qreal menuOpacity(int step) { return std::min(255, 25 * (step - kFadeSteps) + 5) / 255.0; }

// A title menu entry drawn from its three pictures: the base plate, the plate
// at rest and the lit plate. As the menu appears the plate at rest blends in
// over the base; afterwards the title lights the plate that the pointer or the
// keys are on. Without its pictures it is a button in the shell's style.
class MenuPlate : public QPushButton {
 public:
  MenuPlate(const QString& caption, QWidget* parent) : QPushButton(caption, parent) { setAttribute(Qt::WA_Hover); }

  // A plate keeps its size and whether it had pictures while they are let go.
  void setStates(std::array<QImage, 3> states) {
    states_ = std::move(states);
    pictured_ = true;
    for (const QImage& s : states_) pictured_ = pictured_ && !s.isNull();
    if (pictured_) size_ = states_[0].size();
  }
  void releaseStates() { states_ = {}; }

  bool pictured() const { return pictured_; }
  QSize plateSize(QSize without) const { return pictured_ ? size_ : without; }
  void setBlend(qreal blend) {
    blend_ = blend;
    update();
  }
  void setLit(bool lit) {
    if (lit == lit_) return;
    lit_ = lit;
    update();
  }
  bool lit() const { return lit_; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!pictured_) {
      QPushButton::paintEvent(event);
      return;
    }
    QPainter p(this);
    const QImage& top = states_[lit_ ? 2 : 1];
    if (blend_ < 1) {
      p.drawImage(0, 0, states_[0]);
      p.setOpacity(blend_);
    }
    p.drawImage(0, isDown() ? 2 : 0, top);  // pressed, the plate sinks a little
  }

 private:
  std::array<QImage, 3> states_;
  bool pictured_ = false;
  QSize size_;
  qreal blend_ = 1;
  bool lit_ = false;
};

// Also the names of the plates' pictures.
// Where title.png writes the line under the game's name, flourishes included.
constexpr QRect kTitleLine(150, 278, 500, 44);

const char* const kMenuCaptions[] = {N_("はじめ"), N_("つづき"), N_("うらめん"), N_("設定"), N_("終了")};

// The language switch: each language under its own name, the one in use lit.
const char* const kSwitchStyle =
    "QPushButton { color: #c8ccd4; background: rgba(16, 20, 28, 150); border: 1px solid #6a7280;"
    " border-radius: 3px; padding: 1px 8px; }"
    "QPushButton:hover { color: #ffffff; border-color: #d8b45a; }"
    "QPushButton:checked { color: #f6e3a8; border-color: #d8b45a; background: rgba(60, 48, 20, 190); }";

}  // namespace

TitlePage::TitlePage(const std::string& gameDir, QWidget* parent) : QWidget(parent), gameDir_(gameDir) {
  setFixedSize(800, 600);
  setStyleSheet(shell::widgetStyle());
  timer_ = new QTimer(this);
  timer_->setInterval(kStepMs);
  connect(timer_, &QTimer::timeout, this, &TitlePage::tick);

  const std::function<void()> TitlePage::*actions[] = {&TitlePage::onNewGame, &TitlePage::onContinue,
                                                       &TitlePage::onExtra, &TitlePage::onSettings, &TitlePage::onQuit};
  for (std::size_t i = 0; i < std::size(kMenuCaptions); ++i) {
    const auto action = actions[i];
    auto* b = new MenuPlate(style::text(sorvane::tr(kMenuCaptions[i])), this);
    b->setFont(style::font(menu_.size() < kMainEntries ? 22 : 16, true));
    b->setFocusPolicy(Qt::StrongFocus);
    b->hide();
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, [this, action] {
      if (step_ <= kFadeSteps) return;  // the menu is not there yet
      if (this->*action) (this->*action)();
    });
    menu_.push_back(b);
  }
  extra_ = menu_[2];
  addLanguageSwitch();
}

void TitlePage::addLanguageSwitch() {
  int x = 8;
  for (const Language language : {Language::Japanese, Language::English}) {
    auto* b =
        new QPushButton(language == Language::English ? QStringLiteral("English") : QStringLiteral("日本語"), this);
    b->setStyleSheet(QString::fromLatin1(kSwitchStyle));
    b->setFont(style::font(13, true));
    b->setFocusPolicy(Qt::NoFocus);  // the keys stay with the menu plates
    b->setCheckable(true);
    b->setChecked(language == currentLanguage());
    b->setCursor(Qt::PointingHandCursor);
    b->adjustSize();
    b->move(x, 8);
    x += b->width() + 4;
    connect(b, &QPushButton::clicked, this, [this, b, language] {
      b->setChecked(language == currentLanguage());
      if (language != currentLanguage() && onLanguage) onLanguage(language);
    });
    languages_.push_back(b);
  }
}

void TitlePage::loadPictures() {
  if (picturesLoaded_) return;
  picturesLoaded_ = true;
  background_ = shell::archivePicture(gameDir_, "png.qda", "haikei1.png");
  title_ = shell::archivePicture(gameDir_, "png.qda", "title.png");
  if (currentLanguage() != Language::Japanese && !title_.isNull()) {
    // The picture's line under the name is Japanese: it is wiped with the
    // veil beside it (the same down each column there) and written anew.
    title_ = title_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter wipe(&title_);
    wipe.setCompositionMode(QPainter::CompositionMode_Source);
    const QImage veil = title_.copy(kTitleLine.left() - 10, kTitleLine.top(), 1, kTitleLine.height());
    for (int x = kTitleLine.left(); x <= kTitleLine.right(); ++x) wipe.drawImage(x, kTitleLine.top(), veil);
  }
  for (std::size_t i = 0; i < menu_.size(); ++i) {
    std::array<QImage, 3> states;
    for (int s = 0; s < 3; ++s) {
      QImage& state = states[std::size_t(s)];
      state = shell::archivePicture(gameDir_, "bmp.qda", kMenuCaptions[i] + std::to_string(s) + ".bmp");
      if (currentLanguage() != Language::Japanese) state = recaptionedPlate(state, menu_[i]->text(), s);
    }
    static_cast<MenuPlate*>(menu_[i])->setStates(std::move(states));
  }
}

void TitlePage::releasePictures() {
  picturesLoaded_ = false;
  background_ = {};
  title_ = {};
  for (QPushButton* b : menu_) static_cast<MenuPlate*>(b)->releaseStates();
}

void TitlePage::hideEvent(QHideEvent* event) {
  // Minimising the window is not leaving the title.
  if (!event->spontaneous()) releasePictures();
  QWidget::hideEvent(event);
}

void TitlePage::showLoading() {
  loading_ = true;
  for (QPushButton* b : menu_) b->hide();
  repaint();
}

void TitlePage::setFastDrawing(bool fast) { timer_->setInterval(fast ? kStepMs / 2 : kStepMs); }

int TitlePage::stepMs() const { return timer_->interval(); }

void TitlePage::start(bool extraOpen) {
  loadPictures();
  loading_ = false;
  extraOpen_ = extraOpen;
  step_ = 0;
  light(-1);
  for (QPushButton* b : menu_) b->hide();
  timer_->start();
  update();
}

void TitlePage::layOutMenu() {
  // The main entries side by side along the bottom edge, centred; the others
  // small in the top right corner.
  std::vector<MenuPlate*> row;
  for (int i = 0; i < kMainEntries; ++i)
    if (menu_[std::size_t(i)] != extra_ || extraOpen_) row.push_back(static_cast<MenuPlate*>(menu_[std::size_t(i)]));
  // Pictured plates carry their own margins; plain buttons get a gap.
  auto advance = [](MenuPlate* b) { return b->plateSize({140, 52}).width() + (b->pictured() ? 0 : 14); };
  int width = 0;
  for (MenuPlate* b : row) width += advance(b);
  int x = (800 - width + (row.back()->pictured() ? 0 : 14)) / 2;
  for (MenuPlate* b : row) {
    const QSize size = b->plateSize({140, 52});
    b->setGeometry(x, 600 - size.height() - (b->pictured() ? 0 : 40), size.width(), size.height());
    x += advance(b);
  }
  int right = 800 - 8;
  for (std::size_t i = menu_.size(); i-- > kMainEntries;) {
    auto* b = static_cast<MenuPlate*>(menu_[i]);
    const QSize size = b->plateSize({96, 34});
    b->setGeometry(right - size.width(), 8, size.width(), size.height());
    right -= size.width() + 2;
  }
}

void TitlePage::tick() {
  ++step_;
  if (step_ == kFadeSteps + 1) {
    layOutMenu();
    for (QPushButton* b : menu_)
      if (b != extra_ || extraOpen_) b->show();
    if (isVisible()) light(0);  // the title may already have given way to another page
  }
  if (step_ > kFadeSteps) {
    for (QPushButton* b : menu_) static_cast<MenuPlate*>(b)->setBlend(menuOpacity(step_));
  }
  if (step_ >= kFadeSteps + kMenuSteps) timer_->stop();
  update();
}

void TitlePage::paintTitleLine(QPainter& p) {
  const QString line = style::text(sorvane::tr("召喚の戦記"));
  const QFont font = style::font(26, true);
  const int w = QFontMetrics(font).horizontalAdvance(line);
  const QPointF centre = QRectF(kTitleLine).center();
  const QColor gold(0xd8, 0xb4, 0x5a);
  p.setPen(QPen(gold, 1.5));
  for (const int side : {-1, 1}) {
    const double from = centre.x() + side * (w / 2.0 + 14);
    p.drawLine(QPointF(from, centre.y()), QPointF(from + side * 90, centre.y()));
  }
  shell::outlinedText(p, QPointF(centre.x() - w / 2.0, centre.y() + 9), line, font, QColor(0xf8, 0xf0, 0xdc),
                      QColor(0x26, 0x1c, 0x12), 3);
}

void TitlePage::paintNameWithoutPicture(QPainter& p, qreal opacity) {
  // A soft vignette keeps the name readable over any backdrop.
  QRadialGradient shade(QPointF(400, 260), 520);
  shade.setColorAt(0, QColor(10, 14, 24, 40));
  shade.setColorAt(1, QColor(10, 14, 24, 200));
  p.fillRect(rect(), shade);
  p.setOpacity(opacity);
  QFont name = style::font(96, true);
  name.setLetterSpacing(QFont::AbsoluteSpacing, 6);
  const QString title = QStringLiteral("Sorvane");
  const int w = QFontMetrics(name).horizontalAdvance(title);
  shell::outlinedText(p, QPointF((800 - w) / 2.0 + 4, 254), title, name, QColor(0, 0, 0, 120), QColor(0, 0, 0, 90), 4);
  shell::outlinedText(p, QPointF((800 - w) / 2.0, 250), title, name, QColor(0xf6, 0xe3, 0xa8), QColor(0x5a, 0x3c, 0x12),
                      4);
  const QString sub = style::text(sorvane::tr("召喚の戦記"));
  const QFont subFont = style::font(30, true);
  const int sw = QFontMetrics(subFont).horizontalAdvance(sub);
  shell::outlinedText(p, QPointF((800 - sw) / 2.0, 310), sub, subFont, QColor(255, 255, 255), QColor(0x26, 0x2e, 0x3b),
                      3);
  p.setOpacity(1);
}

void TitlePage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (loading_) {
    p.fillRect(rect(), shell::kCream);
    shell::outlinedText(p, QPointF(50, 330), style::text(sorvane::tr("BGM読み込み中…")), style::font(72, true),
                        shell::kRose, QColor(255, 255, 255), 2);
    return;
  }
  p.fillRect(rect(), QColor(0x10, 0x14, 0x1c));
  if (!background_.isNull()) p.drawImage(rect(), background_);
  if (!title_.isNull()) {
    p.setOpacity(nameOpacity(step_));
    p.drawImage(0, 0, title_);
    if (currentLanguage() != Language::Japanese) paintTitleLine(p);
    p.setOpacity(1);
  } else {
    paintNameWithoutPicture(p, nameOpacity(step_) * 255 / 240);
  }
  // A band behind plain buttons, when the menu's pictures are missing.
  const bool plain = std::any_of(menu_.begin(), menu_.begin() + kMainEntries,
                                 [](QPushButton* b) { return !static_cast<MenuPlate*>(b)->pictured(); });
  if (step_ > kFadeSteps && plain) {
    p.setOpacity(menuOpacity(step_));
    shell::panel(p, QRectF(30, 490, 740, 82));
    p.setOpacity(1);
  }
  if (onPainted) onPainted();
}

void TitlePage::keyPressEvent(QKeyEvent* event) {
  if (step_ <= kFadeSteps && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                              event->key() == Qt::Key_Space || event->key() == Qt::Key_Escape)) {
    step_ = kFadeSteps;  // skip the fade
    tick();
    return;
  }
  if (step_ > kFadeSteps && menuKey(event->key())) return;  // the page itself had the keys
  QWidget::keyPressEvent(event);
}

void TitlePage::light(int entry) {
  for (std::size_t i = 0; i < menu_.size(); ++i) static_cast<MenuPlate*>(menu_[i])->setLit(int(i) == entry);
  if (entry >= 0 && !menu_[std::size_t(entry)]->hasFocus()) menu_[std::size_t(entry)]->setFocus();
}

int TitlePage::litEntry() const {
  for (std::size_t i = 0; i < menu_.size(); ++i)
    if (static_cast<MenuPlate*>(menu_[i])->lit()) return int(i);
  return -1;
}

int TitlePage::entryTowards(int entry, int arrowKey) const {
  // The plates stand in two rows: the main entries along the bottom, 設定 and
  // 終了 in the corner. ←/→ walk a row round; ↑ leads up to the corner, ↓ back down.
  std::vector<int> bottom, corner;
  for (int i = 0; i < int(menu_.size()); ++i)
    if (menu_[std::size_t(i)]->isVisible()) (i < kMainEntries ? bottom : corner).push_back(i);
  const std::vector<int>& row = entry < kMainEntries ? bottom : corner;
  const auto at = std::find(row.begin(), row.end(), entry);
  if (at == row.end()) return entry;
  const int n = int(row.size()), k = int(at - row.begin());
  switch (arrowKey) {
    case Qt::Key_Left: return row[std::size_t((k + n - 1) % n)];
    case Qt::Key_Right: return row[std::size_t((k + 1) % n)];
    case Qt::Key_Up: return entry < kMainEntries && !corner.empty() ? corner.front() : entry;
    case Qt::Key_Down: return entry >= kMainEntries && !bottom.empty() ? bottom.front() : entry;
    default: return entry;
  }
}

bool TitlePage::eventFilter(QObject* watched, QEvent* event) {
  auto* b = qobject_cast<QPushButton*>(watched);
  if (!b) return false;
  const int entry = int(std::find(menu_.begin(), menu_.end(), b) - menu_.begin());
  if (event->type() == QEvent::Enter) {
    light(entry);  // the pointer and the keys light one plate, never two
    if (onHover) onHover();
  }
  if (event->type() == QEvent::FocusIn && b->isVisible()) light(entry);  // Tab
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    // A plate still holding the keys while the title is hidden does nothing.
    if (!b->isVisible()) return true;
  }
  if (event->type() == QEvent::KeyPress) return menuKey(static_cast<QKeyEvent*>(event)->key());
  return false;
}

bool TitlePage::menuKey(int key) {
  const int lit = litEntry();
  if (lit < 0) return false;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: menu_[std::size_t(lit)]->click(); return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (const int next = entryTowards(lit, key); next != lit) {
        light(next);
        if (onHover) onHover();
      }
      return true;
    default: return false;
  }
}

}  // namespace sorvane
