/*
 * Edits the promotional pictures' file paths in a table with labels on the left and paths on the
 * right. The constructor reads the rows once into opened_; after that the texts in the right
 * column are the working state, which the popup commands and a double click change through
 * cellText and setCellText. The document gets them when CommandOK_Click passes them on, so Cancel
 * drops them. This class counts rows from 1, with 0 for none, while the table widget counts from
 * 0, hence the conversions by one.
 */
#include "page/ui/FrmLogoPics.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/App.h"
#include "document/Redraw.h"
#include "page/PageCommands.h"
#include "pictures/PictureLoader.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/MsgBox.h"

namespace dw {

namespace {
// The height of a row that shows a preview (1,335 twips).
constexpr int kPreviewRowHeight = 89;
constexpr int kLabelColumnWidth = 160;
}  // namespace

FrmLogoPics::FrmLogoPics(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Promotional Pictures"));
  MSFGLogoPics = new QTableWidget(kLogoRows, 2, this);
  MSFGLogoPics->setHorizontalHeaderLabels({QString(), QStringLiteral("Location of Image File")});
  MSFGLogoPics->verticalHeader()->hide();
  MSFGLogoPics->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFGLogoPics->setSelectionMode(QAbstractItemView::SingleSelection);
  MSFGLogoPics->setContextMenuPolicy(Qt::CustomContextMenu);
  MSFGLogoPics->setColumnWidth(0, kLabelColumnWidth);
  CommandOK = new QPushButton(QStringLiteral("OK"), this);
  CommandCancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MSFGLogoPics);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(CommandOK);
  row->addWidget(CommandCancel);
  layout->addLayout(row);

  mnuPopup1 = new QMenu(QStringLiteral("Popup1"), this);
  mnuChange = mnuPopup1->addAction(QStringLiteral("Change"));
  mnuShowPic = mnuPopup1->addAction(QStringLiteral("Show"));
  mnuPopup1->addSeparator();
  mnuUseDefault = mnuPopup1->addAction(QStringLiteral("Use Default"));
  mnuDefault = mnuPopup1->addAction(QStringLiteral("Set as default"));
  mnuPopup1->addSeparator();
  mnuCopy[0] = mnuPopup1->addAction(QStringLiteral("Copy"));
  mnuCopy[1] = mnuPopup1->addAction(QStringLiteral("Cut"));
  mnuPaste = mnuPopup1->addAction(QStringLiteral("Paste"));
  mnuPopup1->addSeparator();
  mnuCopyAllPages = mnuPopup1->addAction(QStringLiteral("Copy to All Pages"));
  mnuPopup1->addSeparator();
  mnuDelete = mnuPopup1->addAction(QStringLiteral("Remove Picture"));
  mnuDeleteAll = mnuPopup1->addAction(QStringLiteral("Remove All"));
  connect(mnuChange, &QAction::triggered, this, [this] { MSFGLogoPics_DblClick(); });
  connect(mnuShowPic, &QAction::triggered, this, [this] { mnuShowPic_Click(); });
  connect(mnuUseDefault, &QAction::triggered, this, [this] { mnuUseDefault_Click(); });
  connect(mnuDefault, &QAction::triggered, this, [this] { mnuDefault_Click(); });
  for (int i = 0; i < 2; ++i) connect(mnuCopy[std::size_t(i)], &QAction::triggered, this, [this, i] { mnuCopy_Click(i); });
  connect(mnuPaste, &QAction::triggered, this, [this] { mnuPaste_Click(); });
  connect(mnuCopyAllPages, &QAction::triggered, this, [this] { mnuCopyAllPages_Click(); });
  connect(mnuDelete, &QAction::triggered, this, [this] { mnuDelete_Click(); });
  connect(mnuDeleteAll, &QAction::triggered, this, [this] { mnuDeleteAll_Click(); });

  // Kept unchanged beside the edited cells, because OK hands both the opening state and the new
  // texts to applyLogoRows.
  opened_ = logoRows();
  for (int r = 1; r <= kLogoRows; ++r) {
    const auto i = std::size_t(r - 1);
    auto* label = new QTableWidgetItem(opened_.labels[i]);
    // Enabled but neither selectable nor editable, so the label column only serves for reading.
    label->setFlags(Qt::ItemIsEnabled);
    MSFGLogoPics->setItem(r - 1, 0, label);
    MSFGLogoPics->setItem(r - 1, 1, new QTableWidgetItem(opened_.files[i]));
    // Unused rows are hidden, not left out: Copy to All Pages, Remove All and OK go through them
    // as well.
    MSFGLogoPics->setRowHidden(r - 1, !opened_.shown[i]);
  }
  setCurrentRow(opened_.lastFilled);

