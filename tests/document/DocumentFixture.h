#pragma once
// A clean program state for document tests: the state of a fresh start, the
// virtual printer on A4, and a fixed resource folder.
#include "base/App.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/Printer.h"
#include "shell/ProgramState.h"

namespace dw::test {

inline void resetDocumentState() {
  resetProgramState();
  printer().paperSize = kPaperA4;
  app().resourceFolder = QStringLiteral("/opt/daywright/share/");
}

}  // namespace dw::test
