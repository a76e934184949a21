/*
 * Writes the open calendar as a folder of web pages, and lists, opens, copies and deletes such
 * folders. CreateHTML makes the new folder, settles the style sheet, then queues steps of one or
 * two files each and runs them through StepRunner. The page builders and the picture steps meet
 * only in file names: twoDigits of the page number, 00 for the front page, walked with the same
 * HtmlPagePlan. Text is gathered in HtmlLines and turned into bytes by encodeHtmlText, whose
 * character set has to be the one the page names in its head. The file helpers tell of failure by
 * throwing VbError, which ends the step they run in.
 */
#include "export/HtmlCalendar.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

#include "base/App.h"
#include "base/ReadFile.h"
#include "base/SafeFile.h"
#include "document/CalendarTypes.h"
#include "document/PageNavigation.h"
#include "document/Document.h"
#include "document/PageRequest.h"
#include "export/PagesAhead.h"
#include "export/StyleSheet.h"
#include "export/WindowlessPages.h"
#include "page/MonthNames.h"
#include "pictures/JpegFile.h"
#include "platform/CharSets.h"
#include "platform/CodePage.h"
#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/Utilities.h"
#include "platform/WaitCursor.h"
#include "templates/TemplateKit.h"

namespace dw {

namespace {

const QString kLatin1 = QStringLiteral("iso-8859-1");
// An index page of 53 weeks is a few kilobytes; a larger file is not one.
constexpr qint64 kIndexPageLimit = qint64(1) << 20;
constexpr int kWriteError = 75;  // "Path/File access error"

// Page 3 gives "03". The links in the index, the frame pages and the picture files all take their
// names from here, so a change of width has to reach frameSet too, which spells out "00" and "01".
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Lines ended by carriage return and line feed.
class HtmlLines {
 public:
  // Each << ends a line. Pieces that belong on one line are joined with + first, which works
  // without brackets because + binds tighter than <<.
  HtmlLines& operator<<(const QString& line) {
    text_ += line + QStringLiteral("\r\n");
    return *this;
  }
  const QString& text() const { return text_; }

