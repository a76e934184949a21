/*
 * Links the language list's entries to the widgets that show them: the item number stored with
 * each row on filling is what the setters later hand on to the slot, so the visible text plays no
 * part in the choice.
 */
#include "language/ui/ModuleLanguage.h"

#include <QApplication>

#include "language/LanguageList.h"
#include "language/LanguageServices.h"

namespace dw {

namespace {
// Qt stacks override cursors, so each one set needs its own restore; the destructor gives it even
// when building the list throws.
struct WaitCursor {
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
int choiceSlot() { return SecondLanguageChoice ? 1 : 0; }
}  // namespace

void listLanguages(QListWidget* list, bool supportedOnly) {
  WaitCursor wait;
  list->clear();
  const QList<LanguageListEntry> entries = buildLanguageList(supportedOnly, LanguageListKind::ListBox);
  for (const auto& e : entries) {
    auto* item = new QListWidgetItem(e.text, list);
    item->setData(Qt::UserRole, e.itemNumber);
  }
  // Negative when no entry matches the slot's language; the list box then stays without a
  // selection.
  const int selected = languageListSelection(entries, choiceSlot());
  if (selected >= 0) {
    list->setCurrentRow(selected);
    list->scrollToItem(list->item(selected));
  }
}

void listLanguages(QComboBox* list, bool supportedOnly) {
  WaitCursor wait;
  list->clear();
  const QList<LanguageListEntry> entries = buildLanguageList(supportedOnly, LanguageListKind::ComboBox);
  // The combo box stores this number under Qt::UserRole by default, where currentData finds it.
  for (const auto& e : entries) list->addItem(e.text, e.itemNumber);
  const int selected = languageListSelection(entries, choiceSlot());
  if (selected >= 0) list->setCurrentIndex(selected);
}

void setLanguageFromList(QListWidget* list, int slot) {
  QListWidgetItem* item = list->currentItem();
  if (!item || !item->isSelected()) return;
  setLanguageFromList(item->data(Qt::UserRole).toInt(), slot);
}

void setLanguageFromList(QComboBox* list, int slot) {
  if (list->currentIndex() < 0) return;
  setLanguageFromList(list->currentData().toInt(), slot);
}

}  // namespace dw
