/*
 * Runs an eight-stage dialog that gathers a calendar's settings and hands them over in one go when
 * "Done" is pressed. The constructor builds one panel per stage, fills the widgets through
 * loadChoices, and from then on the widgets themselves hold the user's answers until choices()
 * reads them back for finishWizard. The calendar type steers the rest: each change of type or
 * style ends in ComboStyle_Click, which sets WizardTemplate and then updates the preview, the
 * enabled options, the grid rows and the stage. Grid handlers count rows from 1 and columns from
 * 0, so they add or subtract one wherever they meet Qt's zero-based rows.
 */
#include "wizard/ui/FrmWizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/App.h"
#include "canvas/DrawTarget.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "language/LanguageList.h"
#include "language/ui/Language.h"
#include "pictures/PictureCache.h"
#include "pictures/PictureLoader.h"
#include "platform/Dialogs.h"
#include "platform/LocaleIds.h"
#include "platform/MsgBox.h"
#include "wizard/WizardPreview.h"
#include "wizard/WizardStages.h"

namespace dw {

namespace {

// Stands in the file cell for "no picture". loadChoices writes it for an empty path and choices()
// turns it back into an empty string, so handlers must compare with this constant, not test for
// empty text.
const QString kNoPicture = QStringLiteral("[No Picture Selected]");

// The flags of the first stage, by locale id.
constexpr int kFlagLcids[] = {1025, 1026, 1028, 1029, 1030, 1031, 1032, 1033, 1035, 1036, 1037, 1038, 1039, 1040,
                              1041, 1042, 1043, 1044, 1045, 1048, 1049, 1051, 1052, 1053, 1054, 1055, 1057, 1061,
                              1062, 1063, 1066, 1078, 1080, 2052, 2057, 2070, 3073, 3082, 3098, 4097};
// Languages shown by the flag of another.
constexpr int kSharedFlags[][2] = {{4108, 2055}, {2064, 2055}, {2068, 1044}, {4105, 3084},
                                   {2060, 2067}, {2077, 1035}, {1034, 3082}};
// The national holiday sets' countries, by menu index.
const char* const kNationalFlags[kWizardNationalSets] = {"GB", "DK", "NL", "FR", "DE", "IS",
                                                         "NO", "ES", "",   "CA", "MX", "US"};
// The preview label is built from this width at a proportion of 2 to 3 plus 8 pixels for the
// frame: 158 by 233.
constexpr int kPreviewWidth = 150;
// Height in pixels of a grid row while it shows a thumbnail. The picture itself takes 85 percent
// of it, which rounds to 54.
constexpr int kThumbnailHeight = 64;

// Both colours arrive as the signed integers the scheme table holds. They are cast to unsigned
// before vbColor converts them, and name() then gives the "#rrggbb" form a style sheet takes.
QString boxStyle(int fill, int border) {
  return QStringLiteral("background-color: %1; border: 3px solid %2;")
      .arg(vbColor(uint32_t(fill)).name(), vbColor(uint32_t(border)).name());
}

// Gives each cell an item at once. QTableWidget::item() returns null for a cell that has none, and
// cell(), setCell() and the font and icon calls use the result unchecked.
QTableWidget* newGrid(int rows, const QStringList& headers, QWidget* parent) {
  auto* grid = new QTableWidget(rows, int(headers.size()), parent);
  grid->setHorizontalHeaderLabels(headers);
  grid->verticalHeader()->hide();
  // Qt's in-place editing is off, so cell text changes only through the handlers, which keep the
  // Y/N columns and the one-line captions in form.
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->horizontalHeader()->setStretchLastSection(true);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < headers.size(); ++c) grid->setItem(r, c, new QTableWidgetItem);
  return grid;
}

// Rows count from 1 here and columns from 0: cell(grid, 1, 2) reads item(0, 2). The row must lie
// within the grid, because the item is used without a null check.
QString cell(const QTableWidget* grid, int row, int col) { return grid->item(row - 1, col)->text(); }
void setCell(QTableWidget* grid, int row, int col, const QString& text) { grid->item(row - 1, col)->setText(text); }
// Any text other than "Y" becomes "Y", so even an empty cell turns into a valid value at the first
// click.
QString flipped(const QString& yn) { return yn == QStringLiteral("Y") ? QStringLiteral("N") : QStringLiteral("Y"); }
QString yesNo(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }

}  // namespace

