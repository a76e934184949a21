/*
 * Works out which picture slots the open calendar has and holds an editable copy of them. A dialog
 * asks pictureSlotList for the names, the last slot and the starting selection, builds a
 * PictureSlots with that last slot, edits the entries it gets from at() and calls apply to store
 * them. Slot 0 is the front page under every calendar type, while the meaning of higher numbers
 * depends on the type. The copy and apply both read the open document at the time of the call, so
 * the calendar must not be exchanged between them.
 */
#include "page/PictureSlots.h"

#include <algorithm>

#include "base/App.h"
#include "document/CalendarTypes.h"
#include "document/MenuState.h"
#include "platform/LocaleText.h"

namespace dw {

namespace {
constexpr int kAdventType = 19;
constexpr int kAdventBackgroundSlot = 26;

bool multiMonthMode() {
  const MenuItem& m = menus().mnuMultiMonth;
  return m.checked && m.enabled;
}

// Entry of month slot 1..36: the locale's month name on a Western system, else
// "Month " and the slot number; the neighbouring years marked after it.
QString monthEntry(int slot) {
  // Folds the three blocks of twelve onto months 1 to 12: slot 14 gives 13 % 12 + 1 = 2, so
  // February of the next year.
  const int month = (slot - 1) % 12 + 1;
  const QString name = app().SystemCharSet == 0 ? getUserMonthName(month, false)
                                                : QStringLiteral("Month ") + QString::number(slot);
  if (slot > 24) return name + QStringLiteral(" (Year - 1)");
  if (slot > 12) return name + QStringLiteral(" (Year + 1)");
  return name;
}
}  // namespace

PictureSlotList pictureSlotList() {
  const int type = doc().CalenderType;
  const View& v = view();
  PictureSlotList list;
  list.entries << QStringLiteral("Front Page");
  list.borderEnabled = type != kAdventType;
  if (isWeekPlannerType(type)) {
    list.lastSlot = 53;
    for (int w = 1; w <= 53; ++w) list.entries << QStringLiteral("Week ") + QString::number(w);
    list.selected = v.CurrentWeek;
  } else if (type == kAdventType) {
    list.lastSlot = 30;
    for (int d = 1; d <= 25; ++d) list.entries << QStringLiteral("Dec ") + QString::number(d);
    list.entries << QStringLiteral("Background Image");
    for (int d = 27; d <= 30; ++d) list.entries << QStringLiteral("Nov ") + QString::number(d);
    list.selected = v.PageIndex == 0 ? 0 : kAdventBackgroundSlot;
  } else {
    const bool multi = multiMonthMode();
    list.lastSlot = multi ? 36 : 12;
    for (int s = 1; s <= list.lastSlot; ++s) list.entries << monthEntry(s);
    // This year fills slots 1 to 12, the next 13 to 24, the previous 25 to 36: page 3 with
    // YearOffset -1 selects 27.
    list.selected = !multi ? v.PageIndex : v.YearOffset == -1 ? v.PageIndex + 24
                                       : v.YearOffset == 1    ? v.PageIndex + 12
                                                              : v.PageIndex;
  }
  if (isSinglePageType(type)) {
    list.selected = 1;
    list.listEnabled = false;
  }
  if (list.selected < 0 || list.selected >= list.entries.size()) list.selected = -1;
  return list;
}

bool pictureCaptionEnabled(int slot) { return doc().CalenderType != kAdventType || slot == 0; }

// The clamp keeps the loop and at() inside the fixed array, whatever number the caller passes.
PictureSlots::PictureSlots(int lastSlot) : lastSlot_(std::clamp(lastSlot, 0, kPageSlots - 1)) {
  const Document& d = doc();
  for (int s = 0; s <= lastSlot_; ++s) {
    const auto i = std::size_t(s);
    slots_[i] = {d.Picture[i], d.PictureCaption[i], d.PictureBorder[i], false};
  }
}

PendingPicture* PictureSlots::at(int slot) {
  return slot >= 0 && slot <= lastSlot_ ? &slots_[std::size_t(slot)] : nullptr;
}

const PendingPicture* PictureSlots::at(int slot) const {
  return slot >= 0 && slot <= lastSlot_ ? &slots_[std::size_t(slot)] : nullptr;
}

void PictureSlots::apply() const {
  Document& d = doc();
  const int last = isSinglePageType(d.CalenderType) ? std::min(lastSlot_, 1) : lastSlot_;
  for (int s = 0; s <= last; ++s) {
    const auto i = std::size_t(s);
    const PendingPicture& p = slots_[i];
    d.Picture[i] = p.file;
    d.PictureCaption[i] = p.caption;
    d.PictureBorder[i] = p.border;
    if (p.reset) {
      d.PicWidth[i] = 0;
      d.PicHeight[i] = 0;
    }
  }
  d.DocumentChanged = true;
}

std::optional<QRectF> thumbnailRect(QSizeF box, QSizeF picture) {
  const double wb = box.width(), hb = box.height(), wi = picture.width(), hi = picture.height();
  // Written as negated comparisons so that a NaN size is refused too, before any division.
  if (!(wb > 0) || !(hb > 0) || !(wi > 0) || !(hi > 0)) return std::nullopt;
  // The ratios are compared at single precision, as the preview has always done.
  if (float(hb / wb) < float(hi / wi)) {
    // A 300 x 600 picture in a 400 x 300 box becomes 150 x 300 with its left edge at 125.
    const double w = hb * wi / hi;
    return QRectF((wb - w) / 2, 0, w, hb);
  }
  // An 800 x 400 picture in the same box becomes 400 x 200 with its top at 100.
  const double h = wb * hi / wi;
  return QRectF(0, hb - h, wb, h);
}

}  // namespace dw
