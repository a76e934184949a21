// The main window's "D&ay Labels" menu: every item in its place, each one
// doing its command.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include "ScriptedResponder.h"
#include "WindowFixture.h"
#include "calendar/EventFiles.h"

using namespace dw;

namespace {

class DayLabelMenuWindow : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    doc().CalenderType = 3;  // a month planner: every item enabled
    doc().DocumentChanged = false;
  }
  // The captions of a menu, "-" for a separator, "<caption>" for a submenu.
  static QStringList captions(const QMenu* m) {
    QStringList out;
    for (const QAction* a : m->actions())
      out << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? u'<' + a->text() + u'>' : a->text());
    return out;
  }
};

}  // namespace

TEST_F(DayLabelMenuWindow, ItemsInOrderWithTheNationalSubmenu) {
  EXPECT_EQ(captions(form->menu(QStringLiteral("mnuDayLabels"))),
            (QStringList{"USER DEFINED",
                         "&Edit",
                         "&Quick Entry",
                         "&View",
                         "&Import User Preferred Events (userpref.txt)",
                         "-",
                         "Mark &Easter (western)",
                         "Mark &Pesach (Passover)",
                         "-",
                         "+ &Christian Events (western)",
                         "+ &Christian Events (western) Shortened",
                         "+ Eastern &Orthodox Events (New Calendar)",
                         "+ &Islamic Events and Months (approx)",
                         "+ &Jewish Events and Months",
                         "-",
                         "<&National Events>",
                         "-",
                         "&Moon Phases",
                         "-",
                         "Week Numbers (&ISO 8601)",
                         "&Week Numbers (American)",
                         "U&K Inland Revenue Tax Week",
                         "-",
                         "&Daylight Saving (European)",
                         "Da&ylight Saving (N American)",
                         "Daylight Saving (Au&stralia)"}));
  EXPECT_EQ(captions(form->menu(QStringLiteral("mnuDLNational"))),
            (QStringList{"+ &British Events", "+ &Danish Events", "+ Dutch Events", "+ &French Events",
                         "+ &German Events", "+ &Icelandic Events", "+ &Norwegian Events", "+ &Spanish Events", "-",
                         "+ &Canadian Events", "+ &Mexican", "+ &US Events"}));
  // The submenu follows the feast sets: off on a year planner.
  doc().CalenderType = 0;
  emit form->menu(QStringLiteral("mnuDayLabels"))->aboutToShow();
  EXPECT_FALSE(form->action(QStringLiteral("mnuDLNational"))->isEnabled());
  EXPECT_TRUE(form->action(QStringLiteral("mnuDLView"))->isEnabled());
}

TEST_F(DayLabelMenuWindow, EveryItemDoesItsCommand) {
  test::ScriptedResponder r;
  // The marks switch on and off, mark the calendar and redraw (a year
  // planner: the marked day is always on its page).
  doc().CalenderType = 0;
  for (const char* name : {"mnuEasterMark", "mnuPesachMark"}) {
    doc().DocumentChanged = false;
    const int before = form->redrawCount();
    QAction* a = form->action(QString::fromLatin1(name));
    a->trigger();
    EXPECT_TRUE(a->isChecked()) << name;
    EXPECT_TRUE(doc().DocumentChanged) << name;
    EXPECT_GT(form->redrawCount(), before) << name;
  }
  EXPECT_TRUE(menus().mnuEasterMark.checked);
  EXPECT_TRUE(menus().mnuPesachMark.checked);
  form->action(QStringLiteral("mnuEasterMark"))->trigger();
  EXPECT_FALSE(menus().mnuEasterMark.checked);
  doc().CalenderType = 3;

  // View lists the user's labels.
  doc().DayLabel(0, 3, 17) = QStringLiteral("Parade");
  form->action(QStringLiteral("mnuDLView"))->trigger();
  ASSERT_EQ(r.messages.size(), 1);
  EXPECT_EQ(r.messages[0].title, QStringLiteral("User Defined Day Labels"));
  EXPECT_TRUE(r.messages[0].text.contains(QStringLiteral(": Parade")));

  // The preferred events come from userpref.txt.
  r.messages.clear();
  QDir().mkpath(app().BaseFolder + QStringLiteral("Events"));
  QFile f(userPreferredEventsFile());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("6||1||Fair\r\n");
  f.close();
  form->action(QStringLiteral("mnuDLUserPref"))->trigger();
  EXPECT_EQ(doc().DayLabel(0, 6, 1), QStringLiteral("Fair"));
  ASSERT_EQ(r.messages.size(), 1);
  EXPECT_EQ(r.messages[0].title, QStringLiteral("Imported Day Labels"));

  // Quick entry asks for lines.
  r.textEntry(QStringLiteral("07 04 Picnic"));
  int before = form->redrawCount();
  form->action(QStringLiteral("mnuDLQuick"))->trigger();
  EXPECT_EQ(doc().DayLabel(0, 7, 4), QStringLiteral("Picnic"));
  EXPECT_GT(form->redrawCount(), before);

  // Edit redraws after the editor, also when it is cancelled; the heading does nothing.
  before = form->redrawCount();
  QTimer::singleShot(0, [] {
    ASSERT_TRUE(QApplication::activeModalWidget());
    QApplication::activeModalWidget()->close();
  });
  form->action(QStringLiteral("mnuDayLabEdit"))->trigger();
  EXPECT_GT(form->redrawCount(), before);
  doc().DocumentChanged = false;
  before = form->redrawCount();
  form->action(QStringLiteral("mnuDLUser"))->trigger();
  EXPECT_EQ(form->redrawCount(), before);
  EXPECT_FALSE(doc().DocumentChanged);

  // A national set from the submenu.
  form->action(QStringLiteral("mnuDLNationalEvents0"))->trigger();
  EXPECT_TRUE(menus().mnuDLNationalEvents[0].checked);
}
