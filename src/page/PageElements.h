#pragma once
// The movable blocks of a page (calendar block, title, extra text, pictures,
// logos, promotion) as the markers the templates move onto what they drew.
// A marker is a rectangle in page twips with a shown flag; the page view reads
// the markers to place its mouse areas and handles. Nothing here is a widget.
//
// Stored positions are thousandths of the page (left and width of its width,
// top and height of its height) in the calendar document; a rectangle counts
// only when its width and height are both above 0.
#include <QRectF>
#include <QString>
#include <array>

#include "base/ThreadScope.h"

namespace dw {

struct ElementMarker {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  // A hidden marker is not there; a disabled one lets the mouse through to the page.
  bool Visible = true;
  bool Enabled = true;
  void Move(double left, double top, double width, double height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
  }
  QRectF rect() const { return QRectF(Left, Top, Width, Height); }
};

enum class ElementKind { CalArea, Title, Text, Picture, Logo, Promotion, DuplexPicture };

struct PageElements {
  ElementMarker LabCalArea, LabTitle, LabProm, DuplexPicLab;
  std::array<ElementMarker, 2> LabText, PicLab, LogoPicLab;
  ElementMarker& marker(ElementKind kind, int index = 0);
  void reset() { *this = PageElements(); }
};

PageElements& pageElements();
// Makes pageElements() on this thread the given marks while it lives: a
// drawing of another calendar writes its page-element marks there.
using ElementMarksScope = ThreadScope<PageElements>;

// The marker's control name: "LabCalArea", "PicLab1", "DuplexPicLab" ...
QString markerName(ElementKind kind, int index = 0);

// A stored rectangle (thousandths) in page twips on a page of w x h twips,
// each product taken before the division; false when it does not count.
bool storedRectTwips(int left, int top, int width, int height, double w, double h, QRectF* out);

// Stores the marker's rectangle after the user moved or resized it: first
// enlarges it to at least 5 % of the page each way, then writes it in
// thousandths into the store of its element and page slot. Stores nothing for
// an element without content on the page. True when a rectangle was stored.
bool applyElementMove(ElementKind kind, int index = 0);

}  // namespace dw
