/*
 * Asks CUPS for the queues and for what each can do, and copies a chosen queue's defaults into
 * printer(). makePrinterCurrent() ties this together: it finds the queue by name, has
 * printerCapabilities() read its papers, sources and resolutions, and writes the result into the
 * set-up. Nothing is cached, so each lookup asks CUPS again. Papers and sources without a Windows
 * code are numbered as the queue lists them, so such a code has a meaning only together with the
 * capabilities it came from.
 */
#include "platform/PrinterList.h"

#include <cups/cups.h>

#include <QUrl>
#include <cmath>
#include <utility>

#include "platform/Printer.h"

namespace dw {

QString stripCredentials(const QString& uri) {
  int scheme = uri.indexOf(QStringLiteral("://"));
  if (scheme < 0) return uri;
  int hostStart = scheme + 3;
  int pathStart = uri.indexOf(u'/', hostStart);
  int at = uri.lastIndexOf(u'@', pathStart < 0 ? -1 : pathStart);
  if (at < hostStart || (pathStart >= 0 && at > pathStart)) return uri;
  return uri.left(hostStart) + uri.mid(at + 1);
}

QList<PrintQueue> installedPrinters() {
  QList<PrintQueue> out;
  cups_dest_t* dests = nullptr;
  int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < n; ++i) {
    if (dests[i].instance) continue;  // instances share their queue
    PrintQueue q;
    q.name = QString::fromUtf8(dests[i].name);
    q.isDefault = dests[i].is_default != 0;
    const char* uri = cupsGetOption("device-uri", dests[i].num_options, dests[i].options);
    if (uri) q.deviceUri = stripCredentials(QString::fromUtf8(uri));
    out << q;
  }
  // CUPS owns the names and options in dests; the strings in out are copies and outlive this call.
  cupsFreeDests(n, dests);
  return out;
}

QString defaultPrinterName() {
  for (const PrintQueue& q : installedPrinters())
    if (q.isDefault) return q.name;
  return QString();
}

}  // namespace dw

namespace dw {

namespace {

// CUPS measures media in hundredths of a millimetre, 2540 to the inch: A4's width of 21000 becomes
// 11905.5 twips.
constexpr double kTwipsPerHundredthMm = 1440.0 / 2540.0;

struct Known {
  const char* keyword;
  int code;
};
// Source keywords that name a Windows bin.
constexpr Known kKnownSources[] = {
    {"top", 1},     {"upper", 1},      {"bottom", 2},   {"lower", 2},          {"middle", 3},
    {"manual", 4},  {"by-pass-tray", 4}, {"envelope", 5}, {"manual-envelope", 6}, {"auto", 7},
    {"tractor", 8}, {"large-capacity", 11},
};

// A destination and its details, freed together.
struct Dest {
  cups_dest_t* dest = nullptr;
  cups_dinfo_t* info = nullptr;
  // Leaves both pointers null for an empty name or an unknown queue; info can also stay null when
  // the queue gives no details. Check both before calling supported() or defaultValue(), which
  // pass them straight to CUPS.
  explicit Dest(const QString& name) {
    if (name.isEmpty()) return;
    dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
    if (dest) info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
  }
  ~Dest() {
    if (info) cupsFreeDestInfo(info);
    if (dest) cupsFreeDests(1, dest);
  }
  // A copy would free the same CUPS data twice.
  Dest(const Dest&) = delete;
  Dest& operator=(const Dest&) = delete;
  ipp_attribute_t* supported(const char* option) const {
    return cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, option);
  }
  ipp_attribute_t* defaultValue(const char* option) const {
    return cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, option);
  }
};

PaperChoice paperFromSize(const cups_size_t& s) {
  PaperChoice p;
  p.keyword = QString::fromUtf8(s.media);
  p.widthTwips = std::round(s.width * kTwipsPerHundredthMm);
  p.heightTwips = std::round(s.length * kTwipsPerHundredthMm);
  if (p.widthTwips > p.heightTwips) std::swap(p.widthTwips, p.heightTwips);
  p.marginLeft = s.left * kTwipsPerHundredthMm;
  p.marginTop = s.top * kTwipsPerHundredthMm;
  p.marginRight = s.right * kTwipsPerHundredthMm;
  p.marginBottom = s.bottom * kTwipsPerHundredthMm;
  // paperCodeForSize takes millimetres, hence the division by 100: 21590 x 27940 is 215.9 x 279.4
  // mm, Letter. A paper with a code then takes the exact standard size, so the queue's rounding
  // does not show; one without keeps code 0 for the caller to number.
  p.code = paperCodeForSize(s.width / 100.0, s.length / 100.0);
  if (p.code) paperSizeTwips(p.code, &p.widthTwips, &p.heightTwips);
  return p;
}

