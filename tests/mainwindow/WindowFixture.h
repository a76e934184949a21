#pragma once
// The main window loaded as at a first start (no settings, an empty base data
// folder, the calendar files counted as associated), and a fresh program run
// of a main window for fixtures of their own.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

#include "ProgramState.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "shell/ui/Form1.h"

namespace dw::test {

// A fresh program run: the document, view and menus as at program start,
// then a new window of type W (the main window or a subclass) loaded with
// the command line.
template <class W>
W& loadFreshWindow(std::unique_ptr<W>& form, const QString& commandLine) {
  form.reset();
  doc().reset();
  view().reset();
  menus().reset();
  form = std::make_unique<W>();
  form->CommandLine = commandLine;
  form->formLoad(nullptr);
  QApplication::processEvents();
  return *form;
}

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    firstStart();
    saveSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("True"));
    form = std::make_unique<Form1>();
    form->formLoad(nullptr);
    QApplication::processEvents();
  }
  void TearDown() override { form.reset(); }
  // A calendar of the type drawn on the page, with no changes to save.
  void show(int type, int page) {
    doc().CalenderType = type;
    form->updateTemplateMenus();
    form->mnuGTMonth_Click(page);
    form->drawCalendar(true);
    doc().DocumentChanged = false;
  }
  std::unique_ptr<Form1> form;
};

}  // namespace dw::test
