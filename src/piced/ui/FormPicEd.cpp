/*
 * Shows the master picture on a canvas, hands mouse, key and drop events to the tools in picture
 * coordinates, and builds the window and menus around them. The constructor lays out the widgets,
 * sets the state's callbacks and then builds menus and tools; the first showing runs activate,
 * which opens the given picture or shows the blank one. Changes reach the screen through
 * getPreview, which does nothing until the window is active. Closing asks about unsaved changes
 * and then runs unload, which the destructor also calls.
 */
#include "piced/ui/FormPicEd.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cmath>

#include "base/App.h"
#include "document/Properties.h"
#include "piced/ColourDepth.h"
#include "piced/DibEngine.h"
#include "piced/PicEdFiles.h"
#include "piced/ui/ColourDialogs.h"
#include "piced/ui/PicEdScan.h"
#include "piced/ui/PicEdTools.h"
#include "piced/ui/TransformMenus.h"
#include "pictures/PictureLoader.h"
#include "platform/Help.h"
#include "platform/MsgBox.h"
#include "platform/SettingsStore.h"
#include "platform/WaitCursor.h"
#include "platform/ui/ScanAcquire.h"

namespace dw {

namespace {
// These strings are both the menu captions and the argument mnuEffects_Click passes to
// applyEffectToMaster, ampersands included, so editing a caption also changes the name passed on.
const char* const kEffects[] = {"&Smooth", "S&harpen", "Em&boss", "Line &Edge", "&Fade", "&Right Motion Blur",
                                "&Left Motion Blur"};
constexpr int kFrame = 2;  // the canvas's frame on each side: its outer size exceeds the picture's by 4
}  // namespace

// ---- canvas

PicEdCanvas::PicEdCanvas(FormPicEd& editor) : QFrame(editor.area), editor_(editor) {
  setObjectName(QStringLiteral("PicEd"));
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(kFrame);
  setCursor(Qt::CrossCursor);
  setFocusPolicy(Qt::StrongFocus);
  // Moves must arrive with no button held too, because PicEd_MouseMove lets the brush outlines
  // follow the pointer.
  setMouseTracking(true);
  setAcceptDrops(true);
}

void PicEdCanvas::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const QImage& master = editor_.ed.PictHidden;
  if (master.isNull()) return;
  QPainter p(this);
  // Smoothing is for the fitted view; at actual size one picture pixel fills one canvas pixel. The
  // null test matters because the canvas is created before the menus.
  p.setRenderHint(QPainter::SmoothPixmapTransform, editor_.mnuViewFullSize && !editor_.mnuViewFullSize->isChecked());
  p.drawImage(contentsRect(), master);
  if (editor_.tools) editor_.tools->paintOverlays(p);
  const SelectRect& s = editor_.ed.selection;
  if (!s.visible) return;
  // The outline inverts what lies under it, so it shows on any picture.
  const double sx = double(contentsRect().width()) / master.width();
  const double sy = double(contentsRect().height()) / master.height();
  // With an 800 pixel wide picture shown 400 wide, sx is 0.5, so a selection at left 100 and 200
  // wide starts at 2 + 50 = 52 and is 99 wide. The 1 is taken off because a one pixel outline
  // covers one pixel more than the rectangle's width.
  const QRectF r(kFrame + s.left * sx, kFrame + s.top * sy, s.width * sx - 1, s.height * sy - 1);
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.setPen(QPen(Qt::white, 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  if (s.shape == SelectRect::Oval)
    p.drawEllipse(r);
  else
    p.drawRect(r);
}

// The inverse of the scaling in paintEvent: with an 800 pixel wide picture shown 400 wide, widget
// x 102 gives (102 - 2) * 800 / 400 = 200. Results are not clamped, so a drag past the edge yields
// negative or too large values that the tools must handle. Without a picture the point is 0, 0.
QPointF PicEdCanvas::picturePoint(const QPointF& widgetPoint) const {
  const QImage& master = editor_.ed.PictHidden;
  const QRect inside = contentsRect();
  if (master.isNull() || inside.isEmpty()) return {};
  return QPointF(float(widgetPoint.x() - inside.left()) * float(master.width()) / float(inside.width()),
                 float(widgetPoint.y() - inside.top()) * float(master.height()) / float(inside.height()));
}

void PicEdCanvas::mousePressEvent(QMouseEvent* event) {
  // The canvas exists before the tools do, so events that come early are dropped.
  if (!editor_.tools) return;
  const QPointF at = picturePoint(event->position());
  editor_.tools->PicEd_MouseDown(event->buttons(), event->modifiers(), float(at.x()), float(at.y()));
}

void PicEdCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!editor_.tools) return;
  const QPointF at = picturePoint(event->position());
  editor_.tools->PicEd_MouseMove(event->buttons(), event->modifiers(), float(at.x()), float(at.y()));
}

void PicEdCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (!editor_.tools) return;
  const QPointF at = picturePoint(event->position());
  // A release passes button(), not buttons(), since the button just let go is no longer in the
  // held set.
  editor_.tools->PicEd_MouseUp(event->button(), event->modifiers(), float(at.x()), float(at.y()));
}

// Translates Backspace, Enter and Escape to the codes 8, 13 and 27, and any other printable key to
// its first character's code; -1 means there is nothing to type. A key the tools do not take goes
// on to the parents, which is how Escape reaches FormPicEd::keyPressEvent.
void PicEdCanvas::keyPressEvent(QKeyEvent* event) {
  if (editor_.tools) {
    int code = event->key() == Qt::Key_Backspace ? 8
               : event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? 13
               : event->key() == Qt::Key_Escape ? 27
               : -1;
    const QString text = event->text();
    if (code < 0 && !text.isEmpty() && text.at(0).isPrint()) code = text.at(0).unicode();
    // Moving an object has first claim on the key; typing is tried only when PicEd_KeyDown
    // returned false.
    if (editor_.tools->PicEd_KeyDown(event->key(), event->modifiers()) ||
        (code > 0 && editor_.tools->PicEd_KeyPress(code, text))) {
      event->accept();
      return;
    }
  }
  QFrame::keyPressEvent(event);
}

void PicEdCanvas::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(kPalCellMime)) event->acceptProposedAction();
}

void PicEdCanvas::dropEvent(QDropEvent* event) {
  if (!editor_.tools || !event->mimeData()->hasFormat(kPalCellMime)) return;
  const QPointF at = picturePoint(event->position());
  // The payload is the cell's index as decimal text, written by PalCell::mouseMoveEvent.
  editor_.tools->PicEd_DragDrop(event->mimeData()->data(kPalCellMime).toInt(), float(at.x()), float(at.y()));
  event->acceptProposedAction();
}

// ---- window