// A name for a paper the queue gives none for: the standard name, else its size.
QString readableMediaName(const PaperChoice& p) {
  // Codes from 257 up are this file's own numbers and have no standard name, so those papers are
  // named by size, as in "100.0 x 150.0 mm".
  if (p.code > 0 && p.code < 256) return paperSizeName(p.code);
  return QStringLiteral("%1 x %2 mm")
      .arg(QString::number(p.widthTwips * 25.4 / 1440, 'f', 1), QString::number(p.heightTwips * 25.4 / 1440, 'f', 1));
}

// "tray-3" -> "Tray 3".
QString readableKeyword(const QString& keyword) {
  QString t = keyword;
  t.replace(u'-', u' ');
  if (!t.isEmpty()) t[0] = t[0].toUpper();
  return t;
}

}  // namespace

// The pointer leads into the papers list and holds only while that list is unchanged; the same
// goes for bin().
const PaperChoice* PrinterCapabilities::paper(int code) const {
  for (const PaperChoice& p : papers)
    if (p.code == code) return &p;
  return nullptr;
}

const BinChoice* PrinterCapabilities::bin(int code) const {
  for (const BinChoice& b : bins)
    if (b.code == code) return &b;
  return nullptr;
}

// Several keywords can share a code ("top" and "upper" are both 1), so the code alone does not
// tell which keyword the queue used.
int binCodeForSource(const QString& keyword) {
  for (const Known& k : kKnownSources)
    if (keyword == QLatin1String(k.keyword)) return k.code;
  return 0;
}

PrinterCapabilities printerCapabilities(const QString& queueName) {
  PrinterCapabilities caps;
  Dest d(queueName);
  if (!d.dest || !d.info) return caps;
  caps.reachable = true;

  // Paper sizes; borderless twins of a size fold into the first entry.
  int customCode = 257;
  const int count = cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, d.dest, d.info, CUPS_MEDIA_FLAGS_DEFAULT);
  for (int i = 0; i < count; ++i) {
    cups_size_t size{};
    if (!cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, d.dest, d.info, i, CUPS_MEDIA_FLAGS_DEFAULT, &size)) continue;
    PaperChoice p = paperFromSize(size);
    bool twin = false;
    // Papers with a code are compared by code, the others by their rounded portrait size.
    // Numbering follows this test, so a dropped twin uses up no number; but papers already listed
    // carry their number by then.
    for (const PaperChoice& q : caps.papers)
      if ((p.code && q.code == p.code) ||
          (!p.code && !q.code && q.widthTwips == p.widthTwips && q.heightTwips == p.heightTwips))
        twin = true;
    if (twin) continue;
    if (!p.code) p.code = customCode++;
    const char* name = cupsLocalizeDestMedia(CUPS_HTTP_DEFAULT, d.dest, d.info, CUPS_MEDIA_FLAGS_DEFAULT, &size);
    // CUPS may hand back the bare keyword as the name; a readable one is made instead.
    p.name = name && *name && p.keyword != QLatin1String(name) ? QString::fromUtf8(name) : readableMediaName(p);
    caps.papers << p;
  }
  cups_size_t def{};
  if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, d.dest, d.info, CUPS_MEDIA_FLAGS_DEFAULT, &def)) {
    PaperChoice p = paperFromSize(def);
    // The default may be a twin that was folded away, so a matching code counts as well as the
    // keyword. The listed entry's code is taken because a paper without a Windows code has 0 in p.
    for (const PaperChoice& q : caps.papers)
      if (q.keyword == p.keyword || (p.code && q.code == p.code)) {
        caps.defaultPaper = q.code;
        break;
      }
  }

  // Paper sources: every one the queue names.
  int otherBin = 256;
  if (ipp_attribute_t* a = d.supported("media-source")) {
    for (int i = 0; i < ippGetCount(a); ++i) {
      const char* kw = ippGetString(a, i, nullptr);
      if (!kw) continue;
      BinChoice b;
      b.keyword = QString::fromUtf8(kw);
      b.code = binCodeForSource(b.keyword);
      // Keeps codes unique, so that bin() finds each source: if a queue lists "top" and then
      // "upper", the first gets 1 and the second 256.
      if (!b.code || caps.bin(b.code)) b.code = otherBin++;
      const char* name = cupsLocalizeDestValue(CUPS_HTTP_DEFAULT, d.dest, d.info, "media-source", kw);
      b.name = name && *name && b.keyword != QLatin1String(name) ? QString::fromUtf8(name) : readableKeyword(b.keyword);
      caps.bins << b;
    }
  }
  QString defaultSource;
  if (ipp_attribute_t* a = d.defaultValue("media-source")) {
    defaultSource = QString::fromUtf8(ippGetString(a, 0, nullptr));
  } else if (ipp_attribute_t* col = d.defaultValue("media-col")) {
    // Queues with a driver name their default source in the default media.
    if (ipp_t* c = ippGetCollection(col, 0))
      if (ipp_attribute_t* s = ippFindAttribute(c, "media-source", IPP_TAG_ZERO))
        defaultSource = QString::fromUtf8(ippGetString(s, 0, nullptr));
  }
  if (!defaultSource.isEmpty()) {
    const QString kw = defaultSource;
    // Compared by keyword, since a source may have been given a code other than its Windows one. A
    // default that is not listed leaves defaultBin at 0.
    for (const BinChoice& b : caps.bins)
      if (b.keyword == kw) caps.defaultBin = b.code;
  }

  // Returns the horizontal resolution and stores the vertical one in y, both in dpi: 118 per
  // centimetre becomes 300.
  auto dpi = [](ipp_attribute_t* a, int i, int* y) {
    ipp_res_t units;
    int x = ippGetResolution(a, i, y, &units);
    if (units == IPP_RES_PER_CM) {
      x = int(std::lround(x * 2.54));
      *y = int(std::lround(*y * 2.54));
    }
    return x;
  };
  if (ipp_attribute_t* a = d.supported("printer-resolution")) {
    for (int i = 0; i < ippGetCount(a); ++i) {
      int y = 0;
      int x = dpi(a, i, &y);
      if (x > 0) caps.resolutions << qMakePair(x, y);
    }
  }
  if (ipp_attribute_t* a = d.defaultValue("printer-resolution")) {
    int y = 0;
    caps.defaultResolution = dpi(a, 0, &y);
  }
  if (ipp_attribute_t* a = d.supported("print-quality")) {
    for (int i = 0; i < ippGetCount(a); ++i) {
      // Negative codes keep qualities apart from the positive dpi values that printQuality can
      // also hold.
      switch (ippGetInteger(a, i)) {
        case IPP_QUALITY_DRAFT: caps.qualities << -1; break;
        case IPP_QUALITY_NORMAL: caps.qualities << -3; break;
        case IPP_QUALITY_HIGH: caps.qualities << -4; break;
        default: break;
      }
    }
  }
  if (ipp_attribute_t* a = d.supported("sides")) {
    for (int i = 0; i < ippGetCount(a); ++i)
      if (QByteArray(ippGetString(a, i, nullptr)).startsWith("two-sided")) caps.duplex = true;
  }
  return caps;
}

