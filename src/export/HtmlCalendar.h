#pragma once
// Publishing the open calendar as a folder of web pages below
// "Calenders/HTML": a frame set, an index frame, one page frame page and one
// JPEG picture per page, "autorun.inf" and the index's icons. Every file is
// written whole or not at all, in the character set its meta line declares
// (characters it cannot hold as "&#N;"); user text is escaped.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace dw {

class PageDrawer;

struct HtmlCalendarOptions {
  QString folderName;   // plain name of the folder below Calenders/HTML
  QString title;
  QString description;
  QString keywords;
  bool frontPage = false;
  uint32_t background = 0xC0C0C0;  // colour values, red in the lowest byte
  bool printing = false;           // print icon and script; browser image tools allowed
  uint32_t link = 0xFF0000, visited = 0x800080, active = 0x0000FF, text = 0;
  bool tableBorder = false;
  bool fullMonthNames = true;
  // Address of a sheet ending in ".css", or empty: relative to the calendar's
  // folder, or a local file, which the calendar gets a copy of in Styles.
  QString styleSheet;
};

// The pages one calendar type publishes.
struct HtmlPagePlan {
  enum Kind { Single, Week, Month } kind = Month;
  int last = 12;
  int step = 1;
};
HtmlPagePlan htmlPagePlan(int type);

// Base folder & "Calenders/HTML" (no trailing "/").
QString htmlCalendarsFolder();
// Calenders/HTML/Styles, where the style sheets live.
QString styleSheetsFolder();

// A name that stays one folder or file directly below its folder: not empty,
// no "/" or "\", not "." or "..", no control characters, not "Styles" in any
// letter case.
bool isPlainHtmlName(const QString& name);
// The message that asks for such a name; what: "web calendar a plain folder name".
QString plainHtmlNameAdvice(const QString& what);
// The first name not taken of first, numbered(1) ... numbered(98); numbered(99)
// when all of them are.
QString firstFreeName(const QString& first, const std::function<QString(int)>& numbered,
                      const std::function<bool(const QString&)>& taken);

// Writes the calendar folder from the pages drawn from their
// requests at the zoom, then asks whether to view it. A style sheet named by
// a local path is copied into the Styles folder and linked there. A folder that exists
// already is never written into. True when every file was written.
bool CreateHTML(PageDrawer& pages, const HtmlCalendarOptions& options, float zoom);

// The file name of the style sheet in "../Styles/" that the calendar in the
// folder links to; empty when none, on any error, or when the name is not a
// plain file name.
QString GetCSS(const QString& folderPath);
// The same for the text of an index page.
QString styleSheetLinkOf(const QByteArray& indexPage);

// The published calendars: the real folders below Calenders/HTML (no links),
// "Styles" left out, in name order.
QStringList listHTMLCalendars();

// Opens the calendar's index.html in the browser, or says it cannot be found.
void openHtmlCalendar(const QString& name);

// Asks, then deletes the files of the calendar's folder and the folder. Links
// are removed themselves, never followed; a folder holding a subfolder stays
// (with a message). True when the folder is gone.
bool deleteHtmlCalendar(const QString& name);

// Copies the calendar into the empty folder target: its files into
// target/name, its style sheet into target/Styles, so the pages' links
// resolve as they do below Calenders/HTML. A target that holds anything is
// refused. True when everything was copied.
bool copyHtmlCalendarToFolder(const QString& name, const QString& target);

// Opens the folder of all web calendars (0) or of the style sheets (1) in the
// desktop's file manager.
void exploreHtmlFolder(int index);

// Escapes & < > and " for text and attribute values.
QString htmlEscape(const QString& text);

// Name of the character set written into the index page's meta line for a
// language's character-set number ("windows-1251" for 204; "iso-8859-1" for
// the sets without a name of their own).
QString htmlCharSetName(int charSet);

// The text in the bytes of the named character set; what it cannot hold
// becomes "&#N;".
QByteArray encodeHtmlText(const QString& text, const QString& charSetName);

}  // namespace dw
