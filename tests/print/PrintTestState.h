#pragma once
// A fresh calendar and printer for each printing test: a 2026 month
// calendar (type 1) on the A4 virtual printer, default options.
#include "base/App.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/Printer.h"
#include "print/PrintOptions.h"

namespace dw::test {

inline void resetPrintState() {
  doc().reset();
  view().reset();
  menus().reset();
  printOptions().reset();
  printMarks() = PrintMarks();
  resetPrinter();
  printer().paperSize = kPaperA4;
  app().PrintingInProgress = false;
  doc().Year = 2026;
  doc().CalenderType = 1;
}

}  // namespace dw::test
