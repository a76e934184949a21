/*
 * Turns a design, made of a background colour and four text samples, into a CSS sheet and stores
 * it in the style sheets folder. Sample 0 shapes the STRONG and P rules, samples 1 to 3 the link
 * selectors A, A:active and A:hover. Writing goes one way: the design becomes lines, the lines
 * become code page bytes, and the bytes go to disk after a question if the name is taken. The
 * calls share no changing state, only constant tables of sixteen colours and their names.
 */
#include "export/StyleSheet.h"

#include <QDir>
#include <QFileInfo>
#include <charconv>

#include "base/SafeFile.h"
#include "export/HtmlCalendar.h"
#include "platform/CodePage.h"
#include "platform/MsgBox.h"
#include "platform/Utilities.h"

namespace dw {

namespace {
// Sheets are plain text in the ANSI code page of Western scripts.
constexpr int kSheetCodePage = 1252;

// The point size in its shortest decimal form: 12, 14.25, 10.5.
QString sizeText(float size) {
  // to_chars ignores the locale, so the decimal sign is a point as CSS needs, and it adds no
  // closing zero, so the length comes from r.ptr: 14.25 gives 5 characters.
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, size);
  return QString::fromLatin1(buf, int(r.ptr - buf));
}

QString decoration(const StyleSample& s) {
  // Both marks are one value with a blank between them, as CSS reads them.
  if (s.underline && s.strikeout) return QStringLiteral("underline line-through");
  if (s.underline) return QStringLiteral("underline");
  if (s.strikeout) return QStringLiteral("line-through");
  return QStringLiteral("none");
}

// Closes the rule's brace itself, so callers must not add one. The quotes hold a font name with
// blanks together.
QString family(const StyleSample& s) { return u'"' + s.fontName + QStringLiteral("\",Arial, sans-serif}"); }

// The seven rules of a link selector, colour first.
void linkRules(QStringList& out, const QString& selector, const StyleSample& s) {
  // Every rule repeats the selector and opens a brace of its own, so each piece below has to end
  // with the closing one.
  const QString p = selector + QStringLiteral(" {");
  out << p + QStringLiteral("COLOR: ") + colourToHex(s.colour) + u'}'
      << p + QStringLiteral("FONT-FAMILY: ") + family(s)
      << p + QStringLiteral("FONT-SIZE: ") + sizeText(s.size) + QStringLiteral("pt}")
      << p + QStringLiteral("FONT-WEIGHT: ") + (s.bold ? QStringLiteral("bold}") : QStringLiteral("normal}"))
      << p + QStringLiteral("TEXT-DECORATION: ") + decoration(s) + u'}'
      << p + QStringLiteral("FONT-STYLE: ") + (s.italic ? QStringLiteral("italic}") : QStringLiteral("normal}"))
      << p + QStringLiteral("TEXT-TRANSFORM: none}");
}

// The sheet's text in its code page; a character the code page cannot hold
// is written as a CSS escape, which every reader of the sheet understands.
QByteArray sheetBytes(const QStringList& lines) {
  QByteArray out;
  for (const QString& line : lines) {
    // Going by code points rather than UTF-16 units gives a character beyond U+FFFF one escape
    // instead of two halves.
    for (uint cp : line.toUcs4()) {
      const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1);
      bool fits = false;
      const QByteArray bytes = cp < 0x80 ? ch.toLatin1() : encodeCodePage(ch, kSheetCodePage, &fits);
      // ASCII skips the encoder and leaves fits false, hence the second test of cp. The escape is
      // padded to six digits, the most CSS reads, so a hex digit that follows is not taken into
      // it: U+4E2D becomes \004E2D.
      if (cp < 0x80 || fits)
        out += bytes;
      else
        out += '\\' + QByteArray::number(cp, 16).toUpper().rightJustified(6, '0');
    }
    out += "\r\n";
  }
  return out;
}
}  // namespace

StyleSheetDesign defaultStyleSheetDesign() {
  StyleSheetDesign d;
  d.samples[0] = {QStringLiteral("Arial"), 14.25f, true, false, false, false, 0x000000};
  // Colours are 0x00BBGGRR, so 0xFF0000 is blue here, not red.
  for (int i = 1; i < 4; ++i) d.samples[i] = {QStringLiteral("Times New Roman"), 12, true, false, true, false, 0xFF0000};
  return d;
}

