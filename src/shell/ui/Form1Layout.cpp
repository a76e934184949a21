// Placement of the main window's frame (scroll bars, navigator panel, the
// three toolbars and their buttons) whenever the window changes size.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "shell/ui/Form1.h"

namespace dw {

namespace {
// Places a widget by window twips; a negative size is refused and the widget
// keeps its place and size.
struct Placer {
  double px, py;
  bool place(QWidget* w, double left, double top, double width, double height) const {
    if (width < 0 || height < 0) return false;
    w->setGeometry(int(std::lround(left / px)), int(std::lround(top / py)), int(std::lround(width / px)),
                   int(std::lround(height / py)));
    return true;
  }
  bool move(QWidget* w, double left, double top) const {
    return place(w, left, top, w->width() * px, w->height() * py);
  }
  double w(const QWidget* c) const { return c->width() * px; }
  double h(const QWidget* c) const { return c->height() * py; }
  double l(const QWidget* c) const { return c->x() * px; }
  double t(const QWidget* c) const { return c->y() * py; }
};

// Lays buttons [first, last] of a row to the right of their predecessor.
void layRow(const Placer& p, const QList<QPushButton*>& b, int first, int last, double top, double width,
            double height) {
  for (int i = first; i <= last && i < b.size(); ++i)
    p.place(b[i], p.l(b[i - 1]) + p.w(b[i - 1]), top, width, height);
}
}  // namespace

void Form1::formResize() {
  if (!client) return;
  const Placer p{px_, py_};
  const double W = innerWidth(), H = innerHeight();
  p.place(VScroll1, W - p.w(VScroll1), 0, p.w(VScroll1), H - p.h(HScroll1));
  p.place(HScroll1, 0, H - p.h(HScroll1), W - p.w(VScroll1), p.h(HScroll1));
  const double boxW = p.w(PicYearBox), boxH = p.h(PicYearBox);
  p.place(Text1, p.w(UpDown1), 0, boxW - p.w(UpDown1), p.h(UpDown1));
  p.place(LabelMonth, 0, p.h(UpDown1), boxW, boxH - p.h(UpDown1));
  p.move(PicYearBox, W - p.w(VScroll1) - boxW, 0);

  const double S = W - boxW - p.w(VScroll1);
  p.place(ToolPicMonth, 0, 0, S, 4 * py_ + p.h(cmdMonth[0]));

  // Month toolbar: 13 equal columns with a two-pixel margin.
  if (p.place(cmdMonth[0], 2 * px_, 2 * py_, (p.w(ToolPicMonth) - 4 * px_) / 13, p.h(ToolPicMonth) - 4 * py_)) {
    for (int i = 1; i < cmdMonth.size(); ++i)
      p.place(cmdMonth[i], p.l(cmdMonth[i - 1]) + p.w(cmdMonth[i - 1]), 2 * py_, p.w(cmdMonth[0]),
              p.h(cmdMonth[i]));
  }

  layBarButtons();
  p.move(ToolPicMonth, 0, 0);
  p.move(ToolPicMonthExt, 0, 0);

  if (!isMinimized() && drawingEnabled) drawCalendar(true);
}

void Form1::layBarButtons() {
  const Placer p{px_, py_};
  // The bars take the width the month toolbar takes and the height of their
  // rows of buttons; in a window too narrow for them nothing moves (the
  // buttons' height is what the bars' height follows).
  const double S = innerWidth() - p.w(PicYearBox) - p.w(VScroll1);
  const bool week = p.place(PicToolWeek, 0, 0, S, 2 * p.h(CommandWeek[0]) + 4 * py_);
  const bool ext = p.place(ToolPicMonthExt, 0, 0, S, 3 * p.h(cmdMonthExt[0]) + 4 * py_);

  // MultiMonth toolbar: three rows of 13.
  QList<QPushButton*>& e = cmdMonthExt;
  if (ext && p.place(e[0], 2 * px_, 2 * py_, (p.w(ToolPicMonthExt) - 4 * px_) / 13, p.h(e[0]))) {
    const double bw = p.w(e[0]), bh = p.h(e[0]);
    if (e.size() > 26) {
      p.place(e[13], p.l(e[0]), p.t(e[0]) + bh, bw, bh);
      p.place(e[26], p.l(e[0]), p.t(e[13]) + bh, bw, bh);
    }
    for (int r = 0; r < 3; ++r)
      if (e.size() > 13 * r + 12) layRow(p, e, 13 * r + 1, 13 * r + 12, p.t(e[13 * r]), bw, bh);
  }

  // Week toolbar: two rows of 27.
  QList<QPushButton*>& k = CommandWeek;
  if (week && p.place(k[0], 2 * px_, 2 * py_, (p.w(PicToolWeek) - 4 * px_) / 27, (p.h(PicToolWeek) - 4 * py_) / 2)) {
    const double bw = p.w(k[0]), bh = p.h(k[0]);
    layRow(p, k, 1, 26, p.t(k[0]), bw, bh);
    if (k.size() > 27) {
      p.place(k[27], p.l(k[0]), p.t(k[0]) + bh, bw, bh);
      for (int i = 28; i < k.size(); ++i) p.place(k[i], p.l(k[i - 1]) + p.w(k[i - 1]), p.t(k[27]), bw, p.h(k[i]));
    }
  }
}

}  // namespace dw
