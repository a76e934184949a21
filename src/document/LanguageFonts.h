#pragma once
// The first language's character set applied to the open calendar: the text
// factor and the check of the page-element fonts.
namespace dw {

// CharSetFactor follows the first language's character set.
void setCharSetFactor();

// Replaces the page-element fonts that cannot show the first language's
// character set (fonts 6 and 7 only on calendars with a front page) and tells
// the user which, in one "Font Substitution" message.
void checkFontSubstitution();

}  // namespace dw
