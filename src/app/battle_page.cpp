/*
 * Builds the fixed 800 x 600 battle screen, made of the field view, minimap, status and skill
 * panels, creature list, labels and buttons. Mouse, wheel, key and button input goes to the
 * command flow object flow_, which calls back through hooks for sounds, redraws, panels and menus.
 * Any order that changes the game goes through order(), which runs it inside session_.run and then
 * calls refreshAll. Input is ignored while locked_ is set or the battle is busy. The threat
 * overlay floods the movement reach of every unit outside team 1 on the live battle, then puts
 * back the selection state the floods overwrote.
 */
#include "app/battle_page.h"

#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "ai/opponent.h"
#include "app/command_popup.h"
#include "app/damage_preview.h"
#include "app/game_session.h"
#include "rules/labels.h"
#include "text/translate.h"
#include "view/banner_view.h"
#include "view/battle_art.h"
#include "view/battlefield_view.h"
#include "view/creature_list.h"
#include "view/floating_text.h"
#include "view/map_painter.h"
#include "view/minimap_view.h"
#include "view/skill_panel.h"
#include "view/status_panel.h"
#include "view/view_style.h"

namespace sorvane {

namespace {

// Where everything sits on the 800 x 600 page.
constexpr QPoint kMinimapAt{619, 6};
// The skill panel is also placed from this point: it covers the status panel's picture area
// shifted by kStatusAt.
constexpr QPoint kStatusAt{605, 140};
constexpr QPoint kListAt{112, 482};
// The labels start at x 5 and are up to 74 wide, so they end just before the switches at x 80.
constexpr int kSwitchLeft = 80;
// Pixels per arrow key press and per wheel notch.
constexpr int kScrollStep = 60, kWheelStep = 90;

const char* kButtonStyle =
    "QPushButton { color: #e8e4d8; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a4558, stop:1 #2a3342);"
    " border: 1px solid #d8b45a; border-radius: 3px; }"
    "QPushButton:hover { background: #46536a; }"
    "QPushButton:pressed { background: #222a36; }"
    "QPushButton:disabled { color: #6a707a; border-color: #5a5240; background: #262e3b; }"
    "QToolButton { color: #d8b45a; background: #2a3342; border: 1px solid #5a5240; border-radius: 2px; }"
    "QToolButton:checked { background: #4a4030; border-color: #d8b45a; color: #f4e2b0; }"
    "QToolButton:hover { background: #3a4558; }"
    "QToolTip { color: #e8e4d8; background: #262e3b; border: 1px solid #d8b45a; padding: 3px; }";

// Mouse events stay on so that hovering a label can show the tooltip setLabel gives it.
QLabel* makeLabel(QWidget* parent, QRect at, int pixels) {
  auto* label = new QLabel(parent);
  label->setGeometry(at);
  label->setFont(style::font(pixels, true));
  label->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  return label;
}

constexpr int kLabelPixels = 12;

void setLabel(QLabel* label, const QString& text, QColor colour, const QString& hint = {}) {
  // A longer text ("自フェイズ 10") is written smaller rather than run under the list's switches.
  QFont font = style::font(kLabelPixels, true);
  // Shrinks one pixel at a time, never below 8, until the text fits the label's content width. A
  // text too wide at 12 is tried at 11, then 10, and so on.
  while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > label->contentsRect().width())
    font.setPixelSize(font.pixelSize() - 1);
  label->setFont(font);
  label->setText(text);
  // The colour is set through a stylesheet, and the background stays transparent over the painted
  // panel.
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
  label->setToolTip(hint);
}

}  // namespace

