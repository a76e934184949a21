/*
 * Collects the settings of a web calendar and passes them to htmlPreferencesOk when OK is pressed.
 * The constructor fills the texts and colours from the loaded preferences in values_. Colour
 * clicks write into values_ at once, whereas texts, tick boxes and the zoom stay in their widgets
 * until gather joins both into one set. The window closes if htmlPreferencesOk returns true, and
 * otherwise stays open for another try.
 */
#include "export/ui/HtmlPreferencesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "base/App.h"
#include "base/VbConv.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "export/StyleSheet.h"
#include "export/ui/FrmCSS.h"
#include "platform/Dialogs.h"
#include "platform/Utilities.h"

namespace dw {

namespace {
// The box is made without a parent; the layout it is added to hands it to the window, which then
// owns it.
QCheckBox* check(const QString& caption, const QString& tip, bool on) {
  auto* c = new QCheckBox(caption);
  c->setToolTip(tip);
  c->setChecked(on);
  return c;
}
}  // namespace

// Keeps a reference to pages, which must therefore outlive the window. values_ is loaded before
// the body runs, as the widgets below are filled from it.
HTMLPreferences::HTMLPreferences(PageDrawer& pages, std::function<float()> optimiseZoom, QWidget* parent)
    : QDialog(parent), pages_(pages), optimiseZoom_(std::move(optimiseZoom)), values_(loadHtmlPreferences()) {
  setObjectName(QStringLiteral("HTMLPreferences"));
  setWindowTitle(QStringLiteral("HTML Preferences"));
  setModal(true);
  const HtmlCalendarOptions& o = values_.options;
  auto* grid = new QGridLayout;
  // Counts grid rows; it is raised by the last widget placed in a row, so a new widget must go in
  // before that step or take a row of its own.
  int row = 0;
  Text1 = new QLineEdit(o.folderName);
  auto* folderLabel = new QLabel(QStringLiteral("&Subfolder Name for Web Calendar"));
  // The & in a label marks a shortcut only when the label has a buddy, which then receives the
  // focus.
  folderLabel->setBuddy(Text1);
  grid->addWidget(folderLabel, row, 0);
  grid->addWidget(Text1, row++, 1);
  const char* labels[3] = {"Web Page &Title", "Web Page &Description", "Web Page &Keywords (separated by commas)"};
  const char* tips[3] = {"Enter Titlle for Web Calendar", "Enter description of Web Calendar",
                         "Enter keywords separated by commas "};
  const char* saveTips[3] = {"Save Webpage Title to use again", "Save Webpage description to use again",
                             "Save Keywords to use again"};
  const QString texts[3] = {o.title, o.description, o.keywords};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(QString::fromLatin1(labels[i]));
    Text2[i] = new QLineEdit(texts[i]);
    Text2[i]->setToolTip(QString::fromLatin1(tips[i]));
    label->setBuddy(Text2[i]);
    // Starts unticked each time, so a text is saved as default only when the user asks. Indexes 0
    // to 2 are the texts, 3 the colours and 4 the style sheet; gather copies them to save in this
    // order.
    Check1[i] = check(QStringLiteral("Save as default"), QString::fromLatin1(saveTips[i]), false);
    grid->addWidget(label, row, 0);
    grid->addWidget(Text2[i], row, 1);
    grid->addWidget(Check1[i], row++, 2);
  }
  // These four boxes start from fixed states, not from values_, and gather overwrites the matching
  // options with whatever they show on OK.
  CheckPrint = check(QStringLiteral("Enable Printing"), QStringLiteral("Include printer icon to print current calendar page"), true);
  CheckFP = check(QStringLiteral("Front Page"), QStringLiteral("Include front (cover) page"), true);
  CheckTBorder = check(QStringLiteral("Table Border"), QStringLiteral("Include border around monthnames/weeknames"), false);
  CheckFullMonth = check(QStringLiteral("Full Month Name"), QString(), false);
  auto* options = new QHBoxLayout;
  for (QCheckBox* c : {CheckPrint, CheckFP, CheckTBorder, CheckFullMonth}) options->addWidget(c);
  grid->addLayout(options, row++, 0, 1, 3);

