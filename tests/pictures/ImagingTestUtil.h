#pragma once
// Outside tools that check written image files (file, identify, compare,
// tiffinfo, pdfinfo, pdfimages), and small file helpers.
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace dw::test {

// Standard output and error of a tool, trimmed.
inline QString tool(const QString& program, const QStringList& args) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  if (!p.waitForFinished(60000)) return QStringLiteral("<tool failed>");
  return QString::fromLocal8Bit(p.readAll()).trimmed();
}

inline QString fileType(const QString& path) { return tool(QStringLiteral("file"), {QStringLiteral("-b"), path}); }
inline QString identify(const QString& path, const QString& format) {
  return tool(QStringLiteral("identify"), {QStringLiteral("-format"), format, path});
}
inline QString pixelOf(const QString& path, int x, int y) {
  return tool(QStringLiteral("convert"),
              {path, QStringLiteral("-format"), QStringLiteral("%[pixel:p{%1,%2}]").arg(x).arg(y),
               QStringLiteral("info:")});
}
// Number of differing pixels between two pictures ("0" when identical).
inline QString compareAE(const QString& a, const QString& b) {
  return tool(QStringLiteral("compare"), {QStringLiteral("-metric"), QStringLiteral("AE"), a, b,
                                          QStringLiteral("null:")});
}
inline QString tiffinfo(const QString& path) { return tool(QStringLiteral("tiffinfo"), {path}); }
inline QString pdfinfo(const QString& path) { return tool(QStringLiteral("pdfinfo"), {path}); }
inline QString pdfImages(const QString& path) {
  return tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
}
// The value of a "Key: value" line of pdfinfo.
inline QString pdfField(const QString& info, const QString& key) {
  for (const QString& line : info.split(u'\n'))
    if (line.startsWith(key + u':')) return line.mid(key.size() + 1).trimmed();
  return QString();
}

inline QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

}  // namespace dw::test
