#include "document/CalendarFile.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <functional>
#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/App.h"
#include "base/DateRules.h"
#include "base/ReadFile.h"
#include "base/VbConv.h"
#include "document/CalendarTypes.h"
#include "document/DocumentHost.h"
#include "document/LanguageFonts.h"
#include "document/PrinterServices.h"
#include "platform/CodePage.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"

namespace dw {

namespace {

const QByteArray kSection = "Daywright";
const QString kCaption = QStringLiteral("Daywright");
// The day-label switches in the order the file stores them.
MenuItem& switchItem(MenuState& m, int i) {
  switch (i) {
    case 0: return m.mnuEasterMark;
    case 1: return m.mnuPesachMark;
    case 2: return m.mnuDLChristian[0];
    case 3: return m.mnuDLChristian[1];
    case 4: return m.mnuDLOrthodox;
    case 5: return m.mnuDLIslamic;
    case 6: return m.mnuDLJewish;
    case 7: return m.mnuDLMoon;
    case 8: return m.mnuDLNationalEvents[kNatBritish];
    case 9: return m.mnuDLNationalEvents[kNatUSA];
    case 10: return m.mnuDLNationalEvents[kNatCanadian];
    case 11: return m.mnuDLNationalEvents[kNatDeutsche];
    case 12: return m.mnuDLNationalEvents[kNatDutch];
    case 13: return m.mnuDLNationalEvents[kNatDanish];
    case 14: return m.mnuDLNationalEvents[kNatIcelandic];
    case 15: return m.mnuDLNationalEvents[kNatNorwegian];
    case 16: return m.mnuDLNationalEvents[kNatFrench];
    case 17: return m.mnuDLNationalEvents[kNatSpanish];
    case 18: return m.mnuDLNationalEvents[kNatMexican];
    case 19: return m.mnuDLWeekNos[0];
    case 20: return m.mnuDLWeekNos[1];
    case 21: return m.mnuDLWeekNos[2];
    case 22: return m.mnuDLdaylightsaving[0];
    case 23: return m.mnuDLdaylightsaving[1];
    default: return m.mnuDLdaylightsaving[2];
  }
}
const MenuItem& switchItem(const MenuState& m, int i) { return switchItem(const_cast<MenuState&>(m), i); }

const char* const kSwitchKeys[25] = {
    "Easter", "Pesach", "Christian", "Christian2", "Orthodox", "Islamic", "Jewish", "Moon", "British",
    "USA", "Canadian", "Deutsche", "Dutch", "Danish", "Icelandic", "Norwegian", "French", "Spanish",
    "Mexican", "WeekNumbers0", "WeekNumbers1", "WeekNumbers2", "EuropeanDayLightSaving", "DayLightSaving",
    "AustralasianDayLightSaving"};

const char* const kYearKeys[3] = {"PY-", "-", "NY-"};  // k = -1, 0, +1

QByteArray num(int n) { return QByteArray::number(n); }

// A key of a fixed stem and a slot number ("Picture 3", "PicLeft12"; n = -1
// gives the stem alone), made once per thread: a file is read and written
// with about a thousand of them. Slots run from 0 to 53.
const QByteArray& slotKey(const char* stem, int n) {
  thread_local std::unordered_map<const char*, std::array<QByteArray, 65>> keys;
  std::array<QByteArray, 65>& row = keys[stem];
  const std::size_t at = n < 0 || n >= 64 ? 64 : std::size_t(n);
  if (n >= 64) row[at] = stem + num(n);  // never used by the file's slots
  else if (row[at].isNull()) row[at] = n < 0 ? QByteArray(stem) : stem + num(n);
  return row[at];
}

// The "Highlight..." and "DayLabel..." keys of one day cell (k = -1, 0, +1 for
// the year before, of and after), made once: a file has 2232 of them.
struct DayKeys {
  QByteArray highlight, label;
};
const DayKeys& dayKeys(int k, int mo, int day) {
  static const std::vector<DayKeys> keys = [] {
    std::vector<DayKeys> all;
    all.reserve(3 * 12 * 31);
    for (int y = -1; y <= 1; ++y)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) {
          const QByteArray suffix = kYearKeys[y + 1] + num(m) + '-' + num(d);
          all.push_back({"Highlight" + suffix, "DayLabel" + suffix});
        }
    return all;
  }();
  return keys[std::size_t(((k + 1) * 12 + mo - 1) * 31 + day - 1)];
}

// Key texts of the four values of a rectangle.
struct RectKeys {
  const char *left, *top, *width, *height;
};
constexpr RectKeys kPicRect{"PicLeft", "PicTop", "PicWidth", "PicHeight"};
constexpr RectKeys kLogoRect{"LogoPicLeft", "LogoPicTop", "LogoPicWidth", "LogoPicHeight"};
constexpr RectKeys kTextRect{"TxTLeft", "TxTTop", "TxTWidth", "TxTHeight"};
constexpr RectKeys kCalRect{"CalLeft", "CalTop", "CalWidth", "CalHeight"};
constexpr RectKeys kCalTitleRect{"CalTitleLeft", "CalTitleTop", "CalTitleWidth", "CalTitleHeight"};

// The font elements in the order the file stores them.
const int kFontOrder[kFontElements] = {0, 1, 2, 3, 4, 5, 8, 9, 6, 7};

QString singleLine(QString s) {
  s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  s.replace(u'\r', u' ').replace(u'\n', u' ');
  return s;
}

QString codedText(QString s) {
  s.replace(QStringLiteral("\r\n"), QStringLiteral("||"));
  s.replace(u'\r', QStringLiteral("||")).replace(u'\n', QStringLiteral("||"));
  return s;
}

QString decodedText(QString s) { return s.replace(QStringLiteral("||"), QStringLiteral("\r\n")); }

class Writer {
 public:
  void text(const QByteArray& key, const QString& value) { entries_.push_back({key, value}); }
  void line(const QByteArray& key, const QString& value) { text(key, singleLine(value)); }
  void coded(const QByteArray& key, const QString& value) { text(key, codedText(value)); }
  void blankSigned(const QByteArray& key, int v) { text(key, vbStr(v)); }
  void plain(const QByteArray& key, int v) { text(key, QString::number(v)); }
  void boolean(const QByteArray& key, bool v) { text(key, vbBoolText(v)); }
  // Written only when the rectangle is set (Width above 0).
  void rect(const RectKeys& k, int slot, int left, int top, int width, int height) {
    if (width <= 0) return;
    plain(slotKey(k.left, slot), left);
    plain(slotKey(k.top, slot), top);
    plain(slotKey(k.width, slot), width);
    plain(slotKey(k.height, slot), height);
  }