FormPicEd::FormPicEd(QWidget* owner, const QString& pictureFile) : QDialog(owner) {
  setObjectName(QStringLiteral("FormPicEd"));
  setWindowTitle(ed.caption);
  setModal(true);
  ed.pictureFileToEdit = pictureFile;

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  area = new QWidget(this);
  area->setObjectName(QStringLiteral("area"));
  area->setMinimumSize(200, 150);
  layout->addWidget(area, 1);
  PicEd = new PicEdCanvas(*this);
  HScroll1 = new QScrollBar(Qt::Horizontal, area);
  VScroll1 = new QScrollBar(Qt::Vertical, area);
  pScroll = new QWidget(area);
  HScroll1->hide();
  VScroll1->hide();
  pScroll->hide();
  connect(HScroll1, &QScrollBar::valueChanged, this, [this] { placeScrolled(); });
  connect(VScroll1, &QScrollBar::valueChanged, this, [this] { placeScrolled(); });

  auto* status = new QStatusBar(this);
  status->setSizeGripEnabled(false);
  for (int i = 0; i < 3; ++i) {
    StatusPanel[i] = new QLabel(status);
    status->addWidget(StatusPanel[i], i == 2 ? 2 : 1);
  }
  ProgressBar1 = new QProgressBar(status);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  status->addPermanentWidget(ProgressBar1);
  layout->addWidget(status);

  // Long work runs on this thread: the bar is repainted at once when its value moves.
  ed.setProgress = [this](int v) {
    v = std::clamp(v, 0, 100);
    // Progress may be reported far more often than the percentage changes, so an unchanged value
    // skips the costly immediate repaint.
    if (v == ProgressBar1->value()) return;
    ProgressBar1->setValue(v);
    ProgressBar1->repaint();
  };
  ed.setStatusPanel = [this](int panel, const QString& text) {
    // Panels are numbered from 1 by the callers and from 0 in the array: panel 2 is
    // StatusPanel[1]. Other numbers are ignored.
    if (panel >= 1 && panel <= 3) StatusPanel[panel - 1]->setText(text);
  };
  ed.redisplay = [this] { getPreview(true); };

  // The order matters: the menu handlers call into the tools, and build needs the canvas, the
  // finished Edit menu and the Transform and Help menus to place its own items.
  tools = new PicEdTools(*this);
  buildMenus();
  tools->build(layout, menuBar, mnuEdit);
  // "&Crop to Selection" stands after "&Paste".
  const QList<QAction*> editItems = mnuEdit->actions();
  const qsizetype paste = editItems.indexOf(tools->mnuEditPaste);
  if (paste >= 0 && paste + 1 < editItems.size()) {
    // The item list was read before the removal, so paste + 1 still names the item after Paste
    // even though the menu itself has shifted.
    mnuEdit->removeAction(mnuTransformCrop);
    mnuEdit->insertAction(editItems[paste + 1], mnuTransformCrop);
  }
  // The load: the recent file, an empty 872 x 872 picture, no file.
  ed.mruCaption = getSetting(QStringLiteral("Settings"), QStringLiteral("LastUsed"));
  ed.PictHidden = QImage(872, 872, QImage::Format_RGB32);
  ed.PictHidden.fill(Qt::white);
  ed.imageChanged = false;
  ed.currentFile = kUnsavedImage;
  ed.setStatus(3, kUnsavedImage);
  // The whole screen, frame and title bar included: maximised, so that a
  // window manager keeps the status bar on the screen.
  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
  setWindowState(windowState() | Qt::WindowMaximized);
  syncMenus();
}

// Covers a window destroyed without being closed; after a normal close unloaded_ makes the call
// return at once.
FormPicEd::~FormPicEd() { unload(); }