 private:
  QString text_;
};

// Turns the result of writeFileSafely into an exception, so that a failed write ends the running
// step. Only the file name, not the whole path, goes into the message.
void writeOrRaise(const QString& path, QByteArrayView bytes) {
  QString error;
  if (!writeFileSafely(path, bytes, &error))
    throw VbError(kWriteError, error + QStringLiteral(": ") + QFileInfo(path).fileName());
}

// charSet only picks the bytes; the caller has to have written the same name into the page's
// Content-Type line, or browsers read letters beyond ASCII wrongly.
void writeHtml(const QString& path, const HtmlLines& lines, const QString& charSet) {
  writeOrRaise(path, encodeHtmlText(lines.text(), charSet));
}

bool linksStyleSheet(const QString& sheet) { return sheet.endsWith(QLatin1String(".css"), Qt::CaseInsensitive); }

// An empty name, or one that does not end in .css, writes nothing. styleSheetLinkOf later searches
// a finished index page for the exact wording of this link, so the attributes, their order and the
// closing "> have to stay the same in both.
void styleLines(HtmlLines& out, const QString& sheet) {
  if (!linksStyleSheet(sheet)) return;
  out << QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"") + htmlEscape(sheet) + QStringLiteral("\">")
      << QStringLiteral("<style type=\"text/css\"></style>");
}

QString generatorLine() {
  // Only the first two parts of the version are shown; a version without a dot gets 0 as its
  // second part.
  const QStringList v = QStringLiteral(DAYWRIGHT_VERSION).split(u'.');
  return QStringLiteral("<meta name=\"GENERATOR\" content=\"Daywright ") + v.value(0, QStringLiteral("0")) + u'.' +
         v.value(1, QStringLiteral("0")) + QStringLiteral("\">");
}

// The value is escaped here, so callers pass plain text; the name goes in as it is and has to be a
// plain literal.
QString metaLine(const char* name, const QString& value) {
  return QStringLiteral("<meta name=\"") + QLatin1String(name) + QStringLiteral("\" content=\"") + htmlEscape(value) +
         QStringLiteral("\">");
}

// The maker's site as a link around inner, or inner alone when no address is set.
QString makerLink(const QString& suffix, const QString& inner, const QString& attributes = QString()) {
  // The address is escaped, but inner and attributes go in as markup. Callers therefore escape any
  // plain text in them beforehand and start attributes with a space.
  const QString site = webAddressSetting(QStringLiteral("HomePageAddress"));
  if (site.isEmpty()) return inner;
  return QStringLiteral("<a href=\"") + htmlEscape(site + suffix) + u'"' + attributes + u'>' + inner +
         QStringLiteral("</a>");
}

// The start page of a calendar with several pages. It sets up two frames: the index first, named
// WeekIndex or MonthIndex, and the page beside it, named Week or Month. The links in the index use
// that second name as their target, and DoPrint reaches the page as frames[1], so neither the
// names nor the order can change alone. The page frame opens on 00.html when there is a front
// page, otherwise on 01.html.
HtmlLines frameSet(const HtmlCalendarOptions& o, bool week) {
  const QString kind = week ? QStringLiteral("Week") : QStringLiteral("Month");
  HtmlLines out;
  out << QStringLiteral("<html>") << QStringLiteral("<head><meta http-equiv=\"Content-Type\"")
      << QStringLiteral("content=\"text/html; charset=iso-8859-1\">") << metaLine("description", o.description)
      << metaLine("keywords", o.keywords)
      << generatorLine() + QStringLiteral("<title>") + htmlEscape(o.title) + QStringLiteral("</title>")
      << QStringLiteral("</head>")
      << (week ? QStringLiteral("<frameset cols=\"20%,80%\" border=\"0\">")
               : QStringLiteral("<frameset cols=\"15%,85%\" border=\"0\">"))
      << QStringLiteral("<frame src=\"%1Index.html\" name=\"%1Index\">").arg(kind)
      << QStringLiteral("<frame src=\"%1.html\" name=\"%2\">").arg(o.frontPage ? QStringLiteral("00") : QStringLiteral("01"), kind)
      << QStringLiteral("<noframes>") << QStringLiteral("<body>")
      << QStringLiteral("<h1>HTML Calendar created by Daywright</h1>")
      << QStringLiteral("<p>") + makerLink(QString(), QStringLiteral("Tollbrae Software Ltd")) + QStringLiteral("</p>")
      << QStringLiteral("<p>This page requires a browser capable of handling frames. </p>")
      << QStringLiteral("<p>&nbsp;</p>") << QStringLiteral("</body>") << QStringLiteral("</noframes>")
      << QStringLiteral("</frameset>") << QStringLiteral("</html>");
  return out;
}

QString weekCell(int week, bool first) {
  const QString nn = twoDigits(week);
  return (first ? QStringLiteral("<td valign=\"top\">") : QStringLiteral("<td>")) + QStringLiteral("<a href=\"") + nn +
         QStringLiteral(".html\" target=\"Week\">") + nn + QStringLiteral("</a></td>");
}

void weekRows(HtmlLines& out, const HtmlCalendarOptions& o, const HtmlPagePlan& plan) {
  // A plan with step 2 has pages for the odd weeks only, which fit in two columns; otherwise every
  // week has its link and the table takes three. The front page link spans the full width in both
  // cases.
  const bool twoColumns = plan.step == 2;
  if (o.frontPage)
    out << QStringLiteral("<tr>")
        << QStringLiteral("<td valign=\"top\" colspan=\"%1\"><a href=\"00.html\" target=\"Week\">Front</a></td>")
               .arg(twoColumns ? 2 : 3)
        << QStringLiteral("</tr>");
  if (twoColumns) {
    // The left column holds 1, 3 ... 27 and the right one r + 28, thus 29 ... 53. The last right
    // cell is 25 + 28 = 53; row 27 would give 55 and gets no second cell.
    for (int r = 1; r <= 27; r += 2) {
      out << QStringLiteral("<tr>") << weekCell(r, true);
      if (r < 26) out << weekCell(r + 28, false);
      out << QStringLiteral("</tr>");
    }
  } else {
    // Eighteen rows hold 1-18, 19-36 and 37-53. Row 17 ends with 17 + 36 = 53, while row 18 would
    // reach 54 and stops after two cells.
    for (int r = 1; r <= 18; ++r) {
      out << QStringLiteral("<tr>") << weekCell(r, true) << weekCell(r + 18, false);
      if (r < 18) out << weekCell(r + 36, false);
      out << QStringLiteral("</tr>");
    }
  }
}

void monthRows(HtmlLines& out, const HtmlCalendarOptions& o, const HtmlPagePlan& plan) {
  const QString head = QStringLiteral("<tr><td align=\"Left\" valign=\"Top\" ><a href=\"");
  if (o.frontPage) out << head + QStringLiteral("00.html\" target=\"Month\">Front</a></td></tr>");
  // Runs through the same numbers as the page loops in CreateHTML, so each link has its file. With
  // last 12 and step 3 the links are 01, 04, 07 and 10, each named after the month with that
  // number. The step has to be at least 1 or the loop never ends.
  for (int n = 1; n <= plan.last; n += plan.step) {
    const QString name = o.fullMonthNames ? GetMonth(n, 0) : GetMonthAbbrev(n, 0, false);
    out << head + twoDigits(n) + QStringLiteral(".html\" target=\"Month\">") + htmlEscape(name) +
               QStringLiteral(" </a></td></tr>");
  }
}

// The page of links in the left frame. Unlike the frame set and the frame pages, which name
// iso-8859-1, it is written in the character set of the calendar's language, since it shows month
// names; the caller has to encode it with the same charSet.
HtmlLines indexPage(const HtmlCalendarOptions& o, const HtmlPagePlan& plan, const QString& charSet) {
  const bool week = plan.kind == HtmlPagePlan::Week;
  HtmlLines out;
  out << QStringLiteral("<html>") << QStringLiteral("<head><meta http-equiv=\"Content-Type\"")
      << QStringLiteral("content=\"text/html; charset=") + charSet + QStringLiteral("\">")
      << metaLine("description", o.description) << metaLine("keywords", o.keywords);
  styleLines(out, o.styleSheet);
  out << generatorLine()
      << (week ? QStringLiteral("<title>Week Index - ") : QStringLiteral("<title>Month Index - ")) + htmlEscape(o.title) +
             QStringLiteral("</title>")
      << QStringLiteral("</head>")
      << QStringLiteral("<body bgcolor = \"%1\" link=\"%2\" vlink=\"%3\" alink=\"%4\">")
             .arg(colourToHex(o.background), colourToHex(o.link), colourToHex(o.visited), colourToHex(o.active));
  // The script prints the second frame of the parent, the page itself. It takes the focus first
  // because browsers may otherwise print the frame that was clicked, here the index.
  if (o.printing)
    out << QStringLiteral("<script Language = \"JavaScript\"><!--") << QStringLiteral("function DoPrint() {")
        << QStringLiteral("parent.frames[1].focus();") << QStringLiteral("parent.frames[1].print()")
        << QStringLiteral("}") << QStringLiteral("// --></script>");
  out << QStringLiteral("<div Align = \"Left\">")
      << QStringLiteral("<table border=\"%1\">").arg(o.tableBorder ? 1 : 0)
      << QStringLiteral("<caption align=\"top\"><font color=\"") + colourToHex(o.text) + QStringLiteral("\" face=\"") +
             htmlEscape(doc().ElementFont[0].Name) + QStringLiteral("\"><strong>") + QString::number(doc().Year) +
             QStringLiteral("</strong></font></caption>");
  if (week) weekRows(out, o, plan);
  else monthRows(out, o, plan);
  out << QStringLiteral("</table>") << QStringLiteral("</div>");
  // Goes with the script above and with the step that copies printer.gif: all three depend on
  // o.printing.
  if (o.printing) out << QStringLiteral("<p><img src=\"printer.gif\" onclick=\"DoPrint()\"></p>");
  out << QStringLiteral("<p>") +
             makerLink(QStringLiteral("/Daywright/"), QStringLiteral("<img src=\"dw.gif\" border=\"0\">"),
                       QStringLiteral(" target=\"_blank\"")) +
             QStringLiteral("</p>")
      << QStringLiteral("</body>") << QStringLiteral("</html>");
  return out;
}

// Page 0 is the front page.
HtmlLines framePage(const HtmlCalendarOptions& o, const HtmlPagePlan& plan, int page) {
  HtmlLines out;
  out << QStringLiteral("<html>") << QStringLiteral("<head><meta http-equiv=\"Content-Type\"")
      << QStringLiteral("content=\"text/html; charset=iso-8859-1\">");
  // Without the printing option the page also asks the browser not to offer its image toolbar, and
  // the body tag below turns off the context menu.
  if (!o.printing) out << QStringLiteral("<meta http-equiv=\"imagetoolbar\" content=\"no\">");
  // Week pages carry no month name: week 3 is not "March".
  QString description = o.description;
  if (page > 0 && plan.kind != HtmlPagePlan::Week) description = GetMonth(page, 0) + u' ' + description;
  out << QStringLiteral("<meta name=\"description\" ")
      << QStringLiteral("content=\"") + htmlEscape(description) + QStringLiteral("\">")
      << QStringLiteral("<meta name=\"keywords\" ")
      << QStringLiteral("content=\"") + htmlEscape(o.keywords) + QStringLiteral("\">");
  styleLines(out, o.styleSheet);
  out << generatorLine() << QStringLiteral("<title>") + htmlEscape(o.title) + QStringLiteral("</title>")
      << QStringLiteral("</head>") << QStringLiteral("<body bgcolor=\"") + colourToHex(o.background) + u'"';
  if (!o.printing) out << QStringLiteral(" oncontextmenu = \"return false\"");
  out << QStringLiteral(">") << QStringLiteral("<div Align = \"Center\">");
  // The pictures keep their number even in a single-page calendar, whose page is index.html but
  // whose picture is 01.jpg.
  const QString nn = twoDigits(page);
  const QString img = QStringLiteral("<img src=\"") + nn + QStringLiteral(".jpg\" align=\"center\" >");
  // Duplex types show the picture page, such as 03P.jpg, above the month itself. The front page
  // has one picture in every type, matching the step that writes only 00.jpg for it.
  if (page > 0 && isDuplexType(doc().CalenderType))
    out << QStringLiteral("<img src=\"") + nn + QStringLiteral("P.jpg\" align=\"center\" ><br><br>");
  out << img << QStringLiteral("</div>") << QStringLiteral("</body>") << QStringLiteral("</html>");
  return out;
}

// The drawn page picture as a JPEG file at quality 100.
void writePicture(const QImage& picture, const QString& path) {
  // A page that could not be drawn arrives as a null image. Raising an error here keeps it from
  // passing unnoticed: the file is then counted as missing at the end.
  if (picture.isNull()) throw VbError(kWriteError, QStringLiteral("The page was not drawn: ") + QFileInfo(path).fileName());
  QString error;
  const QByteArray jpeg = encodeJpeg(picture, 100, &error);
  if (jpeg.isEmpty()) throw VbError(26001, error);
  writeOrRaise(path, jpeg);
}

// Copies a shipped icon of the program folder into the calendar; a missing
// one is reported and the calendar goes on without it.
void copyIcon(const QString& name, const QString& folder) {
  const QString source = app().programFolder + QStringLiteral("Calenders/HTML/") + name;
  QByteArray bytes;
  // Anything that cannot be read as a plain file within the limit is treated as missing. The
  // return is a normal one, so the step succeeds and the icon is not counted among the unwritten
  // files; a failed write of the copy does raise an error.
  if (readRegularFile(source, kIndexPageLimit, bytes) != FileProblem::None) {
    msgBox(source + QStringLiteral(" not found"), vbExclamation, QStringLiteral("Missing File"));
    return;
  }
  writeOrRaise(folder + u'/' + name, bytes);
}

// The bytes of a plain file of at most limit bytes; what else stands at the
// path, or a larger file, raises errorNumber with the reason and the path.
QByteArray readOrRaise(const QString& path, qint64 limit, int errorNumber) {
  QByteArray bytes;
  const FileProblem p = readRegularFile(path, limit, bytes);
  if (p != FileProblem::None) throw VbError(errorNumber, readProblemMessage(path, p));
  return bytes;
}

// Copies a plain file (up to 256 MiB); a failure raises the step's error.
void copyRegularFile(const QString& from, const QString& to) {
  writeOrRaise(to, readOrRaise(from, qint64(256) << 20, kWriteError));
}

// The local file a style sheet address names by its full path or as a file
// URL (a sheet chosen outside the web calendars' folder); empty for an
// address relative to the calendar's folder or on the web.
QString localStyleSheetFile(const QString& address) {
  // The path test comes first because a Windows path such as C:/sheets/blue.css would be read as a
  // URL with the scheme "c" and not be recognised as local. An address like ../Styles/blue.css has
  // no scheme and gives an empty result.
  if (QDir::isAbsolutePath(address)) return address;
  const QUrl url(address);
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Copies a sheet from outside into the Styles folder and gives its link,
// "../Styles/" and its name as the sheets kept there are linked: a link to a
// local path is lost when the calendar is uploaded or copied. A sheet of that
// name with other contents stays; the copy then takes the first free name of
// name01.css ... name99.css, and one with the same contents is linked again.
QString styleSheetIntoStyles(const QString& path) {
  const QByteArray bytes = readOrRaise(path, kIndexPageLimit, 53);
  const QFileInfo source(path);
  const QString folder = styleSheetsFolder() + u'/';
  // True when the name cannot be used for this sheet: something stands there that has other
  // contents or cannot be read as a plain file. A missing name and an equal copy both count as
  // usable.
  auto heldElsewhere = [&](const QString& name) {
    if (pathKind(folder + name) == PathKind::Missing) return false;
    QByteArray there;
    return readRegularFile(folder + name, kIndexPageLimit, there) != FileProblem::None || there != bytes;
  };
  // The base name keeps its inner dots: for my.blue.css the first numbered name is my.blue01.css.
  // The number is put into its own short literal before joining, so a percent sign in the file
  // name is not taken for a placeholder.
  const QString name = firstFreeName(
      source.fileName(),
      [&](int n) { return source.completeBaseName() + QStringLiteral("%1.").arg(n, 2, 10, QLatin1Char('0')) + source.suffix(); },
      heldElsewhere);
  // firstFreeName gives back its last candidate untested, so the name is checked once more. After
  // this line the name is either missing or holds the same bytes, and only the missing one is
  // written.
  if (heldElsewhere(name)) throw VbError(58, QStringLiteral("File already exists: ") + folder + name);
  if (pathKind(folder + name) == PathKind::Missing) {
    if (!QDir().mkpath(folder)) throw VbError(kWriteError, QStringLiteral("Path/File access error: ") + folder);
    writeOrRaise(folder + name, bytes);
  }
  return styleSheetLink(name);
}

void makeFolder(const QString& path) {
  QFileInfo info(path);
  // exists() follows links and says no for a link whose target is gone, so the link itself is
  // asked about as well.
  if (info.exists() || info.isSymLink()) throw VbError(58, QStringLiteral("File already exists"));
  // The folder of all web calendars is made again when it went missing.
  if (!QDir().mkpath(QFileInfo(path).path()) || !QDir().mkdir(path))
    throw VbError(kWriteError, QStringLiteral("Path/File access error: ") + QDir::toNativeSeparators(path));
}

// The way back from htmlCharSetName: "windows-1253" loses its first 8 characters and gives 1253. A
// name added there has to be known here too, as 0 stands for iso-8859-1 and makes encodeHtmlText
// write letters outside Latin-1 as numeric references.
int codePageOfHtmlCharSet(const QString& name) {
  if (name.startsWith(QLatin1String("windows-"))) return name.mid(8).toInt();
  if (name == QLatin1String("x-sjis")) return 932;
  if (name == QLatin1String("ks_c_5601-1987")) return 949;
  if (name == QLatin1String("gb_2312-80")) return 936;
  if (name == QLatin1String("big5")) return 950;
  return 0;
}

QString htmlUnescape(QString s) {
  // At most 7 digits are taken, so the number fits in a uint. Zero, surrogates and values above
  // 0x10FFFF are dropped from the text, as they are no characters.
  static const QRegularExpression numeric(QStringLiteral("&#(\\d{1,7});"));
  QString out;
  qsizetype from = 0;
  for (auto it = numeric.globalMatch(s); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += QStringView(s).mid(from, m.capturedStart() - from);
    const uint cp = m.captured(1).toUInt();
    if (cp > 0 && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF)) out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1);
    from = m.capturedEnd();
  }
  out += QStringView(s).mid(from);
  out.replace(QLatin1String("&quot;"), QLatin1String("\""));
  out.replace(QLatin1String("&lt;"), QLatin1String("<"));
  out.replace(QLatin1String("&gt;"), QLatin1String(">"));
  // The ampersand comes last: "&amp;lt;" has to become "&lt;", and replacing &amp; any earlier
  // would turn it into "<".
  out.replace(QLatin1String("&amp;"), QLatin1String("&"));
  return out;
}

