/*
 * The preparation page between battles: a circle board whose seven slots (slot 0 the master) are
 * mirrored by a row of icons, the shown entry's stats, skills and abilities, a creature list
 * filtered by element, the summon method and extra-stage choices, and a row of action buttons.
 * Each player action is handed to prep_, its result goes through changed(), which calls onChanged
 * only when something was done, and refreshAll() then rewrites every widget from *s_.D. selected_
 * is the chosen slot, shown_ the entry shown on the right and filter_ the list's element. filling_
 * is set while combo boxes are refilled, so that their change signals do nothing.
 */
#include "app/preparation_page.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <algorithm>

#include "app/circle_board.h"
#include "app/shell_art.h"
#include "campaign/flow.h"
#include "text/translate.h"
#include "view/battle_art.h"
#include "view/portrait_caption.h"
#include "view/view_style.h"

namespace sorvane {

namespace {

// clang-format off
const char* const kElementCaptions[7] = {N_("無属性"), N_("炎属性"), N_("氷属性"), N_("木属性"),
                                         N_("地属性"), N_("雷属性"), N_("水属性")};
// Indexed by a skill's element, clamped to 0..6, in skillClicked.
const char* const kElementShort[7] = {N_("無"), N_("炎"), N_("氷"), N_("木"), N_("地"), N_("雷"), N_("水")};
// Eight filters: 0..6 match one element each, and 7 lets every element into the list in
// fillCreatureList.
const char* const kFilterNames[8] = {N_("無"), N_("炎"), N_("氷"), N_("木"), N_("地"), N_("雷"), N_("水"), N_("全")};
// Not marked for collection, but still passed through tr in fillCombos; the index is the
// character_ combo row and the index into charOpen.
const char* const kCharacterNames[11] = {"アリス", "ルエリア", "リリィ", "エンジュ", "シレネ", "ミレット",
                                         "カシア", "アヤメ", "カエデ", "チーゼル", "ｱﾘｽ_ｴﾈﾙｹﾞｲｱ"};
// Index 1 when the master's SH is MagicCircle and 0 otherwise, the same index refreshAll gives
// method_.
const char* const kMethodTexts[2] = {N_("召喚時間を2減らす 射程2"), N_("召喚時間を半分(切り上げ)にする 射程3")};
// clang-format on

const QColor kUnowned(200, 200, 200);

// The widget that has the keys wears a blue ring, apart from the gold of the
// page and of the selected circle.
const char* const kFocusStyle = "QPushButton:focus, QListWidget:focus, QComboBox:focus { border: 2px solid #9fd0ff; }";
// Drawn by boardFocus_, a frame around the board, since the page's focus rule covers only buttons,
// lists and combo boxes.
const char* const kBoardFocusStyle =
    "QFrame { border: 2px solid #9fd0ff; border-radius: 8px; background: transparent; }";

// Return and the keypad's Enter count alike.
bool isEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }
// Delete and Backspace both remove a creature from the selected circle.
bool isDelete(const QKeyEvent& key) { return key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace; }

// Line breaks inside a description become spaces, so the ability text runs on as one string and
// the list's word wrap breaks it to the box.
QString oneLine(const std::string& text) {
  QString s = style::text(text);
  s.replace(QChar('\r'), QChar(' '));
  s.replace(QChar('\n'), QChar(' '));
  return s;
}

// The game's face at `pixels`, or smaller until the widest of `texts` fits in
// `room` (the English captions run longer than the Japanese).
QFont fittedFont(const QStringList& texts, int pixels, bool bold, int room) {
  // Shrinks one pixel at a time, never below 8. Each pass measures with the current size, so a 13
  // px caption too wide for its room is tried at 12, 11 and so on until it fits or reaches 8.
  QFont font = style::font(pixels, bold);
  const auto widest = [&] {
    int most = 0;
    for (const QString& t : texts) most = std::max(most, QFontMetrics(font).horizontalAdvance(t));
    return most;
  };
  while (font.pixelSize() > 8 && widest() > room) font.setPixelSize(font.pixelSize() - 1);
  return font;
}

// The label is a child of `parent`, which deletes it; its position is absolute on the fixed page.
QLabel* label(QWidget* parent, QRect at, int pixels, bool bold = false) {
  auto* l = new QLabel(parent);
  l->setGeometry(at);
  l->setFont(style::font(pixels, bold));
  return l;
}

}  // namespace

// prep_ is given the same session, campaign and presenter as the page, so both act on one data
// set. build() must come before buildKeys(), which chains the widgets build() creates.
PreparationPage::PreparationPage(Tsyori& s, Campaign& c, Presenter& screen, const BattleArt& art, std::string gameDir,
                                 QWidget* parent)
    : QWidget(parent), s_(s), c_(c), screen_(screen), art_(art), gameDir_(std::move(gameDir)), prep_(s, c, screen) {
  // Every geometry below is in absolute pixels on this fixed 800 x 600 page.
  setFixedSize(800, 600);
  setStyleSheet(shell::widgetStyle() + QString::fromLatin1(kFocusStyle));
  setFocusPolicy(Qt::ClickFocus);  // the keys belong to the board, the lists and the buttons
  build();
  buildKeys();
}

