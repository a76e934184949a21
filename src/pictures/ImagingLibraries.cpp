// The TIFF, GIF and metafile libraries, opened when a TIFF or GIF file is
// first written or a metafile first drawn: the start loads none of them (nor
// the compression libraries TIFF pulls in). Without a library its functions
// fail as the library does when it cannot open or allocate.
#include <gif_lib.h>
#include <libwmf/api.h>
#include <libwmf/gd.h>
#include <tiffio.h>

#include <cstdarg>

#include "platform/LazyLibrary.h"

namespace {
dw::LazyLibrary& tiffLibrary() {
  static dw::LazyLibrary library("libtiff.so.6");
  return library;
}
dw::LazyLibrary& gifLibrary() {
  static dw::LazyLibrary library("libgif.so.7");
  return library;
}
// The metafile player's functions are in the library the drawing library
// depends on: opening the latter finds both.
dw::LazyLibrary& wmfLibrary() {
  static dw::LazyLibrary library("libwmf-0.2.so.7");
  return library;
}
}  // namespace

DW_FORWARD_VOID(tiffLibrary(), TIFFClose, (TIFF * tif), (tif))
DW_FORWARD(tiffLibrary(), uint32_t, TIFFDefaultStripSize, 1, (TIFF * tif, uint32_t request), (tif, request))
DW_FORWARD(tiffLibrary(), TIFF*, TIFFFdOpen, nullptr, (int fd, const char* name, const char* mode), (fd, name, mode))
DW_FORWARD(tiffLibrary(), int, TIFFFlush, 0, (TIFF * tif), (tif))
DW_FORWARD(tiffLibrary(), TIFFErrorHandler, TIFFSetErrorHandler, nullptr, (TIFFErrorHandler handler), (handler))
DW_FORWARD(tiffLibrary(), TIFFErrorHandler, TIFFSetWarningHandler, nullptr, (TIFFErrorHandler handler), (handler))
DW_FORWARD(tiffLibrary(), int, TIFFWriteDirectory, 0, (TIFF * tif), (tif))
DW_FORWARD(tiffLibrary(), int, TIFFWriteScanline, -1, (TIFF * tif, void* buf, uint32_t row, uint16_t sample),
           (tif, buf, row, sample))

// The field setter takes its value as variable arguments: they go on as the
// list the library's own setter takes.
extern "C" int TIFFSetField(TIFF* tif, uint32_t tag, ...) {
  static const auto forward = reinterpret_cast<decltype(&::TIFFVSetField)>(tiffLibrary().symbol("TIFFVSetField"));
  if (!forward) return 0;
  va_list values;
  va_start(values, tag);
  const int result = forward(tif, tag, values);
  va_end(values);
  return result;
}

DW_FORWARD(gifLibrary(), GifFileType*, EGifOpen, (error ? *error = E_GIF_ERR_OPEN_FAILED : 0, nullptr),
           (void* userPtr, OutputFunc writeFunc, int* error), (userPtr, writeFunc, error))
DW_FORWARD(gifLibrary(), int, EGifCloseFile, GIF_ERROR, (GifFileType * file, int* error), (file, error))
DW_FORWARD(gifLibrary(), int, EGifPutScreenDesc, GIF_ERROR,
           (GifFileType * file, const int width, const int height, const int colorRes, const int backGround,
            const ColorMapObject* colorMap),
           (file, width, height, colorRes, backGround, colorMap))
DW_FORWARD(gifLibrary(), int, EGifPutImageDesc, GIF_ERROR,
           (GifFileType * file, const int left, const int top, const int width, const int height, const bool interlace,
            const ColorMapObject* colorMap),
           (file, left, top, width, height, interlace, colorMap))
DW_FORWARD(gifLibrary(), int, EGifPutLine, GIF_ERROR, (GifFileType * file, GifPixelType* line, int length),
           (file, line, length))
DW_FORWARD(gifLibrary(), ColorMapObject*, GifMakeMapObject, nullptr, (int colorCount, const GifColorType* colorMap),
           (colorCount, colorMap))
DW_FORWARD_VOID(gifLibrary(), GifFreeMapObject, (ColorMapObject * object), (object))

DW_FORWARD(wmfLibrary(), wmf_error_t, wmf_api_create, wmf_E_DeviceError,
           (wmfAPI * *api, unsigned long flags, wmfAPI_Options* options), (api, flags, options))
DW_FORWARD(wmfLibrary(), wmf_error_t, wmf_api_destroy, wmf_E_Glitch, (wmfAPI * api), (api))
DW_FORWARD_VOID(wmfLibrary(), wmf_gd_function, (wmfAPI * api), (api))
DW_FORWARD(wmfLibrary(), wmf_error_t, wmf_mem_open, wmf_E_BadFile, (wmfAPI * api, unsigned char* data, long size),
           (api, data, size))
DW_FORWARD(wmfLibrary(), wmf_error_t, wmf_scan, wmf_E_Glitch, (wmfAPI * api, unsigned long flags, wmfD_Rect* bbox),
           (api, flags, bbox))
DW_FORWARD(wmfLibrary(), wmf_error_t, wmf_display_size, wmf_E_Glitch,
           (wmfAPI * api, unsigned int* width, unsigned int* height, double resX, double resY),
           (api, width, height, resX, resY))
DW_FORWARD(wmfLibrary(), wmf_error_t, wmf_play, wmf_E_Glitch, (wmfAPI * api, unsigned long flags, wmfD_Rect* bbox),
           (api, flags, bbox))
