#include "pictures/PictureLoaderWmf.h"

#include <QFile>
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

QImage readWmfFile(const QString& fileName, QString* error) {
  auto fail = [error](const char* why) {
    if (error) *error = QString::fromLatin1(why);
    return QImage();
  };
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) return fail("the file cannot be opened");
  if (f.size() > kLargestFile) return fail("the file is too large");
  QByteArray data = f.readAll();
  if (!isWmfHeader(data)) return fail("it is not a metafile");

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
    wmf_gd_t* dev = WMF_GD_GetData(api);
    dev->type = wmf_gd_image;
    dev->width = w;
    dev->height = h;
    dev->bbox = bbox;
    if (wmf_play(api, 0, &bbox) != wmf_E_None || !dev->gd_image) {
      why = "the metafile could not be drawn";
    } else if (int* px = wmf_gd_image_pixels(dev->gd_image)) {
      out = QImage(int(w), int(h), QImage::Format_RGB32);
      for (unsigned y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(out.scanLine(int(y)));
        for (unsigned x = 0; x < w; ++x) {
          // gd true colour: 7-bit alpha (0 opaque, 127 clear) over red, green, blue.
          const uint32_t c = uint32_t(px[y * w + x]);
          const int a = 127 - int((c >> 24) & 0x7F);
          auto mix = [a](int v) { return (v * a + 255 * (127 - a)) / 127; };
          line[x] = 0xFF000000u | uint32_t(mix((c >> 16) & 255)) << 16 | uint32_t(mix((c >> 8) & 255)) << 8 |
                    uint32_t(mix(c & 255));
        }
      }
    } else {
      why = "the metafile could not be drawn";
    }
  }
  wmf_api_destroy(api);
  if (why) return fail(why);
  return out;
}

}  // namespace dw