// objectName holds the untranslated caption set in build(), so the lookup works whatever the
// button shows. Returns nullptr when no caption matches.
QPushButton* PreparationPage::button(const QString& caption) const {
  // Found by the Japanese caption in either language.
  for (QPushButton* b : buttons_)
    if (b->objectName() == caption) return b;
  return nullptr;
}

void PreparationPage::build() {
  // A press on the board counts only when nothing covers the board's centre (boardCovered).
  board_ = new CircleBoard(s_, art_, this);
  board_->move(10, 10);
  board_->setToolTip(style::text(sorvane::tr("魔法円を選択すると、右のリストからクリーチャーをセットできます")));
  board_->onPress = [this](int slot, Qt::MouseButton button) {
    if (!boardCovered()) slotPressed(slot, button, false);
  };
  board_->onClosePicture = [this] { closeLargePicture(); };
  // Three pixels wider than the board on each side and stacked under it. It passes mouse presses
  // through and is shown only while the board has focus (eventFilter).
  boardFocus_ = new QFrame(this);
  boardFocus_->setGeometry(board_->geometry().adjusted(-3, -3, 3, 3));
  boardFocus_->setStyleSheet(QString::fromLatin1(kBoardFocusStyle));
  boardFocus_->setAttribute(Qt::WA_TransparentForMouseEvents);
  boardFocus_->stackUnder(board_);
  boardFocus_->hide();

  // One icon per slot, 51 px apart. Slot 0 gets no tooltip because a right-click on it does
  // nothing in slotPressed. Both clicks go through slotPressed with icon set to true.
  for (int i = 0; i < 7; ++i) {
    auto* icon = new QPushButton(this);
    icon->setGeometry(10 + i * 51, 494, 48, 48);
    icon->setIconSize(QSize(44, 44));
    if (i > 0) icon->setToolTip(style::text(sorvane::tr("左クリックで選択\n右クリックでクリーチャーを外す")));
    icon->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(icon, &QPushButton::clicked, this, [this, i] { slotPressed(i, Qt::LeftButton, true); });
    connect(icon, &QPushButton::customContextMenuRequested, this, [this, i] { slotPressed(i, Qt::RightButton, true); });
    icons_[std::size_t(i)] = icon;
  }

  // clang-format off
  const std::pair<const char*, std::function<void()> PreparationPage::*> actions[] = {
      {N_("進む"), &PreparationPage::onNext}, {N_("ﾌﾘｰﾊﾞﾄﾙ"), &PreparationPage::onFree}, {N_("セーブ"), nullptr},
      {N_("ロード"), nullptr}, {N_("戦歴"), &PreparationPage::onRecords},
      {N_("編成セーブ"), &PreparationPage::onFormationSave}, {N_("編成ロード"), &PreparationPage::onFormationLoad},
      {N_("設定"), &PreparationPage::onSettings}, {N_("タイトル"), &PreparationPage::onTitle}};
  // clang-format on
  int n = 0;
  // Nine buttons, five to a row: n = 0..4 sit at y 548, and n = 5..8 at y 574. The first two are
  // bold at 13 px, the rest 12 px.
  for (const auto& [caption, action] : actions) {
    auto* b = new QPushButton(style::text(sorvane::tr(caption)), this);
    // The untranslated caption, read back by button().
    b->setObjectName(QString::fromUtf8(caption));
    const int row = n / 5, col = n % 5;
    b->setGeometry(10 + col * 72, 548 + row * 26, 70, 24);
    b->setFont(fittedFont({b->text()}, n < 2 ? 13 : 12, n < 2, b->width() - 12));
    // A view on the caption literal, which lives for the whole program, so the capture stays valid
    // after build returns.
    const std::string_view key = caption;
    // Save and Load have no member; their clicks pass the button's global upper-left corner to
    // onSave or onLoad. The other captions read their std::function member at click time, so a
    // callback assigned after build still runs, and an empty one is skipped.
    connect(b, &QPushButton::clicked, this, [this, b, key, action] {
      if (key == "セーブ") {
        if (onSave) onSave(b->mapToGlobal(QPoint(0, 0)));
      } else if (key == "ロード") {
        if (onLoad) onLoad(b->mapToGlobal(QPoint(0, 0)));
      } else if (this->*action) {
        (this->*action)();
      }
    });
    buttons_.push_back(b);
    ++n;
  }
  // By index, so these follow the order of the actions table.
  buttons_[0]->setToolTip(style::text(sorvane::tr("次のステージに進みます")));
  buttons_[1]->setToolTip(style::text(sorvane::tr("フリーバトルに入ります")));

  name_ = label(this, QRect(392, 14, 230, 26), 20, true);
  name_->setToolTip(style::text(sorvane::tr("キャラの名前")));
  element_ = label(this, QRect(640, 16, 140, 22), 15, true);
  element_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  element_->setToolTip(style::text(sorvane::tr("キャラの属性\n受けるダメージに影響")));
  // No separate level label: the level is the first of the stats_ labels.
  level_ = nullptr;
  // clang-format off
  const char* const tips[12] = {
      N_("キャラのレベル"), N_("キャラの経験値\n経験値100でレベル1アップ"), N_("キャラのHP\n0以下になると[死亡]"),
      N_("キャラのSP\n技やクリーチャー召喚時に消費\n0以下になると[死亡]"),
      N_("キャラの攻撃力\n与えるダメージに影響"), N_("キャラの防御力\n受けるダメージに影響"),
      N_("キャラの魔力\n特殊技の与えるダメージ、受けるダメージに影響"), N_("キャラの移動力\n1度に移動できる距離"),
      N_("キャラの召喚時間\nクリーチャーが[召喚済]になるのに必要なターン数\n召喚方法によって減少"),
      N_("キャラの召喚コスト\nクリーチャーを召喚する際に消費するSP"),
      N_("キャラの召喚キャパシティ\n同時に召喚できるクリーチャーの数に影響\n[召喚済]クリーチャーの合計召喚キャパが5を超える召喚はできない"),
      N_("キャラのゾーン オブ コントロール\n相手のZOCに入るとそこで移動が終わる")};
  // clang-format on
  for (int i = 0; i < 12; ++i) {
    // Twelve labels in three rows of four, 100 px apart: i = 5 lands at (492, 66).
    stats_[std::size_t(i)] = label(this, QRect(392 + (i % 4) * 100, 44 + (i / 4) * 22, 100, 20), 13);
    stats_[std::size_t(i)]->setToolTip(style::text(sorvane::tr(tips[i])));
  }

  skills_ = new QListWidget(this);
  skills_->setGeometry(380, 118, 200, 124);
  skills_->setFont(style::font(13));
  skills_->setToolTip(
      style::text(sorvane::tr("選択キャラの技が表示されます\n"
                              "ダブルクリックで技を[覚える/忘れる]\n"
                              "◎覚えている技 ▲覚えていない技 (BPで覚えられる)\n"
                              "名前の色は技の属性 (赤は炎、水色は氷…)")));
  // A new current row fills the skill columns; showEntry blocks this signal while it rebuilds the
  // list.
  connect(skills_, &QListWidget::currentRowChanged, this, &PreparationPage::skillClicked);
  connect(skills_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { skillDoubleClicked(skills_->row(item)); });
  // clang-format off
  const char* const columnTips[kSkillColumns] = {
      N_("技の名前"), N_("技の属性\n技と使用するキャラの属性が違えば、技の攻撃値が下がる"), N_("技の攻撃値\n与えるダメージに影響"),
      N_("技を使用する際に消費するSP"), N_("技の命中率"), N_("技のクリティカル率"), N_("技の射程距離"), N_("技の効果範囲")};
  // clang-format on
  for (int i = 0; i < kSkillColumns; ++i) {
    // Every column starts at one spot; skillClicked sets each one's text, width and place.
    QLabel* column = label(this, QRect(588, 118, 10, 19), 12, i == 0);
    column->setToolTip(style::text(sorvane::tr(columnTips[i])));
    skillColumns_[std::size_t(i)] = column;
  }
  skillText_ = new QTextEdit(this);
  skillText_->setGeometry(586, 178, 204, 64);
  skillText_->setReadOnly(true);
  skillText_->setFont(style::font(12));
  skillText_->setFocusPolicy(Qt::NoFocus);

  abilities_ = new QListWidget(this);
  abilities_->setGeometry(380, 246, 410, 70);
  abilities_->setFont(style::font(12));
  // Long descriptions wrap inside the box rather than run off under a scroll bar.
  abilities_->setWordWrap(true);
  abilities_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  abilities_->setResizeMode(QListView::Adjust);
  abilities_->setToolTip(
      style::text(sorvane::tr("選択キャラの特殊能力が表示されます\n"
                              "マスターならダブルクリックで特殊能力を[覚える/忘れる]\n"
                              "◎覚えている特殊能力 ▲覚えていない特殊能力 (BPで覚えられる)")));
  connect(abilities_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { abilityDoubleClicked(abilities_->row(item)); });

  // Checkable, but the checked button is set by fillCreatureList, so a click on the checked filter
  // leaves it checked. Only the seven elements get a colour; index 7 keeps the default.
  for (int f = 0; f < 8; ++f) {
    auto* b = new QPushButton(style::text(sorvane::tr(kFilterNames[f])), this);
    b->setGeometry(380 + f * 51, 320, 49, 24);
    b->setCheckable(true);
    if (f < 7) b->setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(style::element(f).name()));
    connect(b, &QPushButton::clicked, this, [this, f] {
      screen_.SE(Sound::Filter);
      fillCreatureList(f);
    });
    filters_[std::size_t(f)] = b;
  }
  // One size for the whole row, the longest name whole inside a button's frame.
  QStringList names;
  for (const QPushButton* b : filters_) names << b->text();
  const QFont filterFont = fittedFont(names, 13, true, filters_[0]->width() - 12);
  for (QPushButton* b : filters_) b->setFont(filterFont);
  creatures_ = new QListWidget(this);
  creatures_->setGeometry(380, 346, 410, 170);
  creatures_->setFont(style::font(13));
  creatures_->setToolTip(
      style::text(sorvane::tr("左の魔法円を選択すると、ここからクリーチャーをセットできます\n"
                              "倒した事のあるクリーチャーなら\n"
                              "ダブルクリックでクリーチャーを取得")));
  // One click shows the entry and places it on the selected circle; a double click acquires it.
  connect(creatures_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { creatureClicked(creatures_->row(item)); });
  connect(creatures_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { creatureDoubleClicked(creatures_->row(item)); });

  // Its text is set by refreshAll from the campaign's BP.
  bp_ = label(this, QRect(382, 521, 96, 22), 16, true);
  bp_->setStyleSheet(QStringLiteral("color: #f2d27a;"));
  method_ = new QComboBox(this);
  method_->setGeometry(480, 520, 120, 24);
  const QStringList methods{style::text(sorvane::tr("魔石召喚")), style::text(sorvane::tr("魔法円召喚"))};
  method_->setFont(fittedFont(methods, 13, false, method_->width() - 24));
  method_->addItems(methods);
  methodText_ = label(this, QRect(606, 520, 190, 24), 11);
  // Row 0 or 1 becomes method 1 or 2 for prep_. The handler does nothing while refreshAll sets the
  // row (filling_) and when the row is -1 (an empty box).
  connect(method_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (filling_ || i < 0) return;
    changed(prep_.setMethod(i + 1));
    refreshAll();
  });

  job_ = new QComboBox(this);
  job_->setGeometry(380, 550, 120, 24);
  character_ = new QComboBox(this);
  character_->setGeometry(504, 550, 150, 24);
  extraStage_ = new QComboBox(this);
  extraStage_->setGeometry(658, 550, 132, 24);
  // Twenty extra stages; row i is chosen as stage i + 1, and fillCombos sets the row back from
  // storyStage.
  for (int i = 1; i <= 20; ++i) extraStage_->addItem(style::text(trf("裏%1面", i)));
  for (QComboBox* box : {job_, character_, extraStage_}) box->setFont(style::font(13));
  // Shared by the job and character boxes: a new master moves the selection back to slot 0, closes
  // the large picture and shows the new master's entry with force.
  auto masterChoice = [this] {
    if (filling_) return;
    selected_ = 0;
    board_->showPicture({});
    changed(prep_.chooseMaster(job_->currentIndex(), character_->currentIndex()));
    refreshAll();
    showEntry(s_.D->k[0].Type, true);
  };
  connect(job_, &QComboBox::currentIndexChanged, this, masterChoice);
  connect(character_, &QComboBox::currentIndexChanged, this, masterChoice);
  connect(extraStage_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (filling_) return;
    changed(prep_.chooseExtraStage(i + 1));
    refreshAll();
  });
}

