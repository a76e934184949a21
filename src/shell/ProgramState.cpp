/*
 * Returns the program-wide objects to their start values, by their own reset or clear or by
 * assigning a newly made object.
 */
#include "shell/ProgramState.h"

#include "base/App.h"
#include "base/SafeFile.h"
#include "calendar/DayLabels.h"
#include "calendar/MoonPhases.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/PrinterServices.h"
#include "document/Zoom.h"
#include "page/ElementDrag.h"
#include "page/PageElements.h"
#include "page/PageSteps.h"
#include "pictures/Imaging.h"
#include "pictures/PictureCache.h"
#include "platform/IniFile.h"
#include "platform/Printer.h"
#include "print/PrintRun.h"

namespace dw {

// The list is kept by hand: new program-wide state needs its own line here, or its old value
// outlives the reset.
void resetProgramState() {
  doc().reset();
  view().reset();
  menus().reset();
  app().reset();
  resetPrinter();
  printerOffsets() = PrinterOffsets();
  pageElements().reset();
  elementDrag() = ElementDrag();
  setLabels().clear();
  resetBuildErrorReport();
  moonPhases() = MoonPhaseTable();
  resetPageStepFailures();
  pictureCache().clear();
  resetImaging();
  resetPrinting();
  clearIniCache();
  setPageImageByteCap(0);
  setWriteCallForTests(nullptr);
}

}  // namespace dw
