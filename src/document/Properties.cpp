/*
 * Turns the open calendar, its menu switches and the printer set-up into plain text for message
 * boxes and other callers. The summary is built top to bottom in one string, with small helpers
 * that each return a finished piece or line. It only reads the calendar; the promotion text is the
 * one thing stored from here, and it lives in the settings rather than in the document.
 */
#include "document/Properties.h"

#include <cmath>

#include "base/App.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/LanguageTexts.h"
#include "document/MenuState.h"
#include "platform/LocaleText.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/PrinterList.h"
#include "platform/Scanner.h"
#include "platform/SettingsStore.h"

namespace dw {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A number with one decimal and no leading zero before the point
// (0 -> ".0", 10 -> "10.0"); halves round away from zero.
QString oneDecimal(double v) {
  // Works on whole tenths of the absolute value: 0.34 gives 3 and then ".3". The sign is added
  // only when a tenth remains, so -0.04 becomes ".0" and not "-.0".
  const long long tenths = std::llround(std::abs(v) * 10.0);
  QString s = (v < 0 && tenths != 0) ? QStringLiteral("-") : QString();
  if (tenths / 10 != 0) s += QString::number(tenths / 10);
  return s + u'.' + QString::number(tenths % 10);
}

// The cast to unsigned keeps a minus sign out of the text. Short values are padded to six digits,
// so 255 gives "0000FF"; longer ones are not cut.
QString colourText(int colour) {
  QString hex = QString::number(static_cast<unsigned int>(colour), 16).toUpper();
  return hex.rightJustified(6, u'0');
}

// A section other than 0 marks a custom language, whose name comes from the language texts and
// whose section number is shown. Otherwise the system's name for the locale is used and the number
// in brackets is the lcid.
QString languageLine(const QString& label, int section, int lcid) {
  if (section != 0) {
    return label + getLanguageText(section, QStringLiteral("LanguageName")) + QStringLiteral(" (Custom ") + QString::number(section) + QStringLiteral(") ") + kCrLf;
  }
  return label + getLocaleString(lcid, LOCALE_SLANGUAGE) + QStringLiteral(" (") + QString::number(lcid) +
         QStringLiteral(") ") + kCrLf;
}

QString fontLine(int slot, const ElementFontRecord& f) {
  QString s = u'\t' + QString::number(slot) + QStringLiteral(". ") + f.Name + u' ' + QString::number(f.Size) + u' ';
  if (f.Italic) s += QStringLiteral("Italic ");
  if (f.Bold) s += QStringLiteral("Bold ");
  if (f.Underline) s += QStringLiteral("Underline ");
  return s + u'(' + colourText(f.Color) + u')' + kCrLf;
}

// The order of the table is the order in the summary, and a new day-label switch appears there
// only once it has a row. The rows hold references into the menu state, so they are valid only as
// long as it is.
QString dayLabelSets(const MenuState& m) {
  struct Set {
    const MenuItem& item;
    const char* text;
  };
  const Set sets[] = {
      {m.mnuDLChristian[0], "Christian; "},
      {m.mnuDLChristian[1], "Christian2; "},
      {m.mnuDLOrthodox, "Orthodox; "},
      {m.mnuDLIslamic, "Islamic; "},
      {m.mnuDLJewish, "Jewish; "},
      {m.mnuDLNationalEvents[kNatBritish], "British; "},
      {m.mnuDLNationalEvents[kNatUSA], "USA; "},
      {m.mnuDLNationalEvents[kNatCanadian], "Canadian; "},
      {m.mnuDLNationalEvents[kNatDeutsche], "German; "},
      {m.mnuDLNationalEvents[kNatDutch], "Dutch; "},
      {m.mnuDLNationalEvents[kNatDanish], "Danish; "},
      {m.mnuDLNationalEvents[kNatIcelandic], "Icelandic; "},
      {m.mnuDLNationalEvents[kNatNorwegian], "Norwegian; "},
      {m.mnuDLNationalEvents[kNatFrench], "French; "},
      {m.mnuDLNationalEvents[kNatSpanish], "Spanish; "},
      {m.mnuDLNationalEvents[kNatMexican], "Mexican; "},
      {m.mnuDLMoon, "Moon Phases; "},
      {m.mnuDLWeekNos[0], "Week Nos(ISO); "},
      {m.mnuDLWeekNos[1], "Week Nos(US); "},
      {m.mnuDLWeekNos[2], "UK IR; "},
      {m.mnuDLdaylightsaving[0], "Daylight Saving (European); "},
      {m.mnuDLdaylightsaving[1], "Daylight Saving (N American); "},
      {m.mnuDLdaylightsaving[2], "Daylight Saving (Australasian); "},
  };
  QString s;
  for (const Set& set : sets)
    if (set.item.checked) s += QLatin1String(set.text);
  return s;
}

// Indexed by year offset plus 1, so offset -1 takes the first heading.
const char* const kYearHeadings[3] = {"Year - 1:", "Main Year:", "Year + 1:"};

}  // namespace

