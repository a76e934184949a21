#include "platform/SettingsStore.h"

#include <QSettings>
#include <cmath>

#include "base/VbConv.h"

namespace dw {

namespace {
QSettings store() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Daywright"),
                   QStringLiteral("Daywright"));
}

// "/" and "\" separate groups in the store; a key is always one name.
QString storeKey(const QString& section, const QString& key) {
  QString k = key;
  k.replace(u'/', u'_').replace(u'\\', u'_');
  QString s = section;
  s.replace(u'/', u'_').replace(u'\\', u'_');
  return s + u'/' + k;
}
}  // namespace

QString settingsFilePath() { return store().fileName(); }

QString getSetting(const QString& section, const QString& key, const QString& defaultValue) {
  QSettings s = store();
  QVariant v = s.value(storeKey(section, key));
  if (!v.isValid()) return defaultValue;
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(u',');
  return v.toString();
}

bool hasSetting(const QString& section, const QString& key) { return store().contains(storeKey(section, key)); }

void saveSetting(const QString& section, const QString& key, const QString& value) {
  QSettings s = store();
  s.setValue(storeKey(section, key), value);
  s.sync();
}

std::optional<bool> getSettingBoolStrict(const QString& section, const QString& key, bool defaultValue) {
  QString t = getSetting(section, key, vbBoolText(defaultValue));
  return vbCBool(t);
}

bool getSettingBool(const QString& section, const QString& key, bool defaultValue) {
  return getSettingBoolStrict(section, key, defaultValue).value_or(defaultValue);
}

long long getSettingLong(const QString& section, const QString& key, long long defaultValue) {
  QString t = getSetting(section, key, QString::number(defaultValue));
  double v = vbVal(t);
  if (!std::isfinite(v)) return 0;
  if (v > 9.2e18) return 0;
  if (v < -9.2e18) return 0;
  return (long long)vbRoundHalfEven(v);
}

std::optional<long long> getSettingLongStrict(const QString& section, const QString& key, long long defaultValue) {
  return parseStrictInteger(getSetting(section, key, QString::number(defaultValue)));
}

void saveSettingBool(const QString& section, const QString& key, bool value) {
  saveSetting(section, key, vbBoolText(value));
}

void saveSettingLong(const QString& section, const QString& key, long long value) {
  saveSetting(section, key, QString::number(value));
}

}  // namespace dw
