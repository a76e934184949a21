/*
 * Lets the user choose what to print and turns the choice into printOptions() and the printer's
 * copy count. The constructor builds the controls for all calendar types, and formLoad() then
 * shows, fills or disables them according to type_ and the three-year menu state.
 * describePrinterSettings() runs at opening and again after each printer set-up, since the texts
 * and the remembered reverse order depend on the current printer. cmdOK_Click() writes the options
 * and accepts; whatever way the dialog ends, done() saves the two remembered boxes and marks the
 * run cancelled unless it was accepted.
 */
#include "print/ui/FmPrintOptions.h"

#include "print/ui/DesignUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "base/VbConv.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/Printer.h"
#include "platform/PrinterList.h"
#include "platform/SettingsStore.h"
#include "platform/Help.h"
#include "print/PrintOptions.h"
#include "print/PrinterSetup.h"
#include "print/PrinterTexts.h"
#include "print/ui/PrinterCommands.h"

namespace dw {

namespace {

const QString kSettings = QStringLiteral("Settings");


// A check box state as the stored number: 0 unchecked, 1 checked, 2 grey.
int boxValue(const QCheckBox* b) {
  switch (b->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}
// The box becomes three-state only when the grey state has to be shown.
void setBoxValue(QCheckBox* b, int v) {
  if (v == 2) b->setTristate(true);
  b->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}
bool notUnchecked(const QCheckBox* b) { return b->checkState() != Qt::Unchecked; }

// A remembered box state: the leading number of the text; a number other
// than 0, 1 and 2 leaves the box as it is.
void loadBox(QCheckBox* b, const QString& key) {
  // A key never stored reads as "0" and clears the box. The comparison is made on the double, so
  // 1.5 is ignored and not cut down to 1.
  const double v = vbVal(getSetting(kSettings, key, QStringLiteral("0")));
  if (v == 0 || v == 1 || v == 2) setBoxValue(b, int(v));
}

// Reverse order is remembered per printer, with the device name as part of the key.
QString reverseKey(const QString& device) { return device + QStringLiteral(" Reverse"); }

// The clamp comes before the conversion to int, so a very long row of digits cannot overflow it.
int wholeValue(const QString& text) { return int(vbRoundHalfEven(std::clamp(vbVal(text), -1e9, 1e9))); }

QGroupBox* frame(QWidget* parent, const QString& name, const QString& title, QRect r) {
  auto* f = new QGroupBox(title, parent);
  f->setObjectName(name);
  f->setGeometry(r);
  return f;
}

template <class W>
W* control(QWidget* parent, const QString& name, const QString& text, QRect r) {
  auto* w = new W(text, parent);
  w->setObjectName(name);
  w->setGeometry(r);
  // A control without a caption keeps its design size; the month boxes rely on this, as their
  // names stand in separate labels.
  if (!text.isEmpty()) fitCaption(w);
  return w;
}

}  // namespace

FmPrintOptions::FmPrintOptions(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FmPrintOptions"));
  setWindowTitle(QStringLiteral("Print Options"));
  setFixedSize(designPx(8655), designPx(6420));
  // The calendar type is read once here, and the later steps go by this copy.
  type_ = doc().CalenderType;

  Frame3 = frame(this, QStringLiteral("Frame3"), QStringLiteral("Printer Settings"), designRect(240, 120, 8175, 1215));
  Label1 = control<QLabel>(Frame3, QStringLiteral("Label1"), QStringLiteral("Printer Quality:"),
                           designRect(480, 360, 2895, 255));
  Label2 = control<QLabel>(Frame3, QStringLiteral("Label2"), QStringLiteral("PaperSize"), designRect(480, 600, 6015, 255));
  Label3 = control<QLabel>(Frame3, QStringLiteral("Label3"), QStringLiteral("PaperSize"), designRect(480, 840, 5655, 255));
  Command2 = control<QPushButton>(Frame3, QStringLiteral("Command2"), QStringLiteral("Change"),
                                  designRect(6840, 480, 1095, 495));

  // FrameWeek and Frame1 lie on the same rectangle, so at most one of them may be visible;
  // formLoad() sees to that.
  FrameWeek = frame(this, QStringLiteral("FrameWeek"), QStringLiteral("Weeks"), designRect(240, 1440, 4575, 4815));
  CheckWCover = control<QCheckBox>(FrameWeek, QStringLiteral("CheckWCover"), QStringLiteral("Cover Sheet"),
                                   designRect(360, 600, 1455, 255));
  CheckWCover->setChecked(true);
  for (int i = 0; i < 2; ++i) {
    Label4 << control<QLabel>(FrameWeek, QStringLiteral("Label4_%1").arg(i),
                              i == 0 ? QStringLiteral("From Page") : QStringLiteral("To Page"),
                              designRect(i == 0 ? 360 : 2760, 1200, 855, 255));
    auto* c = new QComboBox(FrameWeek);
    c->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    c->setEditable(true);
    // Typed text does not become a list entry, so the field can hold any text and ValidEntries()
    // has to judge it.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setGeometry(designRect(i == 0 ? 360 : 2760, 1440, 855, 315));
    Combo1 << c;
  }

  Frame1 = frame(this, QStringLiteral("Frame1"), QStringLiteral("Print Months"), designRect(240, 1440, 4575, 4815));
  Check1 << control<QCheckBox>(Frame1, QStringLiteral("Check1_0"), QStringLiteral("Cover Sheet"),
                               designRect(2760, 240, 1215, 255));
  // The first month's box is the pattern for the others: formLoad() takes its position and size
  // and appends boxes 2 to 12.
  Check1 << control<QCheckBox>(Frame1, QStringLiteral("Check1_1"), QString(), designRect(240, 240, 255, 255));
  for (QCheckBox* b : Check1) b->setChecked(true);
  // The null entry keeps the label index equal to the month number. Code that walks this list must
  // start at 1.
  LabelCheck << nullptr;
  CommandAll = control<QPushButton>(Frame1, QStringLiteral("CommandAll"), QStringLiteral("All"),
                                    designRect(3480, 3720, 855, 375));
  CommandNone = control<QPushButton>(Frame1, QStringLiteral("CommandNone"), QStringLiteral("None"),
                                     designRect(3480, 4200, 855, 375));
  Frame5 = frame(Frame1, QStringLiteral("Frame5"), QStringLiteral("Duplex Printing"), designRect(2760, 600, 1695, 1575));
  CheckDuplex = control<QCheckBox>(Frame5, QStringLiteral("CheckDuplex"), QStringLiteral("Automatic"),
                                   designRect(120, 360, 1335, 255));
  OptionOdd = control<QRadioButton>(Frame5, QStringLiteral("OptionOdd"), QStringLiteral("Odd Pages"),
                                    designRect(120, 840, 1335, 255));
  OptionEven = control<QRadioButton>(Frame5, QStringLiteral("OptionEven"), QStringLiteral("Even Pages"),
                                     designRect(120, 1200, 1335, 255));

  Frame2 = frame(this, QStringLiteral("Frame2"), QStringLiteral("Print copies"), designRect(5160, 1440, 1575, 1215));
  UpDown1Up = new QToolButton(Frame2);
  UpDown1Up->setObjectName(QStringLiteral("UpDown1Up"));
  UpDown1Up->setArrowType(Qt::UpArrow);
  UpDown1Up->setGeometry(designRect(360, 360, 240, 248));
  UpDown1Down = new QToolButton(Frame2);
  UpDown1Down->setObjectName(QStringLiteral("UpDown1Down"));
  UpDown1Down->setArrowType(Qt::DownArrow);
  UpDown1Down->setGeometry(designRect(360, 608, 240, 247));
  Text1 = new QLineEdit(QStringLiteral("1"), Frame2);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(designRect(600, 360, 615, 495));
  QFont f(QStringLiteral("MS Sans Serif"), 12);
  f.setBold(true);
  Text1->setFont(f);

  Frame4 = frame(this, QStringLiteral("Frame4"), QStringLiteral("Options"), designRect(5160, 3000, 2415, 1455));
  CheckCollate = control<QCheckBox>(Frame4, QStringLiteral("CheckCollate"), QStringLiteral("Collate Copies"),
                                    designRect(360, 360, 1815, 255));
  CheckReverse = control<QCheckBox>(Frame4, QStringLiteral("CheckReverse"), QStringLiteral("Reverse Order"),
                                    designRect(360, 840, 1695, 255));

  Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Help"), designRect(7200, 4800, 1095, 495));
  cmdCancel = control<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"),
                                   designRect(5520, 5640, 1095, 495));
  cmdOK = control<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("Print"), designRect(7200, 5640, 1095, 495));
  cmdOK->setDefault(true);
  cmdOK->setAutoDefault(true);
  for (QPushButton* b : {Command2, CommandAll, CommandNone, Command1, cmdCancel}) b->setAutoDefault(false);
  setTabOrder(cmdOK, cmdCancel);

