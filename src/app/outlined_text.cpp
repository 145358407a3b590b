#include "app/outlined_text.h"

#include <QGlyphRun>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <list>
#include <utility>
#include <vector>

#include "view/view_style.h"

namespace sorvane {
namespace {

// A page shows at most a speaker, three lines and a mark, and typing adds one
// new prefix per frame: a few dozen recent texts cover every repaint. A line
// as a picture takes up to 200 kB, so the pictures are also held to a budget.
constexpr std::size_t kKept = 64;
constexpr qsizetype kKeptPictureBytes = 4 << 20;

template <typename Value>
class Recent {
 public:
  explicit Recent(qsizetype budget = 0) : budget_(budget) {}

  Value* find(const QString& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->key == key) {
        entries_.splice(entries_.begin(), entries_, it);
        return &entries_.front().value;
      }
    return nullptr;
  }
  // `cost` counts against the budget, when there is one; the newest entry always stays.
  Value& add(QString key, Value value, qsizetype cost = 0) {
    entries_.push_front({std::move(key), std::move(value), cost});
    total_ += cost;
    while (entries_.size() > 1 && (entries_.size() > kKept || (budget_ > 0 && total_ > budget_))) {
      total_ -= entries_.back().cost;
      entries_.pop_back();
    }
    return entries_.front().value;
  }
  void clear() {
    entries_.clear();
    total_ = 0;
  }

 private:
  struct Entry {
    QString key;
    Value value;
    qsizetype cost;
  };
  std::list<Entry> entries_;
  qsizetype budget_, total_ = 0;
};

struct TextPicture {
  QImage image;
  QPointF offset;  // from the line box's upper-left corner
};

// The line's glyphs as outlines, each placed where the line's layout puts it,
// with the line box's upper-left corner at (0, 0).
std::vector<QPainterPath> glyphPaths(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  std::vector<QPainterPath> glyphs;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont face = run.rawFont();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
      QPainterPath glyph = face.pathForGlyph(indexes[i]);
      if (glyph.isEmpty()) continue;  // a space
      glyph.translate(positions[i]);
      glyphs.push_back(std::move(glyph));
    }
  }
  return glyphs;
}

TextPicture render(const QString& text, const OutlinedStyle& style, qreal ratio) {
  const std::vector<QPainterPath> glyphs = glyphPaths(text, style.font);
  QRectF bounds;
  for (const QPainterPath& g : glyphs) bounds |= g.boundingRect();
  const qreal margin = style.outlineWidth + 1;
  const QRectF box = bounds.adjusted(-margin, -margin, margin, margin);
  // Whole logical pixels, so the picture lands on the page's pixel grid.
  const QRect at(QPoint(static_cast<int>(std::floor(box.left())), static_cast<int>(std::floor(box.top()))),
                 QPoint(static_cast<int>(std::ceil(box.right())), static_cast<int>(std::ceil(box.bottom()))));
  QImage image(QSize(static_cast<int>(std::ceil(at.width() * ratio)), static_cast<int>(std::ceil(at.height() * ratio))),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(-at.topLeft());
  // The stroke is centred on the glyphs' edges; the fills then cover its inner
  // half. Glyph by glyph, since the stroker's working memory grows with the
  // path it is given (megabytes for a whole line).
  const QPen pen(style.outline, 2 * style.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  for (const QPainterPath& g : glyphs) painter.strokePath(g, pen);
  for (const QPainterPath& g : glyphs) painter.fillPath(g, style.fill);
  return {std::move(image), QPointF(at.topLeft())};
}

Recent<TextPicture>& recentPictures() {
  static Recent<TextPicture> pictures(kKeptPictureBytes);
  return pictures;
}

}  // namespace

QFont storyFont(int pixels, const QString& face) {
  QFont f = style::font(pixels, true);
  if (!face.isEmpty()) f.setFamilies(QStringList{face} + f.families());
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

void drawOutlinedText(QPainter& painter, QPointF topLeft, const QString& text, const OutlinedStyle& style) {
  if (text.isEmpty()) return;
  // Stroking outlines is the costly part of a frame: each text is drawn once
  // into a picture at the screen's pixel ratio and copied from then on.
  Recent<TextPicture>& pictures = recentPictures();
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  QString key = QStringLiteral("%1|%2|%3|%4|%5|")
                    .arg(style.font.key())
                    .arg(style.fill.rgba())
                    .arg(style.outline.rgba())
                    .arg(style.outlineWidth)
                    .arg(ratio) +
                text;
  const TextPicture* picture = pictures.find(key);
  if (!picture) {
    TextPicture made = render(text, style, ratio);
    const qsizetype bytes = made.image.sizeInBytes();
    picture = &pictures.add(std::move(key), std::move(made), bytes);
  }
  painter.drawImage(topLeft + picture->offset, picture->image);
}

void forgetOutlinedText() { recentPictures().clear(); }

}  // namespace sorvane
