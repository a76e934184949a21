// The moon symbol beside a day number: a character of the "Moon Phases"
// symbol font where that font is installed, else a small picture of the phase.
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "calendar/MoonPhases.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/DrawTarget.h"

namespace dw {

namespace {

const QString kMoonFont = QStringLiteral("Moon Phases");

// 32 x 32 picture of a phase: the dark disc with its lit part.
QImage drawPhasePicture(std::uint8_t code) {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF disc(2, 2, 28, 28);
  p.setPen(QPen(QColor(64, 64, 64), 1.5));
  p.setBrush(code == kFullMoon ? QColor(255, 240, 160) : QColor(48, 48, 64));
  p.drawEllipse(disc);
  if (code == kFirstQuarter || code == kLastQuarter) {
    // The lit half: right for the first quarter, left for the last.
    QPainterPath half;
    half.moveTo(disc.center());
    half.arcTo(disc, code == kFirstQuarter ? -90 : 90, 180);
    half.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 160));
    p.drawPath(half);
    p.setPen(QPen(QColor(64, 64, 64), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc);
  }
  return img;
}

}  // namespace

const QImage& MoonPhasePic(std::uint8_t code) {
  static const QImage pictures[4] = {drawPhasePicture(kNewMoon), drawPhasePicture(kFirstQuarter),
                                     drawPhasePicture(kFullMoon), drawPhasePicture(kLastQuarter)};
  return pictures[code == kFirstQuarter ? 1 : code == kFullMoon ? 2 : code == kLastQuarter ? 3 : 0];
}

double DoMoons(DrawTarget& target, int month, int day) {
  if (!menus().mnuDLMoon.checked) return 0;
  target.Font.Name = kMoonFont;
  target.Font.Size = target.Font.Size / 2;
  target.ForeColor = uint32_t(doc().ElementFont[kFontDayLabel].Color);
  static const struct { std::uint8_t code; const char* symbol; } symbols[] = {
      {kNewMoon, "0"}, {kFirstQuarter, "G"}, {kFullMoon, "@"}, {kLastQuarter, "T"}};
  const std::uint8_t phase = MoonPhase(month, day);
  for (const auto& s : symbols) {
    if (phase != s.code) continue;
    if (DrawTarget::fontInstalled(kMoonFont)) {
      target.Print(QLatin1String(s.symbol), true);
    } else {
      const double size = target.TextHeight(QString::number(s.code)) / 2;
      target.PaintPicture(MoonPhasePic(s.code), target.CurrentX, target.CurrentY, size, size,
                          QStringLiteral("MoonPhasePic(%1)").arg(s.code));
    }
  }
  return getTextWidthAPI(target, QStringLiteral("0"));
}

}  // namespace dw
