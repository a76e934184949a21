// The multi-line text entry: the limits and cleaning of its text, the import
// of a text file, and the window's OK, Cancel, paste and import.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/App.h"
#include "platform/CodePage.h"
#include "platform/TextEntry.h"
#include "platform/ui/FrmMultiLine.h"

using namespace dw;

namespace {

QString repeatedLines(int n) {
  QStringList lines;
  for (int i = 0; i < n; ++i) lines << QStringLiteral("line %1").arg(i);
  return lines.join(QStringLiteral("\r\n"));
}

QString writeFile(const QString& name, const QByteArray& bytes) {
  const QString path = test::freshFolder(QStringLiteral("textentry")) + u'/' + name;
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return path;
}

}  // namespace

TEST(TextEntryText, FitCleansAndClipsWithANotice) {
  const QString hebrew = QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD");  // right to left
  const QString pair = QString::fromUcs4(U"\U0001F600");
  struct Case {
    QString in, out;
    bool notice;
  };
  const Case cases[] = {
      {QStringLiteral("a\nb\rc\r\nd"), QStringLiteral("a\r\nb\r\nc\r\nd"), false},
      {hebrew + QStringLiteral("\r\n123"), hebrew + QStringLiteral("\r\n123"), false},
      {QStringLiteral("tab\there") + pair, QStringLiteral("tab\there") + pair, false},
      {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("ab"), true},
      {QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y") + QChar(0xDC00), QStringLiteral("x\uFFFDy\uFFFD"),
       true},
  };
  for (const Case& c : cases) {
    const FittedText f = fitEntryText(c.in);
    EXPECT_EQ(f.text, c.out) << c.in.toStdString();
    EXPECT_EQ(!f.notice.isEmpty(), c.notice) << c.in.toStdString();
  }
  // A paste of 10,000 lines keeps the first ones; a 1 MB line its first characters.
  const FittedText lines = fitEntryText(repeatedLines(10000));
  EXPECT_EQ(lines.text, repeatedLines(int(kTextEntryMaxLines)));
  EXPECT_TRUE(lines.notice.contains(QStringLiteral("2000 lines")));
  const FittedText chars = fitEntryText(QString(1 << 20, u'x'));
  EXPECT_EQ(chars.text.size(), kTextEntryMaxChars);
  EXPECT_FALSE(chars.notice.isEmpty());
  // A clip never splits a surrogate pair, and a line break counts as one character.
  EXPECT_EQ(fitEntryText(QStringLiteral("ab") + pair, 3).text, QStringLiteral("ab"));
  EXPECT_EQ(fitEntryText(QStringLiteral("ab\r\ncd"), 4).text, QStringLiteral("ab\r\nc"));

  EXPECT_FALSE(entryTextRefusal(repeatedLines(int(kTextEntryMaxLines))));
  EXPECT_TRUE(entryTextRefusal(repeatedLines(int(kTextEntryMaxLines) + 1)));
  EXPECT_TRUE(entryTextRefusal(QString(1 << 20, u'x')));
}

TEST(TextEntryText, ImportDecodesUtf8OrTheCodePageAndRefusesWhatIsNoText) {
  // Three lines come in without a break after the last one.
  auto three = importTextEntryFile(writeFile(QStringLiteral("three.txt"), "one\r\ntwo\nthree\r\n"), 0);
  EXPECT_EQ(three.text, QStringLiteral("one\r\ntwo\r\nthree"));
  // UTF-8 with or without its mark, else the first language's code page.
  const QString cyrillic = QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442");
  const QString german = QStringLiteral("Zweite \u00E9");
  const struct {
    const char* file;
    QByteArray bytes;
    int charSet;
    QString text;
  } decoded[] = {
      {"cp.txt", encodeCodePage(cyrillic, 1251), 204, cyrillic},
      {"bom.txt", "\xEF\xBB\xBF" + cyrillic.toUtf8(), 204, cyrillic},
      {"nobom.txt", cyrillic.toUtf8(), 204, cyrillic},
      {"utf8.txt", german.toUtf8(), 0, german},
      {"ansi.txt", encodeCodePage(german, 1252), 0, german},
  };
  for (const auto& c : decoded)
    EXPECT_EQ(importTextEntryFile(writeFile(QString::fromLatin1(c.file), c.bytes), c.charSet).text, c.text) << c.file;

  const QString big = writeFile(QStringLiteral("big.txt"), "x");
  ASSERT_EQ(truncate(big.toLocal8Bit().constData(), qint64(100) << 20), 0);  // 100 MB, sparse
  const QString folder = test::freshFolder(QStringLiteral("textentry-dir"));
  for (const QString& path : {writeFile(QStringLiteral("pic.txt"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)),
                              big, folder, folder + QStringLiteral("/missing.txt")}) {
    const TextImport r = importTextEntryFile(path, 0);
    EXPECT_FALSE(r.text) << path.toStdString();
    EXPECT_FALSE(r.error.isEmpty()) << path.toStdString();
  }
  EXPECT_EQ(importTextEntryFile(folder + QStringLiteral("/missing.txt"), 0).errorNumber, 53);
}