  connect(cmdOK, &QPushButton::clicked, this, &FmPrintOptions::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &FmPrintOptions::cmdCancel_Click);
  connect(Command2, &QPushButton::clicked, this, &FmPrintOptions::Command2_Click);
  connect(Command1, &QPushButton::clicked, this, [] { showHelpTopic(kHelpPrintOptions); });
  connect(CommandAll, &QPushButton::clicked, this, [this] { setAllMonths(true); });
  connect(CommandNone, &QPushButton::clicked, this, [this] { setAllMonths(false); });
  // clicked comes only from the user, not from setChecked(), so code that sets this box must call
  // CheckDuplex_Click() itself.
  connect(CheckDuplex, &QCheckBox::clicked, this, &FmPrintOptions::CheckDuplex_Click);
  connect(UpDown1Up, &QToolButton::clicked, this, &FmPrintOptions::UpDown1_UpClick);
  connect(UpDown1Down, &QToolButton::clicked, this, &FmPrintOptions::UpDown1_DownClick);
  connect(Text1, &QLineEdit::textChanged, this, &FmPrintOptions::Text1_Change);
  Text1->installEventFilter(this);
  // Both typing and picking from the list lead to a new check of the range, which switches the
  // Print button.
  for (QComboBox* c : Combo1) {
    connect(c, &QComboBox::editTextChanged, this, &FmPrintOptions::weekListChanged);
    connect(c, &QComboBox::activated, this, &FmPrintOptions::weekListChanged);
  }

