#pragma once
// The picture chooser's model: the slots of the open calendar's pictures as
// its list shows them, the chooser's own copy of each slot (picture, caption,
// border, reset of the place) and Apply, which writes the copy back; and the
// fit of a picture in the preview box. Nothing reaches the document before
// Apply.
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "document/Document.h"

namespace dw {

// The list of slots for the calendar type and the page shown.
struct PictureSlotList {
  int lastSlot = 12;
  QStringList entries;   // entry n is slot n
  int selected = -1;     // -1: none (an index outside the list)
  bool listEnabled = true;  // false on the one-page types: only slot 1 changes
  bool borderEnabled = true;  // false on the Advent planner
};
PictureSlotList pictureSlotList();

// Whether the slot's caption can be typed (the Advent planner: the front page only).
bool pictureCaptionEnabled(int slot);

struct PendingPicture {
  QString file;
  QString caption;
  bool border = false;
  bool reset = false;  // size and place back to the default on Apply
};

class PictureSlots {
 public:
  // A copy of the document's slots 0 to lastSlot, no reset switched on.
  explicit PictureSlots(int lastSlot);
  int lastSlot() const { return lastSlot_; }
  // nullptr outside 0..lastSlot.
  PendingPicture* at(int slot);
  const PendingPicture* at(int slot) const;
  // Writes the slots into the document (slots 0 and 1 only on the one-page
  // types); a reset slot gets width and height 0. Marks the document changed.
  void apply() const;

 private:
  int lastSlot_;
  std::array<PendingPicture, kPageSlots> slots_{};
};

// Where a picture of the given size is drawn in a preview box: fitted whole
// with its proportions, across the box's middle when it is relatively taller,
// else at full width on the box's bottom edge. nullopt when the box or the
// picture has no width or height.
std::optional<QRectF> thumbnailRect(QSizeF box, QSizeF picture);

}  // namespace dw
