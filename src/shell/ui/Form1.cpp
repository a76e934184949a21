/*
 * Builds the main window and ties its controls to their handlers. The constructor makes the menus
 * first, then the page frame, then the connections, because connecting looks up actions by name
 * and uses the frame's widgets. Checked and enabled states belong to the MenuState model;
 * syncMenus copies them one way to the actions, from the pairs that modelActions lists. The event
 * filter takes the wheel over the page, the typing in the year box and the right clicks on month
 * buttons. Whether a month is printed is stored in its button's font, not in a separate flag.
 */
#include "shell/ui/Form1.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>
#include <functional>

#include "base/App.h"
#include "calendar/DayLabelMenus.h"
#include "calendar/EventFiles.h"
#include "calendar/FeastNames.h"
#include "calendar/ui/FrmDayLabel.h"
#include "document/Association.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/NewCalendar.h"
#include "document/Properties.h"
#include "export/Clipboard.h"
#include "export/HtmlCalendar.h"
#include "export/PageExport.h"
#include "language/ui/CharFind.h"
#include "language/ui/LangEdit.h"
#include "page/PageSteps.h"
#include "print/LanguagePrintouts.h"
#include "print/ui/PrinterCommands.h"
#include "platform/Scanner.h"
#include "shell/ui/OpenDialog.h"
#include "shell/ui/PagePicture.h"

namespace dw {

namespace {
// The language windows, and what they need of the layers above them.
void installLanguageWindows() {
  installCharMapWindow();
  installLanguageEditor();
  // The hooks set here are static members, shared by the whole class, and their lambdas capture
  // nothing, so they do not depend on this Form1 staying alive.
  LangEdit::localeFeastWords = [](int lcid) {
    // The language environment is read at each call, so the words follow the language in force
    // then. The pair holds Easter first and Christmas second.
    const LanguageEnv env = currentLanguageEnv();
    return std::pair{getEasterName(lcid, false, env), getChristmasName(lcid, env)};
  };
  LangEdit::printLanguage = [](const QString& title, const LangEdit::Rows& head, const LangEdit::Rows& rows,
                                const QString& fontName) {
    printLabelledRows(title, head, rows, fontName);
    drawCalendar(true);
  };
  CharFind::printTable = [](const QString& title, const QString& fontName, const CharTable& table) {
    printCharTable(title, fontName, table);
    drawCalendar(true);
  };
}

// Design sizes of the frame, in screen pixels. The three toolbars and the
// navigator panel are equally high, so the page (placed below the month
// toolbar's height) clears whichever of them is shown.
constexpr int kScrollBarPx = 17;
// Each toolbar height is the row count times the button height plus 4: 57 + 4 = 61, 2 × 28 + 4 =
// 60 and 3 × 19 + 4 = 61. Changing one button height means working out the others again, or the
// toolbars stop matching.
constexpr int kMonthButtonPx = 57;    // one row: toolbar 61
constexpr int kWeekButtonPx = 28;     // two rows: toolbar 60
constexpr int kMultiMonthButtonPx = 19;  // three rows: toolbar 61
constexpr int kYearBoxWidthPx = 120;
constexpr int kYearBoxHeightPx = kMonthButtonPx + 4;
constexpr int kUpDownWidthPx = 18;
constexpr int kUpDownHeightPx = 26;
}  // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Daywright"));
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const double dx = s->logicalDotsPerInchX(), dy = s->logicalDotsPerInchY();
    // Units of 1/1440 inch per screen pixel: 96 dots per inch give 15. Without a primary screen,
    // or with a resolution of 0, the factors keep their initial values.
    if (dx > 0) px_ = 1440.0 / dx;
    if (dy > 0) py_ = 1440.0 / dy;
  }
  buildMenus();
  // A run that ends with its requests never shows this window: its menu bar,
  // whose making loads every picture format reader for one icon, waits until
  // the window is shown.
  if (!app().requestRunEnds()) makeMenuBar();
  buildFrame();
  // Runs after both builders: it indexes mnuPrevFiles, mnuGTMonth, mnuPerCent and mnuYearFormat,
  // which would still be empty lists, and connects to scroll bars and arrows whose pointers
  // buildFrame sets.
  connectMenus();
  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  setDocumentHost(this);
  installLanguageWindows();
  resize(1000, 760);
}

void Form1::makeMenuBar() {
  // The exchange empties barMenus_ before the loop, so a second call adds nothing. That lets
  // setVisible call this each time the window is shown, even when the constructor has already made
  // the bar. Menus appear in the order buildMenus created them.
  for (QMenu* m : std::exchange(barMenus_, {})) menuBar()->addMenu(m);
}

void Form1::setVisible(bool visible) {
  // The menus join the bar before the base class shows the window, so the first layout already
  // counts the bar's height. Hiding makes no bar.
  if (visible) makeMenuBar();
  QMainWindow::setVisible(visible);
}

Form1::~Form1() {
  waitForScannerCheck();
  // The host is withdrawn only if it is still this window; another one that has registered since
  // keeps its place. Left registered, the pointer would dangle.
  if (&documentHost() == this) setDocumentHost(nullptr);
}

// The lower zoom is applied once the drawing in progress has let go of the
// page picture.
bool Form1::lowerZoomAfterOverflow() {
  // Just notes the wish: the zoom itself stays as it is here. A negative answer from
  // reduceZoomEntry leaves the flag alone, and the method returns true either way.
  if (reduceZoomEntry(view().zoomFactor) >= 0) zoomStepPending_ = true;
  return true;
}