// The order matters: the panels must exist before loadChoices fills them, the language box before
// its entry is selected, and the colour table before a scheme is applied.
FrmWizard::FrmWizard(QWidget* owner) : QDialog(owner) {
  // While this is false, MSFlexGrid2_LeaveCell does nothing, so changes of the current cell during
  // construction leave the rows alone.
  WizardLoaded = false;
  setObjectName(QStringLiteral("frmWizard"));
  setWindowTitle(QStringLiteral("Calendar Creation Wizard"));
  auto* layout = new QVBoxLayout(this);
  panels = new QStackedWidget(this);
  // The position in this list is the stage number. showStage uses WizardStage as the index into
  // the stack and picks out entries 2 and 3 as the two event panels, so a panel added or moved
  // here shifts those numbers. A braced list is evaluated from left to right, so the panels are
  // built in this order.
  Picture1 = {buildTypePanel(),     buildColourPanel(),   buildNationalPanel(), buildReligiousPanel(),
              buildPicturePanel(),  buildDayLabelPanel(), buildOptionsPanel(),  buildCompletePanel()};
  for (int i = 0; i < Picture1.size(); ++i) {
    Picture1[i]->setObjectName(QStringLiteral("Picture1_%1").arg(i));
    panels->addWidget(Picture1[i]);
  }
  layout->addWidget(panels, 1);
  auto* buttons = new QHBoxLayout;
  CheckWizard = new QCheckBox(QStringLiteral("Use Wizard on opening Program"), this);
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  BackButton = new QPushButton(QStringLiteral("< Back"), this);
  NextButton = new QPushButton(QStringLiteral("Next >"), this);
  Command1 = new QPushButton(QStringLiteral("Done"), this);
  buttons->addWidget(CheckWizard);
  buttons->addStretch();
  // Enter on a focused button presses it; elsewhere it presses "Next >",
  // or "Done" at the last stage (see showStage).
  for (QPushButton* b : {CancelButton, BackButton, NextButton, Command1}) {
    b->setAutoDefault(true);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setSizeGripEnabled(false);
  layout->addWidget(StatusBar1);
  // QDialog::reject ends in the virtual done(), so Cancel still passes through the override that
  // stores the "Use Wizard" tick.
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(BackButton, &QPushButton::clicked, this, [this] { BackButton_Click(); });
  connect(NextButton, &QPushButton::clicked, this, [this] { NextButton_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  // The choices as the open calendar and the menus hold them.
  ColourSchemeTable = loadColourSchemes();
  const WizardChoices initial = initialWizardChoices();
  const QList<LanguageListEntry> languages = buildLanguageList(true, LanguageListKind::ComboBox);
  // The item number travels as the entry's data. It is the key for looking up a flag in Picture4
  // and the value choices() returns as languageItem.
  for (const LanguageListEntry& e : languages) ComboLang->addItem(e.text, e.itemNumber);
  // The flag buttons start hidden, and only those whose language is in the list are shown. The
  // search begins at entry 1, and value() gives null for a language without a flag button.
  for (int i = 1; i < ComboLang->count(); ++i)
    if (QToolButton* flag = Picture4.value(ComboLang->itemData(i).toInt())) flag->setVisible(true);
  // loadChoices does not touch the language, so it is selected here. A negative result from
  // languageListSelection falls back to the first entry.
  ComboLang->setCurrentIndex(std::max(0, languageListSelection(languages, 0)));
  loadChoices(initial);
  OptionColSch[0]->setChecked(true);
  // Fills shown_ from scheme 0, so choices() has colours to return even when the user never
  // changes the scheme.
  OptionColSch_Click(0);
  // loadChoices has already run showStage by way of chooseType. The stage is set and shown again
  // here so that the dialog opens on the first panel.
  WizardStage = 0;
  showStage();
  resize(760, 560);
  WizardLoaded = true;
}

// The signals are connected at the end, after ComboType and ComboYear have been filled. Earlier,
// the handlers would run while the grids and option boxes they use had not yet been built.
QWidget* FrmWizard::buildTypePanel() {
  auto* panel = new QWidget;
  auto* grid = new QGridLayout(panel);
  ComboType = new QComboBox(panel);
  ComboStyle = new QComboBox(panel);
  ComboYear = new QComboBox(panel);
  ComboLang = new QComboBox(panel);
  ComboLang->setToolTip(QStringLiteral("Full selection of languages"));
  // The year can be typed as well as picked. NoInsert keeps typed text out of the list, so
  // whatever reads the box has to pass its text through wizardYear.
  ComboYear->setEditable(true);
  ComboYear->setInsertPolicy(QComboBox::NoInsert);
  QStringList years;
  // One entry per year, 8418 in all, from the same range that acceptYear names in its message.
  for (int y = 1582; y <= 9999; ++y) years << QString::number(y);
  ComboYear->addItems(years);
  const std::pair<const char*, QWidget*> rows[] = {{"Calendar &Type", ComboType},
                                                   {"Calendar &Style", ComboStyle},
                                                   {"&Year", ComboYear},
                                                   {"&Language", ComboLang}};
  int r = 0;
  for (const auto& [text, box] : rows) {
    auto* label = new QLabel(QString::fromLatin1(text), panel);
    // The "&" in a label's text marks its shortcut key, and the buddy is the box that gets the
    // focus when the key is pressed.
    label->setBuddy(box);
    grid->addWidget(label, r, 0);
    grid->addWidget(box, r++, 1);
  }
  CheckBL = new QCheckBox(QStringLiteral("Bilingual"), panel);
  grid->addWidget(CheckBL, r++, 1);
  auto* frame = new QGroupBox(QStringLiteral("Language (by &Flag)"), panel);
  frame->setToolTip(QStringLiteral("Select language by flag (more languages from list above)"));
  auto* flags = new QGridLayout(frame);
  int n = 0;
  // Each flag keeps its own place in rows of eight, whether shown or not: the flag at n = 10 goes
  // to row 1, column 2. The button is stored under its id, which the language box's entries carry
  // as data.
  for (int lcid : kFlagLcids) {
    auto* flag = new QToolButton(frame);
    const QLocale locale = localeOfLcid(lcid);
    flag->setText(QLocale::territoryToCode(locale.territory()));
    flag->setToolTip(QLocale::languageToString(locale.language()));
    flag->setObjectName(QStringLiteral("Picture4_%1").arg(lcid));
    flag->setFixedSize(34, 24);
    flag->setVisible(false);
    // The id is captured by value, because the loop variable is gone by the time the button is
    // clicked.
    connect(flag, &QToolButton::clicked, this, [this, lcid] { Picture4_Click(lcid); });
    flags->addWidget(flag, n / 8, n % 8);
    Picture4.insert(lcid, flag);
    ++n;
  }
  // Four boxes and the bilingual tick have used rows 0 to 4, so r is 5 here. The flag frame takes
  // row 5, the preview spans rows 0 to 5 beside it, and row 6 absorbs spare height.
  grid->addWidget(frame, r, 0, 1, 2);
  Picture3 = new QLabel(panel);
  Picture3->setToolTip(QStringLiteral("Click me to choose another template ..."));
  Picture3->setFixedSize(kPreviewWidth + 8, int(kPreviewWidth * 1.5) + 8);
  Picture3->setAlignment(Qt::AlignCenter);
  Picture3->setFrameShape(QFrame::Box);
  Picture3->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so eventFilter watches for the mouse release and calls
  // Picture3_Click.
  Picture3->installEventFilter(this);
  grid->addWidget(Picture3, 0, 2, r + 1, 1, Qt::AlignTop);
  grid->setRowStretch(r + 1, 1);

  for (const WizardCategory& c : wizardCategories()) ComboType->addItem(QString::fromLatin1(c.text));
  // activated comes only from the user, not from setCurrentIndex, which is why chooseType calls
  // ComboType_Click itself. The style box uses currentIndexChanged, so changes made by code reach
  // its handler too.
  connect(ComboType, &QComboBox::activated, this, [this] { ComboType_Click(); });
  connect(ComboStyle, &QComboBox::currentIndexChanged, this, [this] { ComboStyle_Click(); });
  // Fires at each keystroke. A half-typed year such as "19" fails wizardYear and is passed over,
  // so year_ and the grid rows stay at the last good year.
  connect(ComboYear, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (wizardYear(text)) ComboYear_Click();
  });
  connect(ComboLang, &QComboBox::currentIndexChanged, this, [this] { ComboLang_Click(); });
  return panel;
}

QWidget* FrmWizard::buildColourPanel() {
  auto* panel = new QWidget;
  auto* layout = new QHBoxLayout(panel);
  auto* frame = new QGroupBox(QStringLiteral("Colour Schemes"), panel);
  auto* options = new QGridLayout(frame);
  const QStringList& names = colourSchemeNames();
  for (int i = 0; i < kColourSchemes; ++i) {
    auto* b = new QRadioButton(names[i], frame);
    // Fills columns of six from the top: scheme 7 goes to row 1, column 1. The two check boxes
    // below take rows 6 and 7.
    options->addWidget(b, i % 6, i / 6);
    // toggled fires for the button being switched off as well as for the one switched on. Only the
    // latter may apply its scheme.
    connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptionColSch_Click(i);
    });
    OptionColSch << b;
  }
  CheckUserDefault = new QCheckBox(QStringLiteral("Save Current as User Default"), frame);
  CheckCustom = new QCheckBox(QStringLiteral("Save Current as CUSTOM"), frame);
  options->addWidget(CheckUserDefault, 6, 0, 1, 2);
  options->addWidget(CheckCustom, 7, 0, 1, 2);
  layout->addWidget(frame);
  auto* preview = new QWidget(panel);
  preview->setObjectName(QStringLiteral("PictureColSch"));
  // The rule names this one widget. A bare property would be passed down to the labels inside it
  // as well.
  preview->setStyleSheet(QStringLiteral("#PictureColSch { background: white; }"));
  auto* samples = new QGridLayout(preview);
  // The order is that of the colours in a scheme: OptionColSch_Click paints label i with
  // shown_[i], so these rows cannot be rearranged on their own.
  const char* const labels[kFontElements][2] = {
      {"Title", "Title Font"},
      {"Headers", "Header Font"},
      {"Weekends", "Weekend Font"},
      {"Weekday", "Weekday Font"},
      {"Graphic Captions", "Graphic Caption Font"},
      {"Day Labels", "Day Label Font"},
      {"Front Page Title", "Front Page Title Font"},
      {"Front Page Text", "Front Page Text Font"},
      {"Promotions", "Promotions Font"},
      {"Extra Text", "Extra Text Font"}};
  for (int i = 0; i < kFontElements; ++i) {
    auto* l = new QLabel(QString::fromLatin1(labels[i][0]), preview);
    l->setToolTip(QString::fromLatin1(labels[i][1]));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    samples->addWidget(l, i, 0);
    ColorScheme1 << l;
  }
  GridBox = new QLabel(preview);
  GridBox->setObjectName(QStringLiteral("GridBox"));
  GridBox->setMinimumSize(120, 80);
  FPBox = new QLabel(preview);
  FPBox->setObjectName(QStringLiteral("FPBox"));
  FPBox->setMinimumSize(120, 80);
  // The two sample boxes share the height of the ten labels, with rows 0 to 4 for the grid colours
  // and rows 5 to 9 for the front page.
  samples->addWidget(GridBox, 0, 1, 5, 1);
  samples->addWidget(FPBox, 5, 1, 5, 1);
  layout->addWidget(preview, 1);
  return panel;
}

