#pragma once
// The language list in a list box (the language chooser) or a combo box (the
// wizard): filled from buildLanguageList, each entry's item number kept as its
// item data (Qt::UserRole).
#include <QComboBox>
#include <QListWidget>

namespace dw {

// Fills the list and selects the current language of the slot being chosen
// (the second when SecondLanguageChoice is set).
void listLanguages(QListWidget* list, bool supportedOnly);
void listLanguages(QComboBox* list, bool supportedOnly);

// Writes the selected entry into the slot; nothing when no entry is selected.
void setLanguageFromList(QListWidget* list, int slot);
void setLanguageFromList(QComboBox* list, int slot);

}  // namespace dw