  connect(MSFGLogoPics, &QTableWidget::cellDoubleClicked, this, [this] { MSFGLogoPics_DblClick(); });
  // The point comes relative to the table's viewport, so it is mapped from there. The entries are
  // enabled or greyed just before the menu opens, as they depend on the current row, the clipboard
  // and the disk.
  connect(MSFGLogoPics, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (!currentCellActive()) return;
    mnuPopup1_Click();
    mnuPopup1->exec(MSFGLogoPics->viewport()->mapToGlobal(at));
  });
  // previousRow counts from 0 and is -1 when there was no current cell; adding one makes that 0,
  // which removePreview ignores. Moving to the label column of the same row also ends the preview.
  connect(MSFGLogoPics, &QTableWidget::currentCellChanged, this,
          [this](int, int, int previousRow, int) { removePreview(previousRow + 1); });
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(640, 480);
}

QString FrmLogoPics::cellText(int row) const {
  const QTableWidgetItem* item = MSFGLogoPics->item(row - 1, 1);
  return item ? item->text() : QString();
}

void FrmLogoPics::setCellText(int row, const QString& text) {
  if (QTableWidgetItem* item = MSFGLogoPics->item(row - 1, 1)) item->setText(text);
}

// Row 0 becomes index -1, which leaves the table without a current cell.
void FrmLogoPics::setCurrentRow(int row) { MSFGLogoPics->setCurrentCell(row - 1, 1); }

int FrmLogoPics::currentRow() const { return MSFGLogoPics->currentRow() + 1; }

// True only for a visible cell of the path column. The double click and the popup menu depend on
// it, so neither acts on a label.
bool FrmLogoPics::currentCellActive() const {
  const int r = MSFGLogoPics->currentRow();
  return r >= 0 && !MSFGLogoPics->isRowHidden(r) && MSFGLogoPics->currentColumn() == 1;
}

void FrmLogoPics::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // The path column gets 95 percent of the table's width less the label column: 600 wide gives 570
  // - 160 = 410. A very narrow table gives 0 instead of a negative width.
  MSFGLogoPics->setColumnWidth(1, std::max(0, int(std::lround(0.95 * MSFGLogoPics->width())) - kLabelColumnWidth));
}

void FrmLogoPics::MSFGLogoPics_DblClick() {
  if (!currentCellActive()) return;
  const int row = currentRow();
  FileDialogRequest request;
  request.title = QStringLiteral("Select promotional picture for ") + MSFGLogoPics->item(row - 1, 0)->text();
  // The text that stands for "no picture" is not a file name, so the dialog starts with a pattern
  // in its place.
  request.fileName = cellText(row) == noLogoText() ? QStringLiteral("*.*") : cellText(row);
  const std::optional<QString> name = askPictureFile(request);
  if (!name) return;
  // checkImageSize returns true for a picture it refuses, and the cell then keeps its old path.
  if (!checkImageSize(*name)) setCellText(row, *name);
}

void FrmLogoPics::mnuPopup1_Click() {
  // Depends only on whether the default file is on disk, so it is set before the column is looked
  // at.
  mnuUseDefault->setEnabled(QFileInfo(defaultLogoFile()).isFile());
  if (MSFGLogoPics->currentColumn() != 1) return;
  const bool picture = cellText(currentRow()) != noLogoText();
  for (QAction* a : {mnuShowPic, mnuCopy[0], mnuCopy[1], mnuDefault}) a->setEnabled(picture);
  mnuPaste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
  for (QAction* a : {mnuChange, mnuCopyAllPages, mnuDelete, mnuDeleteAll}) a->setEnabled(true);
}

