#pragma once
// Small printer routines the print commands share: the duplex mode and the
// per-printer duplex override of "printer.ini".
//
// "printer.ini" has one section per printer device name with the key
// "ForceDuplex". The user's own copy lives in the program folder and is the
// one written; a printer it does not name is looked up in the shipped copy.
#include <QString>

namespace dw {

// The user's "printer.ini" (program folder) and the shipped one (resources).
QString printerIniPath();
QString shippedPrinterIniPath();
// The "ForceDuplex" value for the printer: the user's copy, else the shipped one.
QString forceDuplexValue(const QString& deviceName);
// Writes "False" for the current printer when neither copy has a value; a
// write that fails is told in a message ("Write Failure (SetPrivINI)").
void ensureForceDuplexEntry();

// Sets the current printer's duplex mode: 1 single-sided, 2 and 3 the two
// double-sided modes; any other value is single-sided.
void setDuplex(int mode);
// True when the current printer prints both sides itself: its queue reports
// double-sided printing, or "printer.ini" forces it ("True" in any case).
bool getForceDuplex();

}  // namespace dw
