/*
 * Keeps a picture as 24-bit blue-green-red rows, bottom-up and padded to 4 bytes, and moves it to
 * and from QImage, the clipboard and other sizes. Create() sets buffer and size together; copying
 * and painting do nothing while the section is empty. Callers count rows from the top, so row y
 * lies at height - 1 - y in memory. Resampling works on the stored rows as they are, because
 * source and target share that order.
 */
#include "pictures/DibSection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "pictures/Dib.h"
#include "platform/MsgBox.h"

namespace dw {

bool cDIBSection::Create(int width, int height) {
  // The old picture goes first, so a failure further down leaves the section empty.
  ClearUp();
  if (width <= 0 || height <= 0) return false;
  // Rounds the row up to a multiple of 4: width 10 needs 30 bytes and gets 32.
  const size_t size = size_t((width * 3 + 3) & ~3) * size_t(height);
  if (size > (size_t(1) << 32)) return false;
  try {
    bits_.assign(size, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Set only once the buffer exists, so the size never describes memory that was not obtained.
  width_ = width;
  height_ = height;
  return true;
}

void cDIBSection::ClearUp() {
  // Swapping with a fresh vector gives the memory back; clear() would keep the capacity.
  std::vector<uchar>().swap(bits_);
  width_ = height_ = 0;
}

void cDIBSection::CreateFromPicture(const QImage& picture) {
  if (picture.isNull() || !Create(picture.width(), picture.height())) {
    ClearUp();
    return;
  }
  LoadPictureBlt(picture, 0, 0);
}

void cDIBSection::LoadPictureBlt(const QImage& source, int srcLeft, int srcTop, int width, int height) {
  if (isEmpty() || source.isNull()) return;
  if (width < 0) width = width_;
  if (height < 0) height = height_;
  QImage src = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                   ? source
                   : source.convertToFormat(QImage::Format_RGB32);
  const int stride = BytesPerScanLine();
  // The columns that lie on both pictures, packed a row at a time.
  const int x0 = std::max(0, -srcLeft), x1 = std::min({width, width_, src.width() - srcLeft});
  // With srcLeft = -5 and a source 20 wide, x0 is 5 and x1 at most 25, so the first five columns
  // of the section stay as they were.
  if (x1 <= x0) return;
  for (int y = 0; y < std::min(height, height_); ++y) {
    const int sy = srcTop + y;
    // Rows outside the source are skipped and keep their old content.
    if (sy < 0 || sy >= src.height()) continue;
    const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
    uchar* dst = bits_.data() + size_t(height_ - 1 - y) * stride;
    packRowBgr(line + srcLeft + x0, dst + 3 * x0, x1 - x0);
  }
}

void cDIBSection::PaintPicture(QImage& target, int left, int top, int width, int height, int srcLeft,
                               int srcTop) const {
  if (isEmpty() || target.isNull()) return;
  if (width < 0) width = width_;
  if (height < 0) height = height_;
  // The caller's own image is replaced by the converted one, so its format can change here.
  if (target.format() != QImage::Format_RGB32 && target.format() != QImage::Format_ARGB32)
    target = target.convertToFormat(QImage::Format_RGB32);
  const int stride = BytesPerScanLine();
  // The columns that lie on both pictures.
  const int x0 = std::max({0, -srcLeft, -left});
  // x counts from the left edge of the drawn area, which both offsets shift: with left = -4 and
  // srcLeft = 0 drawing starts at x = 4, in target column 0.
  const int x1 = std::min({width, width_ - srcLeft, target.width() - left});
  if (x1 <= x0) return;
  for (int y = 0; y < height; ++y) {
    const int sy = srcTop + y, ty = top + y;
    if (sy < 0 || sy >= height_ || ty < 0 || ty >= target.height()) continue;
    const uchar* src = bits_.data() + size_t(height_ - 1 - sy) * stride;
    QRgb* dst = reinterpret_cast<QRgb*>(target.scanLine(ty));
    for (int x = x0; x < x1; ++x) {
      const int sx = srcLeft + x;
      dst[left + x] = qRgb(src[3 * sx + 2], src[3 * sx + 1], src[3 * sx]);
    }
  }
}

QImage cDIBSection::toImage() const {
  if (isEmpty()) return {};
  QImage img(width_, height_, QImage::Format_RGB32);
  PaintPicture(img, 0, 0);
  return img;
}

bool cDIBSection::CopyToClipboard(bool asDib) const {
  if (asDib) {
    msgBox(QStringLiteral("I don't know how to put a DIB on the clipboard! Copy as bitmap instead!!!"), vbOKOnly);
    return false;
  }
  QClipboard* clip = QGuiApplication::clipboard();
  if (!clip || isEmpty()) return false;
  clip->clear();
  clip->setImage(toImage());
  return true;
}

void cDIBSection::RandomiseBits(bool gray) {
  if (isEmpty()) return;
  std::mt19937 gen(uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
  std::uniform_real_distribution<float> dist(0.0f, 1.0f);
  // Rounding to the nearest value makes 0 and 255 come up about half as often as the values
  // between them.
  auto value = [&] { return uchar(std::nearbyint(dist(gen) * 255.0f)); };
  const int stride = BytesPerScanLine();
  for (int y = 0; y < height_; ++y) {
    uchar* line = bits_.data() + size_t(y) * stride;
    for (int x = 0; x < width_; ++x) {
      uchar* p = line + 3 * x;
      if (gray) {
        p[0] = p[1] = p[2] = value();
      } else {
        // Blue stays 0, so the coloured noise lies between black, red, green and yellow.
        p[0] = 0;
        p[1] = value();
        p[2] = value();
      }
    }
  }
}

// Takes height before width, the reverse of Create(). Null means the new section could not be
// made; an empty source gives a blank one of the wanted size.
std::unique_ptr<cDIBSection> cDIBSection::Resample(int newHeight, int newWidth) const {
  auto out = std::make_unique<cDIBSection>();
  if (!out->Create(newWidth, newHeight)) return nullptr;
  if (isEmpty()) return out;
  if (newWidth == width_ && newHeight == height_) {
    // Equal sizes mean equal row lengths, so the buffer can be copied whole.
    out->bits_ = bits_;
    return out;
  }
  resampleInto(*out);
  return out;
}

void cDIBSection::resampleInto(cDIBSection& target) const {
  const int sw = width_, sh = height_, tw = target.width_, th = target.height_;
  // Dividing by the target width, not by one less, means the last source column is approached but
  // not reached: from 4 to 8 pixels the scale is 0.375 and the last position 2.625, a blend of
  // columns 2 and 3.
  const float xScale = float(sw - 1) / float(tw);
  const float yScale = float(sh - 1) / float(th);
  const int sStride = BytesPerScanLine(), tStride = target.BytesPerScanLine();
  auto nearest = [](float v) { return std::nearbyint(v); };
  for (int ty = 0; ty < th; ++ty) {
    const float fy = yScale * float(ty);
    const int iy = int(std::floor(fy));
    const float dy = fy - float(iy);
    // A source one pixel high or wide has no second row or column: use the last.
    const int iy1 = std::min(iy + 1, sh - 1);
    const uchar* r0 = bits_.data() + size_t(iy) * sStride;
    const uchar* r1 = bits_.data() + size_t(iy1) * sStride;
    uchar* out = target.bits_.data() + size_t(ty) * tStride;
    for (int tx = 0; tx < tw; ++tx) {
      const float fx = xScale * float(tx);
      const int ix = int(std::floor(fx));
      const float dx = fx - float(ix);
      const int b0 = 3 * ix, b1 = 3 * std::min(ix + 1, sw - 1);
      for (int c = 0; c < 3; ++c) {
        // Blends the two rows first, at the left and the right column, then blends across,
        // rounding at each step. Left 100 and right 103 at dx = 0.5 give 101.5, which becomes 102.
        const float left = nearest((1.0f - dy) * float(r0[b0 + c]) + dy * float(r1[b0 + c]));
        const float right = nearest((1.0f - dy) * float(r0[b1 + c]) + dy * float(r1[b1 + c]));
        const float v = nearest((1.0f - dx) * left + dx * right);
        out[3 * tx + c] = uchar(std::clamp(v, 0.0f, 255.0f));
      }
    }
  }
}

}  // namespace dw
