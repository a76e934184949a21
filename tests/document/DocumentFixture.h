#pragma once
// A clean program state for document tests: empty document, menus and view,
// the virtual printer on A4, and a fixed resource folder.
#include "base/App.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/Printer.h"

namespace dw::test {

inline void resetDocumentState() {
  doc().reset();
  menus().reset();
  view().reset();
  resetPrinter();
  printer().paperSize = kPaperA4;
  app().MainWindowLoaded = false;
  app().RetainPictures = false;
  app().resourceFolder = QStringLiteral("/opt/daywright/share/");
}

}  // namespace dw::test
