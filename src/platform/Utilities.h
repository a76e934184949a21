#pragma once
// Small platform questions and utilities.
#include <QString>
#include <cstdint>

namespace dw {

// "#RRGGBB" of a colour value (red in the lowest byte); the top byte is ignored.
QString colourToHex(uint32_t colour);

// Lets the user choose the cell shading colour; Cancel keeps it.
void pickShadeColour(uint32_t& shadeColour);

// Whether a program on this desktop opens the file.
bool hasAssociatedProgram(const QString& file);

}  // namespace dw
