/*
 * Shows the characters of one character set in a ten-column grid, with the bytes, the hexadecimal
 * code and a large preview of the current cell, and copies characters to the clipboard. The dialog
 * owns the table and its model only points at it, so buildTable resets the model each time the
 * table is replaced. Moving through the grid, or finding a code, changes the current cell and so
 * reaches enterCell by signal; a new table order or font calls it directly. The last function
 * registers the code that opens the dialog.
 */
#include "language/ui/CharFind.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTableView>
#include <optional>

#include "language/ui/FrmFonts.h"
#include "platform/CharSets.h"
#include "platform/Help.h"
#include "platform/MsgBox.h"
#include "platform/TextEntry.h"
#include "platform/WaitCursor.h"

namespace dw {

// The table as the grid shows it: the digits 0-9 over the columns, the row
// labels beside the rows.
class CharTableModel : public QAbstractTableModel {
 public:
  explicit CharTableModel(QObject* parent) : QAbstractTableModel(parent) {}
  // The dialog passes the same address at each rebuild, so it is the reset, not a changed pointer,
  // that makes the grid read the new rows and labels. Null leaves the model without rows.
  void setTable(const CharTable* table) {
    beginResetModel();
    table_ = table;
    endResetModel();
  }
  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() || !table_ ? 0 : int(table_->rows.size());
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : kCharTableColumns;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!table_ || !index.isValid()) return {};
    if (role == Qt::DisplayRole) return table_->rows[size_t(index.row())][size_t(index.column())].text;
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return QString::number(section);
    if (!table_ || section < 0 || section >= table_->labels.size()) return {};
    return table_->labels[section];
  }

 private:
  const CharTable* table_ = nullptr;
};

CharFind::CharFind(int charSet, const QString& fontName, QWidget* parent)
    : QDialog(parent), charSet_(charSet), fontName_(fontName) {
  setWindowTitle(QStringLiteral("Find Character"));
  setModal(true);

  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  mnuFilePrint = file->addAction(QStringLiteral("&Print"));
  mnuFilePrint->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
  // The hook is looked at once, here: printing has to be installed before the dialog is created
  // for this entry to be enabled.
  mnuFilePrint->setEnabled(bool(printTable));
  QAction* close = file->addAction(QStringLiteral("&Close"));
  close->setShortcut(QKeySequence(QStringLiteral("Ctrl+F4")));
  MnuEdit = bar->addMenu(QStringLiteral("&Edit"));
  mnuEditCopy[0] = MnuEdit->addAction(QStringLiteral("&Copy"));
  mnuEditCopy[0]->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  mnuEditCopy[1] = MnuEdit->addAction(QStringLiteral("&Append to Clipboard"));
  MnuEdit->addSeparator();
  mnuEditFind = MnuEdit->addAction(QStringLiteral("&Find"));
  mnuEditFind->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
  mnuTable = bar->addMenu(QStringLiteral("&Table"));
  mnuTableDBCS = mnuTable->addAction(QStringLiteral("&Order by DBCS"));
  mnuTableDBCS->setCheckable(true);
  // The byte order is a table of its own only for the double-byte sets.
  mnuTable->menuAction()->setVisible(isDBCSCharSet(charSet) && charSet != kThaiCharSet);
  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  QAction* helpContext = help->addAction(QStringLiteral("&Fonts and Character Sets"));
  bar->setObjectName(QStringLiteral("menuBar"));

  MSFlexGrid1 = new QTableView(this);
  model_ = new CharTableModel(this);
  MSFlexGrid1->setModel(model_);
  MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  MSFlexGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  MSFlexGrid1->verticalHeader()->setDefaultSectionSize(34);
  MSFlexGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Combo1 = new QComboBox(this);
  Combo1->setMinimumWidth(190);
  CopyButton = new QPushButton(QStringLiteral("Copy"), this);
  CopyButton->setEnabled(false);
  OKButton = new QPushButton(QStringLiteral("Done"), this);
  Label1 = new QLabel(QStringLiteral("A"), this);
  Label1->setAlignment(Qt::AlignCenter);
  LabelA = new QLabel(QStringLiteral("ANSI/DBCS:"), this);
  Labelascii = new QLabel(this);
  LabelU = new QLabel(QStringLiteral("UNICODE:"), this);
  LabelUNICODE = new QLabel(this);
  LabelClipboard = new QLabel(this);
  LabelClipboard->setMinimumWidth(180);
  for (QLabel* l : {Labelascii, LabelUNICODE}) l->setTextInteractionFlags(Qt::TextSelectableByMouse);

  connect(close, &QAction::triggered, this, &QDialog::accept);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CopyButton, &QPushButton::clicked, this, [this] { mnuEditCopy_Click(0); });
  connect(mnuEditCopy[0], &QAction::triggered, this, [this] { mnuEditCopy_Click(0); });
  connect(mnuEditCopy[1], &QAction::triggered, this, [this] { mnuEditCopy_Click(1); });
  // The state is worked out whenever the menu opens, also as the grid's context menu, because
  // other programs can change the clipboard in between.
  connect(MnuEdit, &QMenu::aboutToShow, this, [this] {
    mnuEditCopy[1]->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
  });
  connect(mnuEditFind, &QAction::triggered, this, &CharFind::mnuEditFind_Click);
  connect(mnuTableDBCS, &QAction::triggered, this, &CharFind::mnuTableDBCS_Click);
  connect(helpContext, &QAction::triggered, this, [] { showHelpTopic(kHelpCharacterMap); });
  connect(mnuFilePrint, &QAction::triggered, this, [this] {
    if (printTable) printTable(windowTitle(), MSFlexGrid1->font().family(), table_);
  });
  connect(MSFlexGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { MnuEdit->popup(MSFlexGrid1->viewport()->mapToGlobal(at)); });
  // The activated signal comes from the user's choice only. Selecting the starting face further
  // down therefore does not run Combo1_Click, and the title stays "Find Character" until a face is
  // picked.
  connect(Combo1, &QComboBox::activated, this, &CharFind::Combo1_Click);

  Combo1->addItems(validFontFamilies(charSet));
  showClipboard();
  QFont preview(QStringLiteral("Arial"), 48);
  Label1->setFont(preview);
  QFont grid = MSFlexGrid1->font();
  grid.setPointSize(12);
  grid.setFamily(fontName_);
  MSFlexGrid1->setFont(grid);
  buildTable(false);
  // The connection belongs to the selection model that setModel created. Calling setModel again
  // would replace that object and leave the code labels and preview standing still; buildTable
  // avoids this by resetting the one model.
  connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { enterCell(); });
  Combo1->setCurrentIndex(faceEntry(Combo1, fontName_));

  // A main window of 1000 by 800 gives a dialog of 900 by 720 at (50, 40); a small one gives no
  // less than 640 by 480.
  if (QWidget* main = parent ? parent->window() : nullptr) {
    setGeometry(int(main->width() * 0.05), int(main->height() * 0.05), std::max(640, int(main->width() * 0.9)),
                std::max(480, int(main->height() * 0.9)));
  } else {
    resize(900, 680);
  }
}