QWidget* FrmWizard::buildNationalPanel() {
  auto* panel = new QWidget;
  auto* outer = new QVBoxLayout(panel);
  auto* frame = new QGroupBox(QStringLiteral("National Events"), panel);
  auto* grid = new QGridLayout(frame);
  // Index i means the same set in the caption, the flag table, both widget lists and the national
  // array of WizardChoices. The separator therefore gets its widgets too, hidden, so that the sets
  // after it keep their numbers.
  for (int i = 0; i < kWizardNationalSets; ++i) {
    auto* box = new QCheckBox(nationalSetCaption(i), frame);
    auto* flag = new QToolButton(frame);
    flag->setText(QString::fromLatin1(kNationalFlags[i]));
    flag->setFixedSize(34, 22);
    connect(flag, &QToolButton::clicked, this, [this, i] { PicNatEvent_Click(i); });
    grid->addWidget(flag, i, 0);
    grid->addWidget(box, i, 1);
    // The separator's box stays hidden; its flag toggles it all the same.
    box->setVisible(box->text() != QStringLiteral("-"));
    flag->setVisible(box->text() != QStringLiteral("-"));
    CheckNatEvent << box;
    PicNatEvent << flag;
  }
  outer->addWidget(frame);
  outer->addStretch();
  return panel;
}

QWidget* FrmWizard::buildReligiousPanel() {
  auto* panel = new QWidget;
  auto* outer = new QVBoxLayout(panel);
  auto* frame = new QGroupBox(QStringLiteral("Add Religious Events"), panel);
  auto* boxes = new QVBoxLayout(frame);
  // The position of a text is its index in the religious array. loadChoices and choices() run to
  // kWizardReligiousSets over these boxes, so the list must hold at least that many.
  for (const char* text : {"Christian Events (western) ", "Christian Events (western) shortened",
                           "Eastern Orthodox Events", "Islamic Events", "Jewish Events"}) {
    auto* box = new QCheckBox(QString::fromLatin1(text), frame);
    boxes->addWidget(box);
    CheckRelEvents << box;
  }
  outer->addWidget(frame);
  outer->addStretch();
  return panel;
}

