#pragma once
// The character map: the characters of a character set in a table (Unicode
// order, or by lead and trail byte for the double-byte sets), the codes and a
// large preview of the current one, copy and append to the clipboard, a
// search by Unicode code and a printout of the table.
#include <QDialog>
#include <functional>

#include "language/CharTable.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;

namespace dw {

class CharTableModel;

class CharFind : public QDialog {
  Q_OBJECT
 public:
  CharFind(int charSet, const QString& fontName, QWidget* parent = nullptr);
  ~CharFind() override;

  // Prints the table under the title in the font (installed by the main
  // window; unset, the print command is disabled).
  static inline std::function<void(const QString& title, const QString& fontName, const CharTable& table)>
      printTable;

  QTableView* MSFlexGrid1 = nullptr;
  QComboBox* Combo1 = nullptr;
  QPushButton* CopyButton = nullptr;
  QPushButton* OKButton = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* LabelA = nullptr;
  QLabel* Labelascii = nullptr;
  QLabel* LabelU = nullptr;
  QLabel* LabelUNICODE = nullptr;
  QLabel* LabelClipboard = nullptr;
  QMenu* MnuEdit = nullptr;
  QMenu* mnuTable = nullptr;
  QAction* mnuTableDBCS = nullptr;
  QAction* mnuEditCopy[2] = {};
  QAction* mnuEditFind = nullptr;
  QAction* mnuFilePrint = nullptr;

  const CharTable& table() const { return table_; }
  // Moves the current cell (row and column of the table, from 0).
  void setCurrentCell(int row, int column);

  void mnuEditCopy_Click(int index);
  void mnuEditFind_Click();
  void mnuTableDBCS_Click();
  void Combo1_Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildTable(bool byteOrder);
  void layOutColumns();
  void enterCell();
  void showClipboard();
  const CharCell* currentCell() const;

  int charSet_;
  QString fontName_;
  CharTable table_;
  CharTableModel* model_ = nullptr;
};

// Installs the character map as the one the text dialogs open.
void installCharMapWindow();

}  // namespace dw
