#pragma once
// The picture editor's tools in its window: the toolbar, the line-width
// slider, the colour indicator and the palette strip, the Drawing Tools,
// Palette and Font menus and the Edit menu's clipboard items, and the
// canvas's mouse and key handling for every tool with its rubber bands and
// indicators. Positions are master-picture pixels; only the rectangle a
// stroke touches is repainted.
#include <QFrame>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <random>

#include "piced/Palette.h"
#include "platform/Dialogs.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QPainter;
class QSlider;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace dw {

class FormPicEd;
class PicEdTools;

// One cell of the palette strip.
class PalCell : public QFrame {
 public:
  PalCell(PicEdTools& tools, int index, QWidget* parent);
  void setColour(uint32_t colour);
  uint32_t colour() const { return colour_; }
  void setMarked(bool marked);
  bool marked() const { return marked_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  PicEdTools& tools_;
  int index_;
  uint32_t colour_ = 0;
  bool marked_ = false;
  QPoint pressAt_;
};

// The text box: the typed text in the master's font scaled to the screen.
class TextBox : public QWidget {
 public:
  TextBox(PicEdTools& tools, QWidget* canvas);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  PicEdTools& tools_;
};

// The mime type of a palette cell dragged onto the canvas.
inline const QString kPalCellMime = QStringLiteral("application/x-daywright-palette-cell");

class PicEdTools : public QObject {
 public:
  // The eleven tools, in the order of the menu and the toolbar.
  enum Tool { Select, Text, Freehand, Line, Box, SolidBox, Ellipse, SolidEllipse, AreaFill, AirBrush, Clone };

  explicit PicEdTools(FormPicEd& form);

  // Builds the top row and the palette row into the window's layout and the menus.
  void build(QVBoxLayout* layout, QMenuBar* menuBar, QMenu* edit);

  void mnuTool_Click(int index);
  void Slider1_Change();
  void Toolbar1_ButtonMenuClick(const QString& key);

  // The canvas's events, positions in master pixels.
  void PicEd_MouseDown(Qt::MouseButtons button, Qt::KeyboardModifiers shift, float X, float Y);
  void PicEd_MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, float X, float Y);
  void PicEd_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, float X, float Y);
  // True when the key was the tool's.
  bool PicEd_KeyDown(int key, Qt::KeyboardModifiers shift);
  bool PicEd_KeyPress(int code, const QString& text);
  void PicEd_DragDrop(int cell, float X, float Y);
  // The rubber bands and indicators over the canvas's picture.
  void paintOverlays(QPainter& painter);

  // Palette strip and indicator.
  void PalCol_MouseDown(int index, Qt::MouseButtons button, float x);
  void PalCol_DblClick(int index);
  void showDrawingColours();
  void mnuLoadPalette_Click(int index);
  bool loadPaletteFile();
  void mnuPaletteOpen_Click();
  void mnuPaletteSave_Click();
  PaletteColours paletteColours() const;
  void setPaletteColours(const PaletteColours& colours);
  // The window's unload: the cells' colours to the settings.
  void unload();

  // Text tool.
  void positionTextBox(float X, float Y);
  void commitText();
  void mnuTextPicPaste_Click(int index);
  void mnuFontSettings_Click();
  void mnuFontSpecChar_Click();
  void showTextPopup(const QPoint& globalPos);

  // The Edit menu's enabling when it opens.
  void mnuEdit_Opening();

  // Master rectangle to canvas widget pixels, and a repaint of that rectangle only.
  QRect toCanvas(const QRectF& master) const;
  void repaintMaster(const QRect& master);

  FormPicEd& form;
  int toolIndex = Select;
  float lastX = 0, lastY = 0;
  int fillStyle = 0;
  int airBrushRadius = 18;
  bool dbcsFont = false;
  QString typedText;
  bool textPlaced = false;

  // Overlays, in master pixels.
  QRectF Shape1, BrushW, AB, CloneSrc, CloneDst;
  bool Shape1Visible = false, Shape1Oval = false, BrushWVisible = false, ABVisible = false, CloneVisible = false;
  QPointF Line1a, Line1b;
  bool Line1Visible = false;
  QRectF TextPicRect;  // the text box, master pixels

  QToolBar* Toolbar1 = nullptr;
  QSlider* Slider1 = nullptr;
  QWidget* PicCol = nullptr;
  QWidget* PicPallette = nullptr;
  PalCell* PalCol[kPaletteCells] = {};
  TextBox* TextPic = nullptr;
  QAction* mnuTool[11] = {};
  QAction* toolButton[11] = {};
  QAction* clipRectangle = nullptr;
  QAction* clipEllipse = nullptr;
  QAction* fontButton = nullptr;
  QAction* italicButton = nullptr;
  QAction* boldButton = nullptr;
  QAction* fillStyleButton = nullptr;
  QAction* mnuEditCopy = nullptr;
  QAction* mnuEditCut = nullptr;
  QAction* mnuEditPaste = nullptr;
  QAction* mnuEditRemSel = nullptr;
  QMenu* mnuEditPasteSpecials = nullptr;
  QAction* mnuEditClear = nullptr;

 private:
  void addToolbar();
  void addPaletteRow();
  void addMenus(QMenuBar* menuBar, QMenu* edit);
  void placeTextBox();
  void redrawTextBox();
  void hideOverlays();
  // The marked cell's colour drawn again after the cells changed.
  void reapplyMarkedCell();
  FileDialogRequest paletteRequest(const QString& title) const;
  bool textBusy_ = false;
  std::mt19937 rng_;
  QRectF selectionStart_;
};

}  // namespace dw
