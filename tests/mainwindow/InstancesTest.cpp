// Two running instances on one profile: each keeps what the other changed
// when they close, in either order; and a write of the settings,
// "Languages.ini" or "printer.ini" that waits for a folder lock another
// process keeps shows the wait, and tells a save it gave up.
// Each instance is this test program run again as a child process with a
// main window of its own.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/App.h"
#include "base/SafeFile.h"
#include "language/LanguageFile.h"
#include "platform/IniFile.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "print/PrinterSetup.h"
#include "platform/ui/SettingsLockWindow.h"
#include "shell/ui/Form1.h"

using namespace dw;

namespace {

const char* kChild = "DW_INSTANCE_CHILD";  // the preference the child ticks
const char* kConfig = "DW_INSTANCE_CONFIG";
const char* kCalendar = "DW_INSTANCE_CALENDAR";
const char* kStopWaiting = "DW_INSTANCE_STOP_WAITING";
const char* kProgramFolder = "DW_INSTANCE_PROGRAM";
// The file the instance writes once told to close: "Languages.ini" or
// "printer.ini" before its close, else only the settings of the close.
const char* kWrite = "DW_INSTANCE_WRITE";
const QString kWaitingPrinter = QStringLiteral("Waiting Printer");

void say(const QString& line) {
  std::cout << "@@" << line.toStdString() << std::endl;
}

// In the child: the program started on the shared profile; it ticks its
// preference, opens its calendar and says READY; a line on its input writes
// its file and closes the window. It tells the settings wait's window when it shows (and presses
// its button when asked to), and every message.
void runInstance() {
  qputenv("XDG_CONFIG_HOME", qgetenv(kConfig));
  app().programFolder = qEnvironmentVariable(kProgramFolder) + u'/';
  app().BaseFolder = test::freshFolder(QStringLiteral("base")) + u'/';
  test::ScriptedResponder responder;
  test::ScriptedDialogs dialogs;
  installSettingsLockWindow();
  auto form = std::make_unique<Form1>();
  form->formLoad(nullptr);
  QApplication::processEvents();
  form->findChild<QAction*>(qEnvironmentVariable(kChild))->trigger();
  dialogs.openFiles.push_back(qEnvironmentVariable(kCalendar));
  form->findChild<QAction*>(QStringLiteral("mnuFileOpenFileOpen"))->trigger();
  say(QStringLiteral("READY"));
  std::string line;
  std::getline(std::cin, line);

  QTimer watch;
  bool told = false;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QProgressDialog* wait = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("SettingsLockWindow")) wait = qobject_cast<QProgressDialog*>(w);
    if (!wait || !wait->isVisible() || told) return;
    told = true;
    say(QStringLiteral("WAITING ") + wait->labelText().replace(u'\n', u' '));
    if (qEnvironmentVariableIsSet(kStopWaiting)) wait->cancel();
  });
  watch.start(50);
  const QString write = qEnvironmentVariable(kWrite);
  if (write == QLatin1String("Languages.ini")) {
    CustomLanguage language;
    language.name = QStringLiteral("Waiting");
    saveLanguage(0, language);
  } else if (write == QLatin1String("printer.ini")) {
    printer().deviceName = kWaitingPrinter;
    ensureForceDuplexEntry();
  }
  form->close();
  for (const MessageRequest& m : responder.messages)
    say(QStringLiteral("MESSAGE ") + QString(m.text).replace(u'\r', u' ').replace(u'\n', u' '));
  say(QStringLiteral("CLOSED"));
}