  IniFile finish(int codePage) const {
    QList<IniFile::KeyValue> out;
    out.reserve(qsizetype(entries_.size()) + 1);
    bool fits = true;
    for (const auto& e : entries_) {
      out.push_back({e.first, encodeCodePage(e.second, codePage, &fits)});
      if (!fits) break;
    }
    // One text outside the code page makes the whole section UTF-8.
    if (!fits) {
      out.clear();
      for (const auto& e : entries_) out.push_back({e.first, e.second.toUtf8()});
      out.push_back({"Encoding", "UTF-8"});
    }
    IniFile ini;
    ini.replaceSection(kSection, out);
    return ini;
  }

 private:
  std::vector<std::pair<QByteArray, QString>> entries_;
};

// Reads keys of the section with the conversions of the file; a value that
// does not fit its field raises a VbError naming the file, key and value.
class Reader {
 public:
  Reader(const IniFile& ini, const QString& path) : ini_(ini), path_(path) {
    utf8_ = ini.valueOr(kSection, "Encoding").trimmed().toUpper() == "UTF-8";
    // Texts are in the code page of the first language's character set.
    codePage_ = charSetCodePage(int(vbCLngClamped(vbRoundHalfEven(vbVal(raw("CharSet"))))));
    for (const IniFile::KeyValue& kv : ini.sectionEntries(kSection)) {
      QByteArray k = kv.first.toLower();
      // "daylabelpy-3-14" has the stem "daylabelpy-3-": the family and month.
      if (k.startsWith("highlight") || k.startsWith("daylabel")) {
        const qsizetype first = k.indexOf('-');
        const qsizetype second = first < 0 ? -1 : k.indexOf('-', first + 1);
        if (second > 0) dayStems_.insert(k.left(second + 1).toStdString());
      }
      keysLower_.push_back(std::move(k));
    }
  }