// Whether a calendar's index page is there to open; when it is not, says so
// (shown: the page's path as the message names it).
bool indexPageThere(const QString& index, const QString& shown) {
  const PathKind kind = pathKind(index);
  if (kind == PathKind::Regular) return true;
  msgBox(kind == PathKind::Missing ? QStringLiteral("Sorry, cannot find ") + shown
                                   : QStringLiteral("Sorry, ") + shown + QStringLiteral(" is not a regular file"),
         vbExclamation, QStringLiteral("Open Web Calendar"));
  return false;
}

}  // namespace

// A type that prints only its shown page gives one page with last and step 1, so the loops over
// the plan run exactly once. For the other types pageRun supplies the last page and the step, and
// whether the pages are weeks.
HtmlPagePlan htmlPagePlan(int type) {
  if (printsShownPageOnly(type)) return {HtmlPagePlan::Single, 1, 1};
  const PageRun run = pageRun(type);
  return {run.weeks ? HtmlPagePlan::Week : HtmlPagePlan::Month, run.last, run.step};
}

// BaseFolder is joined without a separator and therefore has to end in one.
QString htmlCalendarsFolder() { return app().BaseFolder + QStringLiteral("Calenders/HTML"); }

QString styleSheetsFolder() { return htmlCalendarsFolder() + QStringLiteral("/Styles"); }

