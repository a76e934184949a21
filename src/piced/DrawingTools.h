#pragma once
// The drawing tools' work on the master picture, without the window: boxes,
// ellipses and lines in the master's pen and brush, the brush's hatch
// patterns, the air brush, the clone stroke and the key moves of the tool's
// object. Every routine returns the rectangle of master pixels it may have
// changed, so that the window repaints only that.
#include <QBrush>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <random>

namespace dw {

struct PicEdState;

// Fill styles of the master's brush.
enum FillStyle { kFillSolid = 0, kFillTransparent = 1, kFillHorizontal = 2, kFillVertical = 3, kFillUpDiagonal = 4,
                 kFillDownDiagonal = 5, kFillCross = 6, kFillDiagonalCross = 7 };

// A colour value 0x00BBGGRR of a pixel, and back.
uint32_t colourValueOf(QRgb pixel);
QRgb pixelOf(uint32_t colour);

// Whether the brush of the style covers master pixel (x, y): every pixel when
// solid, none when transparent, one line in eight for the hatches.
bool brushCovers(int fillStyle, int x, int y);
// The brush in the style and colour (Qt::NoBrush when transparent), aligned
// with brushCovers.
QBrush fillBrush(int fillStyle, uint32_t colour);

// The corners handed to the rectangle and ellipse calls for a shape of the
// given rectangle and pen width d: (left + d/2, top + d/2) and (left + width
// - d/2, top + height - d/2), each rounded to even, as left, top, right, bottom.
QRect shapeCorners(const QRectF& shape, int d);
// Draws a box or an ellipse with the corners of shapeCorners: the inside in
// the master's brush (its fill colour in its fill style), the outline in its
// fore colour and pen width, centred on the corners' outline (which excludes
// the right and bottom corner lines).
QRect drawShape(PicEdState& ed, const QRectF& shape, bool ellipse);
// A line from `from` to `to` in the master's pen; the end point itself is not
// drawn at pen width 1, as a freehand stroke's segments follow one another.
QRect drawLine(PicEdState& ed, QPointF from, QPointF to);

// Sprays the master's fore colour at the pixels of the circle of radius r
// around (x, y), each with probability p.
QRect airBrush(PicEdState& ed, float x, float y, int r, float p, std::mt19937& gen);

// Copies the pixels of the circle of radius r around (x, y) from the source
// corner's patch: the source rectangle is `source`, the destination's corner
// `dest` (both in master pixels); only the circle's pixels change.
QRect cloneStroke(PicEdState& ed, const QRectF& source, const QRectF& dest, float x, float y);

// The keys that move the object of the tool (Home, End, Page Up, Page Down and
// the arrows); with resizable (the selection) Shift resizes instead. W and H
// are the picture's size. True when the key is one of them.
bool nudgeObject(QRectF& object, int key, bool shift, bool resizable, float W, float H);

}  // namespace dw
