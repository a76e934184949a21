/*
 * Sorts the calendar types into tabs of clickable miniatures and turns a click into a new
 * calendar. The constructor builds everything at once, and a type's number ties its button, its
 * slot in Image1 and its click handler together. A click passes the save question first, then
 * edits the day labels and highlights of the shared document in place, and only then opens the
 * template. That order matters, because the old labels are gone once the loops have run.
 */
#include "shell/ui/OpenDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "base/App.h"
#include "document/CalendarFile.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/NewCalendar.h"
#include "platform/Help.h"
#include "platform/WaitCursor.h"
#include "shell/GalleryMiniatures.h"

namespace dw {

namespace {

struct Tab {
  const char* caption;
  const char* tip;
};
// One tab a family, in the order of TypeFamily.
const Tab kTabs[] = {
    {"Month Calendars", "Month Calendars"},
    {"Duplex Month Calendars", "Double Sided Month Calendars"},
    {"Year Planners", "Year Planners"},
    {"Week Planners", "Week by Week Planners"},
    {"Specials", "Specials"},
};
// tabOf uses the family's value directly as a tab index, so a table and an enum of different
// lengths would open the wrong tab or none. The check holds as long as Special stays the last
// family.
static_assert(std::size(kTabs) == std::size_t(TypeFamily::Special) + 1);

// The types on the tab, row by row and left to right.
std::vector<int> typesOnTab(int tab) {
  std::vector<int> types;
  for (int type = 0; type < kCalendarTypes; ++type)
    if (OpenDialog::tabOf(type) == tab) types.push_back(type);
  auto place = [](int type) {
    const GalleryPlace p = calendarTypeInfo(type).gallery;
    return std::pair(p.row, p.column);
  };
  // Pairs compare by row first and column second, so row 0, column 5 comes before row 1, column 0.
  // The buttons are created in this order, which also sets the order the Tab key follows.
  std::sort(types.begin(), types.end(), [&](int a, int b) { return place(a) < place(b); });
  return types;
}
constexpr int kMiniatureWidth = 110;

// Every line of a label cut to its first three characters (the year planners
// whose cells hold three characters a line).
QString threeCharacterLines(const QString& label) {
  QStringList lines = label.split(QStringLiteral("\r\n"));
  // "Sunday\r\nMonday" becomes "Sun\r\nMon". Shorter lines stay as they are, and the number of
  // lines does not change.
  for (QString& line : lines) line.truncate(3);
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

int OpenDialog::tabOf(int type) { return int(calendarTypeInfo(type).family); }

OpenDialog::OpenDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("OpenDialog"));
  setWindowTitle(QStringLiteral("Open Calendar Template"));
  // Sized beforehand so that a button can be stored under its type in whatever order the tabs
  // create them. Slots not filled yet are null.
  Image1.resize(30);
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  connect(help->addAction(QStringLiteral("&Styles")), &QAction::triggered, this, [] { showHelpTopic(kHelpStyles); });
  layout->setMenuBar(bar);
  TabStrip1 = new QTabWidget(this);
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
  // Lives until the constructor returns, and so spans the making of all the miniatures.
  WaitCursor wait;
  for (int tabIndex = 0; tabIndex < int(std::size(kTabs)); ++tabIndex) {
    const Tab& tab = kTabs[tabIndex];
    auto* page = new QWidget(TabStrip1);
    auto* grid = new QGridLayout(page);
    int rows = 0;
    for (int type : typesOnTab(tabIndex)) {
      const GalleryPlace place = calendarTypeInfo(type).gallery;
      // Ends up one past the lowest row in use, whatever gaps the places leave.
      rows = std::max(rows, place.row + 1);
      auto* picture = new QToolButton(page);
      picture->setObjectName(QStringLiteral("Image1_%1").arg(type));
      picture->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
      picture->setAutoRaise(true);
      const QImage miniature = galleryMiniature(type, kMiniatureWidth);
      picture->setIcon(QIcon(QPixmap::fromImage(miniature)));
      // A type without a miniature still gets a square of the usual width, which keeps its caption
      // in line with the others.
      picture->setIconSize(miniature.isNull() ? QSize(kMiniatureWidth, kMiniatureWidth) : miniature.size());
      picture->setText(QString::fromLatin1(calendarTypeInfo(type).caption));
      picture->setToolTip(calendarTypeName(type));
      connect(picture, &QToolButton::clicked, this, [this, type] { Image1_Click(type); });
      Image1[type] = picture;
      grid->addWidget(picture, place.row, place.column, Qt::AlignTop | Qt::AlignHCenter);
    }
    // The empty row below the last one takes the spare height, keeping the buttons at the top:
    // with rows 0 to 2 in use, row 3 stretches.
    grid->setRowStretch(rows, 1);
    grid->setColumnStretch(8, 1);
    const int index = TabStrip1->addTab(page, QString::fromLatin1(tab.caption));
    TabStrip1->setTabToolTip(index, QString::fromLatin1(tab.tip));
  }
  // The gallery opens on the family of the calendar now in the document.
  TabStrip1->setCurrentIndex(tabOf(doc().CalenderType));
  layout->addWidget(TabStrip1, 1);
  CheckPictures = new QCheckBox(QStringLiteral("Retain current pictures on opening  template"), this);
  CheckDL = new QCheckBox(QStringLiteral("Retain User-Defined day labels on opening template"), this);
  CheckHL = new QCheckBox(QStringLiteral("Retain Highlighted dates on opening template"), this);
  CheckColourScheme = new QCheckBox(QStringLiteral("Retain Colour Scheme"), this);
  for (QCheckBox* c : {CheckPictures, CheckDL, CheckHL, CheckColourScheme}) {
    c->setChecked(true);
    layout->addWidget(c);
  }
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  // Otherwise Enter could press Cancel, as push buttons in a dialog are auto-default.
  cmdCancel->setAutoDefault(false);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
}

void OpenDialog::Image1_Click(int type) {
  // Unsaved changes are offered for saving before the calendar is replaced.
  if (!askToSaveChanges()) return;
  // Keeps a second click from starting another template while this one opens. The buttons are not
  // enabled again, since the dialog closes at the end.
  for (QToolButton* b : Image1)
    if (b) b->setEnabled(false);
  app().RetainPictures = CheckPictures->isChecked();
  Document& d = doc();
  // Covers 3 x 12 x 31 = 1116 slots, including days that do not exist, such as 31 February, so no
  // slot keeps an old label or highlight.
  for (int k = -1; k <= 1; ++k)
    for (int m = 1; m <= 12; ++m)
      for (int day = 1; day <= 31; ++day) {
        // A reference into the document: clearing or cutting it changes the calendar itself.
        QString& label = d.DayLabel(k, m, day);
        if (!CheckDL->isChecked())
          label.clear();
        else if (calendarTypeInfo(type).userLabels == UserLabelForm::ThreeByThree && !label.isEmpty())
          label = threeCharacterLines(label);
        if (!CheckHL->isChecked()) d.DayHighlight(k, m, day) = 0;
      }
  int t = type;
  OpenTemplate(t, CheckColourScheme->isChecked());
  // Set after OpenTemplate, so the new calendar counts as changed whatever that call did to the
  // flag.
  d.DocumentChanged = true;
  accept();
}

}  // namespace dw
