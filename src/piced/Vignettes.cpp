/*
 * Cuts a picture to a shape by painting that shape black on a white mask of the picture's size,
 * then merging mask and undo snapshot bit by bit and putting the result on the master. The menu
 * handler turns an index into a caption, asks for text where needed and hands both to the routine
 * that checks font and text before the undoable command starts. The fading oval takes another
 * path: the effect engine computes it directly from the snapshot.
 */
#include "piced/Vignettes.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <algorithm>

#include "base/VbConv.h"
#include "piced/DibEngine.h"
#include "piced/PicEdCommand.h"
#include "piced/PicEdState.h"
#include "platform/MsgBox.h"

namespace dw {

// These strings are also keys: the drawing code compares captions with them exactly, ampersand
// included, and the order matches the menu index.
const char* const kVignetteCaptions[4] = {"Hard &Oval", "Round &Corners", "&Heart", "&Text Character"};

namespace {

const QString kProblem = QStringLiteral("Problem creating Vignette");
constexpr char16_t kHeart = 169;  // the heart in the symbol font's own encoding
// Point sizes bounding the search for a fitting font; at the smallest size shrinking stops even if
// the text is still too wide.
constexpr int kStartSize = 10, kLargest = 1999, kSmallest = 6;

// Measures against the device drawn on, since the pixel size of a point depends on that device's
// resolution.
QFontMetricsF metrics(const QFont& font, QPaintDevice* device) { return QFontMetricsF(font, device); }

// The font grown a point at a time while the line height stays below `height`,
// then shrunk while `share` of the text's width exceeds `width`.
QFont fitFont(QFont font, const QString& text, double height, double width, QPaintDevice* device,
              double share = 1.0) {
  font.setPointSize(kStartSize);
  while (metrics(font, device).height() < height && font.pointSize() < kLargest) font.setPointSize(font.pointSize() + 1);
  // A share below 1 lets wider text pass: at 0.66 an advance of 300 counts as 198 and fits a width
  // of 200.
  while (font.pointSize() > kSmallest && share * metrics(font, device).horizontalAdvance(text) > width)
    font.setPointSize(font.pointSize() - 1);
  return font;
}

// The black shape on white, the size of the picture.
QImage vignetteMask(const PicEdState& ed, const QString& caption, const QString& text, bool dbcsFont) {
  const QImage& picture = ed.PicUndo[0];
  const int sw = picture.width(), sh = picture.height();
  QImage mask = needImage(QImage(sw, sh, QImage::Format_RGB32));
  mask.fill(Qt::white);
  const SelectRect& sel = ed.selection;
  // Shapes are placed in picture coordinates, so with a selection the mask outside its rectangle
  // stays white.
  const QRect box = sel.visible ? sel.rect() : QRect(0, 0, sw, sh);
  QPainter p(&mask);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::black);
  if (caption == QLatin1String(kVignetteCaptions[0])) {
    // The ellipse touches the box's edges.
    p.drawEllipse(QRect(box.left(), box.top(), box.width() - 1, box.height() - 1));
  } else if (caption == QLatin1String(kVignetteCaptions[1])) {
    // The corner radius is half of 5% of width plus height: a 400 x 300 box gives 35, so a radius
    // of 17.5.
    const double e = vbNearestInt(float(box.width() + box.height()) * 0.05f);
    p.drawRoundedRect(QRectF(box.left(), box.top(), box.width() - 1, box.height() - 1), e / 2, e / 2);
  } else if (caption == QLatin1String(kVignetteCaptions[2])) {
    QFont font(QStringLiteral("Symbol"));
    // Grey edge pixels would not blend in the later OR but mix bits (0x80 | 0x40 = 0xC0), so
    // glyphs are drawn without smoothing.
    font.setStyleStrategy(QFont::NoAntialias);
    const QString heart(QChar{kHeart});
    // The limits exceed the box: 200 x 100 pixels allow a line height of about 200 and an advance
    // of 280.
    font = fitFont(font, heart, 2.0 * box.height(), 1.4 * box.width(), &mask);
    const QFontMetricsF m = metrics(font, &mask);
    const double h = m.height(), w = m.horizontalAdvance(heart);
    // Centres the line vertically, then raises it by a tenth of its height; the ascent is added
    // below because drawText at a point expects the baseline.
    const double top = box.top() + box.height() / 2.0 - h / 2 - 0.1 * h;
    p.setFont(font);
    p.drawText(QPointF(box.left() + (box.width() - w) / 2, top + m.ascent()), heart);
  } else {
    // The editor's font; a double-byte font is measured wider than it draws.
    QFont font = ed.font;
    font.setStyleStrategy(QFont::NoAntialias);
    font = fitFont(font, text, 1.4 * box.height(), box.width(), &mask, dbcsFont ? 0.66 : 1.0);
    p.setFont(font);
    // Without a selection the area starts at 2, 2, which moves the centre one pixel right and
    // down.
    const QRect area = sel.visible ? box : QRect(QPoint(2, 2), QPoint(sw - 1, sh - 1));
    p.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, text);
  }
  return mask;
}

}  // namespace

