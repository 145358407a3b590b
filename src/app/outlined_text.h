// Smooth outlined text as the story page and the credits write it: the
// glyphs as outlines, stroked in the outline colour and filled over it, so the
// letters stay sharp and readable on any picture, at any window scale.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace sorvane {

struct OutlinedStyle {
  QFont font;
  QColor fill = Qt::white;
  QColor outline{80, 80, 80};
  qreal outlineWidth = 1.0;  // pixels outside the glyphs' edges
};

// The story text face at a pixel height, bold: `face` (the one chosen in the
// settings) when it is installed, else the game's own face.
QFont storyFont(int pixels, const QString& face = {});

// `text` with the upper-left corner of its line box at `topLeft`.
void drawOutlinedText(QPainter& painter, QPointF topLeft, const QString& text, const OutlinedStyle& style);

// Lets the kept pictures go, once the page that wrote them is hidden.
void forgetOutlinedText();

}  // namespace sorvane
