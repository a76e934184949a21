/*
 * Composes the front page as a list of steps that runPageSteps is given in drawing order. Early
 * steps measure title, text and caption and work out the picture area; later ones place the
 * element markers and draw into them, from the background up to the border. The steps share the
 * local variables by reference, so a step that measures has to stay ahead of those that use its
 * result. A stored box takes precedence over the computed place for picture, title and front text.
 * Strip calendars are laid out in the left half, and most parts are repeated half a page further
 * right.
 */
#include "templates/FrontPage.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>

#include "base/App.h"
#include "base/VbConv.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/PageRequest.h"
#include "document/MenuState.h"
#include "document/NewCalendar.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "page/PageLogos.h"
#include "page/PageSteps.h"
#include "pictures/PictureCache.h"
#include "platform/Printer.h"
#include "templates/AdventGrid.h"
#include "templates/TemplateKit.h"

namespace dw {

namespace {

// A block of lines (title, front text) in the box, by the alignment menu; on
// strip calendars every line again on the right half.
void drawLineBlock(DrawTarget& target, const QString& text, const ElementMarker& box, const MenuGroup<3>& align,
                   bool strip, double W) {
  // Only the top of the box counts for the height: lines run on below it if they do not fit.
  target.CurrentY = box.Top;
  for (const QString& line : text.split(QStringLiteral("\r\n"))) {
    const int w = int(vbRoundHalfEven(getTextWidthAPI(target, line)));
    target.CurrentX = alignedLeft(align, box.Left, box.Width, w);
    // Kept before printing, because APIPrint moves CurrentX and the copy on the right half needs
    // the line's start.
    const double x = vbRoundHalfEven(target.CurrentX);
    APIPrint(target, line, true);
    if (strip) {
      target.CurrentX = W / 2 + x;
      APIPrint(target, line, true);
    }
    target.Print();
  }
}

}  // namespace

void drawFrontPage(DrawTarget& target, bool inWindow) {
  const Document& d = doc();
  const MenuState& mn = menus();
  const auto& M = d.Margin;
  const double W = printer().widthTwips(), H = printer().heightTwips();
  const bool strip = IsStripCal();
  const FrontPageLayout layout = calendarTypeInfo(d.CalenderType).frontPage;
  const bool beside = layout == FrontPageLayout::PictureBeside;
  PageElements& el = pageElements();
  ElementMarker& pic = el.PicLab[0];
  double top = 0, captionH = 0, textH = 0, aW = 0, aH = 0;
  const QString& caption = d.PictureCaption[0];
  QStringList captionLines;

  // Calls box once for the page, or once for each half of a strip calendar. With W = 12000 and
  // side margins of 500 the halves run from 500 to 5500 and from 6500 to 11500.
  auto halves = [&](auto&& box) {
    if (strip) {
      box(M[0], M[1], W / 2 - M[2], H - M[3]);
      box(W / 2 + M[0], M[1], W - M[2], H - M[3]);
    } else {
      box(M[0], M[1], W - M[2], H - M[3]);
    }
  };

  runPageSteps(target, QStringLiteral("Error during drawing of Front Page"), {
    [&] {
      const uint32_t bg = uint32_t(d.FrontPageBackgroundColour) & 0xFFFFFF;
      // White is the paper's own colour, so nothing is painted for it.
      if (bg == 0xFFFFFF) return;
      halves([&](double x1, double y1, double x2, double y2) { target.Line(x1, y1, x2, y2, bg, LineMode::BoxFill); });
    },
    [&] { target.FillStyle = 1; },
    [&] {
      SetElementFont(target, kFontFrontTitle);
      const double titleH = vbRoundHalfEven(target.TextHeight(d.CalendarTitle));
      // A title beside the picture takes no height from it; otherwise the picture starts below the
      // title.
      top = beside ? M[1] : M[1] + titleH;
      textH = 0;
      if (!d.FPText.isEmpty()) {
        SetElementFont(target, kFontFrontText);
        // The placeholder text is measured too, so the picture area is the same whether or not the
        // placeholder gets printed later.
        textH = vbRoundHalfEven(target.TextHeight(d.FPText));
      }
    },
    [&] { templateDrawSetup(target); },
    [&] {
      if (strip)
        aW = vbRoundHalfEven(W / 2 - M[2] - M[0]);
      else if (beside)
        aW = vbRoundHalfEven((W - M[2] - M[0]) / 2);
      else
        aW = W - M[2] - M[0];
      // Margins wider than the page would give a negative width; the area then shrinks to nothing.
      aW = std::max(0.0, aW);
      // The caption in lines as wide as the area at most.
      captionH = 0;
      captionLines.clear();
      if (!caption.isEmpty()) {
        SetElementFont(target, kFontCaption);
        // Needs both aW and the caption font, and must come before aH, which gives up the height
        // of the wrapped lines.
        captionLines = wrappedLines(target, caption, aW);
        captionH = vbRoundHalfEven(target.TextHeight(captionLines.join(QStringLiteral("\r\n"))));
      }
      // With H = 16000, top = 1500, a bottom margin of 500, a caption of 300 and a text of 700,
      // the picture gets 13000. Beside the title the text stands in the other half and takes
      // nothing.
      aH = H - top - M[3] - captionH - (beside ? 0 : textH);
      aH = std::max(0.0, aH);
    },
    // The front picture: the stored box, or the area's height with the
    // picture's proportions, at most 80 % of the area's width.
    [&] {
      // The marker covers the whole area first, so it has a valid place when the step returns
      // early without a picture. The automatic placing below also reads its height from here.
      pic.Move(M[0], top, aW, aH);
      const QString& path = d.Picture[0];
      if (path.isEmpty() || !QFileInfo(locatePictureFile(path)).isFile()) return;
      const std::optional<PictureHolder> p = pictureCache().picture(path);
      // The check also protects the divisions by ph and pw below.
      if (!p || p->isEmpty()) return;  // a picture without size is no picture
      const double pw = p->Width(), ph = p->Height();
      QRectF r;
      if (storedRectTwips(d.PicLeft[0], d.PicTop[0], d.PicWidth[0], d.PicHeight[0], W, H, &r)) {
        pic.Move(r.left(), r.top(), r.width(), r.height());
      } else {
        // Tries the full height first. For an area of 11000 by 13000 a 4:3 picture would be 17333
        // wide, over the limit of 8800, so it becomes 8800 by 6600 and is centred in the height,
        // 3200 below top.
        double width = pic.Height * pw / ph, height = pic.Height, left = M[0] + aW / 2 - width / 2;
        if (float(0.8 * aW) < width) {
          left = 0.1 * aW + M[0];
          width = 0.8 * aW;
          height = width * ph / pw;
        }
        pic.Move(left, top + (aH - height) / 2, width, height);
      }
      // Printing draws the picture even when the menu hides graphics; the marker and the frame do
      // not depend on that setting.
      if (mn.mnuGraphics.checked || drawnPage().printing) {
        paintCachedPicture(target, *p, pic.Left, pic.Top, pic.Width, pic.Height);
        if (strip) paintCachedPicture(target, *p, pic.Left + W / 2, pic.Top, pic.Width, pic.Height);
      }
      if (d.PictureBorder[0]) {
        drawFrameBox(target, pic.Left, pic.Top, pic.Left + pic.Width, pic.Top + pic.Height);
        if (strip) drawFrameBox(target, pic.Left + W / 2, pic.Top, pic.Left + pic.Width + W / 2, pic.Top + pic.Height);
      }
    },
    [&] {
      if (caption.isEmpty()) return;
      SetElementFont(target, kFontCaption);
      const double b = float(pic.Top + pic.Height), h = target.TextHeight(QStringLiteral("W"));
      // Under the picture, or pulled up so that its last line ends above the bottom margin.
      const double below = double(captionLines.size() - 1) * h;
      // Three lines of 200 need 650 under the picture, including the gap of a quarter line. If the
      // picture ends at 15200 and the margin begins at 15500, the caption starts at 14850 instead
      // and its last line ends 50 above the margin.
      target.CurrentY = b + 1.25 * h + below < H - M[3] ? b + h / 4 : (H - M[3]) - 1.25 * h - below;
      // The lines of a wrapped caption, each centred under the picture, stay between the margins.
      const double pageW = (strip ? W / 2 : W) - M[2] - M[0];
      for (const QString& line : captionLines) {
        const double w = getTextWidthAPI(target, line);
        target.CurrentX = pic.Left + (pic.Width - w) / 2;
        // The inner max keeps the upper bound from falling below the lower one when a line is
        // wider than the page area, which std::clamp does not allow.
        if (captionLines.size() > 1)
          target.CurrentX = std::clamp(target.CurrentX, double(M[0]), std::max(double(M[0]), M[0] + pageW - w));
        APIPrint(target, line, true);
        target.Print();
      }
    },
    [&] { drawLogoGraphics(target, 0, 0); },
    [&] {
      SetElementFont(target, kFontFrontTitle);
      QRectF r;
      const double t = target.TextHeight(d.CalendarTitle);
      // Beside the picture, aH + captionH is the full height between the margins, so the title is
      // centred in it. The marker is placed even when the title is empty.
      if (storedRectTwips(d.CalTitleLeft, d.CalTitleTop, d.CalTitleWidth, d.CalTitleHeight, W, H, &r))
        el.LabTitle.Move(r.left(), r.top(), r.width(), r.height());
      else if (!beside)
        el.LabTitle.Move(M[0], M[1], aW, t);
      else
        el.LabTitle.Move(M[0] + aW, M[1] + (aH - t + captionH) / 2, aW, t);
      if (!d.CalendarTitle.isEmpty()) drawLineBlock(target, d.CalendarTitle, el.LabTitle, mn.mnuFPTitleAlign, strip, W);
    },
    [&] {
      if (layout == FrontPageLayout::AdventDoors) drawAdventGrid(target, aW);
    },
    [&] {
      SetElementFont(target, kFontFrontText);
      QRectF r;
      const double t = target.TextHeight(d.FPText);
      if (storedRectTwips(d.TxTLeft[0], d.TxTTop[0], d.TxTWidth[0], d.TxTHeight[0], W, H, &r))
        el.LabText[0].Move(r.left(), r.top(), r.width(), r.height());
      else
        el.LabText[0].Move(beside ? M[0] + aW : M[0], H - M[3] - t, aW, t);
      // An untouched placeholder is shown in the window only; other targets leave it out.
      const bool placeholder = d.FPText == frontTextPlaceholder();
      if (!d.FPText.isEmpty() && (inWindow || !placeholder))
        drawLineBlock(target, d.FPText, el.LabText[0], mn.mnuFPTextAlign, strip, W);
    },
    [&] {
      target.DrawWidth = 3;
      if (!mn.mnuFPBorder.checked) return;
      const uint32_t colour = uint32_t(d.FrontPageBorderColour) & 0xFFFFFF;
      // Drawn last, so the border lies over the background, whose boxes have the same edges, and
      // over a picture that reaches them.
      halves([&](double x1, double y1, double x2, double y2) { target.Line(x1, y1, x2, y2, colour, LineMode::Box); });
    },
  });
}

}  // namespace dw
