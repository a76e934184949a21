/*
 * Builds a small dialog that offers two image copy operations, each from a button and from a menu
 * entry. Both routes lead to one handler, which receives the operation's index and starts the
 * copy. The arrays of buttons and menu actions therefore have to keep the same order.
 */
#include "pictures/ui/Utilities.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "pictures/ImageFileUtilities.h"
#include "platform/Help.h"

namespace dw {

Utilities::Utilities(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Image File Utilities"));
  // Widgets made with this dialog as parent are deleted with it, so the class needs no destructor.
  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  connect(file->addAction(QStringLiteral("&Close")), &QAction::triggered, this, &QDialog::accept);
  QMenu* convert = bar->addMenu(QStringLiteral("&Convert"));
  mnuConvertImage[0] = convert->addAction(QStringLiteral("&Reduce Image Size as Copy"));
  mnuConvertImage[1] = convert->addAction(QStringLiteral("&Copy to Different File Format"));
  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  connect(help->addAction(QStringLiteral("&Image File Utilities")), &QAction::triggered, this,
          [] { showHelpTopic(kHelpImageFileUtilities); });
  connect(help->addAction(QStringLiteral("&Contents")), &QAction::triggered, this,
          [] { showHelpTopic(kHelpContents); });

  auto* layout = new QVBoxLayout(this);
  // A QDialog has no menu bar area of its own; the layout reserves the space above the buttons.
  layout->setMenuBar(bar);
  cmdConvert[0] = new QPushButton(QStringLiteral("Reduce Image Size As Copy "), this);
  cmdConvert[1] = new QPushButton(QStringLiteral("Copy to Different File Format"), this);
  for (int i = 0; i < 2; ++i) {
    cmdConvert[i]->setMinimumHeight(48);
    layout->addWidget(cmdConvert[i]);
    // The index is captured by value because the click comes long after the loop variable is gone.
    connect(cmdConvert[i], &QPushButton::clicked, this, [this, i] { cmdConvert_Click(i); });
    connect(mnuConvertImage[i], &QAction::triggered, this, [this, i] { cmdConvert_Click(i); });
  }
  auto* row = new QHBoxLayout;
  row->addStretch();
  cmdClose = new QPushButton(QStringLiteral("Close"), this);
  row->addWidget(cmdClose);
  layout->addLayout(row);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  resize(420, 200);
}

void Utilities::cmdConvert_Click(int index) {
  for (QPushButton* b : cmdConvert) b->setEnabled(false);
  // Any index other than 0 converts. The buttons come back once the call returns.
  copyImageFile(index == 0 ? ImageCopyMode::Reduce : ImageCopyMode::Convert);
  for (QPushButton* b : cmdConvert) b->setEnabled(true);
}

}  // namespace dw
