#pragma once
// The main window loaded as at a first start (no settings, an empty base data
// folder, the calendar files counted as associated).
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

#include "ProgramState.h"
#include "shell/ui/Form1.h"

namespace dw::test {

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    freshProgramState();
    saveSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("True"));
    form = std::make_unique<Form1>();
    form->formLoad(nullptr);
    QApplication::processEvents();
  }
  void TearDown() override { form.reset(); }
  std::unique_ptr<Form1> form;
};

}  // namespace dw::test
