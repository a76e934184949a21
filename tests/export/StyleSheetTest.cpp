/*
 * Checks how a style sheet design becomes CSS text, how that text reaches a file, and how the
 * design window gathers a design and writes it on OK. Results are compared as exact lines or raw
 * bytes, so rule order, line ends and encoding are all part of what is fixed here. User input is
 * scripted: an answer, colour or font is queued before the call that uses it, and an empty queue
 * acts as the default button or as Cancel.
 */
#include <QComboBox>
#include <cerrno>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ExportFixture.h"
#include "ScriptedResponder.h"
#include "base/SafeFile.h"
#include "export/HtmlCalendar.h"
#include "export/StyleSheet.h"
#include "export/ui/FrmCSS.h"

using namespace dw;
using namespace dw::test;

namespace {

// GoogleTest builds a new fixture object for each test, so queued answers and recorded messages do
// not carry over from one test to the next.
class StyleSheetTest : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    // QFile does not create missing folders, so touch() would fail without this step.
    QDir().mkpath(styleSheetsFolder());
  }
  QString sheet(const QString& name) const { return styleSheetsFolder() + u'/' + name; }
  // A sheet that cannot be opened gives an empty array, just as an empty file does. A missing
  // sheet therefore shows up as a failed content check in the calling test.
  QByteArray bytes(const QString& name) const {
    QFile f(sheet(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // ASSERT_TRUE returns from this helper only: a failed open marks the test as failed, but the
  // calling test runs on. The macro also requires the helper to return void.
  void touch(const QString& name, const QByteArray& content = "old") const {
    QFile f(sheet(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
  }
  ScriptedResponder responder;
  ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(StyleSheetTest, UnchangedDesignGivesThe33RulesInTheirOrder) {
  ASSERT_EQ(writeStyleSheet(QStringLiteral("a.css"), defaultStyleSheetDesign()), StyleSheetWrite::Written);
  const QByteArray all = bytes(QStringLiteral("a.css"));
  EXPECT_TRUE(all.endsWith("}\r\n"));
  // Looked for in the raw bytes because the split below drops empty parts and would hide a blank
  // line.
  EXPECT_FALSE(all.contains("\r\n\r\n"));
  const QStringList lines = QString::fromLatin1(all).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // Stops the test here on a wrong count, since the checks below index into the list.
  ASSERT_EQ(lines.size(), 33);
  const QStringList expected = {
      "BODY {BACKGROUND-COLOR:#C0C0C0}",
      "STRONG {FONT-FAMILY: \"Arial\",Arial, sans-serif}",
      "STRONG {COLOR: #000000}",
      "STRONG {FONT-SIZE: 14.25pt}",
      "STRONG {FONT-WEIGHT: bold}",
      "STRONG {TEXT-DECORATION: none}",
      "STRONG {FONT-STYLE: normal}",
      "STRONG {TEXT-TRANSFORM: none}",
      "A {COLOR: #0000FF}",
      "A {FONT-FAMILY: \"Times New Roman\",Arial, sans-serif}",
      "A {FONT-SIZE: 12pt}",
      "A {FONT-WEIGHT: bold}",
      "A {TEXT-DECORATION: underline}",
      "A {FONT-STYLE: normal}",
      "A {TEXT-TRANSFORM: none}",
  };
  for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
  EXPECT_EQ(lines[15], QStringLiteral("A:active {COLOR: #0000FF}"));
  EXPECT_EQ(lines[22], QStringLiteral("A:hover {COLOR: #0000FF}"));
  EXPECT_EQ(lines[28], QStringLiteral("A:hover {TEXT-TRANSFORM: none}"));
  EXPECT_EQ(lines.mid(29), (QStringList{"P {FONT-FAMILY: \"Arial\",Arial, sans-serif}", "P {COLOR: #000000}",
                                        "P {FONT-WEIGHT: normal}", "P {FONT-STYLE: normal}"}));
}

TEST_F(StyleSheetTest, SamplesGiveTheirSizesDecorationsColoursAndEscapedNames) {
  StyleSheetDesign d = defaultStyleSheetDesign();
  d.background = qbColour(12);
  d.samples[1] = {QStringLiteral("DejaVu Serif"), 10.5f, false, true, true, true, 0x00FF00};
  d.samples[2].underline = false;
  d.samples[2].strikeout = true;
  d.samples[3] = {QStringLiteral("\u5b8b\u4f53 \u00e9"), 12.0f, false, false, false, false, qbColour(1)};
  const QStringList lines = styleSheetLines(d);
  EXPECT_EQ(lines[0], QStringLiteral("BODY {BACKGROUND-COLOR:#FF0000}"));
  EXPECT_EQ(lines[8], QStringLiteral("A {COLOR: #00FF00}"));
  EXPECT_EQ(lines[10], QStringLiteral("A {FONT-SIZE: 10.5pt}"));
  EXPECT_EQ(lines[11], QStringLiteral("A {FONT-WEIGHT: normal}"));
  // Both marks in the form browsers take.
  EXPECT_EQ(lines[12], QStringLiteral("A {TEXT-DECORATION: underline line-through}"));
  EXPECT_EQ(lines[13], QStringLiteral("A {FONT-STYLE: italic}"));
  EXPECT_EQ(lines[19], QStringLiteral("A:active {TEXT-DECORATION: line-through}"));
  EXPECT_EQ(lines[22], QStringLiteral("A:hover {COLOR: #000080}"));
  EXPECT_EQ(lines[24], QStringLiteral("A:hover {FONT-SIZE: 12pt}"));
  EXPECT_EQ(lines[26], QStringLiteral("A:hover {TEXT-DECORATION: none}"));

  // Written in the Western code page; what it cannot hold as CSS escapes.
  ASSERT_EQ(writeStyleSheet(QStringLiteral("cjk.css"), d), StyleSheetWrite::Written);
  // U+5B8B and U+4F53 become six-digit escapes, while the accented letter fits the code page and
  // stays the single byte E9. Six digits is the longest escape CSS allows, so no space is needed
  // to end it before the next character.
  EXPECT_TRUE(bytes(QStringLiteral("cjk.css")).contains("A:hover {FONT-FAMILY: \"\\005B8B\\004F53 \xe9\",Arial"));
}

TEST_F(StyleSheetTest, FreeNamesOverwriteQuestionAndFailedWrites) {
  EXPECT_EQ(proposeStyleSheetName(), QStringLiteral("Style.css"));
  touch(QStringLiteral("Style.css"));
  touch(QStringLiteral("Style01.css"));
  EXPECT_EQ(proposeStyleSheetName(), QStringLiteral("Style02.css"));
  // With the whole range up to 99 taken, the last name is proposed although it exists. Only the
  // overwrite question then stands between the user and that sheet.
  for (int i = 2; i <= 99; ++i) touch(QStringLiteral("Style%1.css").arg(i, 2, 10, QLatin1Char('0')));
  EXPECT_EQ(proposeStyleSheetName(), QStringLiteral("Style99.css"));

  // No (the default) keeps the old sheet byte for byte; Yes replaces it.
  EXPECT_EQ(writeStyleSheet(QStringLiteral("Style.css"), defaultStyleSheetDesign()), StyleSheetWrite::Declined);
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Overwrite File"));
  EXPECT_EQ(responder.messages[0].style, vbYesNo | vbExclamation | vbDefaultButton2);
  EXPECT_TRUE(responder.messages[0].text.startsWith(QStringLiteral("The CSS Stylesheet \"") + sheet("Style.css")));
  EXPECT_EQ(bytes(QStringLiteral("Style.css")), QByteArray("old"));
  responder.answer(vbYes);
  EXPECT_EQ(writeStyleSheet(QStringLiteral("Style.css"), defaultStyleSheetDesign()), StyleSheetWrite::Written);
  EXPECT_TRUE(bytes(QStringLiteral("Style.css")).startsWith("BODY {"));

  // A full disk: the old sheet stays whole and the failure is shown.
  setWriteCallForTests([](int, const void*, size_t) -> ssize_t { errno = ENOSPC; return -1; });
  responder.answer(vbYes);
  EXPECT_EQ(writeStyleSheet(QStringLiteral("Style01.css"), defaultStyleSheetDesign()), StyleSheetWrite::Failed);
  setWriteCallForTests(nullptr);
  EXPECT_EQ(bytes(QStringLiteral("Style01.css")), QByteArray("old"));
  EXPECT_EQ(responder.messages.last().title, QStringLiteral("Error during creating CSS File"));
}

// Style.css is created before the window so that the proposed name has to move on to Style01.css.
TEST_F(StyleSheetTest, WindowDesignsWritesAndLinksTheSheet) {
  touch(QStringLiteral("Style.css"));
  frmCSS w;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Create Cascading Style Sheet (CSS)"));
  EXPECT_EQ(w.Text1->text(), QStringLiteral("Style01.css"));
  ASSERT_EQ(w.ComboBGColor->count(), 17);
  EXPECT_EQ(w.ComboBGColor->itemText(16), QStringLiteral("CUSTOM"));
  EXPECT_EQ(w.ComboBGColor->currentText(), QStringLiteral("Silver"));
  EXPECT_EQ(w.design().background, 0xC0C0C0u);

  // CUSTOM cancelled keeps the colour; confirmed takes it.
  w.ComboBGColor->setCurrentIndex(16);
  w.ComboBGColor_Click();
  EXPECT_EQ(w.design().background, 0xC0C0C0u);
  dialogs.colours.push_back(0x123456u);
  w.ComboBGColor_Click();
  EXPECT_EQ(w.design().background, 0x123456u);

  // Change: all seven values from the font dialog; Cancel changes nothing.
  FontChoice f;
  f.name = QStringLiteral("DejaVu Sans");
  f.size = 16;
  f.italic = true;
  f.strikeout = true;
  f.colour = 0x0000FF;
  dialogs.fonts.push_back(f);
  // The one queued font goes to sample 0. The second call finds the queue empty, so sample 1 keeps
  // its default font.
  w.Command1_Click(0);
  w.Command1_Click(1);
  EXPECT_EQ(w.design().samples[0].fontName, QStringLiteral("DejaVu Sans"));
  EXPECT_TRUE(w.Labfont[0]->font().strikeOut());
  EXPECT_EQ(w.design().samples[1].fontName, QStringLiteral("Times New Roman"));

  // A name that is not plain keeps the window open; then OK writes and links.
  w.Text1->setText(QStringLiteral("../x.css"));
  w.OKButton->click();
  EXPECT_TRUE(w.link().isEmpty());
  EXPECT_FALSE(QFile::exists(htmlCalendarsFolder() + QStringLiteral("/x.css")));
  // The name is used as typed: no extension is added to the file or to the link.
  w.Text1->setText(QStringLiteral("mine"));
  w.OKButton->click();
  EXPECT_EQ(w.link(), QStringLiteral("../Styles/mine"));
  EXPECT_EQ(w.result(), QDialog::Accepted);
  const QByteArray written = bytes(QStringLiteral("mine"));
  // Colours keep red in the lowest byte, so 0x123456 has red 56, green 34 and blue 12 and is
  // written as #563412. In the same way the font colour 0x0000FF comes out as #FF0000.
  EXPECT_TRUE(written.startsWith("BODY {BACKGROUND-COLOR:#563412}\r\nSTRONG {FONT-FAMILY: \"DejaVu Sans\""));
  // The weight turns from the default bold to normal because the font choice replaces the whole
  // sample, including values the test left unset.
  EXPECT_TRUE(written.contains("STRONG {COLOR: #FF0000}\r\nSTRONG {FONT-SIZE: 16pt}\r\nSTRONG {FONT-WEIGHT: normal}\r\n"
                               "STRONG {TEXT-DECORATION: line-through}\r\nSTRONG {FONT-STYLE: italic}"));
}
