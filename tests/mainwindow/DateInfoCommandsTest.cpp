// The date-information commands of the main window, the Easter, Pesach and
// Julian switches, and Layout > Set EDD on an obstetric planner.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "WindowFixture.h"
#include "base/App.h"
#include "calendar/ui/FrmEDD.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "shell/ui/Form1.h"

using namespace dw;

// Googletest finds this overload through the namespace of QString, so it has to stand outside the
// unnamed namespace below. With it, a failed comparison shows readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class DateInfoCommands : public test::WindowFixture {
 protected:
  // The fixed year is what makes the dates expected below hold, and page 1 is January.
  // DocumentChanged is cleared last, so a set flag comes from the command under test.
  void SetUp() override {
    WindowFixture::SetUp();
    doc().Year = 2005;
    doc().CalenderType = 4;
    view().PageIndex = 1;
    app().SystemCharSet = 1;  // dates in the ISO style
    doc().DocumentChanged = false;
  }
  void TearDown() override {
    WindowFixture::TearDown();
    resetPrinter();
  }
  // A fatal failure in here leaves only this helper, not the calling test; it keeps a missing
  // action from being dereferenced.
  void trigger(const char* name) {
    QAction* a = form->action(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  }
  // Needs the pdftotext program on the path. If it can't be started the result is empty, and the
  // checks for contained text fail. The layout option keeps table columns side by side on one
  // line.
  static QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  // Both stand in for the user from before SetUp to the end of the test; replies are queued before
  // the command that asks for them.
  test::ScriptedResponder responder;
  test::ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(DateInfoCommands, EasterAndPesachMessages) {
  trigger("mnuEaster");
  trigger("mnuPassover");
  // Fatal, because the lines below index both messages.
  ASSERT_EQ(responder.messages.size(), 2);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Easter"));
  EXPECT_EQ(responder.messages[0].icon(), vbInformation);
  EXPECT_TRUE(responder.messages[0].text.startsWith(
      QStringLiteral("Easter 2005 is 2005-03-27\r\n\r\nOrthodox Pascha (Easter) 2005 is 2005-05-01\r\n\r\n")));
  EXPECT_TRUE(responder.messages[1].text.startsWith(QStringLiteral("Pesach (Passover) 5765AM (2005) is 2005-04-24")));
  EXPECT_TRUE(form->action(QStringLiteral("mnuViewJulian"))->isVisible());
  EXPECT_FALSE(form->action(QStringLiteral("mnuJ"))->isVisible());
  // Looking up a date must not make the calendar count as edited.
  EXPECT_FALSE(doc().DocumentChanged);
}

TEST_F(DateInfoCommands, TablesPrintOnYesAndKeepThePrinterSettings) {
  printer().orientation = kLandscape;
  printer().paperSize = kPaperLetter;
  // No (the default answer) prints nothing.
  trigger("mnuHijra");
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_TRUE(responder.messages[0].text.endsWith(QStringLiteral("\r\nPrint?")));
  EXPECT_EQ(responder.messages[0].buttons(), vbYesNo);
  // The style combines several flags, so the default button is masked out before it is compared.
  EXPECT_EQ(responder.messages[0].style & vbDefaultButton2, vbDefaultButton2);
  EXPECT_TRUE(dialogs.fileRequests.isEmpty());

  const QString folder = test::freshFolder(QStringLiteral("tables"));
  struct Case {
    const char* item;
    const char* file;
    const char* expect;
  };
  const Case cases[] = {{"mnuHijra", "/hijra.pdf", "Months (approximate) for Hijra years 1425/26"},
                        {"mnuViewJulian", "/julian.pdf", "Julian = Gregorian"}};
  for (const Case& c : cases) {
    // The answer and the path are queued first, since trigger returns only when the whole command
    // has run.
    responder.answer(vbYes);
    dialogs.saveFiles.push_back(folder + QLatin1String(c.file));
    trigger(c.item);
    ASSERT_TRUE(QFile::exists(folder + QLatin1String(c.file))) << c.item;
    const QString text = pdfText(folder + QLatin1String(c.file));
    EXPECT_TRUE(text.contains(QLatin1String(c.expect))) << text.toStdString();
    EXPECT_EQ(printer().orientation, kLandscape);
    EXPECT_EQ(printer().paperSize, kPaperLetter);
  }
  const QString hijra = pdfText(folder + QStringLiteral("/hijra.pdf"));
  EXPECT_TRUE(hijra.contains(QStringLiteral("Muharram")));
  // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
  QFile::remove(test::outputFolder() + QStringLiteral("/hijra-table.pdf"));
  QFile::copy(folder + QStringLiteral("/hijra.pdf"), test::outputFolder() + QStringLiteral("/hijra-table.pdf"));
  EXPECT_TRUE(hijra.contains(QStringLiteral("2005-02-11")));
  // The Julian calendar is 13 days behind here: 19 December plus 13 days is 1 January.
  EXPECT_TRUE(pdfText(folder + QStringLiteral("/julian.pdf")).contains(QStringLiteral("2004-12-19 = 2005-01-01")));
  // A cancelled file choice prints nothing and leaves the printer alone.
  responder.answer(vbYes);
  // No path is queued this time, which is what makes the file choice count as cancelled.
  trigger("mnuViewJulian");
  EXPECT_EQ(printer().orientation, kLandscape);
}

TEST_F(DateInfoCommands, MarksRedrawOnlyWhenTheDayIsOnThePage) {
  int before = form->redrawCount();
  trigger("mnuUseJulian");
  EXPECT_TRUE(menus().mnuUseJulian.checked);
  EXPECT_GT(form->redrawCount(), before);
  EXPECT_FALSE(doc().DocumentChanged);  // a preference, not part of the calendar

  // Pesach 2005 is in April: on the January page the toggle does not redraw.
  before = form->redrawCount();
  trigger("mnuPesachMark");
  EXPECT_TRUE(menus().mnuPesachMark.checked);
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_EQ(form->redrawCount(), before);
  // Page 4 is April, so switching the mark off redraws. The earlier count still serves, as the
  // January toggle left it unchanged.
  view().PageIndex = 4;
  trigger("mnuPesachMark");
  EXPECT_FALSE(menus().mnuPesachMark.checked);
  EXPECT_GT(form->redrawCount(), before);
  // Western Easter 2005 is 27 March, hence page 3.
  view().PageIndex = 3;
  before = form->redrawCount();
  trigger("mnuEasterMark");
  EXPECT_TRUE(menus().mnuEasterMark.checked);
  EXPECT_GT(form->redrawCount(), before);
}

TEST_F(DateInfoCommands, SetEddMarksTheCalendarAndRedraws) {
  doc().CalenderType = 18;
  // A starting date unlike the expected one, so the check below can't pass by leaving it alone.
  doc().EDD = dateSerial(2005, 6, 1);
  const int before = form->redrawCount();
  // The click handler blocks while its dialog is open, so the input is scheduled beforehand and
  // runs inside the dialog's own event loop.
  QTimer::singleShot(0, [] {
    auto* w = qobject_cast<FrmEDD*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    w->txtLMP->setText(QStringLiteral("2005-01-01"));
    w->OKButton->click();
  });
  form->mnuSetValue_Click();
  // The due date is 280 days after the date entered: 1 January is day 1 of 2005, and day 281 is 8
  // October.
  EXPECT_EQ(doc().EDD, dateSerial(2005, 10, 8));
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_GT(form->redrawCount(), before);
}