TEST(TextEntryText, UnattendedRunsCancelAndLog) {
  test::ScriptedResponder r;
  r.textEntry(QStringLiteral("never"));
  app().CommandLineRequests = {QStringLiteral("x.cld")};
  EXPECT_FALSE(showTextEntry({QStringLiteral("old"), QStringLiteral("Caption"), QStringLiteral("Prompt"), 0, {}}));
  app().CommandLineRequests.clear();
  EXPECT_TRUE(r.textEntries.isEmpty());
  // A typed "UserCancelled" is a text like any other.
  r.textEntries.clear();
  EXPECT_EQ(showTextEntry({QStringLiteral("old"), {}, {}, 0, {}}), QStringLiteral("never"));
  r.textEntry(QStringLiteral("USERCANCELLED"));
  EXPECT_EQ(showTextEntry({QStringLiteral("old"), {}, {}, 0, {}}), QStringLiteral("USERCANCELLED"));
}

class TextEntryWindow : public ::testing::Test {
 protected:
  test::ScriptedResponder responder;
  test::ScriptedDialogs dialogs;
  TextEntryRequest request{QStringLiteral("first\r\nsecond"), QStringLiteral("Extra Text"),
                           QStringLiteral("Enter lines in format MM Text\r\neg 01 Text for January"), 0, {}};
};

TEST_F(TextEntryWindow, OkGivesTheTextAndCancelNothing) {
  FrmMultiLine w(request);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Extra Text"));
  EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral("first\nsecond"));
  // The prompt of two lines stands directly on the text box.
  EXPECT_EQ(w.Label1->text(), QStringLiteral("Enter lines in format MM Text\neg 01 Text for January"));
  EXPECT_LE(w.Label1->geometry().bottom(), w.Text1->geometry().top());
  EXPECT_GE(w.Label1->geometry().bottom() + 2, w.Text1->geometry().top());
  EXPECT_FALSE(w.CommandFind->isEnabled());  // no character map installed

  w.Text1->setPlainText(QStringLiteral("UserCancelled\nnext"));
  w.OKButton->click();
  EXPECT_EQ(w.confirmedText(), QStringLiteral("UserCancelled\r\nnext"));
  EXPECT_FALSE(w.isVisible());

  FrmMultiLine c(request);
  c.show();
  c.Text1->setPlainText(QStringLiteral("changed"));
  c.CancelButton->click();
  EXPECT_FALSE(c.confirmedText());
  EXPECT_FALSE(c.isVisible());
}

TEST_F(TextEntryWindow, TooLongATextStaysForTheUserAndAPasteIsClipped) {
  // A caller's text of 1 MB is not opened: it stays as it was.
  responder.textEntry(QStringLiteral("never"));
  EXPECT_FALSE(showTextEntry({QString(1 << 20, u'x'), QStringLiteral("Extra Text"), {}, 0, {}}));
  EXPECT_TRUE(responder.textEntries.isEmpty());
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_TRUE(responder.messages[0].text.startsWith(QStringLiteral("The text is too long")));

  // OK refuses a text past the limits and leaves it in the box.
  responder.messages.clear();
  FrmMultiLine w(request);
  w.show();
  const QString tooMany = repeatedLines(int(kTextEntryMaxLines) + 1).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  w.Text1->setPlainText(tooMany);
  w.OKButton->click();
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_TRUE(responder.messages[0].text.startsWith(QStringLiteral("The text is too long")));
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.confirmedText());
  EXPECT_EQ(w.Text1->toPlainText(), tooMany);

  // A paste of 10,000 lines after the text typed: the typed text stays, the paste is cut to fit.
  responder.messages.clear();
  w.Text1->setPlainText(QStringLiteral("typed "));
  w.Text1->moveCursor(QTextCursor::End);
  QApplication::clipboard()->setText(repeatedLines(10000).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  w.Text1->paste();
  EXPECT_EQ(w.Text1->document()->blockCount(), kTextEntryMaxLines);
  EXPECT_TRUE(w.Text1->toPlainText().startsWith(QStringLiteral("typed line 0\nline 1\n")));
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_TRUE(responder.messages[0].text.contains(QStringLiteral("2000 lines")));
  w.OKButton->click();
  EXPECT_TRUE(w.confirmedText());
}

TEST_F(TextEntryWindow, ImportReplacesTheBoxOrLeavesIt) {
  FrmMultiLine w(request);
  // Cancelled: nothing changes, nothing is said.
  w.mnuOpen->trigger();
  EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral("first\nsecond"));
  EXPECT_TRUE(responder.messages.isEmpty());
  ASSERT_EQ(dialogs.fileRequests.size(), 1);
  EXPECT_EQ(dialogs.fileRequests[0].title, QStringLiteral("Import Text"));
  EXPECT_EQ(dialogs.fileRequests[0].filter, QStringLiteral("Text Files (*.txt)|*.txt"));

  // A binary file is refused with a message and the box keeps its text.
  dialogs.openFiles.push_back(writeFile(QStringLiteral("bin.txt"), QByteArray("ab\0cd", 5)));
  w.mnuOpen->trigger();
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Error opening text file"));
  EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral("first\nsecond"));

  // A name with a wildcard asks again; three lines replace the box, and Undo brings it back.
  dialogs.openFiles.push_back(QStringLiteral("*.txt"));
  dialogs.openFiles.push_back(writeFile(QStringLiteral("three.txt"), "a\r\nb\r\nc\r\n"));
  w.mnuOpen->trigger();
  EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral("a\nb\nc"));
  w.Text1->undo();
  EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral("first\nsecond"));
}
