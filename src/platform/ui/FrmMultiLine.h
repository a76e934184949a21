#pragma once
// The multi-line text entry window: the prompt (Label1) directly above the
// text box (Text1), OK, Cancel, "&Find Character" (the character map) and
// "&File" > "&Import Text File". OK gives the text of the box, Cancel and the
// window's close box give nothing, so the caller keeps its own text.
#include <QDialog>
#include <QPlainTextEdit>
#include <optional>

#include "platform/MsgBox.h"

class QLabel;
class QPushButton;

namespace dw {

// The text box: a paste or a drop that would take the text past the limits
// is clipped to what fits, and the user is told.
class MultiLineTextBox : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void insertFromMimeData(const QMimeData* source) override;
};

class FrmMultiLine : public QDialog {
 public:
  explicit FrmMultiLine(const TextEntryRequest& request, QWidget* parent = nullptr);

  // Shows the window modally; the confirmed text (lines joined by CR LF), or
  // nothing when the user cancelled.
  std::optional<QString> run();

  QLabel* Label1 = nullptr;
  MultiLineTextBox* Text1 = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* CommandFind = nullptr;
  QAction* mnuOpen = nullptr;

  void OKButton_Click();
  void CancelButton_Click();
  void CommandFind_Click();
  void mnuOpen_Click();
  // The text confirmed with OK (after OK; nothing otherwise).
  const std::optional<QString>& confirmedText() const { return result_; }

 private:
  TextEntryRequest request_;
  std::optional<QString> result_;
};

}  // namespace dw
