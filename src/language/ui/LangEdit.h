#pragma once
// The language editor "Add/Edit Language": one custom language of
// "Languages.ini" (name, month and day names, Easter and Christmas words,
// character set, whether day names may be shortened) made new, copied from
// the chooser's selection or edited; saved, removed, exported to and imported
// from a language exchange file, and printed.
#include <QDialog>
#include <array>
#include <functional>
#include <utility>

#include "language/LanguageExchange.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace dw {

class Language;

class LangEdit : public QDialog {
  Q_OBJECT
 public:
  // chooser: the language chooser whose selection a copy starts from (may be
  // null); Language::EditSection and Language::EditCharSet give the mode.
  explicit LangEdit(Language* chooser = nullptr);

  // The Easter and Christmas words of a platform locale (installed by the
  // main window; unset, "Easter" and "Christmas").
  static inline std::function<std::pair<QString, QString>(int lcid)> localeFeastWords;
  // Prints the language: head rows in the printer's font, then the month and
  // day rows (label, name) in the month boxes' font (installed by the main
  // window; unset, the print command is disabled).
  using Rows = QList<std::pair<QString, QString>>;
  static inline std::function<void(const QString& title, const Rows& head, const Rows& rows, const QString& fontName)>
      printLanguage;

  QLabel* Label2 = nullptr;
  QLineEdit* Text2 = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QLabel*, 12> Label1{};
  std::array<QLineEdit*, 12> Text1{};
  QGroupBox* Frame2 = nullptr;
  std::array<QLabel*, 7> Label3{};
  std::array<QLineEdit*, 7> Text3{};
  QLineEdit* TextEaster = nullptr;
  QLineEdit* TextXmas = nullptr;
  QComboBox* ComboCharset = nullptr;
  QCheckBox* CheckAllowAbb = nullptr;
  QPushButton* CommandFind = nullptr;
  QPushButton* CommandRemove = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QAction* mnuFileImport = nullptr;
  QAction* mnuFileExport = nullptr;
  QAction* mnuFilePrint = nullptr;
  QAction* mnuEditCopy = nullptr;
  QAction* mnuEditCut = nullptr;
  QAction* mnuEditPaste = nullptr;
  QMenu* MnuEdit = nullptr;

  // The character set of the selected entry.
  int selectedCharSet() const;
  void ComboCharset_Click();
  void saveLanguage();
  void removeLanguage();
  void exportLanguage();
  void importLanguage();
  void printLanguageCommand();
  void CommandFind_Click();
  // The edit commands on the text box that has the focus: 0 copy, 1 cut, 2 paste.
  void editCommand(int command);

  // The section written by the last save (Language::EditSection).
  int section() const;

 protected:
  // F3 in a month, day or feast box shows the bytes of its text in the
  // character set's code page. The copy, cut and paste keys of every text box
  // give the Edit menu's commands.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Paste becomes available once the clipboard holds text (never unavailable again).
  void offerPaste();
  void loadCharSets();
  void selectLanguageCharSet();
  LanguageExchange exchangeFields() const;
  QList<QLineEdit*> scriptBoxes() const;

  Language* chooser_;
  int mode_ = 0;  // EditSection at load: 0 new, -1 copy, n edit
  bool reselecting_ = false;
};

// Installs the editor as the one the language chooser opens.
void installLanguageEditor();

}  // namespace dw