// Pairs menu actions with the model items whose state they show. An item missing from this list is
// not updated by the loop in syncMenus. The second half of each pair points into menus() itself,
// not to a copy, and the list is built afresh at each call.
QList<QPair<QAction*, MenuItem*>> Form1::modelActions() {
  MenuState& m = menus();
  // Actions are found by the name given to addItem or addMenu, so a name changed there must change
  // here too. syncMenus passes over a name that yields no action.
  QList<QPair<QAction*, MenuItem*>> list = {
      {action(QStringLiteral("mnuLandscape")), &m.mnuLandscape},
      {action(QStringLiteral("mnuBorderStyle")), &m.mnuBorderStyle},
      {action(QStringLiteral("mnuLayoutNoGrid")), &m.mnuLayoutNoGrid},
      {action(QStringLiteral("mnuPromotionInclude")), &m.mnuPromotionInclude},
      {action(QStringLiteral("mnuAmerican")), &m.mnuAmerican},
      {action(QStringLiteral("mnuNoSunday")), &m.mnuNoSunday},
      {action(QStringLiteral("mnuNoSaturday")), &m.mnuNoSaturday},
      {action(QStringLiteral("mnuLanguageBilingual")), &m.mnuLanguageBilingual},
      {action(QStringLiteral("mnuUseJulian")), &m.mnuUseJulian},
      {action(QStringLiteral("mnuDLMoon")), &m.mnuDLMoon},
      {action(QStringLiteral("mnuMultiMonth")), &m.mnuMultiMonth},
      {action(QStringLiteral("mnuPageHeight")), &m.mnuPageHeight},
      {action(QStringLiteral("mnuPageWidth")), &m.mnuPageWidth},
      {action(QStringLiteral("mnuCurrent")), &m.mnuCurrent},
      {action(QStringLiteral("mnuLastFile")), &m.mnuLastFile},
      {action(QStringLiteral("mnuWizard")), &m.mnuWizard},
      {action(QStringLiteral("mnuDisable")), &m.mnuDisable},
      {action(QStringLiteral("mnuUPArea")), &m.mnuUPArea},
      {action(QStringLiteral("mnuGraphics")), &m.mnuGraphics},
      {action(QStringLiteral("mnuFPBorder")), &m.mnuFPBorder},
  };
  const std::pair<const char*, MenuGroup<3>*> alignments[] = {
      {"mnuTitleAlignH", &m.mnuTitleAlignH},   {"mnuPromAlignH", &m.mnuPromAlignH},
      {"mnuExtraTextJustifyH", &m.mnuExtraTextJustifyH}, {"mnuFPTitleAlign", &m.mnuFPTitleAlign},
      {"mnuFPTextAlign", &m.mnuFPTextAlign}};
  // The digit after the stem is the index in the group: mnuPromAlignH with i = 2 gives the action
  // mnuPromAlignH2 and the item (*group)[2].
  for (const auto& [stem, group] : alignments)
    for (int i = 0; i < 3; ++i) list.append({action(QLatin1String(stem) + QString::number(i)), &(*group)[std::size_t(i)]});
  // Taken from the list that buildMenus filled, not looked up by name, so position i there must be
  // year format i. The zoom entries further down work the same way.
  for (int i = 0; i < 6; ++i) list.append({mnuYearFormat[i], &m.mnuYearFormat[i]});
  for (int i = 0; i < 3; ++i) {
    list.append({action(QStringLiteral("mnuDLWeekNos%1").arg(i)), &m.mnuDLWeekNos[i]});
    list.append({action(QStringLiteral("mnuDLdaylightsaving%1").arg(i)), &m.mnuDLdaylightsaving[i]});
  }
  for (int i = 0; i < 2; ++i) list.append({action(QStringLiteral("mnuDLChristian%1").arg(i)), &m.mnuDLChristian[i]});
  list.append({action(QStringLiteral("mnuDLOrthodox")), &m.mnuDLOrthodox});
  list.append({action(QStringLiteral("mnuDLIslamic")), &m.mnuDLIslamic});
  list.append({action(QStringLiteral("mnuDLJewish")), &m.mnuDLJewish});
  list.append({action(QStringLiteral("mnuEasterMark")), &m.mnuEasterMark});
  list.append({action(QStringLiteral("mnuPesachMark")), &m.mnuPesachMark});
  // This entry and the next two are not checkable in buildMenus, so for them the enabled state is
  // what shows. mnuDLNational is a submenu; its action is in the table because addMenu registers
  // it.
  list.append({action(QStringLiteral("mnuDLUserPref")), &m.mnuDLUserPref});
  list.append({action(QStringLiteral("mnuDLView")), &m.mnuDLView});
  list.append({action(QStringLiteral("mnuDLQuick")), &m.mnuDLQuick});
  list.append({action(QStringLiteral("mnuDLNational")), &m.mnuDLNational});
  for (int i = 0; i < 12; ++i)
    if (i != kNatSeparator)
      list.append({action(QStringLiteral("mnuDLNationalEvents%1").arg(i)), &m.mnuDLNationalEvents[i]});
  for (int i = 0; i < kZoomEntryCount; ++i) list.append({mnuPerCent[i], &m.mnuPerCent[i]});
  return list;
}

// Copies the model to the menus, never the other way. The commands in connectMenus hang on the
// triggered signal, which setChecked does not send, so a sync runs none of them. It must follow
// any change to the model that the menus should show, and it also corrects the mark that Qt flips
// by itself when a checkable entry is clicked.
void Form1::syncMenus() {
  const MenuState& m = menus();
  for (auto& [a, item] : modelActions()) {
    if (!a) continue;
    a->setChecked(item->checked);
    a->setEnabled(item->enabled);
  }
  if (!m.mnuDLOrthodox.caption.isEmpty()) action(QStringLiteral("mnuDLOrthodox"))->setText(m.mnuDLOrthodox.caption);
  // The 300% entry is never offered in the menu.
  mnuPerCent[5]->setVisible(false);
  // These four carry a caption as well as a state, so they are copied here and not through
  // modelActions. An empty caption hides the entry: with captions in the first two, the third and
  // fourth stay out of sight.
  for (int i = 0; i < 4; ++i) {
    mnuPrevFiles[i]->setText(m.mnuPrevFiles[i].caption);
    mnuPrevFiles[i]->setChecked(m.mnuPrevFiles[i].checked);
    mnuPrevFiles[i]->setVisible(!m.mnuPrevFiles[i].caption.isEmpty());
  }
}

// An entry made here is also put in actions_ under its name, which is how connectMenus and
// modelActions find it later. Names must be unique: a second entry with the same name would hide
// the first from such a search.
QAction* Form1::addItem(QMenu* m, const QString& name, const QString& caption, const QString& shortcut,
                        bool checkable) {
  auto* a = m->addAction(caption);
  a->setObjectName(name);
  if (!shortcut.isEmpty()) a->setShortcut(QKeySequence(shortcut));
  a->setCheckable(checkable);
  actions_.insert(name, a);
  return a;
}

QMenu* Form1::addMenu(QMenu* parent, const QString& name, const QString& caption) {
  // Without a parent the menu is owned by the window and waits in barMenus_ until makeMenuBar puts
  // it on the bar; with one, it becomes a submenu at once.
  QMenu* m = parent ? parent->addMenu(caption) : barMenus_.emplace_back(new QMenu(caption, this));
  m->setObjectName(name);
  m->menuAction()->setObjectName(name);
  menus_.insert(name, m);
  // The menu's own action goes into the action table too, so a submenu can be greyed by name like
  // a plain entry, as modelActions does with mnuDLNational.
  actions_.insert(name, m->menuAction());
  return m;
}

