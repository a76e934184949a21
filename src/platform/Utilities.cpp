#include "platform/Utilities.h"

#include "platform/Dialogs.h"
#include "platform/Shell.h"

namespace dw {

QString colourToHex(uint32_t colour) {
  uint32_t c = colour & 0xFFFFFF;
  QString hex = QString::number(c, 16).toUpper().rightJustified(6, u'0');
  // The hexadecimal form reads blue, green, red: swap to red, green, blue.
  return u'#' + hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
}

void pickShadeColour(uint32_t& shadeColour) {
  if (auto c = pickColour(shadeColour)) shadeColour = *c;
}

bool hasAssociatedProgram(const QString& file) { return !associatedDesktopEntry(file).isEmpty(); }

}  // namespace dw
