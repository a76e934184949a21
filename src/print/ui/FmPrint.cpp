/*
 * Shows the state of a print run in a window whose flag, PrintingInProgress, doubles as the run's
 * cancel signal. load() fills in the text, raises the flag and shows the window without waiting;
 * setPage() then changes the page label as the run goes on. Cancel, Esc and the close box all end
 * in unload(), which lowers the flag and hides the window but does not delete it.
 */
#include "print/ui/FmPrint.h"

#include "print/ui/DesignUnits.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "base/App.h"
#include "document/Document.h"
#include "platform/Printer.h"

namespace dw {

FmPrint::FmPrint(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FmPrint"));
  setWindowTitle(QStringLiteral("Printing"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(designPx(4350), designPx(2235));

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setGeometry(designPx(120), designPx(120), designPx(4095), designPx(1335));
  Label1->setWordWrap(true);

  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setStyleSheet(QStringLiteral("color: #ff0000;"));
  Label2->setGeometry(designPx(120), designPx(1560), designPx(1335), designPx(495));

  Command1 = new QPushButton(QStringLiteral("Cancel"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(designPx(1560), designPx(1560), designPx(1215), designPx(495));
  connect(Command1, &QPushButton::clicked, this, &FmPrint::unload);
}

FmPrint::~FmPrint() {
  // A window already unloaded is hidden, so deleting it leaves the flag alone.
  if (app().PrintingInProgress && isVisible()) app().PrintingInProgress = false;
}

void FmPrint::load() {
  const PrinterModel& p = printer();
  // Device name and port go in through one arg call, so a "%3" inside a printer name is not taken
  // for a marker.
  Label1->setText(QStringLiteral("Printing \n%1\nto\n%2\non\n%3").arg(doc().Year).arg(p.deviceName, p.port));
  // Six lines may need more room than the design gives in this font: the
  // window grows, the page label and Cancel move down.
  const int extra = std::max(0, Label1->heightForWidth(Label1->width()) - Label1->height());
  if (extra > 0) {
    Label1->resize(Label1->width(), Label1->height() + extra);
    Label2->move(Label2->x(), Label2->y() + extra);
    Command1->move(Command1->x(), Command1->y() + extra);
    setFixedSize(width(), height() + extra);
  }
  app().PrintingInProgress = true;
  // Centring comes after the growth above because rect() must already have the final size.
  if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
  show();
  repaint();
}

void FmPrint::setPage(const QString& text) {
  Label2->setText(text);
  // repaint() draws straight away, without waiting for the event loop.
  Label2->repaint();
}

void FmPrint::unload() {
  app().PrintingInProgress = false;
  hide();
}

void FmPrint::closeEvent(QCloseEvent* event) {
  unload();
  event->accept();
}

void FmPrint::reject() { unload(); }

}  // namespace dw
