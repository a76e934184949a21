#include "pictures/JpegFile.h"

#include "canvas/PageImage.h"

#include <QFile>
#include <QSysInfo>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "base/ReadFile.h"
#include "pictures/DibSection.h"
#include "platform/MsgBox.h"
#include "platform/StepRunner.h"
#include "platform/WaitCursor.h"

extern "C" {
#include <jpeglib.h>
}

namespace dw {

namespace {

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void onJpegError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

void quietOutput(j_common_ptr) {}

[[noreturn]] void raiseJpegFailure(int code, const QString& reason = QString()) {
  throw VbError(26001, withReason(QStringLiteral("Failed to save to JPG ") + QString::number(code), reason));
}

// Writes the coded data as the file; raises VbError 26001 when the coding or the write failed.
bool writeJpegFile(const QByteArray& data, const QString& fileName) {
  if (data.isEmpty()) raiseJpegFailure(-1);
  QString reason;
  if (int r = writeFileReplacing(fileName, data, &reason)) raiseJpegFailure(r, reason);
  return true;
}

}  // namespace

namespace {
// A decompressor with the quiet error handler: source sets where it reads,
// body is given it with the header read. False when libjpeg failed or body
// gave false.
template <typename Source, typename Body>
bool withJpegSource(QString* error, Source source, Body body) {
  jpeg_decompress_struct cinfo{};
  JpegError err{};
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = onJpegError;
  err.mgr.output_message = quietOutput;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    if (error) *error = QString::fromLocal8Bit(err.message);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  source(cinfo);
  jpeg_read_header(&cinfo, TRUE);
  const bool ok = body(cinfo);
  jpeg_destroy_decompress(&cinfo);
  return ok;
}

// The same over data in memory.
template <typename Body>
bool withDecompressor(const QByteArray& data, QString* error, Body body) {
  if (data.isEmpty()) {
    if (error) *error = QStringLiteral("no data");
    return false;
  }
  return withJpegSource(
      error,
      [&](jpeg_decompress_struct& cinfo) {
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()), (unsigned long)data.size());
      },
      body);
}

bool decodableColourSpace(J_COLOR_SPACE space) {
  return space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB;
}
}  // namespace

bool isJpegHeader(const QByteArray& head) {
  return head.size() >= 3 && uint8_t(head[0]) == 0xFF && uint8_t(head[1]) == 0xD8 && uint8_t(head[2]) == 0xFF;
}

bool readJpegHeader(const QByteArray& data, QSize* size, bool* decodable) {
  return withDecompressor(data, nullptr, [&](jpeg_decompress_struct& cinfo) {
    *size = QSize(int(cinfo.image_width), int(cinfo.image_height));
    *decodable = decodableColourSpace(cinfo.jpeg_color_space);
    return size->width() > 0 && size->height() > 0;
  });
}

namespace {
// A stream over the file, when it is a regular file that can be opened
// (libjpeg's own source reads it); nullptr otherwise.
FILE* openJpegStream(const QString& fileName) {
  FileProblem problem = FileProblem::None;
  const int fd = openRegularFile(fileName, problem);
  FILE* file = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
  if (fd >= 0 && !file) ::close(fd);
  return file;
}
}  // namespace

bool getJPGSize(const QString& fileName, int& width, int& height) {
  // Only the file's head up to the size is read.
  FILE* file = openJpegStream(fileName);
  QSize size;
  const bool ok = file && withJpegSource(
                              nullptr, [&](jpeg_decompress_struct& cinfo) { jpeg_stdio_src(&cinfo, file); },
                              [&](jpeg_decompress_struct& cinfo) {
                                size = QSize(int(cinfo.image_width), int(cinfo.image_height));
                                return !size.isEmpty();
                              });
  if (file) std::fclose(file);
  if (!ok) {
    msgBox(QStringLiteral("Failed to read JPG"), vbExclamation);
    return false;
  }
  width = size.width();
  height = size.height();
  return true;
}