void FormPicEd::buildMenus() {
  QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
  QMenu* fileNew = file->addMenu(QStringLiteral("&New"));
  const char* const sizes[] = {"High Res", "Medium Res", "LowRes"};
  for (int i = 0; i < 3; ++i)
    fileNew->addAction(QLatin1String(sizes[i]), this, [this, i] {
      // A file command that returns true switches back to the first tool, which also hides the
      // selection and outlines that belonged to the previous picture.
      if (mnuFileNew(ed, i)) tools->mnuTool_Click(0);
    });
  file->addAction(QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), this, [this] {
    if (mnuFileOpen(ed)) tools->mnuTool_Click(0);
  });
  file->addSeparator();
  mnuAcquire = file->addAction(QStringLiteral("Ac&quire"), this, [this] {
    // The dw:: is needed because the QAction member of the same name hides the free function
    // inside the class.
    if (dw::mnuAcquire(ed, this)) tools->mnuTool_Click(0);
  });
  mnuSelectAcquire = file->addAction(QStringLiteral("Select Source"), this, [this] { selectScanSource(this); });
  file->addSeparator();
  file->addAction(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { mnuFileSave(ed); });
  file->addAction(QStringLiteral("Save &As"), this, [this] { mnuFileSaveAs(ed); });
  file->addSeparator();
  file->addAction(QStringLiteral("&Properties"), this, [this] {
    msgBox(filePropertiesText(ed), vbInformation, ed.currentFile);
  });
  file->addSeparator();
  file->addAction(QStringLiteral("&Close"), QKeySequence(Qt::CTRL | Qt::Key_F4), this, [this] { close(); });
  file->addSeparator();
  mnuFileMRU = file->addAction(QString(), this, [this] {
    if (dw::mnuFileMRU(ed)) tools->mnuTool_Click(0);
  });
  connect(file, &QMenu::aboutToShow, this, [this] { syncMenus(); });

  QMenu* edit = menuBar->addMenu(QStringLiteral("&Edit"));
  mnuEdit = edit;
  mnuEditUndo = edit->addAction(QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), this, [this] {
    dw::mnuEditUndo(ed);
    syncMenus();
  });
  connect(edit, &QMenu::aboutToShow, this, [this] { syncMenus(); });

  QMenu* viewMenu = menuBar->addMenu(QStringLiteral("&View"));
  mnuViewFullSize = viewMenu->addAction(QStringLiteral("&Actual Size"), this, [this] { mnuViewFullSize_Click(); });
  mnuViewFullSize->setCheckable(true);

  mnuTransformation = menuBar->addMenu(QStringLiteral("&Transform"));
  mnuTransformBrightness = mnuTransformation->addAction(QStringLiteral("&Brightness/Contrast"), this,
                                                        [this] { mnuTransformBrightness_Click(this, ed); });
  mnuTransformColBalance = mnuTransformation->addAction(QStringLiteral("&Colour Balance"), this,
                                                        [this] { mnuTransformColBalance_Click(this, ed); });
  mnuTransformConvert = mnuTransformation->addMenu(QStringLiteral("Co&nvert"));
  // The number is the depth in bits per pixel: 8 bits give 2^8 = 256 colours, 4 give 16 and 1
  // gives two.
  mnuTransformConvert->addAction(QStringLiteral("256 Colors (palette)"), this, [this] { convertMasterPicture(ed, 8); });
  mnuTransformConvert->addAction(QStringLiteral("16 Colours (VGA)"), this, [this] { convertMasterPicture(ed, 4); });
  mnuTransformConvert->addAction(QStringLiteral("Monochrome (Sepia)"), this,
                                 [this] { applyEffectToMaster(ed, QStringLiteral("Sepia")); });
  mnuTransformConvert->addAction(QStringLiteral("Monochrome (Grayscale)"), this,
                                 [this] { applyEffectToMaster(ed, QStringLiteral("Grayscale")); });
  mnuTransformConvert->addAction(QStringLiteral("Line Art (B + W)"), this, [this] { convertMasterPicture(ed, 1); });
  // Alt+V opens "&View"; the next free letter of "Vignette" is its i.
  mnuTransformVignetteS = menuBar->addMenu(QStringLiteral("V&ignette"));
  // The crop action is created in the Edit menu here, and the constructor moves it once Paste
  // exists.
  mnuTransformCrop = addTransformMenus(*this, edit, mnuTransformation, mnuTransformVignetteS);

  mnuSpecEff = menuBar->addMenu(QStringLiteral("&Special Effects"));
  for (const char* caption : kEffects) {
    const QString name = QLatin1String(caption);
    // The name is captured by value, because the loop's string is gone by the time the item is
    // chosen.
    mnuSpecEff->addAction(name, this, [this, name] { mnuEffects_Click(name); });
  }

  QMenu* help = menuBar->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&Contents"), QKeySequence(Qt::Key_F1), this,
                  [] { showHelpTopic(kHelpPictureEditor); });
  help->addAction(QStringLiteral("About"), this, [] { showAboutMessage(); });
}

// A disabled action ignores its shortcut as well, so this runs after every completed preview and
// after Undo, not just when a menu opens; otherwise Ctrl+Z could stay disabled after a change.
void FormPicEd::syncMenus() {
  mnuFileMRU->setText(ed.mruCaption);
  mnuFileMRU->setVisible(!ed.mruCaption.isEmpty());
  mnuEditUndo->setEnabled(ed.canUndo());
  mnuAcquire->setEnabled(app().ScannerAvailable);
  mnuSelectAcquire->setEnabled(app().ScannerAvailable);
  mnuTransformCrop->setEnabled(ed.selection.visible);
}

void FormPicEd::mnuEffects_Click(const QString& caption) { applyEffectToMaster(ed, caption); }

