/*
 * Edits one custom language: its name, twelve month names, seven day names, feast words, character
 * set and abbreviation flag. The caller sets Language::EditSection and Language::EditCharSet
 * before the dialog is built; the constructor keeps the section as mode_, where -1 means a copy, 0
 * a new language and a positive number a stored one. Whatever selects a character set must end in
 * ComboCharset_Click, which gives the text boxes a face that covers it. Edits stay in the boxes
 * until saveLanguage writes them and puts the section used back into Language::EditSection. Import
 * and export exchange the boxes with a text file and do not touch the stored languages.
 */
#include "language/ui/LangEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "base/App.h"
#include "base/SafeFile.h"
#include "language/LanguageFile.h"
#include "language/ui/Language.h"
#include "platform/CharSets.h"
#include "platform/CodePage.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/LocaleText.h"
#include "platform/MsgBox.h"
#include "platform/TextEntry.h"
#include "platform/WaitCursor.h"
#include "platform/ui/QtDialogs.h"

namespace dw {

namespace {
// Captions and patterns alternate between the bars. The first pattern matches the names that
// exportLanguage proposes.
const QString kFilter = QStringLiteral("exported language files (*lang.txt)|*lang.txt|text files (*.txt)|*.txt");
const QString kImportTitle = QStringLiteral("Import Language");
}  // namespace

// mode_ is a copy taken at the start, because saving changes Language::EditSection while the
// dialog still exists.
LangEdit::LangEdit(Language* chooser) : QDialog(chooser), chooser_(chooser), mode_(Language::EditSection) {
  setWindowTitle(QStringLiteral("Add/Edit Language"));
  setModal(true);
  setSizeGripEnabled(true);

  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  mnuFileImport = file->addAction(QStringLiteral("&Import"), this, &LangEdit::importLanguage);
  mnuFileImport->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
  mnuFileExport = file->addAction(QStringLiteral("&Export"), this, &LangEdit::exportLanguage);
  mnuFileExport->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
  file->addSeparator();
  mnuFilePrint = file->addAction(QStringLiteral("&Print"), this, &LangEdit::printLanguageCommand);
  mnuFilePrint->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
  // Decided once, so a print function installed after the editor is built does not enable the
  // command.
  mnuFilePrint->setEnabled(bool(printLanguage));
  QAction* closeSave = file->addAction(QStringLiteral("&Close and Save"), this, &LangEdit::saveLanguage);
  closeSave->setShortcut(QKeySequence(QStringLiteral("Ctrl+F4")));
  MnuEdit = bar->addMenu(QStringLiteral("&Edit"));
  mnuEditCopy = MnuEdit->addAction(QStringLiteral("&Copy"), this, [this] { editCommand(0); });
  mnuEditCopy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  mnuEditCut = MnuEdit->addAction(QStringLiteral("C&ut"), this, [this] { editCommand(1); });
  mnuEditCut->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
  mnuEditPaste = MnuEdit->addAction(QStringLiteral("&Paste"), this, [this] { editCommand(2); });
  mnuEditPaste->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
  mnuEditPaste->setEnabled(false);
  connect(MnuEdit, &QMenu::aboutToShow, this, &LangEdit::offerPaste);
  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("User-defined languages"), this, [] { showHelpTopic(kHelpLanguageEditor); });
  // The menu shows the keys; the text boxes hand them to the menu's commands
  // (see eventFilter), which act on the box that has the focus.
  for (QAction* a : {mnuEditCopy, mnuEditCut, mnuEditPaste}) a->setShortcutContext(Qt::WidgetShortcut);

