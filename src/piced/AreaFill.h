#pragma once
// The area fill: the connected area (four neighbours) of pixels that have
// exactly the colour of the start pixel is painted with a brush. A span fill
// with its own stack, so a maze of any size needs no recursion.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>

namespace dw {

// Fills the area around `at` in picture (Format_RGB32) with the fill colour
// (0x00BBGGRR) in the fill style (DrawingTools' brushCovers); the rectangle
// of the area, empty when `at` lies outside the picture.
QRect areaFill(QImage& picture, QPoint at, uint32_t fillColour, int fillStyle);

}  // namespace dw