QSize jpegScaledSize(QSize full, int eighths) {
  // libjpeg rounds the scaled dimensions up.
  return QSize(int((qint64(full.width()) * eighths + 7) / 8), int((qint64(full.height()) * eighths + 7) / 8));
}

int jpegScaleFor(QSize full, QSize want) {
  for (int m = 1; m < 8; ++m) {
    const QSize s = jpegScaledSize(full, m);
    if (s.width() >= want.width() && s.height() >= want.height()) return m;
  }
  return 8;
}

namespace {
// Decodes with the decompressor that withSource gives the decode, its source
// set (see decodeJpeg).
template <typename WithSource>
QImage decodeJpegFrom(WithSource withSource, int eighths, QString* error) {
  QImage out;
  const bool ok = withSource([&](jpeg_decompress_struct& cinfo) {
    if (!decodableColourSpace(cinfo.jpeg_color_space)) {
      if (error) *error = QStringLiteral("colour space not supported");
      return false;
    }
    cinfo.scale_num = unsigned(std::clamp(eighths, 1, 8));
    cinfo.scale_denom = 8;
    cinfo.out_color_space = JCS_EXT_BGRX;  // QImage::Format_RGB32 in memory
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&cinfo);
    out = newLargeImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    if (out.isNull()) {
      jpeg_abort_decompress(&cinfo);
      if (error) *error = QStringLiteral("out of memory");
      return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
      JSAMPROW rows[4];
      int n = 0;
      for (; n < 4 && cinfo.output_scanline + JDIMENSION(n) < cinfo.output_height; ++n)
        rows[n] = out.scanLine(int(cinfo.output_scanline) + n);
      jpeg_read_scanlines(&cinfo, rows, JDIMENSION(n));
    }
    jpeg_finish_decompress(&cinfo);
    // Corrupt data is only warned about: the decoder fills what is missing
    // with grey (or leaves a progressive picture blurred).
    if (cinfo.err->num_warnings > 0) {
      if (error) *error = QStringLiteral("the picture data is damaged or incomplete");
      return false;
    }
    return true;
  });
  if (!ok) return QImage();
  return out;
}
}  // namespace

QImage decodeJpeg(const QByteArray& data, int eighths, QString* error) {
  return decodeJpegFrom([&](auto decode) { return withDecompressor(data, error, decode); }, eighths, error);
}

QImage decodeJpegFile(const QString& fileName, int eighths, QString* error) {
  FILE* file = openJpegStream(fileName);
  if (!file) {
    if (error) *error = QStringLiteral("the file cannot be read");
    return QImage();
  }
  // Read in large pieces: a photograph's megabytes in few reads.
  std::setvbuf(file, nullptr, _IOFBF, 64 * 1024);
  const QImage image = decodeJpegFrom(
      [&](auto decode) {
        return withJpegSource(error, [&](jpeg_decompress_struct& cinfo) { jpeg_stdio_src(&cinfo, file); }, decode);
      },
      eighths, error);
  std::fclose(file);
  return image;
}

