#pragma once
// Window design sizes are in twips; the screen has 15 twips to the pixel.
#include <QGroupBox>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace dw {

inline int designPx(double twips) { return int(std::lround(twips / 15.0)); }
inline QRect designRect(double left, double top, double width, double height) {
  return QRect(designPx(left), designPx(top), designPx(width), designPx(height));
}

// The width a captioned control needs for its text in this platform's font:
// a push button its caption and the button's margins (its size hint also
// holds a style's least button width, which the design need not keep), the
// other controls their size hint.
inline int captionWidth(const QWidget* w) {
  if (const auto* b = qobject_cast<const QPushButton*>(w)) {
    const QStyle* s = b->style();
    return b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width() +
           2 * (s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
  }
  return w->sizeHint().width();
}

// Widens a captioned control whose design width is too small for its text
// in this platform's font.
inline void fitCaption(QWidget* w) {
  const int needed = captionWidth(w);
  if (needed > w->width()) w->resize(needed, w->height());
}

// Frame captions of this platform's style can be taller than the design
// allows for: when a control of the frame reaches into the caption, every
// control moves down by the difference and the frame grows by as much.
// The first row below a frame's caption (0 for a frame without one).
inline int frameCaptionBottom(const QGroupBox* frame) {
  if (frame->title().isEmpty()) return 0;
  QStyleOptionGroupBox opt;
  opt.initFrom(frame);
  opt.text = frame->title();
  opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  opt.textAlignment = frame->alignment();
  opt.lineWidth = 1;
  // Below both the caption and the frame's top line, which some styles draw
  // under the caption rather than through it: where the frame's contents start.
  const QStyle* s = frame->style();
  const int label = s->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame).bottom() + 1;
  const int contents = s->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, frame).top();
  return std::max(label, contents);
}

inline void fitFrameCaption(QGroupBox* frame) {
  const int below = frameCaptionBottom(frame);
  int top = below;
  const QList<QWidget*> children = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (const QWidget* c : children) top = std::min(top, c->y());
  const int shift = below - top;
  if (shift <= 0) return;
  for (QWidget* c : children) c->move(c->x(), c->y() + shift);
  frame->resize(frame->width(), frame->height() + shift);
}

}  // namespace dw