// Creates the entries in display order and connects nothing. The bar follows the order of the
// addMenu calls without a parent, so moving such a block moves its menu. Entries created in loops
// carry their index in the name, and the same index reaches the click handlers in connectMenus.
void Form1::buildMenus() {
  QMenu* file = addMenu(nullptr, QStringLiteral("mnuFile"), QStringLiteral("&File"));
  addItem(file, QStringLiteral("mnuFileOpenFileOpen"), QStringLiteral("&Open"), QStringLiteral("Ctrl+O"));
  addItem(file, QStringLiteral("mnuFileOpenTemplate"), QStringLiteral("&Open Template"), QStringLiteral("Ctrl+T"));
  addItem(file, QStringLiteral("mnuFileWizard"), QStringLiteral("Calendar Creation &Wizard"), QStringLiteral("F2"));
  file->addSeparator();
  addItem(file, QStringLiteral("mnuSave1"), QStringLiteral("Sa&ve "), QStringLiteral("Ctrl+S"));
  addItem(file, QStringLiteral("mnuSave"), QStringLiteral("Save &As ..."));
  file->addSeparator();
  addItem(file, QStringLiteral("mnuFileProperties"), QStringLiteral("Calendar Properties"));
  addItem(file, QStringLiteral("mnuPrint"), QStringLiteral("&Print"));
  addItem(file, QStringLiteral("mnuFilePrinterSETUP"), QStringLiteral("Printer Setup"));
  file->addSeparator();
  for (int i = 0; i < 4; ++i) {
    QAction* a = addItem(file, QStringLiteral("mnuPrevFiles%1").arg(i), QString(), QString(), true);
    a->setVisible(false);
    mnuPrevFiles.append(a);
  }
  file->addSeparator();
  addItem(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"));

  QMenu* edit = addMenu(nullptr, QStringLiteral("MnuEdit"), QStringLiteral("&Edit"));
  addItem(edit, QStringLiteral("mnuCopy"), QStringLiteral("&Copy Page to Clipboard"), QStringLiteral("Ctrl+C"));
  addItem(edit, QStringLiteral("mnuClearClip"), QStringLiteral("Clea&r Clipboard"))->setVisible(false);
  QMenu* select = addMenu(edit, QStringLiteral("mnuEditS"), QStringLiteral("&Select"));
  const char* selectCaptions[8] = {"Picture",    "Second Picture", "Calendar Block",       "Text Block",
                                   "Text Block 2", "Title",        "Promotional Picture",
                                   "Promotional Picture (2nd Month)"};
  // The position in selectCaptions is the argument mnuEditSelect_Click gets, so a caption moved to
  // another position would name a different element from the one its command selects.
  for (int i = 0; i < 8; ++i)
    addItem(select, QStringLiteral("mnuEditSelect%1").arg(i), QLatin1String(selectCaptions[i]));

  QMenu* display = addMenu(nullptr, QStringLiteral("mnuDisplay"), QStringLiteral("&Display"));
  QMenu* goTo = addMenu(display, QStringLiteral("mnuGoTo"), QStringLiteral("&Go to Page"));
  addItem(goTo, QStringLiteral("mnuNext"), QStringLiteral("&Next"), QStringLiteral("Ctrl+N"));
  addItem(goTo, QStringLiteral("mnuPrev"), QStringLiteral("&Previous"), QStringLiteral("Ctrl+B"));
  goTo->addSeparator();
  for (int i = 0; i <= 12; ++i)
    mnuGTMonth.append(addItem(goTo, QStringLiteral("mnuGTMonth%1").arg(i),
                              i == 0 ? QStringLiteral("&Front Page (Cover Sheet)") : QString()));
  addItem(display, QStringLiteral("mnuDisplayFP"), QStringLiteral("Front Page"));
  addItem(display, QStringLiteral("mnuDisplayOverview"), QStringLiteral("Overview"));
  // This check mark is not mirrored from the model: mnuNav is absent from modelActions, so it
  // starts checked and syncMenus leaves it alone.
  addItem(display, QStringLiteral("mnuNav"), QStringLiteral("&Navigator"), QString(), true)->setChecked(true);
  QMenu* zoom = addMenu(display, QStringLiteral("mnuZoom"), QStringLiteral("&Zoom"));
  for (int i = 0; i < kZoomEntryCount; ++i) {
    QAction* a = addItem(zoom, QStringLiteral("mnuPerCent%1").arg(i), zoomEntryCaption(i), QString(), true);
    // Entry 5 is created although it is hidden, so that the positions in mnuPerCent go on matching
    // the model's zoom entries.
    if (i == 5) a->setVisible(false);
    mnuPerCent.append(a);
  }
  zoom->addSeparator();
  addItem(zoom, QStringLiteral("mnuPageHeight"), QStringLiteral("View Page &Height"), QStringLiteral("Ctrl+H"), true);
  addItem(zoom, QStringLiteral("mnuPageWidth"), QStringLiteral("View Page &Width"), QStringLiteral("Ctrl+W"), true);
  addItem(display, QStringLiteral("mnuGraphics"), QStringLiteral("View &Graphics"), QString(), true);
  addItem(display, QStringLiteral("mnuUPArea"), QStringLiteral("Mark &Unprintable Area"), QString(), true);
  display->addSeparator();
  addItem(display, QStringLiteral("mnuRefresh"), QStringLiteral("Refresh"));
  display->addSeparator();
  addItem(display, QStringLiteral("mnuEaster"), QStringLiteral("When is &Easter?"));
  addItem(display, QStringLiteral("mnuPassover"), QStringLiteral("When is Pesach (Passover)?"));
  addItem(display, QStringLiteral("mnuHijra"), QStringLiteral("View Islamic Calendar"));
  addItem(display, QStringLiteral("mnuJ"), QStringLiteral("Julian2"))->setVisible(false);
  addItem(display, QStringLiteral("mnuViewJulian"), QStringLiteral("View Julian Calendar"));

  QMenu* layout = addMenu(nullptr, QStringLiteral("mnuLayout"), QStringLiteral("La&yout"));
  addItem(layout, QStringLiteral("mnuMultiMonth"), QStringLiteral("MultiMonth"), QStringLiteral("Ctrl+M"), true);
  layout->addSeparator();
  addItem(layout, QStringLiteral("mnuAmerican"), QStringLiteral("&Sunday Start to Week"), QString(), true);
  addItem(layout, QStringLiteral("mnuNoSunday"), QStringLiteral("Weekend Saturday Only"), QString(), true);
  addItem(layout, QStringLiteral("mnuNoSaturday"), QStringLiteral("Weekend Sunday Only"), QString(), true);
  layout->addSeparator();
  QMenu* titleAlign = addMenu(layout, QStringLiteral("mnuTitleAlign"), QStringLiteral("&Align Title"));
  for (int i = 0; i < 3; ++i)
    addItem(titleAlign, QStringLiteral("mnuTitleAlignH%1").arg(i),
            QString::fromLatin1(i == 0 ? "&Left" : i == 1 ? "&Centre" : "&Right"), QString(), true);
  QMenu* year = addMenu(layout, QStringLiteral("mnuYear"), QStringLiteral("&Year"));
  const char* formats[6] = {"Common &Era (CE) Only", "&Roman Numerals (CE)", "CE + User Defined Suffix",
                            "CE + &Hebrew",          "CE + &Islamic (Hijri)", "NONE"};
  // No action group makes these six exclusive here, so which of them carries a mark is settled by
  // the model and shown by syncMenus.
  for (int i = 0; i < 6; ++i)
    mnuYearFormat.append(
        addItem(year, QStringLiteral("mnuYearFormat%1").arg(i), QString::fromLatin1(formats[i]), QString(), true));
  mnuYearFormat[0]->setChecked(true);
  layout->addSeparator();
  addItem(layout, QStringLiteral("mnuLandscape"), QStringLiteral("&Landscape"), QString(), true);
  addItem(layout, QStringLiteral("mnuPaperSize"), QStringLiteral("Paper Si&ze"));
  addItem(layout, QStringLiteral("mnuMargins"), QStringLiteral("&Margins"), QStringLiteral("Ctrl+E"));
  QMenu* line = addMenu(layout, QStringLiteral("mnuLine"), QStringLiteral("Line St&yle"));
  addItem(line, QStringLiteral("mnuColLines"), QStringLiteral("&Colour"));
  addItem(line, QStringLiteral("mnuBorderStyle"), QStringLiteral("&Thick"), QString(), true);
  addItem(layout, QStringLiteral("mnuLayoutNoGrid"), QStringLiteral("No &Grid Lines"), QString(), true);
  QAction* l2 = layout->addSeparator();
  // A separator does not pass through addItem, so this one gets its name and its table entry by
  // hand; a search for L2 can then find it.
  l2->setObjectName(QStringLiteral("L2"));
  actions_.insert(QStringLiteral("L2"), l2);
  addItem(layout, QStringLiteral("mnuSetValue"), QStringLiteral("Set EDD"));

  QMenu* fonts = addMenu(nullptr, QStringLiteral("mnuFonts"), QStringLiteral("F&onts"));
  addItem(fonts, QStringLiteral("mnuLayoutFontsSelect"), QStringLiteral("&Select Fonts"), QStringLiteral("Ctrl+F"));
  addItem(fonts, QStringLiteral("mnuLayoutFontDefaultSize"),
          QStringLiteral("Use &Default Font Sizes for Chosen Paper Size"));
  fonts->addSeparator();
  addItem(fonts, QStringLiteral("mnuFontHighlight0"), QStringLiteral("Highlight Colour 1"));
  addItem(fonts, QStringLiteral("mnuFontHighlight1"), QStringLiteral("Highlight Colour 2"));
  fonts->addSeparator();
  addItem(fonts, QStringLiteral("mnuFontCellShading"), QStringLiteral("Cell Shading"));
  addItem(fonts, QStringLiteral("mnuFontShadeColour"), QStringLiteral("Set Cell Shade Colour"));

  QMenu* lang = addMenu(nullptr, QStringLiteral("mnuLangTop"), QStringLiteral("&Language"));
  addItem(lang, QStringLiteral("mnuLangSelect0"), QStringLiteral("Select Language ..."));
  addItem(lang, QStringLiteral("mnuLangSelect1"), QStringLiteral("Select 2nd Language..."));
  addItem(lang, QStringLiteral("mnuLanguageBilingual"), QStringLiteral("BILINGUAL"), QString(), true);
  lang->addSeparator();
  addItem(lang, QStringLiteral("mnuLang"), QStringLiteral("Default (System)"));
  lang->addSeparator();
  addItem(lang, QStringLiteral("mnuLangPreferred"), QStringLiteral("User &Preferred"));

  QMenu* dayLabels = addMenu(nullptr, QStringLiteral("mnuDayLabels"), QStringLiteral("D&ay Labels"));
  addItem(dayLabels, QStringLiteral("mnuDLUser"), QStringLiteral("USER DEFINED"));
  addItem(dayLabels, QStringLiteral("mnuDayLabEdit"), QStringLiteral("&Edit"));
  addItem(dayLabels, QStringLiteral("mnuDLQuick"), QStringLiteral("&Quick Entry"));
  addItem(dayLabels, QStringLiteral("mnuDLView"), QStringLiteral("&View"));
  addItem(dayLabels, QStringLiteral("mnuDLUserPref"), QStringLiteral("&Import User Preferred Events (userpref.txt)"));
  dayLabels->addSeparator();
  addItem(dayLabels, QStringLiteral("mnuEasterMark"), QStringLiteral("Mark &Easter (western)"), QString(), true);
  addItem(dayLabels, QStringLiteral("mnuPesachMark"), QStringLiteral("Mark &Pesach (Passover)"), QString(), true);
  dayLabels->addSeparator();
  addItem(dayLabels, QStringLiteral("mnuDLChristian0"), QStringLiteral("+ &Christian Events (western)"), QString(), true);
  addItem(dayLabels, QStringLiteral("mnuDLChristian1"), QStringLiteral("+ &Christian Events (western) Shortened"),
          QString(), true);
  addItem(dayLabels, QStringLiteral("mnuDLOrthodox"), QStringLiteral("+ Eastern &Orthodox Events (New Calendar)"),
          QString(), true);
  addItem(dayLabels, QStringLiteral("mnuDLIslamic"), QStringLiteral("+ &Islamic Events and Months (approx)"), QString(),
          true);
  addItem(dayLabels, QStringLiteral("mnuDLJewish"), QStringLiteral("+ &Jewish Events and Months"), QString(), true);
  dayLabels->addSeparator();
  QMenu* national = addMenu(dayLabels, QStringLiteral("mnuDLNational"), QStringLiteral("&National Events"));
  const char* nationalSets[12] = {"+ &British Events", "+ &Danish Events",    "+ Dutch Events",     "+ &French Events",
                                  "+ &German Events",  "+ &Icelandic Events", "+ &Norwegian Events", "+ &Spanish Events",
                                  "-",                 "+ &Canadian Events",  "+ &Mexican",         "+ &US Events"};
  // The separator uses up its index instead of shifting the rest, so name, caption and model item
  // share one number: Canadian Events is mnuDLNationalEvents9 although only eight commands stand
  // before it.
  for (int i = 0; i < 12; ++i) {
    if (i == kNatSeparator) {
      national->addSeparator();
      continue;
    }
    addItem(national, QStringLiteral("mnuDLNationalEvents%1").arg(i), QString::fromLatin1(nationalSets[i]), QString(),
            true);
  }
  dayLabels->addSeparator();
  addItem(dayLabels, QStringLiteral("mnuDLMoon"), QStringLiteral("&Moon Phases"), QString(), true);
  dayLabels->addSeparator();
  const char* weekNos[3] = {"Week Numbers (&ISO 8601)", "&Week Numbers (American)", "U&K Inland Revenue Tax Week"};
  for (int i = 0; i < 3; ++i)
    addItem(dayLabels, QStringLiteral("mnuDLWeekNos%1").arg(i), QString::fromLatin1(weekNos[i]), QString(), true);
  dayLabels->addSeparator();
  const char* dst[3] = {"&Daylight Saving (European)", "Da&ylight Saving (N American)", "Daylight Saving (Au&stralia)"};
  for (int i = 0; i < 3; ++i)
    addItem(dayLabels, QStringLiteral("mnuDLdaylightsaving%1").arg(i), QString::fromLatin1(dst[i]), QString(), true);
  buildPageCommandMenus();
  QMenu* exp = addMenu(nullptr, QStringLiteral("mnuExport"), QStringLiteral("E&xport"));
  addItem(exp, QStringLiteral("mnuExportPageAs"), QStringLiteral("Export &Page As . . ."));
  addItem(exp, QStringLiteral("mnuExportMultipage"), QStringLiteral("Export &Calendar As . . ."));
  addItem(exp, QStringLiteral("mnuExportMultipage10y"), QStringLiteral("Export &10 year Calendar As . . ."));
  exp->addSeparator();
  addItem(exp, QStringLiteral("mnuHTMLCreate"), QStringLiteral("Create &Web Calendar "));
  addMenu(exp, QStringLiteral("mnuHTMLOpen"), QStringLiteral("Open Web Calendar"));
  QMenu* organise = addMenu(exp, QStringLiteral("mnuHTMLOrganise"), QStringLiteral("Organise Web Calendars"));
  addMenu(organise, QStringLiteral("mnuHTMLDelete"), QStringLiteral("Delete Web Calendar"));
  addMenu(organise, QStringLiteral("mnuHTMLCopyFolder"), QStringLiteral("Copy web calendar to folder…"));
  addItem(organise, QStringLiteral("mnuHTMLExplore0"), QStringLiteral("Open Web Calendars Folder"));
  addItem(organise, QStringLiteral("mnuHTMLExplore1"), QStringLiteral("Open CSS Styles Folder"));
  exp->addSeparator();
  addItem(exp, QStringLiteral("mnuDisable"), QStringLiteral("Disable Calendar (for sample)"), QString(), true);
  QMenu* pref = addMenu(nullptr, QStringLiteral("mnuPref"), QStringLiteral("P&references"));
  addItem(pref, QStringLiteral("mnuPrefAssoc"), QStringLiteral("&Associate *.cld Files"));
  addItem(pref, QStringLiteral("mnuPrefFileLoc"), QStringLiteral("&Set Preferred File Location"));
  pref->addSeparator();
  addItem(pref, QStringLiteral("mnuCurrent"), QStringLiteral("Open at current date"), QString(), true);
  addItem(pref, QStringLiteral("mnuLastFile"), QStringLiteral("Open at &Last file"), QString(), true);
  addItem(pref, QStringLiteral("mnuWizard"), QStringLiteral("Open wth &Wizard"), QString(), true);
  pref->addSeparator();
  addItem(pref, QStringLiteral("mnuUseJulian"), QStringLiteral("Use Julian Calendar for Eastern Orthodox Events"),
          QString(), true);
  buildHelpMenu();
}

// Shared by the month, multi-month and week buttons. The caller fixes the height to suit its
// toolbar, and the width is left as it was. The event filter installed here is what brings a right
// click to eventFilter; a button made without it would miss that.
QPushButton* Form1::makeButton(QWidget* parent, const QString& name, const QString& caption, int heightPx) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  // A click leaves the keyboard focus where it is, so pressing a button does not by itself take
  // the focus from Text1 and run Text1_LostFocus.
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoDefault(false);
  b->resize(b->width(), heightPx);
  b->installEventFilter(this);
  return b;
}