QString programVersionText() {
  // major.minor.revision; the build gives "major.minor" or all three.
  QStringList parts = QStringLiteral(DAYWRIGHT_VERSION).split(u'.');
  while (parts.size() < 3) parts << QStringLiteral("0");
  // Parts beyond the third are dropped, and the loop above has filled up a short version: "0.1"
  // gives "0.1.0".
  return parts.mid(0, 3).join(u'.');
}

// An empty SANE version text is taken to mean that scanning is not available.
QString aboutText() {
  QString t = QStringLiteral("Daywright Version: ") + programVersionText() + kCrLf + kCrLf;
  t += QStringLiteral("NB If information is critical,") + kCrLf +
       QStringLiteral("calendar predictions should be checked against an independent source.") + kCrLf + kCrLf;
  const QString sane = saneVersionText();
  t += sane.isEmpty() ? QStringLiteral("Scanning: SANE is not available.")
                      : QStringLiteral("SANE Version ") + sane + QStringLiteral(" (scanner access)");
  t += kCrLf + QStringLiteral("Moon phase symbols are drawn by Daywright itself.") + kCrLf + kCrLf;
  t += QStringLiteral("Preferred Folder:") + kCrLf + app().BaseFolder;
  return t;
}

void showAboutMessage() { msgBox(aboutText(), vbOKOnly, QStringLiteral("Daywright")); }

namespace {
// The character set number is part of the key, so each character set has its own promotion text.
// Reading and saving must both use this key, or a saved text would not be found again.
QString promotionKey() { return QStringLiteral("Company Promotion") + QString::number(doc().LanguageCharSet[0]); }
}  // namespace

// Falls back to the default given here while nothing is stored for the character set.
QString promotionText() {
  return getSetting(QStringLiteral("Preferences"), promotionKey(), QStringLiteral("Tollbrae Software Ltd"));
}

void savePromotionText(const QString& text) { saveSetting(QStringLiteral("Preferences"), promotionKey(), text); }