BattlePage::BattlePage(GameSession& session, const BattleArt& art, QWidget* parent)
    : QWidget(parent), session_(session), art_(art), flow_(session.battle(), session.commands(), marks_) {
  setFixedSize(800, 600);
  setFocusPolicy(Qt::StrongFocus);
  setStyleSheet(QString::fromLatin1(kButtonStyle));
  Battle& b = session_.battle();

  field_ = new BattlefieldView(b, art_, marks_, this);
  field_->move(0, 0);
  minimap_ = new MinimapView(b, art_, this);
  minimap_->move(kMinimapAt);
  minimap_->setToolTip(
      style::text(sorvane::tr("クリックでその場所へ、右クリックでそのユニットのメニュー\n"
                              "枠線: 水色は味方の、桃色は敵のZOC (紫は両方)\nH: 戦場のマークの凡例")));
  status_ = new StatusPanel(b, art_, this);
  status_->move(kStatusAt);
  skillPanel_ = new SkillPanel(b, this);
  skillPanel_->setGeometry(StatusPanel::pictureArea().translated(kStatusAt));
  list_ = new CreatureList(b, art_, this);
  list_->move(kListAt);

  // The labels of the phase, the weather and both element fields, left of the list.
  phase_ = makeLabel(this, QRect(5, 484, 74, 18), kLabelPixels);
  weather_ = makeLabel(this, QRect(6, 506, 72, 18), kLabelPixels);
  field1_ = makeLabel(this, QRect(6, 530, 72, 18), kLabelPixels);
  field2_ = makeLabel(this, QRect(6, 552, 72, 18), kLabelPixels);
  aiLevel_ = makeLabel(this, QRect(4, 4, 68, 18), kLabelPixels);
  aiLevel_->setAlignment(Qt::AlignCenter);

  // The side switch and the three tab switches stand 29 pixels apart in one column.
  QToolButton* side = switchButton(QStringLiteral("⇄"), style::text(sorvane::tr("次の陣営を表示")), 485);
  tabButtons_ = {
      switchButton(QStringLiteral("HP"), style::text(sorvane::tr("HP・SP・状態を表示")), 514),
      switchButton(style::text(sorvane::tr("能")), style::text(sorvane::tr("攻撃力・防御力・魔力を表示")), 543),
      switchButton(style::text(sorvane::tr("状")), style::text(sorvane::tr("状態異常を表示")), 572)};
  // Auto-exclusive, so checking one tab unchecks the others; the side switch is not checkable.
  for (QToolButton* m : tabButtons_) m->setCheckable(true), m->setAutoExclusive(true);
  tabButtons_[0]->setChecked(true);
  connect(side, &QToolButton::clicked, this, [this] {
    session_.presenter().SE(Sound::Filter);
    list_->nextSide();
  });
  for (int tab = 0; tab < 3; ++tab)
    connect(tabButtons_[std::size_t(tab)], &QToolButton::clicked, this, [this, tab] {
      // The filter sound plays only when the tab actually changes.
      if (list_->listMode() != tab) session_.presenter().SE(Sound::Filter);
      list_->setListMode(tab);
      session_.campaign().settings.listTab = tab;  // the list opens on it next time
    });

  auto button = [this](const QString& text, const QString& tip, QRect at) {
    auto* bt = new QPushButton(text, this);
    bt->setGeometry(at);
    // A longer caption (the English ones) is written smaller rather than cut.
    QFont font = style::font(12, true);
    // Same shrinking as setLabel, stopping at 9 and keeping 6 pixels of margin.
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(text) > at.width() - 6)
      font.setPixelSize(font.pixelSize() - 1);
    bt->setFont(font);
    bt->setToolTip(tip);
    // No focus, so clicks never take keyboard focus from the page and the keys keep reaching
    // keyPressEvent.
    bt->setFocusPolicy(Qt::NoFocus);
    return bt;
  };
  undoButton_ = button(style::text(sorvane::tr("戻す")), style::text(sorvane::tr("最後の移動を取り消す (Z)")),
                       QRect(605, 575, 50, 23));
  endButton_ =
      button(style::text(sorvane::tr("ターンエンド")),
             style::text(sorvane::tr("フェイズを終了する (E)\n次に行動できるユニット: N\n全ての敵の移動範囲: T")),
             QRect(658, 575, 84, 23));
  giveButton_ = button(style::text(sorvane::tr("降参")), style::text(sorvane::tr("降参する")), QRect(745, 575, 52, 23));
  settingsButton_ = button(style::text(sorvane::tr("設定")),
                           style::text(sorvane::tr("演出の速さと表示の設定\n\n"
                                                   "キー操作:\n"
                                                   "E  ターンエンド\n"
                                                   "Esc  ひとつ戻る (右クリック)\n"
                                                   "N / Tab  次に行動できるユニット\n"
                                                   "T  全ての敵の移動範囲\n"
                                                   "H  マークの凡例\n"
                                                   "Z  移動を取り消す\n"
                                                   "矢印  画面のスクロール")),
                           QRect(6, 575, 70, 21));
  // Overrides whatever size the shrinking loop chose for this caption.
  settingsButton_->setFont(style::font(11, true));
  connect(settingsButton_, &QPushButton::clicked, this, [this] {
    // openSettings is an optional hook; it gets the button's top-left corner in screen
    // coordinates.
    if (openSettings) openSettings(settingsButton_->mapToGlobal(QPoint(0, 0)));
  });
  connect(undoButton_, &QPushButton::clicked, this, &BattlePage::undo);
  connect(endButton_, &QPushButton::clicked, this, &BattlePage::endPhase);
  connect(giveButton_, &QPushButton::clicked, this, &BattlePage::surrender);

  connect(field_, &BattlefieldView::cellPressed, this, &BattlePage::fieldPressed);
  connect(field_, &BattlefieldView::wheelTurned, this, [this](bool up) {
    // Outside team 1's phase the wheel does nothing.
    if (session_.battle().phaseTeam != 1) return;  // the computer's phase keeps the view where it leads
    // The flow gets the wheel first; when it uses the wheel, the view does not scroll.
    if (flow_.wheel(up)) return;
    field_->setScrollPos(field_->scrollPos() + QPoint(0, up ? -kWheelStep : kWheelStep));
    viewMoved();
  });
  connect(field_, &BattlefieldView::scrolled, this, &BattlePage::viewMoved);
  connect(minimap_, &MinimapView::cellPressed, this, &BattlePage::minimapPressed);
  connect(minimap_, &MinimapView::cellDragged, this, [this](int x, int y) {
    field_->setScrollPos(BattlefieldView::scrollTarget(x, y));
    viewMoved();
  });
  connect(list_, &CreatureList::unitPressed, this, &BattlePage::listPressed);

  // What the command flow asks of the page.
  flow_.sound = [this](Sound s) { session_.presenter().SE(s); };
  // A flow redraw repaints only the field, buttons and forecast, not the list, minimap or labels.
  flow_.redraw = [this] {
    field_->refresh();
    updateButtons();
    updatePreview();
  };
  flow_.skillPanel = [this](int skill) { skillPanel_->showSkill(skill); };
  flow_.cellPanel = [this](int u, int terrain) {
    if (u < 0) status_->showTerrain(terrain);
    else status_->showUnit(u);
  };
  flow_.openMenu = [this](int u) { popUpMenu(u); };
  flow_.followUnit = [this](int u) {
    Battle& b = session_.battle();
    int x = 0, y = 0;
    if (b.findCell(b.s.unitAt, u, x, y)) session_.presenter().scrollTo(x, y);
  };
  // Done during construction so that the first animation does not pay for opening the fonts.
  warmUpFonts();
}