// No Qt layout is set for the children of client. Qt stacks later children above earlier ones, so
// Pic1 lies over Pic2, and the scroll bars, year box and toolbars lie over both; changing the
// order of creation changes what covers what.
void Form1::buildFrame() {
  client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setAutoFillBackground(true);
  QPalette pal = client->palette();
  pal.setColor(QPalette::Window, QColor(128, 128, 128));
  client->setPalette(pal);
  setCentralWidget(client);

  Pic2 = new PagePicture(QStringLiteral("Pic2"), client);
  Pic2->hide();
  Pic1 = new PagePicture(QStringLiteral("Pic1"), client);
  for (QWidget* w : {static_cast<QWidget*>(Pic1), static_cast<QWidget*>(Pic2), client}) w->installEventFilter(this);

  VScroll1 = new QScrollBar(Qt::Vertical, client);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  VScroll1->resize(kScrollBarPx, 100);
  HScroll1 = new QScrollBar(Qt::Horizontal, client);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  HScroll1->resize(100, kScrollBarPx);
  for (QScrollBar* s : {VScroll1, HScroll1}) {
    s->setSingleStep(100);
    s->setPageStep(200);
    s->setFocusPolicy(Qt::NoFocus);
  }

  PicYearBox = new QWidget(client);
  PicYearBox->setObjectName(QStringLiteral("PicYearBox"));
  PicYearBox->setAutoFillBackground(true);
  PicYearBox->resize(kYearBoxWidthPx, kYearBoxHeightPx);
  UpDown1 = new QWidget(PicYearBox);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setGeometry(0, 0, kUpDownWidthPx, kUpDownHeightPx);
  UpDown1Up = new QToolButton(UpDown1);
  UpDown1Up->setObjectName(QStringLiteral("UpDown1Up"));
  UpDown1Up->setArrowType(Qt::UpArrow);
  UpDown1Up->setGeometry(0, 0, kUpDownWidthPx, kUpDownHeightPx / 2);
  UpDown1Down = new QToolButton(UpDown1);
  UpDown1Down->setObjectName(QStringLiteral("UpDown1Down"));
  UpDown1Down->setArrowType(Qt::DownArrow);
  UpDown1Down->setGeometry(0, kUpDownHeightPx / 2, kUpDownWidthPx, kUpDownHeightPx / 2);
  for (QToolButton* b : {UpDown1Up, UpDown1Down}) b->setFocusPolicy(Qt::NoFocus);
  // Set before connectMenus attaches textChanged, so this first text does not run Text1_Change.
  Text1 = new QLineEdit(QStringLiteral("1996"), PicYearBox);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setAlignment(Qt::AlignCenter);
  Text1->setMaxLength(4);
  Text1->installEventFilter(this);
  LabelMonth = new QLabel(PicYearBox);
  LabelMonth->setObjectName(QStringLiteral("LabelMonth"));
  LabelMonth->setAlignment(Qt::AlignCenter);
  LabelMonth->installEventFilter(this);

  ToolPicMonth = new QWidget(client);
  ToolPicMonth->setObjectName(QStringLiteral("ToolPicMonth"));
  ToolPicMonthExt = new QWidget(client);
  ToolPicMonthExt->setObjectName(QStringLiteral("ToolPicMonthExt"));
  // The visibility of this toolbar is also read as state: connectMenus hands it to the day-label
  // editor.
  ToolPicMonthExt->hide();
  PicToolWeek = new QWidget(client);
  PicToolWeek->setObjectName(QStringLiteral("PicToolWeek"));
  PicToolWeek->hide();
  for (QWidget* w : {ToolPicMonth, ToolPicMonthExt, PicToolWeek}) w->setAutoFillBackground(true);

  // Button 0 of each array belongs to the design; the others are created at start-up.
  cmdMonth.append(makeButton(ToolPicMonth, QStringLiteral("cmdMonth0"), QStringLiteral("Front"), kMonthButtonPx));
  cmdMonthExt.append(
      makeButton(ToolPicMonthExt, QStringLiteral("cmdMonthExt0"), QStringLiteral("Front"), kMultiMonthButtonPx));
  CommandWeek.append(makeButton(PicToolWeek, QStringLiteral("CommandWeek0"), QStringLiteral("F"), kWeekButtonPx));
  // The number given to the handler is the button's position in its list. Buttons added later need
  // their own connection, since these three cover position 0 alone.
  connect(cmdMonth[0], &QPushButton::clicked, this, [this] { cmdMonth_Click(0); });
  connect(cmdMonthExt[0], &QPushButton::clicked, this, [this] { cmdMonthExt_Click(0); });
  connect(CommandWeek[0], &QPushButton::clicked, this, [this] { CommandWeek_Click(0); });
  buildMarkerAreas();
}