// The name becomes one part of a path below htmlCalendarsFolder, or of the Styles folder for a
// sheet. A separator or ".." would lead to another folder, an empty name or "." to the parent
// folder itself, and Styles holds the sheets that the calendars share. The check ignores case
// because "styles" is the same folder on Windows.
bool isPlainHtmlName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  if (name.compare(QLatin1String("Styles"), Qt::CaseInsensitive) == 0) return false;
  for (QChar c : name)
    if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) return false;
  return true;
}

QString plainHtmlNameAdvice(const QString& what) {
  return QStringLiteral("Please give the ") + what +
         QStringLiteral(": not empty, without \"/\", \"\\\" or control characters, and not \".\", \"..\" or \"Styles\".");
}

QString firstFreeName(const QString& first, const std::function<QString(int)>& numbered,
                      const std::function<bool(const QString&)>& taken) {
  QString name = first;
  // Tries first, then numbered(1) to numbered(99), and stops at the first name not taken. If 98
  // and all before it are taken, numbered(99) comes back without a test, so the caller has to
  // check the result when a clash matters.
  for (int n = 1; n <= 99 && taken(name); ++n) name = numbered(n);
  return name;
}

QString htmlEscape(const QString& text) { return text.toHtmlEscaped(); }

// The name serves both the page's head and encodeHtmlText. Character sets not listed get
// iso-8859-1, where letters that do not fit are still shown through numeric references.
QString htmlCharSetName(int charSet) {
  switch (charSet) {
    case kJapaneseCharSet: return QStringLiteral("x-sjis");
    case kHangeulCharSet: return QStringLiteral("ks_c_5601-1987");
    case kSimplifiedChineseCharSet: return QStringLiteral("gb_2312-80");
    case kTraditionalChineseCharSet: return QStringLiteral("big5");
    case kGreekCharSet: case kTurkishCharSet: case kVietnameseCharSet: case kHebrewCharSet:
    case kArabicCharSet: case kBalticCharSet: case kRussianCharSet: case kThaiCharSet:
    case kEastEuropeanCharSet:
      return QStringLiteral("windows-%1").arg(charSetCodePage(charSet));
    default: return kLatin1;
  }
}