// The first text in a new face or size makes the font system open and
// rasterise it, which can stall the window for a good part of a second: do
// it now, not in the middle of the first animation.
void BattlePage::warmUpFonts() {
  QImage scratch(64, 64, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&scratch);
  // Both languages' letters, whichever the game speaks.
  const QString sample = QStringLiteral(
      "自敵フェイズ勝ちました負け引き分け降参ステージ条件天気属性HP-+0123456789死亡召喚完了帰還ミスｸﾘﾃｨｶﾙ"
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!.:/");
  // These are the faces and sizes the floating texts, banners and panels draw with.
  for (const QFont& f : {style::font(kFloatingTextPixels, true), style::font(kBannerPixels, true),
                         style::font(13, true), style::font(10, true), style::monoFont(13), style::font(13)}) {
    p.setFont(f);
    p.drawText(0, 40, sample);
  }
}

Battle& BattlePage::battle() { return session_.battle(); }

QToolButton* BattlePage::switchButton(const QString& text, const QString& tip, int top) {
  auto* bt = new QToolButton(this);
  bt->setText(text);
  bt->setToolTip(tip);
  bt->setGeometry(kSwitchLeft, top, 30, 25);
  bt->setFont(style::font(12, true));
  bt->setFocusPolicy(Qt::NoFocus);
  return bt;
}

void BattlePage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), style::kPage);
  // The frames of the view, the minimap and the list.
  paintPanelFace(p, QRect(601, 0, 199, 137));
  paintPanelFace(p, QRect(0, 480, 110, 120));
  p.setPen(QPen(style::kGold, 1));
  p.setBrush(Qt::NoBrush);
  // The frame is drawn one pixel outside the minimap on every side.
  p.drawRect(kMinimapAt.x() - 1, kMinimapAt.y() - 1, minimap_->width() + 1, minimap_->height() + 1);
  p.setPen(QPen(style::kPanelEdge, 1));
  // Divider lines along the bottom and right edges of the 600 x 480 field area.
  p.drawLine(0, 480, 600, 480);
  p.drawLine(600, 0, 600, 600);
}

