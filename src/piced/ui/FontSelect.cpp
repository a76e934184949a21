/*
 * Runs the modal font dialog: it fills the four choices from the master font, keeps a sample label
 * in step with them, and writes back to the editor state only when OK is pressed. Choosing a
 * character set goes through ComboCharset_Click to fillFontsForCharSet, which rebuilds the font
 * list and so changes the sample. The constructor fills and selects everything before it connects
 * the signals, so it calls ComboCharset_Click and updateSample itself.
 */
#include "piced/ui/FontSelect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "document/Document.h"
#include "language/LanguageExchange.h"
#include "platform/CharSets.h"
#include "platform/MsgBox.h"

namespace dw {

FontSelect::FontSelect(QWidget* parent, PicEdState& ed, bool& dbcsFont)
    : QDialog(parent), ed_(ed), dbcsFont_(dbcsFont) {
  setObjectName(QStringLiteral("FontSelect"));
  setWindowTitle(QStringLiteral("Select Font"));
  setModal(true);
  setFixedSize(497, 300);
  Labeldisp = new QLabel(this);
  Labeldisp->setGeometry(16, 8, 465, 73);
  Labeldisp->setFont(QFont(QStringLiteral("Sans Serif"), 12));
  auto* label1 = new QLabel(QStringLiteral("&Font"), this);
  label1->setGeometry(16, 84, 200, 18);
  Combofont = new QComboBox(this);
  Combofont->setGeometry(16, 104, 465, 26);
  label1->setBuddy(Combofont);
  auto* label2 = new QLabel(QStringLiteral("Font size"), this);
  label2->setGeometry(288, 140, 120, 18);
  ComboSize = new QComboBox(this);
  ComboSize->setEditable(true);
  ComboSize->setGeometry(288, 160, 89, 26);
  auto* label3 = new QLabel(QStringLiteral("Characterset"), this);
  label3->setGeometry(16, 196, 200, 18);
  ComboCharset = new QComboBox(this);
  ComboCharset->setGeometry(16, 216, 225, 26);
  CheckBold = new QCheckBox(QStringLiteral("Bold"), this);
  CheckBold->setGeometry(288, 216, 100, 24);
  CheckItalic = new QCheckBox(QStringLiteral("Italic"), this);
  CheckItalic->setGeometry(400, 216, 90, 24);
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  CancelButton->setGeometry(304, 264, 81, 25);
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setGeometry(400, 264, 81, 25);
  OKButton->setDefault(true);

  for (int s = 6; s <= 24; s += 2) ComboSize->addItem(QString::number(s));
  loadCharSets();

  // The master font's character set selects its entry (the first, so 0 is "Default").
  int entry = 0;
  for (int i = 0; i < ComboCharset->count(); ++i)
    if (ComboCharset->itemData(i).toInt() == ed_.fontCharSet) {
      entry = i;
      break;
    }
  ComboCharset->setCurrentIndex(entry);
  // Setting the index from code does not emit activated, so the font list is filled by hand here.
  // It has to be full before the lookup below, because filling it clears any earlier choice.
  ComboCharset_Click();
  // A face that is not installed shows as the one drawn in its place.
  int fontIndex = Combofont->findText(ed_.font.family(), Qt::MatchFixedString);
  if (fontIndex < 0) fontIndex = Combofont->findText(QFontInfo(ed_.font).family(), Qt::MatchFixedString);
  if (fontIndex >= 0) Combofont->setCurrentIndex(fontIndex);
  // The C locale writes a decimal point whatever the user's locale, and chosenSize reads with the
  // same one, so a size of 10.5 survives the round trip.
  ComboSize->setCurrentText(QLocale::c().toString(ed_.font.pointSizeF()));
  CheckBold->setChecked(ed_.font.bold());
  CheckItalic->setChecked(ed_.font.italic());
  updateSample();

  connect(ComboCharset, &QComboBox::activated, this, [this] { ComboCharset_Click(); });
  connect(Combofont, &QComboBox::currentTextChanged, this, [this] { updateSample(); });
  connect(ComboSize, &QComboBox::currentTextChanged, this, [this] {
    OKButton->setEnabled(chosenSize().has_value());
    updateSample();
  });
  connect(CheckBold, &QCheckBox::toggled, this, [this] { updateSample(); });
  connect(CheckItalic, &QCheckBox::toggled, this, [this] { updateSample(); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The character set number travels as item data; the constructor's search, ComboCharset_Click and
// OKButton_Click all read it back from there.
void FontSelect::loadCharSets() {
  for (const CharSetEntry& e : languageCharSetEntries()) ComboCharset->addItem(QString::fromLatin1(e.text), e.charSet);
}

void FontSelect::fillFontsForCharSet(int charSet) {
  Combofont->clear();
  Combofont->addItems(QFontDatabase::families(charSetWritingSystem(charSet)));
  if (Combofont->count() == 0) {
    msgBox(QStringLiteral("Sorry no suitable fonts are installed for this characterset (") +
               ComboCharset->currentText() + u')',
           vbExclamation);
    // An empty list falls back to the first entry and fills again. The nested call finds index 0
    // and refilling_ set, so a second empty list ends with its own message instead of going round
    // again.
    if (ComboCharset->currentIndex() != 0 && !refilling_) {
      refilling_ = true;
      ComboCharset->setCurrentIndex(0);
      ComboCharset_Click();
      refilling_ = false;
    }
    return;
  }
  Combofont->setCurrentIndex(0);
}

void FontSelect::ComboCharset_Click() { fillFontsForCharSet(ComboCharset->currentData().toInt()); }

std::optional<double> FontSelect::chosenSize() const {
  bool ok = false;
  const double v = QLocale::c().toDouble(ComboSize->currentText().trimmed(), &ok);
  // Written as a negated range so that a NaN, which fails both comparisons, is refused along with
  // 0.5 and 2000.
  if (!ok || !(v >= 1.0 && v <= 1999.0)) return std::nullopt;
  return v;
}

// Starts from the label's present font, so while the font list is empty or the size box holds no
// usable number the sample keeps its last family or size.
void FontSelect::updateSample() {
  QFont f = Labeldisp->font();
  if (!Combofont->currentText().isEmpty()) f.setFamily(Combofont->currentText());
  if (const auto size = chosenSize()) f.setPointSizeF(*size);
  f.setBold(CheckBold->isChecked());
  f.setItalic(CheckItalic->isChecked());
  Labeldisp->setFont(f);
  Labeldisp->setText(Combofont->currentText());
}

void FontSelect::OKButton_Click() {
  // The size is tested before the first write, so a refused size leaves the master font, its
  // character set and the caller's DBCS flag as they were.
  const auto size = chosenSize();
  if (!size) return;  // OK is disabled while the size is not one of 1-1999
  ed_.font.setFamily(Combofont->currentText());
  ed_.font.setPointSizeF(*size);
  ed_.font.setBold(CheckBold->isChecked());
  ed_.font.setItalic(CheckItalic->isChecked());
  ed_.fontCharSet = ComboCharset->currentData().toInt();
  dbcsFont_ = isCJKCharSet(ed_.fontCharSet);
  doc().DocumentChanged = true;
  accept();
}

}  // namespace dw
