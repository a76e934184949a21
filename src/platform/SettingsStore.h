#pragma once
// The per-user settings store: application "Daywright", sections and keys,
// every value a text. Kept in an INI file under the user's config folder
// (XDG_CONFIG_HOME/Daywright/Daywright.ini), written like every other file of
// the program (whole, never over a device or FIFO). A file that cannot be read
// is kept beside it as "Daywright.ini.unreadable" and the defaults are used; a
// save that fails keeps the file as it was and the value for the session. Each
// problem is logged once. Nothing ever deletes a setting.
#include <QString>
#include <functional>
#include <optional>

namespace dw {

QString getSetting(const QString& section, const QString& key, const QString& defaultValue = QString());
void saveSetting(const QString& section, const QString& key, const QString& value);

// While one lives, saved settings are kept in memory (and read back from
// there); the file is written once when the last one goes.
class SettingsBatch {
 public:
  SettingsBatch();
  ~SettingsBatch();
  SettingsBatch(const SettingsBatch&) = delete;
  SettingsBatch& operator=(const SettingsBatch&) = delete;
};
bool hasSetting(const QString& section, const QString& key);

// Reads, changes and writes the settings as one step against another instance
// doing the same: under the lock of the settings folder the file is read
// again, change runs on it (its getSetting calls see the file as it is now,
// its saves are kept), and what it saved is written once before the lock goes.
// False when nothing could be written (the lock stayed with another instance,
// or the write failed): *error then says why, and the values stay for the
// session. A wait for the lock is shown as setFileLockWait (IniFile.h) says.
bool updateSettings(const std::function<void()>& change, QString* error = nullptr);

// Typed readings with the conversions the stored forms need.
// Strict Boolean: "True"/"False" in any case (or a number); nullopt when invalid.
std::optional<bool> getSettingBoolStrict(const QString& section, const QString& key, bool defaultValue);
// Boolean, falling back to the default when the stored text is invalid.
bool getSettingBool(const QString& section, const QString& key, bool defaultValue);
// Lenient whole number: the leading number of the text ("&H" understood), 0 when none.
long long getSettingLong(const QString& section, const QString& key, long long defaultValue);
// Strict whole number: nullopt when the stored text is not a number.
std::optional<long long> getSettingLongStrict(const QString& section, const QString& key, long long defaultValue);

void saveSettingBool(const QString& section, const QString& key, bool value);
void saveSettingLong(const QString& section, const QString& key, long long value);

// Path of the file behind the store (for tests and diagnostics).
QString settingsFilePath();

// How many saves have failed in this session (an unattended run then ends
// with a failure status).
int settingsWriteFailures();

}  // namespace dw