  Label2 = new QLabel(QStringLiteral("Language"), this);
  Text2 = new QLineEdit(this);
  CommandRemove = new QPushButton(QStringLiteral("Remove"), this);
  Frame1 = new QGroupBox(QStringLiteral("Months"), this);
  Frame2 = new QGroupBox(QStringLiteral("Day Names (abbreviated)"), this);
  auto* months = new QGridLayout(Frame1);
  for (int i = 0; i < 12; ++i) {
    // Month numbers passed here start at 1, while the day names further down are asked for from 0,
    // although both labels count from 1.
    Label1[i] = new QLabel(QStringLiteral("M") + QString::number(i + 1) + u' ' + getUserMonthName(i + 1, true), Frame1);
    Text1[i] = new QLineEdit(Frame1);
    months->addWidget(Label1[i], i, 0);
    months->addWidget(Text1[i], i, 1);
  }
  months->setColumnStretch(0, 25);
  months->setColumnStretch(1, 65);
  auto* days = new QGridLayout(Frame2);
  for (int i = 0; i < 7; ++i) {
    Label3[i] = new QLabel(QStringLiteral("D") + QString::number(i + 1) + u' ' + getUserDayAbbrev(i), Frame2);
    Text3[i] = new QLineEdit(Frame2);
    days->addWidget(Label3[i], i, 0);
    days->addWidget(Text3[i], i, 1);
  }
  days->setColumnStretch(0, 25);
  days->setColumnStretch(1, 65);
  auto* labelEaster = new QLabel(QStringLiteral("Easter Text: "), this);
  // This word and the Christmas one below remain for a new language, and for a copied system
  // language when no localeFeastWords is installed.
  TextEaster = new QLineEdit(QStringLiteral("Easter"), this);
  TextEaster->setToolTip(QStringLiteral("Enter Language specific Easter word"));
  auto* labelXmas = new QLabel(QStringLiteral("Xmas Text: "), this);
  TextXmas = new QLineEdit(QStringLiteral("Christmas"), this);
  TextXmas->setToolTip(QStringLiteral("Enter language specific Christmas word"));
  auto* labelCharSet = new QLabel(QStringLiteral("Character Set:"), this);
  ComboCharset = new QComboBox(this);
  CheckAllowAbb = new QCheckBox(QStringLiteral("Permit Abbrev. (Days)"), this);
  CheckAllowAbb->setToolTip(QStringLiteral("Permit further abbreviation of Day Names"));
  CommandFind = new QPushButton(QStringLiteral("Find Character"), this);
  CommandFind->setEnabled(hasCharMapWindow());
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setDefault(true);
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);

  // The name row across the top; months in the left half, the days, the
  // character set, the feast words and the buttons in the right half.
  auto* outer = new QVBoxLayout(this);
  outer->setMenuBar(bar);
  auto* top = new QHBoxLayout;
  top->addWidget(Label2, 15);
  top->addWidget(Text2, 66);
  top->addStretch(6);
  top->addWidget(CommandRemove);
  outer->addLayout(top);
  auto* halves = new QHBoxLayout;
  halves->addWidget(Frame1, 46);
  halves->addSpacing(12);
  auto* right = new QVBoxLayout;
  right->addWidget(Frame2, 1);
  auto* charSetRow = new QHBoxLayout;
  charSetRow->addWidget(labelCharSet);
  charSetRow->addWidget(ComboCharset, 1);
  charSetRow->addStretch(1);
  charSetRow->addWidget(CheckAllowAbb);
  right->addSpacing(8);
  right->addLayout(charSetRow);
  auto* feastRow = new QHBoxLayout;
  feastRow->addWidget(labelXmas, 1);
  feastRow->addWidget(TextXmas, 1);
  feastRow->addWidget(labelEaster, 1);
  feastRow->addWidget(TextEaster, 1);
  right->addSpacing(8);
  right->addLayout(feastRow);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CommandFind, 2);
  buttons->addStretch(3);
  buttons->addWidget(CancelButton, 2);
  buttons->addStretch(1);
  buttons->addWidget(OKButton, 2);
  right->addSpacing(8);
  right->addLayout(buttons);
  halves->addLayout(right, 46);
  outer->addLayout(halves, 1);

  // activated is sent only when the user picks an entry, not by setCurrentIndex. Code that sets
  // the index therefore calls ComboCharset_Click itself, and an unsupported set is not reported
  // twice.
  connect(ComboCharset, &QComboBox::activated, this, &LangEdit::ComboCharset_Click);
  connect(OKButton, &QPushButton::clicked, this, &LangEdit::saveLanguage);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(CommandRemove, &QPushButton::clicked, this, &LangEdit::removeLanguage);
  connect(CommandFind, &QPushButton::clicked, this, &LangEdit::CommandFind_Click);

  // Must come after the last text box is created, since findChildren returns only those that exist
  // by now.
  for (QLineEdit* box : findChildren<QLineEdit*>()) box->installEventFilter(this);
  loadCharSets();

  // The fields by mode: new, a copy of the chooser's selection, or the section.
  int source = mode_;
  if (mode_ == -1) {
    const QListWidgetItem* item = chooser_ ? chooser_->List1->currentItem() : nullptr;
    // The list items carry their language number as user data. With no chooser or no current item
    // the copy starts from 0, which loads nothing.
    source = item ? item->data(Qt::UserRole).toInt() : 0;
  }
  // Numbers from 1024 up are read as system locale ids, 1 to 1023 as stored custom sections. A new
  // language has 0 and takes neither branch.
  if (source >= 1024) {
    for (int i = 0; i < 12; ++i) Text1[i]->setText(getLocaleString(source, LOCALE_SMONTHNAME1 + i));
    // The locale constants for months and for days are consecutive, so adding i walks through
    // them. The first day constant is Monday, which puts Monday in Text3[0].
    for (int i = 0; i < 7; ++i) Text3[i]->setText(getLocaleString(source, LOCALE_SABBREVDAYNAME1 + i));
    if (localeFeastWords) {
      const auto [easter, xmas] = localeFeastWords(source);
      TextEaster->setText(easter);
      TextXmas->setText(xmas);
    }
  } else if (source > 0) {
    const CustomLanguage l = loadCustomLanguage(source);
    for (int i = 0; i < 12; ++i) Text1[i]->setText(l.months[i]);
    for (int i = 0; i < 7; ++i) Text3[i]->setText(l.days[i]);
    TextEaster->setText(l.easterText);
    TextXmas->setText(l.xmasText);
    // Only a stored language opened for editing brings its name and flag along. A copy starts with
    // an empty name, and saveLanguage insists on one, so the user has to name it.
    if (mode_ > 0) {
      Text2->setText(l.name);
      CheckAllowAbb->setChecked(l.allowDNAbbrev);
    }
  }
  // New languages and copies both start with further abbreviation permitted.
  if (mode_ <= 0) CheckAllowAbb->setChecked(true);
  CommandRemove->setEnabled(mode_ > 0);
  // A copy keeps the character set of its source.
  ComboCharset->setEnabled(mode_ != -1);
  // A new language offers Import but not Export; a copy or a stored language offers Export but not
  // Import. Remove needs a stored section, so a copy does not have it.
  mnuFileExport->setEnabled(mode_ != 0);
  mnuFileImport->setEnabled(mode_ == 0);

  const QScreen* screen = QGuiApplication::primaryScreen();
  // On a primary screen up to 800 pixels wide the editor fills the screen instead of being sized
  // from the chooser.
  if (screen && screen->geometry().width() <= 800) {
    for (QLineEdit* box : {Text1[0], Text2, Text3[0]}) {
      QFont f = box->font();
      f.setPointSize(8);
      box->setFont(f);
    }
    setWindowState(Qt::WindowMaximized);
  } else if (chooser_) {
    // Lays the editor just inside the chooser, with a lower limit on its size. A chooser of 1000
    // by 700 gives an offset of 20 and 14 and a size of 960 by 672; one 600 wide would give 576,
    // which is raised to 760.
    const QSize inner = chooser_->size();
    setGeometry(chooser_->x() + int(inner.width() * 0.02), chooser_->y() + int(inner.height() * 0.02),
                std::max(760, int(inner.width() * 0.96)), std::max(520, int(inner.height() * 0.96)));
  } else {
    resize(900, 600);
  }
}