// Looked up first by UnitPictureName; if that gives a null image, by the unit's G number. The
// picture is then captioned with the unit's translated name.
QImage PreparationPage::largePicture(const Tkst& unit) const {
  // A master in its job's clothes; a picture without them in its own.
  QImage picture = shell::archivePicture(gameDir_, "png.qda", UnitPictureName(unit) + ".png");
  if (picture.isNull()) picture = shell::archivePicture(gameDir_, "png.qda", std::to_string(unit.G) + ".png");
  return withCaption(picture, style::text(sorvane::tr(unit.N.str())));
}

// Slot 0 always shows an icon; an empty circle shows its own number instead. The selected slot
// gets a gold border.
void PreparationPage::refreshIcons() {
  const Tdeta& d = *s_.D;
  for (int i = 0; i < 7; ++i) {
    const Tkst& unit = d.k[i];
    QPushButton* icon = icons_[std::size_t(i)];
    const bool filled = i == 0 || unit.Type > 0;
    icon->setIcon(filled ? QIcon(QPixmap::fromImage(art_.bitmap(unit.G))) : QIcon());
    icon->setText(filled ? QString() : QString::number(i));
    icon->setStyleSheet(i == selected_ ? QStringLiteral("QPushButton { border: 2px solid #fff0a0; }") : QString());
  }
}