void FormPicEd::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Later show events, such as after minimising, must not open the file again. After unload the
  // flag is false, so showing the window once more starts over.
  if (!windowActive) activate();
}

void FormPicEd::activate() {
  // Has to be set before anything is displayed, because getPreview returns at once while it is
  // false.
  windowActive = true;
  unloaded_ = false;
  const QString file = ed.pictureFileToEdit;
  if (file.isEmpty() || !QFileInfo::exists(file)) {
    getPreview(true);
  } else if (checkImageSize(file, kPictureEditorSizeLimit)) {
    // When checkImageSize returns true the name is dropped, so pictureFileToEdit() reports no
    // picture, and the blank one is shown.
    ed.pictureFileToEdit.clear();
    getPreview(true);
  } else {
    if (openPictureFile(ed, file)) tools->mnuTool_Click(0);
  }
  syncMenus();
  // The display check: below true colour the editor says what it needs.
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no screen to ask, the depth counts as 24, which brings up no message.
  const int bits = screen ? screen->depth() : 24;
  const QString name = u'"' + ed.caption + u'"';
  const QString reset = QStringLiteral("Display Driver Colour Resolution can be reset through Control Panel, Display, Settings");
  // For the palette depths 1 << bits gives the number of colours to report: 8 gives 256 and 4
  // gives 16. Depth 16 has its own wording, and other depths such as 24 or 32 pass silently.
  if (bits == 1 || bits == 4 || bits == 8)
    msgBox(name + QStringLiteral(" ideally requires a Display Driver to be set for TrueColor (24 or 32 bit)\r\n"
                                 "Many HiColor (65536 16bit)settings also work without problem\r\n\r\n"
                                 "Your Display Driver is currently set to %1 colours.\r\n\r\n")
                      .arg(1 << bits) + reset,
           vbInformation, ed.caption);
  else if (bits == 16)
    msgBox(name + QStringLiteral(" requires a Display Driver to be set for TrueColor (24 or 32 bit)\r\n"
                                 "Many HiColor Display Settings (65536 16bit) also work without problem\r\n\r\n"
                                 "Your Display Driver is currently set to 16bit colour (HiColor).\r\n\r\n") + reset,
           vbInformation, ed.caption);
}

// The common refresh after a change of picture, view or window size: it sizes the canvas, works
// out the scale, reports it in panel 1 and repaints. Resize events that come before the first
// showing stop at the windowActive test.
void FormPicEd::getPreview(bool commit) {
  Q_UNUSED(commit);  // the master picture holds everything drawn at once
  if (!windowActive) return;
  WaitCursor wait;
  ed.setStatus(2, QStringLiteral("Processing changes to image . . ."));
  if (ed.clipSavedState != 0) removeClipmask(ed);
  resize_PicEd();
  const QImage& m = ed.PictHidden;
  if (!m.isNull()) {
    const int canvasWidth = PicEd->width() - 2 * kFrame;
    // The frame is taken off first: an 872 pixel wide picture on a canvas 440 wide gives 436 / 872
    // = 0.5, reported as 50%. The field is zero padded to two digits, so 5 shows as 05.
    const float ratio = float(canvasWidth) / float(m.width());
    ed.setStatus(1, QStringLiteral("%1 * %2 pixels. Scaled to %3%")
                        .arg(m.width())
                        .arg(m.height())
                        .arg(int(std::nearbyint(ratio * 100.0f)), 2, 10, QLatin1Char('0')));
    // The text box builds its font from this scale, so it must follow each change of the canvas
    // width.
    displayScale = float(PicEd->width() - 4) / float(m.width());
    PicEd->show();
  } else {
    PicEd->hide();
    ed.setStatus(1, QString());
  }
  ed.setStatus(2, QString());
  PicEd->update();
  syncMenus();
}

