/*
 * Paints one story frame onto an 800 x 600 page, using pictures from a StoryPictures reference and
 * the face set by setFace. paint saves the painter state and clears the page to black. For a blank
 * frame it draws only the message window, at a fixed alpha. Otherwise it draws the backdrop, then
 * the portraits, then the message, in that order so each layer covers the one before. Every
 * picture goes through drawPicture, which turns a 0..255 alpha into painter opacity.
 */
#include "app/story_painter.h"

#include <QPainter>

#include "app/outlined_text.h"
#include "app/story_pictures.h"
#include "text/translate.h"
#include "view/view_style.h"

namespace sorvane {
namespace {

namespace layout = story::layout;

// The story text: 33-pixel line boxes, so the em is a little smaller. An
// English line holds up to 42 letters, which at 26 pixels stay clear of the ▼.
constexpr int kTextPixels = 28, kEnglishTextPixels = 26;

OutlinedStyle textStyle(const QString& face) {
  OutlinedStyle s;
  // Japanese text is drawn at 28 pixels; every other language uses 26.
  s.font = storyFont(currentLanguage() == Language::Japanese ? kTextPixels : kEnglishTextPixels, face);
  s.outlineWidth = 1.4;
  return s;
}

void drawPicture(QPainter& painter, QPointF at, const QImage& picture, int alpha) {
  // A missing picture or an alpha of zero or less draws nothing. Alpha above 255 is clamped, and
  // 220 gives an opacity of about 0.86.
  if (picture.isNull() || alpha <= 0) return;
  painter.setOpacity(std::min(alpha, 255) / 255.0);
  painter.drawImage(at, picture);
  // Opacity is reset so that the outlined text drawn afterwards is not faded along with the last
  // picture.
  painter.setOpacity(1.0);
}

}  // namespace

void StoryPainter::paint(QPainter& painter, const story::StoryFrame& frame) const {
  painter.save();
  // At a whole-number window scale the pictures are enlarged pixel for pixel (sharp and quick).
  painter.fillRect(QRect(0, 0, 800, 600), Qt::black);
  if (frame.blank) {
    drawPicture(painter, pictures_.textFrameAt(), pictures_.textFrame(), 220);
  } else {
    paintBackdrop(painter, frame);
    paintPortraits(painter, frame);
    paintMessage(painter, frame);
  }
  painter.restore();
}

void StoryPainter::paintBackdrop(QPainter& painter, const story::StoryFrame& frame) const {
  // During a cross-fade the old backdrop is laid down fully opaque, and the new one goes over it
  // at backdropAlpha. Without a fade, the new backdrop is drawn opaque.
  if (!frame.fadingFrom.empty()) drawPicture(painter, QPointF(0, 0), pictures_.backdrop(frame.fadingFrom), 255);
  drawPicture(painter, QPointF(0, 0), pictures_.backdrop(frame.backdrop),
              frame.fadingFrom.empty() ? 255 : frame.backdropAlpha);
}

void StoryPainter::paintPortraits(QPainter& painter, const story::StoryFrame& frame) const {
  for (const story::PortraitDraw& d : frame.portraits) {
    const QImage& bust = pictures_.portrait(d.character, d.expression);
    if (bust.isNull()) continue;
    // Each bust is centred on centreX, shifted by dx, with its top at 0. For example, a 300-pixel
    // bust at centreX 400 with dx -20 starts at x 230.
    drawPicture(painter, QPointF(d.centreX - bust.width() / 2 + d.dx, 0), bust, d.alpha);
  }
}

void StoryPainter::paintMessage(QPainter& painter, const story::StoryFrame& frame) const {
  drawPicture(painter, pictures_.textFrameAt(), pictures_.textFrame(), frame.windowAlpha);
  const OutlinedStyle style = textStyle(face_);
  drawOutlinedText(painter, QPointF(layout::kSpeakerX, layout::kSpeakerY), style::text(frame.speaker), style);
  // Each text line goes at its own row from layout::kLineY, and all lines share one x.
  for (std::size_t k = 0; k < frame.lines.size(); ++k)
    drawOutlinedText(painter, QPointF(layout::kLineX, layout::kLineY[k]), style::text(frame.lines[k]), style);
  if (frame.more) drawOutlinedText(painter, QPointF(layout::kMoreX, layout::kMoreY), QStringLiteral("▼"), style);
  if (frame.log) drawOutlinedText(painter, QPointF(layout::kLogX, layout::kLogY), QStringLiteral("log"), style);
}

}  // namespace sorvane