QWidget* FrmWizard::buildPicturePanel() {
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);
  // All the rows any type may need are made once. showRows only hides or shows them, so what was
  // entered in a row survives a change of type or year.
  MSFlexGrid2 = newGrid(kWizardPictureRows,
                        {QStringLiteral("Page"), QStringLiteral("Location of Image File"), QStringLiteral("Border"),
                         QStringLiteral("Caption")},
                        panel);
  MSFlexGrid2->setToolTip(QStringLiteral("Double click on cell to change image file."));
  MSFlexGrid2->setIconSize(QSize(kThumbnailHeight * 2, kThumbnailHeight));
  MSFlexGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
  MSFlexGrid2->setWordWrap(false);
  // Shortening in the middle keeps both ends of a long path readable, including the file name.
  MSFlexGrid2->setTextElideMode(Qt::ElideMiddle);
  // newGrid turned this on. layOutGrids works out each column's width itself, and a stretched last
  // column would upset its sums.
  MSFlexGrid2->horizontalHeader()->setStretchLastSection(false);
  QFont small = MSFlexGrid2->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  for (int r = 0; r < kWizardPictureRows; ++r) MSFlexGrid2->item(r, 1)->setFont(small);
  layout->addWidget(MSFlexGrid2);
  layout->addWidget(new QLabel(QStringLiteral("Double click on cell to change image file."), panel));
  mnuPopup1 = new QMenu(QStringLiteral("Popup1"), this);
  QAction* change = mnuPopup1->addAction(QStringLiteral("Change"));
  QAction* show = mnuPopup1->addAction(QStringLiteral("Show"));
  mnuPopup1->addSeparator();
  QAction* copy = mnuPopup1->addAction(QStringLiteral("Copy"));
  QAction* cut = mnuPopup1->addAction(QStringLiteral("Cut"));
  QAction* paste = mnuPopup1->addAction(QStringLiteral("Paste"));
  mnuPopup1->addSeparator();
  QAction* remove = mnuPopup1->addAction(QStringLiteral("Remove Picture"));
  // The menu entries act on the current cell, which showPictureMenu sets before the menu opens.
  // With no current row, currentRow() is -1, the handler gets row 0, and pageRowShown turns it
  // down.
  connect(change, &QAction::triggered, this, [this] { MSFlexGrid2_DblClick(MSFlexGrid2->currentRow() + 1, 1); });
  connect(show, &QAction::triggered, this, [this] { mnuShowPic_Click(); });
  // Copy and Cut share one handler: 0 leaves the cell as it is, 1 clears it after copying.
  connect(copy, &QAction::triggered, this, [this] { mnuCopy_Click(0); });
  connect(cut, &QAction::triggered, this, [this] { mnuCopy_Click(1); });
  connect(paste, &QAction::triggered, this, [this] { mnuPaste_Click(); });
  connect(remove, &QAction::triggered, this, [this] { mnuDelete_Click(); });
  // The entries are set each time the menu opens, since both the cell and the clipboard may have
  // changed. Change and Remove Picture stay enabled throughout.
  connect(mnuPopup1, &QMenu::aboutToShow, this, [this, show, copy, cut, paste] {
    const bool picture = MSFlexGrid2->currentItem() && MSFlexGrid2->currentItem()->text() != kNoPicture;
    show->setEnabled(picture);
    copy->setEnabled(picture);
    cut->setEnabled(picture);
    paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
  });
  // Qt counts rows from 0 and the handlers from 1. A double click also sends a click first; that
  // does no harm in the file column, which MSFlexGrid2_Click ignores.
  connect(MSFlexGrid2, &QTableWidget::cellClicked, this, [this](int r, int c) { MSFlexGrid2_Click(r + 1, c); });
  connect(MSFlexGrid2, &QTableWidget::cellDoubleClicked, this,
          [this](int r, int c) { MSFlexGrid2_DblClick(r + 1, c); });
  connect(MSFlexGrid2, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) { showPictureMenu(at); });
  // At most one row shows a thumbnail, and it is taken away as soon as the current cell moves.
  connect(MSFlexGrid2, &QTableWidget::currentCellChanged, this, [this] { MSFlexGrid2_LeaveCell(); });
  // The filter sees Space and F2 before the table's own key handling does.
  MSFlexGrid2->installEventFilter(this);
  return panel;
}

QWidget* FrmWizard::buildDayLabelPanel() {
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);
  MSFlexGrid3 = newGrid(kWizardDayRows,
                        {QStringLiteral("Date"), QStringLiteral("Day Label (user defined)"), QStringLiteral("Cell Shading")},
                        panel);
  MSFlexGrid3->horizontalHeader()->setStretchLastSection(false);
  // The date column is 1.2 times as wide as this sample text, so a text of 70 pixels gives 84.
  // layOutGrids never changes this width but derives the grid's other two columns from it.
  const int dateWidth = int(std::lround(MSFlexGrid3->fontMetrics().horizontalAdvance(QStringLiteral("December 31")) * 1.2));
  MSFlexGrid3->setColumnWidth(0, dateWidth);
  for (int r = 0; r < kWizardDayRows; ++r) MSFlexGrid3->item(r, 0)->setText(wizardDayRowDate(r));
  connect(MSFlexGrid3, &QTableWidget::cellClicked, this, [this](int r, int c) { MSFlexGrid3_Click(r + 1, c); });
  MSFlexGrid3->installEventFilter(this);
  layout->addWidget(MSFlexGrid3);
  return panel;
}

QWidget* FrmWizard::buildOptionsPanel() {
  auto* panel = new QWidget;
  auto* grid = new QGridLayout(panel);
  // Makes a titled frame with one box per text and appends the boxes to the given list. Positions
  // in that list follow the order of the texts, and the callers and the WizardChoices arrays
  // depend on it.
  auto group = [panel](const char* title, const QStringList& texts, QVector<QCheckBox*>& boxes) {
    auto* frame = new QGroupBox(QString::fromLatin1(title), panel);
    auto* l = new QVBoxLayout(frame);
    for (const QString& t : texts) {
      auto* b = new QCheckBox(t, frame);
      l->addWidget(b);
      boxes << b;
    }
    return frame;
  };
  QVector<QCheckBox*> moon, easter, weekend;
  QGroupBox* weeks = group("Week Numbers", {QStringLiteral("ISO8601 (European)"), QStringLiteral("American"),
                                            QStringLiteral("UK Tax")},
                           CheckWeekNo);
  CheckMoon = new QCheckBox(QStringLiteral("Moon Phases"), panel);
  QGroupBox* dst = group("Daylight Saving Dates",
                         {QStringLiteral("European"), QStringLiteral("American"), QStringLiteral("Australian")}, CheckDS);
  QGroupBox* marks = group("Easter and Pesach", {QStringLiteral("Mark Easter"), QStringLiteral("Mark Pesach (Passover)")}, easter);
  CheckEaster = easter[0];
  CheckPesach = easter[1];
  QGroupBox* ends = group("Weekend Options",
                          {QStringLiteral("Sunday Start to week"), QStringLiteral("Weekend Saturday Only"),
                           QStringLiteral("Weekend Sunday Only")},
                          weekend);
  CheckSunStart = weekend[0];
  // Entry 0 is "Saturday Only" and entry 1 "Sunday Only", the order loadChoices and choices()
  // expect.
  CheckWE = {weekend[1], weekend[2]};
  grid->addWidget(weeks, 0, 0);
  grid->addWidget(dst, 0, 1);
  grid->addWidget(marks, 1, 0);
  grid->addWidget(ends, 1, 1);
  grid->addWidget(CheckMoon, 2, 0);
  grid->setRowStretch(3, 1);
  // clicked, unlike toggled, is not sent by setChecked. CheckWeekNo_Click can therefore untick the
  // other boxes without being called again for them.
  for (int i = 0; i < 3; ++i)
    connect(CheckWeekNo[i], &QCheckBox::clicked, this, [this, i] { CheckWeekNo_Click(i); });
  for (QCheckBox* b : CheckWE) connect(b, &QCheckBox::clicked, this, [this] { CheckWE_Click(); });
  return panel;
}