void BattlePage::refreshAll() {
  // While the threat overlay is shown it is recomputed, since units may have moved.
  if (marks_.threatsShown) computeThreats();
  field_->refresh();
  minimap_->refresh();
  list_->refresh();
  status_->refresh();
  refreshLabels();
  viewMoved();
  updateButtons();
  updatePreview();
}

void BattlePage::refreshLabels() {
  const Battle& b = session_.battle();
  const Tsyori& s = b.s;
  // Turn 0 means the battle is still being set up: the label shows the dim preparing text.
  if (b.turn > 0) {
    const bool own = b.phaseTeam == 1;
    setLabel(phase_, style::text(own ? trf("自フェイズ %1", b.turn) : trf("敵フェイズ %1", b.turn)),
             own ? QColor(0x80, 0x80, 0xff) : QColor(0xff, 0x80, 0x80));
  } else {
    setLabel(phase_, style::text(sorvane::tr("準備中")), style::kDim);
  }
  // The labels as the rules write them, each looked up whole in the catalogue.
  auto shown = [](std::string_view text) { return sorvane::tr(std::string(text)); };
  // "Weather: Thunderstorm" is too long for its place in English; the weather's
  // name alone fits, and the colour and the hint still say it is the weather.
  QString weather = style::text(shown(weatherLabelText(s.weather)));
  // When the full weather label is too wide at size 10, only the weather's name is shown. The
  // index is clamped to 0..7 so an out-of-range value still finds a name.
  if (QFontMetrics(style::font(10, true)).horizontalAdvance(weather) > weather_->contentsRect().width())
    weather = style::text(shown(kWeatherNames[static_cast<std::size_t>(std::clamp(s.weather, 0, 7))]));
  setLabel(weather_, weather, style::colour(weatherColour(s.weather)), style::lines(shown(weatherHint(s.weather))));
  setLabel(field1_, style::text(shown(elementFieldLabelText(1, s.zokuseiti1))),
           style::colour(elementFieldColour(s.zokuseiti1)), style::lines(shown(elementFieldHint(s.zokuseiti1))));
  setLabel(field2_, style::text(shown(elementFieldLabelText(2, s.zokuseiti2))),
           style::colour(elementFieldColour(s.zokuseiti2)), style::lines(shown(elementFieldHint(s.zokuseiti2))));
  // Only the Strong level gets the red tag; every other level shows the normal one.
  const bool strong = session_.aiLevel() == static_cast<i32>(AiLevel::Strong);
  aiLevel_->setText(strong ? style::text(sorvane::tr("敵:つよい")) : style::text(sorvane::tr("敵:ふつう")));
  aiLevel_->setStyleSheet(QStringLiteral("color: %1; background: rgba(16, 20, 28, 170); border-radius: 3px;")
                              .arg(strong ? QStringLiteral("#ff9080") : QStringLiteral("#d8d4c8")));
  aiLevel_->setToolTip(style::text(sorvane::tr("敵の強さ (設定で変更)")));
  updateButtons();
}

void BattlePage::setInputLocked(bool locked) {
  locked_ = locked;
  updateButtons();
}

// The forecast of the skill being confirmed.
void BattlePage::updatePreview() {
  const Battle& b = session_.battle();
  QStringList lines;
  // Forecast lines appear only with pick mode 2 and pick command 3 while no rule is running. If
  // previewSkill returns no targets, a single "no forecast" line is shown instead.
  if (b.pickMode == 2 && b.pickCommand == 3 && b.busy == 0) {
    for (const TargetPreview& t : previewSkill(b)) lines << style::text(forecastLine(b.d.k[t.unit].N.str(), t));
    if (lines.isEmpty()) lines << style::text(sorvane::tr("効果の予測はありません"));
  }
  field_->setPreview(lines);
}