// Writes each character as a byte where the character set has it and as a numeric reference where
// not, so no text is lost. In iso-8859-1 é (233) becomes the byte E9, while the euro sign (8364)
// becomes "&#8364;". Going by code points rather than QChars keeps a surrogate pair together as
// one reference. Markup characters pass unchanged, so plain text has to go through htmlEscape
// first.
QByteArray encodeHtmlText(const QString& text, const QString& charSetName) {
  const int codePage = codePageOfHtmlCharSet(charSetName);
  QByteArray out;
  out.reserve(text.size());
  const QList<uint> points = text.toUcs4();
  for (uint cp : points) {
    if (cp < 0x80) {
      out += char(cp);
      continue;
    }
    // Browsers read iso-8859-1 as windows-1252: only its own letters are written as bytes.
    if (codePage == 0 && cp >= 0xA0 && cp <= 0xFF) {
      out += char(cp);
      continue;
    }
    if (codePage != 0) {
      bool fits = false;
      // Each character is encoded alone, so one that the code page lacks does not affect its
      // neighbours.
      const QByteArray bytes = encodeCodePage(QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1), codePage, &fits);
      if (fits) {
        out += bytes;
        continue;
      }
    }
    out += "&#" + QByteArray::number(cp) + ';';
  }
  return out;
}

