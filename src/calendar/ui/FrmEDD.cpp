#include "calendar/ui/FrmEDD.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "base/App.h"
#include "base/Log.h"
#include "base/VbConv.h"
#include "calendar/DateInformation.h"
#include "document/Document.h"
#include "platform/MsgBox.h"

namespace dw {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kSorry = QStringLiteral("Sorry...") + kCrLf + QStringLiteral("Daywright");

VbDate today() { return fromQDate(QDate::currentDate()); }

// Text of the EDD box when the window opens.
QString initialEddText() {
  const VbDate edd = doc().EDD;
  return formatIsoDate(edd == 0 ? today() + 252 : edd);
}

// The cycle lengths the window takes, in days.
bool acceptedCycle(double days) { return days >= 21 && days <= 56; }

void refuseOutOfRange() {
  msgBox(kSorry + QStringLiteral(" only supports delivery dates from 1583 to 9999!"), vbOKOnly);
}

// The EDD of the LMP and cycle length in the EDD box; one outside the
// supported years is refused and the box keeps its text.
void showEdd(QLineEdit* eddBox, VbDate lmp, double cycle) {
  const std::optional<VbDate> edd = deliveryDateFromLmp(lmp, cycle);
  if (!edd) {
    refuseOutOfRange();
    return;
  }
  eddBox->setText(formatIsoDate(*edd));
}

QLabel* label(QWidget* parent, const char* name, const char* caption, QRect r) {
  auto* l = new QLabel(QString::fromUtf8(caption), parent);
  l->setObjectName(QLatin1String(name));
  l->setGeometry(r);
  return l;
}

QLineEdit* box(QWidget* parent, const char* name, QRect r) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QLatin1String(name));
  e->setGeometry(r);
  return e;
}

}  // namespace