// An instance as the parent sees it: the lines it says.
class Instance {
 public:
  Instance(const QString& config, const QString& preference, const QString& calendar, bool stopWaiting = false,
           const QString& write = QString()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChild), preference);
    env.insert(QString::fromLatin1(kConfig), config);
    env.insert(QString::fromLatin1(kProgramFolder), QFileInfo(config).absolutePath() + QStringLiteral("/program"));
    env.insert(QString::fromLatin1(kWrite), write);
    env.insert(QString::fromLatin1(kCalendar), calendar);
    if (stopWaiting) env.insert(QString::fromLatin1(kStopWaiting), QStringLiteral("1"));
    process_.setProcessEnvironment(env);
    const QString test = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                         u'.' + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
    process_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
  }
  ~Instance() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  // The first line said after now that starts with word (nullopt: none in time).
  std::optional<QString> line(const QString& word, int timeoutMs = 60000) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
      while (process_.canReadLine()) {
        const QString l = QString::fromUtf8(process_.readLine()).trimmed();
        if (l.startsWith(QStringLiteral("@@MESSAGE "))) messages << l.mid(10);
        if (l.startsWith(QStringLiteral("@@") + word)) return l.mid(2 + word.size()).trimmed();
      }
      if (process_.state() == QProcess::NotRunning) return std::nullopt;
      process_.waitForReadyRead(200);
    }
    return std::nullopt;
  }
  void close() {
    process_.write("close\n");
    process_.waitForBytesWritten(5000);
  }
  // Waits for the end; true when it closed and its test passed.
  bool finished() {
    const bool closed = line(QStringLiteral("CLOSED")).has_value();
    return process_.waitForFinished(30000) && closed && process_.exitCode() == 0;
  }
  QStringList messages;

 private:
  QProcess process_;
};

class Instances : public ::testing::Test {
 protected:
  void SetUp() override { oldConfig = qgetenv("XDG_CONFIG_HOME"); }
  // A fresh profile that has seen its first start, and two calendar files.
  void freshProfile() {
    const QString root = test::freshFolder(QStringLiteral("instances"));
    config = root + QStringLiteral("/config");
    app().programFolder = root + QStringLiteral("/program/");
    QDir().mkpath(app().programFolder);
    clearIniCache();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    saveSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("True"));
    saveSetting(QStringLiteral("Preferences"), QStringLiteral("UseWizard"), QStringLiteral("False"));
    calendars.clear();
    for (const char* name : {"a.cld", "b.cld"}) {
      const QString path = root + u'/' + QLatin1String(name);
      QFile::copy(test::fixture(QStringLiteral("document/plain-month-calendar-2027.cld")), path);
      calendars << path;
    }
  }
  void TearDown() override {
    qputenv("XDG_CONFIG_HOME", oldConfig);
    app().programFolder.clear();
  }
  static bool child() { return qEnvironmentVariableIsSet(kChild); }
  static QString preference(const char* key) { return getSetting(QStringLiteral("Preferences"), QLatin1String(key)); }
  // The four stored previous files, one "|" after each.
  static std::string previousFiles() {
    QString list;
    for (int i = 0; i < 4; ++i) list += getSetting(QStringLiteral("Menus"), u' ' + QString::number(i)) + u'|';
    return list.toStdString();
  }
  static std::string listed(const QStringList& files) {
    QString list;
    for (int i = 0; i < 4; ++i) list += files.value(i) + u'|';
    return list.toStdString();
  }

  QString config;
  QStringList calendars;
  QByteArray oldConfig;
};

}  // namespace

// A ticks "Open at current date" and opens a.cld, B ticks "Use Julian
// Calendar..." and opens b.cld; whichever closes first, both ticks and both
// files are kept, the one closed last first in the list.
TEST_F(Instances, TwoInstancesOnOneProfileKeepEachOthersChangesInEitherOrder) {
  if (child()) return runInstance();
  for (const bool aFirst : {true, false}) {
    SCOPED_TRACE(aFirst ? "A closes first" : "B closes first");
    freshProfile();
    Instance a(config, QStringLiteral("mnuCurrent"), calendars[0]);
    ASSERT_TRUE(a.line(QStringLiteral("READY")));
    Instance b(config, QStringLiteral("mnuUseJulian"), calendars[1]);
    ASSERT_TRUE(b.line(QStringLiteral("READY")));
    Instance& first = aFirst ? a : b;
    Instance& last = aFirst ? b : a;
    first.close();
    ASSERT_TRUE(first.finished());
    last.close();
    ASSERT_TRUE(last.finished());
    EXPECT_EQ(a.messages + b.messages, QStringList());
    EXPECT_EQ(preference("CurrentDate"), QStringLiteral("True"));
    EXPECT_EQ(preference("UseJulian"), QStringLiteral("True"));
    const QString lastFile = calendars[aFirst ? 1 : 0], firstFile = calendars[aFirst ? 0 : 1];
    EXPECT_EQ(previousFiles(), listed({lastFile, firstFile}));
  }
}

