// The language windows' printouts on the virtual PDF printer: the character
// table with its codes, twenty rows a page, and a language's labelled names;
// the printer's orientation and paper are kept.
#include <QFile>
#include <gtest/gtest.h>

#include "PdfInfo.h"
#include "PrintTestState.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "language/CharTable.h"
#include "platform/CharSets.h"
#include "print/LanguagePrintouts.h"

using namespace dw;

namespace {

class LanguagePrintouts : public ::testing::Test {
 protected:
  // Both tests end by comparing the printer with the two values set here, so a printout that
  // changes orientation or paper for its own pages has to put them back.
  void SetUp() override {
    test::resetPrintState();
    printer().orientation = kLandscape;
    printer().paperSize = kPaperLetter;
  }
  test::ScriptedResponder responder;
  test::ScriptedDialogs dialogs;
};

TEST_F(LanguagePrintouts, CharacterTableWithCodesTwentyRowsAPage) {
  const QString pdf = test::freshFolder(QStringLiteral("chars")) + QStringLiteral("/table.pdf");
  // The file name is queued before printing starts, because the printout asks for it while it
  // runs.
  dialogs.saveFiles.push_back(pdf);
  // 26 rows: the title and rows 1-19 on the first page, 20-26 on the second.
  EXPECT_EQ(printCharTable(QStringLiteral("ANSI Character Set - DejaVu Sans 0"), QStringLiteral("DejaVu Sans"),
                           buildCharTable(kAnsiCharSet, false)),
            TextPrintResult::Printed);
  const QStringList pages = test::pdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("ANSI Character Set - DejaVu Sans 0")));
  // 65 decimal is 41 in hexadecimal, so this code and the next belong to the same character, the
  // letter A.
  EXPECT_TRUE(pages[0].contains(QStringLiteral("+0065")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("U-41")));
  // E9 is 233, a code late in the table: it has to appear on the second page and, by the next
  // check, not on the first as well.
  EXPECT_TRUE(pages[1].contains(QStringLiteral("U-E9")));
  EXPECT_FALSE(pages[0].contains(QStringLiteral("U-E9")));
  EXPECT_EQ(printer().orientation, kLandscape);
  EXPECT_EQ(printer().paperSize, kPaperLetter);
  // QFile::copy() does not overwrite, so the copy from an earlier run has to go first.
  QFile::remove(test::outputFolder() + QStringLiteral("/char-table.pdf"));
  QFile::copy(pdf, test::outputFolder() + QStringLiteral("/char-table.pdf"));
}

TEST_F(LanguagePrintouts, LanguageNamesBesideTheirLabels) {
  const QString pdf = test::freshFolder(QStringLiteral("lang")) + QStringLiteral("/language.pdf");
  dialogs.saveFiles.push_back(pdf);
  // One pair in the head and one in the rows have an empty value; their labels must be printed all
  // the same.
  const LabelledRows head{{QStringLiteral("RUSSKIJ"), QString()}, {QStringLiteral("204"), QStringLiteral("Russian")}};
  const LabelledRows rows{{QStringLiteral("M1 Jan"), QString::fromUtf8("Январь")}, {QStringLiteral("D1 Mon"), QString()}};
  EXPECT_EQ(printLabelledRows(QStringLiteral("Add/Edit Language"), head, rows, QStringLiteral("DejaVu Serif")),
            TextPrintResult::Printed);
  const QStringList pages = test::pdfPageTexts(pdf);
  // Head and rows share one page; the loop below then looks for the labels and values there,
  // Cyrillic text included.
  ASSERT_EQ(pages.size(), 1);
  for (const char* text : {"RUSSKIJ", "204", "Russian", "M1 Jan", "Январь", "D1 Mon"})
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text;
  EXPECT_EQ(printer().orientation, kLandscape);
  EXPECT_EQ(printer().paperSize, kPaperLetter);
  QFile::remove(test::outputFolder() + QStringLiteral("/language-printout.pdf"));
  QFile::copy(pdf, test::outputFolder() + QStringLiteral("/language-printout.pdf"));
}

}  // namespace