QWidget* FrmWizard::buildCompletePanel() {
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);
  // Left empty here, because its text is fetched by showStage each time the last stage comes up.
  LabelComplete = new QLabel(panel);
  LabelComplete->setWordWrap(true);
  QFont f = LabelComplete->font();
  f.setPointSizeF(f.pointSizeF() * 1.3);
  LabelComplete->setFont(f);
  layout->addWidget(LabelComplete);
  layout->addStretch();
  return panel;
}

// Puts a set of choices into the widgets and is the counterpart of choices(). The language and the
// colours are not loaded here; the constructor sets those itself.
void FrmWizard::loadChoices(const WizardChoices& c) {
  for (int i = 0; i < kWizardNationalSets; ++i) CheckNatEvent[i]->setChecked(c.national[std::size_t(i)]);
  for (int i = 0; i < kWizardReligiousSets; ++i) CheckRelEvents[i]->setChecked(c.religious[std::size_t(i)]);
  CheckWizard->setChecked(c.useWizard);
  CheckSunStart->setChecked(c.sunStart);
  CheckEaster->setChecked(c.easter);
  CheckPesach->setChecked(c.pesach);
  CheckMoon->setChecked(c.moon);
  for (int i = 0; i < 3; ++i) {
    CheckWeekNo[i]->setChecked(c.weekNumbers[std::size_t(i)]);
    CheckDS[i]->setChecked(c.daylightSaving[std::size_t(i)]);
  }
  CheckWE[0]->setChecked(c.saturdayOnly);
  CheckWE[1]->setChecked(c.sundayOnly);
  CheckBL->setChecked(c.bilingual);
  for (int r = 1; r <= kWizardPictureRows; ++r) {
    const WizardPicture& p = c.pictures[std::size_t(r - 1)];
    setCell(MSFlexGrid2, r, 1, p.file.isEmpty() ? kNoPicture : p.file);
    setCell(MSFlexGrid2, r, 2, yesNo(p.border));
    setCell(MSFlexGrid2, r, 3, p.caption);
  }
  for (int r = 1; r <= kWizardDayRows; ++r) {
    const WizardDayLabel& l = c.dayLabels[std::size_t(r - 1)];
    setCell(MSFlexGrid3, r, 1, l.label);
    setCell(MSFlexGrid3, r, 2, yesNo(l.shaded));
  }
  // year_ is stored before chooseType, whose chain of handlers ends in showRows, which needs the
  // year to name the pages and decide which rows to show.
  year_ = c.year;
  ComboYear->setCurrentText(QString::number(c.year));
  // Comes last because it also brings the enabled options, columns and rows into line with the
  // type.
  chooseType(c.type);
}

// Reads the widgets as they stand. Hidden grid rows and greyed boxes are included with their old
// values, so a tick here does not mean that the current type offers the option.
WizardChoices FrmWizard::choices() const {
  WizardChoices c;
  c.type = WizardTemplate;
  // Text that is no valid year is replaced by the last accepted one, so the result is usable even
  // while the box is being edited.
  c.year = wizardYear(ComboYear->currentText()).value_or(year_);
  // -1 stands for no selected language, since the data of an empty selection would otherwise
  // convert to 0.
  c.languageItem = ComboLang->currentIndex() >= 0 ? ComboLang->currentData().toInt() : -1;
  c.colours = shown_;
  for (int i = 0; i < kWizardNationalSets; ++i) c.national[std::size_t(i)] = CheckNatEvent[i]->isChecked();
  for (int i = 0; i < kWizardReligiousSets; ++i) c.religious[std::size_t(i)] = CheckRelEvents[i]->isChecked();
  c.useWizard = CheckWizard->isChecked();
  c.sunStart = CheckSunStart->isChecked();
  c.easter = CheckEaster->isChecked();
  c.pesach = CheckPesach->isChecked();
  c.moon = CheckMoon->isChecked();
  for (int i = 0; i < 3; ++i) {
    c.weekNumbers[std::size_t(i)] = CheckWeekNo[i]->isChecked();
    c.daylightSaving[std::size_t(i)] = CheckDS[i]->isChecked();
  }
  c.saturdayOnly = CheckWE[0]->isChecked();
  c.sundayOnly = CheckWE[1]->isChecked();
  // Passed along with the tick, so the receiver can tell a bilingual box that is ticked but greyed
  // out from one the current type offers.
  c.bilingualEnabled = CheckBL->isEnabled();
  c.bilingual = CheckBL->isChecked();
  for (int r = 1; r <= kWizardPictureRows; ++r) {
    const QString file = cell(MSFlexGrid2, r, 1);
    c.pictures[std::size_t(r - 1)] = {file == kNoPicture ? QString() : file,
                                      cell(MSFlexGrid2, r, 2) == QStringLiteral("Y"), cell(MSFlexGrid2, r, 3)};
  }
  for (int r = 1; r <= kWizardDayRows; ++r)
    c.dayLabels[std::size_t(r - 1)] = {cell(MSFlexGrid3, r, 1), cell(MSFlexGrid3, r, 2) == QStringLiteral("Y")};
  c.saveUserDefault = CheckUserDefault->isChecked();
  c.saveCustom = CheckCustom->isChecked();
  return c;
}

// Brings the panel, status line, title and buttons into line with WizardStage. ComboStyle_Click
// calls it as well, with the stage unchanged, because the type decides whether the event panels
// are enabled.
void FrmWizard::showStage() {
  if (WizardStage >= 0 && WizardStage < kWizardStages) panels->setCurrentIndex(WizardStage);
  layOutGrids();
  const WizardStageText& t = wizardStageText(WizardStage);
  StatusBar1->showMessage(QString::fromLatin1(t.status));
  // A stage without a caption of its own keeps the title already showing.
  if (t.caption) setWindowTitle(QString::fromLatin1(t.caption));
  if (WizardStage == kWizardStages - 1) LabelComplete->setText(wizardCompleteText());
  // At the last stage "Next >" is disabled and Enter moves over to "Done". "Done" itself is not
  // disabled at any stage here, so the wizard can be finished early.
  const bool last = WizardStage >= kWizardStages - 1;
  NextButton->setEnabled(!last);
  BackButton->setEnabled(WizardStage >= 1);
  (last ? Command1 : NextButton)->setDefault(true);
  // Single-page types get both event panels greyed out. The ticks on them are kept and count again
  // when another type is chosen.
  const bool events = !isSinglePageType(WizardTemplate);
  Picture1[2]->setEnabled(events);
  Picture1[3]->setEnabled(events);
}

