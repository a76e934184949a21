/*
 * Lets the user pick a printer with its paper size, bin, quality and orientation, and writes them
 * to printer() only on OK. formLoad() lists the installed queues; each choice of printer reads its
 * capabilities into caps_, from which the three other lists are refilled. CommandOK_Click() first
 * makes the chosen printer current and then applies the settings to it. It marks the document
 * changed only if the paper size or orientation differs from the values noted at opening.
 */
#include "print/ui/FormPrinters.h"

#include "print/ui/DesignUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <cmath>

#include "document/Document.h"
#include "document/PrinterServices.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "platform/WaitCursor.h"
#include "print/PrinterSetup.h"

namespace dw {

namespace {

QComboBox* list(QGroupBox* frame, const QString& name, double width) {
  auto* c = new QComboBox(frame);
  c->setObjectName(name);
  c->setGeometry(designRect(240, 360, width, 315));
  return c;
}

// Chooses the entry whose data is value; false when there is none.
bool chooseData(QComboBox* c, int value) {
  const int i = c->findData(value);
  if (i >= 0) c->setCurrentIndex(i);
  return i >= 0;
}

}  // namespace

FormPrinters::FormPrinters(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormPrinters"));
  setWindowTitle(QStringLiteral("Printers"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(designPx(7185), designPx(3645));

  auto frame = [this](const QString& name, const QString& title, QRect r) {
    auto* f = new QGroupBox(title, this);
    f->setObjectName(name);
    f->setGeometry(r);
    return f;
  };
  Frame1 = frame(QStringLiteral("Frame1"), QStringLiteral("&Printer"), designRect(240, 360, 3375, 855));
  ComboPrinters = list(Frame1, QStringLiteral("ComboPrinters"), 2895);
  Frame2 = frame(QStringLiteral("Frame2"), QStringLiteral("Paper &Size"), designRect(3960, 360, 2775, 855));
  ComboPS = list(Frame2, QStringLiteral("ComboPS"), 2295);
  Frame3 = frame(QStringLiteral("Frame3"), QStringLiteral("Paper &Bin"), designRect(240, 1440, 3375, 855));
  ComboBin = list(Frame3, QStringLiteral("ComboBin"), 2895);
  Frame4 = frame(QStringLiteral("Frame4"), QStringLiteral("&Quality (dpi)"), designRect(3960, 1440, 2775, 855));
  ComboQuality = list(Frame4, QStringLiteral("ComboQuality"), 2295);
  CheckLandscape = new QCheckBox(QStringLiteral("&Landscape"), this);
  CheckLandscape->setObjectName(QStringLiteral("CheckLandscape"));
  CheckLandscape->setGeometry(designRect(360, 2880, 1455, 255));
  fitCaption(CheckLandscape);
  CommandCancel = new QPushButton(QStringLiteral("Cancel"), this);
  CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
  CommandCancel->setGeometry(designRect(4320, 2880, 1095, 375));
  CommandCancel->setAutoDefault(false);
  CommandOK = new QPushButton(QStringLiteral("OK"), this);
  CommandOK->setObjectName(QStringLiteral("CommandOK"));
  CommandOK->setGeometry(designRect(5640, 2880, 1095, 375));
  CommandOK->setDefault(true);
  // The frames' access keys move the focus to their lists.
  setTabOrder(ComboPrinters, ComboPS);
  setTabOrder(ComboPS, CommandOK);
  setTabOrder(CommandOK, CommandCancel);
  setTabOrder(CommandCancel, CheckLandscape);
  setTabOrder(CheckLandscape, ComboBin);
  setTabOrder(ComboBin, ComboQuality);

  connect(CommandOK, &QPushButton::clicked, this, &FormPrinters::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
  // activated fires only on a choice by the user, so formLoad() calls the handler itself after
  // setting the index.
  connect(ComboPrinters, &QComboBox::activated, this, [this] { ComboPrinters_Click(); });
  formLoad();
}

void FormPrinters::formLoad() {
  WaitCursor wait;
  queues_ = installedPrinters();
  int chosen = -1;
  // Queues that print to a file are left out, so a row is not the same as a queue index; the index
  // is stored as the row's data. If the second of three queues is skipped, the third sits in row 1
  // with data 2.
  for (int i = 0; i < queues_.size(); ++i) {
    if (queues_[i].printsToFile()) continue;
    ComboPrinters->addItem(queues_[i].name, i);
    if (queues_[i].name == printer().deviceName) chosen = ComboPrinters->count() - 1;
  }
  // With no queue the virtual PDF printer is the one to set up.
  if (ComboPrinters->count() == 0 && printer().isVirtual) {
    // Data -1 stands for the virtual printer, which has no place in queues_; the handlers test for
    // a value below 0.
    ComboPrinters->addItem(printer().deviceName, -1);
    chosen = 0;
  }
  // When the current printer is not in the list, the first entry is taken.
  if (chosen < 0 && ComboPrinters->count() > 0) chosen = 0;
  if (chosen >= 0) {
    ComboPrinters->setCurrentIndex(chosen);
    ComboPrinters_Click();
  }
  // Needed for an empty list too, where ComboPrinters_Click() has not run and OK must be disabled.
  updateOK();
  OpenPaperSize = printer().paperSize;
  OpenOrientation = printer().orientation;
  CheckLandscape->setChecked(printer().orientation == kLandscape);
}

QString FormPrinters::chosenName() const { return ComboPrinters->currentText(); }

void FormPrinters::ComboPrinters_Click() {
  const int i = ComboPrinters->currentData().toInt();
  // caps_ must be replaced before the three refills, which all read it.
  caps_ = i < 0 ? virtualPrinterCapabilities() : printerCapabilities(queues_.value(i).name);
  getPaperSizes();
  getBins();
  getResolutions();
  updateOK();
}

// OK needs a printer, a paper size and a quality; it is weighed again after
// every refill, so a printer without paper sizes does not lock out the others.
void FormPrinters::updateOK() {
  CommandOK->setEnabled(ComboPrinters->count() > 0 && ComboPS->count() > 0 && ComboQuality->count() > 0);
}

void FormPrinters::getPaperSizes() {
  if (ComboPrinters->currentIndex() < 0) return;
  WaitCursor wait;
  // After the message the list is still cleared and refilled, so no paper sizes of the printer
  // chosen before remain.
  if (!caps_.reachable)
    msgBox(QStringLiteral("Failed to retrieve paper sizes from ") + chosenName(), vbOKOnly, QStringLiteral("Daywright"));
  ComboPS->clear();
  for (const PaperChoice& p : caps_.papers) ComboPS->addItem(p.name, p.code);
  // The current paper is kept if this printer offers it; otherwise the first size is chosen.
  if (!chooseData(ComboPS, printer().paperSize) && ComboPS->count() > 0) ComboPS->setCurrentIndex(0);
}

void FormPrinters::getBins() {
  if (ComboPrinters->currentIndex() < 0) return;
  WaitCursor wait;
  if (!caps_.reachable)
    msgBox(QStringLiteral("Failed to retrieve paper bins from ") + chosenName() +
               QStringLiteral("\r\n\r\nYour printer driver may not support the \"DeviceCapabilities\" function.\r\n"
                              "Consider downloading an updated printer driver from the manufacturer's website.\r\n"
                              "Meantime, you can change printer properties through Control Panel, Printers."),
           vbOKOnly, QStringLiteral("Daywright"));
  ComboBin->clear();
  for (const BinChoice& b : caps_.bins) ComboBin->addItem(b.name, b.code);
  // Without bins the frame is disabled, and CommandOK_Click() then leaves the paper bin as it is.
  // Bins are not required for OK.
  Frame3->setEnabled(ComboBin->count() > 0);
  if (!chooseData(ComboBin, printer().paperBin) && ComboBin->count() > 0) ComboBin->setCurrentIndex(0);
}

void FormPrinters::getResolutions() {
  if (ComboPrinters->currentIndex() < 0) return;
  WaitCursor wait;
  ComboQuality->clear();
  const int quality = printer().printQuality;
  if (caps_.resolutions.isEmpty()) {
    // The driver lists no resolutions: the quality names.
    ComboQuality->addItem(QStringLiteral("High"), -4);
    ComboQuality->addItem(QStringLiteral("Medium"), -3);
    ComboQuality->addItem(QStringLiteral("Low"), -2);
    ComboQuality->addItem(QStringLiteral("Draft"), -1);
    // High is the fallback, and stays chosen when the current quality is a dpi number such as 600.
    ComboQuality->setCurrentIndex(0);
    chooseData(ComboQuality, quality);
    return;
  }
  // Only the first number of each resolution is shown and stored.
  for (const auto& r : caps_.resolutions) ComboQuality->addItem(QString::number(r.first), r.first);
  if (!chooseData(ComboQuality, quality)) {
    ComboQuality->setCurrentIndex(0);
    // A quality below 1 is a name, not a dpi number, and cannot match this list. The row is then
    // sought by the printer's resolution: with quality -4 and 600 dpi, "600" is chosen if listed,
    // else the first row stays.
    if (quality < 1) {
      const int i = ComboQuality->findText(QString::number(printer().resolutionDpi));
      if (i >= 0) ComboQuality->setCurrentIndex(i);
    }
  }
}

void FormPrinters::CommandOK_Click() {
  const int i = ComboPrinters->currentData().toInt();
  if (i < 0) {
    // The orientation is read before the reset and put back, so the reset cannot change it.
    const int orientation = printer().orientation;
    if (!printer().isVirtual) resetPrinter();
    printer().orientation = orientation;
  } else if (queues_.value(i).name != printer().deviceName || printer().isVirtual) {
    makePrinterCurrent(queues_.value(i).name);
  }
  // The settings are applied after the switch, so that they go to the newly chosen printer.
  PrinterModel& p = printer();
  if (ComboPS->currentIndex() >= 0) setPrinterPaper(ComboPS->currentData().toInt(), caps_);
  if (ComboQuality->currentIndex() >= 0) {
    p.printQuality = ComboQuality->currentData().toInt();
    // A named quality is negative and leaves the resolution alone: 300 sets both values to 300,
    // while -3 changes only printQuality.
    if (p.printQuality > 0) p.resolutionDpi = p.printQuality;
  }
  p.orientation = CheckLandscape->isChecked() ? kLandscape : kPortrait;
  if (Frame3->isEnabled() && ComboBin->currentIndex() >= 0) p.paperBin = ComboBin->currentData().toInt();
  // Called once paper, quality, orientation and bin are in place, so the offsets are fetched with
  // the new settings.
  getPrinterOffsets();
  // The virtual printer is not remembered as the preferred one.
  if (!p.isVirtual) saveSetting(QStringLiteral("Preferences"), QStringLiteral("PreferredPrinter"), p.deviceName);
  if (p.paperSize != OpenPaperSize || p.orientation != OpenOrientation) doc().DocumentChanged = true;
  accept();
}

// This also runs after Cancel, so the current real printer gets its forced-duplex entry either
// way.
void FormPrinters::done(int result) {
  if (!printer().isVirtual) ensureForceDuplexEntry();
  QDialog::done(result);
}

}  // namespace dw