void Form1::mnuFileOpenTemplate_Click() {
  // The gallery starts its new calendar itself, which goes to the first page.
  DragEnd();
  OpenDialog gallery(this);
  gallery.exec();
}

void Form1::connectMenus() {
  auto on = [this](const QString& name, auto slot) {
    // The name is resolved at run time, so a misspelt one still compiles; with no action found, Qt
    // prints a warning and the command stays unconnected. Passing this as the context ends the
    // connection with the window.
    connect(action(name), &QAction::triggered, this, slot);
  };
  // Goes through close, so leaving by the menu passes the same close event as the window's own
  // close button.
  on(QStringLiteral("mnuExit"), [this] { close(); });
  on(QStringLiteral("mnuFileOpenFileOpen"), [this] { OpenCldFile(); });
  on(QStringLiteral("mnuFileWizard"), [] { mnuFileWizard_Click(); });
  on(QStringLiteral("mnuFileOpenTemplate"), [this] { mnuFileOpenTemplate_Click(); });
  on(QStringLiteral("mnuSave1"), [this] { mnuSave1_Click(); });
  on(QStringLiteral("mnuSave"), [this] { mnuSave_Click(); });
  for (int i = 0; i < 4; ++i) connect(mnuPrevFiles[i], &QAction::triggered, this, [this, i] { mnuPrevFiles_Click(i); });
  on(QStringLiteral("mnuNext"), [this] { mnuNext_Click(); });
  on(QStringLiteral("mnuPrev"), [this] { mnuPrev_Click(); });
  for (int i = 0; i <= 12; ++i) connect(mnuGTMonth[i], &QAction::triggered, this, [this, i] { mnuGTMonth_Click(i); });
  on(QStringLiteral("mnuDisplayFP"), [this] { mnuDisplayFP_Click(); });
  on(QStringLiteral("mnuDisplayOverview"), [this] { mnuDisplayOverview_Click(); });
  on(QStringLiteral("mnuNav"), [this] { mnuNav_Click(); });
  on(QStringLiteral("mnuMultiMonth"), [this] { mnuMultiMonth_Click(); });
  for (int i = 0; i < kZoomEntryCount; ++i)
    connect(mnuPerCent[i], &QAction::triggered, this, [this, i] { mnuPerCent_Click(i); });
  on(QStringLiteral("mnuPageHeight"), [this] { mnuPageHeight_Click(); });
  on(QStringLiteral("mnuPageWidth"), [this] { mnuPageWidth_Click(); });
  on(QStringLiteral("mnuUPArea"), [this] { mnuUPArea_Click(); });
  on(QStringLiteral("mnuRefresh"), [this] { mnuRefresh_Click(); });
  on(QStringLiteral("mnuAmerican"), [this] { mnuAmerican_Click(); });
  on(QStringLiteral("mnuNoSunday"), [this] { mnuNoSunday_Click(); });
  on(QStringLiteral("mnuNoSaturday"), [this] { mnuNoSaturday_Click(); });
  on(QStringLiteral("mnuLayoutNoGrid"), [this] { mnuLayoutNoGrid_Click(); });
  on(QStringLiteral("mnuBorderStyle"), [this] { mnuBorderStyle_Click(); });
  on(QStringLiteral("mnuColLines"), [this] { mnuColLines_Click(); });
  for (int i = 0; i < 2; ++i)
    on(QStringLiteral("mnuFontHighlight%1").arg(i), [this, i] { mnuFontHighlight_Click(i); });
  on(QStringLiteral("mnuFontShadeColour"), [this] { mnuFontShadeColour_Click(); });
  on(QStringLiteral("mnuFontCellShading"), [this] { mnuFontCellShading_Click(); });
  for (int i = 0; i < 6; ++i)
    connect(mnuYearFormat[i], &QAction::triggered, this, [this, i] { mnuYearFormat_Click(i); });
  on(QStringLiteral("mnuSetValue"), [this] { mnuSetValue_Click(); });
  on(QStringLiteral("mnuLayoutFontDefaultSize"), [this] { mnuLayoutFontDefaultSize_Click(); });
  on(QStringLiteral("mnuLayoutFontsSelect"), [this] { mnuLayoutFontsSelect_Click(); });
  on(QStringLiteral("mnuDisable"), [this] { mnuDisable_Click(); });
  on(QStringLiteral("mnuExportMultipage"), [this] { exportMultipage(); });
  on(QStringLiteral("mnuExportPageAs"), [this] { mnuExportPageAs_Click(exportPages()); });
  on(QStringLiteral("mnuExportMultipage10y"), [this] { exportTenYears(); });
  on(QStringLiteral("mnuHTMLCreate"), [this] { mnuHTMLCreate_Click(); });
  on(QStringLiteral("mnuHTMLExplore0"), [] { exploreHtmlFolder(0); });
  on(QStringLiteral("mnuHTMLExplore1"), [] { exploreHtmlFolder(1); });
  connect(menu(QStringLiteral("mnuExport")), &QMenu::aboutToShow, this, [this] { mnuExport_Click(); });
  // The Edit menu: the page on the clipboard, and page elements chosen by name.
  auto showClearClip = [this] {
    // Shown or hidden, not greyed: the model's enabled state decides whether the entry is there at
    // all. It is read after the command, which may have changed it.
    action(QStringLiteral("mnuClearClip"))->setVisible(menus().mnuClearClip.enabled);
  };
  on(QStringLiteral("mnuCopy"), [this, showClearClip] {
    mnuCopy_Click(exportPages());
    showClearClip();
  });
  on(QStringLiteral("mnuClearClip"), [showClearClip] {
    mnuClearClip_Click();
    showClearClip();
  });
  connect(menu(QStringLiteral("MnuEdit")), &QMenu::aboutToShow, this, [this] {
    // A drag is ended before anything else. MnuEdit_Click then brings the model's items up to
    // date, and the loop copies them because mnuEditSelect is not in modelActions.
    DragEnd();
    MnuEdit_Click();
    for (int i = 0; i < 8; ++i)
      action(QStringLiteral("mnuEditSelect%1").arg(i))->setEnabled(menus().mnuEditSelect[i].enabled);
  });
  for (int i = 0; i < 8; ++i) on(QStringLiteral("mnuEditSelect%1").arg(i), [this, i] { mnuEditSelect_Click(i); });
  // The Day Labels commands change the model, mark the calendar and redraw.
  auto dayLabel = [this](const QString& name, std::function<void()> command) {
    // A command given to dayLabel is followed by a sync. Qt has already flipped the mark of a
    // checkable entry when triggered arrives, so the sync is what puts back a mark the model did
    // not take over, and it updates related entries such as the other week-number kinds.
    connect(action(name), &QAction::triggered, this, [this, command] {
      command();
      syncMenus();
    });
  };
  for (int i = 0; i < 3; ++i) {
    dayLabel(QStringLiteral("mnuDLWeekNos%1").arg(i), [i] { mnuDLWeekNos_Click(i); });
    dayLabel(QStringLiteral("mnuDLdaylightsaving%1").arg(i), [i] { mnuDLdaylightsaving_Click(i); });
  }
  for (int i = 0; i < 2; ++i) dayLabel(QStringLiteral("mnuDLChristian%1").arg(i), [i] { mnuDLChristian_Click(i); });
  dayLabel(QStringLiteral("mnuDLMoon"), [] { mnuDLMoon_Click(); });
  dayLabel(QStringLiteral("mnuDLOrthodox"), [] { mnuDLOrthodox_Click(); });
  dayLabel(QStringLiteral("mnuDLIslamic"), [] { mnuDLIslamic_Click(); });
  dayLabel(QStringLiteral("mnuDLJewish"), [] { mnuDLJewish_Click(); });
  dayLabel(QStringLiteral("mnuDayLabEdit"), [this] {
    FrmDayLabel editor(this, ToolPicMonthExt->isVisible());
    editor.exec();
    drawCalendar(true);
  });
  dayLabel(QStringLiteral("mnuDLQuick"), [] { mnuDLQuick_Click(); });
  dayLabel(QStringLiteral("mnuDLView"), [] { mnuDLView_Click(); });
  dayLabel(QStringLiteral("mnuDLUserPref"), [] { mnuDLUserPref_Click(); });
  dayLabel(QStringLiteral("mnuEasterMark"), [] { mnuEasterMark_Click(); });
  dayLabel(QStringLiteral("mnuPesachMark"), [] { mnuPesachMark_Click(); });
  for (int i = 0; i < 12; ++i)
    if (i != kNatSeparator)
      dayLabel(QStringLiteral("mnuDLNationalEvents%1").arg(i), [i] { mnuDLNationalEvents_Click(i); });
  connect(menu(QStringLiteral("mnuDayLabels")), &QMenu::aboutToShow, this, [this] {
    // The dw:: prefix names the namespace function directly; unqualified, a Form1 member of the
    // same name would be found first. The signal comes before the menu appears, so the synced
    // states are the ones the user sees.
    dw::mnuDayLabels_Click();
    syncMenus();
  });
  on(QStringLiteral("mnuPrint"), [this] { mnuPrint_Click(this); });
  on(QStringLiteral("mnuFilePrinterSETUP"), [this] { mnuFilePrinterSETUP_Click(this); });
  on(QStringLiteral("mnuPaperSize"), [this] { mnuPaperSize_Click(this); });
  on(QStringLiteral("mnuLandscape"), [this] {
    mnuLandscape_Click();
    // mnuLandscape is checkable but not connected through dayLabel, so it needs its own sync after
    // the click.
    syncMenus();
  });
  on(QStringLiteral("mnuMargins"), [this] { mnuMargins_Click(this); });
  for (int i = 0; i < 2; ++i) on(QStringLiteral("mnuLangSelect%1").arg(i), [this, i] { mnuLangSelect_Click(i); });
  on(QStringLiteral("mnuLanguageBilingual"), [this] { mnuLanguageBilingual_Click(); });
  on(QStringLiteral("mnuLang"), [this] { mnuLang_Click(); });
  on(QStringLiteral("mnuLangPreferred"), [this] { mnuLangPreferred_Click(); });
  on(QStringLiteral("mnuFileProperties"), [] { mnuFileProperties_Click(); });
  on(QStringLiteral("mnuPrefAssoc"), [] { mnuPrefAssoc_Click(); });
  on(QStringLiteral("mnuPrefFileLoc"), [] { mnuPrefFileLoc_Click(); });
  on(QStringLiteral("mnuCurrent"), [this] { mnuCurrent_Click(); });
  on(QStringLiteral("mnuLastFile"), [this] { mnuLastFile_Click(); });
  on(QStringLiteral("mnuWizard"), [this] { mnuWizard_Click(); });
  on(QStringLiteral("mnuEaster"), [this] { mnuEaster_Click(); });
  on(QStringLiteral("mnuPassover"), [this] { mnuPassover_Click(); });
  on(QStringLiteral("mnuHijra"), [this] { mnuHijra_Click(); });
  on(QStringLiteral("mnuJ"), [this] { mnuJ_Click(); });
  on(QStringLiteral("mnuViewJulian"), [this] { mnuViewJulian_Click(); });
  on(QStringLiteral("mnuUseJulian"), [this] { mnuUseJulian_Click(); });
  // Opening a menu sets its items for the calendar type and the page shown.
  connect(menu(QStringLiteral("mnuDisplay")), &QMenu::aboutToShow, this, [this] { mnuDisplay_Click(); });
  connect(menu(QStringLiteral("mnuLayout")), &QMenu::aboutToShow, this, [this] { mnuLayout_Click(); });
  connect(menu(QStringLiteral("mnuFonts")), &QMenu::aboutToShow, this, [this] { mnuFonts_Click(); });
  connect(menu(QStringLiteral("mnuLangTop")), &QMenu::aboutToShow, this, [this] { mnuLangTop_Click(); });

  connectPageCommandMenus();
  // valueChanged is also sent when code sets the value or a new range forces another one, not just
  // when the user scrolls, so VScroll1_Change and HScroll1_Change run then too unless signals are
  // blocked.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
  connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
  connect(UpDown1Up, &QToolButton::clicked, this, [this] { UpDown1_UpClick(); });
  connect(UpDown1Down, &QToolButton::clicked, this, [this] { UpDown1_DownClick(); });
  // textChanged reports changes made by code as well as typing, so setting the year text runs
  // Text1_Change unless signals are blocked.
  connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
}

