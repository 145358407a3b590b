/*
 * Builds the configuration dialog from copies of Settings and WindowSettings. Each option is a
 * radio-button group in a titled box inside one grid, alongside the volume sliders, a font list
 * with a sample, and the story box. Nothing is written back while the dialog is open: settings()
 * and windowSettings() copy the originals and overwrite only the fields the widgets show, from
 * each group's checked id. Volume changes and most choices are reported at once through onVolume
 * and onChoice.
 */
#include "app/settings_dialog.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "app/outlined_text.h"
#include "app/shell_art.h"
#include "text/translate.h"
#include "view/view_style.h"

namespace sorvane {

namespace {
// Text speed choices, as Shift-JIS bytes per frame (0: the page at once).
constexpr int kTextSpeeds[] = {1, 2, 4, 0};
}  // namespace

SettingsDialog::SettingsDialog(const Settings& settings, const WindowSettings& window, QWidget* parent)
    : QDialog(parent), base_(settings), window_(window) {
  setWindowTitle(style::text(sorvane::tr("コンフィグ")));
  setStyleSheet(QStringLiteral("QDialog { background: #1b212b; }") + shell::widgetStyle());
  setFont(style::font(13));
  // Compact, so the dialog fits over the 800 × 600 window.
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 6, 8, 8);
  column->setSpacing(6);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  column->addLayout(grid);

  const QString show = style::text(sorvane::tr("表示しない")), shown = style::text(sorvane::tr("表示する"));
  // In the grid, column 0 holds the display pairs in rows 0–4, the fonts in row 5 and the enemy
  // strength in row 6. Column 1 holds the sound, drawing, scale, speed and enemy-phase choices in
  // rows 0–4, the volumes in row 5 and the turn-end check in row 6. Column 2 holds the story box
  // over rows 0–5 and the language in row 6.
  bfh_ = pair(style::text(sorvane::tr("フィールド上のキャラのHPSP")), show, shown, settings.mapShowHpSp, 0, 0);
  bfs_ = pair(style::text(sorvane::tr("フィールド上のキャラの行動済み")), show, shown, settings.mapMarkActed, 1, 0);
  bfc_ = pair(style::text(sorvane::tr("フィールド上のキャラの敵味方")), style::text(sorvane::tr("識別しない")),
              style::text(sorvane::tr("識別する")), settings.mapTeamColours, 2, 0);
  klh_ = pair(style::text(sorvane::tr("キャラリストのHPSP")), show, shown, settings.listShowHpSp, 3, 0);
  kls_ = pair(style::text(sorvane::tr("キャラリストの行動済み")), show, shown, settings.listMarkActed, 4, 0);
  oto_ = pair(style::text(sorvane::tr("BGMの再生方法")), style::text(sorvane::tr("その1(推奨)")),
              style::text(sorvane::tr("その2(時間が掛かります)")), settings.musicPreloaded, 0, 1);
  efc_ = pair(style::text(sorvane::tr("描写速度")), style::text(sorvane::tr("通常(推奨)")),
              style::text(sorvane::tr("高速(重ければこちら)")), settings.fastDrawing, 1, 1);

  // The window's own: scale (from the next start) and the battle's animation speed.
  scale_ = choice(
      style::text(sorvane::tr("画面の倍率(次回起動時)")),
      {style::text(sorvane::tr("1倍")), style::text(sorvane::tr("2倍")), style::text(sorvane::tr("画面に合わせる"))},
      int(window.scale), grid, 2, 1);
  // windowSettings casts the checked id straight to the enum, so these options must keep the order
  // of AnimationSpeed's values, as the scale options keep SceneScale's.
  speed_ =
      choice(style::text(sorvane::tr("戦闘の演出")),
             {style::text(sorvane::tr("通常")), style::text(sorvane::tr("高速")), style::text(sorvane::tr("省略"))},
             int(window.speed), grid, 3, 1);

  auto* volumeBox = new QGroupBox(style::text(sorvane::tr("音量")));
  auto* volumes = new QGridLayout(volumeBox);
  music_ = new QSlider(Qt::Horizontal);
  effects_ = new QSlider(Qt::Horizontal);
  for (QSlider* s : {music_, effects_}) s->setRange(0, 25);
  music_->setValue(settings.musicVolume);
  effects_->setValue(settings.effectVolume);
  volumes->addWidget(new QLabel(style::text(sorvane::tr("音楽"))), 0, 0);
  volumes->addWidget(music_, 0, 1);
  volumes->addWidget(new QLabel(style::text(sorvane::tr("効果音"))), 1, 0);
  volumes->addWidget(effects_, 1, 1);
  // Either slider reports both values, so onVolume always gets the pair.
  for (QSlider* s : {music_, effects_})
    connect(s, &QSlider::valueChanged, this, [this] {
      if (onVolume) onVolume(music_->value(), effects_->value());
    });
  grid->addWidget(volumeBox, 5, 1);

