#include "platform/CharSets.h"

#include <QFontInfo>
#include <QHash>
#include <QMutex>
#include <fontconfig/fontconfig.h>
#include <map>
#include <mutex>

#include "platform/CodePage.h"
#include "platform/LocaleIds.h"

namespace dw {

namespace {
struct CharSetInfo {
  int charSet;
  const char* name;
  int oemCodePage;
  QFontDatabase::WritingSystem writingSystem;
};
constexpr CharSetInfo kCharSets[] = {
    {kAnsiCharSet, "ANSI", 850, QFontDatabase::Latin},
    {kDefaultCharSet, "Default", 0, QFontDatabase::Latin},
    {kJapaneseCharSet, "Japanese", 932, QFontDatabase::Japanese},
    {kHangeulCharSet, "Korean (Hangeul)", 949, QFontDatabase::Korean},
    {kJohabCharSet, "Korean (Johab)", 1361, QFontDatabase::Korean},
    {kSimplifiedChineseCharSet, "Simplified Chinese (GB2312)", 936, QFontDatabase::SimplifiedChinese},
    {kTraditionalChineseCharSet, "Chinese (Big 5)", 950, QFontDatabase::TraditionalChinese},
    {kGreekCharSet, "Greek", 737, QFontDatabase::Greek},
    {kTurkishCharSet, "Turkish", 857, QFontDatabase::Latin},
    {kVietnameseCharSet, "Vietnamese", 1258, QFontDatabase::Vietnamese},
    {kHebrewCharSet, "Hebrew", 862, QFontDatabase::Hebrew},
    {kArabicCharSet, "Arabic", 720, QFontDatabase::Arabic},
    {kBalticCharSet, "Baltic", 775, QFontDatabase::Latin},
    {kRussianCharSet, "Russian", 866, QFontDatabase::Cyrillic},
    {kThaiCharSet, "Thai", 874, QFontDatabase::Thai},
    {kEastEuropeanCharSet, "East European", 852, QFontDatabase::Latin},
};

const CharSetInfo* info(int charSet) {
  for (const auto& c : kCharSets)
    if (c.charSet == charSet) return &c;
  return nullptr;
}

// A name no font has: what the system gives for it is its general fallback.
const char* kNoSuchFace = "Daywright No Such Face";

bool covers(const QString& family, QFontDatabase::WritingSystem ws) {
  if (ws == QFontDatabase::Any) return true;
  return QFontDatabase::writingSystems(family).contains(ws);
}

enum class Kind { Sans, Serif, Mono };
Kind kindOf(const QString& family) {
  if (QFontDatabase::isFixedPitch(family)) return Kind::Mono;
  const QString f = family.toLower();
  if (f.contains(u"mono") || f.contains(u"courier")) return Kind::Mono;
  if ((f.contains(u"serif") && !f.contains(u"sans")) || f.contains(u"times") || f.contains(u"roman"))
    return Kind::Serif;
  return Kind::Sans;
}

// Installed faces in order of preference for each kind; the first that covers
// the writing system is taken.
const QStringList& preferred(Kind kind) {
  static const QStringList sans = {"Liberation Sans", "DejaVu Sans", "Noto Sans", "Noto Sans Hebrew",
                                   "Noto Sans Arabic", "Noto Sans Thai", "WenQuanYi Micro Hei"};
  static const QStringList serif = {"Liberation Serif", "DejaVu Serif", "Noto Serif", "Noto Serif Hebrew",
                                    "Noto Naskh Arabic", "Noto Serif Thai", "WenQuanYi Micro Hei"};
  static const QStringList mono = {"Liberation Mono", "DejaVu Sans Mono", "Noto Sans Mono",
                                   "WenQuanYi Micro Hei Mono", "Noto Sans Hebrew", "Noto Sans Arabic",
                                   "Noto Sans Thai"};
  return kind == Kind::Serif ? serif : kind == Kind::Mono ? mono : sans;
}


// The family fontconfig puts first for a face of a normal font, asked as the
// font database asks it for the substitutes of a face it does not have
// (upright, in the system's language).
QString fontConfigFirstChoice(const QString& face) {
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return QString();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.toUtf8().constData()));
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  if (FcPattern* defaults = FcPatternCreate()) {
    FcDefaultSubstitute(defaults);
    FcChar8* language = nullptr;
    if (FcPatternGetString(defaults, FC_LANG, 0, &language) == FcResultMatch)
      FcPatternAddString(pattern, FC_LANG, language);
    FcPatternDestroy(defaults);
  }
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  QString family;
  FcChar8* name = nullptr;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
    family = QString::fromUtf8(reinterpret_cast<const char*>(name));
  if (match) FcPatternDestroy(match);
  return family;
}