// Rewrites every widget from the data. The method row is set under filling_ so that setting it
// does not call setMethod again, and fillCombos guards its own boxes. The entry shown is shown_,
// or the master's type when shown_ is -1. The extra-stage box appears only in extra stages once
// extraOpen is set.
void PreparationPage::refreshAll() {
  const Tdeta& d = *s_.D;
  const bool extra = s_.storyStage >= flow::kFirstExtraStage;
  board_->setExtraMode(extra);
  board_->setSelected(selected_);
  refreshIcons();
  bp_->setText(QStringLiteral("BP:%1").arg(c_.BP));
  filling_ = true;
  const int method = d.k[0].SH == MagicCircle ? 1 : 0;
  method_->setCurrentIndex(method);
  methodText_->setText(style::text(sorvane::tr(kMethodTexts[method])));
  filling_ = false;
  fillCombos();
  job_->setVisible(extra);
  character_->setVisible(extra);
  extraStage_->setVisible(extra && d.extraOpen != 0);
  fillCreatureList(filter_);
  const i32 entry = shown_ < 0 ? d.k[0].Type : shown_;
  showEntry(entry, true);
  update();
}

// Back to the master with no picture; shown_ = -1 makes refreshAll show the master's entry.
void PreparationPage::reset(bool allElements) {
  selected_ = 0;
  shown_ = -1;
  board_->showPicture({});
  if (allElements) filter_ = kAllElements;
  refreshAll();
}

