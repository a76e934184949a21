/*
 * Converts page-element rectangles between the twips of the markers and the thousandths kept in
 * the document. Drawing code moves the markers that pageElements() hands out; after a drag,
 * applyElementMove reads one back, asks storeFor for the four document fields behind it and
 * overwrites them. The page last drawn, through drawnPage(), decides the slot, so a move has to be
 * applied before another page is drawn.
 */
#include "page/PageElements.h"

#include "base/VbConv.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/PageRequest.h"
#include "platform/Printer.h"

namespace dw {

PageElements& pageElements() {
  // Each thread's drawings move markers of their own (the window's are the
  // program thread's); a scope puts other marks in their place.
  thread_local PageElements e;
  // A reference kept from before a scope began or ended still points to the earlier marks, so
  // fetch it again after either.
  PageElements* scoped = ElementMarksScope::current();
  return scoped ? *scoped : e;
}

ElementMarker& PageElements::marker(ElementKind kind, int index) {
  // Any index other than 1 counts as 0, which keeps the two-element arrays in range; markerName
  // folds it the same way.
  const int i = index == 1 ? 1 : 0;
  switch (kind) {
    case ElementKind::CalArea: return LabCalArea;
    case ElementKind::Title: return LabTitle;
    case ElementKind::Text: return LabText[i];
    case ElementKind::Picture: return PicLab[i];
    case ElementKind::Logo: return LogoPicLab[i];
    case ElementKind::Promotion: return LabProm;
    case ElementKind::DuplexPicture: return DuplexPicLab;
  }
  return LabCalArea;
}

QString markerName(ElementKind kind, int index) {
  const QString i = QString::number(index == 1 ? 1 : 0);
  switch (kind) {
    case ElementKind::CalArea: return QStringLiteral("LabCalArea");
    case ElementKind::Title: return QStringLiteral("LabTitle");
    case ElementKind::Text: return QStringLiteral("LabText") + i;
    case ElementKind::Picture: return QStringLiteral("PicLab") + i;
    case ElementKind::Logo: return QStringLiteral("LogoPicLab") + i;
    case ElementKind::Promotion: return QStringLiteral("LabProm");
    case ElementKind::DuplexPicture: return QStringLiteral("DuplexPicLab");
  }
  return QString();
}

// Example: left 250 on a page 12000 twips wide gives 3000. With a null out it only tells whether
// the rectangle counts.
bool storedRectTwips(int left, int top, int width, int height, double w, double h, QRectF* out) {
  if (width <= 0 || height <= 0) return false;
  if (out) *out = QRectF(left * w / 1000.0, top * h / 1000.0, width * w / 1000.0, height * h / 1000.0);
  return true;
}

namespace {

// Points straight into the document's own fields, so writing through it changes the calendar; use
// it at once and don't keep it.
struct RectRef {
  int *left, *top, *width, *height;
};

// The store of the element on the page shown; nullopt-like {} when nothing is stored.
bool storeFor(ElementKind kind, int i, RectRef* ref) {
  Document& d = doc();
  const PageRequest& v = drawnPage();
  const int type = d.CalenderType;
  const bool week = isWeekPlannerType(type);
  auto slotRef = [&](std::array<int, kPageSlots>& l, std::array<int, kPageSlots>& t, std::array<int, kPageSlots>& w,
                     std::array<int, kPageSlots>& h, int s) {
    *ref = {&l[s], &t[s], &w[s], &h[s]};
    return true;
  };
  switch (kind) {
    case ElementKind::CalArea:
      *ref = {&d.CalLeft, &d.CalTop, &d.CalWidth, &d.CalHeight};
      return true;
    case ElementKind::Title:
      *ref = {&d.CalTitleLeft, &d.CalTitleTop, &d.CalTitleWidth, &d.CalTitleHeight};
      return true;
    case ElementKind::Text: {
      // The front page's text sits in slot 0 for either index and, unlike the other slots, is
      // accepted even when the text is empty.
      if (v.page == 0) return slotRef(d.TxTLeft, d.TxTTop, d.TxTWidth, d.TxTHeight, 0);
      // Week 53 is the last one, so a second half after it has no slot.
      if (week && i == 1 && v.week >= 53) return false;
      const int s = (week ? v.week : v.slot()) + i;
      if (s < 1 || s >= kPageSlots || d.ExtraText[s].isEmpty()) return false;
      return slotRef(d.TxTLeft, d.TxTTop, d.TxTWidth, d.TxTHeight, s);
    }
    case ElementKind::Picture: {
      // A week planner looks at the week's own slot first; when that holds no picture, the lookup
      // goes on to the page's slot below.
      if (week) {
        const int s = v.week + i;
        if (s < kPageSlots && !d.Picture[s].isEmpty()) return slotRef(d.PicLeft, d.PicTop, d.PicWidth, d.PicHeight, s);
      }
      // On these types all pages but the front one share a single picture slot, so moving the
      // picture on one moves it on the others.
      if (calendarTypeInfo(type).pages == PageModel::December) {
        const int s = v.page != 0 ? kDecemberPictureSlot : 0;
        if (d.Picture[s].isEmpty()) return false;
        return slotRef(d.PicLeft, d.PicTop, d.PicWidth, d.PicHeight, s);
      }
      const int s = v.slot() + i;
      if (s < 0 || s >= kPageSlots || d.Picture[s].isEmpty()) return false;
      return slotRef(d.PicLeft, d.PicTop, d.PicWidth, d.PicHeight, s);
    }
    case ElementKind::Logo: {
      if (week) {
        const int s = v.week + i;
        if (s < kPageSlots && !d.LogoPicture[s].isEmpty())
          return slotRef(d.LogoPicLeft, d.LogoPicTop, d.LogoPicWidth, d.LogoPicHeight, s);
      }
      const int s = v.slot() + i;
      if (s < 0 || s >= kPageSlots || d.LogoPicture[s].isEmpty()) return false;
      return slotRef(d.LogoPicLeft, d.LogoPicTop, d.LogoPicWidth, d.LogoPicHeight, s);
    }
    // Uses the same rectangles as ordinary pictures: moving this element changes the picture box
    // of that slot.
    case ElementKind::DuplexPicture: {
      const int s = v.slot();
      if (!isDuplexType() || s < 0 || s >= kPageSlots || d.Picture[s].isEmpty()) return false;
      return slotRef(d.PicLeft, d.PicTop, d.PicWidth, d.PicHeight, s);
    }
    // Promotions have no stored place, so a move of one is never kept.
    case ElementKind::Promotion:
      return false;
  }
  return false;
}

}  // namespace

bool applyElementMove(ElementKind kind, int index) {
  ElementMarker& m = pageElements().marker(kind, index);
  const double SW = printer().widthTwips(), SH = printer().heightTwips();
  // The marker itself is enlarged, even if nothing is stored afterwards. On a page 10000 twips
  // wide the least width is 500, stored as 50.
  if (m.Height < SH * 0.05) m.Height = SH * 0.05;
  if (m.Width < SW * 0.05) m.Width = SW * 0.05;
  RectRef ref{};
  if (!storeFor(kind, index == 1 ? 1 : 0, &ref)) return false;
  *ref.left = vbCIntClamped(m.Left / SW * 1000);
  *ref.top = vbCIntClamped(m.Top / SH * 1000);
  *ref.width = vbCIntClamped(m.Width / SW * 1000);
  *ref.height = vbCIntClamped(m.Height / SH * 1000);
  return true;
}

}  // namespace dw
