/*
 * A dialog for the document's four margins, shown in millimetres and stored in twips. The
 * constructor fills the boxes from the document, the event filter limits what can be typed into
 * them, and OK converts, checks and stores the values. Nothing reaches the document before the
 * check has passed, so Cancel needs no undo. The index 0 to 3 means left, top, right, bottom in
 * the boxes, the labels and the document's Margin alike.
 */
#include "print/ui/FmMargin.h"

#include "print/ui/DesignUnits.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "base/VbConv.h"
#include "document/Document.h"
#include "document/Redraw.h"
#include "platform/Help.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "print/Margins.h"

namespace dw {

namespace {

// A sheet with its margins dashed in.
QPixmap pageDrawing(QSize size) {
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The sheet is 8 pixels smaller than the pixmap to leave room for its shadow. At 80 x 103 pixels
  // it is 72 x 95 from (3, 3), and the shadow, moved by 3, ends at 78 and 101.
  const QRectF sheet(3, 3, size.width() - 8, size.height() - 8);
  p.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 60));
  p.fillRect(sheet, Qt::white);
  p.setPen(QPen(Qt::darkGray, 1));
  p.drawRect(sheet);
  p.setPen(QPen(QColor(70, 110, 200), 1, Qt::DashLine));
  // The dashed lines sit at fixed fractions of the sheet; they are a picture and do not follow the
  // values in the boxes.
  p.drawRect(sheet.adjusted(sheet.width() * 0.12, sheet.height() * 0.1, -sheet.width() * 0.12, -sheet.height() * 0.1));
  return pm;
}

}  // namespace

FmMargin::FmMargin(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FmMargin"));
  setWindowTitle(QStringLiteral("Margins"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(designPx(5790), designPx(4230));

  struct Box {
    const char* caption;
    QRect label, box;
  };
  // The order must match doc().Margin, because the loop below uses the same index for both.
  const Box boxes[4] = {
      {"&Left (mm):", designRect(1080, 1080, 855, 255), designRect(1080, 1320, 615, 375)},
      {"&Top (mm):", designRect(2160, 120, 975, 255), designRect(2160, 360, 735, 375)},
      {"&Right (mm):", designRect(3360, 1080, 1455, 255), designRect(3360, 1320, 615, 375)},
      {"&Bottom (mm):", designRect(2160, 3120, 1095, 255), designRect(2160, 2760, 735, 375)},
  };
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(QString::fromLatin1(boxes[i].caption), this);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label->setGeometry(boxes[i].label);
    // Needs the design geometry set first, since it only widens a label whose width is too small.
    fitCaption(label);
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Marg_%1").arg(i));
    box->setGeometry(boxes[i].box);
    box->setMaxLength(4);
    // The context menu would offer Paste and so get round the key filter.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->installEventFilter(this);
    // The buddy makes the caption's & letter move the focus to the box.
    label->setBuddy(box);
    box->setText(marginMmText(doc().Margin[std::size_t(i)]));
    Label1 << label;
    Marg << box;
  }
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(designRect(1920, 960, 1200, 1545));
  Image1->setPixmap(pageDrawing(Image1->size()));

  Command3 = new QPushButton(QStringLiteral("Help"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command3->setGeometry(designRect(240, 3600, 1215, 495));
  Command2 = new QPushButton(QStringLiteral("Cancel"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setGeometry(designRect(2880, 3600, 1215, 495));
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(designRect(4320, 3600, 1215, 495));
  Command1->setDefault(true);
  // Push buttons in a dialog are auto-default, and a focused one would take over Enter from OK;
  // these two are kept out of that.
  Command2->setAutoDefault(false);
  Command3->setAutoDefault(false);

  // Tab order of the design: left, top, right, bottom, OK, Cancel, Help.
  setTabOrder(Marg[0], Marg[1]);
  setTabOrder(Marg[1], Marg[2]);
  setTabOrder(Marg[2], Marg[3]);
  setTabOrder(Marg[3], Command1);
  setTabOrder(Command1, Command2);
  setTabOrder(Command2, Command3);

  connect(Command1, &QPushButton::clicked, this, &FmMargin::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
  connect(Command3, &QPushButton::clicked, this, [] { showHelpTopic(kHelpMargins); });
  Marg[0]->setFocus();
}

bool FmMargin::eventFilter(QObject* watched, QEvent* event) {
  if (auto* box = qobject_cast<QLineEdit*>(watched); box && Marg.contains(box)) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Clipboard keys do nothing here; of the typed characters only digits,
      // the point and Backspace pass.
      if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut))
        return true;
      const QString t = key->text();
      // Keys without text, such as the arrows, go on to the box. Only single characters are judged
      // here; whether they form a usable number is left to the OK handler.
      if (!t.isEmpty()) {
        const QChar c = t.at(0);
        if (!(c >= u'0' && c <= u'9') && c != u'.' && c != QChar(8)) return true;
      }
    } else if (event->type() == QEvent::FocusIn) {
      // Queued so that it runs after the current event: a mouse click that gives the focus would
      // otherwise set the cursor and drop the selection.
      QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FmMargin::Command1_Click() {
  std::array<double, 4> m{};
  // Converted to twips but not yet rounded, so the checks below see the exact value: 20 mm is
  // about 1133.86.
  for (int i = 0; i < 4; ++i) m[std::size_t(i)] = marginMmValue(Marg[i]->text()) * kTwipsPerMm;
  // The elements are tested on the page the templates lay out.
  const double W = printer().widthTwips(), H = printer().heightTwips();
  const QString problem = marginsProblem(m, W, H);
  if (!problem.isEmpty()) {
    msgBox(problem, vbOKOnly | vbExclamation, QStringLiteral("Margins"));
    return;  // nothing changed; the dialog stays open
  }
  // Runs only after the margins were accepted, as it may move elements of the document. It gets
  // the new margins as an argument because the document still holds the old ones.
  if (resetElementsOutsideMargins(m, W, H))
    msgBox(QStringLiteral("Either the Calender block or some of the pictures are outside these margins - these have "
                          "been reset to default positions."),
           vbOKOnly | vbInformation, QStringLiteral("Outside Margins"));
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  for (int i = 0; i < 4; ++i) doc().Margin[std::size_t(i)] = int(vbRoundHalfEven(m[std::size_t(i)]));
  doc().DocumentChanged = true;
  // The dialog leaves the screen before the calendar is redrawn with the new margins; accept then
  // ends it with the accepted result.
  hide();
  drawCalendar(true);
  accept();
}

}  // namespace dw
