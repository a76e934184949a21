#pragma once
// A 24-bit bitmap whose pixel memory the program addresses directly: rows
// bottom-up, blue, green, red bytes, each row padded to a multiple of 4 bytes.
// The JPEG writer hands this memory to the codec; the class also copies pixels
// from and to images, fills with random pixels and resamples bilinearly.
#include <QImage>
#include <memory>
#include <vector>

namespace dw {

class cDIBSection {
 public:
  cDIBSection() = default;
  ~cDIBSection() { ClearUp(); }
  cDIBSection(const cDIBSection&) = delete;
  cDIBSection& operator=(const cDIBSection&) = delete;

  // Puts a copy of the picture on the clipboard as a bitmap. asDib True is
  // refused with a message, as the clipboard takes bitmaps only.
  bool CopyToClipboard(bool asDib = false) const;
  // Empties the object, then makes a bitmap of that size (pixels zero).
  bool Create(int width, int height);
  // Makes the bitmap the size of the picture and copies the picture into it;
  // a null picture leaves the object empty.
  void CreateFromPicture(const QImage& picture);
  int BytesPerScanLine() const { return (width_ * 3 + 3) & ~3; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool isEmpty() const { return bits_.empty(); }
  // Copies the source rectangle into the bitmap at (0, 0); a negative width or
  // height means the object's own.
  void LoadPictureBlt(const QImage& source, int srcLeft, int srcTop, int width = -1, int height = -1);
  // Copies the bitmap's rectangle (from srcLeft, srcTop) into the target at (left, top).
  void PaintPicture(QImage& target, int left, int top, int width = -1, int height = -1, int srcLeft = 0,
                    int srcTop = 0) const;
  uchar* DIBSectionBitsPtr() { return bits_.empty() ? nullptr : bits_.data(); }
  const uchar* DIBSectionBitsPtr() const { return bits_.empty() ? nullptr : bits_.data(); }
  // Stored row `row` (0 is the bottom line of the picture); the row must exist.
  uchar* ScanLine(int row) { return bits_.data() + size_t(row) * size_t(BytesPerScanLine()); }
  const uchar* ScanLine(int row) const { return bits_.data() + size_t(row) * size_t(BytesPerScanLine()); }
  // Fills the pixels with random values; gray gives equal bytes per pixel,
  // otherwise blue is 0 and green and red are random. Row padding is untouched.
  void RandomiseBits(bool gray);
  void ClearUp();
  // A resized copy (the new height first); null when it cannot be made.
  std::unique_ptr<cDIBSection> Resample(int newHeight, int newWidth) const;

  // The picture as an image (top-down).
  QImage toImage() const;

 private:
  void resampleInto(cDIBSection& target) const;
  int width_ = 0;
  int height_ = 0;
  std::vector<uchar> bits_;
};

}  // namespace dw