  // Whether any key of the section starts with one of the lower-case
  // prefixes. The per-day and per-page loops ask this first: a missing key
  // reads as 0 or empty, so a family of keys the file lacks need not be
  // looked up key by key (thousands of lookups per file).
  bool anyKey(std::initializer_list<const char*> prefixesLower) const {
    for (const QByteArray& k : keysLower_)
      for (const char* p : prefixesLower)
        if (k.startsWith(p)) return true;
    return false;
  }

  // Whether the file has a day key of the year k (-1, 0, +1) and month mo.
  bool anyDayKey(int k, int mo) const {
    if (dayStems_.empty()) return false;
    static const std::vector<std::string> stems = [] {
      std::vector<std::string> all;
      for (int y = -1; y <= 1; ++y)
        for (int m = 1; m <= 12; ++m)
          for (const char* family : {"highlight", "daylabel"})
            all.push_back((family + QByteArray(kYearKeys[y + 1]).toLower() + num(m) + '-').toStdString());
      return all;
    }();
    const std::size_t at = std::size_t(((k + 1) * 12 + mo - 1) * 2);
    return dayStems_.count(stems[at]) || dayStems_.count(stems[at + 1]);
  }

  QString raw(const QByteArray& key) const {
    std::optional<QByteArray> v = ini_.value(kSection, key.trimmed());
    if (!v) return QString();
    // UTF-8 only by the file's mark: code-page bytes are never guessed at.
    if (utf8_) return QString::fromUtf8(*v);
    return decodeCodePage(*v, codePage_);
  }
  bool has(const QByteArray& key) const { return ini_.value(kSection, key.trimmed()).has_value(); }

  [[noreturn]] void fail(int number, const QString& problem, const QByteArray& key) const {
    QString value = raw(key);
    if (value.size() > 40) value = value.left(40) + QStringLiteral("...");
    throw VbError(number, problem + QStringLiteral(": key \"") + QString::fromLatin1(key) +
                              QStringLiteral("\" = \"") + value + QStringLiteral("\" in ") + path_);
  }

  double number(const QByteArray& key) const { return vbRoundHalfEven(vbVal(raw(key))); }
  int integer(const QByteArray& key) const {
    std::optional<int16_t> v = vbCInt(number(key));
    if (!v) fail(6, QStringLiteral("Overflow"), key);
    return *v;
  }
  int longInt(const QByteArray& key) const {
    std::optional<int32_t> v = vbCLng(number(key));
    if (!v) fail(6, QStringLiteral("Overflow"), key);
    return *v;
  }
  std::uint8_t byte(const QByteArray& key) const {
    double v = number(key);
    if (!(v >= 0 && v <= 255)) fail(6, QStringLiteral("Overflow"), key);
    return std::uint8_t(v);
  }
  int strictInteger(const QByteArray& key) const {
    if (!has(key)) {
      throw VbError(13, QStringLiteral("Type mismatch: key \"") + QString::fromLatin1(key) +
                            QStringLiteral("\" is missing in ") + path_);
    }
    bool ok = false;
    double v = raw(key).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) fail(13, QStringLiteral("Type mismatch"), key);
    std::optional<int16_t> r = vbCInt(vbRoundHalfEven(v));
    if (!r) fail(6, QStringLiteral("Overflow"), key);
    return *r;
  }
  // slot -1: the keys without a number (the calendar block's).
  void rect(const RectKeys& k, int slot, int& left, int& top, int& width, int& height) const {
    left = integer(slotKey(k.left, slot));
    top = integer(slotKey(k.top, slot));
    width = integer(slotKey(k.width, slot));
    height = integer(slotKey(k.height, slot));
  }
  // The front page's rectangles have keys without a number. Earlier versions
  // of this program wrote them with a "0"; such a file is still read.
  void unnumberedRect(const RectKeys& k, int& left, int& top, int& width, int& height) const {
    rect(k, has(slotKey(k.left, -1)) || !has(slotKey(k.left, 0)) ? -1 : 0, left, top, width, height);
  }
  bool flag(const QByteArray& key) const { return raw(key).compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0; }
  QString text(const QByteArray& key) const { return raw(key); }
  // A picture file named relative to nothing in particular is taken from the
  // calendar file's own folder, so a calendar and its pictures can travel
  // together. Paths of the Windows version ("\", "C:") are left to the
  // picture lookup.
  QString picturePath(const QByteArray& key) const {
    const QString value = raw(key).trimmed();
    if (value.isEmpty() || path_.isEmpty() || !QDir::isRelativePath(value) || value.contains(u'\\') ||
        (value.size() > 1 && value.at(1) == u':'))
      return raw(key);
    return QDir::cleanPath(QFileInfo(path_).absolutePath() + u'/' + value);
  }
  QString coded(const QByteArray& key) const { return decodedText(raw(key)); }