// Another process keeps the lock of a file's folder while an instance writes
// it (the settings as it closes, "Languages.ini" or "printer.ini" before):
// the instance soon shows what it waits for. Let go meanwhile, the file is
// written; given up with the window's button, a message says the file could
// not be saved, and nothing is written.
TEST_F(Instances, AWriteWaitingForAHeldFolderLockShowsTheWaitAndTellsAFailedSave) {
  if (child()) return runInstance();
  struct Write {
    QString file;  // what the instance writes ("": the settings only)
    std::function<QString()> path;
    // In the wait's window; the message of a save given up starts with failed and the path.
    QString waits, failed;
    // What is stored, what a save gives (of this run's profile) and what there was before.
    std::function<QStringList()> stored, written;
    QStringList unwritten;
  };
  const QString languages = QStringLiteral("Languages.ini"), printers = QStringLiteral("printer.ini");
  // As the instance says it: line breaks as blanks.
  const QString iniFailure = QStringLiteral("Could not write to   ");
  const std::vector<Write> writes = {
      {QString(), [] { return settingsFilePath(); },
       QStringLiteral("another Daywright that is running holds the settings folder"),
       QStringLiteral("The settings could not be saved to "),
       [] { return QStringList{preference("CurrentDate"), QString::fromStdString(previousFiles())}; },
       [this] { return QStringList{QStringLiteral("True"), QString::fromStdString(listed({calendars[0]}))}; },
       {QString(), QString::fromStdString(listed({}))}},
      {languages, [] { return app().programFolder + QStringLiteral("Languages.ini"); },
       QStringLiteral("\"Languages.ini\" is being saved, but another Daywright that is running holds its folder"), {},
       [] { return QStringList{getINI(QStringLiteral("1"), QStringLiteral("LanguageName"), app().programFolder + QStringLiteral("Languages.ini"))}; },
       [] { return QStringList{QStringLiteral("WAITING")}; }, {QString()}},
      {printers, [] { return printerIniPath(); },
       QStringLiteral("\"printer.ini\" is being saved, but another Daywright that is running holds its folder"), {},
       [] { return QStringList{getINI(kWaitingPrinter, QStringLiteral("ForceDuplex"), printerIniPath())}; },
       [] { return QStringList{QStringLiteral("False")}; }, {QString()}},
  };
  for (const Write& write : writes)
    for (const bool stop : {false, true}) {
      SCOPED_TRACE((write.file.isEmpty() ? QStringLiteral("the settings") : write.file).toStdString() +
                   (stop ? ", the wait stopped" : ", the lock let go"));
      freshProfile();
      const QString path = write.path();
      const QString failed = (write.failed.isEmpty() ? iniFailure : write.failed) + path;
      Instance instance(config, QStringLiteral("mnuCurrent"), calendars[0], stop, write.file);
      ASSERT_TRUE(instance.line(QStringLiteral("READY")));
      std::optional<FolderLock> held(std::in_place, path);
      ASSERT_FALSE(held->timedOut());
      instance.close();
      // Shown well before the wait's 30 seconds are up.
      const std::optional<QString> waiting = instance.line(QStringLiteral("WAITING"), 20000);
      ASSERT_TRUE(waiting);
      EXPECT_TRUE(waiting->contains(write.waits)) << waiting->toStdString();
      EXPECT_TRUE(waiting->contains(QFileInfo(path).absolutePath())) << waiting->toStdString();
      if (!stop) held.reset();
      ASSERT_TRUE(instance.finished());
      held.reset();
      clearIniCache();
      if (stop) {
        ASSERT_EQ(instance.messages.size(), 1);
        EXPECT_TRUE(instance.messages[0].startsWith(failed)) << instance.messages[0].toStdString();
        EXPECT_TRUE(instance.messages[0].contains(fileProblemText(FileProblem::Busy)));
        EXPECT_EQ(write.stored(), write.unwritten);
      } else {
        EXPECT_EQ(instance.messages, QStringList());
        EXPECT_EQ(write.stored(), write.written());
      }
    }
}
