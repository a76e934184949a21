/*
 * Keeps the program's one App object, made on the first call of app(), and sets its fields back to
 * their starting values on request.
 */
#include "base/App.h"

namespace dw {

App& app() {
  static App instance;
  return instance;
}

void App::reset() {
  resourceFolder.clear();
  programFolder.clear();
  BaseFolder.clear();
  PictureFolder.clear();
  PictureEditorFolder.clear();
  CharSetFactor = 1.0f;
  SystemCharSet = 0;
  ScannerAvailable = false;
  PrintingInProgress = false;
  MainWindowLoaded = false;
  RetainPictures = false;
  CommandLineRequests.clear();
  EndsAfterRequests = false;
}

}  // namespace dw