void FrmLogoPics::mnuShowPic_Click() {
  const int row = currentRow();
  if (row < 1) return;
  PictureHolder holder;
  // A cell without a loadable picture, the "no picture" text included, simply shows nothing.
  if (!loadPictureAny(holder, cellText(row)).value_or(false) || holder.Picture.isNull()) return;
  // int(0.85 * 89) = 75, which leaves 14 pixels of the row for the path beneath the picture.
  const int height = int(0.85 * kPreviewRowHeight);
  const QImage& picture = holder.Picture;
  // Keeps the proportions: 300 x 150 becomes 150 x 75. A picture of 10 x 3000 would round to a
  // width of 0, so at least one pixel is kept.
  const int width = std::max(1, int(std::lround(double(height) * picture.width() / std::max(1, picture.height()))));
  // The picture at the cell's top left, its path at the bottom left. The
  // preview covers the whole cell, so that the cell's own text is not drawn
  // a second time beneath it.
  auto* cell = new QWidget;
  cell->setBackgroundRole(QPalette::Base);
  cell->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(cell);
  layout->setContentsMargins(2, 0, 2, 0);
  layout->setSpacing(0);
  auto* image = new QLabel(cell);
  image->setPixmap(QPixmap::fromImage(picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  layout->addWidget(image, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addStretch();
  layout->addWidget(new QLabel(cellText(row), cell), 0, Qt::AlignLeft | Qt::AlignBottom);
  MSFGLogoPics->setRowHeight(row - 1, kPreviewRowHeight);
  // The table takes ownership of the widget and deletes it when it is removed or replaced.
  MSFGLogoPics->setCellWidget(row - 1, 1, cell);
  // One number is enough, because leaving a row removes its preview before another row can show
  // one.
  previewRow_ = row;
}

void FrmLogoPics::removePreview(int row) {
  // The test for row < 1 is needed because previewRow_ is 0 when there is no preview, and a row of
  // 0 would match it.
  if (row < 1 || row != previewRow_) return;
  // The path itself stayed in the table item under the widget, so it is visible again once the
  // widget is gone.
  MSFGLogoPics->removeCellWidget(row - 1, 1);
  MSFGLogoPics->setRowHeight(row - 1, MSFGLogoPics->horizontalHeader()->height());
  MSFGLogoPics->resizeRowToContents(row - 1);
  previewRow_ = 0;
}

void FrmLogoPics::mnuUseDefault_Click() {
  if (currentRow() >= 1) setCellText(currentRow(), defaultLogoFile());
}

// Writes the setting at once, without waiting for OK, so Cancel does not take it back.
void FrmLogoPics::mnuDefault_Click() {
  if (currentRow() >= 1)
    saveSetting(QStringLiteral("Preferences"), QStringLiteral("DefaultLOGO"), cellText(currentRow()));
}

// Index 0 copies and 1 cuts. What goes to the clipboard is the path as text, not the image, and a
// cut empties the cell only after the text has been stored.
void FrmLogoPics::mnuCopy_Click(int index) {
  const int row = currentRow();
  if (MSFGLogoPics->currentColumn() != 1 || row < 1 || cellText(row) == noLogoText()) return;
  QGuiApplication::clipboard()->clear();
  QGuiApplication::clipboard()->setText(cellText(row));
  if (index == 1) setCellText(row, noLogoText());
}

void FrmLogoPics::mnuPaste_Click() {
  const int row = currentRow();
  if (MSFGLogoPics->currentColumn() != 1 || row < 1) return;
  const QString text = QGuiApplication::clipboard()->text();
  // A pasted file is checked like a chosen one.
  if (QFileInfo(text).isFile() && checkImageSize(text)) return;
  // Text that does not name an existing file skips the size check and is entered as it stands.
  setCellText(row, text);
}

void FrmLogoPics::mnuCopyAllPages_Click() {
  const int row = currentRow();
  if (MSFGLogoPics->currentColumn() != 1 || row < 1) return;
  const QString text = cellText(row);
  if (msgBox(QStringLiteral("Confirm that you wish to set all promotional picture for this calendar to ") +
                 QStringLiteral("\r\n") + text,
             vbYesNo, QStringLiteral("Copy to All Pages")) != vbYes)
    return;
  // The current row's text is copied whatever it is, so starting from an empty row clears all the
  // others.
  for (int r = 1; r <= kLogoRows; ++r) setCellText(r, text);
}

void FrmLogoPics::mnuDelete_Click() {
  if (MSFGLogoPics->currentColumn() == 1 && currentRow() >= 1) setCellText(currentRow(), noLogoText());
}

void FrmLogoPics::mnuDeleteAll_Click() {
  if (msgBox(QStringLiteral("Do you really want to remove ALL promotional pictures (logos) from this calendar?"), vbYesNo,
             QStringLiteral("Remove all Logos")) == vbNo)
    return;
  for (int r = 1; r <= kLogoRows; ++r) setCellText(r, noLogoText());
}

void FrmLogoPics::CommandOK_Click() {
  std::array<QString, kLogoRows> texts;
  // Reads the hidden rows too; texts[0] belongs to row 1, the same order as labels and files in
  // opened_.
  for (int r = 1; r <= kLogoRows; ++r) texts[std::size_t(r - 1)] = cellText(r);
  applyLogoRows(opened_, texts);
  // The redraw comes after applyLogoRows so that it can show the new pictures.
  drawCalendar(true);
  accept();
}

}  // namespace dw