// Makes sure the year box holds a valid year before the wizard moves on. On success year_ takes
// the value. On failure, for example with "1500", a message appears and the box returns to the
// last good year, so the next attempt starts from a valid text.
bool FrmWizard::acceptYear() {
  if (const std::optional<int> y = wizardYear(ComboYear->currentText())) {
    year_ = *y;
    return true;
  }
  msgBox(QStringLiteral("Please choose a year from 1582 to 9999."), vbOKOnly | vbExclamation, QStringLiteral("Year"));
  ComboYear->setCurrentText(QString::number(year_));
  return false;
}

void FrmWizard::NextButton_Click() {
  // The year box is on the first panel only, so no other stage needs the check before moving
  // forward.
  if (WizardStage == 0 && !acceptYear()) return;
  // The type is passed in because the next stage may depend on it; WizardStage + 1 is not a
  // substitute.
  WizardStage = nextWizardStage(WizardTemplate, WizardStage);
  showStage();
}

void FrmWizard::BackButton_Click() {
  WizardStage = previousWizardStage(WizardTemplate, WizardStage);
  showStage();
}

void FrmWizard::Command1_Click() {
  // "Done" can be pressed without passing through "Next >", so the year is checked again. A bad
  // one leads back to the first stage, where its box is.
  if (!acceptYear()) {
    WizardStage = 0;
    showStage();
    return;
  }
  // Cancel at the save question returns to the wizard.
  if (!finishWizard(choices())) return;
  // Must be set before accept(), which calls done(); done() reads it to decide whether the tick
  // still has to be stored.
  built_ = true;
  accept();
  // A bilingual calendar whose second language is its first asks for the
  // second one, as Language > Select 2nd Language... does.
  if (IsBilingual() && slotsHoldOneLanguage()) Language::choose(parentWidget(), true);
}

// accept, reject and the close box all end here. When no calendar was built, the "Use Wizard" tick
// is copied to the menu, so it counts even after Cancel. When one was built, finishWizard has
// already received it in the choices.
void FrmWizard::done(int result) {
  if (!built_) menus().mnuWizard.checked = CheckWizard->isChecked();
  QDialog::done(result);
}

// Selects a type by its number. The category number serves directly as the index in ComboType,
// because that box was filled in the order of wizardCategories().
void FrmWizard::chooseType(int type) {
  const int category = wizardCategoryOf(type);
  ComboType->setCurrentIndex(category);
  // Called by hand, since setCurrentIndex does not send activated. It fills the style list, which
  // the loop below then searches for the exact type.
  ComboType_Click();
  const QVector<WizardStyle>& styles = wizardCategories()[category].styles;
  for (int i = 0; i < styles.size(); ++i)
    if (styles[i].type == type) ComboStyle->setCurrentIndex(i);
}

void FrmWizard::ComboType_Click() {
  // Read before the list is cleared, so that a style with the same caption under the new type
  // stays selected. Otherwise the first style is taken.
  const QString remembered = ComboStyle->currentText();
  const int category = std::max(0, ComboType->currentIndex());
  // clear() and the first addItem() both change the current index. Unblocked, each change would
  // run ComboStyle_Click on a half-filled list. The direct call at the end does that work once
  // instead.
  const QSignalBlocker quiet(ComboStyle);
  ComboStyle->clear();
  for (const WizardStyle& s : wizardCategories()[category].styles) ComboStyle->addItem(QString::fromLatin1(s.text), s.type);
  const int again = ComboStyle->findText(remembered);
  ComboStyle->setCurrentIndex(again >= 0 ? again : 0);
  ComboStyle_Click();
}

// The one place here that sets WizardTemplate. Everything that depends on the type is refreshed
// from this point, so a new type-dependent widget needs its update here as well.
void FrmWizard::ComboStyle_Click() {
  if (ComboStyle->currentIndex() < 0) return;
  const int t = ComboStyle->currentData().toInt();
  WizardTemplate = t;
  // Each type's preview is drawn on first use and kept, so stepping back to a style shows the
  // stored image.
  if (Picture2[t].isNull()) Picture2[t] = drawTypePreview(t, kPreviewWidth);
  Picture3->setPixmap(QPixmap::fromImage(Picture2[t]));
  // Only the enabled state changes. The ticks stay, so trying out another type does not lose the
  // user's choices.
  const WizardOptionsEnabled e = wizardOptionsEnabled(t);
  CheckSunStart->setEnabled(e.sunStart);
  CheckMoon->setEnabled(e.moon);
  CheckEaster->setEnabled(e.easter);
  CheckPesach->setEnabled(e.pesach);
  for (QCheckBox* b : CheckDS) b->setEnabled(e.daylightSaving);
  for (int i = 0; i < 3; ++i) CheckWeekNo[i]->setEnabled(e.weekNumbers);
  CheckBL->setEnabled(e.bilingual);
  // The shading column only for the types that shade cells; the border and
  // caption columns only for the types whose wizard sets them.
  MSFlexGrid3->setColumnHidden(2, !offersCellShading(t));
  MSFlexGrid2->setColumnHidden(2, !calendarTypeInfo(t).wizardFrames);
  MSFlexGrid2->setColumnHidden(3, !calendarTypeInfo(t).wizardFrames);
  // Must follow the column hiding above, because layOutGrids gives the space of hidden columns to
  // the remaining ones.
  layOutGrids();
  showRows();
  showStage();
}

// Names the page rows and hides the rows the current type and year do not use. It runs after a
// change of either, and leaves the files, captions and labels in hidden rows untouched.
void FrmWizard::showRows() {
  const auto pages = wizardPageRows(WizardTemplate, year_, app().SystemCharSet == 0);
  for (int r = 1; r <= kWizardPictureRows; ++r) {
    setCell(MSFlexGrid2, r, 0, pages[std::size_t(r - 1)].name);
    MSFlexGrid2->setRowHidden(r - 1, !pages[std::size_t(r - 1)].shown);
  }
  const auto days = wizardDayRowsShown(WizardTemplate, year_);
  for (int r = 1; r <= kWizardDayRows; ++r) MSFlexGrid3->setRowHidden(r - 1, !days[std::size_t(r - 1)]);
}

void FrmWizard::ComboYear_Click() {
  const std::optional<int> y = wizardYear(ComboYear->currentText());
  if (!y) return;
  year_ = *y;
  showRows();
}