  // formLoad() needs the controls and connections above. The frame captions are fitted after it
  // because it sets the title of Frame3 to the printer's name.
  formLoad();
  for (QGroupBox* f : {Frame3, FrameWeek, Frame1, Frame5, Frame2, Frame4}) fitFrameCaption(f);
  cmdOK->setFocus();
}

void FmPrintOptions::formLoad() {
  const bool duplex = isDuplexType(type_), yearPlanner = isSinglePageType(type_);
  const bool weekPlanner = isWeekPlannerType(type_);
  // The three-year print counts only when the menu item is both checked and enabled; cmdOK_Click()
  // uses the same test.
  const bool threeYear = menus().mnuMultiMonth.checked && menus().mnuMultiMonth.enabled;
  Frame5->setVisible(duplex);
  describePrinterSettings();
  // Cleared at opening; done() sets it again for any result other than Accepted.
  printOptions().PrintCancelled = false;
  // For a single-page type there is no cover to choose and nothing to collate or reverse, so these
  // controls are switched off. The month boxes are disabled further down, where they are created.
  for (QWidget* w : {static_cast<QWidget*>(Check1[0]), static_cast<QWidget*>(CommandAll),
                     static_cast<QWidget*>(CommandNone), static_cast<QWidget*>(CheckCollate),
                     static_cast<QWidget*>(CheckReverse)})
    w->setEnabled(!yearPlanner);
  // In the three-year case neither page frame is shown: the pages come from the print marks when
  // Print is pressed.
  Frame1->setVisible(!weekPlanner && !threeYear);
  FrameWeek->setVisible(weekPlanner);
  loadBox(CheckCollate, QStringLiteral("Collate"));
  loadBox(CheckReverse, reverseKey(printer().deviceName));
  reverseKeyPrinter_ = printer().deviceName;

  if (weekPlanner) {
    // Filling the lists already fires weekListChanged(). While the second list is still empty the
    // range is invalid and Print is disabled; the last step, index 52 or week 53, gives the valid
    // range 1 to 53 and leaves it enabled.
    for (QComboBox* c : Combo1)
      for (int w = 1; w <= 53; ++w) c->addItem(QString::number(w));
    Combo1[0]->setCurrentIndex(0);
    Combo1[1]->setCurrentIndex(52);
    // A week planner gets no further month boxes, so Check1 then holds just entries 0 and 1.
    return;
  }
  const QLocale locale = QLocale::system();
  QCheckBox* first = Check1[1];
  // Boxes must be appended in month order, so that Check1[i] is month i. Month 2 lands at 622.5
  // twips and month 12 at 4447.5.
  for (int i = 1; i <= 12; ++i) {
    if (i > 1) {
      QCheckBox* prev = Check1[i - 1];
      auto* b = new QCheckBox(Frame1);
      b->setObjectName(QStringLiteral("Check1_%1").arg(i));
      // Design places: 382.5 twips apart from the first box at 240.
      b->setGeometry(first->x(), designPx(240 + (i - 1) * 1.5 * 255), prev->width(), first->height());
      Check1 << b;
    }
    auto* label = new QLabel(Frame1);
    label->setObjectName(QStringLiteral("LabelCheck_%1").arg(i));
    label->setGeometry(designPx(240 + 2 * 255), Check1[i]->y(), designPx(1815), designPx(255));
    LabelCheck << label;
    // The boxes start from the print marks, not from the previous choice in this dialog.
    Check1[i]->setChecked(printMarks().monthPrinted(i));
    Check1[i]->setText(QString());
    label->setText(locale.monthName(i, QLocale::LongFormat));
    Check1[i]->setVisible(true);
    label->setVisible(true);
    if (yearPlanner) Check1[i]->setEnabled(false);
    // A strip page holds two months: the odd month's box stands for both.
    if (type_ == 2 && i % 2 == 0) Check1[i]->setVisible(false);
  }
  Check1[0]->setChecked(printMarks().monthPrinted(0));
}