  // Story text faces: the game's own, the installed faces of its kind (and the
  // current one, which writes in the game's own face while it is not installed).
  auto* fontBox = new QGroupBox(style::text(sorvane::tr("フォント")));
  auto* fontColumn = new QVBoxLayout(fontBox);
  fonts_ = new QListWidget;

  QStringList faces{style::kGameFace};
  for (const QString& f : QFontDatabase::families())
    if ((f.contains(QStringLiteral("HGS")) || f.contains(QStringLiteral("CJK JP"))) && !f.contains('@')) faces << f;
  const QString current = style::text(settings.fontFace);
  // A saved face that is not installed is put first, so it stays selected and is written back
  // unchanged unless another face is picked.
  if (!faces.contains(current)) faces.prepend(current);
  fonts_->addItems(faces);
  fonts_->setCurrentRow(int(faces.indexOf(current)));
  sample_ = new QLabel(style::text(sorvane::tr("フォント_aAあア亜0123")));
  auto showFace = [this](const QString& face) { sample_->setFont(storyFont(18, face)); };
  connect(fonts_, &QListWidget::currentTextChanged, this, showFace);
  showFace(current);
  fontColumn->addWidget(fonts_);
  fontColumn->addWidget(sample_);
  grid->addWidget(fontBox, 5, 0);
  // Three whole rows, measured once the list writes in the dialog's font and
  // style; it takes the column's width rather than asking for its own.
  fonts_->ensurePolished();
  // The height is three rows plus the frame above and below. For example, 20-pixel rows and a
  // 1-pixel frame give 62 pixels.
  fonts_->setFixedHeight(fonts_->sizeHintForRow(0) * 3 + 2 * fonts_->frameWidth());
  fonts_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  skipEnemy_ = pair(style::text(sorvane::tr("敵フェイズの演出")), style::text(sorvane::tr("見る")),
                    style::text(sorvane::tr("省略")), window.skipComputerAnimations, 4, 1);
  aiLevel_ = pair(style::text(sorvane::tr("敵の強さ")), style::text(sorvane::tr("ふつう")),
                  style::text(sorvane::tr("つよい")), settings.aiLevel == 1, 6, 0);
  confirmEnd_ = pair(style::text(sorvane::tr("ターンエンドの確認")), style::text(sorvane::tr("しない")),
                     style::text(sorvane::tr("する")), window.confirmEndPhase, 6, 1);
  // The radio button's parent is its group box, so the tooltip covers the whole choice.
  confirmEnd_->button(1)->parentWidget()->setToolTip(
      style::text(sorvane::tr("まだ行動できるユニットがいる時、ターンエンドの前に確認する")));
  // Each language under its own name, so a player who reads only one finds it.
  language_ = choice(QStringLiteral("言語 / Language"), {QStringLiteral("日本語"), QStringLiteral("English")},
                     currentLanguage() == Language::English ? 1 : 0, grid, 6, 2);
  addStoryBox(grid, 0);
  grid->setColumnMinimumWidth(0, 224);  // the longest box titles stay whole

  auto* ok = new QPushButton(style::text(trc("dialog button", "設定")));
  auto* cancel = new QPushButton(style::text(sorvane::tr("やめる")));
  ok->setDefault(true);
  ok->setMinimumSize(100, 30);
  cancel->setMinimumSize(100, 30);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  // layout() is the column made at the top of the constructor; the buttons go below the grid.
  static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
  ok->setFocus();
}

QButtonGroup* SettingsDialog::pair(const QString& title, const QString& no, const QString& yes, bool on, int row,
                                   int col) {
  // The grid is found as the column's first item, so it must be added before any pair is made. Id
  // 1 is the "yes" label, which settings() reads as true.
  return choice(title, {no, yes}, on ? 1 : 0, static_cast<QGridLayout*>(layout()->itemAt(0)->layout()), row, col);
}

QButtonGroup* SettingsDialog::choice(const QString& title, const QStringList& options, int checked, QGridLayout* into,
                                     int row, int col) {
  auto* box = new QGroupBox(title);
  auto* line = new QHBoxLayout(box);
  line->setContentsMargins(6, 3, 6, 4);  // close to the frame, so three columns fit in the game's width
  auto* group = new QButtonGroup(this);
  for (int id = 0; id < options.size(); ++id) {
    auto* b = new QRadioButton(options[id]);
    b->setChecked(id == checked);
    group->addButton(b, id);
    line->addWidget(b);
  }
  into->addWidget(box, row, col);
  // Every choice but the drawing speed plays the game's sound.
  connect(group, &QButtonGroup::idClicked, this, [this, group] {
    // efc_ is still null while its own box is being built. The lambda reads it only on a click,
    // after the constructor has set it. Choices in the story box report too.
    if (group != efc_ && onChoice) onChoice();
  });
  return group;
}