// onChanged runs only for a result that is done, and the caller gets the same answer.
bool PreparationPage::changed(const prep::Result& result) {
  if (result.done() && onChanged) onChanged();
  return result.done();
}

void PreparationPage::closeLargePicture() {
  board_->showPicture({});
  update();
}

// Locked jobs and characters are shown as a dash. The master's job and character rows are set only
// when the master is kFirstMaster or later. The extra-stage row is storyStage - 50 clamped to
// 0..19, so stage 53 selects row 3, the fourth stage.
void PreparationPage::fillCombos() {
  const Tdeta& d = *s_.D;
  filling_ = true;
  job_->clear();
  for (int j = 0; j < 7; ++j)
    job_->addItem(d.jobOpen[j] ? style::text(sorvane::tr(std::string(kJobNames[j].name))) : QStringLiteral("──"));
  character_->clear();
  for (int c = 0; c < 11; ++c)
    character_->addItem(d.charOpen[c] ? style::text(sorvane::tr(kCharacterNames[c])) : QStringLiteral("──"));
  const i32 master = d.k[0].Type;
  if (master >= kFirstMaster) {
    job_->setCurrentIndex(jobOf(master));
    character_->setCurrentIndex(characterOf(master));
  }
  if (s_.storyStage >= flow::kFirstExtraStage) extraStage_->setCurrentIndex(std::clamp(s_.storyStage - 50, 0, 19));
  filling_ = false;
}

// Rebuilds the list with one header row, then a row for every type up to kLastCreatureType whose
// element passes the filter, in element and then type order. Each row holds its type in UserRole.
// The same filter keeps the current row index and the scroll position; a new filter starts at the
// top.
void PreparationPage::fillCreatureList(int filter) {
  const Tdeta& d = *s_.D;
  const bool sameRows = filter == filter_;  // a refresh: the rows and the view stay where they were
  const int keepRow = sameRows ? creatures_->currentRow() : -1;
  filter_ = filter;
  for (int f = 0; f < 8; ++f) filters_[std::size_t(f)]->setChecked(f == filter);
  const int keep = creatures_->verticalScrollBar()->value();
  creatures_->clear();
  // The header holds type 0, so clicking it shows entry 0 and passes type 0 to prep_.place.
  auto* header = new QListWidgetItem(style::text(sorvane::tr("レベル   クリーチャー")));
  header->setData(Qt::UserRole, 0);
  header->setForeground(style::kGold);
  creatures_->addItem(header);
  for (int e = 0; e < 7; ++e) {
    if (filter != 7 && filter != e) continue;
    for (int t = 1; t <= prep::kLastCreatureType; ++t) {
      const Tcst& c = d.creatures[std::size_t(t)];
      if (c.Elem != e) continue;
      QString text;
      if (d.acquired[t]) text = QStringLiteral("lvl%1    %2").arg(c.Lv).arg(style::text(sorvane::tr(c.Name)));
      else if (d.defeated[t]) text = style::text(trf("未取得 %1", sorvane::tr(c.Name)));
      else text = QStringLiteral("──");
      auto* item = new QListWidgetItem(text);
      item->setData(Qt::UserRole, t);
      // Acquired creatures in their element's colour; the others in grey, whether defeated or
      // never seen.
      item->setForeground(d.acquired[t] ? style::element(e) : kUnowned);
      creatures_->addItem(item);
    }
  }
  if (keepRow >= 0 && keepRow < creatures_->count()) creatures_->setCurrentRow(keepRow);
  creatures_->verticalScrollBar()->setValue(sameRows ? keep : 0);
}