// The strike-out of the caption is the stored state itself: struck out counts as not printed. Code
// that gives a button a new font must carry the strike-out over, or the choice is lost.
bool Form1::isPrinted(const QPushButton* button) { return !button->font().strikeOut(); }

// An index without a button counts as printed. While cmdMonth holds just button 0,
// monthButtonPrinted(5) is true, and so is monthButtonPrinted(-1).
bool Form1::monthButtonPrinted(int i) const { return i < 0 || i >= cmdMonth.size() || isPrinted(cmdMonth[i]); }

// Sets the state through the font, where isPrinted reads it; the red background is just for the
// eye. An empty style sheet gives the button its normal look back.
void Form1::setPrinted(QPushButton* button, bool printed) {
  QFont f = button->font();
  f.setStrikeOut(!printed);
  button->setFont(f);
  button->setStyleSheet(printed ? QString() : QStringLiteral("QPushButton { background-color: #FF0000; }"));
}

// Measured on client, so the menu and status bars are not counted, and given in the 1/1440 inch
// units of px_: a client 1000 pixels wide at 15 per pixel gives 15000. innerHeight does the same
// with py_.
double Form1::innerWidth() const { return client->width() * px_; }
double Form1::innerHeight() const { return client->height() * py_; }

void Form1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  formResize();
}