// Gives true only when every queued file was accounted for; the answer to the closing question
// does not change the result. After an abort or with files missing, what was already written stays
// in the folder, and makeFolder then refuses the same name until that folder is deleted.
bool CreateHTML(PageDrawer& pages, const HtmlCalendarOptions& given, float zoom) {
  // A copy, because the style sheet address may be replaced below by a link into the Styles
  // folder. The queued steps read this copy by reference, so the sheet has to be settled before
  // they run.
  HtmlCalendarOptions o = given;
  if (!isPlainHtmlName(o.folderName)) {
    msgBox(plainHtmlNameAdvice(QStringLiteral("web calendar a plain folder name")), vbExclamation, QStringLiteral("Error creating HTML Calendar"));
    return false;
  }
  WaitCursor wait;
  const QString folder = htmlCalendarsFolder() + u'/' + o.folderName;
  const HtmlPagePlan plan = htmlPagePlan(doc().CalenderType);
  const bool single = plan.kind == HtmlPagePlan::Single;
  const bool duplex = isDuplexType(doc().CalenderType);
  const QString indexCharSet = htmlCharSetName(doc().LanguageCharSet[0]);
  PageRequest shownPage = shownPageRequest();
  // Every page is requested from this one through goneTo with the same year offset, so all
  // pictures share the zoom given.
  shownPage.zoom = zoom;

  StepRunner steps(QStringLiteral("Error creating HTML Calendar"));
  steps.setMessageText([](int n, const QString& d) { return u'[' + QString::number(n) + QStringLiteral("] ") + d; });
  // The folder must be new: a calendar that stands there is never written into.
  bool made = false;
  // An ignored failure lets step() succeed while made stays false. Going on would then write into
  // a folder that this run did not create.
  if (!steps.step([&] { makeFolder(folder); made = true; }) || !made) return false;
  if (const QString sheet = localStyleSheetFile(o.styleSheet); !sheet.isEmpty()) {
    bool copied = false;
    if (!steps.step([&] { o.styleSheet = styleSheetIntoStyles(sheet); copied = true; })) return false;
    // Ignored: the pages link no sheet rather than a path on this computer.
    if (!copied) o.styleSheet.clear();
  }

  // Each step tells how many files it writes and counts those it wrote: a
  // step that fails (answered Ignore) leaves the rest of its files missing.
  std::vector<StepRunner::Step> list;
  // One entry per step, holding the files it still owes. The steps keep an index and not a
  // pointer, because the vector may move its entries while further steps are added.
  std::vector<int> unwritten;
  auto add = [&](int files, std::function<void(int& written)> write) {
    const size_t i = unwritten.size();
    unwritten.push_back(0);
    list.push_back([&unwritten, i, files, write] {
      // Counts afresh on each attempt. If a duplex step writes 03P.jpg and then fails on 03.jpg, 2
      // - 1 = 1 file is entered as missing; a successful Retry sets the entry back to 0.
      int written = 0;
      try {
        write(written);
        unwritten[i] = 0;
      } catch (...) {
        unwritten[i] = files - written;
        // The error has to travel on, or StepRunner would take the step as done and ask nothing.
        throw;
      }
    });
  };
  if (!single) {
    const bool week = plan.kind == HtmlPagePlan::Week;
    // The steps run only in steps.run further down. They may refer to variables of this function,
    // but values local to this block or to a loop, such as week, n and name, are captured by copy.
    add(1, [&, week](int&) { writeHtml(folder + QStringLiteral("/index.html"), frameSet(o, week), kLatin1); });
    add(1, [&, week](int&) {
      writeHtml(folder + (week ? QStringLiteral("/WeekIndex.html") : QStringLiteral("/MonthIndex.html")),
                indexPage(o, plan, indexCharSet), indexCharSet);
    });
  }
  if (o.frontPage) add(1, [&](int&) { writeHtml(folder + QStringLiteral("/00.html"), framePage(o, plan, 0), kLatin1); });
  for (int n = 1; n <= plan.last; n += plan.step) {
    // A single-page calendar's page is the folder's index.html.
    const QString name = single ? QStringLiteral("index") : twoDigits(n);
    add(1, [&, n, name](int&) { writeHtml(folder + u'/' + name + QStringLiteral(".html"), framePage(o, plan, n), kLatin1); });
  }
  add(1, [&](int&) { writeOrRaise(folder + QStringLiteral("/autorun.inf"), "[autorun]\r\nOPEN=index.html\r\n"); });
  // The pictures of the pages are drawn ahead on several threads while the
  // steps before them run, and taken in page order; a step run again (Retry)
  // draws its page here.
  QList<int> pageNumbers;
  if (o.frontPage) pageNumbers.append(0);
  for (int n = 1; n <= plan.last; n += plan.step) pageNumbers.append(n);
  const int threads = pageThreads(showPictures() && std::any_of(pageNumbers.begin(), pageNumbers.end(), [&](int n) {
                                    return n != 0 && !shownPage.goneTo(n, shownPage.yearOffset).picture().isEmpty();
                                  }));
  // Declared, like pageNumbers and drawNumber, before the PagesAhead object whose function refers
  // to it, so that these are destroyed only after that object.
  const DrawingState state;
  auto drawNumber = [&](int n) { return pages.drawPage(shownPage.goneTo(n, shownPage.yearOffset), false); };
  struct Drawn {
    ExportPage page;
    QList<MessageRequest> messages;
  };
  PagesAhead<Drawn> ahead(int(pageNumbers.size()), threads, threads + 1, [&](int i) {
    Drawn drawn;
    // Messages that arise while a page is drawn ahead are collected with it, and pageOf tells them
    // when the page's own step takes it.
    drawn.messages = state.drawHere([&] { drawn.page = drawNumber(pageNumbers[i]); });
    return drawn;
  });
  QSet<int> taken;
  auto pageOf = [&](int n) {
    const int i = int(pageNumbers.indexOf(n));
    if (threads <= 1 || taken.contains(i)) return drawNumber(n);
    // Marked before the page is taken, so that if taking or writing it fails, a Retry finds the
    // mark and draws the page anew instead of asking for it twice.
    taken.insert(i);
    Drawn drawn = ahead.take(i);
    tellCollected(drawn.messages);
    return drawn.page;
  };
  if (o.frontPage) add(1, [&](int&) { writePicture(pageOf(0).pic1, folder + QStringLiteral("/00.jpg")); });
  for (int n = 1; n <= plan.last; n += plan.step)
    add(duplex ? 2 : 1, [&, n](int& written) {
      const ExportPage page = pageOf(n);
      if (duplex) {
        writePicture(page.pic2, folder + u'/' + twoDigits(n) + QStringLiteral("P.jpg"));
        // Counted only after the file is written. The last file needs no count, since a step that
        // ends normally clears its whole entry.
        ++written;
      }
      writePicture(page.pic1, folder + u'/' + twoDigits(n) + QStringLiteral(".jpg"));
    });
  add(1, [&](int&) { copyIcon(QStringLiteral("dw.gif"), folder); });
  if (o.printing) add(1, [&](int&) { copyIcon(QStringLiteral("printer.gif"), folder); });
  if (steps.run(list) == StepOutcome::Aborted) return false;
  // Sums what the ignored failures left out. An icon that was only reported as not found is not
  // part of this number.
  const int missing = std::accumulate(unwritten.begin(), unwritten.end(), 0);

  // The wait cursor ends before the closing messages, which wait for the user.
  wait.end();
  const QString shown = QDir::toNativeSeparators(folder);
  if (missing > 0) {
    // Nothing to view: the calendar lacks pages, pictures or links.
    msgBox(QStringLiteral("HTML Calendar in ") + shown + QStringLiteral(" is incomplete: ") + QString::number(missing) +
               (missing == 1 ? QStringLiteral(" file") : QStringLiteral(" files")) +
               QStringLiteral(" could not be written and ") + (missing == 1 ? QStringLiteral("is") : QStringLiteral("are")) +
               QStringLiteral(" missing."),
           vbExclamation, QStringLiteral("HTML Calendar"));
    return false;
  }
  if (msgBox(QStringLiteral("HTML Calendar has been created and is located in ") + shown +
                 QStringLiteral("\r\n\r\nThis can be: \r\n* uploaded to your webspace\r\n* copied to a location on your "
                                "network\r\n* copied to a folder on your PC\r\n* copied to a CD-ROM\r\n* copied to a "
                                "floppy disk\r\n\r\nDo you want to view it now?"),
             vbYesNo | vbQuestion, QStringLiteral("HTML Calendar")) == vbYes) {
    const QString index = folder + QStringLiteral("/index.html");
    if (indexPageThere(index, shown + QStringLiteral("/index.html"))) openInBrowser(index);
  }
  return true;
}