PrinterCapabilities virtualPrinterCapabilities() {
  PrinterCapabilities caps;
  caps.reachable = true;
  // Both papers defaultPaperForLocale() can return are in this list, so the default is always on
  // offer. The margins stay 0.
  for (int code : {kPaperA4, kPaperLetter, 8, 11, 12, 13, 5, 3, 7}) {
    PaperChoice p;
    p.code = code;
    p.name = paperSizeName(code);
    p.keyword = paperSizeKey(code);
    paperSizeTwips(code, &p.widthTwips, &p.heightTwips);
    caps.papers << p;
  }
  caps.defaultPaper = defaultPaperForLocale();
  return caps;
}

PrinterCapabilities currentPrinterCapabilities() {
  return printer().isVirtual ? virtualPrinterCapabilities() : printerCapabilities(printer().deviceName);
}

void setPrinterPaper(int code, const PrinterCapabilities& caps) {
  PrinterModel& p = printer();
  p.paperSize = code;
  // The size is stored for standard papers too, though the page layout reads it only when the code
  // has no standard definition. A code that caps does not list changes paperSize alone; size and
  // offsets stay as they were.
  if (const PaperChoice* c = caps.paper(code)) {
    p.customWidthTwips = c->widthTwips;
    p.customHeightTwips = c->heightTwips;
    p.offsetLeft = c->marginLeft;
    p.offsetTop = c->marginTop;
    p.offsetRight = c->marginRight;
    p.offsetBottom = c->marginBottom;
  }
}

bool makePrinterCurrent(const QString& queueName) {
  PrintQueue queue;
  bool found = false;
  for (const PrintQueue& q : installedPrinters())
    if (q.name == queueName) {
      queue = q;
      found = true;
    }
  // Nothing has been written to printer() up to here, which keeps the set-up intact for an unknown
  // queue.
  if (!found) return false;
  const PrinterCapabilities caps = printerCapabilities(queueName);
  PrinterModel& p = printer();
  const int orientation = p.orientation;
  // Clears the previous printer's offsets, custom size and job settings. The orientation is saved
  // beforehand, and queueName is not read afterwards, as it may refer to the deviceName being
  // cleared.
  p = PrinterModel();
  p.deviceName = queue.name;
  p.port = queue.deviceUri;
  p.isVirtual = false;
  p.orientation = orientation;
  p.paperSize = defaultPaperForLocale();
  // A queue that exists but does not answer has empty capabilities: it still becomes current, with
  // the locale's paper, bin 7 (automatic) and the model's 600 dpi.
  if (caps.defaultPaper) setPrinterPaper(caps.defaultPaper, caps);
  p.paperBin = caps.defaultBin ? caps.defaultBin : 7;
  if (caps.defaultResolution > 0) p.resolutionDpi = caps.defaultResolution;
  p.printQuality = p.resolutionDpi;
  return true;
}

}  // namespace dw