void BattlePage::updateButtons() {
  const Battle& b = session_.battle();
  // Open from the moment the player's phase unlocks the controls, even while
  // the rule that opened it is still winding up.
  const bool free = !locked_ && b.battleResult == Running && b.phaseTeam == 1 && b.turn > 0;
  endButton_->setEnabled(free);
  giveButton_->setEnabled(free);
  // Undo additionally needs the command history to have something to undo.
  undoButton_->setEnabled(free && session_.commands().canUndo());
}

void BattlePage::viewMoved() {
  // Tells the minimap which rectangle of the map the field view currently shows.
  minimap_->setVisiblePart(
      QRect(field_->scrollPos(), QSize(BattlefieldView::kViewWidth, BattlefieldView::kViewHeight)));
}

void BattlePage::centreOnMaster() {
  int x = 0, y = 0;
  // With no master on the map the view stays put, but the minimap is still updated.
  if (session_.battle().findCell(session_.battle().s.unitAt, kPlayerMaster, x, y))
    field_->setScrollPos(BattlefieldView::scrollTarget(x, y));
  viewMoved();
}

void BattlePage::applyListSettings(const Settings& settings) {
  list_->setMarks(settings.listMarkActed, settings.listShowHpSp);
  showListTab(settings.listTab);
}

void BattlePage::showListTab(int tab) {
  // Tab numbers outside 0..2, such as a bad saved setting, are ignored.
  if (tab < 0 || tab > 2) return;
  list_->setListMode(tab);
  tabButtons_[std::size_t(tab)]->setChecked(true);
}

void BattlePage::order(const std::function<void()>& call) {
  // Hides the threat overlay first, because the order may move units and refreshAll then skips the
  // recompute.
  if (marks_.threatsShown) marks_.threatsShown = false;
  session_.run(call);
  refreshAll();
}

void BattlePage::fieldPressed(Qt::MouseButton button, int x, int y) {
  setFocus();
  // Presses are dropped while input is locked or a rule is still animating.
  if (locked_ || session_.battle().busy > 0) return;
  if (button == Qt::LeftButton) {
    const bool confirming = session_.battle().pickMode == 2;
    // A left press in pick mode 2 can carry out an action, so it runs through order for a full
    // refresh. Any other left press only selects, and goes to the flow directly.
    if (confirming) order([&] { flow_.leftPress(x, y); });
    else flow_.leftPress(x, y);
  } else if (button == Qt::RightButton) {
    // menuAt_ holds the pointer only while rightPress runs, so a menu opened from it appears at
    // the click; afterwards keyboard-opened menus fall back to the unit's cell.
    menuAt_ = QCursor::pos();
    flow_.rightPress(x, y);
    menuAt_.reset();
  }
  updateButtons();
  updatePreview();
}

void BattlePage::minimapPressed(Qt::MouseButton button, int x, int y) {
  Battle& b = session_.battle();
  const i32 u = b.s.unitAt[x][y];
  if (button == Qt::LeftButton) flow_.showCell(x, y);
  centreOn(x, y);
  if (button != Qt::RightButton) return;
  // The pointer goes to the cell in the view, and the menu opens there.
  const QPoint place = field_->mapToGlobal(QPoint(x * kCell + kCell / 2, y * kCell + kCell - 5) - field_->scrollPos());
  QCursor::setPos(place);
  if (u >= 0 && !locked_ && b.busy == 0) {
    const Tkst& unit = b.d.k[u];
    menuAt_ = place;
    // Only an on-field unit of the team whose phase it is gets a menu.
    if (unit.State == OnField && unit.Team == b.phaseTeam) flow_.openUnitMenu(u);
    menuAt_.reset();
  }
}

