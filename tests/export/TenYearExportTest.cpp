#include <QFile>

#include "ExportFixture.h"
#include "ScriptedResponder.h"
#include "export/PageExport.h"
#include "export/WindowlessPages.h"

using namespace dw;
using namespace dw::test;

namespace {

// Pages whose colour tells the calendar year they were drawn for: the year
// the drawing reads of the calendar, which must be the request's.
class YearHost : public DrawingHost {
 public:
  YearHost()
      : DrawingHost([this](const PageRequest& request) {
          if (doc().Year != request.year) ++otherYears;
          ExportPage drawn;
          drawn.pic1 = QImage(40, 28, QImage::Format_RGB32);
          drawn.pic1.fill(qRgb((doc().Year - 2020) * 10, 60, 0));
          drawn.pic2 = drawn.pic1;
          return drawn;
        }) {}
  int otherYears = 0;
};

struct StopAt : ExportProgress {
  int at = -1, total = 0;
  void start(int pages, const QString&) override { total = pages; }
  bool advance(int done) override { return at < 0 || done < at; }
  void finish() override {}
};

}  // namespace

TEST_F(ExportTest, TenYearExportWritesTheShownPageForTenYearsAndPutsTheYearBack) {
  doc().CalenderType = 0;
  doc().Year = 2027;
  doc().DocumentChanged = false;
  YearHost host;
  ScriptedDialogs dialogs;
  ScriptedResponder responder;
  const QString tiff = dir + QStringLiteral("/ten.TIF");
  dialogs.saveFiles = {tiff};
  responder.answer(vbNo);  // no TIFF compression
  responder.answer(vbNo);  // do not view
  StopAt progress;
  EXPECT_TRUE(mnuExportMultipage10y_Click(host, &progress));
  EXPECT_EQ(progress.total, 10);
  QString want;
  for (int y = 2027; y <= 2036; ++y) want += colourText(qRgb((y - 2020) * 10, 60, 0));
  EXPECT_EQ(frameColours(tiff), want);
  EXPECT_EQ(doc().Year, 2027);
  EXPECT_FALSE(doc().DocumentChanged);
  EXPECT_EQ(host.otherYears, 0);
  EXPECT_TRUE(responder.log().last().contains(QLatin1String("10 year Calendar has been exported to TIFF format as")));

  // PDF: ten pages; cancelled after three, the old file stays and the year goes back.
  const QString pdf = dir + QStringLiteral("/ten.pdf");
  dialogs.saveFiles = {pdf};
  responder.answer(vbNo);
  EXPECT_TRUE(mnuExportMultipage10y_Click(host));
  EXPECT_EQ(pdfField(pdfinfo(pdf), QStringLiteral("Pages")), QStringLiteral("10"));
  const QByteArray before = readAll(pdf);
  dialogs.saveFiles = {pdf};
  progress.at = 3;
  responder.messages.clear();
  EXPECT_FALSE(mnuExportMultipage10y_Click(host, &progress));
  EXPECT_EQ(readAll(pdf), before);
  EXPECT_EQ(doc().Year, 2027);
  EXPECT_TRUE(responder.messages.isEmpty());

  // The year planner as its template draws it: ten pages of ten years.
  PageDrawer drawn;
  dialogs.saveFiles = {pdf};
  responder.answer(vbNo);
  EXPECT_TRUE(mnuExportMultipage10y_Click(drawn));
  EXPECT_EQ(pdfField(pdfinfo(pdf), QStringLiteral("Pages")), QStringLiteral("10"));
  EXPECT_EQ(doc().Year, 2027);

  // Month calendars are refused before any dialog.
  responder.messages.clear();
  doc().CalenderType = 3;
  dialogs.saveFiles = {pdf};
  EXPECT_FALSE(mnuExportMultipage10y_Click(host));
  EXPECT_EQ(responder.log(), QStringList{QStringLiteral("Export not available|10 year Calendar Export not available for month calendars")});
}