// The grid asks its model for rows and labels until the window is gone: the
// model lets go of the table before the table goes.
CharFind::~CharFind() { model_->setTable(nullptr); }

void CharFind::buildTable(bool byteOrder) {
  {
    // The inner scope ends this wait cursor before the columns are laid out and before a notice
    // waits for the user.
    WaitCursor wait;
    table_ = buildCharTable(charSet_, byteOrder);
    model_->setTable(&table_);
  }
  layOutColumns();
  if (!table_.notice.isEmpty()) msgBox(table_.notice, vbInformation, QStringLiteral("Johab Character Set"));
}

// Null when the grid has no current cell, as right after a table is built. The pointer leads into
// table_, so it must not be kept across a call of buildTable.
const CharCell* CharFind::currentCell() const {
  const QModelIndex at = MSFlexGrid1->currentIndex();
  if (!at.isValid() || at.row() >= int(table_.rows.size())) return nullptr;
  return &table_.rows[size_t(at.row())][size_t(at.column())];
}

void CharFind::setCurrentCell(int row, int column) {
  MSFlexGrid1->setCurrentIndex(model_->index(row, column));
}

void CharFind::enterCell() {
  CopyButton->setEnabled(true);
  const CharCell* cell = currentCell();
  const CharCellCodes codes = cell ? getCellCodes(*cell) : CharCellCodes{};
  Labelascii->setText(codes.bytes);
  LabelUNICODE->setText(codes.unicode);
  Label1->setText(cell ? cell->text : QString());
}

void CharFind::showClipboard() { LabelClipboard->setText(QGuiApplication::clipboard()->text()); }

void CharFind::mnuEditCopy_Click(int index) {
  const CharCell* cell = currentCell();
  const QString text = cell ? cell->text : QString();
  QClipboard* clipboard = QGuiApplication::clipboard();
  // With "ab" on the clipboard and "c" in the cell, appending leaves "abc" and copying leaves "c".
  // The label is refreshed afterwards because it does not follow the clipboard by itself.
  clipboard->setText(index == 1 ? clipboard->text() + text : text);
  showClipboard();
}

void CharFind::mnuEditFind_Click() {
  const std::optional<QString> answer =
      inputBox(QStringLiteral("Enter UNICODE hexadecimal code eg 4E00"), QStringLiteral("UNICODE (Hex)"));
  // Cancelling and an empty answer both end the search silently; only text that is no hexadecimal
  // number brings up the message.
  if (!answer || answer->isEmpty()) return;
  const std::optional<quint32> code = parseHexCode(*answer);
  if (!code) {
    msgBox(QStringLiteral("Invalid hexadecimal number"), vbExclamation, QStringLiteral("UNICODE"));
    return;
  }
  const CharTable::Position at = table_.find(char32_t(*code));
  if (at.row < 0) {
    msgBox(QString::number(*code, 16).toUpper() + QStringLiteral(" not found"), vbInformation,
           QStringLiteral("UNICODE Character"));
    return;
  }
  setCurrentCell(at.row, at.column);
  MSFlexGrid1->scrollTo(model_->index(at.row, at.column), QAbstractItemView::PositionAtTop);
  MSFlexGrid1->setFocus();
}