// Does nothing when `entry` is already shown, unless forced; an entry out of range becomes 0. HP
// is Lv * HPg * 2 / 100 plus Lv / 2 for creatures, or plus Lv for masters: a level-20 creature
// with HPg 150 gets 60 + 10 = 70. Entry 0 shows zero HP and stats.
void PreparationPage::showEntry(i32 entry, bool force) {
  if (entry == shown_ && !force) return;
  const Tdeta& d = *s_.D;
  if (entry < 0 || entry >= kCreatureCount) entry = 0;
  shown_ = entry;
  const Tcst& c = d.creatures[std::size_t(entry)];
  name_->setText(style::text(sorvane::tr(c.Name)));
  element_->setText(style::text(sorvane::tr(kElementCaptions[std::clamp(c.Elem, 0, 6)])));
  element_->setStyleSheet(QStringLiteral("color: %1;").arg(style::element(c.Elem).name()));
  const bool none = entry == 0;
  const i32 hp = none ? 0 : c.Lv * c.HPg * 2 / 100 + (entry < kFirstMaster ? c.Lv / 2 : c.Lv);
  // Integer growth: level 20 with a growth of 80 gives 20 * 80 * 2 / 100 = 32.
  auto stat = [&](i32 g) { return none ? 0 : c.Lv * g * 2 / 100; };
  // clang-format off
  const QString texts[12] = {style::text(trf("レベル:%1", c.Lv)),          style::text(trf("経験値:%1/100", c.Exp)),
                             QStringLiteral("HP:%1").arg(hp),                QStringLiteral("SP:%1").arg(c.SP),
                             style::text(trf("攻撃:%1", stat(c.Atkg))),     style::text(trf("防御:%1", stat(c.Defg))),
                             style::text(trf("魔力:%1", stat(c.Magg))),     style::text(trf("移動:%1", c.Mov)),
                             style::text(trf("召喚時間:%1", c.SumT)),       style::text(trf("召喚コスト:%1", c.SumC)),
                             style::text(trf("召喚キャパ:%1", c.SumK)),     QStringLiteral("ZOC:%1").arg(c.ZOC)};
  // clang-format on
  for (int i = 0; i < 12; ++i) stats_[std::size_t(i)]->setText(texts[i]);

  // The row is kept only on a forced refresh that still has that row; otherwise the skill columns
  // are hidden and the text cleared.
  const int keepSkill = skills_->currentRow();
  // Keeps clear() and addItem from calling skillClicked with rows of the old list.
  skills_->blockSignals(true);
  skills_->clear();
  for (std::size_t i = 0; i < c.Sk.size(); ++i) {
    // The skill id is clamped into the table before indexing.
    const Twst& w = d.skills[std::size_t(std::clamp(c.Sk[i], 0, kSkillCount - 1))];
    auto* item = new QListWidgetItem((c.SkL.at(i) ? QStringLiteral("◎  ") : QStringLiteral("▲  ")) +
                                     style::text(sorvane::tr(w.Name)));
    item->setForeground(style::element(w.Elem));
    skills_->addItem(item);
  }
  skills_->blockSignals(false);
  if (!force || keepSkill < 0 || keepSkill >= skills_->count()) {
    for (QLabel* column : skillColumns_) column->hide();
    skillText_->clear();
  } else {
    skills_->setCurrentRow(keepSkill);
  }

  abilities_->clear();
  for (std::size_t i = 0; i < c.Ab.size(); ++i) {
    const Ttst& t = d.abilities[std::size_t(std::clamp(c.Ab[i], 0, kAbilityCount - 1))];
    // Only AbL values 0 and 1 count as held; any other value shows the not-held mark.
    const bool held = c.AbL.at(i) == 0 || c.AbL.at(i) == 1;
    abilities_->addItem((held ? QStringLiteral("◎") : QStringLiteral("▲")) + style::text(sorvane::tr(t.Name)) +
                        style::text(sorvane::tr(" ： ")) + oneLine(sorvane::tr(t.Desc)));
  }
  // The special is added after the abilities, so its row is at or past c.Ab.size(), and
  // abilityDoubleClicked ignores it.
  if (c.TU != 0) {
    const Thst& u = d.specials[std::size_t(std::clamp(c.TU, 0, kSpecialCount - 1))];
    abilities_->addItem(QStringLiteral("◎") + style::text(sorvane::tr(u.Name)) + style::text(sorvane::tr(" ： ")) +
                        oneLine(sorvane::tr(u.Desc)));
  }
}