// For a face it has not got, the font database takes the first of
// fontconfig's substitutes that it has: found here without making a font of
// the face, which would look up every substitute and open the font file.
// Empty for an installed name (the generic names among them), no name, a list
// of names, a name with its foundry, or a first substitute the database has
// not got (it is not built on fontconfig): the database decides those itself.
QString lookUpSubstitute(const QString& face) {
  if (!installedSpelling(face).isEmpty() || face.trimmed().isEmpty() || face.contains(u',') || face.contains(u'['))
    return QString();
  return installedSpelling(fontConfigFirstChoice(face));
}
}  // namespace

QString installedSpelling(const QString& face) {
  // The font database reads the font set once (no font is added while the
  // program runs): its list of families is taken once, too.
  static const QStringList families = QFontDatabase::families();
  for (const QString& f : families)
    if (f.compare(face, Qt::CaseInsensitive) == 0) return f;
  return QString();
}

QString substituteFamily(const QString& face) {
  // The font set stays as it is while the program runs (the font database
  // reads it once, too): each name is looked up once.
  static QMutex mutex;
  static QHash<QString, QString> known;
  QMutexLocker lock(&mutex);
  auto it = known.constFind(face);
  if (it == known.constEnd()) it = known.insert(face, lookUpSubstitute(face));
  return *it;
}

QString resolvedFamily(const QString& face) {
  const QString substitute = substituteFamily(face);
  return substitute.isEmpty() ? QFontInfo(QFont(face)).family() : substitute;
}

QString getCharSetName(int charSet) {
  const CharSetInfo* c = info(charSet);
  return c ? QString::fromLatin1(c->name) : QStringLiteral("Unspecified");
}

int charSetToOEMCodePage(int charSet) {
  const CharSetInfo* c = info(charSet);
  return c ? c->oemCodePage : 0;
}

bool isDBCSCodePage(int codePage) {
  switch (codePage) {
    case 932: case 936: case 949: case 950: case 1361: case 20932: case 51932: case 51936: case 51949:
    case 52936: case 54936: case 65000: case 65001:
      return true;
    default:
      return false;
  }
}

bool isDBCSCharSet(int charSet) {
  return isCJKCharSet(charSet) || charSet == kJohabCharSet || charSet == kThaiCharSet;
}

float charSetFactorOf(int charSet) { return isCJKCharSet(charSet) ? 2.0f : 1.0f; }

int getLocaleCharSet(int lcid) {
  const LocaleId* e = findLocaleId(lcid);
  if (!e || e->ansiCodePage <= 0) return 0;
  return codePageCharSet(e->ansiCodePage);
}

QFontDatabase::WritingSystem charSetWritingSystem(int charSet) {
  const CharSetInfo* c = info(charSet);
  return c ? c->writingSystem : QFontDatabase::Any;
}

QString NewFontOnChangeCharSet(const QString& faceName, int charSet) {
  const QFontDatabase::WritingSystem ws = charSetWritingSystem(charSet);
  const QString installed = installedSpelling(faceName);
  QString family = installed;
  if (installed.isEmpty()) {
    // Not installed under this name: an alias of the system's font set (Arial
    // for Liberation Sans ...) counts as present; the general fallback does not.
    const QString resolved = resolvedFamily(faceName);
    if (!faceName.trimmed().isEmpty() && resolved != resolvedFamily(QString::fromLatin1(kNoSuchFace)))
      family = resolved;
  }
  if (!family.isEmpty() && covers(family, ws)) return installed.isEmpty() ? faceName : installed;

  const QString basis = family.isEmpty() ? resolvedFamily(faceName) : family;
  for (const QString& candidate : preferred(kindOf(basis))) {
    const QString spelled = installedSpelling(candidate);
    if (!spelled.isEmpty() && covers(spelled, ws)) return spelled;
  }
  const QStringList any = QFontDatabase::families(ws);
  if (!any.isEmpty()) return any.first();
  return basis;
}

bool ThisCharSetSupported(int charSet) {
  if (!info(charSet)) return false;
  const QFontDatabase::WritingSystem ws = charSetWritingSystem(charSet);
  // Asked rarely, from any thread that draws.
  static std::mutex mutex;
  static std::map<int, bool> known;
  const std::lock_guard<std::mutex> lock(mutex);
  auto it = known.find(int(ws));
  if (it != known.end()) return it->second;
  bool ok = !QFontDatabase::families(ws).isEmpty();
  known[int(ws)] = ok;
  return ok;
}

}  // namespace dw