void CharFind::mnuTableDBCS_Click() {
  // Resetting the model drops the current cell without a currentChanged signal, so enterCell is
  // called by hand to clear the codes and the preview of the old cell.
  buildTable(mnuTableDBCS->isChecked());
  enterCell();
}

void CharFind::Combo1_Click() {
  const QString face = Combo1->currentText();
  QFont grid = MSFlexGrid1->font();
  grid.setFamily(face);
  MSFlexGrid1->setFont(grid);
  // The row labels are measured in the header's font, which follows the grid's, so a new face can
  // need another label width.
  layOutColumns();
  QFont preview = Label1->font();
  preview.setFamily(face);
  Label1->setFont(preview);
  QString caption = getCharSetName(charSet_) + QStringLiteral(" Character Set - ") + face + u' ' +
                    QString::number(charSet_);
  // The face the platform realises, when it substituted another.
  const QString realised = QFontInfo(preview).family();
  if (realised != face) {
    const bool covers = QFontDatabase::writingSystems(realised).contains(charSetWritingSystem(charSet_));
    // The second number is the character set again when the substitute supports its writing
    // system, otherwise 0. For Russian (204) the title ends in "204 (Face 204)" or "204 (Face 0)",
    // where Face is the substitute's name.
    caption += QStringLiteral(" (") + realised + u' ' + QString::number(covers ? charSet_ : 0) + u')';
  }
  setWindowTitle(caption);
  enterCell();
  MSFlexGrid1->setFocus();
}

void CharFind::layOutColumns() {
  // Eleven columns of a 11.5th of the width each; the label column is as wide
  // as its widest label ("ANSI 250") needs, the ten character columns giving
  // it the room.
  const double W = width();
  const int column = std::max(20, int(W / 11.5));
  QHeaderView* rows = MSFlexGrid1->verticalHeader();
  // The current row's label is drawn bold.
  QFont bold = rows->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  int widest = 0;
  for (const QString& label : table_.labels) widest = std::max(widest, metrics.horizontalAdvance(label));
  const int margin = rows->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, rows);
  const int labels = std::max(column, widest + 2 * margin + 4);
  rows->setFixedWidth(labels);
  // At a width of 920 a column is 80 and eleven take 880. A label column of 80 leaves 80 for each
  // character column; one of 112 leaves 768, so each gets 76. The floor of 20 keeps the cells
  // visible in a narrow window.
  MSFlexGrid1->horizontalHeader()->setDefaultSectionSize(std::max(20, std::min(column, int((11 * W / 11.5 - labels) / 10))));
}

void CharFind::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  QWidget* bar = findChild<QMenuBar*>();
  const int barH = bar ? bar->sizeHint().height() : 0;
  if (bar) bar->setGeometry(0, 0, width(), barH);
  const double W = width(), H = height() - barH;
  auto at = [barH](double y) { return barH + int(y); };
  MSFlexGrid1->setGeometry(0, at(0), int(W), int(0.8 * H));
  layOutColumns();
  const int buttonH = std::max(26, int(0.07 * H));
  OKButton->setGeometry(int(0.88 * W), at(0.91 * H), int(0.1 * W), buttonH);
  CopyButton->setGeometry(OKButton->x(), at(0.82 * H), int(0.1 * W), buttonH);
  Label1->setGeometry(0, at(0.8 * H), int(0.2 * W), int(0.2 * H));
  Combo1->move(int(0.5 * W), CopyButton->y());
  Combo1->resize(Combo1->sizeHint().expandedTo(Combo1->minimumSize()));
  LabelClipboard->setGeometry(int(0.5 * W), OKButton->y(), int(0.35 * W), buttonH);
  const int labelH = std::max(22, int(0.05 * H));
  // The two code lines are stacked upwards from 98% of the height. With H 600 and a menu bar of
  // 20, this label starts at 608 - 30 = 578 and the one above it at 548. The order counts: later
  // widgets read the positions of those already placed.
  Labelascii->setGeometry(int(0.35 * W), at(0.98 * H) - labelH, int(0.3 * W), labelH);
  LabelUNICODE->setGeometry(int(0.35 * W), Labelascii->y() - labelH, int(0.3 * W), labelH);
  LabelA->setGeometry(int(0.2 * W), Labelascii->y(), int(0.15 * W), labelH);
  LabelU->setGeometry(int(0.2 * W), LabelUNICODE->y(), int(0.15 * W), labelH);
}

void installCharMapWindow() {
  setCharMapWindow([](int charSet, const QString& fontName) {
    // The optional lets the dialog be built inside the wait cursor's scope and outlive it, so the
    // cursor is back to normal while exec runs. The dialog is destroyed when this function
    // returns.
    std::optional<CharFind> map;
    {
      WaitCursor wait;
      map.emplace(charSet, fontName, QApplication::activeWindow());
    }
    map->exec();
  });
}

}  // namespace dw