namespace {
// The compressor's frame around the rows: rowAt(y) gives row y from the top.
template <typename RowAt>
QByteArray compress(int width, int height, J_COLOR_SPACE space, int components, int quality, QString* error,
                    RowAt rowAt) {
  jpeg_compress_struct cinfo{};
  JpegError err{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = onJpegError;
  err.mgr.output_message = quietOutput;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    if (error) *error = QString::fromLocal8Bit(err.message);
    return {};
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = JDIMENSION(width);
  cinfo.image_height = JDIMENSION(height);
  cinfo.input_components = components;
  cinfo.in_color_space = space;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, std::clamp(quality, 0, 100), TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<uchar*>(rowAt(int(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
  jpeg_destroy_compress(&cinfo);
  std::free(buffer);
  return out;
}

// The pictures are coded as YCbCr with the chroma halved both ways: the
// coder's blocks (MCUs) are 16 x 16 pixels. A band is eight rows of them (the
// restart interval, a band's blocks, fits its 16 bits at any JPEG width).
constexpr int kMcuSide = 16;
constexpr int kBandRows = 8 * kMcuSide;

// Where the marker segment at `at` ends; -1 when the data is cut short.
qsizetype segmentEnd(const QByteArray& jpeg, qsizetype at) {
  if (at + 4 > jpeg.size() || uchar(jpeg[at]) != 0xFF) return -1;
  return at + 2 + ((uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]));
}

// One JPEG of the picture's bands, each coded alone as a picture of its own
// rows: the first band's header, its frame given the whole height and a
// restart interval of one band, then each band's coded data with the next
// restart marker between them. A band coded alone starts and ends as the
// coder starts and ends the data between two restarts (fresh DC predictions,
// the last byte filled with ones), so the result is the whole picture's.
QByteArray joinBands(const std::vector<QByteArray>& bands, int width, int height) {
  const QByteArray& first = bands.front();
  QByteArray out;
  qsizetype at = 2;
  qsizetype scanStart = -1, frame = -1;
  while (at < first.size()) {
    const qsizetype end = segmentEnd(first, at);
    if (end < 0) return {};
    const uchar marker = uchar(first[at + 1]);
    if (marker == 0xC0) frame = at;
    if (marker == 0xDA) {
      scanStart = end;
      out = first.left(at);
      const int interval = (width + kMcuSide - 1) / kMcuSide * (kBandRows / kMcuSide);
      out += QByteArray("\xFF\xDD\x00\x04", 4);
      out += char(interval >> 8);
      out += char(interval & 0xFF);
      out += first.mid(at, end - at);
      break;
    }
    at = end;
  }
  // The frame header (baseline SOF0): marker, length, precision, then the height.
  if (scanStart < 0 || frame < 0 || frame + 7 > out.size()) return {};
  out[frame + 5] = char(height >> 8);
  out[frame + 6] = char(height & 0xFF);
  for (size_t i = 0; i < bands.size(); ++i) {
    const QByteArray& band = bands[i];
    if (i > 0) {
      // Every band's header is the same length as the first's.
      if (band.size() < scanStart + 2) return {};
      out += char(0xFF);
      out += char(0xD0 + (i - 1) % 8);
    }
    // A band's data runs up to its end-of-picture marker, left out: one ends the whole.
    out += band.mid(scanStart, band.size() - 2 - scanStart);
  }
  out += QByteArray("\xFF\xD9", 2);
  return out;
}

// The bands of rows [0, height) coded on up to `threads` threads, joined.
template <typename RowAt>
QByteArray compressBands(int width, int height, J_COLOR_SPACE space, int components, int quality, int threads,
                         QString* error, RowAt rowAt) {
  const int count = (height + kBandRows - 1) / kBandRows;
  std::vector<QByteArray> bands(static_cast<size_t>(count));
  std::vector<QString> errors(static_cast<size_t>(count));
  const int used = std::clamp(threads, 1, count);
  // What a thread threw (running out of memory) is thrown here once all have ended.
  std::vector<std::exception_ptr> thrown(static_cast<size_t>(used));
  auto codeEvery = [&](int first, int step) {
    try {
      for (int b = first; b < count; b += step) {
        const int top = b * kBandRows;
        bands[size_t(b)] = compress(width, std::min(kBandRows, height - top), space, components, quality,
                                    &errors[size_t(b)], [&](int y) { return rowAt(top + y); });
      }
    } catch (...) {
      thrown[size_t(first)] = std::current_exception();
    }
  };
  std::vector<std::thread> helpers;
  helpers.reserve(size_t(used));
  int first = 1;
  for (; first < used; ++first) {
    try {
      helpers.emplace_back(codeEvery, first, used);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: this one codes the rest of the bands
    }
  }
  codeEvery(0, used);
  for (std::thread& h : helpers) h.join();
  // Bands whose thread could not be started.
  for (int b = first; b < used; ++b) codeEvery(b, used);
  for (const std::exception_ptr& e : thrown)
    if (e) std::rethrow_exception(e);
  for (size_t b = 0; b < bands.size(); ++b) {
    if (!bands[b].isEmpty()) continue;
    if (error) *error = errors[b];
    return {};
  }
  QByteArray joined = joinBands(bands, width, height);
  if (joined.isEmpty() && error) *error = QStringLiteral("the coded bands could not be joined");
  return joined;
}

// The picture as one run of data, or banded on bandThreads threads.
template <typename RowAt>
QByteArray compressRows(int width, int height, J_COLOR_SPACE space, int components, int quality, int bandThreads,
                        QString* error, RowAt rowAt) {
  if (bandThreads <= 0) return compress(width, height, space, components, quality, error, rowAt);
  return compressBands(width, height, space, components, quality, bandThreads, error, rowAt);
}
}  // namespace

QByteArray encodeJpeg(const uchar* bits, int width, int height, int stride, int quality, QString* error,
                      int bandThreads) {
  if (!bits || width <= 0 || height <= 0) {
    if (error) *error = QStringLiteral("no picture");
    return {};
  }
  // Bottom-up rows: the top row of the picture is the last in memory.
  return compressRows(width, height, JCS_EXT_BGR, 3, quality, bandThreads, error,
                      [&](int y) { return bits + qsizetype(height - 1 - y) * stride; });
}

QByteArray encodeJpeg(const QImage& picture, int quality, QString* error, int bandThreads) {
  if (picture.isNull()) {
    if (error) *error = QStringLiteral("no picture");
    return {};
  }
  const QImage rgb = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                         ? picture
                         : picture.convertToFormat(QImage::Format_RGB32);
  // RGB32 in memory: blue, green, red, unused on little-endian machines.
  const J_COLOR_SPACE space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  return compressRows(rgb.width(), rgb.height(), space, 4, quality, bandThreads, error,
                      [&](int y) { return rgb.constScanLine(y); });
}

bool SaveJPG(const cDIBSection& dib, const QString& fileName, int quality) {
  return writeJpegFile(
      encodeJpeg(dib.DIBSectionBitsPtr(), dib.Width(), dib.Height(), dib.BytesPerScanLine(), quality), fileName);
}

DibHandle CopyTo24bitDIB(const PackedDib& dib) {
  QImage img = dib.toImage();
  if (img.isNull()) {
    msgBox(QStringLiteral("[3001] Failed to lock memory"), vbExclamation, QStringLiteral("CopyTo24bitDIB Error"));
    return nullptr;
  }
  return dibFromImage(img);
}

bool SaveJPGConvert24(const PackedDib& dib, const QString& fileName, int quality) {
  const int bits = dib.bitCount();
  DibHandle converted;
  const PackedDib* source = &dib;
  if (bits == 1 || bits == 4 || bits == 8) {
    converted = CopyTo24bitDIB(dib);
    if (!converted) {
      msgBox(QStringLiteral("Conversion to 24 bit color from ") + QString::number(1 << bits) +
                 QStringLiteral(" Color Palette failed"),
             vbExclamation, QStringLiteral("Colour Conversion Failed"));
      return false;
    }
    source = converted.get();
  } else if (bits != 24 || !dib.valid()) {
    msgBox(QStringLiteral("Sorry - ") + QString::number(bits) + QStringLiteral(" bit colour not supported"),
           vbInformation, QStringLiteral("Saving JPG"));
    return false;
  }
  return writeJpegFile(encodeJpeg(source->bits(), source->width(), source->height(), source->stride(), quality),
                       fileName);
}

bool SavePictureJPG(const QImage& picture, const QString& fileName) {
  WaitCursor wait;
  try {
    if (picture.isNull()) throw VbError(481, QStringLiteral("Invalid picture"));
    // Coded from the picture's own rows: the same bytes as from a 24-bit copy of it.
    return writeJpegFile(encodeJpeg(picture, 100), fileName);
  } catch (const VbError& e) {
    msgBox(u'[' + QString::number(e.number) + QStringLiteral("] ") + e.description, vbExclamation,
           QStringLiteral("Error Saving to JPG File"));
  }
  return false;
}

}  // namespace dw
