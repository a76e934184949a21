#include "piced/Transforms.h"

#include <QPainter>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "base/VbConv.h"
#include "piced/PicEdCommand.h"
#include "piced/PicEdState.h"
#include "pictures/Rotate.h"
#include "platform/MsgBox.h"

namespace dw {
namespace {

constexpr int kFrameSides = 4;  // a surface's outer size exceeds its picture by 4 pixels

// The picture size of a surface set to an outer size: 4 less, at least 1 pixel.
int innerSize(float outer) { return std::max(1, vbNearestInt(outer) - kFrameSides); }

// Grid views of the pixels with row 0 the bottom line (a top-down image is
// read from its last line with a negative stride).
ConstPixelGrid gridOf(const cDIBSection& d) {
  return {d.DIBSectionBitsPtr(), d.BytesPerScanLine(), d.Width(), d.Height()};
}
PixelGrid gridOf(cDIBSection& d) { return {d.DIBSectionBitsPtr(), d.BytesPerScanLine(), d.Width(), d.Height()}; }
ConstPixelGrid bottomUpGrid(const QImage& img) {
  return {img.constScanLine(img.height() - 1), -int(img.bytesPerLine()), img.width(), img.height()};
}
PixelGrid bottomUpGrid(QImage& img) {
  return {img.scanLine(img.height() - 1), -int(img.bytesPerLine()), img.width(), img.height()};
}

// Copies one pixel when both grid positions lie inside their grids.
template <int Bpp>
inline void copyPixel(const ConstPixelGrid& src, int sx, int sy, const PixelGrid& dst, int dx, int dy) {
  if (unsigned(sx) >= unsigned(src.width) || unsigned(sy) >= unsigned(src.height) ||
      unsigned(dx) >= unsigned(dst.width) || unsigned(dy) >= unsigned(dst.height))
    return;
  std::memcpy(dst.bits + qsizetype(dy) * dst.stride + dx * Bpp, src.bits + qsizetype(sy) * src.stride + sx * Bpp, Bpp);
}

// The columns x of a row where x c + row s rounds into 0..width-1 and
// row c - x s into 0..height-1 (with one column to spare at each end; the
// pixel copy checks exactly), intersected with first..last.
void sourceColumns(float c, float s, float row, int width, int height, int& first, int& last) {
  double lo = first, hi = last;
  auto limit = [&](double k, double base, double low, double high) {
    // low <= base + k x <= high
    if (std::fabs(k) < 1e-9) {
      if (base < low - 1 || base > high + 1) hi = lo - 1;
      return;
    }
    double a = (low - base) / k, b = (high - base) / k;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a - 1);
    hi = std::min(hi, b + 1);
  };
  limit(c, double(row) * s, -0.5, width - 0.5);
  limit(-s, double(row) * c, -0.5, height - 0.5);
  first = int(std::ceil(lo));
  last = int(std::floor(hi));
}

// The whole source turned by `angle` into the destination grid (width x
// lastRow + 1 pixels), offset so that its lowest and leftmost pixels land in
// the first row and column; rowDone(row) after each destination row.
template <int Bpp, typename RowDone>
void rotateAnyGrid(const ConstPixelGrid& src, const PixelGrid& dst, float angle, int width, int lastRow,
                   RowDone rowDone) {
  const float s = std::sin(angle), c = std::cos(angle);
  const int sw = src.width, sh = src.height;
  int ox = 0, oy = 0;
  if (s > 0) ox = vbNearestInt(float(sh) * s - 1);
  if (c < 0) ox = vbNearestInt(float(ox) - float(sw) * c);
  if (s < 0) oy = vbNearestInt(-(float(sw) * s) - 1);
  if (c < 0) oy = vbNearestInt(float(oy) - float(sh) * c);
  // Row by row of the destination, only over the columns whose source lies in the picture.
  for (int y = -oy; y <= lastRow - oy; ++y) {
    const float fy = float(y);
    int first = -ox, last = std::min(width, dst.width - 1 - ox);
    sourceColumns(c, s, fy, sw, sh, first, last);
    for (int x = first; x <= last; ++x) {
      const float fx = float(x);
      copyPixel<Bpp>(src, vbNearestInt(fx * c + fy * s), vbNearestInt(fy * c - fx * s), dst, x + ox, y + oy);
    }
    rowDone(y + oy);
  }
}

const QString kTitle = QStringLiteral("Picture Editor");

// Mirrors the picture, or the selection's rectangle in place.
void mirror(PicEdState& ed, bool horizontal, bool vertical) {
  runPicEdCommand(ed, false, kTitle, [&] {
    const QImage& undo = ed.PicUndo[0];
    if (ed.selection.visible) {
      const QRect r = ed.selection.rect();
      putOnMaster(ed, needImage(undo.copy(r).mirrored(horizontal, vertical)), r.topLeft());
    } else {
      ed.PictHidden = needImage(undo.mirrored(horizontal, vertical));
    }
  });
}

// Runs a rotation of the engine over the master with the snapshot as source.
void rotateInEngine(PicEdState& ed, const QString& effect, float angle) {
  if (!DoDIBRoutine(ed, effect, ed.PictHidden, ed.PicUndo[0], angle, true)) throw PicEdShownFailure{};
}

// An empty master of that size, white.
void whiteMaster(PicEdState& ed, int width, int height) {
  QImage m = needImage(QImage(width, height, QImage::Format_RGB32));
  m.fill(Qt::white);
  ed.PictHidden = m;
}

}  // namespace