void FrmWizard::ComboLang_Click() {
  // An id listed in kSharedFlags is replaced by the one whose flag it borrows: 2068 becomes 1044.
  // No replacement is itself listed as a source, so the loop may run on after a match.
  int n = ComboLang->currentData().toInt();
  for (const auto& [from, to] : kSharedFlags)
    if (n == from) n = to;
  // When there is no button for the id, the window keeps the icon it had.
  if (QToolButton* flag = Picture4.value(n)) {
    // The same size as the flag button, which is painted into it whole to serve as the window
    // icon.
    QPixmap icon(34, 24);
    icon.fill(Qt::white);
    flag->render(&icon);
    setWindowIcon(QIcon(icon));
  }
}

void FrmWizard::Picture3_Click() {
  // Also prevents a division by zero in the remainder below.
  if (ComboStyle->count() == 0) return;
  // Steps to the next style and wraps round: with three styles, index 2 goes to (2 + 1) % 3 = 0.
  // The changed index then runs ComboStyle_Click.
  ComboStyle->setCurrentIndex((ComboStyle->currentIndex() + 1) % ComboStyle->count());
}

void FrmWizard::Picture4_Click(int lcid) {
  // The flag only selects the matching entry in the language box, whose signal does the rest. A
  // flag without an entry changes nothing.
  const int i = ComboLang->findData(lcid);
  if (i >= 0) ComboLang->setCurrentIndex(i);
}

void FrmWizard::PicNatEvent_Click(int index) {
  if (index >= 0 && index < CheckNatEvent.size()) CheckNatEvent[index]->setChecked(!CheckNatEvent[index]->isChecked());
}

void FrmWizard::OptionColSch_Click(int index) {
  if (index < 0 || index >= kColourSchemes) return;
  // shown_ is a copy of the chosen scheme, and it is what choices() returns as the colours.
  shown_ = ColourSchemeTable[std::size_t(index)];
  // The first kFontElements entries of a scheme are the text colours, in the order of the sample
  // labels. The box colours are reached by their named indexes.
  for (int i = 0; i < kFontElements; ++i)
    ColorScheme1[i]->setStyleSheet(QStringLiteral("color: %1;").arg(vbColor(uint32_t(shown_[std::size_t(i)])).name()));
  GridBox->setStyleSheet(boxStyle(shown_[kSchemeShade], shown_[kSchemeBorder]));
  FPBox->setStyleSheet(boxStyle(shown_[kSchemeFrontPageBackground], shown_[kSchemeFrontPageBorder]));
}

void FrmWizard::CheckWeekNo_Click(int index) {
  // clicked arrives after the box has changed. Unticking one needs no further work, so all three
  // may be off, while ticking one clears the other two.
  if (!CheckWeekNo[index]->isChecked()) return;
  for (int i = 0; i < 3; ++i)
    if (i != index) CheckWeekNo[i]->setChecked(false);
}

void FrmWizard::CheckWE_Click() {
  if (CheckWE[0]->isChecked()) CheckWE[1]->setChecked(false);
  if (CheckWE[1]->isChecked()) CheckWE[0]->setChecked(false);
}

// The gate for the page grid's actions. It turns down row 0, which stands for no current cell, as
// well as rows hidden for the current type. The range is tested first, so isRowHidden is asked
// only about rows that exist.
bool FrmWizard::pageRowShown(int row) const {
  return row >= 1 && row <= kWizardPictureRows && !MSFlexGrid2->isRowHidden(row - 1);
}

QString FrmWizard::pageName(int row) const { return cell(MSFlexGrid2, row, 0); }

// Handles the border and caption columns. The file column is left out because it answers to a
// double click.
void FrmWizard::MSFlexGrid2_Click(int row, int col) {
  if (!pageRowShown(row)) return;
  if (col == 2) {
    setCell(MSFlexGrid2, row, 2, flipped(cell(MSFlexGrid2, row, 2)));
  } else if (col == 3) {
    const std::optional<QString> text =
        editDocumentText(cell(MSFlexGrid2, row, 3), QStringLiteral("Image Caption"),
                         QStringLiteral("Enter/Edit Caption for ") + pageName(row) + QStringLiteral(" (One line only)"),
                         kFontExtraText);
    // A caption is one line: of a text of several, the first is kept.
    if (text) setCell(MSFlexGrid2, row, 3, firstLineOf(*text));
  }
}

void FrmWizard::MSFlexGrid2_DblClick(int row, int col) {
  if (!pageRowShown(row) || col != 1) return;
  FileDialogRequest request;
  request.folder = app().PictureFolder;
  request.title = QStringLiteral("Select picture for ") + pageName(row);
  request.filter = pictureFileFilter();
  const QString current = cell(MSFlexGrid2, row, 1);
  // Without a picture the dialog starts with "*.*" in place of a name, so the marker text never
  // reaches it.
  request.fileName = current == kNoPicture ? QStringLiteral("*.*") : current;
  const std::optional<QString> name = askFileName([&] { return openFileDialog(request); });
  if (!name) return;
  // The folder is remembered with its closing slash: "/pics/a.jpg" gives "/pics/". This happens
  // before the size check, so the folder is kept even if the picture is not taken.
  if (name->contains(u'/')) app().PictureFolder = name->left(name->lastIndexOf(u'/') + 1);
  // A true result means the picture is not to be used, and the cell keeps its old value.
  if (!checkImageSize(*name)) setCell(MSFlexGrid2, row, 1, *name);
}

void FrmWizard::showPictureMenu(const QPoint& at) {
  const QModelIndex index = MSFlexGrid2->indexAt(at);
  if (!index.isValid() || index.column() != 1 || !pageRowShown(index.row() + 1)) return;
  // Makes the clicked cell current before the menu opens, because aboutToShow and the menu's
  // handlers all look at the current cell. Moving there also removes an old thumbnail.
  MSFlexGrid2->setCurrentCell(index.row(), 1);
  // The position is relative to the viewport, the grid's area without its headers, so it has to be
  // converted from there.
  mnuPopup1->popup(MSFlexGrid2->viewport()->mapToGlobal(at));
}

