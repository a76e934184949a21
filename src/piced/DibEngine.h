#pragma once
// The effect engine: runs a named effect over two pictures' pixels as 24-bit
// bottom-up BGR arrays (row y + 1 is the line above row y) and writes the result
// back into the destination, limited to the selection when the destination is
// the master picture and a selection is shown.
#include <QImage>
#include <QString>
#include <functional>
#include <stdexcept>

#include "pictures/DibSection.h"

namespace dw {

struct PicEdState;

// An error raised inside the editor's pixel code, with its number.
class PicEdError : public std::runtime_error {
 public:
  PicEdError(int number, const QString& description)
      : std::runtime_error(description.toStdString()), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// What an effect routine gets: the destination array (a copy of the
// destination's pixels, written), the source array (read only), the last byte
// column and row it works on, its direction flag, the angle and the progress.
struct DIBRoutineArgs {
  cDIBSection& destBytes;
  const cDIBSection& srcBytes;
  int lastColumn;
  int lastRow;
  bool flag;
  float angle;
  bool showProgress;
  PicEdState& editor;

  // The progress bar after row `row` of the main loop, when progress is shown:
  // row / lastRow, or row / of when the loop runs over rows 0 to `of`.
  void rowDone(int row, int of = -1) const;
};

using DIBRoutine = std::function<void(DIBRoutineArgs&)>;

// lastColumn: the last pixel byte (3 x width - 1) or the last stored byte (stride - 1).
enum class DIBColumns { PixelBytes, StoredBytes };

struct DIBRoutineEntry {
  QString name;
  DIBRoutine routine;
  DIBColumns columns = DIBColumns::PixelBytes;
  bool flag = false;
  bool anySize = false;  // source and destination may differ in size (the rotations)
};

// Adds or replaces the routine of an effect name (names compare without regard to case).
void registerDIBRoutine(const DIBRoutineEntry& entry);
void unregisterDIBRoutine(const QString& name);

// Applies the named effect: source and destination are pictures of equal size
// (for menu commands the master picture and undo level 0). Failures are shown
// in a message titled "DoDIBRoutine" and leave the destination as it was; an
// unknown name shows "Transformation unavailable: " and runs Undo when the
// destination is the master picture. True when the effect was applied.
bool DoDIBRoutine(PicEdState& ed, const QString& effectName, QImage& dest, const QImage& src, float angle,
                  bool showProgress);

// A menu command's effect on the master picture: an undo snapshot without
// clearing, the effect from level 0 into the master with progress, then the
// redisplay.
void applyEffectToMaster(PicEdState& ed, const QString& effectName, float angle = 0.0f);

// The message of a failure in the editor's pixel code: "Error N: description",
// with a hint for pictures too large to hold.
void showPicEdError(int number, const QString& description, const QString& title);

// Colour balance: every pixel's bytes scaled by the editor's scaleRGB, rounded and clamped.
void DoColCorr(DIBRoutineArgs& args);

}  // namespace dw