// Fitted, the canvas takes the rectangle fitCanvasRect finds for the picture plus its frame. At
// actual size it is the picture plus 4 pixels each way, and the scroll bars choose which part
// shows.
void FormPicEd::resize_PicEd() {
  const QImage& m = ed.PictHidden;
  const bool actual = mnuViewFullSize->isChecked();
  const int sw = area->width(), sh = area->height();
  if (!m.isNull()) {
    if (!actual) {
      PicEd->setGeometry(fitCanvasRect(m.size() + QSize(2 * kFrame, 2 * kFrame), area->size()));
    } else {
      PicEd->resize(m.width() + 2 * kFrame, m.height() + 2 * kFrame);
      const int hh = HScroll1->sizeHint().height(), vw = VScroll1->sizeHint().width();
      // Hidden scroll bars mean the view is just switching to actual size, so the position is
      // reset; later refreshes keep the user's place. It must be read before setVisible at the end
      // changes the answer.
      const bool entering = HScroll1->isHidden();
      // The horizontal value is an offset from the centred position, so it runs to both sides of
      // 0: an area 1000 wide gives -500 to 500. The vertical value counts from the top: a canvas
      // 1204 high with 580 visible scrolls 0 to 624.
      HScroll1->setRange(-sw / 2, sw / 2);
      VScroll1->setRange(0, std::max(0, PicEd->height() - (sh - hh)));
      if (entering) {
        HScroll1->setValue(0);
        VScroll1->setValue(VScroll1->minimum());
      }
      HScroll1->setGeometry(0, sh - hh, sw - vw, hh);
      VScroll1->setGeometry(sw - vw, 0, vw, sh - hh);
      pScroll->setGeometry(sw - vw, sh - hh, vw, hh);
      // Called outright because a scroll bar whose value did not change emits nothing, while the
      // canvas or window size may have changed.
      placeScrolled();
    }
  }
  HScroll1->setVisible(actual);
  VScroll1->setVisible(actual);
  pScroll->setVisible(actual);
  // The canvas is a sibling of the scroll bars and can reach under them, so they are raised above
  // it.
  if (actual) {
    HScroll1->raise();
    VScroll1->raise();
    pScroll->raise();
  }
}

void FormPicEd::placeScrolled() {
  if (!mnuViewFullSize->isChecked()) return;
  const int vw = VScroll1->sizeHint().width();
  // For an area of 1000, a canvas of 1500 and a bar of 20 the centred x is (1000 - 1500 - 20) / 2
  // = -260; a scroll value of 100 moves it to -360.
  PicEd->move((area->width() - PicEd->width() - vw) / 2 - HScroll1->value(), -VScroll1->value());
}

void FormPicEd::mnuViewFullSize_Click() {
  // The action has flipped its check mark when the user chose it.
  if (sender() != mnuViewFullSize) mnuViewFullSize->setChecked(!mnuViewFullSize->isChecked());
  getPreview(true);
  if (tools) tools->Slider1_Change();
}

// Escape is consumed here so that QDialog does not treat it as a wish to close; it only drops the
// selection.
void FormPicEd::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hideSelection(ed);
    PicEd->update();
    return;
  }
  QDialog::keyPressEvent(event);
}

// QDialog would hide the window without asking; close() leads through closeEvent and its question
// about unsaved changes.
void FormPicEd::reject() { close(); }

void FormPicEd::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  getPreview(true);
}

void FormPicEd::closeEvent(QCloseEvent* event) {
  // Cancel, or a save that was cancelled or failed, keeps the window open.
  if (!confirmUnsavedChanges(ed)) {
    event->ignore();
    return;
  }
  unload();
  event->accept();
  // Ends a modal exec with Accepted for every close that goes through; the result does not tell
  // whether the picture was saved.
  QDialog::done(QDialog::Accepted);
}

// Runs once per activation. The clip mask is removed and the palette stored while the picture
// still exists; after that the picture and undo levels are released. Clearing windowActive turns
// any late getPreview into a no-op.
void FormPicEd::unload() {
  if (unloaded_) return;
  unloaded_ = true;
  if (ed.clipSavedState != 0) removeClipmask(ed);
  if (tools) tools->unload();
  ed.PictHidden = QImage();
  clearUndo(ed);
  ed.imageChanged = false;
  windowActive = false;
}

}  // namespace dw
