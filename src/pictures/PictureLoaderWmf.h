#pragma once
// Windows metafiles (WMF) drawn into a picture through libwmf.
#include <QByteArray>
#include <QImage>
#include <QString>

class QFile;

namespace dw {

// True for the placeable header (D7 CD C6 9A) or a plain metafile header.
bool isWmfHeader(const QByteArray& head);
// Draws the metafile read from file (opened and checked by the caller, read
// from where it stands) at its own size (96 dpi, the longer side at most 2000
// pixels) on white; a null picture and the reason on failure.
QImage readWmfFile(QFile& file, QString* error);

}  // namespace dw