void mnuTransformVignetteSoft_Click(PicEdState& ed) {
  if (ed.PictHidden.isNull()) return;
  runPicEdCommand(ed, false, kProblem, [&] {
    // A false result leaves by exception, so the command does not end as if the effect had
    // succeeded.
    if (!DoDIBRoutine(ed, QStringLiteral("Soft Vignette"), ed.PictHidden, ed.PicUndo[0], 0.0f, true))
      throw PicEdShownFailure{};
  });
}

void mnuTransformVignette_Click(PicEdState& ed, int index, bool dbcsFont) {
  if (index < 0 || index > 3) return;
  const QString caption = QLatin1String(kVignetteCaptions[index]);
  QString text;
  if (index == 3) {
    const QClipboard* clip = QGuiApplication::clipboard();
    const std::optional<QString> answer =
        inputBox(QStringLiteral("Enter Character for Vignette\r\n\r\nHint: To use special characters: \r\n"
                                "* Select Font and Character Set (Font Settings), \r\n"
                                "* Then Copy required characters (Font, Select Special Character)"),
                 QStringLiteral("Text Character Vignette"), clip ? clip->text() : QString());
    // No answer and an empty one both end here, before the picture is touched.
    if (!answer || answer->isEmpty()) return;
    text = *answer;
  }
  hardVignette(ed, caption, text, dbcsFont);
}

void hardVignette(PicEdState& ed, const QString& caption, const QString& text, bool dbcsFont) {
  if (ed.PictHidden.isNull()) return;
  if (caption == QLatin1String(kVignetteCaptions[2])) {
    // The heart needs a symbol font for "Symbol" (not a text font standing in for it) that has it.
    const QFont symbol(QStringLiteral("Symbol"));
    // QFontInfo names the font really matched, while QFont would just return the requested name.
    if (!QFontDatabase::families(QFontDatabase::Symbol).contains(QFontInfo(symbol).family()) ||
        !QRawFont::fromFont(symbol).supportsCharacter(kHeart)) {
      msgBox(QStringLiteral("\"Symbol\" Font needs to be installed for this function"), vbInformation);
      return;
    }
  } else if (caption == QLatin1String(kVignetteCaptions[3]) && text.isEmpty()) {
    // Empty text would leave the mask entirely white and so blank the picture.
    return;
  }
  runPicEdCommand(ed, false, kProblem, [&] {
    // Where the mask is black the picture shows, where it is white the result is white.
    QImage result = vignetteMask(ed, caption, text, dbcsFont);
    // Both images must have 32-bit pixels and equal sizes for the loop below; the mask took its
    // size from this same snapshot.
    const QImage picture = needImage(ed.PicUndo[0].convertToFormat(QImage::Format_RGB32));
    for (int y = 0; y < result.height(); ++y) {
      QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
      const QRgb* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
      // For example, 0xFF000000 | 0xFF336699 keeps the colour, while 0xFFFFFFFF gives white.
      for (int x = 0; x < result.width(); ++x) out[x] |= in[x];
    }
    putOnMaster(ed, result);
  });
}

}  // namespace dw
