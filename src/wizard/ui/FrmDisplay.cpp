#include "wizard/ui/FrmDisplay.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "wizard/HelpCommands.h"

namespace dw {

FrmDisplay::FrmDisplay(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmDisplay"));
  setWindowTitle(QStringLiteral("End User License"));
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Text1->setPlainText(licenceText());
  Command1 = new QPushButton(QStringLiteral("I Agree"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->adjustSize();
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  if (owner)
    resize(static_cast<int>(owner->width() * 0.9), static_cast<int>(owner->height() * 0.9));
  else
    resize(640, 480);
}

void FrmDisplay::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int w = width(), h = height();
  const int bw = Command1->width(), bh = Command1->height();
  // The button at 0.95 of the width less its own, 1.5 of its heights above the
  // bottom; the text from 0.05 of the width and height, down to above the button.
  const int bx = static_cast<int>(0.95 * w) - bw, by = h - static_cast<int>(1.5 * bh);
  Command1->move(bx, by);
  const int tx = static_cast<int>(0.05 * w), ty = static_cast<int>(0.05 * h);
  Text1->setGeometry(tx, ty, static_cast<int>(0.9 * w), qMax(bh, by - ty - bh / 4));
}

}  // namespace dw