// Reads the shared value and not mode_, so after a successful save it returns the section that was
// written.
int LangEdit::section() const { return Language::EditSection; }

// The 21 boxes whose text is in the language's own script: months, days and the two feast words.
// The name box is left out and keeps its face.
QList<QLineEdit*> LangEdit::scriptBoxes() const {
  QList<QLineEdit*> boxes(Text1.begin(), Text1.end());
  boxes << QList<QLineEdit*>(Text3.begin(), Text3.end()) << TextEaster << TextXmas;
  return boxes;
}

void LangEdit::loadCharSets() {
  // The order matters: charSetEntryIndex and the index read from an imported file are used
  // directly as positions in this box. The character set number travels as item data.
  for (const CharSetEntry& e : languageCharSetEntries()) ComboCharset->addItem(QString::fromLatin1(e.text), e.charSet);
  selectLanguageCharSet();
}

void LangEdit::selectLanguageCharSet() {
  // A new language starts on the first entry; a copy or a stored one on the entry for
  // Language::EditCharSet.
  ComboCharset->setCurrentIndex(mode_ == 0 ? 0 : charSetEntryIndex(Language::EditCharSet));
  ComboCharset_Click();
}

int LangEdit::selectedCharSet() const {
  // With nothing selected there is no item data to read, so the ANSI set stands in.
  return ComboCharset->currentIndex() < 0 ? kAnsiCharSet : ComboCharset->currentData().toInt();
}