void SettingsDialog::addStoryBox(QGridLayout* grid, int row) {
  const story::StorySettings& reading = window_.story;
  auto* box = new QGroupBox(style::text(sorvane::tr("お話")));
  auto* inner = new QGridLayout(box);
  inner->setContentsMargins(4, 2, 4, 4);
  frame_ = choice(style::text(sorvane::tr("フレーム色")),
                  {style::text(sorvane::tr("赤")), style::text(sorvane::tr("黄")), style::text(sorvane::tr("緑")),
                   style::text(sorvane::tr("青")), style::text(sorvane::tr("灰"))},
                  base_.frameColour, inner, 0, 0);
  // A stored speed missing from kTextSpeeds falls back to index 1 (普通). For example, 4 bytes per
  // tick selects index 2 (速い).
  const auto speed = std::find(std::begin(kTextSpeeds), std::end(kTextSpeeds), reading.bytesPerTick);
  textSpeed_ = choice(style::text(sorvane::tr("文字の速さ")),
                      {style::text(sorvane::tr("遅い")), style::text(sorvane::tr("普通")),
                       style::text(sorvane::tr("速い")), style::text(sorvane::tr("一瞬"))},
                      speed == std::end(kTextSpeeds) ? 1 : int(speed - std::begin(kTextSpeeds)), inner, 1, 0);
  autoAdvance_ = choice(style::text(sorvane::tr("オート送り")),
                        {style::text(sorvane::tr("しない")), style::text(sorvane::tr("する"))},
                        reading.autoAdvance ? 1 : 0, inner, 2, 0);
  ctrlUnread_ = choice(style::text(sorvane::tr("Ctrlの早送り")),
                       {style::text(sorvane::tr("既読のみ")), style::text(sorvane::tr("未読も"))},
                       reading.ctrlSkipsUnread ? 1 : 0, inner, 3, 0);
  skipStory_ = choice(style::text(sorvane::tr("お話の表示")),
                      {style::text(sorvane::tr("見る")), style::text(sorvane::tr("飛ばす"))}, reading.skipStory ? 1 : 0,
                      inner, 4, 0);
  // The story box spans six grid rows in the third column.
  grid->addWidget(box, row, 2, 6, 1);
}

Settings SettingsDialog::settings() const {
  // Starting from the original keeps every field the dialog does not show unchanged.
  Settings s = base_;
  s.mapShowHpSp = bfh_->checkedId() == 1;
  s.mapMarkActed = bfs_->checkedId() == 1;
  s.mapTeamColours = bfc_->checkedId() == 1;
  s.listShowHpSp = klh_->checkedId() == 1;
  s.listMarkActed = kls_->checkedId() == 1;
  s.musicPreloaded = oto_->checkedId() == 1;
  s.fastDrawing = efc_->checkedId() == 1;
  s.musicVolume = music_->value();
  s.effectVolume = effects_->value();
  // With no current item, the saved face stays as it was.
  if (fonts_->currentItem()) s.fontFace = fonts_->currentItem()->text().toStdString();
  s.frameColour = frame_->checkedId();
  // The group's id is stored as the level, 0 or 1; the constructor checks the strong option only
  // when the level is 1.
  s.aiLevel = aiLevel_->checkedId();
  if (const std::optional<Language> language = chosenLanguage()) s.language = language;
  return s;
}

std::optional<Language> SettingsDialog::chosenLanguage() const {
  // Only English and Japanese are offered. A choice equal to the running language gives no value,
  // so settings() then keeps the stored language.
  const Language chosen = language_->checkedId() == 1 ? Language::English : Language::Japanese;
  if (chosen == currentLanguage()) return std::nullopt;
  return chosen;
}

WindowSettings SettingsDialog::windowSettings() const {
  WindowSettings w = window_;
  w.scale = static_cast<SceneScale>(scale_->checkedId());
  w.speed = static_cast<AnimationSpeed>(speed_->checkedId());
  w.skipComputerAnimations = skipEnemy_->checkedId() == 1;
  w.confirmEndPhase = confirmEnd_->checkedId() == 1;
  // Id 3 maps to 0, which shows the whole page at once.
  w.story.bytesPerTick = kTextSpeeds[textSpeed_->checkedId()];
  w.story.autoAdvance = autoAdvance_->checkedId() == 1;
  w.story.ctrlSkipsUnread = ctrlUnread_->checkedId() == 1;
  w.story.skipStory = skipStory_->checkedId() == 1;
  return w;
}

}  // namespace sorvane