QStringList listHTMLCalendars() {
  QStringList names;
  const QDir dir(htmlCalendarsFolder());
  for (const QFileInfo& info : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
    // Links are left out although they may lead to folders, and Styles because it is no calendar.
    // A folder is listed without a look at its contents; openHtmlCalendar finds out whether there
    // is a page to open.
    if (info.isSymLink() || info.fileName().compare(QLatin1String("Styles"), Qt::CaseInsensitive) == 0) continue;
    names << info.fileName();
  }
  return names;
}

void openHtmlCalendar(const QString& name) {
  const QString path = htmlCalendarsFolder() + u'/' + name + QStringLiteral("/index.html");
  // A name that is not plain is answered as not found, before the disk is asked about the path.
  if (!isPlainHtmlName(name)) {
    msgBox(QStringLiteral("Sorry, cannot find ") + path, vbExclamation, QStringLiteral("Open Web Calendar"));
    return;
  }
  if (indexPageThere(path, path)) openInBrowser(path);
}

bool deleteHtmlCalendar(const QString& name) {
  if (!isPlainHtmlName(name)) return false;
  // The second button, No, is the default, so pressing Enter does not delete.
  if (msgBox(QStringLiteral("Do you want to delete HTML Calendar: ") + name, vbYesNo | vbQuestion | vbDefaultButton2,
             QStringLiteral("Delete HTML Calendar")) != vbYes)
    return false;
  const QString path = htmlCalendarsFolder() + u'/' + name;
  const QFileInfo folder(path);
  QString problem;
  if (folder.isSymLink()) {
    // A link put in place of a calendar goes itself; what it names stays.
    if (!QFile::remove(path)) problem = QStringLiteral("[75] Path/File access error");
  } else {
    QDir dir(path);
    // Only the entries directly in the folder are removed, hidden and system files included, since
    // any that stayed would make rmdir fail. The loop goes on after a failure, and the message
    // names the last file that could not be removed.
    for (const QFileInfo& e : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
      // isDir() is also true for a link to a folder; such a link is removed like a file and its
      // target is left alone.
      if (e.isDir() && !e.isSymLink()) continue;  // subfolders stay: the folder's removal then fails
      if (!QFile::remove(e.filePath())) problem = QStringLiteral("[75] Path/File access error: ") + e.fileName();
    }
    if (problem.isEmpty() && !QDir().rmdir(path))
      problem = QStringLiteral("[75] Path/File access error: the folder ") + name + QStringLiteral(" is not empty");
  }
  if (problem.isEmpty()) return true;
  msgBox(problem, vbExclamation, QStringLiteral("Error deleting HTML Calendar"));
  return false;
}