  ComboZoom = new QComboBox;
  ComboZoom->setToolTip(QStringLiteral("Set Clendar page size"));
  QSize screen(1024, 768);
  // Qt gives the size in device-independent pixels, so it is scaled back to real ones: 1280 x 720
  // at a ratio of 1.5 reads 1920 x 1080. The size set above serves when there is no screen.
  if (const QScreen* s = QGuiApplication::primaryScreen()) screen = s->size() * s->devicePixelRatio();
  ComboZoom->addItem(QStringLiteral("Optimised for %1 x %2").arg(screen.width()).arg(screen.height()));
  // The factor is shown as a whole percentage: 1.25 becomes 125%.
  ComboZoom->addItem(QStringLiteral("Using Current Zoom (%1%)").arg(qint64(vbRoundHalfEven(view().zoomFactor * 100.0))));
  // Only the index of the chosen entry is passed on, so the order counts: 0 is the optimised zoom,
  // 1 the current one, and 2 to 6 run from 200% down to 50%.
  for (const char* z : {"Using 200% Zoom", "Using 150% Zoom", "Using 100% Zoom", "Using 75% Zoom", "Using 50% Zoom"})
    ComboZoom->addItem(QString::fromLatin1(z));
  grid->addWidget(new QLabel(QStringLiteral("Calendar Page Size")), row, 0);
  grid->addWidget(ComboZoom, row++, 1);
  CheckStyle = check(QStringLiteral("Use Style Sheet"), QString(), false);
  grid->addWidget(CheckStyle, row++, 0);

  Frame1 = new QGroupBox(QStringLiteral("Set Colours for Web Page"));
  auto* colours = new QHBoxLayout(Frame1);
  PicBGColour = new QPushButton(QStringLiteral("    "));
  PicBGColour->setToolTip(QStringLiteral("Click to change background colour"));
  colours->addWidget(PicBGColour);
  const char* links[4] = {"&Hyperlink", "&Visited Hyperlink", "&Active Hyperlink", "Year Caption"};
  const char* linkTips[4] = {"Click to change Hyperlink Colour", "Click to change Visited Hyperlink Colour",
                             "Click to change Active Hyperlink Colour", "Click to change Caption Colour"};
  for (int i = 0; i < 4; ++i) {
    LabHL[i] = new QPushButton(QString::fromLatin1(links[i]));
    LabHL[i]->setFlat(true);
    LabHL[i]->setToolTip(QString::fromLatin1(linkTips[i]));
    colours->addWidget(LabHL[i]);
  }
  QFont caption = LabHL[3]->font();
  // Only the family is taken from the calendar's font; the size stays that of the button, so the
  // row keeps its height.
  caption.setFamily(doc().ElementFont[0].Name);
  LabHL[3]->setFont(caption);
  Check1[3] = check(QStringLiteral("Save Colours as default"), QStringLiteral("Save Colours to use again"), false);
  colours->addWidget(Check1[3]);
  Frame2 = new QGroupBox(QStringLiteral("CSS Style Sheet"));
  auto* css = new QGridLayout(Frame2);
  css->addWidget(new QLabel(QStringLiteral("Enter name and (relative) path of StyleSheet (*.css)")), 0, 0, 1, 3);
  TextCSS = new QLineEdit(values_.styleSheetText);
  TextCSS->setToolTip(QStringLiteral("Enter path and filename for Stylesheet"));
  css->addWidget(TextCSS, 1, 0, 1, 3);
  Command1 = new QPushButton(QStringLiteral("Browse ..."));
  cmdnewcss = new QPushButton(QStringLiteral("Create New CSS"));
  Check1[4] = check(QStringLiteral("Save as default"), QStringLiteral("Save Webpage Title to use again"), false);
  css->addWidget(Command1, 2, 0);
  css->addWidget(cmdnewcss, 2, 1);
  css->addWidget(Check1[4], 2, 2);
  // Matches the unticked style sheet box; its toggled signal has not been connected yet and would
  // not fire for the starting state.
  Frame2->hide();
  grid->addWidget(Frame1, row, 0, 1, 3);
  // Shares the grid row with Frame1, which works because just one of the two is shown at a time.
  grid->addWidget(Frame2, row++, 0, 1, 3);

