/*
 * Draws the shell pages' art and builds their widget style sheet from the nine-slice skins in
 * png.qda. The skins are read once, on the first call that needs them, into a function-local
 * static. Each decoded entry is kept as a premultiplied image, and its original bytes are also
 * written to a temporary folder, because style sheets can only name pictures by path. The sheet
 * uses the skinned rules only when every style skin decoded and every file was written; otherwise
 * it falls back to flat gradients and borders. Panels check their own skin on each call and draw a
 * gradient frame when it is absent.
 */
#include "app/shell_art.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "data/archive/qda.h"
#include "data/game_dir.h"

namespace sorvane::shell {

namespace {

// The pictures the style sheet names, and the panels' two.
constexpr const char* kStyleSkins[] = {"button0.png", "button1.png", "button2.png", "button3.png", "button4.png",
                                       "button5.png", "well0.png",   "well1.png",   "frame.png",   "arrow.png"};
constexpr const char* kPanelSkins[] = {"panel0.png", "panel1.png"};

struct Skins {
  std::map<std::string, QImage> pictures;  // by entry name; only those that decoded
  // Style sheets read pictures by file name only, so the skins' files are
  // written once into a folder of this run's own, removed when the game ends.
  std::unique_ptr<QTemporaryDir> folder;
  bool styled = false;  // every skin of the style sheet is there and on disk