bool copyHtmlCalendarToFolder(const QString& name, const QString& target) {
  const QString title = QStringLiteral("Error exporting HTML calendar to folder");
  const QFileInfo t(target);
  if (!t.isDir()) {
    msgBox(target + QStringLiteral(" is not a folder."), vbExclamation, title);
    return false;
  }
  // Hidden and system entries count too, so a folder that merely looks empty is refused.
  if (!QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
    msgBox(QStringLiteral("The folder ") + target +
               QStringLiteral(" is not empty.\r\n\r\nPlease choose an empty folder for the web calendar."),
           vbExclamation, QStringLiteral("Folder Not Empty"));
    return false;
  }
  const QString source = htmlCalendarsFolder() + u'/' + name;
  // The calendar lands in target/name and its sheet in target/Styles. This repeats the layout of
  // the calendars' folder, so the link "../Styles/..." in the copied pages still finds the sheet.
  const QString into = target + u'/' + name;
  WaitCursor wait;
  StepRunner steps(title);
  steps.setMessageText([](int n, const QString& d) { return u'[' + QString::number(n) + QStringLiteral("] ") + d; });
  std::vector<StepRunner::Step> list;
  // This has to be the first step, as the copies after it write into the folder it makes.
  list.push_back([&] {
    if (!QDir().mkdir(into)) throw VbError(kWriteError, QStringLiteral("Path/File access error: ") + into);
  });
  // Plain files only: links and subfolders are not part of a calendar.
  for (const QFileInfo& f : QDir(source).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
    if (f.isSymLink()) continue;
    // The file entry is captured by copy because the loop variable is gone by the time the step
    // runs.
    list.push_back([&, f] { copyRegularFile(f.filePath(), into + u'/' + f.fileName()); });
  }
  const QString sheet = GetCSS(source + u'/');
  const QString sheetSource = styleSheetsFolder() + u'/' + sheet;
  // Without a link into Styles, or when the linked sheet is not a plain file there, the calendar
  // is copied without a sheet and this is not counted as a failure.
  if (!sheet.isEmpty() && pathKind(sheetSource) == PathKind::Regular)
    list.push_back([&] {
      QDir().mkpath(target + QStringLiteral("/Styles"));
      copyRegularFile(sheetSource, target + QStringLiteral("/Styles/") + sheet);
    });
  // A run in which a failure was ignored can still complete, so the failures are asked for
  // separately; true means that every step succeeded.
  return steps.run(list) == StepOutcome::Completed && steps.failures() == 0;
}

void exploreHtmlFolder(int index) {
  // Index 1 opens the Styles folder and any other value the calendars' folder. The path is
  // captured by copy, so the failure message does not depend on this function still running.
  const QString folder = (index == 1 ? styleSheetsFolder() : htmlCalendarsFolder()) + u'/';
  openWithDesktop(folder, [folder](OpenFailure) {
    msgBox(QStringLiteral("Error: 75\rThe folder could not be opened: ") + folder, vbOKOnly,
           QStringLiteral("Error opening Web Calendars folder "));
  });
}

QString GetCSS(const QString& folderPath) {
  QDir dir(folderPath);
  QString file;
  // The order matters: in a calendar with several pages index.html is the frame set, which links
  // no sheet, so its month or week index is looked for first. Index.html then serves the
  // single-page calendars. Names are compared without regard to case, as a copied folder may have
  // changed it.
  for (const char* want : {"MonthIndex.html", "WeekIndex.html", "Index.html"}) {
    const QStringList found = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& f : found)
      if (f.compare(QLatin1String(want), Qt::CaseInsensitive) == 0) {
        file = dir.filePath(f);
        break;
      }
    if (!file.isEmpty()) break;
  }
  if (file.isEmpty()) return QString();
  QByteArray bytes;
  // A page that cannot be read, or is larger than the limit, is treated like one without a sheet.
  if (readRegularFile(file, kIndexPageLimit, bytes) != FileProblem::None) return QString();
  return styleSheetLinkOf(bytes);
}

// Gives the bare file name of the sheet: a link to "../Styles/blue.css" yields "blue.css". An
// address elsewhere does not match the pattern and gives an empty string.
QString styleSheetLinkOf(const QByteArray& indexPage) {
  // The link is plain ASCII in every character set the pages are written in.
  const QString text = QString::fromLatin1(indexPage);
  static const QRegularExpression link(
      QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"\\.\\./Styles/"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = link.match(text);
  if (!m.hasMatch()) return QString();
  // The first "> after the match ends the link, because htmlEscape writes quotes and angle
  // brackets inside the name as entities.
  const qsizetype end = text.indexOf(QLatin1String("\">"), m.capturedEnd());
  if (end < 0) return QString();
  const QString name = htmlUnescape(text.mid(m.capturedEnd(), end - m.capturedEnd())).trimmed();
  // The page may have been edited since it was written, and the name is joined to folder paths by
  // copyHtmlCalendarToFolder, so it has to pass the same test as a calendar's name.
  if (!name.endsWith(QLatin1String(".css"), Qt::CaseInsensitive) || !isPlainHtmlName(name)) return QString();
  return name;
}

}  // namespace dw