 private:
  const IniFile& ini_;
  QString path_;
  std::vector<QByteArray> keysLower_;
  std::unordered_set<std::string> dayStems_;
  bool utf8_ = false;
  int codePage_ = 1252;
};

}  // namespace

int pictureRangeEnd(int type) {
  if (isWeekPlannerType(type)) return 53;
  // The Advent calendar's December page keeps its door pictures up to slot 30.
  if (calendarTypeInfo(type).pages == PageModel::December) return 30;
  return 36;
}

bool isAcceptedPaperSize(int code) {
  return (code >= 1 && code <= 18) || code == 24 || code == 25 || code == 26 || code == 39 || code == 40 ||
         code == 41;
}

IniFile buildCalendarFile(const Document& d, const MenuState& m, const PageSetup& page) {
  Writer w;
  const int type = d.CalenderType;
  const bool singlePage = isSinglePageType(type);

  w.blankSigned("Year", d.Year);
  const TypeValue value = calendarTypeInfo(type).value;
  if (value == TypeValue::Columns) {
    w.blankSigned("NumCols", d.NumCols);
    w.line("ColHeaders", d.ColHeaders);
  }
  if (value == TypeValue::DeliveryDate) w.text("EDD", formatIsoDate(d.EDD));
  for (int n : kFontOrder) {
    if (singlePage && (n == 6 || n == 7)) continue;
    const ElementFontRecord& f = d.ElementFont[n];
    w.blankSigned(slotKey("Font Size ", n), f.Size);
    w.line(slotKey("Font Name ", n), f.Name);
    w.boolean(slotKey("Font Bold ", n), f.Bold);
    w.boolean(slotKey("Font Italic ", n), f.Italic);
    w.boolean(slotKey("Font Underline ", n), f.Underline);
    w.blankSigned(slotKey("Font Color ", n), f.Color);
  }
  w.blankSigned("Border Style ", d.BorderStyle);
  w.blankSigned("Border Color ", d.BorderColor);
  const bool pictures = hasPictures(type);
  if (pictures) {
    for (int n = 0; n <= pictureRangeEnd(type); ++n) {
      w.line(slotKey("Picture ", n), d.Picture[n]);
      w.line(slotKey("Picture Caption ", n), d.PictureCaption[n]);
      w.boolean(slotKey("Picture Border ", n), d.PictureBorder[n]);
    }
  }
  const int logoEnd = (isWeekPlannerType(type) || calendarTypeInfo(type).pages == PageModel::December) ? 53 : 36;
  for (int n = 0; n <= logoEnd; ++n)
    if (!d.LogoPicture[n].isEmpty()) w.line(slotKey("LogoPicture ", n), d.LogoPicture[n]);
  for (int n = 0; n < 4; ++n) w.plain(slotKey("Margin", n), d.Margin[n]);
  w.boolean("Portrait ", !m.mnuLandscape.checked);
  w.plain("Calender Type ", type);
  for (int i = 0; i < 25; ++i) w.boolean(kSwitchKeys[i], switchItem(m, i).checked);
  const int yearFormat = checkedIndex(m.mnuYearFormat);
  if (yearFormat >= 0) w.plain("YearFormat", yearFormat);
  if (m.mnuYearFormat[2].checked) w.line("CustomYearSuffix", d.CustomYearSuffix);
  w.boolean("SundayStart", m.mnuAmerican.checked);
  w.boolean("NoSunday", m.mnuNoSunday.checked);
  w.boolean("NoSaturday", m.mnuNoSaturday.checked);
  w.boolean("Promotion", m.mnuPromotionInclude.checked);
  w.boolean("NoGrid", m.mnuLayoutNoGrid.checked);
  w.plain("Language", d.LanguageLCID[0]);
  w.plain("CharSet", d.LanguageCharSet[0]);
  w.plain("CustomLang", d.LanguageSection[0]);
  if (m.mnuLanguageBilingual.checked && m.mnuLanguageBilingual.enabled) {
    w.text("Bilingual", QStringLiteral("True"));
    w.plain("Language2", d.LanguageLCID[1]);
    w.plain("CharSet2", d.LanguageCharSet[1]);
    w.plain("CustomLang2", d.LanguageSection[1]);
  }
  const int firstRectSlot = singlePage ? 0 : 1;
  if (pictures) {
    for (int n = firstRectSlot; n < kPageSlots; ++n)
      w.rect(kPicRect, n, d.PicLeft[n], d.PicTop[n], d.PicWidth[n], d.PicHeight[n]);
  }
  for (int n = firstRectSlot; n < kPageSlots; ++n)
    w.rect(kLogoRect, n, d.LogoPicLeft[n], d.LogoPicTop[n], d.LogoPicWidth[n], d.LogoPicHeight[n]);
  w.rect(kCalRect, -1, d.CalLeft, d.CalTop, d.CalWidth, d.CalHeight);
  for (int mo = 1; mo <= 12; ++mo) {
    for (int day = 1; day <= 31; ++day) {
      for (int k = -1; k <= 1; ++k) {
        const DayKeys& key = dayKeys(k, mo, day);
        if (d.DayHighlight(k, mo, day) != 0) w.plain(key.highlight, d.DayHighlight(k, mo, day));
        if (!d.DayLabel(k, mo, day).isEmpty()) w.coded(key.label, d.DayLabel(k, mo, day));
      }
    }
  }
  const std::pair<const char*, const MenuGroup<3>*> alignments[3] = {
      {"PromAlign", &m.mnuPromAlignH}, {"TitleAlign", &m.mnuTitleAlignH}, {"ExtraTextAlign", &m.mnuExtraTextJustifyH}};
  for (const auto& [key, group] : alignments) {
    // Each checked item writes the key; the last one stays.
    int last = -1;
    for (int i = 0; i < 3; ++i)
      if ((*group)[i].checked) last = i;
    if (last >= 0) w.plain(key, last);
  }
  w.plain("PaperSize", page.paperSize);
  w.plain("Highlight1", d.HighlightColour[0]);
  w.plain("Highlight2", d.HighlightColour[1]);
  w.plain("ShadeColour", d.ShadeColour);
  for (int n = 1; n < kPageSlots; ++n) {
    if (d.ExtraText[n].isEmpty()) continue;
    w.coded(slotKey("ExtraText", n), d.ExtraText[n]);
    w.rect(kTextRect, n, d.TxTLeft[n], d.TxTTop[n], d.TxTWidth[n], d.TxTHeight[n]);
  }
  if (!singlePage) {
    w.boolean("FrontPageBorder", m.mnuFPBorder.checked);
    w.plain("FrontPageBackgroundColour", d.FrontPageBackgroundColour);
    w.plain("FrontPageBorderColour", d.FrontPageBorderColour);
    w.coded("CalendarTitle", d.CalendarTitle);
    w.coded("FPText", d.FPText);
    w.rect(kTextRect, -1, d.TxTLeft[0], d.TxTTop[0], d.TxTWidth[0], d.TxTHeight[0]);
    w.rect(kCalTitleRect, -1, d.CalTitleLeft, d.CalTitleTop, d.CalTitleWidth, d.CalTitleHeight);
  }
  return w.finish(charSetCodePage(d.LanguageCharSet[0]));
}

