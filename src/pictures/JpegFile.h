#pragma once
// JPEG files through libjpeg: the size of a file, and JPEG writers for the
// 24-bit bitmap (cDIBSection), packed DIBs and drawn pictures. Every caller
// writes at quality 100. A file is replaced only once the new one is complete
// (the old file keeps its permissions; the new modification time stands).
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "pictures/Dib.h"

namespace dw {

class cDIBSection;

// Width and height from the file's header; "Failed to read JPG" and false when
// the file is not a readable JPEG.
bool getJPGSize(const QString& fileName, int& width, int& height);

// Whether the bytes begin as a JPEG file does (its start-of-image marker).
bool isJpegHeader(const QByteArray& head);

// The picture's size and whether decodeJpeg takes it (a colour space it
// turns into RGB: greyscale, YCbCr, RGB); false when the header is unreadable.
bool readJpegHeader(const QByteArray& data, QSize* size, bool* decodable);

// The smallest libjpeg output scale, in eighths (1..8), whose picture covers
// want in both directions; 8 (the whole picture) when none smaller does.
int jpegScaleFor(QSize full, QSize want);
// The size of the picture decoded at eighths/8.
QSize jpegScaledSize(QSize full, int eighths);

// Decodes the JPEG data at eighths/8 of its size straight into RGB32 (the
// scaled inverse DCT: a reduced picture costs a fraction of the whole one).
// At 8 the pixels equal the platform's JPEG reader's. Null on failure (error
// set), also when the decoder warned of corrupt data (a file cut short).
QImage decodeJpeg(const QByteArray& data, int eighths, QString* error = nullptr);
// The same, read from the file (only a regular file) as it is decoded.
QImage decodeJpegFile(const QString& fileName, int eighths, QString* error = nullptr);

// JPEG data of 24-bit blue-green-red rows, bottom row first, rows padded to
// stride bytes. Empty on failure (error set).
// bandThreads 0: one run of coded data. From 1 on: the rows are coded in
// bands of 128 with a restart marker between them, the bands side by side on
// up to bandThreads threads. The data is the same for any number of threads:
// it is what the coder writes for the whole picture with a restart every
// band, and it decodes to the same pixels as the single run. Running out of
// memory on any of the threads throws here, as it does in the single run.
QByteArray encodeJpeg(const uchar* bits, int width, int height, int stride, int quality, QString* error = nullptr,
                      int bandThreads = 0);

// JPEG data of an RGB32 picture, top row first; the same bytes as encodeJpeg
// gives for its 24-bit rows. Empty on failure (error set).
QByteArray encodeJpeg(const QImage& picture, int quality, QString* error = nullptr, int bandThreads = 0);

// Raise VbError 26001 when the codec or the file write fails.
bool SaveJPG(const cDIBSection& dib, const QString& fileName, int quality);
// A packed DIB of 1, 4, 8 or 24 bits; the DIB stays the caller's. Other depths:
// "Sorry - N bit colour not supported" and false, nothing written.
bool SaveJPGConvert24(const PackedDib& dib, const QString& fileName, int quality);
// A new 24-bit DIB of a 1-, 4- or 8-bit one; null after a message.
DibHandle CopyTo24bitDIB(const PackedDib& dib);
// Writes what is drawn in the picture; false after a message.
bool SavePictureJPG(const QImage& picture, const QString& fileName);

}  // namespace dw