void BattlePage::listPressed(Qt::MouseButton button, int u) {
  Battle& b = session_.battle();
  const Tkst& unit = b.d.k[u];
  if (button == Qt::LeftButton) {
    // The view centres on a unit on the field; a click that moves nothing
    // (a unit in hand or fallen, or one already centred) still answers.
    const QPoint before = field_->scrollPos();
    status_->showUnit(u);
    int x = 0, y = 0;
    if ((unit.State == OnField || unit.State == BeingSummoned) && b.findCell(b.s.unitAt, u, x, y)) centreOn(x, y);
    // If centring moved nothing, a sound still confirms the click.
    if (field_->scrollPos() == before) session_.presenter().SE(Sound::Open);
  } else if (button == Qt::RightButton && !locked_ && b.busy == 0) {
    // Any pick in progress is cancelled before the unit's menu opens.
    if (b.pickMode != 0) flow_.cancel();
    int x = 0, y = 0;
    if (unit.State == OnField && unit.Team == b.phaseTeam && b.findCell(b.s.unitAt, u, x, y)) {
      bringIntoView(x, y);
      menuAt_ = QCursor::pos();
      flow_.openUnitMenu(u);
      menuAt_.reset();
    }
  }
}

void BattlePage::bringIntoView(int x, int y) {
  // Centres only when the cell is not already comfortably visible, so the view does not jump
  // needlessly.
  if (!field_->comfortablyVisible(x, y)) centreOn(x, y);
}

void BattlePage::centreOn(int x, int y) {
  const QPoint target = BattlefieldView::scrollTarget(x, y);
  // Inside a rule run, the presenter's own scroll animation would interleave with the rules', so
  // the view jumps instead.
  if (session_.running()) {  // the rules are playing: no animation of our own in between
    field_->setScrollPos(target);
    viewMoved();
    return;
  }
  // Outside a rule run, the scroll animates through the presenter within its own session run.
  session_.run([&] { session_.presenter().scrollView(target); });
  viewMoved();
}

void BattlePage::popUpMenu(int u) {
  const CommandMenu menu = buildCommandMenu(session_.battle(), u);
  // The previous popup is deleted later rather than at once, since it may still be delivering its
  // signals.
  if (menu_) menu_->deleteLater();
  menu_ = makeCommandPopup(menu, flow_, art_, this);
  connect(menu_, &QMenu::aboutToHide, this, [this] {
    // A chosen entry runs after the menu hides: let it come first.
    QMetaObject::invokeMethod(
        this, [this] { flow_.menuClosed(); }, Qt::QueuedConnection);
  });
  // A click opens the menu at the pointer, its right edge there; a key opens
  // it beside the unit's cell.
  QPoint at = QCursor::pos();
  int x = 0, y = 0;
  if (menuAt_) {
    // Shifts left by the menu's width so its right edge sits at the pointer.
    at = *menuAt_ - QPoint(menu_->sizeHint().width(), 0);
  } else if (session_.battle().findCell(session_.battle().s.unitAt, u, x, y)) {
    // Uses the right edge of the cell at mid-height, but only when that point lies inside the
    // field view; otherwise the pointer position stays.
    const QPoint cell = QPoint(x * kCell + kCell, y * kCell + kCell / 2) - field_->scrollPos();
    if (QRect(field_->rect()).contains(cell)) at = field_->mapToGlobal(cell);
  }
  menu_->popup(at);
}

void BattlePage::endPhase() {
  // The E key arrives here too, so the button's state is the single gate.
  if (!endButton_->isEnabled()) return;
  if (menu_) menu_->hide();
  // One stray click on ターンエンド would give the whole phase away.
  if (confirmEndPhase && nextActor(0) >= 0 &&
      !session_.presenter().question(sorvane::tr("まだ行動できるユニットがいます。\rターンを終了しますか？")))
    return;
  order([this] { flow_.endPhase(); });
}

void BattlePage::surrender() {
  if (!giveButton_->isEnabled()) return;
  if (menu_) menu_->hide();
  order([this] { flow_.surrender(); });
}

void BattlePage::undo() {
  if (!undoButton_->isEnabled()) return;
  order([this] { flow_.undo(); });
}

void BattlePage::cancel() {
  Battle& b = session_.battle();
  if (locked_ || b.busy > 0 || b.pickMode == 0) return;
  // Cancelling is the same as a right press on the selected cell.
  flow_.rightPress(b.s.selX, b.s.selY);
  updateButtons();
  updatePreview();
}