bool readCalendarFile(const IniFile& ini, const QString& path, Document& d, MenuState& m, PageSetup& page) {
  // Start from an empty document: nothing of the previous calendar leaks into
  // fields the file leaves out. Font sizes and names stay where the file has
  // none (a single-page calendar stores no front-page fonts).
  {
    Document fresh;
    for (int n = 0; n < kFontElements; ++n) {
      fresh.ElementFont[n].Size = d.ElementFont[n].Size;
      fresh.ElementFont[n].Name = d.ElementFont[n].Name;
    }
    // What a skipped (Ignore) read leaves: a drawable year and thin lines.
    fresh.Year = QDate::currentDate().year() + 1;
    fresh.BorderStyle = 1;
    d = std::move(fresh);
  }
  Reader r(ini, path);
  StepRunner runner(QStringLiteral("Initiate Error"));
  std::vector<StepRunner::Step> steps;
  auto add = [&steps](StepRunner::Step s) { steps.push_back(std::move(s)); };

  // The calendar type decides the ranges read below: read it first.
  if (!runner.step([&] { d.CalenderType = r.integer("Calender Type "); })) return false;
  add([&] {
    int y = r.integer("Year");
    // Years outside 1582..9999 cannot be drawn: such a file loads as next year.
    if (y < 1582 || y > 9999) y = QDate::currentDate().year() + 1;
    d.Year = y;
  });
  for (int n = 0; n < kFontElements; ++n) {
    add([&, n] {
      ElementFontRecord& f = d.ElementFont[n];
      int size = r.integer(slotKey("Font Size ", n));
      if (size > 0) f.Size = size;
    });
    add([&, n] {
      QString name = r.text(slotKey("Font Name ", n));
      if (!name.isEmpty()) d.ElementFont[n].Name = name;
      d.ElementFont[n].Bold = r.flag(slotKey("Font Bold ", n));
      d.ElementFont[n].Italic = r.flag(slotKey("Font Italic ", n));
      d.ElementFont[n].Underline = r.flag(slotKey("Font Underline ", n));
    });
    add([&, n] { d.ElementFont[n].Color = r.longInt(slotKey("Font Color ", n)); });
  }
  add([&] { d.NumCols = r.integer("NumCols"); });
  add([&] { d.ColHeaders = r.text("ColHeaders"); });
  add([&] {
    QDate date = QDate::fromString(r.text("EDD").trimmed(), QStringLiteral("yyyy-M-d"));
    if (date.isValid()) d.EDD = fromQDate(date);
  });
  add([&] { d.BorderColor = r.longInt("Border Color "); });
  add([&] {
    d.BorderStyle = r.strictInteger("Border Style ");
    m.mnuBorderStyle.checked = d.BorderStyle != 1;
  });
  // A picture whose file is missing keeps its path: the page shows no picture
  // until the file is back, and the next save keeps it.
  for (int n = 0; n <= pictureRangeEnd(d.CalenderType); ++n) {
    add([&, n] {
      d.Picture[n] = r.picturePath(slotKey("Picture ", n));
      d.PictureCaption[n] = r.text(slotKey("Picture Caption ", n));
      d.PictureBorder[n] = r.flag(slotKey("Picture Border ", n));
    });
  }
  add([&] {
    for (int n = 0; n < kPageSlots; ++n) d.LogoPicture[n] = r.picturePath(slotKey("LogoPicture ", n));
  });
  add([&] {
    int code = r.longInt("PaperSize");
    if (isAcceptedPaperSize(code)) page.paperSize = code;
  });
  for (int n = 0; n < 4; ++n) add([&, n] { d.Margin[n] = r.integer(slotKey("Margin", n)); });
  add([&] {
    page.portrait = r.flag("Portrait ");
    m.mnuLandscape.checked = !page.portrait;
  });
  add([&] {
    m.mnuAmerican.checked = r.flag("SundayStart");
    for (int i = 0; i < 25; ++i) switchItem(m, i).checked = r.flag(kSwitchKeys[i]);
  });
  add([&] {
    // Older files say "RomanNumerals" instead of year format 1.
    int v = r.flag("RomanNumerals") ? 1 : r.integer("YearFormat");
    if (v < 0 || v >= int(m.mnuYearFormat.size())) {
      throw VbError(340, QStringLiteral("Control array element '%1' doesn't exist: key \"YearFormat\" in %2")
                             .arg(v)
                             .arg(path));
    }
    checkOnly(m.mnuYearFormat, v);
  });
  add([&] {
    m.mnuPromotionInclude.checked = r.flag("Promotion");
    m.mnuNoSunday.checked = r.flag("NoSunday");
    m.mnuNoSaturday.checked = r.flag("NoSaturday");
    m.mnuLayoutNoGrid.checked = r.flag("NoGrid");
  });
  // An alignment group with no item checked (centred) is saved without its
  // key; a missing key reads back as that, not as left.
  add([&] { checkOnly(m.mnuPromAlignH, r.has("PromAlign") ? r.integer("PromAlign") : -1); });
  add([&] { checkOnly(m.mnuTitleAlignH, r.has("TitleAlign") ? r.integer("TitleAlign") : -1); });
  add([&] { checkOnly(m.mnuExtraTextJustifyH, r.has("ExtraTextAlign") ? r.integer("ExtraTextAlign") : -1); });
  const bool anyPageRect = r.anyKey({"picleft", "pictop", "picwidth", "picheight", "logopicleft", "logopictop",
                                      "logopicwidth", "logopicheight"});
  for (int n = 0; n < kPageSlots; ++n) {
    add([&, n] {
      if (!anyPageRect) {
        d.PicLeft[n] = d.PicTop[n] = d.PicWidth[n] = d.PicHeight[n] = 0;
        d.LogoPicLeft[n] = d.LogoPicTop[n] = d.LogoPicWidth[n] = d.LogoPicHeight[n] = 0;
        return;
      }
      r.rect(kPicRect, n, d.PicLeft[n], d.PicTop[n], d.PicWidth[n], d.PicHeight[n]);
      r.rect(kLogoRect, n, d.LogoPicLeft[n], d.LogoPicTop[n], d.LogoPicWidth[n], d.LogoPicHeight[n]);
    });
  }
  add([&] { r.rect(kCalRect, -1, d.CalLeft, d.CalTop, d.CalWidth, d.CalHeight); });
  add([&] {
    d.LanguageLCID[0] = r.longInt("Language");
    d.LanguageCharSet[0] = r.longInt("CharSet");
    d.LanguageSection[0] = r.integer("CustomLang");
  });
  add([&] { m.mnuLanguageBilingual.checked = r.flag("Bilingual"); });
  add([&] {
    d.LanguageLCID[1] = r.longInt("Language2");
    d.LanguageCharSet[1] = r.longInt("CharSet2");
    d.LanguageSection[1] = r.integer("CustomLang2");
  });
  add([&] {
    d.HighlightColour[0] = r.longInt("Highlight1");
    d.HighlightColour[1] = r.longInt("Highlight2");
  });
  add([&] { d.CustomYearSuffix = r.text("CustomYearSuffix"); });
  // Each day's value is a step of its own: Ignore after a bad value skips
  // that value only, and the rest of the month is still read.
  for (int mo = 1; mo <= 12; ++mo) {
    for (int k = -1; k <= 1; ++k) {
      if (!r.anyDayKey(k, mo)) {
        for (int day = 1; day <= 31; ++day) {
          d.DayHighlight(k, mo, day) = 0;
          d.DayLabel(k, mo, day) = QString();
        }
        continue;
      }
      for (int day = 1; day <= 31; ++day) {
        const DayKeys& key = dayKeys(k, mo, day);
        add([&, k, mo, day] {
          d.DayHighlight(k, mo, day) = 0;
          d.DayHighlight(k, mo, day) = r.byte(key.highlight);
        });
        add([&, k, mo, day] { d.DayLabel(k, mo, day) = r.coded(key.label); });
      }
    }
  }
  add([&] {
    d.ShadeColour = r.text("ShadeColour").isEmpty() ? int(vbRGB(220, 220, 220)) : r.longInt("ShadeColour");
  });
  const bool anyExtraText = r.anyKey({"extratext", "txtleft", "txttop", "txtwidth", "txtheight"});
  for (int n = 1; n < kPageSlots; ++n) {
    add([&, n] {
      if (!anyExtraText) {
        d.ExtraText[n] = QString();
        d.TxTLeft[n] = d.TxTTop[n] = d.TxTWidth[n] = d.TxTHeight[n] = 0;
        return;
      }
      d.ExtraText[n] = r.coded(slotKey("ExtraText", n));
      r.rect(kTextRect, n, d.TxTLeft[n], d.TxTTop[n], d.TxTWidth[n], d.TxTHeight[n]);
    });
  }
  // Single-page calendars have no front page.
  m.mnuFPBorder.checked = false;
  d.FrontPageBackgroundColour = int(vbRGB(255, 255, 255));
  if (!isSinglePageType(d.CalenderType)) {
    add([&] { m.mnuFPBorder.checked = r.flag("FrontPageBorder"); });
    add([&] {
      if (!r.text("FrontPageBackgroundColour").isEmpty())
        d.FrontPageBackgroundColour = r.longInt("FrontPageBackgroundColour");
    });
    add([&] { d.FrontPageBorderColour = r.longInt("FrontPageBorderColour"); });
    add([&] {
      d.CalendarTitle = r.coded("CalendarTitle");
      d.FPText = r.coded("FPText");
    });
    add([&] { r.unnumberedRect(kTextRect, d.TxTLeft[0], d.TxTTop[0], d.TxTWidth[0], d.TxTHeight[0]); });
    add([&] { r.unnumberedRect(kCalTitleRect, d.CalTitleLeft, d.CalTitleTop, d.CalTitleWidth, d.CalTitleHeight); });
  }
  return runner.run(steps) == StepOutcome::Completed;
}

