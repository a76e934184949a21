#pragma once
// The per-user settings store: application "Daywright", sections and keys,
// every value a text. Kept in an INI file under the user's config folder
// (XDG_CONFIG_HOME/Daywright/Daywright.ini). Nothing ever deletes a setting.
#include <QString>
#include <optional>

namespace dw {

QString getSetting(const QString& section, const QString& key, const QString& defaultValue = QString());
void saveSetting(const QString& section, const QString& key, const QString& value);
bool hasSetting(const QString& section, const QString& key);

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

}  // namespace dw
