#pragma once
// Picture files for the tests: real ones made by Qt's writers, and the bad
// files a user may have (a PNG header claiming any size, cut-off files).
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QImage>

namespace dw::test {

inline uint32_t crc32(const QByteArray& data) {
  uint32_t c = 0xFFFFFFFFu;
  for (char ch : data) {
    c ^= uint8_t(ch);
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

inline void put32be(QByteArray& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.append(char((v >> s) & 255));
}

inline QString write(const QString& folder, const QString& name, const QByteArray& bytes) {
  const QString path = folder + u'/' + name;
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return path;
}

inline QByteArray encoded(const QImage& img, const char* format) {
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, format);
  return b;
}

// A JPEG whose headers and end are whole and whose scan data is garbled from
// its middle on (or, with toTheEnd false, in an eighth of the file from its
// middle, the scan data after it whole): only decoding its data shows the damage.
inline QByteArray damagedJpeg(const QImage& img, bool toTheEnd = true) {
  QByteArray jpeg = encoded(img, "JPEG");
  const qsizetype end = toTheEnd ? jpeg.size() - 2 : jpeg.size() / 2 + jpeg.size() / 8;
  for (qsizetype i = jpeg.size() / 2; i < end; i += 7) {
    jpeg[i] = char(0xFF);
    jpeg[i + 1] = char(0xD3);
  }
  return jpeg;
}

inline QImage sample(int w = 40, int h = 20) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(QColor(200, 30, 30));
  return img;
}

// A PNG that is only a header claiming the given size.
inline QByteArray pngHeaderOnly(uint32_t w, uint32_t h) {
  QByteArray b("\x89PNG\r\n\x1a\n", 8);
  QByteArray ihdr("IHDR");
  put32be(ihdr, w);
  put32be(ihdr, h);
  ihdr.append("\x08\x02\x00\x00\x00", 5);
  put32be(b, 13);
  b += ihdr;
  put32be(b, crc32(ihdr));
  return b;
}

}  // namespace dw::test