QString qbColorNames(int index) {
  static const char* const names[16] = {"Black", "Navy",   "Green", "Teal", "Maroon", "Purple", "Olive",  "Silver",
                                        "Gray",  "Blue",   "Lime",  "Cyan", "Red",    "Magenta", "Yellow", "White"};
  return index >= 0 && index < 16 ? QString::fromLatin1(names[index]) : QString();
}

// An index outside 0 to 15 gives 0, which is also black; only qbColorNames tells the two apart, by
// its null string.
uint32_t qbColour(int index) {
  // 0x00BBGGRR, in the order of the names above.
  static const uint32_t colours[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                       0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                       0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  return index >= 0 && index < 16 ? colours[index] : 0;
}

QStringList styleSheetLines(const StyleSheetDesign& d) {
  const StyleSample& y = d.samples[0];
  QStringList out;
  out << QStringLiteral("BODY {BACKGROUND-COLOR:") + colourToHex(d.background) + u'}'
      << QStringLiteral("STRONG {FONT-FAMILY: ") + family(y)
      << QStringLiteral("STRONG {COLOR: ") + colourToHex(y.colour) + u'}'
      << QStringLiteral("STRONG {FONT-SIZE: ") + sizeText(y.size) + QStringLiteral("pt}")
      << QStringLiteral("STRONG {FONT-WEIGHT: ") + (y.bold ? QStringLiteral("bold}") : QStringLiteral("normal}"))
      << QStringLiteral("STRONG {TEXT-DECORATION: ") + decoration(y) + u'}'
      << QStringLiteral("STRONG {FONT-STYLE: ") + (y.italic ? QStringLiteral("italic}") : QStringLiteral("normal}"))
      << QStringLiteral("STRONG {TEXT-TRANSFORM: none}");
  linkRules(out, QStringLiteral("A"), d.samples[1]);
  linkRules(out, QStringLiteral("A:active"), d.samples[2]);
  linkRules(out, QStringLiteral("A:hover"), d.samples[3]);
  // Paragraphs share font and colour with STRONG, but weight and style stay normal even when
  // sample 0 is bold, and no size is set.
  out << QStringLiteral("P {FONT-FAMILY: ") + family(y) << QStringLiteral("P {COLOR: ") + colourToHex(y.colour) + u'}'
      << QStringLiteral("P {FONT-WEIGHT: normal}") << QStringLiteral("P {FONT-STYLE: normal}");
  return out;
}

// Numbers are padded to two digits: 2 gives Style02.css, 100 gives Style100.css. The name is not
// reserved, so writeStyleSheet checks again.
QString proposeStyleSheetName() {
  return firstFreeName(
      QStringLiteral("Style.css"), [](int n) { return QStringLiteral("Style%1.css").arg(n, 2, 10, QLatin1Char('0')); },
      [](const QString& name) { return QFileInfo::exists(styleSheetsFolder() + u'/' + name); });
}

QString styleSheetLink(const QString& fileName) { return QStringLiteral("../Styles/") + fileName; }

StyleSheetWrite writeStyleSheet(const QString& fileName, const StyleSheetDesign& design) {
  const QString path = styleSheetsFolder() + u'/' + fileName;
  // No is the default button, and any answer but Yes leaves the old sheet untouched.
  if (QFileInfo::exists(path) &&
      msgBox(QStringLiteral("The CSS Stylesheet \"") + QDir::toNativeSeparators(path) +
                 QStringLiteral("\" already exists. \r\nDo you wish to overwrite this file?"),
             vbYesNo | vbExclamation | vbDefaultButton2, QStringLiteral("Overwrite File")) != vbYes)
    return StyleSheetWrite::Declined;
  // The new sheet replaces the old one only once it is complete on disk.
  QString error;
  // The user has already been told of the error when Failed is returned.
  if (!writeFileSafely(path, sheetBytes(styleSheetLines(design)), &error)) {
    msgBox(error, vbExclamation, QStringLiteral("Error during creating CSS File"));
    return StyleSheetWrite::Failed;
  }
  return StyleSheetWrite::Written;
}

}  // namespace dw
