#include "pictures/PictureLoaderWmf.h"

#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cstring>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

namespace dw {

namespace {
uint8_t at(const QByteArray& b, int i) { return i < b.size() ? uint8_t(b[i]) : 0; }
constexpr unsigned kLongestSide = 2000;
constexpr qint64 kLargestFile = 64 * 1024 * 1024;
}  // namespace

bool isWmfHeader(const QByteArray& h) {
  if (at(h, 0) == 0xD7 && at(h, 1) == 0xCD && at(h, 2) == 0xC6 && at(h, 3) == 0x9A) return true;
  // Plain header: type 1 (memory) or 2 (disk), header size 9 words, version 0x0100 or 0x0300.
  return (at(h, 0) == 1 || at(h, 0) == 2) && at(h, 1) == 0 && at(h, 2) == 9 && at(h, 3) == 0 && at(h, 4) == 0 &&
         (at(h, 5) == 1 || at(h, 5) == 3);
}

QImage readWmfFile(QFile& file, QString* error) {
  auto fail = [error](const char* why) {
    if (error) *error = QString::fromLatin1(why);
    return QImage();
  };
  if (file.size() > kLargestFile) return fail("the file is too large");
  // The size taken bounds the read: a file that grows meanwhile is read up to it.
  QByteArray data = file.read(file.size() - file.pos());
  if (file.error() != QFileDevice::NoError) return fail("the file cannot be read");
  if (!isWmfHeader(data)) return fail("it is not a metafile");
  // libwmf allocates a buffer of the header's largest record size (16-bit
  // words) at once, so a damaged header could ask for gigabytes. No record is
  // larger than the file that holds it.
  const int meta = at(data, 0) == 0xD7 ? 22 : 0;  // after a placeable header
  if (data.size() < meta + 18) return fail("the metafile header is damaged");
  const uint32_t maxRecord = uint32_t(at(data, meta + 12)) | uint32_t(at(data, meta + 13)) << 8 |
                             uint32_t(at(data, meta + 14)) << 16 | uint32_t(at(data, meta + 15)) << 24;
  if (qint64(maxRecord) * 2 > data.size() - meta) return fail("the metafile header is damaged");

  wmfAPI_Options options;
  std::memset(&options, 0, sizeof options);
  options.function = wmf_gd_function;
  wmfAPI* api = nullptr;
  const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
    if (api) wmf_api_destroy(api);
    return fail("the metafile library could not start");
  }
  QImage out;
  const char* why = nullptr;
  wmfD_Rect bbox;
  unsigned int w = 0, h = 0;
  if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(data.data()), long(data.size())) != wmf_E_None) {
    why = "the metafile header is damaged";
  } else if (wmf_scan(api, 0, &bbox) != wmf_E_None) {
    why = "the metafile records are damaged";
  } else if (wmf_display_size(api, &w, &h, 96, 96) != wmf_E_None || w == 0 || h == 0) {
    why = "the metafile has no size";
  } else {
    if (std::max(w, h) > kLongestSide) {
      const double s = double(kLongestSide) / std::max(w, h);
      w = std::max(1u, unsigned(w * s));
      h = std::max(1u, unsigned(h * s));
    }
    // Drawn as a PNG into memory: libwmf keeps no way to free a picture it
    // hands out as a gd image, but frees its own after writing the PNG.
    wmf_gd_t* dev = WMF_GD_GetData(api);
    QByteArray png;
    dev->type = wmf_gd_png;
    dev->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
    dev->sink.context = &png;
    dev->sink.function = [](void* context, char* buffer, int length) {
      static_cast<QByteArray*>(context)->append(buffer, length);
      return length;
    };
    dev->width = w;
    dev->height = h;
    dev->bbox = bbox;
    QImage drawn;
    if (!(dev->flags & WMF_GD_SUPPORTS_PNG) || wmf_play(api, 0, &bbox) != wmf_E_None ||
        !drawn.loadFromData(png, "PNG") || drawn.width() != int(w) || drawn.height() != int(h)) {
      why = "the metafile could not be drawn";
    } else {
      // Transparent parts show the white page.
      out = QImage(int(w), int(h), QImage::Format_RGB32);
      out.fill(Qt::white);
      QPainter painter(&out);
      painter.drawImage(0, 0, drawn);
    }
  }
  wmf_api_destroy(api);
  if (why) return fail(why);
  return out;
}

}  // namespace dw
