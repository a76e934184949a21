/*
 * Builds the grid of tick boxes and keeps it in step with a DayShading model that holds the state
 * for the window. A tick on a day box goes straight to the model; a month box, menu command or
 * change of year alters the model first, and refresh then copies the model back into the boxes.
 * The flag refreshing_ keeps that copying from being taken for ticks by the user. The model's
 * apply runs from the OK button alone, so Cancel closes without it.
 */
#include "calendar/ui/Shading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/App.h"
#include "document/Document.h"
#include "platform/Dialogs.h"
#include "platform/LocaleText.h"
#include "platform/MsgBox.h"

namespace dw {

namespace {
// Red sits in the lowest byte, so 0xFF8000 gives red 0, green 128, blue 255. Bits above the lowest
// 24 are ignored.
QColor fromBgr(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
// Days 6-10, 16-20 and 26-30 are marked as groups of five.
bool inFiveDayBand(int day) { return (day >= 6 && day <= 10) || (day >= 16 && day <= 20) || (day >= 26 && day <= 30); }
// Day d sits in column kFirstDayColumn + d - 1: day 1 in column 2, day 31 in column 32.
constexpr int kFirstDayColumn = 2;  // the grid's columns: month name, month box, days 1..31
constexpr int kFirstMonthRow = 1;   // its rows: numbers, January..December, numbers

// The month rows of the grid, with a band in the colour of active window
// captions behind the day columns of each group of five days.
class DayGrid : public QWidget {
 public:
  explicit DayGrid(QWidget* parent) : QWidget(parent) {}

 protected:
  // Needs a QGridLayout on the widget, as the cast is unchecked. For first = 6 the corners are
  // columns 7 and 11, days 6 and 10, in rows 1 and 12; uniting them also fills the spacing between
  // the cells. The boxes are child widgets and so paint over the bands.
  void paintEvent(QPaintEvent*) override {
    const auto* grid = static_cast<const QGridLayout*>(layout());
    QPainter p(this);
    for (int first : {6, 16, 26}) {
      const QRect from = grid->cellRect(kFirstMonthRow, kFirstDayColumn + first - 1);
      const QRect to = grid->cellRect(kFirstMonthRow + 11, kFirstDayColumn + first + 3);
      p.fillRect(from.united(to), Shading::bandColour(palette()));
    }
  }
};
}  // namespace

// Asks for the Active group by name, so the colour stays the same while the window is inactive.
QColor Shading::bandColour(const QPalette& palette) { return palette.color(QPalette::Active, QPalette::Highlight); }

Shading::Shading(QWidget* parent, bool yearsEditable) : QDialog(parent) {
  setObjectName(QStringLiteral("Shading"));
  setWindowTitle(QStringLiteral("Shading of Date Boxes"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  ComboAY = new QComboBox(this);
  ComboAY->setObjectName(QStringLiteral("ComboAY"));
  ComboAY->addItems({QStringLiteral("Year - 1"), QStringLiteral("Main Year"), QStringLiteral("Year + 1")});
  ComboAY->setEnabled(yearsEditable);
  LabelColour = new QLabel(QStringLiteral("Shading Colour"), this);
  LabelColour->setObjectName(QStringLiteral("LabelColour"));
  // A label leaves its background unpainted by default; without this the Window colour set in
  // showColour would not show.
  LabelColour->setAutoFillBackground(true);
  LabelColour->setMargin(4);
  LabelColour->setToolTip(QStringLiteral("Doubleclick to change Shading Colour"));
  LabelColour->installEventFilter(this);
  top->addWidget(ComboAY);
  top->addWidget(LabelColour);
  top->addWidget(new QLabel(QStringLiteral("Tick any box to shade corresponding date"), this));
  top->addStretch();
  layout->addLayout(top);

  Grid = new DayGrid(this);
  Grid->setObjectName(QStringLiteral("Grid"));
  auto* grid = new QGridLayout(Grid);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(1);
  grid->setVerticalSpacing(1);
  // Every day column is as wide as two digits and a blank either side, so
  // that each number stands clear of its neighbours over its own box.
  const int dayWidth = fontMetrics().horizontalAdvance(QStringLiteral(" 88 "));
  for (int d = 1; d <= 31; ++d) {
    grid->setColumnMinimumWidth(kFirstDayColumn + d - 1, dayWidth);
    // Rows 0 and 13 lie just outside the month rows 1 to 12.
    for (int row : {0, 13}) {
      auto* n = new QLabel(QString::number(d), Grid);
      n->setObjectName(QStringLiteral("Label%1_%2").arg(row == 0 ? 2 : 3).arg(d));
      n->setAlignment(Qt::AlignCenter);
      if (inFiveDayBand(d)) {
        QPalette pal = n->palette();
        pal.setColor(QPalette::WindowText, bandColour(palette()));
        n->setPalette(pal);
      }
      grid->addWidget(n, row, kFirstDayColumn + d - 1);
    }
  }
  const QString tip = QStringLiteral("Tick box to shade coresponding date ");
  for (int m = 1; m <= 12; ++m) {
    auto* name = new QLabel(getUserMonthName(m, true), Grid);
    QFont f = name->font();
    f.setBold(m % 2 == 1);
    name->setFont(f);
    grid->addWidget(name, m, 0);
    auto* month = new QCheckBox(Grid);
    month->setObjectName(QStringLiteral("CheckMonth_%1").arg(m - 1));
    month->setToolTip(tip);
    grid->addWidget(month, m, 1);
    CheckMonth << month;
    // Uses clicked, which only the user's action emits, while the day boxes use toggled, which
    // setChecked emits too.
    connect(month, &QCheckBox::clicked, this, [this, m](bool on) {
      model_.setMonth(m, on);
      refresh();
    });
    for (int d = 1; d <= 31; ++d) {
      auto* box = new QCheckBox(Grid);
      // Names count from 1 and the vector from 0: 1 March is Check1_63, held at Check1[62]. The
      // order of these two loops is what makes the index in refresh right.
      box->setObjectName(QStringLiteral("Check1_%1").arg(31 * (m - 1) + d));
      box->setToolTip(tip);
      grid->addWidget(box, m, kFirstDayColumn + d - 1, Qt::AlignCenter);
      Check1 << box;
      connect(box, &QCheckBox::toggled, this, [this, m, d](bool on) {
        if (!refreshing_) model_.setShaded(m, d, on);
      });
    }
  }
  layout->addWidget(Grid);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  layout->addLayout(buttons);

  MnuEdit = new QMenu(QStringLiteral("&Edit"), this);
  connect(MnuEdit->addAction(QStringLiteral("Colour for Shading")), &QAction::triggered, this, [this] { chooseColour(); });
  MnuEdit->addSeparator();
  connect(MnuEdit->addAction(QStringLiteral("Select Alternate days (starting 1)")), &QAction::triggered, this, [this] {
    model_.selectAlternate(true);
    refresh();
  });
  connect(MnuEdit->addAction(QStringLiteral("Select Alternate days  (starting 2)")), &QAction::triggered, this, [this] {
    model_.selectAlternate(false);
    refresh();
  });
  MnuEdit->addSeparator();
  connect(MnuEdit->addAction(QStringLiteral("Remove All Shading")), &QAction::triggered, this,
          [this] { MnuEditNone_Click(); });

  // Connected after the combo is filled, as adding items to an empty combo selects the first and
  // would signal a change of year.
  connect(ComboAY, &QComboBox::currentIndexChanged, this, [this] { yearChanged(); });
  connect(OKButton, &QPushButton::clicked, this, [this] {
    model_.apply();
    accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  showColour();
  ComboAY->setCurrentIndex(model_.yearOffset() + 1);
  // Setting the index signals nothing when it is already current, as with offset -1 and index 0,
  // so the first fill is asked for directly.
  yearChanged();
}

void Shading::yearChanged() {
  // Indexes 0, 1 and 2 stand for offsets -1, 0 and 1.
  model_.setYearOffset(ComboAY->currentIndex() - 1);
  refresh();
}

void Shading::refresh() {
  // setChecked emits toggled for each box whose state changes; without the flag those signals
  // would write to the model while it is being read.
  refreshing_ = true;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) {
      QCheckBox* box = Check1[31 * (m - 1) + d - 1];
      box->setVisible(model_.shown(m, d));
      box->setChecked(model_.shaded(m, d));
    }
  refreshing_ = false;
}

void Shading::showColour() {
  QPalette pal = LabelColour->palette();
  pal.setColor(QPalette::Window, fromBgr(model_.colour()));
  pal.setColor(QPalette::WindowText, fromBgr(uint32_t(doc().ElementFont[3].Color)));
  LabelColour->setPalette(pal);
}

void Shading::chooseColour() {
  // An empty result leaves both the model and the label as they were.
  if (const std::optional<uint32_t> c = pickColour(model_.colour())) {
    model_.setColour(*c);
    showColour();
  }
}

void Shading::MnuEditNone_Click() {
  // The second button, Cancel, is the default, so pressing Enter straight away keeps the shading.
  if (msgBox(QStringLiteral("Confirm that you wish to remove all cell shading from calendar"),
             vbOKCancel | vbDefaultButton2, QStringLiteral("Remove All Shading")) != vbOK)
    return;
  model_.removeAll();
  refresh();
}

// Handles the mouse for LabelColour, on which the constructor installed this filter. Returning
// true keeps the event from the label; everything else takes the dialog's normal path.
bool Shading::eventFilter(QObject* watched, QEvent* event) {
  if (watched == LabelColour) {
    if (event->type() == QEvent::MouseButtonDblClick) {
      chooseColour();
      return true;
    }
    // The type is tested before the cast, as only mouse events may be read as QMouseEvent. The
    // menu opens at the pointer, and popup returns without waiting for a choice.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      MnuEdit->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace dw