void BattlePage::nextUnit() {
  Battle& b = session_.battle();
  if (locked_ || b.busy > 0 || b.phaseTeam != 1 || b.battleResult != Running) return;
  // When nothing is being picked and unit 4 is selected, the search starts at 5; otherwise it
  // starts at 0.
  const int start = b.pickMode != 0 || b.s.selUnit < 0 ? 0 : b.s.selUnit + 1;
  const int u = nextActor(start);
  int x = 0, y = 0;
  if (u < 0 || !b.findCell(b.s.unitAt, u, x, y)) return;
  if (menu_) menu_->hide();
  if (b.pickMode != 0) flow_.cancel();
  centreOn(x, y);
  status_->showUnit(u);
  flow_.openUnitMenu(u);
}

int BattlePage::nextActor(int from) const {
  const Battle& b = session_.battle();
  for (int n = 0; n < kUnitCount; ++n) {
    // Wraps around: starting at 5, it checks 5, 6 and onward, then 0 to 4. Numbers past lastUnit
    // are skipped.
    const int u = (from + n) % kUnitCount;
    if (u > b.s.lastUnit) continue;
    const Tkst& unit = b.d.k[u];
    if (unit.Team != 1 || unit.State != OnField) continue;
    // A unit counts if it can still move, use skills, summon (masters only) or use its special.
    if (b.canMove(u) || b.canUseSkills(u) || (unit.Kind == KindMaster && b.canSummon(u)) || b.canUseSpecial(u))
      return u;
  }
  return -1;
}

void BattlePage::computeThreats() {
  Battle& b = session_.battle();
  // The reach floods write the selection fields: work on a copy and put them back.
  const Tsyori saved = b.s;
  const i32 pickMode = b.pickMode, pickCommand = b.pickCommand;
  fillGrid(marks_.threatened, byte{0});
  for (int u = 0; u <= b.s.lastUnit && u < kUnitCount; ++u) {
    const Tkst& unit = b.d.k[u];
    // Every on-field unit not on team 1 counts as a threat source.
    if (unit.State != OnField || unit.Team == 1) continue;
    b.selectUnit(u);
    b.moveReach();
    for (int x = 0; x < kMapW; ++x)
      for (int y = 0; y < kMapH; ++y)
        if (!b.s.reachPath[x][y].empty()) marks_.threatened[x][y] = 1;
  }
  // Restores the selection, reach and pick state as the player left them.
  b.s = saved;
  b.pickMode = pickMode;
  b.pickCommand = pickCommand;
}

void BattlePage::toggleThreats() {
  Battle& b = session_.battle();
  // Not while a rule is running, since the floods would disturb its selection state.
  if (b.busy > 0) return;
  marks_.threatsShown = !marks_.threatsShown;
  if (marks_.threatsShown) computeThreats();
  session_.presenter().SE(marks_.threatsShown ? Sound::Open : Sound::Cancel);
  field_->refresh();
}

void BattlePage::toggleLegend() {
  marks_.legendShown = !marks_.legendShown;
  session_.presenter().SE(marks_.legendShown ? Sound::Open : Sound::Cancel);
  // The legend needs only a repaint, not a field refresh.
  field_->update();
}

void BattlePage::keyPressEvent(QKeyEvent* event) {
  const QPoint scroll = field_->scrollPos();
  switch (event->key()) {
    case Qt::Key_E: endPhase(); break;
    case Qt::Key_Escape: cancel(); break;
    case Qt::Key_N:
    case Qt::Key_Tab: nextUnit(); break;
    case Qt::Key_T: toggleThreats(); break;
    case Qt::Key_H: toggleLegend(); break;
    case Qt::Key_Z: undo(); break;
    case Qt::Key_Left: field_->setScrollPos(scroll - QPoint(kScrollStep, 0)); break;
    case Qt::Key_Right: field_->setScrollPos(scroll + QPoint(kScrollStep, 0)); break;
    case Qt::Key_Up: field_->setScrollPos(scroll - QPoint(0, kScrollStep)); break;
    case Qt::Key_Down: field_->setScrollPos(scroll + QPoint(0, kScrollStep)); break;
    // Other keys go to the base class and leave the minimap untouched.
    default: QWidget::keyPressEvent(event); return;
  }
  viewMoved();
}

}  // namespace sorvane
