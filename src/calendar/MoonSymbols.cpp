// The moon symbol beside a day number: a character of the "Moon Phases"
// symbol font where that font is installed, else a small picture of the phase.
#include <algorithm>

#include "calendar/MoonPhasePic.h"
#include "calendar/MoonPhases.h"
#include "canvas/DrawTarget.h"
#include "document/Document.h"
#include "document/MenuState.h"

namespace dw {

namespace {

const QString kMoonFont = QStringLiteral("Moon Phases");

// The symbol-font character of a phase code, or null for a day without one.
const char* moonSymbol(std::uint8_t phase) {
  static const struct { std::uint8_t code; const char* symbol; } symbols[] = {
      {kNewMoon, "0"}, {kFirstQuarter, "G"}, {kFullMoon, "@"}, {kLastQuarter, "T"}};
  for (const auto& s : symbols)
    if (phase == s.code) return s.symbol;
  return nullptr;
}

// The symbol font at half the day's size, as the symbols are drawn.
void setMoonFont(DrawTarget& target) {
  target.Font.Name = kMoonFont;
  target.Font.Size = target.Font.Size / 2;
}

// The size of a phase's picture: half a line of the symbol font.
double pictureSize(DrawTarget& target, std::uint8_t phase) { return target.TextHeight(QString::number(phase)) / 2; }

// The share of its size a symbol of extent twips takes in the room: as
// large as fits, no larger than it is, and never below a third, so that a
// room too small for it still shows the phase.
double fittedScale(double extent, const QRectF& room) {
  return std::clamp(std::min(room.width(), room.height()) / extent, 1.0 / 3, 1.0);
}

}  // namespace

double DoMoons(DrawTarget& target, int month, int day, const QRectF& room) {
  if (!menus().mnuDLMoon.checked) return 0;
  setMoonFont(target);
  target.ForeColor = uint32_t(doc().ElementFont[kFontDayLabel].Color);
  const std::uint8_t phase = MoonPhase(month, day);
  if (const char* symbol = moonSymbol(phase)) {
    const QString text = QLatin1String(symbol);
    const bool glyph = DrawTarget::fontInstalled(kMoonFont);
    if (glyph && room.isNull()) {
      target.Print(text, true);
    } else if (glyph) {
      const DrawTarget::TextExtent e = target.textExtent(text);
      const double size = target.Font.Size;
      const double extent = std::max(e.inkRight - e.inkLeft, e.inkBottom - e.inkTop);
      target.Font.Size = size * (extent > 0 ? fittedScale(extent, room) : 1.0);
      const DrawTarget::TextExtent fitted = target.textExtent(text);
      const double y = target.CurrentY;
      target.CurrentX = room.left() - fitted.inkLeft;
      target.CurrentY = room.center().y() - (fitted.inkTop + fitted.inkBottom) / 2;
      target.Print(text, true);
      target.CurrentY = y;
      target.Font.Size = size;
    } else {
      // Without a room, the picture's own square at the current position.
      const double full = pictureSize(target, phase);
      const QRectF at = room.isNull() ? QRectF(target.CurrentX, target.CurrentY, full, full) : room;
      const double size = full * fittedScale(full, at);
      target.PaintPicture(MoonPhasePic(phase), at.left(), at.center().y() - size / 2, size, size,
                          QStringLiteral("MoonPhasePic(%1)").arg(phase));
    }
  }
  return getTextWidthAPI(target, QStringLiteral("0"));
}

std::optional<QRectF> moonInk(DrawTarget& target, int month, int day) {
  const std::uint8_t phase = MoonPhase(month, day);
  const char* symbol = moonSymbol(phase);
  if (!menus().mnuDLMoon.checked || !symbol) return std::nullopt;
  const auto font = target.Font;
  setMoonFont(target);
  QRectF ink;
  if (DrawTarget::fontInstalled(kMoonFont)) {
    const DrawTarget::TextExtent e = target.textExtent(QLatin1String(symbol));
    ink = QRectF(QPointF(e.inkLeft, e.inkTop), QPointF(e.inkRight, e.inkBottom));
  } else {
    ink = QRectF(0, 0, pictureSize(target, phase), pictureSize(target, phase));
  }
  target.Font = font;
  return ink;
}

}  // namespace dw