void FrmWizard::mnuShowPic_Click() {
  const int row = MSFlexGrid2->currentRow() + 1;
  if (MSFlexGrid2->currentColumn() != 1 || !pageRowShown(row)) return;
  const QString file = cell(MSFlexGrid2, row, 1);
  if (file == kNoPicture) return;
  // The picture at the size the cell shows it, proportions kept.
  const std::optional<PictureHolder> holder = pictureCache().picture(file);
  // The height is the divisor in the width below, so a picture without a usable height stops here.
  if (!holder || holder->Height() <= 0) return;
  const int h = int(std::lround(kThumbnailHeight * 0.85));
  // A picture of 800 by 600 at height 54 becomes 72 wide. The lower limit of 1 keeps a very tall,
  // narrow picture from rounding to nothing.
  const int w = std::max(1, int(std::lround(double(holder->Width()) * h / holder->Height())));
  const QImage image = pictureCache().image(*holder, QSize(w, h));
  if (image.isNull()) return;
  // Removes the previous thumbnail first. thumbnailRow_ remembers a single row, so an older one
  // would otherwise keep its icon and its height.
  MSFlexGrid2_LeaveCell();
  MSFlexGrid2->setRowHeight(row - 1, kThumbnailHeight);
  MSFlexGrid2->item(row - 1, 1)->setIcon(QIcon(QPixmap::fromImage(image.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
  thumbnailRow_ = row;
}

// Takes the thumbnail away and marks that none is shown. thumbnailRow_ counts from 1, and a value
// below 1 means none.
void FrmWizard::MSFlexGrid2_LeaveCell() {
  if (!WizardLoaded || thumbnailRow_ < 1) return;
  MSFlexGrid2->item(thumbnailRow_ - 1, 1)->setIcon(QIcon());
  // Comes after the icon is removed, because the icon would otherwise count towards the height the
  // row is fitted to.
  MSFlexGrid2->resizeRowToContents(thumbnailRow_ - 1);
  thumbnailRow_ = -1;
}

void FrmWizard::mnuCopy_Click(int index) {
  const int row = MSFlexGrid2->currentRow() + 1;
  if (MSFlexGrid2->currentColumn() != 1 || !pageRowShown(row)) return;
  const QString file = cell(MSFlexGrid2, row, 1);
  if (file == kNoPicture) return;
  // The clipboard receives the path as text, not the picture, and mnuPaste_Click reads it back in
  // that form.
  QApplication::clipboard()->setText(file);
  if (index == 1) setCell(MSFlexGrid2, row, 1, kNoPicture);
}

void FrmWizard::mnuPaste_Click() {
  const int row = MSFlexGrid2->currentRow() + 1;
  if (MSFlexGrid2->currentColumn() != 1 || !pageRowShown(row)) return;
  // A path is one line: of a pasted text of several, the first is kept.
  const QString text = firstLineOf(QApplication::clipboard()->text());
  // An empty first line leaves the cell as it is, so an empty path cannot take the place of the
  // marker text.
  if (!text.isEmpty()) setCell(MSFlexGrid2, row, 1, text);
}

void FrmWizard::mnuDelete_Click() {
  const int row = MSFlexGrid2->currentRow() + 1;
  if (MSFlexGrid2->currentColumn() != 1 || !pageRowShown(row)) return;
  // Only the file is cleared; the row's border and caption stay for the next picture.
  setCell(MSFlexGrid2, row, 1, kNoPicture);
}

void FrmWizard::MSFlexGrid3_Click(int row, int col) {
  // cell() uses the item unchecked, so rows outside the grid have to be stopped here.
  if (row < 1 || row > kWizardDayRows) return;
  if (col == 1) {
    const std::optional<QString> text = editDocumentText(
        cell(MSFlexGrid3, row, 1), QStringLiteral("Day Label"),
        QStringLiteral("Edit user defined day label for ") + cell(MSFlexGrid3, row, 0), kFontExtraText);
    // Unlike a picture caption, a day label keeps all the lines of the edited text. Without a
    // result from the editor, the old label stays.
    if (text) setCell(MSFlexGrid3, row, 1, *text);
  } else if (col == 2) {
    setCell(MSFlexGrid3, row, 2, flipped(cell(MSFlexGrid3, row, 2)));
  }
}

// Sets the widths from the current viewport. It has to run again after a resize or after a column
// is hidden or shown.
void FrmWizard::layOutGrids() {
  // The page grid: the border column three quarters of the page column, the
  // caption twice it, the file what is left.
  const int width = MSFlexGrid2->viewport()->width();
  // With a viewport of 700 the page column gets 100, the border 75, the caption 200 and the file
  // the remaining 325. With both optional columns hidden, the file gets 600. Below 420 the page
  // column stays at 60.
  const int page = std::max(60, width / 7);
  MSFlexGrid2->setColumnWidth(0, page);
  const int border = MSFlexGrid2->isColumnHidden(2) ? 0 : int(std::lround(page * 0.75));
  MSFlexGrid2->setColumnWidth(2, border);
  MSFlexGrid2->setColumnWidth(3, 2 * page);
  const int caption = MSFlexGrid2->isColumnHidden(3) ? 0 : 2 * page;
  // In a narrow window the file column does not shrink below the page column, so the columns may
  // then be wider than the viewport and the grid scrolls.
  MSFlexGrid2->setColumnWidth(1, std::max(page, width - page - border - caption));
  // The day-label grid: the shading column as wide as the date, the label the rest.
  const int date = MSFlexGrid3->columnWidth(0);
  const int shading = MSFlexGrid3->isColumnHidden(2) ? 0 : date;
  MSFlexGrid3->setColumnWidth(2, std::max(date, 1));
  // With a date column of 90 in a viewport of 600, the label gets 420, or 510 while the shading
  // column is hidden.
  MSFlexGrid3->setColumnWidth(1, std::max(date, MSFlexGrid3->viewport()->width() - date - shading));
}

void FrmWizard::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  layOutGrids();
}

// Returning true ends the event here; everything not handled goes on to QDialog.
bool FrmWizard::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Picture3 && event->type() == QEvent::MouseButtonRelease) {
    Picture3_Click();
    return true;
  }
  // Space or F2 on a grid's cell does what the mouse does there: the file
  // column's double click, the other columns' click.
  if ((watched == MSFlexGrid2 || watched == MSFlexGrid3) && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* grid = static_cast<QTableWidget*>(watched);
    // Keys held with a modifier are left to the table, and so are keys pressed while no cell is
    // current.
    if ((key->key() == Qt::Key_Space || key->key() == Qt::Key_F2) && key->modifiers() == Qt::NoModifier &&
        grid->currentRow() >= 0) {
      const int row = grid->currentRow() + 1;
      const int col = grid->currentColumn();
      if (grid == MSFlexGrid3) MSFlexGrid3_Click(row, col);
      else if (col == 1) MSFlexGrid2_DblClick(row, col);
      else MSFlexGrid2_Click(row, col);
      // Stops the key from also reaching the table, which has uses of its own for it, such as
      // changing the selection.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace dw
