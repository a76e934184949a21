#pragma once
// The language chooser: picks the language of the first or second language
// slot (SecondLanguageChoice) from the built-in and custom languages, can
// store the choice as the user's default, and opens the language editor to
// add, copy or edit a custom language.
#include <QDialog>
#include <functional>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace dw {

class Language : public QDialog {
  Q_OBJECT
 public:
  explicit Language(QWidget* mainWindow = nullptr);

  // Read by the language editor when it opens: 0 add a new language, -1 a new
  // language copied from the selected one, else the section to edit; and the
  // character set it starts with.
  static inline int EditSection = 0;
  static inline int EditCharSet = 0;
  // Opens the language editor modally (installed by the editor's module).
  static inline std::function<void(QWidget*)> openLanguageEditor;

  QListWidget* List1 = nullptr;
  QCheckBox* CheckSupported = nullptr;
  QCheckBox* CheckLangDefault = nullptr;
  QPushButton* CommandEdit = nullptr;
  QPushButton* CommandAdd = nullptr;
  QPushButton* CommandCopy = nullptr;
  QPushButton* HelpButton = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;

  void OKButton_Click();

  // The menu command: shows the chooser modally for the first or the second
  // language (SecondLanguageChoice is set only while it is open).
  static void choose(QWidget* mainWindow, bool secondLanguage);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refreshList();
  void updateButtons();
  int selectedItemNumber() const;  // -1 when nothing is selected
  void runEditor();
};

}  // namespace dw
