// The main window's start-up (Form_Load) and close (Form_Unload), and the
// file commands and previous-files list the start-up and close rely on.
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QDir>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <mutex>

#include "base/App.h"
#include "base/Log.h"
#include "document/Association.h"
#include "document/CalendarFile.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/FileCommands.h"
#include "document/MenuState.h"
#include "document/NewCalendar.h"
#include "document/PrinterServices.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/LocaleText.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/PrinterList.h"
#include "platform/Scanner.h"
#include "platform/SettingsStore.h"
#include "platform/StepRunner.h"
#include "shell/CommandLine.h"
#include "shell/LocaleCheck.h"
#include "shell/MainWindowSettings.h"
#include "shell/Preferences.h"
#include "shell/ui/FmOpen.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PagePicture.h"

namespace dw {

namespace {
// The port warning of a default queue that writes into a file.
QString filePortWarning(const QString& device) {
  const QString q(u'"');
  return QStringLiteral("Default Windows Printer: ") + q + device + q + QStringLiteral(" is set to use port ") + q +
         QStringLiteral("FILE:") + q +
         QStringLiteral("\r\n\r\nDaywright will not function correctly until either:\r\n\r\n"
                        "1. An installed printer with a standard local (LPT or COM) port is selected\r\n"
                        "or\r\n"
                        "2. An installed printer with a standard network port is selected\r\n\r\n"
                        "Either change your default Windows printer/port or select an appropriate printer from "
                        "using Printer Setup in this program.");
}

// The print system's default queue becomes the current printer with its
// paper, source and resolution; with none the virtual PDF printer stays.
void useDefaultQueue() {
  for (const PrintQueue& q : installedPrinters())
    if (q.isDefault && makePrinterCurrent(q.name)) return;
}
}  // namespace

QString Form1::commandLineText() const {
  if (CommandLine) return *CommandLine;
  return QCoreApplication::arguments().mid(1).join(u' ');
}

namespace {
// A month's caption on the toolbars: its short name, or "M" and its number
// where the system's text is not Western.
QString monthCaption(int month) {
  return app().SystemCharSet == 0 ? getUserMonthName(month, true) : QStringLiteral("M") + QString::number(month);
}

// The MultiMonth months that are not printed until the user says so: those
// of the year before and the year after.
bool multiMonthPrintedByDefault(int i) { return !((i >= 1 && i <= 9) || (i >= 30 && i <= 38)); }
}  // namespace

void Form1::createToolbarButtons() {
  const bool western = app().SystemCharSet == 0;
  while (cmdMonth.size() < 13) {
    const int i = int(cmdMonth.size());
    QPushButton* b = makeButton(ToolPicMonth, QStringLiteral("cmdMonth%1").arg(i), monthCaption(i),
                                cmdMonth[0]->height());
    connect(b, &QPushButton::clicked, this, [this, i] { cmdMonth_Click(i); });
    cmdMonth.append(b);
  }
  for (int i = 1; i <= 12; ++i)
    mnuGTMonth[i]->setText(western ? QStringLiteral("M") + QString::number(i) + u' ' + getUserMonthName(i, false)
                                   : QStringLiteral("Month ") + QString::number(i));
}

void Form1::createBarButtons() {
  if (cmdMonthExt.size() >= 39) return;
  for (int y = 0; y < 3; ++y) {
    for (int k = 0; k <= 12; ++k) {
      const int i = 13 * y + k;
      if (i < cmdMonthExt.size()) continue;
      QPushButton* b = makeButton(ToolPicMonthExt, QStringLiteral("cmdMonthExt%1").arg(i),
                                  k == 0 ? QStringLiteral("Year ") + QString::number(y + 1) : monthCaption(k),
                                  cmdMonthExt[0]->height());
      if (k == 0) {
        b->setEnabled(false);
      } else {
        b->setToolTip(QStringLiteral("Rightclick to toggle printing status"));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdMonthExt_Click(i); });
      }
      if (!multiMonthPrintedByDefault(i)) setPrinted(b, false);
      cmdMonthExt.append(b);
    }
  }
  while (CommandWeek.size() < 54) {
    const int i = int(CommandWeek.size());
    QPushButton* b =
        makeButton(PicToolWeek, QStringLiteral("CommandWeek%1").arg(i), QString::number(i), CommandWeek[0]->height());
    connect(b, &QPushButton::clicked, this, [this, i] { CommandWeek_Click(i); });
    CommandWeek.append(b);
  }
  // Buttons made on a bar that is already shown are shown with it.
  for (QPushButton* b : cmdMonthExt + CommandWeek)
    if (b->parentWidget()->isVisible()) b->show();
  layBarButtons();
}

