/*
 * Builds the fonts dialog from the document, holds the edits in its controls, and writes them back
 * when OK is pressed. The control arrays share one slot number with the document's ElementFont
 * records, and colour_ keeps the one value that has no control to hold it. The constructor fills
 * the face boxes, loads the stored records, then arranges the frames for the front page or for the
 * other pages. Changes of face, style or colour go through updateSample, which draws the sample
 * and leaves the document alone. OKButton_Click checks, stores, saves the ticked defaults and
 * redraws, in that order, because the later steps read what the earlier ones stored.
 */
#include "language/ui/FrmFonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "canvas/DrawTarget.h"
#include "document/CalendarTypes.h"
#include "document/Redraw.h"
#include "platform/CharSets.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/SettingsStore.h"

namespace dw {

namespace {
// Indexed by slot number, so a slot added to kFontElements needs its caption at the same position
// here.
const char* const kFrameCaptions[kFontElements] = {
    "Title Font",       "HeadersFont",           "Weekend Font",         "Weekday Font",     "Graphic Caption Font",
    "Day Label Font",   "Front Page Title Font", "Front Page Text Font", "Promotions Font",  "Extra Text Font"};

QString trueFalse(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// Ticked or greyed counts as on.
bool isOn(const QCheckBox* box) { return box->checkState() != Qt::Unchecked; }

// Splits the slots into two groups that are not shown together: these two on the front page, the
// others on the remaining pages.
bool isFrontPageSlot(int slot) { return slot == kFontFrontTitle || slot == kFontFrontText; }
}  // namespace

QStringList validFontFamilies(int charSet) {
  return QFontDatabase::families(charSetWritingSystem(charSet));
}

int faceEntry(const QComboBox* box, const QString& face) {
  // MatchFixedString ignores case, so a stored "arial" finds the entry "Arial".
  const int own = box->findText(face, Qt::MatchFixedString);
  // A blank face stays at -1 and is not resolved; otherwise a slot without a name would seem to
  // have chosen some family.
  if (own >= 0 || face.trimmed().isEmpty()) return own;
  return box->findText(resolvedFamily(face), Qt::MatchFixedString);
}

void FrmFonts::getValidFonts(QComboBox* box) const {
  box->clear();
  box->addItems(validFontFamilies(doc().LanguageCharSet[0]));
}

FrmFonts::FrmFonts(QWidget* parent) : QDialog(parent) {
  const Document& d = doc();
  const int charSet = d.LanguageCharSet[0];
  setWindowTitle(QStringLiteral("Available Fonts for Selected Character Set [") + getCharSetName(charSet) + u' ' +
                 QString::number(charSet) + u']');
  setModal(true);

  QStringList sizes;
  // Gives 6, 8, 10 and so on up to 32. The list only suggests sizes, since the box can be typed
  // in.
  for (int s = 6; s <= 32; s += 2) sizes << QString::number(s);
  sizes << QStringLiteral("36") << QStringLiteral("48") << QStringLiteral("60") << QStringLiteral("72");

  for (int n = 0; n < kFontElements; ++n) {
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    Frame1[n] = frame;
    Sample[n] = new QLabel(QString::fromLatin1(kFrameCaptions[n]), frame);
    Sample[n]->setMinimumHeight(28);
    ComboFontName[n] = new QComboBox(frame);
    ComboFontName[n]->setMinimumWidth(180);
    ComboSize[n] = new QComboBox(frame);
    ComboSize[n]->setEditable(true);
    ComboSize[n]->addItems(sizes);
    // The validator belongs to the box's line edit, which exists only once the box is editable, so
    // setEditable has to come first.
    ComboSize[n]->setValidator(new QIntValidator(1, 999, ComboSize[n]));
    CheckBold[n] = new QCheckBox(QStringLiteral("&Bold"), frame);
    CheckItalic[n] = new QCheckBox(QStringLiteral("&Italic"), frame);
    CheckUnderline[n] = new QCheckBox(QStringLiteral("Underline"), frame);
    CheckDefault[n] = new QCheckBox(QStringLiteral("Set as &Default"), frame);
    Image1[n] = new QPushButton(frame);
    Image1[n]->setToolTip(QStringLiteral("Change font colour"));
    Image1[n]->setFixedWidth(32);

    auto* grid = new QGridLayout(frame);
    grid->addWidget(Sample[n], 0, 0, 1, 4);
    grid->addWidget(ComboFontName[n], 1, 0, 1, 2);
    grid->addWidget(ComboSize[n], 1, 2);
    grid->addWidget(Image1[n], 1, 3);
    grid->addWidget(CheckBold[n], 2, 0);
    grid->addWidget(CheckItalic[n], 2, 1);
    grid->addWidget(CheckUnderline[n], 2, 2, 1, 2);
    grid->addWidget(CheckDefault[n], 3, 0, 1, 4);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    // The slot number is captured by value, so each signal redraws its own sample. The size box is
    // not connected, because the sample has a fixed size.
    connect(CheckBold[n], &QCheckBox::stateChanged, this, [this, n] { updateSample(n); });
    connect(CheckItalic[n], &QCheckBox::stateChanged, this, [this, n] { updateSample(n); });
    connect(CheckUnderline[n], &QCheckBox::stateChanged, this, [this, n] { updateSample(n); });
    connect(ComboFontName[n], &QComboBox::currentIndexChanged, this, [this, n] { updateSample(n); });
    connect(Image1[n], &QPushButton::clicked, this, [this, n] { Image1_Click(n); });
  }

  // Every box offers the same faces: the list is found once and copied.
  getValidFonts(ComboFontName[0]);
  // Adding faces to an empty box selects its first entry and already runs updateSample. The
  // loading loop below replaces that selection and the colour, so it must come after the filling.
  QStringList faces;
  for (int i = 0; i < ComboFontName[0]->count(); ++i) faces << ComboFontName[0]->itemText(i);
  for (int n = 1; n < kFontElements; ++n) ComboFontName[n]->addItems(faces);

  for (int n = 0; n < kFontElements; ++n) {
    const ElementFontRecord& f = d.ElementFont[n];
    colour_[n] = f.Color;
    // A stored face that is not installed shows the family drawn in its
    // place; one that is offered neither way leaves the box without a selection.
    const int entry = faceEntry(ComboFontName[n], f.Name);
    const bool own = entry >= 0 && ComboFontName[n]->itemText(entry).compare(f.Name, Qt::CaseInsensitive) == 0;
    substituteEntry_[n] = own ? -1 : entry;
    ComboFontName[n]->setCurrentIndex(entry);
    CheckBold[n]->setChecked(f.Bold);
    CheckItalic[n]->setChecked(f.Italic);
    CheckUnderline[n]->setChecked(f.Underline);
    ComboSize[n]->setCurrentText(QString::number(f.Size));
    // Needed although the setters above send signals: they send none when the value does not
    // change, and the colour has no signal at all.
    updateSample(n);
  }

  // Read once, here; slotChecked uses the same answer later, so the check on OK matches the frames
  // that were laid out.
  frontPage_ = view().PageIndex == 0;
  const int type = d.CalenderType;
  auto* frames = new QGridLayout;
  if (frontPage_) {
    // The two front-page frames in the places of the title and headings frames.
    frames->addWidget(Frame1[kFontFrontTitle], 0, 0);
    frames->addWidget(Frame1[kFontFrontText], 0, 1);
    // Hidden frames keep their loaded controls, because OK reads all slots and not just the
    // visible ones.
    for (int n = 0; n < kFontElements; ++n)
      if (!isFrontPageSlot(n)) Frame1[n]->hide();
  } else {
    int place = 0;
    for (int n = 0; n < kFontElements; ++n) {
      if (isFrontPageSlot(n)) {
        Frame1[n]->hide();
        continue;
      }
      // Fills two columns row by row: place 5 goes to row 2, column 1. Counting places apart from
      // slots leaves no gap where a front-page slot was skipped.
      frames->addWidget(Frame1[n], place / 2, place % 2);
      ++place;
    }
    // A caption or day label font that this calendar type does not use is greyed, which also
    // exempts it from the face check on OK.
    Frame1[kFontCaption]->setEnabled(hasPictures(type));
    Frame1[kFontDayLabel]->setEnabled(calendarTypeInfo(type).userLabels != UserLabelForm::None);
  }

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setDefault(true);
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  connect(OKButton, &QPushButton::clicked, this, &FrmFonts::OKButton_Click);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(frames);
  outer->addLayout(buttons);
}

void FrmFonts::updateSample(int slot) {
  QLabel* sample = Sample[slot];
  QFont font = sample->font();
  // Without a selection the sample keeps the family it had, as there is no name to set.
  if (ComboFontName[slot]->currentIndex() >= 0) font.setFamily(ComboFontName[slot]->currentText());
  font.setPointSize(10);
  font.setBold(isOn(CheckBold[slot]));
  font.setItalic(isOn(CheckItalic[slot]));
  font.setUnderline(isOn(CheckUnderline[slot]));
  sample->setFont(font);
  const QColor colour = vbColor(uint32_t(colour_[slot]));
  QPalette palette = sample->palette();
  palette.setColor(QPalette::WindowText, colour);
  sample->setPalette(palette);
  Image1[slot]->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
}

void FrmFonts::Image1_Click(int slot) {
  const auto chosen = pickColour(uint32_t(colour_[slot]));
  // No colour chosen leaves the slot and its sample as they were.
  if (!chosen) return;
  colour_[slot] = int(*chosen);
  updateSample(slot);
}

// True for the slots whose frames this page shows: on the front page the two front-page slots,
// elsewhere all the others.
bool FrmFonts::slotChecked(int slot) const { return frontPage_ == isFrontPageSlot(slot); }

void FrmFonts::OKButton_Click() {
  // The whole check runs before anything is written, so a refused OK leaves the document
  // untouched.
  for (int n = 0; n < kFontElements; ++n) {
    if (!slotChecked(n) || !Frame1[n]->isEnabled()) continue;
    if (ComboFontName[n]->currentIndex() < 0) {
      msgBox(QStringLiteral("You must select a font for all styles"), vbExclamation,
             QStringLiteral("Font Not Selected for One or More Styles"));
      return;
    }
  }
  Document& d = doc();
  bool changed = false;
  // Covers hidden and disabled slots too. Their controls still hold the values loaded from the
  // record, so writing them back does not alter the font.
  for (int n = 0; n < kFontElements; ++n) {
    ElementFontRecord f = d.ElementFont[n];
    // A slot whose box has no selection (hidden or disabled) keeps its face,
    // and so does one still on the family drawn in place of its face: the
    // calendar keeps naming the face it was made with.
    const int entry = ComboFontName[n]->currentIndex();
    if (entry >= 0 && entry != substituteEntry_[n]) f.Name = ComboFontName[n]->currentText();
    f.Bold = isOn(CheckBold[n]);
    f.Italic = isOn(CheckItalic[n]);
    f.Underline = isOn(CheckUnderline[n]);
    // The validator lets only digits through; an empty or zero size keeps the old one.
    const int size = ComboSize[n]->currentText().toInt();
    if (size > 0) f.Size = size;
    f.Color = colour_[n];
    // Has to be compared before the next line overwrites the stored record.
    if (!(f == d.ElementFont[n])) changed = true;
    d.ElementFont[n] = f;
  }
  for (int n = 0; n < kFontElements; ++n) {
    // Runs after the slots are stored, so a default gets the final values, including a kept face
    // name or size. Slot 4 in bold, for example, is saved as DefaultFontBold4 with the text True.
    if (!CheckDefault[n]->isChecked()) continue;
    const QString num = QString::number(n);
    const ElementFontRecord& f = d.ElementFont[n];
    const QString settings = QStringLiteral("Settings");
    saveSetting(settings, QStringLiteral("DefaultFont") + num, f.Name);
    saveSetting(settings, QStringLiteral("DefaultFontBold") + num, trueFalse(f.Bold));
    saveSetting(settings, QStringLiteral("DefaultFontItalic") + num, trueFalse(f.Italic));
    saveSetting(settings, QStringLiteral("DefaultFontUnderline") + num, trueFalse(f.Underline));
    // The colour is written as an unsigned decimal number, so pure red, with 255 in the lowest
    // byte, is saved as 255.
    saveSetting(settings, QStringLiteral("DefaultFontColor") + num, QString::number(uint32_t(f.Color)));
  }
  // The fonts are stored in the calendar file.
  if (changed) d.DocumentChanged = true;
  drawCalendar(true);
  accept();
}

}  // namespace dw
