#include <gtest/gtest.h>

#include <QStringDecoder>

#include <QFile>
#include <QSettings>

#include "SaneTestBackend.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/App.h"
#include "base/Log.h"
#include "platform/CodePage.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/Scanner.h"
#include "platform/SettingsStore.h"

using namespace dw;

TEST(Settings, RoundTripAndTypedReadings) {
  EXPECT_TRUE(settingsFilePath().startsWith(test::testRoot()));
  EXPECT_EQ(getSetting(QStringLiteral("Preferences"), QStringLiteral("Missing"), QStringLiteral("dflt")),
            QStringLiteral("dflt"));
  saveSetting(QStringLiteral("Menus"), QStringLiteral(" 0"), QStringLiteral("/home/u/a, b.cld"));
  saveSetting(QStringLiteral("Menus"), QStringLiteral("0"), QStringLiteral("other"));
  EXPECT_EQ(getSetting(QStringLiteral("Menus"), QStringLiteral(" 0")), QStringLiteral("/home/u/a, b.cld"));
  EXPECT_EQ(getSetting(QStringLiteral("Menus"), QStringLiteral("0")), QStringLiteral("other"));
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("Company Promotion0"), QStringLiteral("A||B"));
  EXPECT_EQ(getSetting(QStringLiteral("Preferences"), QStringLiteral("Company Promotion0")), QStringLiteral("A||B"));
  saveSetting(QStringLiteral("Settings"), QStringLiteral("Printer/X Reverse"), QStringLiteral("1"));
  EXPECT_EQ(getSetting(QStringLiteral("Settings"), QStringLiteral("Printer/X Reverse")), QStringLiteral("1"));

  saveSetting(QStringLiteral("Preferences"), QStringLiteral("CurrentDate"), QStringLiteral("false"));
  EXPECT_EQ(getSettingBoolStrict(QStringLiteral("Preferences"), QStringLiteral("CurrentDate"), true), false);
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("Bad"), QStringLiteral("maybe"));
  EXPECT_FALSE(getSettingBoolStrict(QStringLiteral("Preferences"), QStringLiteral("Bad"), true).has_value());
  EXPECT_TRUE(getSettingBool(QStringLiteral("Preferences"), QStringLiteral("Bad"), true));
  EXPECT_EQ(getSettingBoolStrict(QStringLiteral("Preferences"), QStringLiteral("Absent"), true), true);

  saveSetting(QStringLiteral("Preferences"), QStringLiteral("HTMLLinkColour"), QStringLiteral("&HC00000&"));
  EXPECT_EQ(getSettingLong(QStringLiteral("Preferences"), QStringLiteral("HTMLLinkColour"), 0), 0xC00000);
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("CalendarTemplate"), QStringLiteral("12 junk"));
  EXPECT_EQ(getSettingLong(QStringLiteral("Preferences"), QStringLiteral("CalendarTemplate"), 1), 12);
  EXPECT_FALSE(getSettingLongStrict(QStringLiteral("Preferences"), QStringLiteral("CalendarTemplate"), 1));
  saveSettingLong(QStringLiteral("Settings"), QStringLiteral("DefaultColour13"), 14474460);
  EXPECT_EQ(getSettingLongStrict(QStringLiteral("Settings"), QStringLiteral("DefaultColour13"), 0).value(),
            14474460);
  saveSettingBool(QStringLiteral("Preferences"), QStringLiteral("UseWizard"), false);
  EXPECT_EQ(getSetting(QStringLiteral("Preferences"), QStringLiteral("UseWizard")), QStringLiteral("False"));
}

TEST(Settings, GarbageFileKeepsOtherKeys) {
  saveSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("True"));
  QString path = settingsFilePath();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::Append));
  QByteArray junk;
  for (int i = 0; i < 5000; ++i) junk += char((i * 31) % 256);
  f.write("\n" + junk + "\n[Preferences]\nNoSunday=True\n");
  f.close();
  EXPECT_EQ(getSetting(QStringLiteral("Settings"), QStringLiteral("Run Once")), QStringLiteral("True"));
  EXPECT_EQ(getSetting(QStringLiteral("Preferences"), QStringLiteral("NoSunday")), QStringLiteral("True"));
}

