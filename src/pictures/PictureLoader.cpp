#include "pictures/PictureLoader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QImageReader>
#include <QLocale>
#include <QRegularExpression>
#include <limits>

#include "base/App.h"
#include "base/ReadFile.h"
#include "pictures/JpegFile.h"
#include "pictures/PictureLoaderWmf.h"
#include "platform/MsgBox.h"
#include "platform/Screen.h"

namespace dw {

namespace {

const QString kProgramTitle = QStringLiteral("Daywright");
// No picture the loader holds needs a file this large: four bytes a pixel and
// room for the headers.
constexpr qint64 kLargestPictureFile = kPictureAdviceLimit * 4 + 1024 * 1024;

struct WaitCursor {
  bool on = windowsAreSeen();
  WaitCursor() {
    if (on) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  }
  ~WaitCursor() {
    if (on) QGuiApplication::restoreOverrideCursor();
  }
};

QByteArray readHead(const QString& fileName, int n) {
  QFile f;
  if (!openRegularFile(f, fileName)) return {};
  return f.read(n);
}

uint8_t at(const QByteArray& b, int i) { return i < b.size() ? uint8_t(b[i]) : 0; }

bool endsWith(const QString& name, const char* ext) { return name.endsWith(QLatin1String(ext), Qt::CaseInsensitive); }

bool isTiffHeader(const QByteArray& b) {
  return (at(b, 0) == 'I' && at(b, 1) == 'I' && at(b, 2) == 42 && at(b, 3) == 0) ||
         (at(b, 0) == 'M' && at(b, 1) == 'M' && at(b, 2) == 0 && at(b, 3) == 42);
}
bool isPngHeader(const QByteArray& b) { return at(b, 0) == 137 && at(b, 1) == 'P' && at(b, 2) == 'N' && at(b, 3) == 'G'; }
bool isEmfHeader(const QByteArray& b) {
  return at(b, 0) == 1 && at(b, 1) == 0 && at(b, 2) == 0 && at(b, 3) == 0 && b.mid(40, 4) == " EMF";
}

uint32_t be32(const QByteArray& b, int i) {
  return uint32_t(at(b, i)) << 24 | uint32_t(at(b, i + 1)) << 16 | uint32_t(at(b, i + 2)) << 8 | at(b, i + 3);
}
uint32_t le32(const QByteArray& b, int i) {
  return uint32_t(at(b, i)) | uint32_t(at(b, i + 1)) << 8 | uint32_t(at(b, i + 2)) << 16 | uint32_t(at(b, i + 3)) << 24;
}

// A JPEG whose last scan is not followed by its end marker was cut short;
// the decoder would fill the missing rows with grey and call it a picture.
// Both markers are looked for near the ends of the file: the first scan
// begins after the headers, and a scan after the last end marker lies behind it.
bool jpegIsComplete(const QByteArray& data) {
  const QByteArray scan("\xFF\xDA", 2), end("\xFF\xD9", 2);
  const qsizetype firstScan = data.indexOf(scan);
  if (firstScan < 0) return false;
  const qsizetype lastEnd = data.lastIndexOf(end);
  return lastEnd > firstScan && data.indexOf(scan, lastEnd) < 0;
}

// A JPEG that is only checked (its size, its colours, that it ends) needs its
// headers and its end: its first and last parts, a small share of a
// photograph's megabytes, as an export reads every page's picture ahead. The
// first part when it holds the headers up to the first scan and the last part
// ends the file as jpegIsComplete() says; empty when the whole file must be
// read to tell. *pictureSize: the size its headers give.
QByteArray checkedJpegHead(QFile& f, qint64 size, QSize* pictureSize) {
  constexpr qint64 kHead = qint64(256) << 10, kTail = qint64(64) << 10;
  if (size <= kHead + kTail) return {};
  QByteArray head = f.read(kHead);
  QByteArray tail;
  if (f.seek(size - kTail)) tail = f.read(kTail);
  f.seek(0);
  const QByteArray scan("\xFF\xDA", 2), end("\xFF\xD9", 2);
  const qsizetype lastEnd = tail.lastIndexOf(end);
  bool decodable = false;
  if (head.size() != kHead || tail.size() != kTail || head.indexOf(scan) < 0 || lastEnd < 0 ||
      tail.indexOf(scan, lastEnd) >= 0 || !readJpegHeader(head, pictureSize, &decodable) || !decodable)
    return {};
  return head;
}

// A PNG ends with its IEND chunk.
bool pngIsComplete(const QByteArray& data) { return data.lastIndexOf("IEND") > 8; }

QString megapixelText(long long n) {
  return QLocale().toString(double(n) / 1048576.0, 'f', 1) + QStringLiteral(" MPixel");
}

}  // namespace

long long pngHeaderPixels(const QByteArray& head) {
  return isPngHeader(head) ? (long long)be32(head, 16) * be32(head, 20) : -1;
}

QString hugePictureMessage(long long n, const QString& fileName) {
  QString text = megapixelText(n) + QStringLiteral("\nThis image file is too large to be supported by \"") +
                 kProgramTitle + QStringLiteral("\".");
  if (!endsWith(fileName, ".tif") && !endsWith(fileName, ".png") && n < kPictureAdviceLimit)
    text += QStringLiteral(
        "\n\nTry using \"Image File Utilities\" from \"Pictures\" menu to copy this file to a lower resolution");
  return text;
}

namespace {

PictureReadResult failure(const QString& message, const QString& title, int icon = vbExclamation) {
  PictureReadResult r;
  r.result = false;
  r.message = message;
  r.title = title;
  r.style = icon | vbOKOnly;
  return r;
}

// A file that is there and refused for what it holds: to be counted with the
// files the run refused (countRefusedPicture).
PictureReadResult refused(const QString& message, const QString& title, int icon = vbExclamation) {
  PictureReadResult r = failure(message, title, icon);
  r.refused = true;
  return r;
}

QImage forPainting(QImage img) {
  if (img.isNull()) return img;
  if (img.hasAlphaChannel()) return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int bytesToWord(int low, int high) { return high * 256 + low; }

bool isValidTiffFile(const QString& fileName) { return isTiffHeader(readHead(fileName, 4)); }

bool getTiffDimensions(const QString& fileName, long long& width, long long& height) {
  width = 0;
  height = 0;
  QFile f;
  if (!openRegularFile(f, fileName)) return false;
  const QByteArray head = f.read(8);
  if (head.size() < 8 || !isTiffHeader(head)) return false;
  const bool big = at(head, 0) == 'M';
  auto u16 = [big](const QByteArray& b, int i) -> uint32_t {
    return big ? uint32_t(at(b, i)) << 8 | at(b, i + 1) : uint32_t(at(b, i)) | uint32_t(at(b, i + 1)) << 8;
  };
  auto u32 = [big](const QByteArray& b, int i) -> uint32_t { return big ? be32(b, i) : le32(b, i); };
  const qint64 dir = u32(head, 4);
  if (!f.seek(dir)) return false;
  const QByteArray countBytes = f.read(2);
  if (countBytes.size() < 2) return false;
  const int count = int(u16(countBytes, 0));
  if (count == 0) return false;
  const QByteArray entries = f.read(qint64(count) * 12);
  for (int i = 0; i + 1 <= count && (i + 1) * 12 <= entries.size(); ++i) {
    const int o = i * 12;
    const uint32_t tag = u16(entries, o), fieldType = u16(entries, o + 2);
    if (tag != 256 && tag != 257) continue;
    // SHORT values stand in the first two bytes of the value field, LONG in all four.
    const long long v = fieldType == 3 ? u16(entries, o + 8) : fieldType == 4 ? u32(entries, o + 8) : 0;
    (tag == 256 ? width : height) = v;
  }
  return width != 0 && height != 0;
}

namespace {
// Width x height from the file's header b (its first bytes, 32 at least when
// the file has them).
long long headerPixelCount(const QString& fileName, const QByteArray& b, bool showMessages) {
  long long w = 0, h = 0;
  if (isJpegHeader(b)) {
    // Only the JPEG library's own size reading (which reports a failure) is
    // asked; the quiet reading leaves JPEG to the picture reader.
    int jw = 0, jh = 0;
    if (!showMessages || !getJPGSize(fileName, jw, jh)) return 0;
    w = jw;
    h = jh;
  } else if (at(b, 0) == 'B' && at(b, 1) == 'M') {
    w = int32_t(le32(b, 18));
    h = int32_t(le32(b, 22));
    if (h < 0) h = -h;  // top-down bitmaps store a negative height
    if (w < 0) w = 0;
  } else if (b.startsWith("GIF")) {
    w = bytesToWord(at(b, 6), at(b, 7));
    h = bytesToWord(at(b, 8), at(b, 9));
  } else if (isPngHeader(b)) {
    w = be32(b, 16);
    h = be32(b, 20);
  } else if (isTiffHeader(b)) {
    if (!getTiffDimensions(fileName, w, h)) return 0;
  } else {
    return 0;
  }
  // PNG and TIFF sizes reach 2^32 - 1 each way, and their product can pass
  // 2^63: such a picture counts as the largest.
  if (w > 0 && h > std::numeric_limits<long long>::max() / w) return std::numeric_limits<long long>::max();
  return w * h;
}

// The same read from the file; -1 when the file cannot be read (problem says why).
long long headerPixelCount(const QString& fileName, bool showMessages, FileProblem& problem) {
  QFile f;
  if (!openRegularFile(f, fileName, &problem)) return -1;
  const QByteArray b = f.read(32);
  f.close();
  return headerPixelCount(fileName, b, showMessages);
}
}  // namespace

long long getImagePixelCount(const QString& fileName) {
  FileProblem problem = FileProblem::None;
  const long long n = headerPixelCount(fileName, true, problem);
  if (n >= 0) return n;
  const QString why = problem == FileProblem::Missing ? QStringLiteral("[53]File not found")
                                                      : readProblemMessage(fileName, problem);
  msgBox(QStringLiteral("An error occurred calculating the pixel size of this image file.\n") + why, vbExclamation,
         QStringLiteral("PixelSize Error"));
  return 0;
}

bool checkImageSize(const QString& fileName, long long limit) {
  if (!QFileInfo(fileName).isFile()) return false;
  const long long n = getImagePixelCount(fileName);
  if (n <= limit) return false;
  msgBox(hugePictureMessage(n, fileName), vbInformation | vbOKOnly,
         QStringLiteral("Huge Image File - [") + fileName + u']');
  return true;
}

QString locatePictureFile(const QString& storedPath) {
  if (storedPath.isEmpty() || QFileInfo(storedPath).isFile()) return storedPath;
  QString p = storedPath;
  p.replace(u'\\', u'/');
  if (QFileInfo(p).isFile()) return p;
  const bool windowsPath = storedPath.contains(u'\\') || QRegularExpression(QStringLiteral("^[A-Za-z]:")).match(storedPath).hasMatch();
  if (!windowsPath || app().BaseFolder.isEmpty()) return storedPath;
  const QString name = p.section(u'/', -1);
  QDir base(app().BaseFolder);
  for (const QString& folder : base.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (folder.compare(QLatin1String("Graphics"), Qt::CaseInsensitive) != 0) continue;
    QDir g(base.filePath(folder));
    for (const QString& f : g.entryList(QDir::Files))
      if (f.compare(name, Qt::CaseInsensitive) == 0) return g.filePath(f);
  }
  return storedPath;
}

PictureReadResult cutShortFailure(const QString& fileName) {
  return refused(QStringLiteral("The file is incomplete (cut short).\n") + fileName,
                 QStringLiteral("Error opening ") + fileName);
}

PictureReadResult damagedPictureFailure(const QString& fileName, const QString& why) {
  return refused(QStringLiteral("The picture data is damaged: ") + why + u'\n' + fileName,
                 QStringLiteral("Error opening ") + fileName);
}

void countRefusedPicture(const PictureReadResult& r) {
  if (r.refused) countRefusedFile();
}

PictureReadResult readPictureFile(const QString& fileName, bool jpegHeaderOnly, bool jpegUnchecked) {
  PictureReadResult r = readPictureFileUncounted(fileName, jpegHeaderOnly, jpegUnchecked);
  countRefusedPicture(r);
  return r;
}

PictureReadResult readPictureFileUncounted(const QString& fileName, bool jpegHeaderOnly, bool jpegUnchecked) {
  const QString openTitle = QStringLiteral("Error opening ") + fileName;
  // Only a regular file is opened; what else stands at the path is refused by
  // that one check, and counted with the other refusals by the caller.
  QFile f;
  FileProblem problem = FileProblem::None;
  if (!openRegularFile(f, fileName, &problem, false)) {
    if (problem == FileProblem::Missing)
      return failure(QStringLiteral("The picture file could not be found:\n") + fileName +
                         QStringLiteral("\n\nThe page is drawn without it."),
                     QStringLiteral("Picture not found"));
    if (problem == FileProblem::NotRegular) return refused(readProblemMessage(fileName, problem), openTitle);
    return refused(QStringLiteral("The picture file cannot be read (no permission):\n") + fileName, openTitle);
  }
  const qint64 fileSize = f.size();
  if (fileSize == 0) return refused(QStringLiteral("The picture file is empty (0 bytes):\n") + fileName, openTitle);

  const QByteArray head = f.read(64);
  if (!f.seek(0)) return refused(QStringLiteral("The picture file cannot be read:\n") + fileName, openTitle);
  if (endsWith(fileName, ".tif") && !isTiffHeader(head)) {
    PictureReadResult r = refused(QStringLiteral("This does not appear to be a valid TIFF file"),
                                  QStringLiteral("Invalid TIFF"));
    r.result.reset();
    return r;
  }
  if (endsWith(fileName, ".emf") || isEmfHeader(head))
    return refused(QStringLiteral("Enhanced metafiles (EMF) cannot be shown by ") + kProgramTitle +
                       QStringLiteral(".\nPlease save the picture as PNG, JPEG or BMP and choose that file:\n") +
                       fileName,
                   openTitle);

  QImage img;
  if (isWmfHeader(head) || endsWith(fileName, ".wmf")) {
    QString error;
    img = readWmfFile(f, &error);
    if (img.isNull())
      return refused(QStringLiteral("This metafile (WMF) could not be read: ") + error + u'\n' + fileName, openTitle);
  } else {
    if (fileSize > kLargestPictureFile)
      return refused(QStringLiteral("The picture file is too large (%1 MB):\n").arg(fileSize / 1048576) + fileName,
                     openTitle);
    // A JPEG only checked is read whole only when its parts cannot tell.
    QSize jpegSize;
    QByteArray data = jpegHeaderOnly && jpegUnchecked && isJpegHeader(head)
                          ? checkedJpegHead(f, fileSize, &jpegSize)
                          : QByteArray();
    const bool endsWell = !data.isEmpty();
    if (!endsWell) data = f.readAll();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A PNG goes to the built-in reader at once; other files are told by
    // their content, which loads and asks every installed format reader.
    if (isPngHeader(head)) {
      reader.setFormat("png");
      reader.setAutoDetectImageFormat(false);
    } else {
      reader.setDecideFormatFromContent(true);
    }
    reader.setAutoTransform(false);
    // Qt's readers refuse pictures far smaller than the largest held (their
    // own allocation limit): the limit is the largest file held.
    reader.setAllocationLimit(int(kLargestPictureFile / (1024 * 1024)));
    // A JPEG that is only checked takes its size from its own header (read
    // already where its parts told it ends well): no format reader is loaded
    // or asked for it.
    bool decodable = endsWell;
    const bool checkOnly = jpegHeaderOnly && isJpegHeader(head) &&
                           (endsWell || readJpegHeader(data, &jpegSize, &decodable)) && decodable;
    const QSize size = checkOnly ? jpegSize : reader.size();
    long long n = headerPixelCount(fileName, head, false);
    if (size.isValid()) n = std::max(n, (long long)size.width() * size.height());
    {
      if (n > kPictureAdviceLimit)
        return refused(hugePictureMessage(n, fileName), QStringLiteral("Huge Image File - [") + fileName + u']',
                       vbInformation);
    }
    bool cutShort =
        (isJpegHeader(head) && !endsWell && !jpegIsComplete(data)) || (isPngHeader(head) && !pngIsComplete(data));
    // A JPEG whose data the decoder warns about is damaged as a cut one is;
    // a check decodes at an eighth of the size, which reads all the data.
    if (!cutShort && !(checkOnly && jpegUnchecked) && isJpegHeader(head) &&
        (checkOnly || readJpegHeader(data, &jpegSize, &decodable)) && decodable) {
      img = decodeJpeg(data, checkOnly ? 1 : 8);
      cutShort = img.isNull();
    }
    if (!cutShort && checkOnly) {
      PictureReadResult r;
      r.result = true;
      r.size = jpegSize;
      r.jpegChecked = true;
      r.jpegUnchecked = jpegUnchecked;
      return r;
    }
    if (cutShort) return cutShortFailure(fileName);
    if (img.isNull()) img = reader.read();
    if (img.isNull()) {
      if (reader.error() != QImageReader::UnsupportedFormatError)
        return damagedPictureFailure(fileName, reader.errorString());
      return refused(QStringLiteral("The file is not a picture that can be read.\n") + fileName, openTitle);
    }
  }
  PictureReadResult r;
  r.image = forPainting(img);
  r.size = r.image.size();
  r.result = true;
  return r;
}

std::optional<bool> loadPictureAny(PictureHolder& target, const QString& fileName) {
  WaitCursor wait;
  PictureReadResult r = readPictureFile(fileName);
  if (r.result.value_or(false)) {
    target.Picture = r.image;
    target.source = fileName;
  } else {
    target.clear();
    msgBox(r.message, r.style, r.title);
  }
  return r.result;
}

}  // namespace dw