// Rows past the shown entry's skills do nothing. The element text is HTML in the element's colour,
// which is why the name is escaped. An area of 99 shows the word for all.
void PreparationPage::skillClicked(int row) {
  const Tdeta& d = *s_.D;
  const Tcst& c = d.creatures[std::size_t(shown_ < 0 ? 0 : shown_)];
  if (row < 0 || std::size_t(row) >= c.Sk.size()) return;
  const Twst& w = d.skills[std::size_t(std::clamp(c.Sk[std::size_t(row)], 0, kSkillCount - 1))];
  const QString area = w.Area == 99 ? style::text(sorvane::tr("全体")) : QString::number(w.Area);
  const QString texts[kSkillColumns] = {
      style::text(sorvane::tr(w.Name)).toHtmlEscaped(),
      QStringLiteral("<span style='color:%1'>%2:</span>%3")
          .arg(style::element(w.Elem).name(), style::text(sorvane::tr(kElementShort[std::clamp(w.Elem, 0, 6)])),
               w.Special ? style::text(sorvane::tr("特殊")) : style::text(sorvane::tr("物理"))),
      style::text(trf("威力%1", w.Power)),
      QStringLiteral("SP%1").arg(w.Cost),
      style::text(trf("命中%1%", w.Hit)),
      style::text(trf("ｸﾘﾃｨｶﾙ%1%", w.Crit)),
      style::text(trf("射程%1", w.Range)),
      style::text(trf("範囲%1", area.toStdString()))};
  // Three rows as before: the name; element, power and SP; the rates, range and area.
  constexpr int kRowOf[kSkillColumns] = {0, 1, 1, 1, 2, 2, 2, 2};
  // Each row starts again at x 588, each label is sized to its text and followed by 8 px, and row
  // `line` sits at y 118 + 19 * line (row 2 at 156).
  int x = 588, line = 0;
  for (int i = 0; i < kSkillColumns; ++i) {
    QLabel* column = skillColumns_[std::size_t(i)];
    if (kRowOf[i] != line) {
      line = kRowOf[i];
      x = 588;
    }
    column->setText(texts[i]);
    column->adjustSize();
    column->move(x, 118 + line * 19);
    column->show();
    x += column->width() + 8;
  }
  skillText_->setPlainText(style::lines(sorvane::tr(w.Desc)));
}

// Skill id 0 is not toggled. A held skill is forgotten and any other learned. refreshAll rebuilds
// the list with force, and the row is then selected again.
void PreparationPage::skillDoubleClicked(int row) {
  const Tcst& c = s_.D->creatures[std::size_t(shown_ < 0 ? 0 : shown_)];
  if (row < 0 || std::size_t(row) >= c.Sk.size() || c.Sk[std::size_t(row)] == 0) return;
  changed(c.SkL.at(std::size_t(row)) ? prep_.forgetSkill(shown_, row) : prep_.learnSkill(shown_, row));
  refreshAll();
  skills_->setCurrentRow(row);
}

void PreparationPage::abilityDoubleClicked(int row) {
  const Tcst& c = s_.D->creatures[std::size_t(shown_ < 0 ? 0 : shown_)];
  if (row < 0 || std::size_t(row) >= c.Ab.size()) return;
  changed(prep_.toggleAbility(shown_, row));
  refreshAll();
  abilities_->setCurrentRow(row);
}

// Shows the entry only when it is acquired, else entry 0. A type already on one of the circles
// 1..kCircles is not placed again, and nothing is placed without a selected circle. d refers to
// the live data, so the picture after placing shows the new unit.
void PreparationPage::creatureClicked(int row) {
  const Tdeta& d = *s_.D;
  QListWidgetItem* item = creatures_->item(row);
  if (!item) return;
  const i32 type = item->data(Qt::UserRole).toInt();
  showEntry(type > 0 && d.acquired[type] ? type : 0);
  if (type > 0)
    for (int i = 1; i <= prep::kCircles; ++i)
      if (d.k[i].Type == type) return;
  if (selected_ < 1) return;
  changed(prep_.place(selected_, type));
  refreshAll();
  if (d.k[selected_].Type > 0) board_->showPicture(largePicture(d.k[selected_]));
}

// Only a creature that has been defeated but not acquired can be acquired; the list is refreshed
// only when prep_ did it.
void PreparationPage::creatureDoubleClicked(int row) {
  const Tdeta& d = *s_.D;
  QListWidgetItem* item = creatures_->item(row);
  if (!item) return;
  const i32 type = item->data(Qt::UserRole).toInt();
  if (type <= 0 || d.acquired[type] || !d.defeated[type]) return;
  if (changed(prep_.acquire(type))) {
    refreshAll();
    showEntry(type, true);
  }
}

// An empty circle, or a first press on the master's icon, closes the picture and shows the
// master's entry.
void PreparationPage::showLargePicture(int slot, bool again) {
  const Tkst& unit = s_.D->k[slot];
  // The master's picture answers a second press on it; a first press on its icon shows its entry alone.
  if ((slot == 0 && !again) || unit.Type == 0) {
    board_->showPicture({});
    showEntry(s_.D->k[0].Type);
    return;
  }
  board_->showPicture(largePicture(unit));
}

// Slot -1 (the board's background or the large picture) clears the selection. A right button
// empties a circle; slot 0 ignores it. A left press selects the slot; a second board press on the
// selected slot opens its picture, and an icon press also opens it, the master's only on a second
// press.
void PreparationPage::slotPressed(int slot, Qt::MouseButton button, bool icon) {
  const Tdeta& d = *s_.D;
  if (slot < 0) {  // the board or the large picture
    board_->showPicture({});
    if (selected_ > 0) screen_.SE(Sound::Cancel);
    selected_ = 0;
    refreshAll();
    showEntry(d.k[0].Type);
    return;
  }
  if (button == Qt::RightButton) {
    if (slot == 0) return;
    if (d.k[slot].Type != 0) changed(prep_.remove(slot));
    else if (selected_ > 0) screen_.SE(Sound::Cancel);
    selected_ = 0;
    board_->showPicture({});
    refreshAll();
    showEntry(d.k[0].Type);
    return;
  }
  screen_.SE(Sound::Select);
  const bool again = slot == selected_;
  // A second press on the board's selected circle keeps the selection and only shows its picture.
  if (again && !icon) {
    showLargePicture(slot, true);
    return;
  }
  selected_ = slot;
  board_->setSelected(slot);
  refreshIcons();
  showEntry(d.k[slot].Type);
  if (icon) showLargePicture(slot, again);
  else board_->showPicture({});
}

