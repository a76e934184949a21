/*
 * Turns a selected list row into the document's first or second language. Each row carries an item
 * number, from 1 to 1023 a section of the custom languages and from 1024 a locale identifier, and
 * that number decides which buttons work and what the editor is asked to do. The slot flag has to
 * be set before the dialog is constructed, because the title, the initial selection and OK all
 * read it. The editor takes its orders from two static fields, so these are filled before it is
 * opened, and the list is filled again when it returns.
 */
#include "language/ui/Language.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <exception>

#include "base/Log.h"
#include "document/Document.h"
#include "document/Redraw.h"
#include "language/LanguageFile.h"
#include "language/LanguageServices.h"
#include "language/ui/ModuleLanguage.h"
#include "platform/Help.h"
#include "platform/MsgBox.h"
#include "platform/SettingsStore.h"
#include "platform/ui/QtDialogs.h"

namespace dw {

Language::Language(QWidget* mainWindow) : QDialog(mainWindow) {
  setWindowTitle(SecondLanguageChoice ? QStringLiteral("2nd Language") : QStringLiteral("Language"));
  setModal(true);

  List1 = new QListWidget(this);
  QFont listFont(QStringLiteral("Courier New"));
  listFont.setStyleHint(QFont::TypeWriter);
  List1->setFont(listFont);
  CheckSupported = new QCheckBox(QStringLiteral("&Include only supported languages"), this);
  // Checked before the signal is connected, so this does not fill the list; the constructor's last
  // call does that once, when the buttons updateButtons needs exist.
  CheckSupported->setChecked(true);
  CheckLangDefault = new QCheckBox(QStringLiteral("Set Selected Language as &Default for User"), this);
  CommandEdit = new QPushButton(QStringLiteral("&Edit"), this);
  CommandEdit->setToolTip(QStringLiteral("Edit a language you have added"));
  CommandAdd = new QPushButton(QStringLiteral("&Add"), this);
  CommandCopy = new QPushButton(QStringLiteral("Copy As &New"), this);
  HelpButton = new QPushButton(QStringLiteral("Help"), this);
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  OKButton->setDefault(true);

  connect(CheckSupported, &QCheckBox::toggled, this, [this] { refreshList(); });
  connect(List1, &QListWidget::itemSelectionChanged, this, [this] { updateButtons(); });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { OKButton_Click(); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(CommandAdd, &QPushButton::clicked, this, [this] {
    EditSection = 0;
    EditCharSet = 0;
    runEditor();
  });
  connect(CommandCopy, &QPushButton::clicked, this, [this] {
    EditSection = -1;
    const int item = selectedItemNumber();
    if (item <= 0) return;
    // The item number tells where the character set comes from: 3 is looked up as a custom
    // section, 1031 as a locale.
    EditCharSet = item < 1024 ? languageSectionCharSet(item) : getLocaleCharSet(item);
    runEditor();
  });
  connect(CommandEdit, &QPushButton::clicked, this, [this] {
    const int item = selectedItemNumber();
    if (item <= 0 || item >= 1024) return;
    EditSection = item;
    EditCharSet = languageSectionCharSet(item);
    runEditor();
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { showHelpTopic(kHelpLanguageChooser); });

  // Size: maximised on a small screen, else 96 % of the main window's inside.
  const QScreen* screen = mainWindow && mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
  if (screen && screen->geometry().width() < 1000) {
    listFont.setPointSize(8);
    List1->setFont(listFont);
    setWindowState(Qt::WindowMaximized);
  } else if (mainWindow) {
    // A main window of 1200 by 800 gives a dialog of 1152 by 768 at (24, 16).
    const QSize inner = mainWindow->size();
    setGeometry(int(inner.width() * 0.02), int(inner.height() * 0.02), int(inner.width() * 0.96),
                int(inner.height() * 0.96));
  } else {
    resize(900, 600);
  }

  refreshList();
}

void Language::choose(QWidget* mainWindow, bool secondLanguage) {
  SecondLanguageChoice = secondLanguage;
  {
    // The inner block destroys the dialog before the flag is cleared, so whatever the dialog runs
    // still sees the right slot.
    Language dialog(mainWindow);
    placeOverWindow(&dialog, mainWindow);
    dialog.exec();
  }
  SecondLanguageChoice = false;
}

// The buttons are set here as well, so that they fit the new list even if refilling it reports no
// change of selection.
void Language::refreshList() {
  listLanguages(List1, CheckSupported->isChecked());
  updateButtons();
}

int Language::selectedItemNumber() const {
  QListWidgetItem* item = List1->currentItem();
  // In Qt the current item can be unselected, so both conditions are tested before its number
  // counts.
  if (!item || !item->isSelected()) return -1;
  return item->data(Qt::UserRole).toInt();
}

// Item 5 enables all three buttons, 1031 Copy and OK, 0 just OK, and -1 none of them.
void Language::updateButtons() {
  const int item = selectedItemNumber();
  CommandEdit->setEnabled(item > 0 && item < 1024);
  CommandCopy->setEnabled(item > 0);
  OKButton->setEnabled(item >= 0);
}

// Does nothing until an editor is installed. The refill afterwards shows what the editor added,
// renamed or removed; it selects the slot's current language again, not the row that was selected
// before.
void Language::runEditor() {
  if (!openLanguageEditor) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  openLanguageEditor(this);
  QGuiApplication::restoreOverrideCursor();
  refreshList();
}

void Language::OKButton_Click() {
  // A double click gets here without passing the OK button's enabled state, so the selection is
  // tested again.
  if (selectedItemNumber() < 0) return;
  try {
    const int slot = SecondLanguageChoice ? 1 : 0;
    // Has to come first: the settings saved below are read back from the document's slot, not from
    // the list.
    setLanguageFromList(List1, slot);
    Document& d = doc();
    if (slot == 1) {
      if (CheckLangDefault->isChecked()) {
        saveSetting("Preferences", "AlternativeLocale", QString::number(d.LanguageLCID[1]));
        saveSetting("Preferences", "AlternativeCustomLocale", QString::number(d.LanguageSection[1]));
        saveSetting("Preferences", "AlternativeCharSet", QString::number(d.LanguageCharSet[1]));
      }
    } else {
      if (CheckLangDefault->isChecked()) {
        saveSetting("Preferences", "DefaultLocale", QString::number(d.LanguageLCID[0]));
        saveSetting("Preferences", "DefaultCustomLocale", QString::number(d.LanguageSection[0]));
        saveSetting("Preferences", "DefaultCharSet", QString::number(d.LanguageCharSet[0]));
      }
      checkFontSubstitution();
      setCharSetFactor();
      const int cs = d.LanguageCharSet[0];
      // Headings in these character sets are capped at 14: a size of 18 becomes 14, while 12
      // stays. The second slot leaves the fonts alone.
      if ((cs == kTraditionalChineseCharSet || cs == kArabicCharSet || cs == kSimplifiedChineseCharSet) && d.ElementFont[kFontHeadings].Size > 14)
        d.ElementFont[kFontHeadings].Size = 14;
    }
    d.DocumentChanged = true;
    drawCalendar(true);
    // Reached when every step before it succeeded; after an exception the message is shown and the
    // dialog stays open for another choice.
    accept();
  } catch (const std::exception& e) {
    msgBox(QStringLiteral("0: ") + QString::fromLocal8Bit(e.what()), vbExclamation,
           QStringLiteral("Problem Selecting Language"));
  }
}

// Places everything in proportion to the dialog, with lower limits for small sizes. At 1000 by 600
// the gap is 12 and the buttons are 130 by 36 at x = 850: the upper four start at y = 12, 60, 108
// and 156, Cancel at 504 and OK at 552. The list ends at 522, with the check boxes at 528 and 555.
void Language::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int w = width(), h = height();
  const int bx = int(w * 0.85), bw = std::max(60, int(w * 0.13)), bh = std::max(24, int(h * 0.06));
  const int gap = std::max(4, int(h * 0.02));
  int y = gap;
  for (QPushButton* b : {CommandEdit, CommandAdd, CommandCopy, HelpButton}) {
    b->setGeometry(bx, y, bw, bh);
    y += bh + gap;
  }
  OKButton->setGeometry(bx, h - gap - bh, bw, bh);
  CancelButton->setGeometry(bx, h - 2 * (gap + bh), bw, bh);
  const int checkH = std::max(20, int(h * 0.045));
  const int listBottom = h - gap - 2 * checkH - gap;
  List1->setGeometry(gap, gap, bx - 2 * gap, std::max(40, listBottom - gap));
  CheckSupported->setGeometry(gap, listBottom + gap / 2, bx - 2 * gap, checkH);
  CheckLangDefault->setGeometry(gap, listBottom + gap / 2 + checkH, bx - 2 * gap, checkH);
}

}  // namespace dw
