#pragma once
// The main window: menus, the month, MultiMonth and week toolbars, the
// navigator panel with the year box, the page pictures Pic1 and Pic2 with
// their scroll bars, and the redraw of the shown page.
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <memory>
#include <optional>

#include "document/DocumentHost.h"
#include "document/MenuState.h"
#include "document/PageNavigation.h"
#include "document/Redraw.h"
#include "document/Zoom.h"
#include "page/ElementDrag.h"
#include "page/PageCommands.h"
#include "shell/CommandLine.h"

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace dw {

class BandOverlay;
class PageDrawer;
class FmOpen;
class PageMouseArea;
class PagePicture;

struct MenuItem;

class Form1 : public QMainWindow,
              public DocumentHost {
  Q_OBJECT
 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // Start-up of the main window; closes the start-up window at its end.
  void formLoad(FmOpen* startWindow);

  // ---- layout ----
  // Window units (twips) per screen pixel.
  double px() const { return px_; }
  double py() const { return py_; }
  // Inner width and height of the window's page area, in twips.
  double innerWidth() const;
  double innerHeight() const;
  void formResize();

  // ---- controls (names of the window design) ----
  QWidget* client = nullptr;  // the area below the menus that holds the frame
  QScrollBar* VScroll1 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QWidget* PicYearBox = nullptr;
  QWidget* UpDown1 = nullptr;
  QToolButton* UpDown1Up = nullptr;
  QToolButton* UpDown1Down = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* LabelMonth = nullptr;
  QWidget* ToolPicMonth = nullptr;
  QWidget* ToolPicMonthExt = nullptr;
  QWidget* PicToolWeek = nullptr;
  QList<QPushButton*> cmdMonth;     // 0..12
  QList<QPushButton*> cmdMonthExt;  // 0..38
  QList<QPushButton*> CommandWeek;  // 0..53
  PagePicture* Pic1 = nullptr;
  PagePicture* Pic2 = nullptr;

  // Menu items and menus by their design name ("mnuNext", "mnuDisplay" ...).
  QAction* action(const QString& name) const { return actions_.value(name); }
  QMenu* menu(const QString& name) const { return menus_.value(name); }
  QList<QAction*> mnuPerCent;    // 0..6
  QList<QAction*> mnuGTMonth;    // 0..12
  QList<QAction*> mnuYearFormat; // 0..5
  QList<QAction*> mnuPrevFiles;  // 0..3

  // ---- menu-state model ----
  // Shows the model's check marks, enabled and shown states in the actions.
  void syncMenus();

  // ---- redraw (the dispatcher) ----
  // Redraws draw only once the start-up is choosing the calendar.
  bool drawingEnabled = false;
  void drawCalendar(bool fullRedraw) override;
  // A calendar that runs from its delivery date asks for it before a page is
  // drawn; then the values its template draws with where the calendar holds
  // none are stored in it (settleTemplateDefaults).
  void askDeliveryDate();
  bool reduceZoom() override;
  bool lowerZoomAfterOverflow() override;
  // The geometry of the last redraw.
  const ViewGeometry& geometry() const { return geometry_; }
  int redrawCount() const { return redrawCount_; }
  // Steps of the redraw that have failed so far (whatever the user answered).
  // Brings the type-dependent menus, strips and areas in line with the type.
  void updateTemplateMenus() override;
  // ---- what loading, saving and new calendars ask of the window ----
  void showYear(int year) override;
  void setCaption(const QString& caption) override;
  void UpdateMenus() override;
  void clearPagePictures() override;
  bool mnuSave1_Click() override;
  void showWizard() override;
  void setBusy(bool busy) override;
  void mnuSave_Click();

  // ---- zoom and scrolling ----
  void mnuPerCent_Click(int index);
  void mnuPageHeight_Click() override;
  void mnuPageWidth_Click();
  // Switches to fitting the page height (or width).
  void setFitMode(bool toHeight);
  void resetFactor(float value);
  void VScroll1_Change();
  void HScroll1_Change();
  // The scroll bars count window twips. A range whose Max is below Min (a
  // page shorter than the window) runs the other way: Min stays at the top
  // (left) end and an arrow moves towards Max; the bar holds the values
  // negated then. These read and set the values as the range gives them.
  static void setScrollRange(QScrollBar* bar, const ScrollRange& range);
  static ScrollRange scrollRange(const QScrollBar* bar);
  static int scrollValue(const QScrollBar* bar);
  static void setScrollValue(QScrollBar* bar, int value);

  // ---- navigation and year entry ----
  void mnuGTMonth_Click(int n) override;
  void CommandWeek_Click(int n);
  void mnuNext_Click();
  void mnuPrev_Click();
  void cmdMonth_Click(int n);
  void cmdMonthExt_Click(int i);
  void toggleMonthPrinting(QPushButton* button);
  void mnuDisplay_Click();
  void mnuDisplayFP_Click();
  void mnuDisplayOverview_Click();
  // File > "&Open Template": the template gallery.
  void mnuFileOpenTemplate_Click();
  // The Help menu.
  void mnuHelpContents_Click();
  void mnuHelpWWW_Click(int index);
  void mnuHelpLicense_Click();
  void mnuAcknowledge_Click();
  void mnuHelpAbout_Click();
  void mnuNav_Click();
  void mnuMultiMonth_Click();
  void EnableMonthToolbar() override;
  void Text1_Change();
  void Text1_LostFocus();
  void UpDown1_UpClick();
  void UpDown1_DownClick();
  // The month label's text for the shown page.
  void showMonthLabel();

  // ---- layout and display options ----
  void mnuAmerican_Click();
  void mnuNoSunday_Click();
  void mnuNoSaturday_Click();
  void mnuLayoutNoGrid_Click();
  void mnuBorderStyle_Click();
  void mnuColLines_Click();
  void mnuFontHighlight_Click(int index);
  void mnuFontShadeColour_Click();
  void mnuFontCellShading_Click();
  void mnuYearFormat_Click(int index);
  void mnuSetValue_Click();
  void mnuLayoutFontDefaultSize_Click();
  void mnuLayoutFontsSelect_Click();
  void mnuDisable_Click();
  void mnuRefresh_Click();

  // ---- date information (Display menu) and the Julian switch of the Orthodox feasts ----
  void mnuEaster_Click();
  void mnuPassover_Click();
  void mnuHijra_Click();
  void mnuJ_Click();
  void mnuViewJulian_Click();
  void mnuUseJulian_Click();
  void mnuUPArea_Click();
  void mnuLayout_Click();
  void mnuFonts_Click();

  // ---- language menus ----
  void mnuLangTop_Click();
  void mnuLangSelect_Click(int index);
  void mnuLanguageBilingual_Click();
  void mnuLang_Click();
  void mnuLangPreferred_Click();

  // ---- exports ----
  // The main window as the page and multipage exports drive it.
  // What the exports draw their pages with.
  PageDrawer& exportPages();
  // Export Calendar As: all pages as one PDF document (in request mode to
  // the list's target); true when it was written.
  bool exportMultipage();
  // Export 10 year Calendar As, with its progress window.
  bool exportTenYears();
  // The Export menu opens: the web-calendar submenus rebuilt, the items
  // enabled that suit the calendar shown.
  void mnuExport_Click();
  // Create Web Calendar: the HTML preferences window.
  void mnuHTMLCreate_Click();
  // The zoom of "Optimised for W x H": the window maximised (waiting until it
  // has its maximised size), the page fitted to its height, then 92 % of that.
  void optimiseHtmlZoom();

  // ---- files ----
  void OpenCldFile();
  void mnuPrevFiles_Click(int index);
  // The command line the start-up reads (tests set it; else the program's arguments).
  std::optional<QString> CommandLine;
  QString commandLineText() const;
  // The start-up ended the program (a refused locale, Abort, or a request
  // list that asked to quit or ran without a screen); the close then stores
  // nothing.
  bool endedAtStartUp() const { return startUpExit_.has_value(); }
  // The program's exit status when it ends with the start-up, nullopt when
  // the window stays for the user: a refused locale or Abort give 1, a
  // request list that ends the program its own status.
  std::optional<int> exitStatusAfterStartUp() const { return startUpExit_; }
  // What the request list of the command line came to (nothing failed when none ran).
  const CommandLineOutcome& requestOutcome() const { return requestOutcome_; }

  // ---- start-up preferences ----
  void mnuCurrent_Click();
  void mnuLastFile_Click();
  void mnuWizard_Click();

  // ---- page elements: selecting, moving and resizing with the mouse ----
  // The resize handles: picHandle on Pic1, picHandle2 on Pic2 (0-7 each).
  QList<PageMouseArea*> picHandle, picHandle2;
  BandOverlay* RubberBand = nullptr;
  // The mouse area of a marker over the page ("LabCalArea", "PicLab0" ...).
  PageMouseArea* markerArea(ElementRef element) const;
  void initHandles();
  void startDrag(ElementRef element);
  void DragEnd();
  void positionHandles(bool show);
  void Pic1_Click();
  void Pic1_MouseDown(Qt::MouseButton button);
  void picHandle_MouseDown(int index);
  // The mouse while the window holds the capture (global position).
  void Form_MouseMove(QPoint cursor, Qt::KeyboardModifiers modifiers);
  void Form_MouseUp(Qt::MouseButton button);
  void PicLab_MouseDown(int index, Qt::MouseButton button);
  void PicLab_DblClick(int index);
  void DuplexPicLab_MouseDown(Qt::MouseButton button);
  void LabCalArea_MouseDown(Qt::MouseButton button);
  void LabTitle_MouseDown(Qt::MouseButton button);
  void LabText_MouseDown(int index, Qt::MouseButton button);
  void LabProm_MouseDown(Qt::MouseButton button);
  void LogoPicLab_MouseDown(int index, Qt::MouseButton button);
  // Edit > Select: the element's press replayed, then the release.
  void mnuEditSelect_Click(int index);
  // A strip page shown at its second (even) period goes back to its first;
  // true when it did.
  bool backToOddPeriod();
  void LabTitle_DblClick();
  void LabText_DblClick(int index);
  void LogoPicLab_DblClick(int index);

  // ---- page element commands: extra texts, promotion, front page, pictures and logos
  void mnuExtraText_Click();
  void mnuExtraTextEdit_Click(int index);
  void mnuExtraTextQE_Click();
  void mnuExtraTextRemove_Click();
  void mnuExtraTextJustifyH_Click(int index);
  void mnuPromotion_Click();
  void mnuPromotionEdit_Click();
  void mnuPromotionInclude_Click();
  void mnuPromAlignH_Click(int index);
  void mnuTitleAlignH_Click(int index);
  void mnuFPTitleEdit_Click();
  void mnuFPTextEdit_Click();
  void mnuFPTitleAlign_Click(int index);
  void mnuFPTextAlign_Click(int index);
  // Background (false) or border colour (true) of the front page.
  void mnuFPColour_Click(bool border);
  void mnuFPBorder_Click();
  void mnuPictureS_Click();
  void mnuPopup2_Click();
  void mnuPicture_Click();
  void mnuPicAlignH_Click(int index);
  void mnuLogoAlign_Click(int index);
  void mnuPicReset_Click();
  void mnuPromPicReset_Click();
  void mnuPicturesApplyAll_Click();
  void mnuPopup2ApplyAll_Click();
  void mnuPictureFit2Grid_Click();
  void mnuClear_Click();
  void mnuPromAll_Click();
  void mnuCompose_Click();
  void mnuGraphics_Click();
  // The picture windows of the page shown, shown modally.
  void showPictureChooser();
  void showLogoWindow();
  void showPictureEditor(QString& file) override;

  // Printing status of a month button: true when its page is printed.
  static bool isPrinted(const QPushButton* button);
  bool monthButtonPrinted(int i) const override;
  bool monthExtButtonPrinted(int i) const override;
  void showPrinterMenuState() override { syncMenus(); }
  static void setPrinted(QPushButton* button, bool printed);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Showing the window makes its menu bar where the making was deferred.
  void setVisible(bool visible) override;
  // The wheel over the page (or anywhere no control takes it) moves the
  // vertical scroll bar as the wheel over the bar does.
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut = QString(),
                   bool checkable = false);
  QMenu* addMenu(QMenu* parent, const QString& name, const QString& caption);
  void buildMenus();
  void buildHelpMenu();
  void enableHelpWebPages();
  void buildFrame();
  void buildMarkerAreas();
  // The Pictures, Extra Text, Promotion and Front Page menus and the logo popup.
  void buildPageCommandMenus();
  void connectPageCommandMenus();
  // Checks one item of an alignment group, marks the calendar and redraws.
  void checkAlignment(MenuGroup<3>& group, int index, bool fullRedraw);
  // Puts the marker areas where the last redraw placed the markers.
  void placeMarkerAreas();
  // Shows the drag state: handles, band and mouse capture.
  void syncDragView();
  DragView dragView(ElementRef element) const;
  void markerPressed(ElementRef element, QMouseEvent* event);
  // Pops up a menu of the window at the cursor (nothing when it has no items).
  void popupMenu(const QString& name);
  QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int heightPx);
  void connectMenus();
  void createToolbarButtons();
  // The buttons of the MultiMonth and week toolbars past the first, made when
  // either toolbar is first shown (most calendars never show them).
  void createBarButtons();
  // Places the MultiMonth and week toolbars and their buttons.
  void layBarButtons();
  QList<QPair<QAction*, MenuItem*>> modelActions();
  ViewInput viewInput() const;
  bool layPictures(bool fullRedraw);
  void placePictures();
  void drawPage(bool fullRedraw);
  void yearStep(int year);
  // Go to page n; false when the request was ignored (the page is shown already).
  bool gtMonth(int n);
  // Shows the week position (n the week asked for, 0 the front page) and draws it.
  void showWeek(const PagePosition& to, int n);
  // Next and Previous: shows the position and draws it.
  void moveTo(const PagePosition& to);
  void afterMonthStep();
  void setYearBox(int year);
  void optionDone(bool markChanged = true);
  void warnMissingPicture(const QString& path);
  // Form_KeyDown: true when the key was used.
  bool formKeyDown(int key);
  void readStartupSettings();
  bool formUnload();
  void startScannerCheckOnce();
  // Puts the menus made so far on the menu bar (making the bar).
  void makeMenuBar();
  // Ends the program at start-up with status 1 (unattended: logged).
  void endProgram(FmOpen* startWindow, bool unattended);

  ViewGeometry geometry_;
  int redrawCount_ = 0;
  int redrawDepth_ = 0;
  bool zoomStepPending_ = false;
  bool settingYearBox_ = false;
  std::optional<int> startUpExit_;
  CommandLineOutcome requestOutcome_;

  double px_ = 15, py_ = 15;
  QList<QPair<ElementRef, PageMouseArea*>> markerAreas_;
  // The cursor of the mouse event being handled; the pointer's position otherwise.
  std::optional<QPoint> eventCursor_;
  QHash<QString, QAction*> actions_;
  QHash<QString, QMenu*> menus_;
  // The menus of the bar until the bar is made (makeMenuBar).
  QList<QMenu*> barMenus_;
};

}  // namespace dw
