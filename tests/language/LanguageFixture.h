#pragma once
// A fresh program folder per test, with a chosen "Languages.ini", and a reset
// document and menu state.
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

#include "TestEnv.h"
#include "base/App.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "language/LanguageServices.h"
#include "platform/IniFile.h"
#include "shell/ProgramState.h"

namespace dw::test {

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetProgramState();
    SecondLanguageChoice = false;
    app().programFolder = freshFolder("lang") + u'/';
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Daywright", "Daywright").remove("Preferences");
  }
  // Copies a fixture in as the program folder's "Languages.ini".
  void useLanguageFile(const QString& fixtureName) {
    ASSERT_TRUE(QFile::copy(fixture("language/" + fixtureName), iniPath()));
    clearIniCache();
  }
  QString iniPath() const { return app().programFolder + "Languages.ini"; }
  // Writes a "Languages.ini" whose sections 1-1023 are all taken; returns its bytes.
  QByteArray writeFullLanguageFile() {
    QByteArray text = "[languages]\r\n";
    for (int n = 1; n <= 1023; ++n) text += "[" + QByteArray::number(n) + "]\r\nLanguageName=L\r\n";
    QFile f(iniPath());
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    clearIniCache();
    return text;
  }
  QByteArray iniBytes() const {
    QFile f(iniPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void setSlot(int slot, int lcid, int section, int charSet) {
    doc().LanguageLCID[slot] = lcid;
    doc().LanguageSection[slot] = section;
    doc().LanguageCharSet[slot] = charSet;
  }
};

}  // namespace dw::test