void FmPrintOptions::describePrinterSettings() {
  const PrinterModel& p = printer();
  setWindowTitle(QStringLiteral("Print Calendar using ") + p.deviceName);
  Frame3->setTitle(p.deviceName + QStringLiteral(" Settings"));
  Label1->setText(printQualityText(p.printQuality));
  // The driver is asked only for a real printer whose bin code is 256 or more or whose paper code
  // is above 256. With bin 7 and paper 9 the capabilities stay empty, and the texts are made from
  // the codes without a name.
  PrinterCapabilities caps;
  if (!p.isVirtual && (p.paperBin >= 256 || p.paperSize > 256)) caps = printerCapabilities(p.deviceName);
  const BinChoice* bin = caps.bin(p.paperBin);
  Label2->setText(paperSourceText(p.paperBin, bin ? bin->name : QString()));
  const PaperChoice* paper = caps.paper(p.paperSize);
  const QString size = paperSizeText(p.paperSize, paper ? paper->name : QString());
  // With no text for the paper size the label keeps what it showed before.
  if (!size.isEmpty()) Label3->setText(size);
  // After a change of printer the box must show the new printer's remembered state, because
  // saveSettings() stores it under the current device name.
  loadBox(CheckReverse, reverseKey(p.deviceName));
  reverseKeyPrinter_ = p.deviceName;
  if (isDuplexType(type_)) {
    // The forced-duplex setting decides both whether the automatic box can be used and whether it
    // starts checked. Odd pages are preselected for printing the sides by hand.
    const bool d = getForceDuplex();
    CheckDuplex->setEnabled(d);
    CheckDuplex->setChecked(d);
    OptionOdd->setChecked(true);
    CheckDuplex_Click();
  }
}

// Since from may not exceed to and to may not exceed 53, both ends lie in 1 to 53 and can index
// PrintStatus. For example 10 to 12 passes, while 12 to 10 and 50 to 54 fail.
bool FmPrintOptions::ValidEntries() const {
  const int from = wholeValue(Combo1[0]->currentText());
  const int to = wholeValue(Combo1[1]->currentText());
  return from >= 1 && to >= 1 && from <= to && to <= 53;
}

void FmPrintOptions::weekListChanged() { cmdOK->setEnabled(ValidEntries()); }

// Automatic duplex greys the odd and even buttons but does not clear them.
void FmPrintOptions::CheckDuplex_Click() {
  const bool automatic = CheckDuplex->isChecked();
  OptionOdd->setEnabled(!automatic);
  OptionEven->setEnabled(!automatic);
}

// Entry 0 is included, so All and None also set the front page, and for type 2 the hidden even
// months as well.
void FmPrintOptions::setAllMonths(bool checked) {
  for (QCheckBox* b : Check1) b->setChecked(checked);
}

int FmPrintOptions::copiesValue() const { return wholeValue(Text1->text()); }

// setText() fires this handler again, but the corrected value is in range, so it stops after one
// more pass. An emptied field turns into 1 at once, and 150 turns into 100.
void FmPrintOptions::Text1_Change() {
  const double v = vbVal(Text1->text());
  if (v < 1)
    Text1->setText(QStringLiteral("1"));
  else if (v > 100)
    Text1->setText(QStringLiteral("100"));
}

// The arrows stop at the same limits as typing: 99 goes up to 100 and stays there, and 1 does not
// go down.
void FmPrintOptions::UpDown1_UpClick() {
  const double v = vbVal(Text1->text());
  if (v < 100) Text1->setText(QString::number(int(v) + 1));
}

void FmPrintOptions::UpDown1_DownClick() {
  const double v = vbVal(Text1->text());
  if (v > 1) Text1->setText(QString::number(int(v) - 1));
}