TEST(MsgBoxSeam, ResponderDefaultsAndRequestMode) {
  app().reset();
  EXPECT_EQ(defaultAnswer(vbYesNo), vbYes);
  EXPECT_EQ(defaultAnswer(vbYesNoCancel | vbDefaultButton3), vbCancel);
  EXPECT_EQ(defaultAnswer(vbAbortRetryIgnore | vbExclamation), vbAbort);
  {
    test::ScriptedResponder r;
    r.answer(vbNo);
    EXPECT_EQ(msgBox(QStringLiteral("Save?"), vbYesNo | vbQuestion, QStringLiteral("Daywright")), vbNo);
    EXPECT_EQ(msgBox(QStringLiteral("Again?"), vbYesNo | vbDefaultButton2), vbNo);
    r.input(QStringLiteral("2027"));
    EXPECT_EQ(inputBox(QStringLiteral("Year"), QStringLiteral("Year"), QStringLiteral("2026")).value(),
              QStringLiteral("2027"));
    EXPECT_FALSE(inputBox(QStringLiteral("Year")).has_value());
    ASSERT_EQ(r.messages.size(), 2);
    EXPECT_EQ(r.messages[1].title, QStringLiteral("Daywright"));

    // Request mode: no responder is asked, the default answer goes to the log.
    app().programFolder = test::freshFolder(QStringLiteral("log")) + u'/';
    app().CommandLineRequests = QStringList{QStringLiteral("a.cld"), QStringLiteral("b.pdf")};
    EXPECT_EQ(msgBox(QStringLiteral("Could not write to \r\nx"), vbOKOnly | vbExclamation,
                     QStringLiteral("Write Failure (SetPrivINI)")),
              vbOK);
    EXPECT_FALSE(inputBox(QStringLiteral("Year")).has_value());
    EXPECT_FALSE(pickColour(0).has_value());
    EXPECT_EQ(r.messages.size(), 2);
    QFile logFile(logFilePath());
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    QByteArray logText = logFile.readAll();
    EXPECT_TRUE(logText.contains("*** Write Failure (SetPrivINI): Could not write to  x [OK]\r\n")) << logText.constData();
  }
  app().reset();
}

