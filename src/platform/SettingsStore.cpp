#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>
#include <map>

#include "base/Log.h"
#include "base/SafeFile.h"
#include "base/VbConv.h"
#include "platform/IniFile.h"

namespace dw {

namespace {

// The sections the store writes; a file holding none of them is not readable.
constexpr const char* kStoreSections[] = {"Settings", "Preferences", "Menus", "Colours"};

// The store's file, kept parsed while it is unchanged on disk.
struct Store {
  IniFile ini;
  bool loaded = false;
  FileStamp stamp;
  int writeFailures = 0;
  QString lastProblem;  // logged once
  int batchDepth = 0;
  bool dirty = false;  // changed in a batch, not yet written
  // The values this instance saved and has not yet written (coded section,
  // key, value): another instance may write the file meanwhile, so a save
  // lays only these over the file as it is then.
  std::map<std::pair<QByteArray, QByteArray>, QByteArray> unwritten;
  bool locked = false;  // an update holds the folder's lock (and writes once at its end)
};

Store& store() {
  static Store s;
  return s;
}

// Names and values are written as the INI settings format of the platform
// writes them (so files of either stay readable): names keep letters, digits
// and "_-." and code every other character as "%XX" (or "%UXXXX"); values are
// UTF-8 with "\" escapes, in quotes where blanks at the ends or ",;=" would
// change them.
QByteArray encodeName(const QString& s) {
  QByteArray out;
  for (QChar c : s) {
    const char16_t u = c.unicode();
    if (u == u'/' || u == u'\\') out += '_';  // a name is always one name, never a group path
    else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-' ||
             u == '.')
      out += char(u);
    else if (u <= 0xFF) out += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
    else out += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
  }
  return out;
}

QByteArray encodeValue(const QString& value) {
  QByteArray out;
  bool quote = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
  if (value.startsWith(u'@')) out += '@';
  for (char c : value.toUtf8()) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case ',':
      case ';':
      case '=':
        quote = true;
        out += c;
        break;
      default:
        if (uchar(c) < 0x20) out += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
        else out += c;
    }
  }
  return quote ? '"' + out + '"' : out;
}

QString decodeValue(const QByteArray& raw) {
  QByteArray v = raw;
  if (v.startsWith("@@")) v.remove(0, 1);
  QByteArray out;
  out.reserve(v.size());
  for (qsizetype i = 0; i < v.size(); ++i) {
    const char c = v[i];
    if (c == '"') continue;  // quotes only group
    if (c != '\\' || i + 1 >= v.size()) {
      out += c;
      continue;
    }
    const char e = v[++i];
    switch (e) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'a': out += '\a'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'v': out += '\v'; break;
      case 'x': {
        int n = 0, digits = 0;
        while (digits < 2 && i + 1 < v.size() && std::isxdigit(uchar(v[i + 1]))) {
          n = n * 16 + QByteArray(1, v[++i]).toInt(nullptr, 16);
          ++digits;
        }
        out += char(n);
        break;
      }
      default: out += e;  // \\ \" \' \?
    }
  }
  return QString::fromUtf8(out);
}

// One log line per kind of problem and session: the store is written often.
void logOnce(const QString& text) {
  Store& s = store();
  if (s.lastProblem == text) return;
  s.lastProblem = text;
  log(QStringLiteral("*** ") + text);
}

bool holdsStoreSection(const IniFile& ini) {
  for (const char* name : kStoreSections)
    if (ini.hasSection(name)) return true;
  return false;
}

// A free name beside the file that says it could not be read.
QString unreadableName(const QString& path) {
  QString name = path + QStringLiteral(".unreadable");
  for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
    name = path + QStringLiteral(".unreadable-") + QString::number(n);
  return name;
}

// Takes the file's stamp; false when it is the one taken last.
bool takeStamp(Store& s, const QString& path) {
  const FileStamp now = fileStamp(path);
  const bool same = s.loaded && s.stamp.sameFile(now);
  s.stamp = now;
  return !same;
}

IniFile& readFile(Store& s, const QString& path);

void logUnreadable(const QString& path, const QString& why) {
  logOnce(QStringLiteral("The settings file could not be read: ") + path + u' ' + why +
          QStringLiteral(" The defaults are used."));
}

// The parsed file, read again when it changed on disk, with this instance's
// unwritten values over it. A file that cannot be read gives the defaults; a
// regular one is first kept beside it under a name that says so.
IniFile& current() {
  Store& s = store();
  const QString path = settingsFilePath();
  if (!takeStamp(s, path)) return s.ini;
  s.loaded = true;
  IniFile& ini = readFile(s, path);
  for (const auto& [name, value] : s.unwritten) ini.setValue(name.first, name.second, value);
  return ini;
}

