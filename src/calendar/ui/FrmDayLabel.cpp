/*
 * Builds the dialog for day labels and highlights and keeps its controls in step with a
 * DayLabelEditor, which holds the chosen date and the edits. A change of year or month goes back
 * to day 1 and then through chooseDate, which reloads the text and highlight of that date. Typing
 * flows the other way, through takeTyped, and the editor's answer may replace what was typed. The
 * editor must be given the new date before the controls are refreshed, because their signals write
 * to whichever date is current.
 */
#include "calendar/ui/FrmDayLabel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/App.h"
#include "base/DateRules.h"
#include "calendar/EventFiles.h"
#include "document/Document.h"
#include "platform/Dialogs.h"
#include "platform/LocaleText.h"
#include "platform/MsgBox.h"
#include "platform/TextEntry.h"
#include "platform/WaitCursor.h"

namespace dw {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// The text box holds lines ended by LF; labels are stored with CR LF.
QString toStored(const QString& boxText) { return QString(boxText).replace(u'\n', kCrLf); }
// The reverse of toStored: "A", CR LF, "B" becomes "A", LF, "B". Text must pass through this pair
// in both directions, or takeTyped would compare unlike line ends.
QString toBox(const QString& stored) { return QString(stored).replace(kCrLf, QStringLiteral("\n")); }
QString fullMonthName(int m) { return getUserMonthName(m, false); }
// Red is in the lowest byte, the reverse of Qt's usual RGB order: 0xFF8040 gives red 64, green
// 128, blue 255. Bits above the low 24 are ignored.
QColor swatchColour(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }
}  // namespace