  OKButton = new QPushButton(QStringLiteral("OK"));
  OKButton->setDefault(true);
  CancelButton = new QPushButton(QStringLiteral("Cancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  auto* all = new QVBoxLayout(this);
  all->addLayout(grid);
  all->addLayout(buttons);

  // Single page types offer neither link and caption colours nor these three options. The widgets
  // are hidden but still exist, so gather reads them as usual and finds, for example, CheckPrint
  // still ticked.
  if (isSinglePageType(doc().CalenderType))
    for (QWidget* w : {static_cast<QWidget*>(LabHL[0]), static_cast<QWidget*>(LabHL[1]),
                       static_cast<QWidget*>(LabHL[2]), static_cast<QWidget*>(LabHL[3]),
                       static_cast<QWidget*>(CheckFP), static_cast<QWidget*>(CheckTBorder),
                       static_cast<QWidget*>(CheckPrint)})
      w->hide();
  showColours();

  // Colours and a style sheet are alternatives on screen, but switching discards neither: the
  // hidden frame's values are still gathered.
  connect(CheckStyle, &QCheckBox::toggled, this, [this](bool on) {
    Frame2->setVisible(on);
    Frame1->setVisible(!on);
  });
  connect(PicBGColour, &QPushButton::clicked, this, [this] {
    // A cancelled picker gives no value, and the colour stays as it was.
    if (std::optional<uint32_t> c = pickColour(values_.options.background)) values_.options.background = *c;
    showColours();
  });
  for (int i = 0; i < 4; ++i)
    connect(LabHL[i], &QPushButton::clicked, this, [this, i] {
      // The order must match the captions of LabHL and the list in showColours: button 0 is link,
      // 1 visited, 2 active, 3 the caption text. The pointers lead into values_, so a choice is
      // stored directly.
      uint32_t* colour[4] = {&values_.options.link, &values_.options.visited, &values_.options.active,
                             &values_.options.text};
      if (std::optional<uint32_t> c = pickColour(*colour[i])) *colour[i] = *c;
      showColours();
    });
  connect(Command1, &QPushButton::clicked, this, [this] {
    FileDialogRequest request;
    request.title = QStringLiteral("Style Sheet");
    request.folder = styleSheetsFolder();
    request.filter = QStringLiteral("Style Sheets (*.css)|*.css");
    // Asks again while the answer holds a wildcard, which names no single file. Cancelling leaves
    // the address in TextCSS alone.
    for (;;) {
      std::optional<QString> name = openFileDialog(request);
      if (!name) return;
      if (name->contains(u'*') || name->contains(u'?')) continue;
      // The field holds an address for the web pages, so the chosen file's name is converted
      // first.
      TextCSS->setText(styleSheetAddressFor(*name));
      return;
    }
  });
  connect(cmdnewcss, &QPushButton::clicked, this, [this] {
    frmCSS editor(this);
    // The editor lives only in this block, so its link is read before it goes. On Cancel the
    // earlier address stays.
    if (editor.exec() == QDialog::Accepted) TextCSS->setText(editor.link());
  });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Repaints the five colour buttons from values_; it must run after each change there, as the
// buttons keep no colour value of their own.
void HTMLPreferences::showColours() {
  const HtmlCalendarOptions& o = values_.options;
  PicBGColour->setStyleSheet(QStringLiteral("background-color: %1").arg(colourToHex(o.background)));
  const uint32_t colours[4] = {o.link, o.visited, o.active, o.text};
  for (int i = 0; i < 4; ++i) LabHL[i]->setStyleSheet(QStringLiteral("color: %1").arg(colourToHex(colours[i])));
}

// Starts from a copy of values_, which brings the chosen colours along, and lays the widgets'
// contents over it. values_ itself stays unchanged, so OK can be pressed repeatedly with fresh
// input each time.
HtmlPreferencesValues HTMLPreferences::gather() const {
  HtmlPreferencesValues v = values_;
  v.options.folderName = Text1->text();
  v.options.title = Text2[0]->text();
  v.options.description = Text2[1]->text();
  v.options.keywords = Text2[2]->text();
  v.options.printing = CheckPrint->isChecked();
  v.options.frontPage = CheckFP->isChecked();
  v.options.tableBorder = CheckTBorder->isChecked();
  v.options.fullMonthNames = CheckFullMonth->isChecked();
  v.useStyleSheet = CheckStyle->isChecked();
  v.styleSheetText = TextCSS->text();
  v.zoomEntry = ComboZoom->currentIndex();
  // Check1 and save share their indexes, so ticking the colours box, number 3, sets save[3].
  for (int i = 0; i < 5; ++i) v.save[size_t(i)] = Check1[size_t(i)]->isChecked();
  return v;
}

void HTMLPreferences::OKButton_Click() {
  HtmlPreferencesValues v = gather();
  // v is passed as a local copy whose folder name may come back changed.
  const bool close = htmlPreferencesOk(pages_, v, optimiseZoom_);
  if (close) {
    accept();
    return;
  }
  // Of all the fields only this one is written back; the other entries stay as the user left them
  // for the next try.
  Text1->setText(v.options.folderName);  // an invalid name is emptied
}

}  // namespace dw