TEST(CodePages, CharSetsDecodeAndEncode) {
  struct Case { int charSet; int codePage; const char* utf8; QByteArray bytes; };
  const Case cases[] = {
      {0, 1252, "Décembre", QByteArray("D\xE9" "cembre")},
      {204, 1251, "Январь", QByteArray("\xDF\xED\xE2\xE0\xF0\xFC")},
      {161, 1253, "Ιανουάριος", QByteArray("\xC9\xE1\xED\xEF\xF5\xDC\xF1\xE9\xEF\xF2")},
      {177, 1255, "ניסן", QByteArray("\xF0\xE9\xF1\xEF")},
      {238, 1250, "Październik", QByteArray("Pa\x9F" "dziernik")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(charSetCodePage(c.charSet), c.codePage);
    EXPECT_EQ(codePageCharSet(c.codePage), c.charSet);
    EXPECT_EQ(decodeCodePage(c.bytes, c.codePage), QString::fromUtf8(c.utf8)) << c.codePage;
    bool fits = false;
    EXPECT_EQ(encodeCodePage(QString::fromUtf8(c.utf8), c.codePage, &fits), c.bytes);
    EXPECT_TRUE(fits);
  }
  EXPECT_FALSE(fitsCodePage(QStringLiteral("Январь"), 1252));
  EXPECT_EQ(charSetCodePage(999), 1252);
  EXPECT_TRUE(fitsCodePage(QStringLiteral("日本"), 932));
  EXPECT_TRUE(isValidUtf8("Janvier \xC3\xA9t\xC3\xA9"));
  EXPECT_FALSE(isValidUtf8("D\xE9" "cembre"));
  // The edges of well-formed UTF-8, each judged as the platform's decoder does.
  const QByteArray edges[] = {"", "\xEF\xBB\xBFx", "\xC2\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xE0\xA0\x80",
                              "\xED\x9F\xBF", "\xED\xA0\x80", "\xEF\xBF\xBF", "\xF0\x8F\xBF\xBF",
                              "\xF4\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xC3", "\xE2\x82",
                              "\x80", "\xFF", QByteArray("a\0b", 3), "\xF0\x9F\x98\x80"};
  for (const QByteArray& e : edges) {
    QStringDecoder dec(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = dec.decode(e);  // the proxy decodes when converted
    EXPECT_EQ(isValidUtf8(e), !dec.hasError()) << e.toHex().constData();
  }
}

TEST(PrinterLayer, VirtualPrinterPaper) {
  resetPrinter();
  PrinterModel& p = printer();
  EXPECT_TRUE(p.isVirtual);
  double w = 0, h = 0;
  ASSERT_TRUE(paperSizeTwips(kPaperA4, &w, &h));
  EXPECT_EQ(w, 11906);
  EXPECT_EQ(h, 16838);
  ASSERT_TRUE(paperSizeTwips(kPaperLetter, &w, &h));
  EXPECT_EQ(w, 12240);
  EXPECT_EQ(h, 15840);
  p.paperSize = kPaperA4;
  p.orientation = kLandscape;
  EXPECT_EQ(p.widthTwips(), 16838);
  EXPECT_EQ(p.heightTwips(), 11906);
  EXPECT_FALSE(paperSizeTwips(9999, &w, &h));
  resetPrinter();
}

TEST(Scanner, SaneTestBackendOrNothing) {
  // With no configured device (an empty SANE config folder) there is no scanner.
  QString dir = test::freshFolder(QStringLiteral("sane-none"));
  QFile conf(dir + QStringLiteral("/dll.conf"));
  conf.open(QIODevice::WriteOnly);
  conf.close();
  qputenv("SANE_CONFIG_DIR", dir.toLocal8Bit());
  EXPECT_FALSE(checkScannerAvailable());
  // SANE's test backend, where installed, is a local device.
  if (!test::useSaneTestBackend().isEmpty()) {
    EXPECT_TRUE(checkScannerAvailable());
  }
  qunsetenv("SANE_CONFIG_DIR");
}

#include "platform/PrinterList.h"
#include "shell/Preferences.h"

TEST(PrinterLayer, CredentialsNeverShownAndMissingPreferredPrinterKeepsCurrent) {
  EXPECT_EQ(stripCredentials(QStringLiteral("ipp://bob:secret@host:631/printers/q")),
            QStringLiteral("ipp://host:631/printers/q"));
  EXPECT_EQ(stripCredentials(QStringLiteral("file:/tmp/out.pdf")), QStringLiteral("file:/tmp/out.pdf"));
  EXPECT_EQ(stripCredentials(QStringLiteral("socket://10.0.0.5:9100")), QStringLiteral("socket://10.0.0.5:9100"));
  EXPECT_EQ(stripCredentials(QStringLiteral("smb://u@srv/share/a@b")), QStringLiteral("smb://srv/share/a@b"));
  PrintQueue fileQueue{QStringLiteral("q"), QStringLiteral("file:/tmp/q.pdf"), true};
  EXPECT_TRUE(fileQueue.printsToFile());

  resetPrinter();
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("PreferredPrinter"), QStringLiteral("No Such Queue 42"));
  selectPreferredPrinter();
  EXPECT_TRUE(printer().isVirtual);
  EXPECT_EQ(printer().deviceName, QStringLiteral("Daywright PDF"));
}

#include <sched.h>

#include <thread>

#include "platform/LazyLibrary.h"

// The library read-ahead leaves the processor of the thread that started it;
// with only one processor to run on, or none named, nothing changes.
TEST(LazyLibraryTest, ReadAheadLeavesItsMakersProcessor) {
  std::thread([] {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    const int cpu = sched_getcpu();
    ASSERT_GE(cpu, 0);
    cpu_set_t after;
    dw::leaveProcessor(-1);
    ASSERT_EQ(sched_getaffinity(0, sizeof after, &after), 0);
    EXPECT_TRUE(CPU_EQUAL(&before, &after));
    if (CPU_COUNT(&before) >= 2) {
      dw::leaveProcessor(cpu);
      ASSERT_EQ(sched_getaffinity(0, sizeof after, &after), 0);
      EXPECT_FALSE(CPU_ISSET(cpu, &after));
      EXPECT_EQ(CPU_COUNT(&after), CPU_COUNT(&before) - 1);
      EXPECT_NE(sched_getcpu(), cpu);
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    dw::leaveProcessor(sched_getcpu());
    ASSERT_EQ(sched_getaffinity(0, sizeof after, &after), 0);
    EXPECT_TRUE(CPU_EQUAL(&one, &after));
  }).join();
}
