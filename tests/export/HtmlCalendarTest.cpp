/*
 * Publishes web calendars with CreateHTML into a fresh program folder and reads the results back:
 * file names, page plans, escaping, character sets, style sheet links, pictures and the messages
 * shown. Message boxes are answered from a queue in the fixture's responder, so answers are queued
 * in the order the questions will come, before the call that asks them, and old messages are
 * cleared before new ones are counted. Pages come from a plain PageDrawer or from TestHost with
 * its small single-colour images. Tests that act out a full disk install a failing write call and
 * have to take it out before anything else is written.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <cerrno>
#include <functional>
#include <sys/stat.h>

#include "ExportFixture.h"
#include "ScriptedOpener.h"
#include "ScriptedResponder.h"
#include "base/SafeFile.h"
#include "export/HtmlCalendar.h"
#include "export/HtmlPreferences.h"
#include "export/WindowlessPages.h"
#include "pictures/JpegFile.h"
#include "platform/CodePage.h"
#include "platform/StartUp.h"

using namespace dw;
using namespace dw::test;

namespace {

// Adds a 2027 month calendar and the shipped web files to ExportTest's folder, and finds published
// files by calendar name. The responder lives as long as the test, so messages pile up over
// several publishes unless they are cleared.
class HtmlCalendarTest : public ExportTest {
 protected:
  void SetUp() override {
    // Has to run first: it resets the program state, which would undo the settings below, and sets
    // the BaseFolder that createFolders works from.
    ExportTest::SetUp();
    doc().Year = 2027;
    doc().CalenderType = 1;
    // One font for all elements gives the drawn pages and the face names in the HTML a known
    // start.
    for (auto& f : doc().ElementFont) {
      f.Name = QStringLiteral("Liberation Sans");
      f.Size = 10;
    }
    // Set before createFolders, which takes the shipped icons from here. The macro is a string
    // literal, joined to the "/" when compiled.
    app().resourceFolder = QStringLiteral(DAYWRIGHT_SOURCE_RESOURCES "/");
    QString base = app().BaseFolder;
    createFolders(base);  // the icons come from the shipped ones
  }
  QString folder(const QString& name) const { return htmlCalendarsFolder() + u'/' + name; }
  // Hidden files are listed too, so a temporary file left by a writer shows up as an extra name.
  // Subfolders are not listed.
  QStringList files(const QString& name) const {
    return QDir(folder(name)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }
  // Decodes the file with the code page the caller names, 1251 for a Russian index page for
  // example. A file that cannot be opened gives a null string, in which contains() finds nothing:
  // checks for a text then fail, but checks for its absence pass.
  QString text(const QString& name, const QString& file, int codePage = 1252) const {
    QFile f(folder(name) + u'/' + file);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return decodeCodePage(f.readAll(), codePage);
  }
  // Publishes with the closing question answered No.
  bool publish(PageDrawer& host, const HtmlCalendarOptions& o) {
    // The closing question takes this answer only if no other message comes before it. A test that
    // expects an earlier one queues that answer before calling publish, as the missing icon and
    // the unreadable sheets do.
    responder.answer(vbNo);
    return CreateHTML(host, o, view().zoomFactor);
  }
  ScriptedResponder responder;
};

// Fills in the texts a calendar needs. Front page, printing and style sheet keep their defaults,
// and several tests rely on that, such as the one that expects no printer.gif.
HtmlCalendarOptions options(const QString& name) {
  HtmlCalendarOptions o;
  o.folderName = name;
  o.title = QStringLiteral("Our year");
  o.description = QStringLiteral("Family calendar");
  o.keywords = QStringLiteral("calendar, 2027");
  return o;
}

// Adds one name for each number from "from" to "to", padded to two digits: 1, 11 and step 2 with
// ".html" add 01.html, 03.html and so on to 11.html. The list is taken by value and returned, so
// calls can be nested.
QStringList pageFiles(QStringList names, int from, int to, int step, const QString& suffix) {
  for (int n = from; n <= to; n += step) names << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) + suffix;
  return names;
}

}  // namespace

// Publishes a month calendar with front page, printing and style sheet, then checks it from the
// inside out: the set of files, their contents, the references between them, and last what a
// browser and an HTML checker say. The steps that need installed tools come at the end, so the
// others have run by then.
TEST_F(HtmlCalendarTest, MonthCalendarWithFrontPageGivesEveryFileAndTidyFindsNoError) {
  PageDrawer host;
  HtmlCalendarOptions o = options(QStringLiteral("Web Calendar"));
  o.frontPage = true;
  o.printing = true;
  o.styleSheet = QStringLiteral("../Styles/Style.css");
  ASSERT_TRUE(publish(host, o));
  QStringList want = {QStringLiteral("MonthIndex.html"), QStringLiteral("autorun.inf"), QStringLiteral("dw.gif"),
                      QStringLiteral("index.html"), QStringLiteral("printer.gif")};
  want = pageFiles(pageFiles(want, 0, 12, 1, QStringLiteral(".html")), 0, 12, 1, QStringLiteral(".jpg"));
  // Matches the order of files(), which compares case-sensitively: digits first, then
  // MonthIndex.html, then the lower-case names.
  want.sort();
  EXPECT_EQ(files(o.folderName), want);
  // The expected entry borrows the message's own text, so this line checks the title and that
  // there was one message only; the next line checks the text. value(0) gives an empty message
  // instead of failing on an empty list.
  EXPECT_EQ(responder.log(), QStringList{QStringLiteral("HTML Calendar|") + responder.messages.value(0).text});
  EXPECT_TRUE(responder.messages.value(0).text.startsWith(QStringLiteral("HTML Calendar has been created and is located in ")));

  // The pictures are the drawn pages.
  const QImage p1 = drawExportPage(shownPageRequest().goneTo(5, 0)).pic1;
  int w = 0, h = 0;
  ASSERT_TRUE(getJPGSize(folder(o.folderName) + QStringLiteral("/05.jpg"), w, h));
  // Page 5 is drawn again outside the publish, at the zoom in force, and the size stored in the
  // published JPEG has to agree with it.
  EXPECT_EQ(QSize(w, h), p1.size());

  const QString frames = text(o.folderName, QStringLiteral("index.html"));
  // The second frame starts with 00.html because the front page is on. Its name, Month, is the
  // target that the index links carry, so a click there changes this frame and leaves the index
  // standing.
  EXPECT_TRUE(frames.contains(QLatin1String("<frame src=\"MonthIndex.html\" name=\"MonthIndex\">\r\n"
                                            "<frame src=\"00.html\" name=\"Month\">\r\n")));
  const QString index = text(o.folderName, QStringLiteral("MonthIndex.html"));
  // Twelve months and the front page.
  EXPECT_EQ(index.count(QLatin1String("target=\"Month\">")), 13);
  EXPECT_TRUE(index.contains(QLatin1String("href=\"05.html\" target=\"Month\">May </a>")));
  EXPECT_TRUE(index.contains(QLatin1String("<link rel=\"stylesheet\" type=\"text/css\" href=\"../Styles/Style.css\">")));
  EXPECT_TRUE(index.contains(QLatin1String("<p><img src=\"printer.gif\" onclick=\"DoPrint()\"></p>")));
  EXPECT_TRUE(text(o.folderName, QStringLiteral("03.html")).contains(QLatin1String("content=\"March Family calendar\">")));
  EXPECT_EQ(text(o.folderName, QStringLiteral("autorun.inf")), QStringLiteral("[autorun]\r\nOPEN=index.html\r\n"));
  // The folder is given with a closing slash here and without one in the escaping test; both forms
  // have to work.
  EXPECT_EQ(GetCSS(folder(o.folderName) + u'/'), QStringLiteral("Style.css"));
  // The link resolves on a case-sensitive disk.
  EXPECT_TRUE(QFile::exists(folder(o.folderName) + QStringLiteral("/../Styles/Style.css")));

  // Every picture, frame, link and sheet a page names is there.
  static const QRegularExpression reference(QStringLiteral("(?:src|href)=\"([^\"]+)\""));
  for (const QString& f : files(o.folderName).filter(QStringLiteral(".html")))
    for (auto it = reference.globalMatch(text(o.folderName, f)); it.hasNext();) {
      const QString target = it.next().captured(1);
      // Names are resolved from the calendar's folder, as a browser would do, so
      // "../Styles/Style.css" is looked for in the Styles folder beside it.
      EXPECT_TRUE(QFile::exists(folder(o.folderName) + u'/' + target)) << f.toStdString() << " " << target.toStdString();
    }

  // The browser loads the frame set and a page without a console message.
  if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty()) DW_TOOL_MISSING() << "chromium is not installed";
  for (const char* page : {"index.html", "07.html"}) {
    QProcess browser;
    // --dump-dom loads the page, prints its document and ends the browser; --enable-logging=stderr
    // sends console messages to the error output, where they are marked ":CONSOLE". --no-sandbox
    // lets it start as root too.
    browser.start(QStringLiteral("chromium"),
                  {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                   QStringLiteral("--enable-logging=stderr"), QStringLiteral("--v=0"), QStringLiteral("--dump-dom"),
                   QUrl::fromLocalFile(folder(o.folderName) + u'/' + QLatin1String(page)).toString()});
    ASSERT_TRUE(browser.waitForFinished(60000));
    const QString log = QString::fromUtf8(browser.readAllStandardError());
    EXPECT_FALSE(log.contains(QLatin1String(":CONSOLE"))) << page << log.toStdString();
    // Shows that the page was really loaded; a browser that never got that far would have no
    // console message either.
    EXPECT_TRUE(QString::fromUtf8(browser.readAllStandardOutput()).contains(QLatin1String("<html")));
  }

  if (QStandardPaths::findExecutable(QStringLiteral("tidy")).isEmpty()) DW_TOOL_MISSING() << "tidy is not installed";
  for (const QString& f : files(o.folderName)) {
    if (!f.endsWith(QLatin1String(".html"))) continue;
    QProcess tidy;
    tidy.start(QStringLiteral("tidy"), {QStringLiteral("-errors"), QStringLiteral("-q"), folder(o.folderName) + u'/' + f});
    ASSERT_TRUE(tidy.waitForFinished(20000));
    const QString out = QString::fromUtf8(tidy.readAllStandardError() + tidy.readAllStandardOutput());
    // tidy ends with 1 for warnings and 2 for errors, so warnings are let through.
    EXPECT_LT(tidy.exitCode(), 2) << f.toStdString() << out.toStdString();
    EXPECT_FALSE(out.contains(QLatin1String("Error:"))) << f.toStdString() << out.toStdString();
  }
}

TEST_F(HtmlCalendarTest, PagePlansOfTheCalendarTypes) {
  struct Case {
    int type;
    QStringList pages;  // NN.html besides index.html
    QString index;      // index frame page, or empty
  } cases[] = {
      {0, {}, QString()},
      {2, pageFiles({}, 1, 11, 2, QStringLiteral(".html")), QStringLiteral("MonthIndex.html")},
      {11, pageFiles({}, 1, 53, 1, QStringLiteral(".html")), QStringLiteral("WeekIndex.html")},
      {12, pageFiles({}, 1, 53, 2, QStringLiteral(".html")), QStringLiteral("WeekIndex.html")},
  };
  for (const Case& c : cases) {
    doc().CalenderType = c.type;
    // Made after the type is set and anew for each case, as its constructor moves the window to
    // page 0 of the current calendar.
    TestHost host;
    const QString name = QStringLiteral("type%1").arg(c.type);
    ASSERT_TRUE(publish(host, options(name))) << c.type;
    QStringList html = files(name).filter(QStringLiteral(".html"));
    html.removeOne(QStringLiteral("index.html"));
    if (!c.index.isEmpty()) {
      // removeOne tells whether the name was in the list, so this also checks that the index page
      // was written. After it only the numbered pages may be left.
      EXPECT_TRUE(html.removeOne(c.index)) << c.type;
    }
    EXPECT_EQ(html, c.pages) << c.type;
    // One picture for each page. Type 0 has no numbered page but still one picture, hence the
    // lower bound of 1.
    EXPECT_EQ(files(name).filter(QStringLiteral(".jpg")).size(), qMax(1, int(c.pages.size()))) << c.type;
    EXPECT_FALSE(QFile::exists(folder(name) + QStringLiteral("/printer.gif")));
  }
  // Week pages carry no month name; the index has 18 rows of three and 14 of two.
  EXPECT_TRUE(text(QStringLiteral("type11"), QStringLiteral("03.html")).contains(QLatin1String("content=\"Family calendar\">")));
  // 53 weeks in rows of three fill 17 rows and leave two for an 18th; 27 double weeks in rows of
  // two fill 13 and leave one for a 14th.
  EXPECT_EQ(text(QStringLiteral("type11"), QStringLiteral("WeekIndex.html")).count(QLatin1String("<tr>")), 18);
  EXPECT_EQ(text(QStringLiteral("type12"), QStringLiteral("WeekIndex.html")).count(QLatin1String("<tr>")), 14);
  // Without printing the pages block the image tools.
  EXPECT_TRUE(text(QStringLiteral("type0"), QStringLiteral("index.html")).contains(QLatin1String("oncontextmenu")));

  // The duplex types put the picture page above the calendar page.
  doc().CalenderType = 15;
  TestHost host;
  ASSERT_TRUE(publish(host, options(QStringLiteral("duplex"))));
  EXPECT_TRUE(files(QStringLiteral("duplex")).contains(QStringLiteral("07P.jpg")));
  EXPECT_TRUE(text(QStringLiteral("duplex"), QStringLiteral("07.html"))
                  .contains(QLatin1String("<img src=\"07P.jpg\" align=\"center\" ><br><br>\r\n<img src=\"07.jpg\"")));
}

// Puts markup and quotes into the texts that end up in titles, attributes, font names and links,
// and uses Russian as the first language. Each text has to arrive as text, and each page has to be
// readable in the character set it declares.
TEST_F(HtmlCalendarTest, UserTextIsEscapedAndEveryLanguageSurvivesItsCharset) {
  TestHost host;
  HtmlCalendarOptions o = options(QStringLiteral("hostile"));
  o.title = QStringLiteral("<script>alert(1)</script> \"quoted\" & more");
  o.keywords = QStringLiteral("a\" onload=\"x");
  o.styleSheet = QStringLiteral("../Styles/a\"b.css");
  doc().ElementFont[0].Name = QStringLiteral("Evil\" face");
  doc().LanguageLCID[0] = 1049;  // Russian
  doc().LanguageCharSet[0] = 204;
  ASSERT_TRUE(publish(host, o));
  const QString escapedTitle = QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt; &quot;quoted&quot; &amp; more");
  for (const QString& f : {QStringLiteral("index.html"), QStringLiteral("MonthIndex.html"), QStringLiteral("04.html")}) {
    // Each file is decoded in its own character set; the wrong one would turn the Cyrillic letters
    // of the index into others.
    const QString t = text(o.folderName, f, f == QLatin1String("MonthIndex.html") ? 1251 : 1252);
    EXPECT_FALSE(t.contains(QLatin1String("<script>alert"))) << f.toStdString();
    EXPECT_TRUE(t.contains(escapedTitle)) << f.toStdString();
    // Left as it is, the quote after "a" would end the content attribute and make onload an
    // attribute of the tag.
    EXPECT_TRUE(t.contains(QLatin1String("content=\"a&quot; onload=&quot;x\">"))) << f.toStdString();
  }
  // The index declares windows-1251 and holds the month names in it; the
  // iso-8859-1 pages hold them as character references.
  const QString index = text(o.folderName, QStringLiteral("MonthIndex.html"), 1251);
  EXPECT_TRUE(index.contains(QLatin1String("charset=windows-1251\">")));
  EXPECT_TRUE(index.contains(QString::fromUtf8("target=\"Month\">Январь </a>"))) << index.toStdString();
  EXPECT_TRUE(index.contains(QLatin1String("face=\"Evil&quot; face\"")));
  const QString april = text(o.folderName, QStringLiteral("04.html"));
  // The Russian name of April as decimal references, one for each letter from &#1040; to &#1100;,
  // since iso-8859-1 has no Cyrillic letters.
  EXPECT_TRUE(april.contains(QLatin1String("content=\"&#1040;&#1087;&#1088;&#1077;&#1083;&#1100; Family calendar\">")))
      << april.toStdString();
  EXPECT_EQ(GetCSS(folder(o.folderName)), QStringLiteral("a\"b.css"));  // read back unescaped

  // Characters that the set contains become its bytes, the others decimal references. The euro
  // sign shows both ways: iso-8859-1 lacks it and gets &#8364;, windows-1252 has it as byte 80
  // hex. The emoji takes two UTF-16 units in a QString but must give the single reference
  // &#128512;.
  struct Case {
    QString text;
    QString charSet;
    QByteArray bytes;
  } cases[] = {
      {QString::fromUtf8("Zoë €"), QStringLiteral("iso-8859-1"), "Zo\xEB &#8364;"},
      {QString::fromUtf8("Zoë €"), QStringLiteral("windows-1252"), "Zo\xEB \x80"},
      {QString::fromUtf8("月 Ж"), QStringLiteral("x-sjis"), "\x8C\x8E \x84\x47"},
      {QString::fromUtf8("שלום 😀"), QStringLiteral("windows-1255"), "\xF9\xEC\xE5\xED &#128512;"},
  };
  for (const Case& c : cases) EXPECT_EQ(encodeHtmlText(c.text, c.charSet), c.bytes) << c.charSet.toStdString();
  EXPECT_EQ(htmlCharSetName(204), QStringLiteral("windows-1251"));
  EXPECT_EQ(htmlCharSetName(128), QStringLiteral("x-sjis"));
  EXPECT_EQ(htmlCharSetName(130), QStringLiteral("iso-8859-1"));
}

// Goes through the ways publishing can be refused or fail: a bad name, a folder that exists, a
// disk that takes nothing, with Abort and with Ignore, and a missing icon. The parts share one
// responder and one host, so each clears the messages or brings its own responder.
TEST_F(HtmlCalendarTest, NamesExistingFoldersAndFullDisksAreRefused) {
  // Refused are empty and dot names, both kinds of separator, control characters, and "styles" in
  // any case, since the style sheets' folder lies among the calendars.
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "styles", "STYLES", "tab\there"})
    EXPECT_FALSE(isPlainHtmlName(QString::fromUtf8(bad))) << bad;
  EXPECT_TRUE(isPlainHtmlName(QStringLiteral("Web Calendar 2027")));
  TestHost host;
  // A bad name writes nothing.
  EXPECT_FALSE(CreateHTML(host, options(QStringLiteral("../escape")), view().zoomFactor));
  // Taken from the web calendars' folder, "../escape" would lead here, one level up.
  EXPECT_FALSE(QFile::exists(app().BaseFolder + QStringLiteral("Calenders/escape")));

  // A calendar that stands is never written into, whatever is answered.
  ASSERT_TRUE(publish(host, options(QStringLiteral("kept"))));
  const QString before = text(QStringLiteral("kept"), QStringLiteral("01.html"));
  HtmlCalendarOptions again = options(QStringLiteral("kept"));
  // A different description, so that a page written again would differ from the one read before.
  again.description = QStringLiteral("changed");
  responder.messages.clear();
  responder.answer(vbIgnore);
  EXPECT_FALSE(CreateHTML(host, again, view().zoomFactor));
  EXPECT_EQ(text(QStringLiteral("kept"), QStringLiteral("01.html")), before);
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Error creating HTML Calendar"));
  EXPECT_EQ(responder.messages[0].text, QStringLiteral("[58] File already exists"));

  // A full disk: every file fails; Abort ends at the first, no file claims to be written.
  setWriteCallForTests([](int, const void*, size_t) -> ssize_t {
    // Fails as write() does, with -1 and the reason in errno; the expected message carries that
    // reason.
    errno = ENOSPC;
    return -1;
  });
  responder.messages.clear();
  responder.answer(vbAbort);
  EXPECT_FALSE(CreateHTML(host, options(QStringLiteral("full")), view().zoomFactor));
  // Put back at once, since the calendars published further down need writes that work.
  setWriteCallForTests(nullptr);
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_TRUE(responder.messages[0].text.startsWith(QStringLiteral("[75] No space left on device")))
      << responder.messages[0].text.toStdString();
  // Hidden files count as well, so the failed write may not leave a temporary file either.
  EXPECT_EQ(files(QStringLiteral("full")), QStringList());

  // Every file answered Ignore: the calendar says it is incomplete and how many
  // files are missing, and is not offered for viewing.
  {
    // A responder of its own keeps this run's messages apart, so that failures can be counted from
    // its log alone.
    ScriptedResponder ignoring;
    // More answers than the calendar has files, so that no question is left without one.
    for (int i = 0; i < 60; ++i) ignoring.answer(vbIgnore);
    setWriteCallForTests([](int, const void*, size_t) -> ssize_t {
      errno = ENOSPC;
      return -1;
    });
    EXPECT_FALSE(CreateHTML(host, options(QStringLiteral("ignored")), view().zoomFactor));
    setWriteCallForTests(nullptr);
    const QStringList log = ignoring.log();
    const int failed = int(log.filter(QStringLiteral("Error creating HTML Calendar|")).size());
    // Twelve pages, twelve pictures, MonthIndex.html and index.html make 26, so a count above 25
    // shows that Ignore went on through the calendar and did not stop early.
    EXPECT_GT(failed, 25);
    // The number in the closing message has to equal the count of error messages just taken from
    // the log.
    EXPECT_EQ(log.last(), QStringLiteral("HTML Calendar|HTML Calendar in ") +
                              QDir::toNativeSeparators(folder(QStringLiteral("ignored"))) +
                              QStringLiteral(" is incomplete: ") + QString::number(failed) +
                              QStringLiteral(" files could not be written and are missing."));
    EXPECT_EQ(log.filter(QStringLiteral("view it now")), QStringList());
    EXPECT_EQ(files(QStringLiteral("ignored")), QStringList());
  }

  // Missing icons are reported and the calendar is finished without them.
  QFile::setPermissions(htmlCalendarsFolder() + QStringLiteral("/dw.gif"), QFile::WriteOwner | QFile::ReadOwner);
  ASSERT_TRUE(QFile::remove(htmlCalendarsFolder() + QStringLiteral("/dw.gif")));
  responder.messages.clear();
  // Answers the message about the icon, which comes first; publish then queues No for the closing
  // question.
  responder.answer(vbOK);
  EXPECT_TRUE(publish(host, options(QStringLiteral("no icon"))));
  EXPECT_EQ(responder.log().value(0), QStringLiteral("Missing File|") + htmlCalendarsFolder() + QStringLiteral("/dw.gif not found"));
  EXPECT_FALSE(files(QStringLiteral("no icon")).contains(QStringLiteral("dw.gif")));
}

// Writes one page at a time into an empty folder and asks GetCSS for the sheet it links. The link
// is found in upper case too; blanks around the name are dropped and &amp; is decoded. A sheet
// without the css ending, or a path that climbs out of Styles, gives no name.
TEST_F(HtmlCalendarTest, StyleSheetLinkIsReadBack) {
  const QString f = folder(QStringLiteral("css"));
  QDir().mkpath(f);
  struct Case {
    const char* file;
    QByteArray content;
    QString sheet;
  } cases[] = {
      {"MonthIndex.html", "<head>\r\n<LINK rel=\"stylesheet\" type=\"text/css\" href=\"../styles/ Blue &amp; Gold.css \">", "Blue & Gold.css"},
      {"WeekIndex.html", "<link rel=\"stylesheet\" type=\"text/css\" href=\"../Styles/x.txt\">", QString()},
      {"INDEX.HTML", "<link rel=\"stylesheet\" type=\"text/css\" href=\"../Styles/../../etc.css\">", QString()},
      {"index.html", "no link", QString()},
      {"WeekIndex.html", "<link rel=\"stylesheet\" type=\"text/css\" href=\"../Styles/w.css\">", "w.css"},
  };
  for (const Case& c : cases) {
    // Emptied for each case, as GetCSS looks at several page names and could otherwise find the
    // link of an earlier one.
    QDir(f).removeRecursively();
    QDir().mkpath(f);
    ASSERT_TRUE(writeFileSafely(f + u'/' + QLatin1String(c.file), c.content));
    EXPECT_EQ(GetCSS(f + u'/'), c.sheet) << c.file << c.content.constData();
  }
  QDir(f).removeRecursively();
  // A folder that does not exist gives an empty name as well.
  EXPECT_EQ(GetCSS(f + u'/'), QString());
}

// Lists, copies and deletes web calendars with links in the way. The folder "outside" holds a file
// that must survive: one link to it lies inside a calendar, another stands where a calendar would
// be.
TEST_F(HtmlCalendarTest, CalendarFoldersAreListedDeletedWithoutFollowingLinksAndCopied) {
  const QString html = htmlCalendarsFolder();
  const QString outside = dir + QStringLiteral("/outside");
  QDir().mkpath(outside);
  ASSERT_TRUE(writeFileSafely(outside + QStringLiteral("/precious.txt"), "keep"));
  // Only the exact name Styles is set apart, in any case: "styles2" is a calendar like others,
  // "STYLES" is not.
  QDir().mkpath(html + QStringLiteral("/styles2"));
  QDir().mkpath(html + QStringLiteral("/STYLES"));
  ASSERT_TRUE(QFile::link(outside, html + QStringLiteral("/linked")));
  EXPECT_EQ(listHTMLCalendars(), QStringList{QStringLiteral("styles2")});  // no Styles, files or links

  TestHost host;
  HtmlCalendarOptions o = options(QStringLiteral("Web Calendar"));
  o.styleSheet = QStringLiteral("../Styles/Style.css");
  ASSERT_TRUE(publish(host, o));
  // A link inside a calendar goes itself; what it names stays.
  ASSERT_TRUE(QFile::link(outside, folder(o.folderName) + QStringLiteral("/link")));

  // Copying: a folder holding anything is refused; an empty one gets the
  // calendar and its sheet laid out as below Calenders/HTML.
  const QString target = dir + QStringLiteral("/usb");
  QDir().mkpath(target);
  ASSERT_TRUE(writeFileSafely(target + QStringLiteral("/.hidden"), "x"));
  // A hidden file is enough to make the folder count as not empty.
  EXPECT_FALSE(copyHtmlCalendarToFolder(o.folderName, target));
  EXPECT_EQ(responder.log().last(), QStringLiteral("Folder Not Empty|The folder ") + target +
                                        QStringLiteral(" is not empty.\r\n\r\nPlease choose an empty folder for the web calendar."));
  ASSERT_TRUE(QFile::remove(target + QStringLiteral("/.hidden")));
  EXPECT_TRUE(copyHtmlCalendarToFolder(o.folderName, target));
  QStringList copied = QDir(target + u'/' + o.folderName).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
  QStringList published = files(o.folderName);
  published.removeOne(QStringLiteral("link"));
  EXPECT_EQ(copied, published);
  // The sheet lands beside the copied calendar, so the "../Styles/Style.css" in its pages still
  // leads to it.
  EXPECT_TRUE(QFileInfo(target + QStringLiteral("/Styles/Style.css")).isFile());

  // Deleting asks first, and No leaves the folder as it is.
  responder.answer(vbNo);
  EXPECT_FALSE(deleteHtmlCalendar(o.folderName));
  EXPECT_TRUE(QFileInfo(folder(o.folderName)).isDir());
  responder.answer(vbYes);
  EXPECT_TRUE(deleteHtmlCalendar(o.folderName));
  EXPECT_FALSE(QFileInfo::exists(folder(o.folderName)));
  // The calendar just deleted held a link to this folder; going through it would have taken the
  // file.
  EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/precious.txt")));
  // A link put in place of a calendar: the link goes, not its target's files.
  responder.answer(vbYes);
  EXPECT_TRUE(deleteHtmlCalendar(QStringLiteral("linked")));
  // isSymLink looks at the entry itself and not at what it points to, so this tells whether the
  // link is gone.
  EXPECT_FALSE(QFileInfo(html + QStringLiteral("/linked")).isSymLink());
  EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/precious.txt")));
  // A subfolder keeps the folder: its files are gone, the message says why.
  ASSERT_TRUE(writeFileSafely(html + QStringLiteral("/styles2/a.html"), "x"));
  // Files are deleted but a subfolder is not, so the calendar's folder cannot be removed and the
  // call returns false.
  QDir().mkpath(html + QStringLiteral("/styles2/sub"));
  responder.answer(vbYes);
  EXPECT_FALSE(deleteHtmlCalendar(QStringLiteral("styles2")));
  EXPECT_FALSE(QFile::exists(html + QStringLiteral("/styles2/a.html")));
  EXPECT_EQ(responder.messages.last().title, QStringLiteral("Error deleting HTML Calendar"));
  // Names that leave the folder are never deleted.
  EXPECT_FALSE(deleteHtmlCalendar(QStringLiteral("..")));
  EXPECT_TRUE(QFileInfo(html).isDir());
}

// A sheet named by a path outside the web calendars' folder is copied into
// Styles and linked relatively, so the calendar keeps it when uploaded or
// copied; a sheet of that name with other contents stays and the copy takes
// the next free name; the same sheet again is linked again.
TEST_F(HtmlCalendarTest, AStyleSheetFromOutsideIsCopiedIntoStylesAndLinkedThere) {
  const QString outside = dir + QStringLiteral("/mine");
  QDir().mkpath(outside + QStringLiteral("/other"));
  ASSERT_TRUE(writeFileSafely(outside + QStringLiteral("/club.css"), "body { color: navy; }\r\n"));
  ASSERT_TRUE(writeFileSafely(outside + QStringLiteral("/other/club.css"), "body { color: red; }\r\n"));
  const QString styles = styleSheetsFolder();
  struct Case {
    QString name, sheet, link;
  } cases[] = {
      {QStringLiteral("first"), outside + QStringLiteral("/club.css"), QStringLiteral("../Styles/club.css")},
      {QStringLiteral("again"), QUrl::fromLocalFile(outside + QStringLiteral("/club.css")).toString(),
       QStringLiteral("../Styles/club.css")},
      {QStringLiteral("other"), outside + QStringLiteral("/other/club.css"), QStringLiteral("../Styles/club01.css")},
  };
  TestHost host;
  // The order matters: "first" puts club.css into Styles, "again" finds the same bytes there
  // although the sheet is given as a file address, and "other" finds the name taken by different
  // bytes and becomes club01.css.
  for (const Case& c : cases) {
    HtmlCalendarOptions o = options(c.name);
    o.styleSheet = c.sheet;
    ASSERT_TRUE(publish(host, o)) << c.name.toStdString();
    EXPECT_TRUE(text(c.name, QStringLiteral("MonthIndex.html"))
                    .contains(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"") + c.link + QStringLiteral("\">")))
        << c.name.toStdString();
    // The path on this computer must not show in a page that may be uploaded.
    EXPECT_FALSE(text(c.name, QStringLiteral("01.html")).contains(outside)) << c.name.toStdString();
    // "../Styles/" is ten characters long, so mid(10) leaves the bare file name.
    EXPECT_EQ(GetCSS(folder(c.name) + u'/'), c.link.mid(10));
  }
  EXPECT_EQ(test::fileBytes(styles + QStringLiteral("/club.css")), QByteArray("body { color: navy; }\r\n"));
  EXPECT_EQ(test::fileBytes(styles + QStringLiteral("/club01.css")), QByteArray("body { color: red; }\r\n"));
  // A third file would mean that "again" was copied a second time.
  EXPECT_FALSE(QFile::exists(styles + QStringLiteral("/club02.css")));

  // A sheet that cannot be read (missing, a FIFO, past the 1 MiB a sheet may
  // have): the error is asked about at once; Ignore publishes without a link,
  // never with the local path, and nothing lands in Styles.
  ASSERT_EQ(::mkfifo(QFile::encodeName(outside + QStringLiteral("/fifo.css")).constData(), 0600), 0);
  // 1,048,577 bytes, one more than the limit.
  ASSERT_TRUE(writeFileSafely(outside + QStringLiteral("/huge.css"), QByteArray((1 << 20) + 1, ' ')));
  // The name serves for the sheet and for the calendar; "says" follows the sheet's path in the
  // message.
  struct Refused {
    const char *name, *says;
  } refused[] = {
      {"gone", " does not exist."},
      {"fifo", " is not a regular file."},
      {"huge", " is too large."},
  };
  for (const Refused& c : refused) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromLatin1(c.name), sheet = outside + u'/' + name + QStringLiteral(".css");
    HtmlCalendarOptions o = options(name);
    o.styleSheet = sheet;
    responder.messages.clear();
    // Queued before publish adds its No, because the sheet is asked about before the closing
    // question.
    responder.answer(vbIgnore);
    // An ignored sheet still counts as a finished calendar, unlike page files that could not be
    // written.
    ASSERT_TRUE(publish(host, o));
    EXPECT_EQ(responder.messages.value(0).title, QStringLiteral("Error creating HTML Calendar"));
    EXPECT_EQ(responder.messages.value(0).text, QStringLiteral("[53] ") + sheet + QString::fromLatin1(c.says));
    EXPECT_FALSE(text(name, QStringLiteral("MonthIndex.html")).contains(QLatin1String("stylesheet")));
    EXPECT_FALSE(QFile::exists(styles + u'/' + name + QStringLiteral(".css")));
  }
}

// Takes the preferences dialog's values through their life: the proposed defaults, the refusals, a
// publish at another zoom, the saved defaults read back and a publish that fails.
TEST_F(HtmlCalendarTest, PreferencesProposeCheckPublishAtTheZoomAndSaveDefaults) {
  // With the plain name and 01 taken, the proposal has to move on to 02.
  QDir().mkpath(folder(QStringLiteral("Web Calendar")));
  QDir().mkpath(folder(QStringLiteral("Web Calendar 01")));
  HtmlPreferencesValues v = loadHtmlPreferences();
  EXPECT_EQ(v.options.folderName, QStringLiteral("Web Calendar 02"));
  EXPECT_EQ(v.options.background, 0xC0C0C0u);
  EXPECT_EQ(v.options.link, 0xC00000u);
  EXPECT_EQ(v.styleSheetText, QStringLiteral("../Styles/Style.css"));
  // A sheet below the web calendars' folder is addressed relative to a calendar; the next check
  // shows a path elsewhere kept whole.
  EXPECT_EQ(styleSheetAddressFor(htmlCalendarsFolder() + QStringLiteral("/Styles/Style01.css")),
            QStringLiteral("../Styles/Style01.css"));
  EXPECT_EQ(styleSheetAddressFor(QStringLiteral("/srv/a.css")), QStringLiteral("/srv/a.css"));

  TestHost host;
  struct Refusal {
    QString folder, title, sheet;
    QString message;
    // A name that cannot be a folder is cleared for the user to type again; in the other refusals
    // it stays.
    QString folderAfter;
  } refusals[] = {
      {QStringLiteral("Web Calendar"), QStringLiteral("t"), QString(),
       htmlCalendarsFolder() + QStringLiteral("/Web Calendar\r\nThis subfolder already exists, please choose another name."),
       QStringLiteral("Web Calendar")},
      {QStringLiteral("a/b"), QStringLiteral("t"), QString(), QStringLiteral("Invalid Folder Name"), QString()},
      {QStringLiteral("new"), QStringLiteral("   "), QString(), QStringLiteral("Web page must have Title, Description and Keywords"),
       QStringLiteral("new")},
      {QStringLiteral("new"), QStringLiteral("t"), QStringLiteral("STYLE.CSS"),
       QStringLiteral("Style Sheet must have css tag (eg style.css)"), QStringLiteral("new")},
  };
  for (const Refusal& r : refusals) {
    // Works on a copy, because the call may change the folder name and v is published later.
    HtmlPreferencesValues w = v;
    w.options.folderName = r.folder;
    w.options.title = r.title;
    // The sheet's address is checked only when one is used, so the other cases cannot fail on it.
    w.useStyleSheet = !r.sheet.isEmpty();
    w.styleSheetText = r.sheet;
    responder.messages.clear();
    EXPECT_FALSE(htmlPreferencesOk(host, w, {})) << r.message.toStdString();
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(responder.messages[0].text, r.message);
    EXPECT_EQ(w.options.folderName, r.folderAfter);
  }
  EXPECT_FALSE(QFile::exists(folder(QStringLiteral("new"))));

  // 200 %: the pictures are drawn at it, and the zoom goes back after.
  view().zoomFactor = 1.0f;
  // Entry 2 stands for 200 %, which TestHost records as 2.0 in zooms. Starting from 1.0 lets the
  // check below tell that the old zoom came back.
  v.zoomEntry = 2;
  v.useStyleSheet = false;  // whatever the address holds
  v.options.title = QStringLiteral("Saved title");
  v.save = {true, false, false, true, false};
  v.options.link = 0x123456;
  responder.answer(vbNo);
  EXPECT_TRUE(htmlPreferencesOk(host, v, {}));
  EXPECT_TRUE(host.zooms.contains(2.0f));
  EXPECT_FLOAT_EQ(view().zoomFactor, 1.0f);
  EXPECT_FALSE(text(v.options.folderName, QStringLiteral("MonthIndex.html")).contains(QLatin1String("stylesheet")));
  const HtmlPreferencesValues again = loadHtmlPreferences();
  EXPECT_EQ(again.options.title, QStringLiteral("Saved title"));
  EXPECT_EQ(again.options.link, 0x123456u);
  // The publish above used 02, so the next proposal is 03: the folder name is worked out anew and
  // not taken from the saved values.
  EXPECT_EQ(again.options.folderName, QStringLiteral("Web Calendar 03"));

  // A publish that fails and is answered Abort keeps the dialog open.
  HtmlPreferencesValues failing = loadHtmlPreferences();
  setWriteCallForTests([](int, const void*, size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  });
  responder.messages.clear();
  responder.answer(vbAbort);
  EXPECT_FALSE(htmlPreferencesOk(host, failing, {}));
  setWriteCallForTests(nullptr);
  // This title belongs to the publish, so the values passed the dialog's checks and the failure
  // came from writing.
  EXPECT_EQ(responder.messages.value(0).title, QStringLiteral("Error creating HTML Calendar"));
}

TEST_F(HtmlCalendarTest, ViewingItNowSaysSoWhenNoProgramCanShowIt) {
  // The desktop's opener, standing in for the real one: it notes what it was
  // given and ends as a working one does, as one that finds no browser (3) or
  // one whose browser failed (4). The failure is told when it comes, from the
  // event loop, after viewing the new calendar and by Open Web Calendar.
  TestHost host;
  struct Case {
    // The exit status of the opener; "told" lists the messages that one opening should bring, as
    // title and text joined by a bar.
    int status;
    QStringList told;
  } cases[] = {
      {0, {}},
      {3, {QStringLiteral("Browser Not Found|Could not find associated Browser")}},
      {4, {QStringLiteral("URL Failed|Web Page not Opened")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    ScriptedOpener opener(dir + QStringLiteral("/bin"), "exit " + QByteArray::number(c.status));
    const QString name = QStringLiteral("view %1").arg(c.status);
    const QString index = folder(name) + QStringLiteral("/index.html");
    // When no message is expected the whole second is waited out to show that none comes.
    // Otherwise the wait ends with the message and ten seconds is only the limit.
    const int waitMs = c.told.isEmpty() ? 1000 : 10000;
    responder.messages.clear();
    responder.answer(vbYes);
    EXPECT_TRUE(CreateHTML(host, options(name), view().zoomFactor));
    // Only the question so far: the opener's result needs the event loop, which runs in the wait
    // below.
    ASSERT_EQ(responder.messages.size(), 1);  // the closing question
    responder.messages.clear();
    (void)QTest::qWaitFor([&] { return !responder.messages.isEmpty(); }, waitMs);
    EXPECT_EQ(opener.argument(), index);
    EXPECT_EQ(responder.log(), c.told);

    // Removes the opener's note of the first call, so that the next check cannot pass on the old
    // argument.
    QFile::remove(opener.given());
    openHtmlCalendar(name);
    (void)QTest::qWaitFor([&] { return responder.messages.size() > c.told.size(); }, waitMs);
    EXPECT_EQ(opener.argument(), index);
    // The messages were not cleared in between, so the log holds those of both openings.
    EXPECT_EQ(responder.log(), c.told + c.told);
  }
}

TEST_F(HtmlCalendarTest, OpenWebCalendarSaysWhetherItsIndexPageIsMissingOrNotARegularFile) {
  PageDrawer host;
  ScriptedOpener opener(dir + QStringLiteral("/bin"), "exit 0");
  struct Case {
    const char* name;
    // Turns the index page of a calendar just published into the state under test.
    std::function<void(const QString& index)> make;
    const char* says;
  } cases[] = {
      {"missing", [](const QString& index) { QFile::remove(index); }, "Sorry, cannot find %1"},
      {"fifo",
       [](const QString& index) {
         // The page has to go first, since mkfifo fails on a name that exists.
         QFile::remove(index);
         ASSERT_EQ(::mkfifo(QFile::encodeName(index).constData(), 0600), 0);
       },
       "Sorry, %1 is not a regular file"},
      {"folder",
       [](const QString& index) {
         QFile::remove(index);
         ASSERT_TRUE(QDir().mkdir(index));
       },
       "Sorry, %1 is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromLatin1(c.name);
    ASSERT_TRUE(publish(host, options(name)));
    const QString index = folder(name) + QStringLiteral("/index.html");
    c.make(index);
    responder.messages.clear();
    openHtmlCalendar(name);
    EXPECT_EQ(responder.log(), QStringList{"Open Web Calendar|" + QString::fromLatin1(c.says).arg(index)});
    // The check comes before the opener, which must not be started for a page that cannot be
    // shown.
    EXPECT_TRUE(opener.argument().isEmpty());
  }
}

TEST_F(HtmlCalendarTest, PagePicturesDrawnOnSeveralThreadsAreThoseOfOneThread) {
  // With the moons and the front page on, one thread and several draw the
  // same pictures, byte for byte.
  menus().mnuDLMoon.checked = true;
  PageDrawer host;
  QMap<QString, QByteArray> one;
  // One thread comes first, as its pictures are what the runs with four and eight are compared
  // with. ExportTest's TearDown sets the number back.
  for (const int threads : {1, 4, 8}) {
    SCOPED_TRACE(threads);
    setPageThreads(threads);
    HtmlCalendarOptions o = options(QStringLiteral("Threads %1").arg(threads));
    o.frontPage = true;
    ASSERT_TRUE(publish(host, o));
    QMap<QString, QByteArray> pictures;
    for (const QString& name : files(o.folderName))
      if (name.endsWith(QLatin1String(".jpg"))) {
        // Read as raw bytes; text() would decode them as characters.
        QFile f(folder(o.folderName) + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        pictures.insert(name, f.readAll());
      }
    // True in the first round only. The size check after it, twelve months and the front page,
    // keeps the later rounds from being compared with an empty set.
    if (one.isEmpty()) {
      one = pictures;
      ASSERT_EQ(one.size(), 13);
    } else {
      // Compares names as well as contents, so a missing or extra picture fails too.
      EXPECT_TRUE(pictures == one);
    }
  }
}