bool Form1::monthExtButtonPrinted(int i) const {
  if (i < 0 || i >= 39) return true;
  // Until its toolbar is first shown a month keeps the printing status it starts with.
  return i < cmdMonthExt.size() ? isPrinted(cmdMonthExt[i]) : multiMonthPrintedByDefault(i);
}

void Form1::formLoad(FmOpen* startWindow) {
  auto status = [startWindow](const QString& text) {
    if (startWindow) startWindow->setStatusText(text);
  };
  // Read first: an unattended run asks nobody, from the first step on.
  const QString commandLine = commandLineText();
  const CommandLineForm form = readCommandLine(commandLine);
  const bool unattended = form == CommandLineForm::Requests;
  // The locales whose text the platform cannot show end the program at once.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  app().SystemCharSet = userCharSet();
  doc().LanguageCharSet[0] = app().SystemCharSet;
  const int lcid = userDefaultLcid();
  const QString refusal = localeRefusalText(lcid);
  if (!refusal.isEmpty() && !platformHandlesLocale(lcid)) {
    QApplication::restoreOverrideCursor();
    msgBox(refusal, vbOKOnly, QStringLiteral("Daywright"));
    endProgram(startWindow, unattended);
    return;
  }
  const bool german = lcid == 0x0407 || lcid == 0x0807 || lcid == 0x0C07 || lcid == 0x1007;
  doc().LanguageLCID[1] = german ? 0x0809 : 0x0407;

  QString lastFile;
  StepRunner steps(QStringLiteral("Main Form - Load Error"), StepPolicy::Ask);
  const std::vector<StepRunner::Step> list = {
      [this] { createToolbarButtons(); },
      [&] { status(QStringLiteral("Retrieving printer settings...")); },
      [] {
        useDefaultQueue();
        const PrinterModel& p = printer();
        if (!p.isVirtual && isFileDevice(p.port))
          msgBox(filePortWarning(p.deviceName), vbOKOnly | vbExclamation, QStringLiteral("Unsupported Printer Port"));
      },
      [] { selectPreferredPrinter(); },
      [] { getPrinterOffsets(); },
      [&] {
        // Unattended runs never change the desktop's associations, and leave
        // the first start's offer to the first interactive start.
        if (unattended) return;
        if (getSettingBool(QStringLiteral("Settings"), QStringLiteral("Run Once"), false)) return;
        status(QStringLiteral("Setting Calender File Associations"));
        mnuPrefAssoc_Click();
        saveSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("True"));
      },
      [&] { status(QStringLiteral("Loading...")); },
      [] {
        app().PictureFolder = app().BaseFolder + QStringLiteral("Graphics");
        app().PictureEditorFolder = app().BaseFolder + QStringLiteral("Graphics");
      },
      [] { readDefaultFontsAndColours(); },
      [] { readMenuPreferences(); },
      [] { readPreviousFiles(); },
      [this] { syncMenus(); },
      [] { QApplication::restoreOverrideCursor(); },
      [&] { lastFile = readLastFile(); },
      [&] {
        const QString file = commandLineCalendar(commandLine, form);
        // A run that ends with its requests never shows the window: only the
        // pages it exports are drawn. An interactive start draws the first
        // page once, when the window is shown.
        drawingEnabled = unattended && !app().requestRunEnds();
        if (!file.isEmpty()) Initiate(file);
        // A request list acts on its own calendar only, never on the last file.
        else if (!unattended && !lastFile.isEmpty() && fileExists(lastFile)) Initiate(lastFile);
        if (unattended) drawingEnabled = true;
      },
      [&] {
        if (!doc().FilePath.isEmpty()) return;
        UpdateMenus();
        int t = preferredTemplate();
        const int thisYear = QDate::currentDate().year();
        doc().Year = menus().mnuCurrent.checked ? thisYear : thisYear + 1;
        loadLanguagePreferences(0);
        loadLanguagePreferences(1);
        OpenTemplate(t, false);
      },
      [this] { initHandles(); },
      [this] {
        doc().DocumentChanged = false;
        app().MainWindowLoaded = true;
        syncMenus();
      },
      [&] {
        if (!unattended) {
          if (startWindow) startWindow->close();
          return;
        }
        CommandLineServices services;
        services.showStatus = status;
        services.exportMultipage = [this] { return exportMultipage(); };
        services.closeStartWindow = [startWindow] {
          if (startWindow) startWindow->close();
        };
        requestOutcome_ = processCommandLine(services);
        if (startWindow && startWindow->isVisible()) startWindow->close();
        // The list asked to quit, or ran where nobody could use the window:
        // the program ends with the run, without questions.
        if (requestOutcome_.quit || app().EndsAfterRequests) startUpExit_ = requestOutcome_.exitStatus();
      },
      [&] {
        // A run that ended with its requests shows nothing and probes no scanner.
        if (endedAtStartUp()) {
          drawingEnabled = true;
          return;
        }
        // The scanners are checked once the shown window is in use: the
        // loading of their libraries stays off the way to the first page.
        QTimer::singleShot(0, this, [this] { startScannerCheckOnce(); });
        drawingEnabled = true;
        const int before = redrawCount_;
        show();
        // The resize that showing sends draws the page; where none came, it is drawn here.
        if (!unattended && redrawCount_ == before) drawCalendar(true);
        repaint();
      },
      [&] {
        // The request list is released by now: the run's own form decides.
        if (menus().mnuWizard.checked && !unattended) mnuFileWizard_Click();
      },
  };
  if (steps.run(list) == StepOutcome::Aborted) endProgram(startWindow, unattended);
}