FrmDayLabel::FrmDayLabel(QWidget* parent, bool yearsEditable)
    : QDialog(parent), editor_(std::make_unique<DayLabelEditor>()) {
  setObjectName(QStringLiteral("frmDayLabel"));
  setWindowTitle(QStringLiteral("User Specified Day Labels (") + QString::number(doc().Year) + u')');
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  QMenu* add = bar->addMenu(QStringLiteral("&Add"));
  mnuAddBL = add->addAction(QStringLiteral("&Leading Blank Line"));
  mnuAddJulian = add->addAction(QStringLiteral("&Julian Dates for this year"));
  layout->setMenuBar(bar);

  auto* choice = new QHBoxLayout;
  ComboAY = new QComboBox(this);
  ComboAY->setObjectName(QStringLiteral("ComboAY"));
  ComboAY->addItems({QStringLiteral("Year - 1"), QStringLiteral("Main Year"), QStringLiteral("Year + 1")});
  // Offsets -1, 0 and 1 become indexes 0, 1 and 2; monthChanged subtracts the 1 again.
  ComboAY->setCurrentIndex(editor_->yearOffset() + 1);
  ComboAY->setEnabled(yearsEditable);
  ComboMonth = new QComboBox(this);
  ComboMonth->setObjectName(QStringLiteral("ComboMonth"));
  for (int m = 1; m <= 12; ++m)
    ComboMonth->addItem(app().SystemCharSet != 0 ? QStringLiteral("Month %1").arg(m) : fullMonthName(m), m);
  choice->addWidget(ComboAY);
  choice->addWidget(ComboMonth);
  choice->addStretch();
  layout->addLayout(choice);

  auto* days = new QGroupBox(QStringLiteral("Day of Month"), this);
  auto* dayRow = new QHBoxLayout(days);
  dayRow->setSpacing(2);
  // All 31 buttons are made once, day d at index d - 1, and monthChanged hides those the month
  // lacks. Sharing one parent makes them mutually exclusive.
  for (int d = 1; d <= 31; ++d) {
    auto* b = new QRadioButton(QString::number(d), days);
    b->setObjectName(QStringLiteral("OptionDate_%1").arg(d));
    dayRow->addWidget(b);
    OptionDate << b;
    // clicked, unlike toggled, is not emitted by setChecked, so chooseDate can check a button
    // without calling itself again.
    connect(b, &QRadioButton::clicked, this, [this, d] { chooseDate(d); });
  }
  layout->addWidget(days);

  LabelEnter = new QLabel(QStringLiteral("Enter text for date"), this);
  Label1 = new QLabel(QStringLiteral("[ To hide Fixed Events for this date, enter -- ]"), this);
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->installEventFilter(this);
  Text1->viewport()->installEventFilter(this);
  const ElementFontRecord& labelFont = doc().ElementFont[5];
  if (!labelFont.Name.isEmpty()) Text1->setFont(QFont(labelFont.Name));
  LabInfo = new QLabel(editor_->note(), this);
  LabInfo->setObjectName(QStringLiteral("LabInfo"));
  layout->addWidget(LabelEnter);
  layout->addWidget(Text1, 1);
  layout->addWidget(Label1);
  layout->addWidget(LabInfo);

  auto* hi = new QHBoxLayout;
  Label2 = new QLabel(QStringLiteral(" &Highlight Date"), this);
  ComboHiLite = new QComboBox(this);
  ComboHiLite->setObjectName(QStringLiteral("ComboHiLite"));
  // The item order is the choice number passed to the editor: 0 is no highlight, and choice i + 1
  // belongs to swatch and colour i.
  ComboHiLite->addItem(QStringLiteral("None"), 0);
  ComboHiLite->addItem(QStringLiteral("Colour 1"), 1);
  ComboHiLite->addItem(QStringLiteral("Colour 2"), 2);
  Label2->setBuddy(ComboHiLite);
  hi->addWidget(Label2);
  hi->addWidget(ComboHiLite);
  for (int i = 0; i < 2; ++i) {
    HLC[i] = new QLabel(this);
    HLC[i]->setObjectName(QStringLiteral("HLC_%1").arg(i));
    HLC[i]->setFixedSize(40, 24);
    // Needed for the palette's Window colour set in showSwatches to be painted.
    HLC[i]->setAutoFillBackground(true);
    HLC[i]->setToolTip(QStringLiteral("Double click to change the highlight colour"));
    // QLabel has no click signals, so eventFilter picks up the mouse presses and double clicks.
    HLC[i]->installEventFilter(this);
    hi->addWidget(HLC[i]);
  }
  hi->addStretch();
  layout->addLayout(hi);

  FrameAll = new QGroupBox(QStringLiteral("All Labels for Year "), this);
  auto* all = new QHBoxLayout(FrameAll);
  CmdPreferred = new QPushButton(QStringLiteral("Save As Preferred"), FrameAll);
  cmdClear = new QPushButton(QStringLiteral("Clear"), FrameAll);
  cmdExport = new QPushButton(QStringLiteral("Export"), FrameAll);
  cmdImport = new QPushButton(QStringLiteral("Import"), FrameAll);
  for (QPushButton* b : {CmdPreferred, cmdClear, cmdExport, cmdImport}) all->addWidget(b);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(FrameAll);
  buttons->addStretch();
  cmdChar = new QPushButton(QStringLiteral("Get Char"), this);
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  for (QPushButton* b : {cmdChar, cmdOK, cmdCancel}) {
    // Keeps Enter from pressing one of these three as the dialog's default button.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);

  // Connected only after the combos are filled, since adding the first item already changes the
  // index and would run the handler on a half-built dialog.
  connect(ComboAY, &QComboBox::currentIndexChanged, this, [this] { monthChanged(); });
  connect(ComboMonth, &QComboBox::currentIndexChanged, this, [this] { monthChanged(); });
  connect(ComboHiLite, &QComboBox::currentIndexChanged, this, [this](int i) { highlightChanged(i); });
  connect(Text1, &QPlainTextEdit::textChanged, this, [this] { takeTyped(); });
  connect(mnuAddBL, &QAction::triggered, this, [this] {
    WaitCursor wait;
    editor_->addLeadingBlankLines();
    // The command may have changed the label on display, so the box is loaded again.
    showLabel();
  });
  connect(mnuAddJulian, &QAction::triggered, this, [this] {
    WaitCursor wait;
    editor_->addJulianDates();
    showLabel();
  });
  connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
  connect(cmdExport, &QPushButton::clicked, this, [this] { exportEventFile(editor_->labels()); });
  connect(CmdPreferred, &QPushButton::clicked, this, [this] { savePreferredEvents(editor_->labels()); });
  connect(cmdImport, &QPushButton::clicked, this, [this] {
    importEventsInto(editor_->labels(), editor_->yearOffset());
    showLabel();
  });
  // The character map starts with the text box's face and the first language's characters.
  cmdChar->setEnabled(hasCharMapWindow());
  connect(cmdChar, &QPushButton::clicked, this, [this] {
    WaitCursor wait;
    showCharMap(doc().LanguageCharSet[0], Text1->font().family());
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    // Cancel goes straight to reject, so the edits are not applied on that path.
    editor_->apply();
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  // Year planners print no user labels: only dates and highlights stay.
  if (!editor_->labelsEditable()) {
    // Disabling FrameAll disables the four buttons inside it too. The list type is spelled out
    // because the pointers are of different classes.
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, LabelEnter, Label1, FrameAll, cmdChar}) w->setEnabled(false);
    add->setEnabled(false);
  }
  showSwatches();
  // The editor's month is read here, before monthChanged overwrites it. For January the index is
  // already 0 and no signal comes, hence the direct call that follows.
  ComboMonth->setCurrentIndex(editor_->month() - 1);
  monthChanged();
  resize(900, 420);
}

FrmDayLabel::~FrmDayLabel() = default;

void FrmDayLabel::monthChanged() {
  if (ComboMonth->currentIndex() < 0) return;
  // Indexes 2 and 1 mean February of the next year: for a 2027 calendar, n is the 29 days of
  // February 2028, and buttons 30 and 31 are hidden.
  const int k = ComboAY->currentIndex() - 1, month = ComboMonth->currentIndex() + 1;
  const int n = daysInMonth(month, doc().Year + k);
  for (int d = 1; d <= 31; ++d) OptionDate[d - 1]->setVisible(d <= n);
  // chooseDate takes the year and month back from the editor, so they must be stored first. Day 1
  // exists in every month, whereas the day chosen before may not.
  editor_->choose(k, month, 1);
  OptionDate[0]->setChecked(true);
  chooseDate(1);
}

void FrmDayLabel::chooseDate(int day) {
  // Must come before the combo is set below: its signal stores the highlight, which would
  // otherwise land on the date being left.
  editor_->choose(editor_->yearOffset(), editor_->month(), day);
  OptionDate[day - 1]->setChecked(true);
  showLabel();
  ComboHiLite->setCurrentIndex(editor_->highlightChoice());
  // The combo sends no signal when the new date has the same choice as the last, so the swatches
  // are refreshed directly. The choice written back is the one just read.
  highlightChanged(editor_->highlightChoice());
  const QString name = fullMonthName(editor_->month());
  LabelEnter->setText(QStringLiteral("Enter text for ") + QString::number(day) + u' ' + name);
  const int k = editor_->yearOffset();
  Label2->setText(QStringLiteral(" Highlight ") + QString::number(day) + u' ' + name +
                  (k < 0 ? QStringLiteral(" (Year - 1) ") : k > 0 ? QStringLiteral(" (Year + 1) ") : QStringLiteral(" ")));
}

void FrmDayLabel::showLabel() {
  // Shown as stored: a label longer than this type's limit is kept until edited.
  loading_ = true;
  // setPlainText emits textChanged at once. Without loading_, takeTyped would treat the load as
  // typing, and merely viewing an overlong label could shorten it.
  Text1->setPlainText(toBox(editor_->label()));
  loading_ = false;
}

void FrmDayLabel::takeTyped() {
  if (loading_) return;
  const QString typed = toStored(Text1->toPlainText());
  const QString kept = editor_->setTyped(typed);
  // When everything was kept the box is left alone, which preserves the cursor position and the
  // undo history.
  if (kept == typed) return;
  // Rows past the maximum or characters past the limit are cut off.
  loading_ = true;
  Text1->setPlainText(toBox(kept));
  // setPlainText puts the cursor at the start, so it is moved for typing to go on at the end.
  Text1->moveCursor(QTextCursor::End);
  loading_ = false;
}

void FrmDayLabel::highlightChanged(int choice) {
  // A combo with nothing selected reports -1, which is not a choice to store.
  if (choice < 0) return;
  editor_->setHighlightChoice(choice);
  showSwatches();
}

void FrmDayLabel::showSwatches() {
  // Counts from 1, with 0 for none: choice 2 frames HLC[1], and choice 0 leaves both unframed.
  const int chosen = editor_->highlightChoice();
  for (int i = 0; i < 2; ++i) {
    QPalette pal = HLC[i]->palette();
    pal.setColor(QPalette::Window, swatchColour(editor_->colour(i)));
    HLC[i]->setPalette(pal);
    // The chosen colour's swatch is framed.
    HLC[i]->setFrameStyle(chosen == i + 1 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    HLC[i]->setLineWidth(3);
  }
}

void FrmDayLabel::HLC_DblClick(int i) {
  const std::optional<uint32_t> colour = pickColour(editor_->colour(i));
  // No colour comes back when none was picked; nothing is then changed or marked.
  if (!colour) return;
  editor_->setColour(i, *colour);
  // The colour counts as a change of the calendar even if the editor is cancelled.
  doc().DocumentChanged = true;
  showSwatches();
}

// The two questions are independent: answering No to the labels still leads to the one about
// highlights.
void FrmDayLabel::cmdClear_Click() {
  if (msgBox(QStringLiteral("Do you want to delete all day labels for calendar?"), vbYesNo,
             QStringLiteral("Delete Labels")) == vbYes) {
    editor_->clearLabels();
    showLabel();
  }
  if (msgBox(QStringLiteral("Do you want to remove all colour highlighting/shading of dates on this calendar?"),
             vbYesNo, QStringLiteral("Remove Highlighted Dates")) == vbYes) {
    editor_->clearHighlights();
    // If the combo already stands at 0 it sends no signal, so the swatches are also redrawn
    // directly.
    ComboHiLite->setCurrentIndex(0);
    showSwatches();
  }
}

bool FrmDayLabel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::KeyPress) {
    // Enter is swallowed when the editor allows no further row. Pasted rows do not pass this test;
    // takeTyped cuts those afterwards.
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        !editor_->mayAddRow(toStored(Text1->toPlainText())))
      return true;
  }
  for (int i = 0; i < 2; ++i) {
    if (watched != HLC[i]) continue;
    if (event->type() == QEvent::MouseButtonDblClick) {
      HLC_DblClick(i);
      return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
      // The combo's signal stores the choice and moves the frame. Qt sends a press before a double
      // click, so double-clicking a swatch also selects its colour for the date.
      ComboHiLite->setCurrentIndex(i + 1);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace dw
