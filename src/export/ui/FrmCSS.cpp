/*
 * Lets the user pick a background and four fonts and shows them at once on sample labels. The
 * handlers change design_ and then call showSamples, which paints everything from it, so design_
 * and not the widgets holds the current state. OK checks the file name, hands the design to
 * writeStyleSheet and keeps the link for whoever opened the window.
 */
#include "export/ui/FrmCSS.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "export/HtmlCalendar.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/Utilities.h"

namespace dw {

namespace {
// Index of CUSTOM, which follows the sixteen colours at 0 to 15; it must change with the length of
// that list.
constexpr int kCustomEntry = 16;

// Carries a sample into the form the font dialog and fontOf take. withColour keeps its default, so
// a caller who wants the dialog to offer a colour sets it.
FontChoice choiceOf(const StyleSample& s) {
  FontChoice c;
  c.name = s.fontName;
  c.size = s.size;
  c.bold = s.bold;
  c.italic = s.italic;
  c.underline = s.underline;
  c.strikeout = s.strikeout;
  c.colour = s.colour;
  return c;
}
}  // namespace

void AddQBColors(QComboBox* list) {
  // The order matters: ComboBGColor_Click takes an entry's index as the colour number and does not
  // read the item data.
  for (int i = 0; i < 16; ++i) list->addItem(qbColorNames(i), QVariant::fromValue(qbColour(i)));
}

frmCSS::frmCSS(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Create Cascading Style Sheet (CSS)"));
  setModal(true);

  Text1 = new QLineEdit(QStringLiteral("Style.css"));
  ComboBGColor = new QComboBox;
  auto* top = new QGridLayout;
  top->addWidget(new QLabel(QStringLiteral("File Name:")), 0, 0);
  top->addWidget(Text1, 0, 1);
  top->addWidget(new QLabel(QStringLiteral("Background Colour:")), 0, 2);
  top->addWidget(ComboBGColor, 0, 3);

  Frame1 = new QGroupBox(QStringLiteral("Fonts"));
  // Without this the group box would not paint the Window colour that showSamples gives it as the
  // page background.
  Frame1->setAutoFillBackground(true);
  auto* rows = new QGridLayout(Frame1);
  const char* captions[4] = {"Year Caption", "Month ", "Active Month", "Month (Mouseover)"};
  const char* samples[4] = {"2004", "January", "January", "January"};
  // Row i stands for design_.samples[i], so captions and samples must keep the order of that
  // array.
  for (int i = 0; i < 4; ++i) {
    Label2[i] = new QLabel(QString::fromLatin1(captions[i]));
    Labfont[i] = new QLabel(QString::fromLatin1(samples[i]));
    Command1[i] = new QPushButton(QStringLiteral("Change"));
    rows->addWidget(Label2[i], i, 0);
    rows->addWidget(Labfont[i], i, 1);
    rows->addWidget(Command1[i], i, 2);
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }

  CancelButton = new QPushButton(QStringLiteral("Cancel"));
  OKButton = new QPushButton(QStringLiteral("OK"));
  OKButton->setDefault(true);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(CancelButton);
  buttons->addWidget(OKButton);
  buttons->addStretch();
  auto* middle = new QHBoxLayout;
  middle->addWidget(Frame1, 1);
  middle->addLayout(buttons);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(middle);

  // Form_Load: the colour list, Silver, and the first free file name.
  AddQBColors(ComboBGColor);
  ComboBGColor->addItem(QStringLiteral("CUSTOM"));
  ComboBGColor->setCurrentIndex(7);
  // Called directly because activated is emitted for a user's choice and not by setCurrentIndex.
  // It puts colour 7 into the design and paints the samples for the first time.
  ComboBGColor_Click();
  Text1->setText(proposeStyleSheetName());

  // Activation, not every index change: choosing CUSTOM again asks again.
  connect(ComboBGColor, &QComboBox::activated, this, [this] { ComboBGColor_Click(); });
  connect(OKButton, &QPushButton::clicked, this, &frmCSS::OKButton_Click);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Entries 0 to 15 set their colour straight away; CUSTOM, or no entry at all, opens the colour
// picker. Cancelling the picker keeps the previous background, though the list goes on showing
// CUSTOM.
void frmCSS::ComboBGColor_Click() {
  const int index = ComboBGColor->currentIndex();
  if (index == kCustomEntry || index < 0) {
    if (auto c = pickColour(design_.background)) design_.background = *c;
  } else {
    design_.background = qbColour(index);
  }
  showSamples();
}

// Opens the font dialog with the sample's present font and colour. Cancelling leaves the sample
// untouched; otherwise all seven values are taken over before the samples are repainted.
void frmCSS::Command1_Click(int index) {
  StyleSample& s = design_.samples[size_t(index)];
  FontChoice initial = choiceOf(s);
  initial.withColour = true;
  const auto chosen = pickFontDialog(initial);
  if (!chosen) return;
  s.fontName = chosen->name;
  s.colour = chosen->colour;
  s.bold = chosen->bold;
  s.italic = chosen->italic;
  s.size = float(chosen->size);
  s.underline = chosen->underline;
  s.strikeout = chosen->strikeout;
  showSamples();
}

void frmCSS::OKButton_Click() {
  const QString name = Text1->text();
  // Sheets are direct children of the styles folder, so their links resolve.
  if (!isPlainHtmlName(name)) {
    // The window stays open with the name as typed, and link_ stays empty.
    msgBox(plainHtmlNameAdvice(QStringLiteral("style sheet a plain file name")),
           vbExclamation, QStringLiteral("Error during creating CSS File"));
    return;
  }
  // The sheet is linked whether it was written, kept (No to overwriting) or
  // could not be written (the message said so).
  writeStyleSheet(name, design_);
  // Set before accept, since the opener reads link() as soon as exec returns.
  link_ = styleSheetLink(name);
  accept();
}

void frmCSS::showSamples() {
  QPalette frame = Frame1->palette();
  // Only the Window role is replaced in a copy of the palette, so the frame's other colours stay
  // as they were.
  frame.setColor(QPalette::Window, QColor(colourToHex(design_.background)));
  Frame1->setPalette(frame);
  for (size_t i = 0; i < 4; ++i) {
    const StyleSample& s = design_.samples[i];
    Labfont[i]->setFont(fontOf(choiceOf(s)));
    QPalette p = Labfont[i]->palette();
    // Each label gets its own text colour, while the background behind it is the frame's.
    p.setColor(QPalette::WindowText, QColor(colourToHex(s.colour)));
    Labfont[i]->setPalette(p);
  }
}

}  // namespace dw
