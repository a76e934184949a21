#pragma once
// The picture editor's state without its window: the master picture, the two
// undo levels, the selection outline and the clip mask that limits drawing
// into the master picture to the selection.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <functional>

class QPainter;

namespace dw {

// The selection outline, in master-picture pixels; a selection exists while it is visible.
struct SelectRect {
  enum Shape { Rectangle = 0, Oval = 2 };
  bool visible = false;
  int shape = Rectangle;
  int left = 0, top = 0, width = 0, height = 0;
  QRect rect() const { return QRect(left, top, width, height); }
};

struct PicEdState {
  QImage PictHidden;   // the master picture (Format_RGB32); null when there is none
  QImage PicUndo[2];   // level 0 the latest snapshot, level 1 the one before; null: empty
  bool imageChanged = false;
  SelectRect selection;
  int clipSavedState = 0;  // non-zero while a clip mask is active
  QRegion clipRegion;
  float scaleRGB[3] = {1.0f, 1.0f, 1.0f};  // colour balance factors: red, green, blue
  unsigned char table_bright[256] = {};   // brightness/contrast: entry i is the new value of a byte i
  bool dimConAccepted = false;            // how the colour dialogs were closed: True by OK
  bool colCorrAccepted = false;

  // The master picture's drawing attributes: the drawing (fore) colour and the
  // fill colour as 0x00BBGGRR, the fill style of its brush (0 solid, 1 none,
  // 2-7 hatches), the pen width in pixels and the font the text tool draws with.
  uint32_t foreColour = 0, fillColour = 0;
  int masterFillStyle = 0;
  int drawWidth = 1;
  QFont font = QFont(QStringLiteral("Arial"), 24);
  int fontCharSet = 0;  // the font's Windows character set number

  // Files: the current file (status panel 3; "Unsaved Image" when the picture
  // has none), the recent-file item, the folders the dialogs start in, the
  // window's caption, and the picture file to edit handed back to the caller.
  QString currentFile = QStringLiteral("Unsaved Image");
  QString mruCaption;
  QString pictureOpenFolder, pictureSaveFolder;
  QString caption = QStringLiteral("Picture Editor");
  QString pictureFileToEdit;

  // The window's parts the logic reports to; each may be empty.
  std::function<void(int)> setProgress;                     // progress bar, 0 to 100
  std::function<void(int, const QString&)> setStatusPanel;  // status bar panel (1-based), text
  std::function<void()> redisplay;                          // getPreview(true)

  void setStatus(int panel, const QString& text) const {
    if (setStatusPanel) setStatusPanel(panel, text);
  }
  bool canUndo() const { return !PicUndo[0].isNull(); }
};

// Undo snapshot before a change: level 0 moves to level 1, the master to level 0;
// clearMaster empties the master (same size, white) for a command that rebuilds it.
void getUndo(PicEdState& ed, bool clearMaster);
// The Edit menu's Undo: the master takes level 0, level 0 takes level 1; does
// nothing while level 0 is empty. The changed flag stays as it is.
void mnuEditUndo(PicEdState& ed);
// Empties both undo levels (a new picture or a file opened).
void clearUndo(PicEdState& ed);

// Moves and sizes the selection to the given rectangle clamped to the master
// picture, and shows it (hidden when nothing of it lies on the picture).
void setSelection(PicEdState& ed, int left, int top, int width, int height, int shape);
void hideSelection(PicEdState& ed);

// Limits further drawing into the master (through beginMasterPainting) to the
// selection's rectangle or ellipse.
void SetClipmask(PicEdState& ed);
void removeClipmask(PicEdState& ed);
// Begins painting on the master picture with the clip mask, when one is active.
bool beginMasterPainting(PicEdState& ed, QPainter& painter);

// The canvas fitted into an area: for a surface of the given outer size, 90% of
// the area's width with 5% margins, or, when that would be taller than 90% of
// the area's height, 90% of the height, centred across; always inside the area.
QRect fitCanvasRect(QSize surface, QSize area);

}  // namespace dw