IniFile& readFile(Store& s, const QString& path) {
  s.ini.clear();
  if (!s.stamp.exists) {
    // A link loop is not a missing file: it is logged as a FIFO is.
    if (pathKind(path) == PathKind::Other)
      logUnreadable(path, fileProblemText(FileProblem::NotRegular));
    return s.ini;
  }
  QByteArray bytes;
  const FileProblem problem = readRegularFile(path, kIniFileLimit, bytes);
  if (problem == FileProblem::None) {
    s.ini.parse(bytes);
    s.ini.mergeSections();  // as the platform's own reader of this format does
    if (holdsStoreSection(s.ini) || bytes.trimmed().isEmpty()) return s.ini;
    s.ini.clear();
  }
  // Both outcomes come only from a regular file.
  if (problem == FileProblem::None || problem == FileProblem::TooLarge) {
    const QString aside = unreadableName(path);
    if (QFile::rename(path, aside)) {
      logOnce(QStringLiteral("The settings file could not be read; it was kept as ") + aside +
              QStringLiteral(" and the defaults are used."));
      takeStamp(s, path);
      return s.ini;
    }
  }
  logUnreadable(path, problem == FileProblem::None ? QStringLiteral("It holds no settings.") : fileProblemText(problem));
  return s.ini;
}

std::optional<QByteArray> stored(const QString& section, const QString& key) {
  IniFile& ini = current();
  const QByteArray sec = encodeName(section);
  if (auto v = ini.value(sec, encodeName(key))) return v;
  // A name typed into the file by hand, uncoded.
  return ini.value(sec, key.toUtf8());
}

}  // namespace

QString settingsFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Daywright/Daywright.ini");
}

int settingsWriteFailures() { return store().writeFailures; }

QString getSetting(const QString& section, const QString& key, const QString& defaultValue) {
  const std::optional<QByteArray> v = stored(section, key);
  return v ? decodeValue(*v) : defaultValue;
}

bool hasSetting(const QString& section, const QString& key) { return stored(section, key).has_value(); }

namespace {
void failedWrite(Store& s, const QString& path, const QString& error) {
  ++s.writeFailures;
  logOnce(QStringLiteral("Settings could not be saved to ") + path + QStringLiteral(": ") + error);
}

// Writes the file as it is now with this instance's changes over it, under
// the folder's lock (taken by the caller). A failed save keeps the values in
// memory until the file changes, and is logged once.
bool writeLocked(Store& s, const QString& path, QString* error) {
  s.dirty = false;
  IniFile& ini = current();
  s.unwritten.clear();
  QString why;
  if (ini.save(path, &why)) {
    takeStamp(s, path);
    return true;
  }
  failedWrite(s, path, why);
  if (error) *error = why;
  return false;
}

// Takes the lock of the settings folder, another instance may hold it a
// while: the wait is shown as the program asks. False: it stayed taken.
bool lockFolder(const QString& path, std::optional<FolderLock>& lock) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  lockFolderOf(path, lock);
  return !lock->timedOut();
}

bool busy(Store& s, const QString& path, QString* error) {
  const QString why = fileProblemText(FileProblem::Busy);
  failedWrite(s, path, why);
  if (error) *error = why;
  return false;
}

// Another instance may save at the same time: under the lock of the settings
// folder the file is read again and only this instance's changes go over it.
void writeStore() {
  Store& s = store();
  const QString path = settingsFilePath();
  s.dirty = false;
  std::optional<FolderLock> lock;
  if (lockFolder(path, lock)) writeLocked(s, path, nullptr);
  else busy(s, path, nullptr);
}
}  // namespace

bool updateSettings(const std::function<void()>& change, QString* error) {
  Store& s = store();
  const QString path = settingsFilePath();
  std::optional<FolderLock> lock;
  if (!s.locked && !lockFolder(path, lock)) return busy(s, path, error);
  struct Held {
    Store& s;
    const bool wasLocked = s.locked;
    explicit Held(Store& st) : s(st) {
      s.locked = true;
      ++s.batchDepth;
    }
    ~Held() {
      s.locked = wasLocked;
      --s.batchDepth;
    }
  };
  {
    const Held held(s);
    change();
  }
  if (!s.dirty) return true;
  return writeLocked(s, path, error);
}

void saveSetting(const QString& section, const QString& key, const QString& value) {
  IniFile& ini = current();
  const QByteArray sec = encodeName(section), k = encodeName(key), v = encodeValue(value);
  Store& s = store();
  // An unchanged value costs no write (every write is synced to the disk).
  if (ini.value(sec, k) == v && s.stamp.exists) return;
  ini.setValue(sec, k, v);
  s.unwritten[{sec, k}] = v;
  if (s.batchDepth > 0) s.dirty = true;
  else writeStore();
}

SettingsBatch::SettingsBatch() { ++store().batchDepth; }

SettingsBatch::~SettingsBatch() {
  Store& s = store();
  if (--s.batchDepth == 0 && s.dirty) writeStore();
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