// Sees events before the watched widget does. Returning true stops the event there; what is not
// taken over goes on through the base class.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && (watched == Pic1 || watched == Pic2 || watched == client)) {
    // One handler serves the page pictures and the space around them. Returning true keeps the
    // event from travelling up to the parent as well, where the same turn of the wheel could be
    // handled twice.
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  if (watched == Text1) {
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      // Only digits and Backspace reach the year box as characters; keys
      // that type nothing (arrows, Home, Delete ...) keep their editing use.
      const QString t = k->text();
      // Decided by the text a key produces. Backspace gives a control character, which is not
      // printable, and an arrow gives no text, so both pass. The letter a and the space are
      // printable and no digit, so they are dropped; 7 passes.
      const bool typesSomething = !t.isEmpty() && t[0].isPrint();
      const bool digit = t.size() == 1 && t[0] >= u'0' && t[0] <= u'9';
      if (typesSomething && !digit) return true;
    } else if (event->type() == QEvent::FocusOut) {
      // Runs before the year box handles the event itself, which can still reach it because true
      // is not returned here.
      Text1_LostFocus();
    }
  } else if (watched == LabelMonth && event->type() == QEvent::MouseButtonPress) {
    // The press is not consumed, and popup returns at once instead of waiting for a choice.
    // Single-page calendar types get no menu.
    auto* m = static_cast<QMouseEvent*>(event);
    if (m->button() == Qt::RightButton && !isSinglePageType(doc().CalenderType))
      menu(QStringLiteral("mnuGoTo"))->popup(m->globalPosition().toPoint());
  } else if (event->type() == QEvent::MouseButtonPress) {
    // Reached for presses on watched objects other than Text1 and LabelMonth, so the cast sorts
    // out the buttons; it gives null for the page pictures and client. A week button passes the
    // cast but is in neither month list, so its right click takes the normal course.
    auto* b = qobject_cast<QPushButton*>(watched);
    auto* m = static_cast<QMouseEvent*>(event);
    if (b && m->button() == Qt::RightButton && (cmdMonth.contains(b) || cmdMonthExt.contains(b))) {
      toggleMonthPrinting(b);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace dw
