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

}  // namespace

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