void DoRotate90(DIBRoutineArgs& a) {
  const ConstPixelGrid src{a.srcBytes.DIBSectionBitsPtr(), a.srcBytes.BytesPerScanLine(), a.srcBytes.Width(),
                           a.srcBytes.Height()};
  const PixelGrid dst{a.destBytes.DIBSectionBitsPtr(), a.destBytes.BytesPerScanLine(), a.destBytes.Width(),
                      a.destBytes.Height()};
  if (dst.width != src.height || dst.height != src.width)
    throw PicEdError(4030, QStringLiteral("GetDIBits failure - source picture"));
  // Bands of rows, so the progress moves while the tiles are turned.
  constexpr int kBand = 256;
  for (int y = 0; y <= a.lastRow; y += kBand) {
    const int end = std::min(y + kBand, a.lastRow + 1);
    rotateQuarterGrid(src, dst, 3, a.flag, y, end);
    a.rowDone(end - 1);
  }
}

void DoRotateOther(DIBRoutineArgs& a) {
  if (a.editor.selection.visible)
    DoRotateAnyClip(a);
  else
    DoRotateAny(a);
}

void DoRotateAnyClip(DIBRoutineArgs& a) {
  const float s = std::sin(a.angle), c = std::cos(a.angle);
  const SelectRect& sel = a.editor.selection;
  const float L = float(sel.left), T = float(sel.top), W = float(sel.width), H = float(sel.height);
  const float last = float(a.lastRow);
  const int cx = vbNearestInt(L + W / 2), cy = vbNearestInt(last - (T + H / 2));
  const int ox = vbNearestInt(float(cx) - s * float(cy) - c * float(cx));
  const int oy = vbNearestInt(s * float(cx) + float(cy) - c * float(cy));
  const int x0 = vbNearestInt(L), x1 = vbNearestInt(L + W);
  const int y0 = std::max(vbNearestInt(last - (T + H)), 0), y1 = std::min(vbNearestInt(last - T), a.lastRow);
  const ConstPixelGrid src = gridOf(a.srcBytes);
  const PixelGrid dst = gridOf(a.destBytes);
  for (int y = y0; y <= y1; ++y) {
    const float fy = float(y);
    for (int x = x0; x <= x1; ++x) {
      const float fx = float(x);
      copyPixel<3>(src, vbNearestInt(fx * c + fy * s) + ox, vbNearestInt(fy * c - fx * s) + oy, dst, x, y);
    }
    a.rowDone(y);
  }
}

void DoRotateAny(DIBRoutineArgs& a) {
  rotateAnyGrid<3>(gridOf(a.srcBytes), gridOf(a.destBytes), a.angle, vbNearestInt(float(a.lastColumn + 1) / 3.0f),
                   a.lastRow, [&](int row) { a.rowDone(row); });
}

void mnuTransformFlipHoriz_Click(PicEdState& ed) { mirror(ed, true, false); }
void mnuTransformVert_Click(PicEdState& ed) { mirror(ed, false, true); }

void mnuTransformRotateSetAngle_Click(PicEdState& ed, int index) {
  if (index == 1) {
    mirror(ed, true, true);
    return;
  }
  if (index != 0 && index != 2) return;
  if (ed.selection.visible) {
    const float angle = index == 0 ? -1.570796326795f : -4.712388980385f;
    runPicEdCommand(ed, false, kTitle, [&] { rotateInEngine(ed, QStringLiteral("Rotate Other"), angle); });
    return;
  }
  // The whole picture turns on its own pixels, without the engine's 24-bit copies;
  // the master is replaced whole, so the snapshot need not empty it.
  runPicEdCommand(ed, false, kTitle, [&] {
    const QImage undo = needImage(ed.PicUndo[0].convertToFormat(QImage::Format_RGB32));
    QImage turned = needImage(QImage(undo.height(), undo.width(), QImage::Format_RGB32));
    // Rows run top-down here: the grid's turn to the right is the screen's turn to the left.
    rotateQuarterGrid({undo.constBits(), int(undo.bytesPerLine()), undo.width(), undo.height()},
                      {turned.bits(), int(turned.bytesPerLine()), turned.width(), turned.height()}, 4, index == 2);
    ed.PictHidden = turned;
  });
}