bool FmPrintOptions::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1) {
    if (event->type() == QEvent::KeyPress) {
      const QString t = static_cast<QKeyEvent*>(event)->text();
      // Keys that carry no text pass on to the field; any other key must be a digit or Backspace,
      // or it is swallowed here.
      if (!t.isEmpty()) {
        const QChar c = t.at(0);
        if (!(c >= u'0' && c <= u'9') && c != QChar(8)) return true;  // only digits and Backspace
      }
    } else if (event->type() == QEvent::FocusIn) {
      // Selecting is put off until the current event is done, because a mouse click that gives the
      // focus would otherwise place the cursor and drop the selection.
      QTimer::singleShot(0, Text1, &QLineEdit::selectAll);
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FmPrintOptions::cmdOK_Click() {
  PrintOptions& o = printOptions();
  const bool weekPlanner = isWeekPlannerType(type_);
  const bool threeYear = menus().mnuMultiMonth.checked && menus().mnuMultiMonth.enabled;
  if (weekPlanner) {
    // Print is normally disabled for a bad range; this test also protects the loop below when the
    // method is called directly.
    if (!ValidEntries()) return;
    // The options outlive the dialog, so pages left from an earlier run are cleared for all three
    // years before the new range is set in year 0.
    for (int p = 1; p <= 53; ++p)
      for (int y = -1; y <= 1; ++y) o.PrintStatus(p, y) = false;
    const int from = wholeValue(Combo1[0]->currentText()), to = wholeValue(Combo1[1]->currentText());
    for (int p = from; p <= to; ++p) o.PrintStatus(p, 0) = true;
    o.PrintStatus(0, 0) = notUnchecked(CheckWCover);
  } else if (threeYear) {
    o.PrintStatus(0, 0) = printMarks().monthExtPrinted(0);
    // The marks lie in blocks of 13 per year: month 1 of year -1 is 1, month 1 of year 0 is 14,
    // and month 12 of year 1 is 38. Index 0 is the front page.
    for (int y = -1; y <= 1; ++y)
      for (int m = 1; m <= 12; ++m) o.PrintStatus(m, y) = printMarks().monthExtPrinted(13 * (y + 1) + m);
  } else {
    // Needs all 13 boxes, which formLoad() creates for every type but the week planner. The years
    // before and after are cleared so that an earlier three-year choice does not linger.
    for (int p = 0; p <= 12; ++p) {
      o.PrintStatus(p, 0) = Check1[p]->isChecked();
      o.PrintStatus(p, -1) = false;
      o.PrintStatus(p, 1) = false;
    }
  }
  if (isDuplexType(type_)) {
    o.EvenPages = OptionEven->isChecked();
    o.OddPages = OptionOdd->isChecked();
    o.AutoDuplex = notUnchecked(CheckDuplex);
  } else {
    // Other types have no sides to choose, so both are switched on whatever an earlier run left.
    o.EvenPages = o.OddPages = true;
    o.AutoDuplex = false;
  }
  o.ReverseOrder = notUnchecked(CheckReverse);
  const int n = std::clamp(copiesValue(), 1, 100);
  // Only one of the two counters carries the copies. With 3 copies, collated gives ProgramCopies 3
  // and printer copies 1; otherwise the printer gets 3 and ProgramCopies is 0. The type is tested
  // too, because the disabled box of a single-page type can still show a remembered tick.
  if (notUnchecked(CheckCollate) && !isSinglePageType(type_)) {
    o.ProgramCopies = n;
    printer().copies = 1;
  } else {
    printer().copies = n;
    o.ProgramCopies = 0;
  }
  accept();
}

void FmPrintOptions::cmdCancel_Click() { reject(); }

void FmPrintOptions::Command2_Click() {
  // The set-up can change the printer, so its description is read again afterwards.
  mnuFilePrinterSETUP_Click(this);
  describePrinterSettings();
}

void FmPrintOptions::saveSettings() {
  saveSetting(kSettings, QStringLiteral("Collate"), QString::number(boxValue(CheckCollate)));
  saveSetting(kSettings, reverseKey(printer().deviceName), QString::number(boxValue(CheckReverse)));
}

// Both accept() and reject() pass through here, so the boxes are saved even when the run is
// cancelled.
void FmPrintOptions::done(int result) {
  // Cancel, Esc and the close box all cancel the run.
  if (result != QDialog::Accepted) printOptions().PrintCancelled = true;
  saveSettings();
  QDialog::done(result);
}

}  // namespace dw
