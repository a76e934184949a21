#pragma once
// What the page tests share: a month page set up and drawn, a picture file
// to place, a text in a recording, and that a recording stays between the
// margins.
#include <QColor>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include "TemplateFixture.h"
#include "calendar/DayLabels.h"
#include "templates/TemplateDispatch.h"
#include "TestEnv.h"

namespace dw::test {

// The calendar of 2027 showing a month page of the calendar type.
inline void setUpMonthPageOfType(int type, int month, bool sundayStart) {
  setUpCalendar(2027);
  setLabels().clear();
  doc().CalenderType = type;
  view().PageIndex = month;
  menus().mnuAmerican.checked = sundayStart;
}

// A month template drawn on the screen at 100 % for the page of yearOffset.
inline RecordingTarget drawMonthTemplate(void (*draw)(DrawTarget&, bool, int), bool bilingual, int yearOffset) {
  auto t = RecordingTarget::screen(printer().widthTwips(), printer().heightTwips(), 1.0);
  view().YearOffset = yearOffset;
  draw(t, bilingual, yearOffset);
  return t;
}

// A page picture of w x h pixels in a fresh folder: blue with a white diagonal.
inline QString makePicture(const QString& name, int w, int h) {
  const QString path = freshFolder("pictures-" + name) + "/" + name + ".png";
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(QColor(70, 130, 180));
  for (int y = 0; y < h; ++y) img.setPixelColor(y * w / h, y, Qt::white);
  img.save(path);
  return path;
}

// The first text drawn that reads exactly text.
inline const DrawRecord* textRecord(const RecordingTarget& t, const QString& text) {
  for (const DrawRecord& r : t.records)
    if (r.type == DrawRecord::Text && r.text == text) return &r;
  return nullptr;
}

// Whether the text shows the label: holds it whole, or is its start
// shortened with "…" at its end, alone or after other labels and " / ".
inline bool showsLabel(const QString& text, const QString& label) {
  if (text.contains(label)) return true;
  const QString t = text.trimmed();
  if (!t.endsWith(QChar(0x2026))) return false;
  const QString start = t.chopped(1).section(QStringLiteral(" / "), -1).trimmed();
  return !start.isEmpty() && label.startsWith(start);
}

// Whether the text is a label shortened to a stub: "…" with fewer than
// four letters before it.
inline bool isStub(const QString& text) {
  const QString t = text.trimmed();
  if (!t.endsWith(QChar(0x2026))) return false;
  int letters = 0;
  for (QChar c : t.section(QStringLiteral(" / "), -1)) letters += c.isLetterOrNumber();
  return letters < 4;
}

// The first text drawn that shows the label (showsLabel).
inline const DrawRecord* labelRecord(const RecordingTarget& t, const QString& label) {
  for (const DrawRecord& r : t.records)
    if (r.type == DrawRecord::Text && showsLabel(r.text, label)) return &r;
  return nullptr;
}

// Everything drawn lies between the margins, give or take slack twips (the
// rounding of seven column widths or rows).
inline void expectInsideMargins(const RecordingTarget& t, double slack = 1) {
  const auto& M = doc().Margin;
  const double W = printer().widthTwips(), H = printer().heightTwips();
  for (const DrawRecord& r : t.records) {
    EXPECT_GE(r.x1, M[0] - slack) << r.text.toStdString();
    EXPECT_LE(r.x2, W - M[2] + slack) << r.text.toStdString();
    EXPECT_GE(r.y1, M[1] - slack) << r.text.toStdString();
    EXPECT_LE(r.y2, H - M[3] + slack) << r.text.toStdString();
  }
}

// The shown page drawn by its type's template on a page picture at 100 %,
// saved under name in the test output folder for people to look at.
inline void saveTemplateRendering(const QString& name) {
  const double W = printer().widthTwips(), H = printer().heightTwips();
  QImage img(ImageTarget::imageSize(W, H, 1.0), QImage::Format_RGB32);
  ImageTarget t(&img, W, H, 1.0);
  t.clear();
  drawTemplatePage(shownPageRequest(), t, nullptr);
  t.finish();
  ASSERT_TRUE(img.save(outputFolder() + "/" + name));
}

}  // namespace dw::test