void mnuTransformRotateAngle_Click(PicEdState& ed) {
  const std::optional<QString> answer =
      inputBox(QStringLiteral("Enter the number of degrees clockwise you wish the image to be rotated"),
               QStringLiteral("Arbitrary Angle"), QString());
  if (answer) rotateByAnswer(ed, *answer);
}

void rotateByAnswer(PicEdState& ed, const QString& answer) {
  if (answer.isEmpty() || ed.PictHidden.isNull()) return;
  const double degrees = vbVal(answer);
  // The angle is held in single precision: beyond its range there is no angle to turn by.
  if (!std::isfinite(degrees) || std::fabs(degrees) > double(FLT_MAX)) {
    msgBox(QStringLiteral("\"") + answer.trimmed() + QStringLiteral("\" is not an angle that can be used: "
                                                                    "please enter a number of degrees."),
           vbExclamation, QStringLiteral("Arbitrary Angle"));
    return;
  }
  const float a = float(degrees);
  if (a == 90.0f || a == 180.0f || a == 270.0f) {
    mnuTransformRotateSetAngle_Click(ed, a == 90.0f ? 0 : a == 180.0f ? 1 : 2);
    return;
  }
  const float r = float(-double(a) * 3.14159265359 / 180.0);
  if (ed.selection.visible) {
    runPicEdCommand(ed, false, kTitle, [&] { rotateInEngine(ed, QStringLiteral("Rotate Other"), r); });
    return;
  }
  // The whole picture turns on its own pixels, into a white master sized to hold it.
  runPicEdCommand(ed, false, kTitle, [&] {
    const QImage undo = needImage(ed.PicUndo[0].convertToFormat(QImage::Format_RGB32));
    const float w0 = float(undo.width() + kFrameSides), h0 = float(undo.height() + kFrameSides);
    const float c = std::cos(r), s = std::sin(r);
    whiteMaster(ed, innerSize(std::fabs(w0 * c) + std::fabs(h0 * s)), innerSize(std::fabs(h0 * c) + std::fabs(w0 * s)));
    QImage& m = ed.PictHidden;
    const int lastRow = m.height() - 1;
    rotateAnyGrid<4>(bottomUpGrid(undo), bottomUpGrid(m), r, m.width(), lastRow, [&](int row) {
      if (ed.setProgress) ed.setProgress(lastRow > 0 ? vbNearestInt(float(row) / float(lastRow) * 100.0f) : 100);
    });
    if (ed.setProgress) ed.setProgress(0);
  });
}

void mnuTransformCrop_Click(PicEdState& ed) {
  if (!ed.selection.visible || ed.PictHidden.isNull()) return;
  const QRect r = ed.selection.rect();
  const bool oval = ed.selection.shape == SelectRect::Oval;
  runPicEdCommand(ed, true, kTitle, [&] {
    const QImage piece = needImage(ed.PicUndo[0].copy(r));
    if (!oval) {
      ed.PictHidden = piece;
    } else {
      // White outside the ellipse inscribed in the new picture.
      whiteMaster(ed, r.width(), r.height());
      QPainter p(&ed.PictHidden);
      p.setClipRegion(QRegion(QRect(QPoint(0, 0), r.size()), QRegion::Ellipse));
      p.drawImage(0, 0, piece);
    }
    hideSelection(ed);
  });
}

void mnuRes_Click(PicEdState& ed, int index) {
  if (index < 0 || index > 2 || ed.PictHidden.isNull()) return;
  const double budget = kResolutionBudgets[index];
  const double pixels = double(ed.PictHidden.width()) * double(ed.PictHidden.height());
  if (pixels <= budget) return;
  runPicEdCommand(ed, true, kTitle, [&] {
    const QImage& undo = ed.PicUndo[0];
    const double f = std::sqrt(budget / pixels);
    cDIBSection source;
    source.CreateFromPicture(undo);
    if (source.isEmpty()) throw PicEdError(7, QStringLiteral("Out of memory"));
    const std::unique_ptr<cDIBSection> reduced =
        source.Resample(innerSize(float(undo.height() * f)), innerSize(float(undo.width() * f)));
    if (!reduced) throw PicEdError(7, QStringLiteral("Out of memory"));
    ed.PictHidden = needImage(reduced->toImage().convertToFormat(QImage::Format_RGB32));
  });
}

}  // namespace dw
