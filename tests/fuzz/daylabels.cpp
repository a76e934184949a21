// The day-label file of the command line's request list on arbitrary
// contents, into each year slot and with the code page of a first language.
#include <QFile>

#include "FuzzSupport.h"
#include "base/App.h"
#include "base/Log.h"
#include "document/Document.h"
#include "shell/CommandLine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dw::app().programFolder = dw::fuzz::folder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 64 * 1024) return 0;
  // The first byte picks the year slot and the first language's character set.
  static const int kCharSets[] = {0, 204, 177, 128};
  dw::view().YearOffset = int(data[0] % 3) - 1;
  dw::doc().LanguageCharSet[0] = kCharSets[(data[0] / 3) % 4];
  const QString path = dw::fuzz::writeInput(QStringLiteral("labels.txt"), dw::fuzz::bytes(data + 1, size - 1));
  QFile::remove(dw::logFilePath());

  const bool whole = dw::importDayLabelFile(path);
  // A failed import says why in the log.
  if (!whole) FUZZ_CHECK(QFile::exists(dw::logFilePath()));
  dw::doc().DayLabel.fill(QString());
  dw::doc().DocumentChanged = false;
  return 0;
}