void LangEdit::ComboCharset_Click() {
  const int charSet = selectedCharSet();
  if (!ThisCharSetSupported(charSet)) {
    msgBox(QStringLiteral("Sorry this Character Set is not supported by your system\r\n\r\nSee Help for further information"),
           vbInformation, ComboCharset->currentText() + QStringLiteral(" [") + QString::number(charSet) + u']');
    // Back to the language's own entry; when that one cannot be shown either,
    // to "Default", after this one message.
    if (!reselecting_) {
      // The flag stops a loop: if the language's own set is unsupported too, the nested call would
      // select it again without end. With the flag set, the nested call goes to the first entry
      // instead.
      reselecting_ = true;
      selectLanguageCharSet();
      reselecting_ = false;
    } else {
      ComboCharset->setCurrentIndex(0);
      ComboCharset_Click();
    }
    // The nested call has already applied the faces for the entry it settled on; going on from
    // here would apply the refused set over them.
    return;
  }
  // Every box but the name box shows the character set in a face that covers it.
  for (QLineEdit* box : scriptBoxes()) {
    QFont f = box->font();
    // The present family is passed in with the character set, so each box gets its new face on the
    // basis of the one it has.
    f.setFamily(NewFontOnChangeCharSet(f.family(), charSet));
    box->setFont(f);
  }
}

// Paste starts disabled and is turned on here once the clipboard holds text. Both the opening of
// the menu and the paste key come through here.
void LangEdit::offerPaste() {
  if (!QGuiApplication::clipboard()->text().isEmpty()) mnuEditPaste->setEnabled(true);
}