// Sections are appended in reading order, and most optional ones are left out when their switch is
// off or their text is empty.
QString getCalendarProperties(bool shortForm, bool withHeading) {
  const Document& d = doc();
  const MenuState& m = menus();
  const PrinterModel& p = printer();
  QString s;
  if (withHeading) s += QStringLiteral("Daywright Version: ") + programVersionText() + kCrLf;
  if (!d.FilePath.isEmpty()) s += d.FilePath + kCrLf;
  s += QStringLiteral("Template: ") + QString::number(d.CalenderType) + kCrLf;
  s += languageLine(QStringLiteral("Language: "), d.LanguageSection[0], d.LanguageLCID[0]);
  if (IsBilingual()) s += languageLine(QStringLiteral("Language2: "), d.LanguageSection[1], d.LanguageLCID[1]);
  s += QStringLiteral("Character Set: ") + QString::number(d.LanguageCharSet[0]) + kCrLf + kCrLf;
  s += QStringLiteral("Paper: ") + getPaperSizeName(p.paperSize) + u' ' +
       (p.orientation == kLandscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait")) + kCrLf;
  s += QStringLiteral("Margins (mm): ");
  // Margins are held in twips, about 56.7 to the millimetre, so 567 is shown as "10.0".
  for (int margin : d.Margin) s += oneDecimal(margin / 56.7) + u' ';
  s += kCrLf;
  if (m.mnuLayoutNoGrid.checked) s += QStringLiteral("No Grid Lines ") + kCrLf;
  s += QStringLiteral("Fonts: ");
  for (int slot = 0; slot < kFontElements; ++slot) {
    // Year planners have no front page, so no front-page fonts.
    if ((slot == kFontFrontTitle || slot == kFontFrontText) && isSinglePageType(d.CalenderType)) continue;
    s += fontLine(slot, d.ElementFont[slot]);
  }
  s += kCrLf;
  if (m.mnuPromotionInclude.checked) {
    // One line: the text's coded line breaks ("||") become blanks, as on the year planners.
    s += QStringLiteral("Promotion: ") + promotionText().replace(QStringLiteral("||"), QStringLiteral(" ")) + kCrLf;
  }
  if (m.mnuEasterMark.checked) s += QStringLiteral("Easter marked; ");
  if (m.mnuPesachMark.checked) s += QStringLiteral("Pesach marked; ");
  if (m.mnuAmerican.checked) s += QStringLiteral("Sunday start; ");
  if (m.mnuNoSunday.checked) s += QStringLiteral("Saturday Only weekend ");
  if (m.mnuNoSaturday.checked) s += QStringLiteral("Sunday Only weekend ");
  s += kCrLf;
  s += QStringLiteral("Predefined Day Labels: ") + dayLabelSets(m) + kCrLf + kCrLf;
  s += QStringLiteral("Pictures: ") + kCrLf;
  // Covers the front page and the twelve months of the main year only; the picture slots above 12,
  // which belong to the neighbouring years, are not listed.
  for (int page = 0; page <= 12; ++page) {
    if (d.Picture[page].isEmpty()) continue;
    s += QString::number(page) + QStringLiteral(": ") + d.Picture[page] + u' ';
    if (d.PictureBorder[page]) s += QStringLiteral(" (with border) ");
    if (!d.PictureCaption[page].isEmpty()) s += QStringLiteral("Caption:\"") + d.PictureCaption[page] + u'"';
    s += kCrLf;
  }
  s += kCrLf;
  if (shortForm) return s;

  s += QStringLiteral("User defined Events") + kCrLf;
  // k is the year offset: the year before, the calendar's year and the year after.
  for (int k = -1; k <= 1; ++k) {
    s += QLatin1String(kYearHeadings[k + 1]) + kCrLf;
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= 31; ++day) {
        // The loops ask for days 1 to 31 in every month, 31 February included, so DayLabel has to
        // accept such dates; DayHighlight below is called in the same way.
        const QString& label = d.DayLabel(k, month, day);
        if (!label.isEmpty())
          s += QString::number(day) + u'-' + QString::number(month) + QStringLiteral(": ") + label + kCrLf;
      }
    s += kCrLf;
  }
  s += kCrLf + QStringLiteral("Highlighted Dates") + kCrLf;
  for (int k = -1; k <= 1; ++k) {
    s += QLatin1String(kYearHeadings[k + 1]) + kCrLf;
    for (int month = 1; month <= 12; ++month) {
      // Month names are written only when the system character set is 0; otherwise the month is
      // given by number, such as "Month 3". The line appears even for a month without highlighted
      // days.
      s += app().SystemCharSet == 0 ? getUserMonthName(month, true) + QStringLiteral(": ")
                                    : QStringLiteral("Month ") + QString::number(month) + QStringLiteral(": ");
      for (int day = 1; day <= 31; ++day)
        if (d.DayHighlight(k, month, day) != 0) s += QString::number(day) + u' ';
      s += kCrLf;
    }
    s += kCrLf;
  }
  return s + kCrLf + kCrLf;
}

QString getPaperSizeName(int number) {
  static const char* const kNames[18] = {
      "Letter, 8 1/2 x 11 in.",       "Letter Small, 8 1/2 x 11 in.", "Tabloid, 11 x 17 in.",
      "Ledger, 17 x 11 in.",          "Legal, 8 1/2 x 14 in.",        "Statement, 5 1/2 x 8 1/2 in.",
      "Executive, 7 1/4 x 10 1/2 in.", "A3, 297 x 420 mm",            "A4, 210 x 297 mm",
      "A4 Small, 210 x 297 mm",       "A5, 148 x 210 mm",             "B4, 250 x 354 mm",
      "B5, 182 x 257 mm",             "Folio, 8 1/2 x 13 in.",        "Quarto, 215 x 275 mm",
      "10 x 14 in.",                  "11 x 17 in.",                  "Note, 8 1/2 x 11 in.",
  };
  // The table starts at code 1, hence the minus 1: code 9 reads entry 8, the A4 name. A new entry
  // must keep this order, and the bound here must follow the table's size.
  if (number >= 1 && number <= 18) return QLatin1String(kNames[number - 1]);
  return getOtherPaperSizeString(number);
}

QString getOtherPaperSizeString(int number) {
  const PrinterCapabilities caps = currentPrinterCapabilities();
  // A virtual printer is looked up even when it is not reachable; a real one that cannot be
  // reached gives an empty name, distinct from the text for an unknown size.
  if (!caps.reachable && !printer().isVirtual) return QString();
  if (const PaperChoice* paper = caps.paper(number)) return paper->name;
  return QStringLiteral("Undefined Paper Size");
}

void mnuFileProperties_Click() {
  // Uses the short form, which spares the box the day-by-day lists of three years.
  msgBox(getCalendarProperties(true, true), vbOKOnly, QStringLiteral("Calendar Properties ") + doc().FilePath);
}

}  // namespace dw
