// The Export menu's web-calendar commands in the main window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include "ScriptedResponder.h"
#include "WindowFixture.h"
#include "base/App.h"
#include "export/HtmlCalendar.h"
#include "export/ui/FrmCSS.h"
#include "export/ui/HtmlPreferencesDialog.h"

namespace dw {
namespace {

using WebCalendarMenuTest = test::WindowFixture;

QStringList entries(QMenu* m) {
  QStringList out;
  for (QAction* a : m->actions()) out << a->data().toString();
  return out;
}

TEST_F(WebCalendarMenuTest, CreatedCalendarsAreListedAndTheItemsFollowTheCalendar) {
  QMenu* exp = form->menu(QStringLiteral("mnuExport"));
  emit exp->aboutToShow();
  EXPECT_FALSE(form->action(QStringLiteral("mnuHTMLOpen"))->isEnabled());
  EXPECT_FALSE(form->action(QStringLiteral("mnuHTMLOrganise"))->isEnabled());
  EXPECT_TRUE(form->action(QStringLiteral("mnuHTMLCreate"))->isEnabled());

  test::ScriptedResponder responder;
  responder.answer(vbNo);  // do not view it
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = form->findChild<HTMLPreferences*>(QStringLiteral("HTMLPreferences"));
    ASSERT_TRUE(dialog);
    shown = true;
    EXPECT_EQ(dialog->Text1->text(), QStringLiteral("Web Calendar"));
    dialog->Text1->setText(QStringLiteral("Family & friends"));
    dialog->ComboZoom->setCurrentIndex(6);  // 50 %: small pictures
    dialog->OKButton->click();
  });
  form->action(QStringLiteral("mnuHTMLCreate"))->trigger();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(QFile::exists(htmlCalendarsFolder() + QStringLiteral("/Family & friends/index.html")));

  emit exp->aboutToShow();
  EXPECT_TRUE(form->action(QStringLiteral("mnuHTMLOpen"))->isEnabled());
  EXPECT_EQ(entries(form->menu(QStringLiteral("mnuHTMLOpen"))), QStringList{QStringLiteral("Family & friends")});
  EXPECT_EQ(form->menu(QStringLiteral("mnuHTMLOpen"))->actions().value(0)->text(), QStringLiteral("Family && friends"));
  EXPECT_EQ(entries(form->menu(QStringLiteral("mnuHTMLDelete"))), QStringList{QStringLiteral("Family & friends")});

  responder.answer(vbYes);
  form->menu(QStringLiteral("mnuHTMLDelete"))->actions().value(0)->trigger();
  EXPECT_FALSE(QFile::exists(htmlCalendarsFolder() + QStringLiteral("/Family & friends")));

  form->ToolPicMonthExt->show();
  emit exp->aboutToShow();
  EXPECT_FALSE(form->action(QStringLiteral("mnuHTMLCreate"))->isEnabled());
  EXPECT_FALSE(form->action(QStringLiteral("mnuHTMLOpen"))->isEnabled());
}

TEST_F(WebCalendarMenuTest, TenYearExportIsOfferedForTheYearPlannersAndTheAdventPlanner) {
  QMenu* exp = form->menu(QStringLiteral("mnuExport"));
  for (auto [type, offered] : {std::pair{0, true}, {18, false}, {19, true}, {3, false}, {26, true}}) {
    doc().CalenderType = type;
    emit exp->aboutToShow();
    EXPECT_EQ(form->action(QStringLiteral("mnuExportMultipage10y"))->isEnabled(), offered) << type;
  }
}

TEST_F(WebCalendarMenuTest, CreateNewCssLinksTheSheetItWrote) {
  test::ScriptedResponder responder;
  QDir().mkpath(htmlCalendarsFolder() + QStringLiteral("/Styles"));
  QString link;
  QTimer::singleShot(0, [&] {
    auto* dialog = form->findChild<HTMLPreferences*>(QStringLiteral("HTMLPreferences"));
    ASSERT_TRUE(dialog);
    dialog->CheckStyle->setChecked(true);
    QTimer::singleShot(0, [&] {
      auto* editor = dialog->findChild<frmCSS*>();
      ASSERT_TRUE(editor);
      editor->Text1->setText(QStringLiteral("Blue.css"));
      editor->OKButton->click();
    });
    dialog->cmdnewcss->click();
    link = dialog->TextCSS->text();
    dialog->CancelButton->click();
  });
  form->action(QStringLiteral("mnuHTMLCreate"))->trigger();
  EXPECT_EQ(link, QStringLiteral("../Styles/Blue.css"));
  EXPECT_TRUE(QFile::exists(htmlCalendarsFolder() + QStringLiteral("/Styles/Blue.css")));
}

}  // namespace
}  // namespace dw