namespace {

void cannotOpen(const QString& path, const QString& problem) {
  msgBox(QStringLiteral("Could not open the calendar file\r\n") + path + QStringLiteral("\r\n\r\n") + problem,
         vbOKOnly | vbExclamation, QStringLiteral("Initiate Error"));
}

}  // namespace

bool Initiate(const QString& path) {
  if (app().MainWindowLoaded && !askToSaveChanges()) return false;

  // Only a regular file is read: the message says what else stands there.
  IniFile ini;
  FileProblem problem = FileProblem::None;
  ini.load(path, &problem);
  if (problem != FileProblem::None) {
    cannotOpen(path, readProblemMessage(QStringLiteral("The file"), problem, 0, QStringLiteral("a calendar file")));
    return false;
  }
  if (!ini.hasSection(kSection)) {
    cannotOpen(path, QStringLiteral("This is not a Daywright calendar file: it has no [Daywright] section."));
    return false;
  }

  DocumentHost& host = documentHost();
  host.setBusy(true);
  Document d = doc();
  MenuState m = menus();
  PageSetup page{printer().paperSize, printer().orientation == kPortrait};
  const bool ok = readCalendarFile(ini, path, d, m, page);
  if (!ok) {
    host.setBusy(false);
    return false;
  }

  d.FilePath = path;
  d.EasterDate = getEaster(d.Year);
  d.PesachDate = getPesach(d.Year);
  doc() = std::move(d);
  menus() = std::move(m);
  view().PageIndex = 0;
  view().YearOffset = 0;
  printer().paperSize = page.paperSize;
  const int orientation = page.portrait ? kPortrait : kLandscape;
  if (printer().orientation != orientation) setOrientation(orientation);
  menus().mnuLandscape.checked = !page.portrait;

  host.UpdateMenus();
  host.setCaption(kCaption + QStringLiteral(" [") + path + u']');
  host.clearPagePictures();
  host.updateTemplateMenus();
  checkFontSubstitution();
  setCharSetFactor();
  host.EnableMonthToolbar();
  host.showYear(doc().Year);
  // The first draw sees the week of this calendar, not the previous one's.
  if (!isWeekPlannerType(doc().CalenderType)) view().CurrentWeek = 1;
  host.mnuGTMonth_Click(1);
  doc().DocumentChanged = false;
  host.setBusy(false);
  return true;
}