void Form1::startScannerCheckOnce() {
  // Once per program run: the check probes the scanners in the background.
  static std::once_flag once;
  std::call_once(once, [] { startScannerCheck(); });
}

void Form1::endProgram(FmOpen* startWindow, bool unattended) {
  // Nothing is saved; the caller of the start-up ends the process with the
  // failure status (no event loop runs yet, so none can be asked to quit).
  startUpExit_ = 1;
  if (unattended) log(QStringLiteral("*** START-UP FAILED: no request was carried out"));
  app().CommandLineRequests.clear();
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (startWindow) startWindow->close();
  hide();
}

// ---- files ----

void Form1::setCaption(const QString& caption) {
  DocumentHost::setCaption(caption);
  setWindowTitle(caption);
}

void Form1::UpdateMenus() {
  dw::UpdateMenus();
  syncMenus();
}

void Form1::clearPagePictures() {
  DocumentHost::clearPagePictures();
  Pic1->clearImage();
  Pic2->clearImage();
}

void Form1::setBusy(bool busy) {
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

bool Form1::mnuSave1_Click() { return dw::mnuSave1_Click(); }

void Form1::mnuSave_Click() { dw::mnuSave_Click(); }

void Form1::OpenCldFile() { dw::OpenCldFile(); }

void Form1::mnuPrevFiles_Click(int index) {
  dw::mnuPrevFiles_Click(index);
  syncMenus();
}

// ---- close ----

bool Form1::formUnload() {
  if (action(QStringLiteral("mnuClearClip"))->isVisible()) {
    if (msgBox(QStringLiteral("Clipboard has image stored.\rDo you want to clear Clipboard?"), vbYesNo,
               QStringLiteral("Clipboard")) == vbYes)
      QGuiApplication::clipboard()->clear();
  }
  // Cancel, or a save that did not happen, keeps the program open.
  if (!askToSaveChanges()) return false;
  storeClosingSettings();
  return true;
}

void Form1::closeEvent(QCloseEvent* event) {
  if (endedAtStartUp() || formUnload()) {
    event->accept();
    // The program ends with its main window (File > Exit or its close box):
    // a window still open, the help window shown or minimised, closes with it.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    return;
  }
  event->ignore();
}

}  // namespace dw