// A dark vertical gradient, a panel behind the name and stats, and one behind the BP and method
// row.
void PreparationPage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient ground(0, 0, 0, 600);
  ground.setColorAt(0, QColor(0x22, 0x29, 0x36));
  ground.setColorAt(1, QColor(0x12, 0x16, 0x1e));
  p.fillRect(rect(), ground);
  shell::panel(p, QRectF(380, 10, 410, 104));
  // Wider than the lists above it, so "BP:" at its left clears the frame's edge.
  shell::panel(p, QRectF(374, 514, 422, 34));
}

// Tab leads from the board to the creature list, the skills, the abilities,
// the choices and the buttons; the icons and element filters stay with the
// mouse (the board and the list's arrows do their work by keys).
void PreparationPage::buildKeys() {
  // The icons take no focus, so Tab passes them by.
  for (QPushButton* b : icons_) b->setFocusPolicy(Qt::NoFocus);
  for (QPushButton* b : filters_) b->setFocusPolicy(Qt::NoFocus);
  for (QPushButton* b : buttons_) b->setAutoDefault(true);  // Enter presses them, as Space does
  std::vector<QWidget*> chain = {board_, creatures_, skills_, abilities_, method_, job_, character_, extraStage_};
  chain.insert(chain.end(), buttons_.begin(), buttons_.end());
  // The tab order: the board, the three lists, the four combo boxes, then the nine buttons in
  // table order.
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
  board_->installEventFilter(this);
  for (QWidget* w :
       {static_cast<QWidget*>(creatures_), static_cast<QWidget*>(skills_), static_cast<QWidget*>(abilities_)})
    w->installEventFilter(this);
}

// True when the child at the board's centre is a widget other than the board and its focus frame.
bool PreparationPage::boardCovered() const {
  const QWidget* top = childAt(board_->geometry().center());
  return top && top != board_ && top != boardFocus_;
}

// Tracks the board's focus for the ring. Key presses on any watched widget go to listKey, and are
// consumed when it handles them.
bool PreparationPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == board_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
    boardFocus_->setVisible(event->type() == QEvent::FocusIn);
  if (event->type() == QEvent::KeyPress && listKey(watched, *static_cast<QKeyEvent*>(event))) return true;
  return QWidget::eventFilter(watched, event);
}

// On the creature list: Shift+Enter acquires, Enter places the current row, Delete empties the
// selected circle, and Left or Right steps the filter with wrap-around, (0 + 7) % 8 = 7 from the
// first filter leftwards, then selects the header row. On the skill and ability lists, Enter
// toggles as a double click does.
bool PreparationPage::listKey(QObject* watched, const QKeyEvent& key) {
  if (watched == creatures_) {
    if (isEnter(key) && (key.modifiers() & Qt::ShiftModifier)) creatureDoubleClicked(creatures_->currentRow());
    else if (isEnter(key)) creatureClicked(creatures_->currentRow());
    else if (isDelete(key)) slotPressed(selected_, Qt::RightButton, false);
    else if (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right) {
      screen_.SE(Sound::Filter);
      fillCreatureList((filter_ + (key.key() == Qt::Key_Right ? 1 : 7)) % 8);
      creatures_->setCurrentRow(0);
    } else {
      return false;
    }
    return true;
  }
  if (watched == skills_ && isEnter(key)) {
    skillDoubleClicked(skills_->currentRow());
    return true;
  }
  if (watched == abilities_ && isEnter(key)) {
    abilityDoubleClicked(abilities_->currentRow());
    return true;
  }
  return false;
}

// Focus moves to the board only when it is outside the page, so focus that is already inside stays
// where it was.
void PreparationPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The keys start on the board, where a player begins.
  const QWidget* focus = QApplication::focusWidget();
  if (!focus || !isAncestorOf(focus)) board_->setFocus(Qt::OtherFocusReason);
}

// Esc closes the large picture if it is shown, else clears the selection; either way
// onCloseOverlays then runs. Ctrl+Shift+E, with exactly those modifiers, calls onExport. Any other
// key goes to QWidget.
void PreparationPage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Esc on the large picture closes it alone; the circle and its entry stay.
    if (board_->pictureShown()) closeLargePicture();
    else slotPressed(-1, Qt::LeftButton, false);
    if (onCloseOverlays) onCloseOverlays();
    return;
  }
  // The developer's export of the party as a stage definition.
  if (event->key() == Qt::Key_E && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
    if (onExport) onExport();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace sorvane