  // Null when the entry failed to load or decode. Callers test it before use, except borderImage,
  // which runs only when styled holds.
  const QImage* find(const std::string& name) const {
    const auto it = pictures.find(name);
    return it == pictures.end() ? nullptr : &it->second;
  }
};

// Takes entries from png.qda in the game folder. A missing, unreadable or undecodable entry is
// skipped and stays out of pictures, while a failed folder, open or write turns written false for
// the rest of the run.
Skins loadSkins(const std::string& gameDir) {
  Skins skins;
  skins.folder = std::make_unique<QTemporaryDir>();
  // Once this is false the && below short-circuits, so no further files are opened; the pictures
  // are still decoded, and panel() relies on that.
  bool written = skins.folder->isValid();
  // The style skins first, then the panel skins, read in one pass.
  std::vector<const char*> names(std::begin(kStyleSkins), std::end(kStyleSkins));
  names.insert(names.end(), std::begin(kPanelSkins), std::end(kPanelSkins));
  for (const char* name : names) {
    try {
      const qda::Bytes bytes = qda::LoadEntry(gameDir + "png.qda", name);
      QImage image;
      // Undecodable bytes are neither kept nor written, so one bad style skin leaves the style
      // sheet plain.
      if (!image.loadFromData(bytes.data(), static_cast<int>(bytes.size()))) continue;
      skins.pictures[name] = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
      // The original encoded bytes go to disk under the entry's own name, not the converted image;
      // that file is what url() later points at.
      QFile file(skins.folder->filePath(QString::fromLatin1(name)));
      written = written && file.open(QIODevice::WriteOnly) &&
                file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
    } catch (const std::exception&) {
      // Missing: whatever wears this skin draws as it did without.
    }
  }
  // Only the style skins decide styling. A missing panel skin affects only panel(), which falls
  // back on each call.
  const bool complete =
      std::all_of(std::begin(kStyleSkins), std::end(kStyleSkins), [&](const char* n) { return skins.find(n); });
  skins.styled = complete && written;
  return skins;
}

const Skins& skins() {
  // The game folder is looked up and the archive read once, on the first call from any function
  // here, and the temporary folder lives until the program exits.
  static const Skins loaded = loadSkins(findGameDir());
  return loaded;
}

// The path inside this run's folder. The file exists when styled is true, and that is the only
// case in which the skinned rules using it are built.
QString url(const char* name) {
  return QStringLiteral("url(%1)").arg(skins().folder->filePath(QString::fromLatin1(name)));
}

// "url(…) top right bottom left stretch" for a skin: its corners are a third of each side.
QString borderImage(const Skins& s, const char* name) {
  // Dereferenced without a check: only skinnedControls calls this, and it runs only when every
  // style skin is present.
  const QImage& skin = *s.find(name);
  // Example: a 48×30 skin gives across 16 and down 10, so the rule reads "url(…) 10 16 10 16
  // stretch stretch; border-width: 10px 16px;". Top and bottom then cut 10 rows, left and right 16
  // columns.
  const int across = skin.width() / 3, down = skin.height() / 3;
  return QStringLiteral("border-image: %1 %2 %3 %2 %3 stretch stretch; border-width: %2px %3px;")
      .arg(url(name))
      .arg(down)
      .arg(across);
}

// The focus rules carry a second pseudo-state, so they outrank a page's own
// "X:focus { border: … }" and its focus ring is drawn as the focus skin.
QString skinnedControls(const Skins& s) {
  const QString rest = borderImage(s, "button0.png"), hover = borderImage(s, "button1.png");
  const QString focus = borderImage(s, "button5.png");
  const QString well = borderImage(s, "well0.png"), wellFocus = borderImage(s, "well1.png");
  // The circle icons of the preparation page (the buttons that take a right
  // click) are slots for medallions: a plain sunken frame, so the page's own
  // ring round the selected one shows.
  const QString slot = QStringLiteral("QPushButton[contextMenuPolicy=\"CustomContextMenu\"]");
  // The rules are joined in order, so for equal specificity a later rule wins. The slot rules come
  // after the general QPushButton ones and add a property selector, so those buttons drop the skin
  // and keep a plain border.
  const QStringList rules = {
      "QPushButton { color: #f0e6c8; padding: 0px; " + rest + " }",
      "QPushButton:hover { color: #fff6da; " + hover + " }",
      "QPushButton:focus:enabled { color: #fff6da; " + focus + " }",
      "QPushButton:pressed, QPushButton:pressed:focus { " + borderImage(s, "button2.png") + " }",
      "QPushButton:checked, QPushButton:checked:focus { color: #fff6da; " + borderImage(s, "button4.png") + " }",
      "QPushButton:disabled { color: #7a7a7a; " + borderImage(s, "button3.png") + " }",
      slot + " { border-image: none; border: 1px solid #8a7440; border-radius: 4px; background: #161c25; }",
      slot + ":hover { border-color: #f2d27a; }",
      slot + ":focus, " + slot + ":pressed, " + slot + ":pressed:focus { border-image: none; }",
      "QListWidget { background: #161c25; background-clip: padding; color: #e8e4d8;"
      " selection-background-color: #020080; outline: 0; " +
          well + " }",
      "QListWidget::item:selected { background: #020080; }",
      "QTextEdit { background: #161c25; background-clip: padding; color: #e8e4d8; " + well + " }",
      "QListWidget:focus:enabled, QTextEdit:focus:enabled { " + wellFocus + " }",
      "QComboBox { color: #f0e6c8; padding: 0px 2px; " + rest + " }",
      "QComboBox:hover, QComboBox:on { " + hover + " }",
      "QComboBox:focus:enabled { " + focus + " }",
      "QComboBox::drop-down { border: none; width: 14px; subcontrol-origin: padding;"
      " subcontrol-position: right center; }",
      "QComboBox::down-arrow { image: " + url("arrow.png") + "; }",
      "QGroupBox { margin-top: 10px; padding-top: 2px; " + borderImage(s, "frame.png") + " }",
  };
  // Each rule closes its own braces, so no separator is needed.
  return rules.join(QString());
}

// The same controls without their skins, as the pages looked before them.
QString plainControls() {
  // Used when the skins are incomplete or could not be written; it styles most of the same
  // selectors with borders and gradients instead of pictures.
  return QStringLiteral(
      "QPushButton { color: #f0e6c8; border: 1px solid #b8954a; border-radius: 5px; padding: 2px 6px;"
      " background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #46536a, stop:1 #262e3b); }"
      "QPushButton:hover, QPushButton:focus { border-color: #f2d27a;"
      " background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #5c6c88, stop:1 #334059); }"
      "QPushButton:pressed { background: #1b212b; }"
      "QPushButton:disabled { color: #7a7a7a; border-color: #55504a; }"
      "QPushButton:checked { border-color: #f2d27a; background: #6a5a2a; }"
      "QListWidget { background: #1f2631; color: #e8e4d8; border: 1px solid #8a7440;"
      " selection-background-color: #020080; outline: 0; }"
      "QListWidget::item:selected { background: #020080; }"
      "QComboBox { color: #f0e6c8; background: #262e3b; border: 1px solid #b8954a; border-radius: 4px;"
      " padding: 1px 6px; }"
      "QTextEdit { background: #1f2631; color: #e8e4d8; border: 1px solid #8a7440; }"
      "QGroupBox { border: 1px solid #8a7440; border-radius: 5px; margin-top: 10px; padding-top: 6px; }");
}

}  // namespace

// Turns the text into one path and paints it twice, stroked and then filled, so the fill covers
// the inner half of the stroke. The pen is twice outlineWidth because a stroke is centred on the
// outline: with the default 3 the pen is 6 pixels wide and 3 of them show outside each glyph.
// Round caps and joins keep sharp glyph corners from spiking.
void outlinedText(QPainter& p, QPointF baseline, const QString& text, const QFont& font, QColor fill, QColor outline,
                  qreal outlineWidth) {
  QPainterPath path;
  path.addText(baseline, font, text);
  // save and restore leave the caller's pen, brush and render hints as they were.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

// Splits both the target and the skin into a 3×3 grid and draws each source cell scaled into its
// target cell.
void drawNineSlice(QPainter& p, const QRect& r, const QImage& skin) {
  // Corners shrink together when the target is smaller than two of them.
  const int cw = std::min(skin.width() / 3, r.width() / 2), ch = std::min(skin.height() / 3, r.height() / 2);
  // The source corners stay a full third even when the target corners shrink, so a small target
  // shows each whole corner scaled down.
  const int sw = skin.width() / 3, sh = skin.height() / 3;
  // QRect::right() is left + width − 1, hence the +1 for the exclusive edge. Example: a 30×30 skin
  // on a 16-pixel-wide target gives cw 8 and xs of left, left+8, left+8, left+16, so the middle
  // column is empty.
  const int xs[4] = {r.left(), r.left() + cw, r.right() + 1 - cw, r.right() + 1};
  const int ys[4] = {r.top(), r.top() + ch, r.bottom() + 1 - ch, r.bottom() + 1};
  // Rounding leftovers go to the middle: a 31-wide skin has 10-pixel corners and an 11-pixel
  // middle.
  const int sxs[4] = {0, sw, skin.width() - sw, skin.width()};
  const int sys[4] = {0, sh, skin.height() - sh, skin.height()};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const QRect to(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
      // Skips cells squeezed to nothing when the target is no wider or taller than its two
      // corners.
      if (to.isEmpty()) continue;
      p.drawImage(to, skin, QRect(sxs[i], sys[j], sxs[i + 1] - sxs[i], sys[j + 1] - sys[j]));
    }
}

void panel(QPainter& p, QRectF r, bool lit) {
  // lit picks the second panel skin, otherwise the first; the skin is drawn over toAlignedRect,
  // the smallest integer rectangle that covers r.
  if (const QImage* skin = skins().find(kPanelSkins[lit ? 1 : 0])) {
    drawNineSlice(p, r.toAlignedRect(), *skin);
    return;
  }
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient face(r.topLeft(), r.bottomLeft());
  face.setColorAt(0, lit ? QColor(0x4a, 0x58, 0x70) : QColor(0x30, 0x3a, 0x4a));
  face.setColorAt(1, lit ? QColor(0x2c, 0x36, 0x48) : QColor(0x1e, 0x25, 0x30));
  p.setBrush(face);
  p.setPen(QPen(QColor(0xd8, 0xb4, 0x5a, lit ? 255 : 190), 1.5));
  // Inset by half the 1.5 pen width so the stroke stays inside r.
  p.drawRoundedRect(r.adjusted(0.75, 0.75, -0.75, -0.75), 6, 6);
  p.setPen(QPen(QColor(255, 255, 255, 28), 1));
  p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 4, 4);
  p.restore();
}

// The first call loads the skins. Only the controls part depends on styled; the rules for combo
// pop-ups, labels, scroll bars, sliders, radio buttons and group titles follow in both cases.
QString widgetStyle() {
  const Skins& s = skins();
  return (s.styled ? skinnedControls(s) : plainControls()) +
         QStringLiteral(
             "QComboBox QAbstractItemView { background: #262e3b; color: #e8e4d8; selection-background-color: #46536a; }"
             "QLabel { color: #e8e4d8; }"
             // Scroll bars: a bronze handle in a dark track, no arrow buttons.
             "QScrollBar:vertical { background: #12161d; width: 10px; margin: 0px; }"
             "QScrollBar:horizontal { background: #12161d; height: 10px; margin: 0px; }"
             "QScrollBar::handle { background: qlineargradient(x1:0,y1:0,x2:1,y2:1, stop:0 #8a7440, stop:1 #5a4a22);"
             " border: 1px solid #b8954a; border-radius: 4px; }"
             "QScrollBar::handle:vertical { min-height: 20px; }"
             "QScrollBar::handle:horizontal { min-width: 20px; }"
             "QScrollBar::handle:hover { border-color: #f2d27a; }"
             "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; background: none; }"
             "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
             "QAbstractScrollArea::corner { background: #12161d; }"
             // Sliders: a sunken groove filled in bronze up to a gold knob.
             "QSlider::groove:horizontal { height: 6px; background: #12161d; border: 1px solid #8a7440;"
             " border-radius: 3px; }"
             "QSlider::sub-page:horizontal { background: #8a7440; border: 1px solid #b8954a; border-radius: 3px; }"
             "QSlider::handle:horizontal { width: 12px; margin: -5px 0px; border-radius: 6px;"
             " border: 1px solid #20202a;"
             " background: qradialgradient(cx:0.4, cy:0.35, radius:0.7, fx:0.4, fy:0.35,"
             " stop:0 #fff0c0, stop:1 #c89a3a); }"
             "QRadioButton, QCheckBox, QGroupBox { color: #e8e4d8; }"
             // Radio buttons: a sunken ring, a gold pearl in the one chosen, readable on the slate.
             "QRadioButton::indicator { width: 11px; height: 11px; border-radius: 7px; border: 2px solid #8a7440;"
             " background: #12161d; }"
             "QRadioButton::indicator:hover { border-color: #f2d27a; }"
             "QRadioButton::indicator:checked { border-color: #f2d27a;"
             " background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.4, fy:0.4,"
             " stop:0 #fff0c0, stop:0.55 #e0b050, stop:0.65 #12161d, stop:1 #12161d); }"
             "QGroupBox::title { subcontrol-origin: margin; left: 8px; color: #d8b45a; }");
}

// Decodes the same way as the skins but caches nothing. Anything the archive reader throws, or an
// undecodable entry, gives a null QImage.
QImage archivePicture(const std::string& gameDir, const std::string& archive, const std::string& entry) {
  try {
    const qda::Bytes bytes = qda::LoadEntry(gameDir + archive, entry);
    QImage image;
    if (!image.loadFromData(bytes.data(), static_cast<int>(bytes.size()))) return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace sorvane::shell
