// The moon symbol beside a day number: a character of the "Moon Phases"
// symbol font where that font is installed, else a small picture of the phase.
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

}  // namespace

double DoMoons(DrawTarget& target, int month, int day) {
  if (!menus().mnuDLMoon.checked) return 0;
  setMoonFont(target);
  target.ForeColor = uint32_t(doc().ElementFont[kFontDayLabel].Color);
  const std::uint8_t phase = MoonPhase(month, day);
  if (const char* symbol = moonSymbol(phase)) {
    if (DrawTarget::fontInstalled(kMoonFont)) {
      target.Print(QLatin1String(symbol), true);
    } else {
      const double size = target.TextHeight(QString::number(phase)) / 2;
      target.PaintPicture(MoonPhasePic(phase), target.CurrentX, target.CurrentY, size, size,
                          QStringLiteral("MoonPhasePic(%1)").arg(phase));
    }
  }
  return getTextWidthAPI(target, QStringLiteral("0"));
}

std::optional<double> moonInkTop(DrawTarget& target, int month, int day) {
  const std::uint8_t phase = MoonPhase(month, day);
  const char* symbol = moonSymbol(phase);
  if (!menus().mnuDLMoon.checked || !symbol) return std::nullopt;
  // The picture's top is the line's; a symbol's ink starts where its glyph does.
  if (!DrawTarget::fontInstalled(kMoonFont)) return 0.0;
  const auto font = target.Font;
  setMoonFont(target);
  const double top = target.textExtent(QLatin1String(symbol)).inkTop;
  target.Font = font;
  return top;
}

}  // namespace dw