bool LangEdit::eventFilter(QObject* watched, QEvent* event) {
  // Qt asks with ShortcutOverride before it treats a key as a shortcut. Accepting that makes the
  // same key arrive again as a KeyPress, and only then is the command run, so one stroke acts
  // once.
  const bool override = event->type() == QEvent::ShortcutOverride;
  if ((override || event->type() == QEvent::KeyPress) && qobject_cast<QLineEdit*>(watched)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    QAction* command = key->matches(QKeySequence::Copy)    ? mnuEditCopy
                       : key->matches(QKeySequence::Cut)   ? mnuEditCut
                       : key->matches(QKeySequence::Paste) ? mnuEditPaste
                                                           : nullptr;
    if (command) {
      // The key comes to the box as a key press, and gives the menu's command.
      event->accept();
      if (override) return true;
      // The key may be pressed before the Edit menu was ever opened, so the clipboard is looked at
      // here as well.
      if (command == mnuEditPaste) offerPaste();
      if (command->isEnabled()) command->trigger();
      // The key is consumed even when the command is disabled. Otherwise the box's own handling
      // would run, and its cut removes just the selection where editCommand empties the box.
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
    // F3 shows the bytes of the text in the code page of the selected character set. The name box
    // is excluded because it does not follow that set.
    if (auto* box = qobject_cast<QLineEdit*>(watched); box && box != Text2) {
      const QString text = box->text();
      msgBox(text + QStringLiteral("\r\n") + byteCodeText(encodeCodePage(text, charSetCodePage(selectedCharSet())), u" +"),
             vbInformation, QStringLiteral("Byte information for text"));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void LangEdit::saveLanguage() {
  const QString name = Text2->text();
  // A name of spaces alone counts as missing. Cancel closes the editor without saving; OK returns
  // to the name box with everything still typed in.
  if (name.trimmed().isEmpty()) {
    const int answer = msgBox(QStringLiteral("You must enter a Language name\r\n\r\n- or Cancel and lose unsaved data"),
                              vbOKCancel | vbInformation, QStringLiteral("Save Custom Language"));
    if (answer == vbCancel) {
      reject();
    } else {
      Text2->setFocus();
    }
    return;
  }
  // A new language (section 0) takes its section when it is written, so that
  // two instances adding one at once take two. getNewSection tells the user
  // when every section is taken; the editor then stays open so that nothing
  // typed is lost.
  const int section = std::max(Language::EditSection, 0);
  // Only tests that a section is free. The number it returns is dropped, and the one really used
  // comes back from the write in saved.
  if (section == 0 && getNewSection() == 0) return;
  CustomLanguage l;
  l.name = name;
  l.allowDNAbbrev = CheckAllowAbb->isChecked();
  for (int i = 0; i < 12; ++i) l.months[i] = Text1[i]->text();
  for (int i = 0; i < 7; ++i) l.days[i] = Text3[i]->text();
  l.charSet = selectedCharSet();
  l.easterText = TextEaster->text();
  l.xmasText = TextXmas->text();
  // A failed write has told the user; the editor stays open.
  int saved = 0;
  // The dw:: is required: inside the class the plain name means this method, which hides the free
  // function.
  if (!dw::saveLanguage(section, l, &saved)) return;
  // Hands the section to the caller, which matters for a new language because its number was not
  // known before the write.
  Language::EditSection = saved;
  accept();
}

void LangEdit::removeLanguage() {
  const int section = Language::EditSection;
  // A new language or a copy has no stored section to remove.
  if (section <= 0) return;
  const QString name = Text2->text();
  // vbDefaultButton2 makes No the default, so pressing Enter does not remove the language.
  const int answer = msgBox(QStringLiteral("Do you really want to remove ") + name + u'(' + QString::number(section) +
                                QStringLiteral(")?"),
                            vbYesNo | vbQuestion | vbDefaultButton2, name);
  if (answer != vbYes) return;
  // When the removal fails the editor stays open with its contents.
  if (!dw::removeLanguage(section)) return;
  accept();
}

void LangEdit::CommandFind_Click() {
  // The button stays off until showCharMap returns, so a second click cannot ask for another map
  // meanwhile. The first month box supplies the face, as ComboCharset_Click has already fitted it
  // to the character set.
  CommandFind->setEnabled(false);
  showCharMap(selectedCharSet(), Text1[0]->font().family());
  CommandFind->setEnabled(true);
}

void LangEdit::editCommand(int command) {
  // The commands act on the box with the focus. The ancestor test keeps them from changing a text
  // box that belongs to another window.
  auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!box || !isAncestorOf(box)) return;
  // Cut takes the selection to the clipboard and empties the whole box;
  // Paste replaces the whole box. Both go through the box's own editing,
  // so that its undo (Ctrl+Z) brings the text back.
  if (command == 0 || command == 1) box->copy();
  // Comes after the copy, since selecting everything first would put the whole text on the
  // clipboard. With "Jan" selected in "January", Cut copies "Jan" and leaves the box empty.
  if (command == 1) {
    box->selectAll();
    box->del();
  }
  if (command == 2) {
    box->selectAll();
    box->paste();
  }
}

// Gathers what the boxes hold now, saved or not. The feast words and the abbreviation flag are not
// put in, and importLanguage likewise leaves those controls alone.
LanguageExchange LangEdit::exchangeFields() const {
  LanguageExchange l;
  l.charSetEntry = ComboCharset->currentText();
  l.name = Text2->text();
  for (int i = 0; i < 12; ++i) l.months[i] = Text1[i]->text();
  for (int i = 0; i < 7; ++i) l.days[i] = Text3[i]->text();
  return l;
}

void LangEdit::exportLanguage() {
  FileDialogRequest request;
  request.title = QStringLiteral("Export  Custom Language Settings As...");
  request.folder = app().programFolder;
  // A language named Welsh is offered as Welshlang.txt, which the *lang.txt pattern finds again on
  // import.
  request.fileName = Text2->text() + QStringLiteral("lang.txt");
  request.filter = kFilter;
  const std::optional<QString> path = askFileName([&] { return saveFileDialog(request); });
  if (!path) return;
  QString error;
  if (!writeFileSafely(*path, writeLanguageExchange(exchangeFields(), selectedCharSet()), &error))
    msgBox(error, vbExclamation, QStringLiteral("Problem - Export Custom Language Settings"));
}

void LangEdit::importLanguage() {
  // Asks first if the import would overwrite something. The feast words are not counted, because
  // they are filled from the start and the import does not replace them.
  bool typed = !Text2->text().isEmpty();
  for (const QLineEdit* box : Text1) typed = typed || !box->text().isEmpty();
  for (const QLineEdit* box : Text3) typed = typed || !box->text().isEmpty();
  if (typed &&
      msgBox(QStringLiteral("Names of months, days or language have already been entered\r\nUnsaved changes to these "
                            "will be lost\r\nDo you want to continue?"),
             vbYesNo, QStringLiteral("Import Language Setting")) != vbYes)
    return;
  FileDialogRequest request;
  request.title = QStringLiteral("Import Custom Language Settings");
  request.folder = app().programFolder;
  request.fileName = QStringLiteral("*lang.txt");
  request.filter = kFilter;
  const std::optional<QString> path = askFileName([&] { return openFileDialog(request); });
  if (!path) return;
  QByteArray bytes;
  // The file is read, limited in size, and recognised as text before any box is cleared, so a bad
  // file or a cancelled dialog leaves the typed text in place.
  const FileProblem problem = readRegularFile(*path, kExchangeFileLimit, bytes);
  if (problem != FileProblem::None) {
    msgBox(*path + QStringLiteral("\r\n\r\n") + fileProblemText(problem), vbExclamation, kImportTitle);
    return;
  }
  const ExchangeRead read = readLanguageExchange(bytes);
  if (read.binary) {
    msgBox(*path + QStringLiteral("\r\n\r\nThis is not a language file."), vbExclamation, kImportTitle);
    return;
  }
  Text2->clear();
  for (QLineEdit* box : Text1) box->clear();
  for (QLineEdit* box : Text3) box->clear();
  // For an empty file the name, months and days are already cleared, while the character set keeps
  // its selection.
  if (read.lines == 0) {
    msgBox(QStringLiteral("End of file reached:\r\nIs this file complete?"), vbExclamation, kImportTitle);
    return;
  }
  if (read.charSetIndex < 0) {
    msgBox(QStringLiteral("Failed to set Character Set from imported file.\r\nThis may be because this character set "
                          "is not available on your system.\r\nCharacter Set has been reset to system default."),
           vbInformation, kImportTitle);
    ComboCharset->setCurrentIndex(0);
  } else {
    ComboCharset->setCurrentIndex(read.charSetIndex);
  }
  // setCurrentIndex does not send activated, so the new set is applied by hand. Import is enabled
  // only for a new language, so an unsupported set falls back to the first entry.
  ComboCharset_Click();
  // Lines past the end of the file leave their boxes empty.
  Text2->setText(read.language.name);
  for (int i = 0; i < 12; ++i) Text1[i]->setText(read.language.months[i]);
  for (int i = 0; i < 7; ++i) Text3[i]->setText(read.language.days[i]);
  // A short file is still used as far as it goes; the warning comes after the boxes are filled, so
  // the user can see what is missing.
  if (read.lines < kExchangeLines)
    msgBox(QStringLiteral("End of file reached:\r\nIs this file complete?"), vbExclamation, kImportTitle);
}

void LangEdit::printLanguageCommand() {
  if (!printLanguage) return;
  // The heading is kept apart from the rows: name, character set number and entry, a blank row,
  // then the title of the month list.
  const Rows head{{Text2->text(), QString()},
                  {QString::number(selectedCharSet()), ComboCharset->currentText()},
                  {QString(), QString()},
                  {QStringLiteral("Months:"), QString()}};
  Rows rows;
  // Pairs each label, which shows the number and the user's own name for the month, with the word
  // entered for it.
  for (int i = 0; i < 12; ++i) rows.append({Label1[i]->text(), Text1[i]->text()});
  rows.append({QString(), QString()});
  rows.append({QStringLiteral("Day names:"), QString()});
  for (int i = 0; i < 7; ++i) rows.append({Label3[i]->text(), Text3[i]->text()});
  WaitCursor wait;
  printLanguage(windowTitle(), head, rows, Text1[0]->font().family());
}

void installLanguageEditor() {
  // The chooser opens the editor through this hook and so needs no knowledge of LangEdit. The
  // editor lives on the stack and exec blocks until it closes; the caller finds the result in
  // Language::EditSection.
  Language::openLanguageEditor = [](QWidget* chooser) {
    // If the widget is not a Language the cast gives null, which the constructor allows for: a
    // copy then starts empty.
    LangEdit editor(qobject_cast<Language*>(chooser));
    placeOverWindow(&editor, chooser);
    editor.exec();
  };
}

}  // namespace dw
