// "Languages.ini" on arbitrary contents: the index of custom languages, each
// listed language as the language list, the chooser and the day headings read
// it, and its character set.
#include <QFile>

#include "FuzzSupport.h"
#include "base/App.h"
#include "base/Log.h"
#include "document/Document.h"
#include "language/LanguageFile.h"
#include "language/LanguageServices.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dw::app().programFolder = dw::fuzz::folder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  dw::fuzz::writeInput(QStringLiteral("Languages.ini"), dw::fuzz::bytes(data, size));
  // Each input is a new file; its size and time may match the one before.
  dw::clearIniCache();
  QFile::remove(dw::logFilePath());

  const QList<int> sections = dw::customLanguageSections();
  int n = 0;
  for (int section : sections) {
    FUZZ_CHECK(section >= 1 && section <= dw::kMaxLanguageSection);
    if (++n > 8) break;  // the reading of one section is the same for all
    const dw::CustomLanguage l = dw::loadCustomLanguage(section);
    (void)dw::getLanguageText(section, QStringLiteral("REQUIREDFONT"));
    (void)dw::isKnownCharSet(l.charSet);
    dw::doc().LanguageSection[0] = section;
    dw::doc().LanguageLCID[0] = 0;
    dw::doc().LanguageCharSet[0] = l.charSet;
    for (int column = 0; column < 7; ++column) {
      (void)dw::DayInitial(column, true, 0);
      (void)dw::DayInitial(column, false, 0);
    }
  }
  dw::doc().LanguageSection[0] = 0;
  dw::doc().LanguageCharSet[0] = 0;
  return 0;
}