FrmEDD::FrmEDD(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEDD"));
  setWindowTitle(QStringLiteral("Set EDD (Expected Date of Delivery)"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  Label3 = label(this, "Label3", "Enter &EDD (Expected Date of Delivery)", QRect(16, 14, 360, 20));
  txtEDD = box(this, "txtEDD", QRect(16, 38, 120, 26));
  Label4 = label(this, "Label4", "yyyy-mm-dd", QRect(146, 42, 120, 20));
  Label3->setBuddy(txtEDD);

  Frame1 = new QGroupBox(QStringLiteral("Calculate EDD (Expected Date of Delivery) - optional"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(QRect(10, 78, 400, 170));
  Label1 = label(Frame1, "Label1", "Enter &LMP (date of 1st day of last menstrual period)", QRect(12, 28, 376, 20));
  txtLMP = box(Frame1, "txtLMP", QRect(12, 52, 120, 26));
  Label2 = label(Frame1, "Label2", "yyyy-mm-dd", QRect(142, 56, 120, 20));
  Label5 = label(Frame1, "Label5", "Length of Menstrual &Cycle, usually 28 days", QRect(12, 96, 376, 20));
  txtCycle = box(Frame1, "txtCycle", QRect(12, 120, 60, 26));
  Label1->setBuddy(txtLMP);
  Label5->setBuddy(txtCycle);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(QRect(310, 262, 100, 30));
  OKButton->setDefault(true);

  // Captions wider in this platform's font than designed widen their label
  // and, with it, the window.
  int right = 0;
  for (QLabel* l : {Label3, Label1, Label5}) {
    l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
    right = std::max(right, l->geometry().right() + (l->parentWidget() == Frame1 ? Frame1->x() : 0));
  }
  const int frameTitle = Frame1->fontMetrics().horizontalAdvance(Frame1->title()) + 40;
  const int width = std::max({420, right + 24, Frame1->x() + frameTitle + 10});
  Frame1->resize(width - 20, Frame1->height());
  OKButton->move(width - 10 - OKButton->width(), OKButton->y());
  setFixedSize(width, 304);

  txtEDD->setText(initialEddText());
  txtCycle->setText(QStringLiteral("28"));
  connect(txtLMP, &QLineEdit::textChanged, this, [this] { txtLMP_Change(); });
  connect(txtCycle, &QLineEdit::textChanged, this, [this] { txtCycle_Change(); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  txtLMP->installEventFilter(this);
  txtCycle->installEventFilter(this);
  unsetCursor();
}

void FrmEDD::txtLMP_Change() {
  const std::optional<VbDate> lmp = parseDateText(txtLMP->text());
  if (!lmp) {
    txtEDD->setText(QStringLiteral("???"));
    return;
  }
  if (*lmp > dateSerial(9999, 3, 26)) {
    msgBox(kSorry + QStringLiteral(" does not support years after 9999!"), vbOKOnly);
    return;
  }
  showEdd(txtEDD, *lmp, vbVal(txtCycle->text()));
}

void FrmEDD::txtCycle_Change() {
  const double cycle = vbVal(txtCycle->text());
  const std::optional<VbDate> lmp = parseDateText(txtLMP->text());
  if (!acceptedCycle(cycle) || !lmp) return;
  showEdd(txtEDD, *lmp, cycle);
}

void FrmEDD::showInvalidDate(QLineEdit* field) {
  msgBox(field->text() + QStringLiteral(" is not a valid date") + kCrLf +
             QStringLiteral("Please try again using yyyy-mm-dd format"),
         vbInformation, QStringLiteral("Invalid Date"));
  field->setFocus();
}

void FrmEDD::txtLMP_LostFocus() {
  if (!txtLMP->text().isEmpty() && !parseDateText(txtLMP->text())) showInvalidDate(txtLMP);
}

void FrmEDD::txtCycle_LostFocus() {
  const double cycle = vbVal(txtCycle->text());
  if (acceptedCycle(cycle)) return;
  msgBox(txtCycle->text() + QStringLiteral(" should be a whole number between 21 and 56") + kCrLf +
             QStringLiteral("Please try again"),
         vbInformation, QStringLiteral("Invalid Cycle length"));
  txtLMP->setFocus();
}

void FrmEDD::OKButton_Click() {
  const std::optional<VbDate> edd = parseDateText(txtEDD->text());
  if (!edd) {
    // The message names the text that is not a date: the LMP's while it shows
    // "???" in the EDD, the EDD's as typed otherwise.
    const bool lmpInvalid = !txtLMP->text().isEmpty() && !parseDateText(txtLMP->text());
    showInvalidDate(lmpInvalid ? txtLMP : txtEDD);
    return;
  }
  if (!isDeliveryDateInRange(*edd)) {
    refuseOutOfRange();
    txtEDD->setFocus();
    return;
  }
  doc().EDD = *edd;
  accept();
}

void FrmEDD::done(int result) {
  // However the window closes, the planner has a date to lay out.
  if (doc().EDD == 0) doc().EDD = today();
  QDialog::done(result);
}

bool FrmEDD::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !inFocusCheck_ && isVisible()) {
    // The check runs once the focus has moved, so that its message box and
    // the focus it puts back do not re-enter it.
    inFocusCheck_ = true;
    QTimer::singleShot(0, this, [this, watched] {
      if (watched == txtLMP) txtLMP_LostFocus();
      else if (watched == txtCycle) txtCycle_LostFocus();
      inFocusCheck_ = false;
    });
  }
  return QDialog::eventFilter(watched, event);
}

void showFrmEDD(QWidget* parent) {
  if (app().requestMode()) {
    // The window's own answer: OK on the date it opens with.
    const QString edd = initialEddText();
    log(QStringLiteral("*** Set EDD (Expected Date of Delivery): ") + edd + QStringLiteral(" [OK]"));
    if (const std::optional<VbDate> d = parseDateText(edd)) doc().EDD = *d;
    return;
  }
  FrmEDD dialog(parent);
  dialog.exec();
}

}  // namespace dw