bool SaveAll() {
  DocumentHost& host = documentHost();
  host.setBusy(true);
  const Document& d = doc();
  PageSetup page{printer().paperSize, !menus().mnuLandscape.checked};
  IniFile ini = buildCalendarFile(d, menus(), page);
  QString why;
  const bool ok = !d.FilePath.isEmpty() && ini.save(d.FilePath, &why);
  host.setBusy(false);
  if (!ok) {
    showIniWriteFailure(d.FilePath, why);
    return false;
  }
  // Readers through getINI see the new file.
  clearIniCache();
  doc().DocumentChanged = false;
  return true;
}

SaveAnswer SaveChanges() {
  const Document& d = doc();
  if (!d.DocumentChanged) return SaveAnswer::No;
  // Unattended runs do not save on their own.
  const int style = vbYesNoCancel | (app().requestMode() ? vbDefaultButton2 : 0);
  int answer;
  if (!d.FilePath.isEmpty()) {
    answer = msgBox(d.FilePath + QStringLiteral(" has changed.\r\rDo you want to save changes?"), style,
                    QStringLiteral("Save Changes"));
  } else {
    answer = msgBox(QStringLiteral("Do you want to save Changes?"), style,
                    QStringLiteral("Save changes (unsaved file)"));
  }
  if (answer == vbYes) return SaveAnswer::Yes;
  if (answer == vbNo) return SaveAnswer::No;
  return SaveAnswer::Cancel;
}

bool askToSaveChanges() {
  switch (SaveChanges()) {
    case SaveAnswer::No: return true;
    case SaveAnswer::Cancel: return false;
    case SaveAnswer::Yes: return documentHost().mnuSave1_Click();
  }
  return false;
}

}  // namespace dw
