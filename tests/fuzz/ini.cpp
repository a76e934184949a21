// The INI engine on arbitrary file contents: parsing, every read the program
// makes of a parsed file, and the promise that a file saved and read again
// shows the same sections and values, also after a value was changed.
#include "FuzzSupport.h"
#include "platform/IniFile.h"

using dw::IniFile;

namespace {

// What the file-level readers do with a section: its encoding mark and the
// first value of each key. (Decoding the values is the codepage target's work.)
void readLikeGetIni(const IniFile& ini, const QByteArray& section) {
  FUZZ_CHECK(ini.hasSection(section));
  (void)ini.valueOr(section, "Encoding").trimmed().toUpper();
  for (const auto& kv : ini.sectionEntries(section)) FUZZ_CHECK(ini.value(section, kv.first).has_value());
}

// Saving and reading again changes nothing: the saved bytes read back to a
// file that saves to the same bytes, so every reader sees the same keys.
IniFile reloaded(const IniFile& ini) {
  const QByteArray saved = ini.serialize();
  IniFile again;
  again.parse(saved);
  FUZZ_CHECK(again.serialize() == saved);
  return again;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const QByteArray input = dw::fuzz::bytes(data, size);

  IniFile ini;
  ini.parse(input);
  const QList<QByteArray> names = ini.sectionNames();
  for (const QByteArray& name : names) readLikeGetIni(ini, name);
  IniFile again = reloaded(ini);
  FUZZ_CHECK(again.sectionNames() == names);

  // A value written into the first section reads back the same before and
  // after saving.
  if (!names.isEmpty() && size > 0) {
    const QByteArray section = names.front();
    const auto entries = ini.sectionEntries(section);
    const QByteArray key = entries.isEmpty() ? QByteArray("Key") : entries.back().first;
    const QByteArray value = input.right(qMin<qsizetype>(input.size(), 40));
    ini.setValue(section, key, value);
    const auto inMemory = ini.value(section, key);
    FUZZ_CHECK(inMemory.has_value());
    FUZZ_CHECK(reloaded(ini).value(section, key) == inMemory);
    ini.removeKey(section, key);
    ini.removeSection(section);
  }
  return 0;
}
