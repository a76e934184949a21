/*
 * Checks how a delivery date is worked out from an LMP and a cycle length, and how the dialog
 * around that rule behaves. The first test calls the pure functions; the others run FrmEDD on a
 * reset program state, typing into its boxes and reading the result from the EDD box, the document
 * or the recorded messages. A date reaches doc().EDD on OK, on closing while none is set, or
 * through showFrmEDD in request mode. Document and app are shared globals, so the fixture resets
 * them before each test, ahead of the dialog's construction.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "PrintQString.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/App.h"
#include "calendar/DateInformation.h"
#include "calendar/ui/FrmEDD.h"
#include "document/Document.h"
#include "shell/ProgramState.h"

using namespace dw;

namespace {

VbDate iso(int y, int m, int d) { return dateSerial(y, m, d); }
VbDate today() { return fromQDate(QDate::currentDate()); }

class DeliveryDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    resetProgramState();
    // A filled request list puts showFrmEDD in request mode, where no window opens, so each test
    // starts with it empty and TearDown empties it again for whatever runs next in the process.
    app().CommandLineRequests.clear();
    app().programFolder = test::freshFolder(QStringLiteral("edd")) + QLatin1Char('/');
  }
  void TearDown() override { app().CommandLineRequests.clear(); }
  test::ScriptedResponder responder;
};

}  // namespace

// The rule adds 252 days plus the cycle length to the LMP. For 28 that is 280 days: 2005-01-01 is
// day 1 of its year, so the result is day 281, 8 October. A cycle of 35 gives seven days more.
TEST(DeliveryDate, RuleAndRange) {
  EXPECT_EQ(deliveryDateFromLmp(iso(2005, 1, 1), 28), iso(2005, 10, 8));
  EXPECT_EQ(deliveryDateFromLmp(iso(2005, 1, 1), 35), iso(2005, 10, 15));
  // 26 March is day 85 of 9999, and 85 + 280 = 365 is the last day of the range; one more day of
  // cycle yields no date.
  EXPECT_EQ(deliveryDateFromLmp(iso(9999, 3, 26), 28), iso(9999, 12, 31));
  EXPECT_EQ(deliveryDateFromLmp(iso(9999, 3, 26), 29), std::nullopt);  // past 9999
  EXPECT_EQ(deliveryDateFromLmp(iso(1582, 1, 1), 28), std::nullopt);   // before 1583
  // The range applies to the result, not to the LMP: this LMP lies in 1582, yet 280 days later is
  // exactly the first allowed day.
  EXPECT_EQ(deliveryDateFromLmp(iso(1582, 3, 27), 28), iso(1583, 1, 1));
  // A huge cycle length must also give no date instead of overflowing.
  EXPECT_EQ(deliveryDateFromLmp(iso(2005, 1, 1), 1e12), std::nullopt);

  EXPECT_EQ(parseDateText(QStringLiteral("2005-01-01")), iso(2005, 1, 1));
  EXPECT_EQ(parseDateText(QStringLiteral(" 2005-1-9 ")), iso(2005, 1, 9));
  for (const char* bad : {"2005-13-01", "2005-02-30", "", "???", "20050101x", "10000-01-01"})
    EXPECT_EQ(parseDateText(QString::fromLatin1(bad)), std::nullopt) << bad;
}

TEST_F(DeliveryDialog, TypedLmpAndCycleSetTheDate) {
  FrmEDD w;
  // The proposal equals an LMP 28 days ago with a cycle of 28: -28 + 280 = 252.
  EXPECT_EQ(w.txtEDD->text(), formatIsoDate(today() + 252));  // a new document
  EXPECT_EQ(w.txtCycle->text(), QStringLiteral("28"));
  w.txtLMP->setText(QStringLiteral("2005-01-01"));
  EXPECT_EQ(w.txtEDD->text(), QStringLiteral("2005-10-08"));
  w.txtCycle->setText(QStringLiteral("35"));
  EXPECT_EQ(w.txtEDD->text(), QStringLiteral("2005-10-15"));
  // Out of 21..56 while typing: the EDD stays; leaving the box says so.
  for (const char* c : {"20", "57"}) {
    // The EDD worked out for 35 must survive both values, which lie just outside the two ends of
    // the range.
    w.txtCycle->setText(QString::fromLatin1(c));
    EXPECT_EQ(w.txtEDD->text(), QStringLiteral("2005-10-15"));
    w.txtCycle_LostFocus();
  }
  ASSERT_EQ(responder.messages.size(), 2);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Invalid Cycle length"));
  EXPECT_EQ(responder.messages[1].text,
            QStringLiteral("57 should be a whole number between 21 and 56\r\nPlease try again"));
  w.txtCycle->setText(QStringLiteral("28"));
  w.OKButton_Click();
  EXPECT_EQ(doc().EDD, iso(2005, 10, 8));
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(DeliveryDialog, InvalidAndOutOfRangeDatesAreRefused) {
  // Set before the dialog is built, because the constructor fills the EDD box from the document.
  doc().EDD = iso(2004, 9, 1);
  FrmEDD w;
  EXPECT_EQ(w.txtEDD->text(), QStringLiteral("2004-09-01"));
  w.txtLMP->setText(QStringLiteral("2005-13-01"));
  EXPECT_EQ(w.txtEDD->text(), QStringLiteral("???"));
  w.OKButton_Click();
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].text,
            QStringLiteral("2005-13-01 is not a valid date\r\nPlease try again using yyyy-mm-dd format"));
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Invalid Date"));
  EXPECT_EQ(doc().EDD, iso(2004, 9, 1));  // the dialog stays open, nothing stored
  EXPECT_EQ(w.result(), 0);
  // No LMP and an EDD typed that is no date: the message names the EDD's text.
  w.txtLMP->setText(QString());
  w.txtEDD->setText(QStringLiteral("2005-02-30"));
  w.OKButton_Click();
  ASSERT_EQ(responder.messages.size(), 2);
  EXPECT_EQ(responder.messages[1].text,
            QStringLiteral("2005-02-30 is not a valid date\r\nPlease try again using yyyy-mm-dd format"));
  EXPECT_EQ(w.result(), 0);

  // A good LMP first puts a known date in the box: 3 February is day 34, and 34 + 280 = 314 is 10
  // November. The next LMP overshoots 9999 and must leave that date alone.
  w.txtLMP->setText(QStringLiteral("2005-02-03"));
  w.txtLMP->setText(QStringLiteral("9999-04-01"));
  EXPECT_EQ(responder.messages.last().text, QStringLiteral("Sorry...\r\nDaywright does not support years after 9999!"));
  EXPECT_EQ(w.txtEDD->text(), QStringLiteral("2005-11-10"));  // unchanged
  // A late LMP with a long cycle, and a typed EDD beyond 9999 or before 1583.
  w.txtCycle->setText(QStringLiteral("40"));
  // Only the long cycle pushes this over: day 79 + 280 = 359 would still fit in 9999, but 79 + 292
  // = 371 does not.
  w.txtLMP->setText(QStringLiteral("9999-03-20"));
  EXPECT_TRUE(responder.messages.last().text.contains(QStringLiteral("1583 to 9999")));
  for (const char* edd : {"1500-06-01", "0100-01-01"}) {
    // Counted anew for each date, so that typing and pressing OK together must add exactly one
    // message.
    const int before = int(responder.messages.size());
    w.txtEDD->setText(QString::fromLatin1(edd));
    w.OKButton_Click();
    EXPECT_EQ(responder.messages.size(), before + 1);
    EXPECT_EQ(doc().EDD, iso(2004, 9, 1)) << edd;
  }
}

TEST_F(DeliveryDialog, ClosingWithoutADateSetsToday) {
  {
    // The box proposes a date 252 days ahead, but closing does not accept it: the document gets
    // today.
    FrmEDD w;
    w.show();
    w.close();
  }
  EXPECT_EQ(doc().EDD, today());
  doc().EDD = iso(2010, 1, 1);
  {
    FrmEDD w;
    w.reject();
  }
  EXPECT_EQ(doc().EDD, iso(2010, 1, 1));  // a set date stays
}

TEST_F(DeliveryDialog, ModalWindowAndRequestMode) {
  // Shown modally: the user types an LMP and presses OK.
  QTimer::singleShot(0, [] {
    // Runs inside the modal event loop. showFrmEDD returns only once the dialog has closed, so the
    // timer has to be started before the call.
    auto* w = qobject_cast<FrmEDD*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w->txtLMP, QStringLiteral("2005-01-01"));
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
  });
  showFrmEDD(nullptr);
  EXPECT_EQ(doc().EDD, iso(2005, 10, 8));

  // In request mode no window opens: the date it shows is taken and logged.
  doc().EDD = 0;
  app().CommandLineRequests = {QStringLiteral("a.cld"), QStringLiteral("b.pdf")};
  showFrmEDD(nullptr);
  EXPECT_EQ(doc().EDD, today() + 252);
  QFile log(app().programFolder + QStringLiteral("log.txt"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("*** Set EDD (Expected Date of Delivery): ") +
                                                         formatIsoDate(today() + 252) + QStringLiteral(" [OK]")));
}

TEST_F(DeliveryDialog, Screenshot) {
  FrmEDD w;
  w.txtLMP->setText(QStringLiteral("2005-01-01"));
  w.show();
  // Every control lies wholly inside the window and its frame.
  for (QWidget* c : std::initializer_list<QWidget*>{w.Label3, w.txtEDD, w.Label4, w.Frame1, w.OKButton})
    EXPECT_TRUE(w.rect().contains(c->geometry())) << c->objectName().toStdString();
  // geometry() is relative to the parent widget, so the controls within the frame are measured
  // against Frame1 and not against the window.
  for (QWidget* c : std::initializer_list<QWidget*>{w.Label1, w.txtLMP, w.Label2, w.Label5, w.txtCycle})
    EXPECT_TRUE(w.Frame1->rect().contains(c->geometry())) << c->objectName().toStdString();
  for (QLabel* l : {w.Label3, w.Label1, w.Label5}) EXPECT_GE(l->width(), l->sizeHint().width());
  EXPECT_TRUE(w.grab().save(test::outputFolder() + "/frmEDD.png"));
}

TEST_F(DeliveryDialog, LeavingABadLmpSaysSoAndGoesBack) {
  FrmEDD w;
  w.show();
  // Qt gives keyboard focus only to widgets of the active window; without this, moving between the
  // boxes would not count as leaving the LMP.
  QApplication::setActiveWindow(&w);
  w.txtLMP->setFocus();
  QTest::keyClicks(w.txtLMP, QStringLiteral("2005-02-30"));
  w.txtCycle->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Invalid Date"));
  EXPECT_EQ(responder.messages[0].icon(), vbInformation);
  EXPECT_TRUE(w.txtLMP->hasFocus());
  // An empty LMP may be left.
  w.txtLMP->clear();
  w.txtCycle->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(responder.messages.size(), 1);
}
