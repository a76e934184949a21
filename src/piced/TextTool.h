#pragma once
// The text tool's work without its window: the screen copy of the master's
// font and the commit of a line of text into the master picture.
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>

namespace dw {

struct PicEdState;

// The target takes the source's name, bold and italic, and its size times the
// scale, never below 6 points.
void copyScaledFont(QFont& target, const QFont& source, float scale);

// Height of "A" and width of a text in the font, in pixels of a picture.
float textHeight(const QFont& font);
float textWidth(const QFont& font, const QString& text);

// Draws the text with its top-left corner at the point (rounded) in the
// master's font and fore colour, after an undo snapshot (taken for an empty
// text too); the rectangle drawn on.
QRect commitText(PicEdState& ed, const QString& text, QPointF topLeft);

}  // namespace dw
