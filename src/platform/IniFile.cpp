#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <map>
#include <mutex>
#include <set>

#include "base/Log.h"
#include "base/SafeFile.h"
#include "platform/CodePage.h"
#include "platform/MsgBox.h"

namespace dw {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// The blanks at both ends of s cut off (spaces, tabs, vertical tabs, form feeds).
QByteArrayView trimmedView(QByteArrayView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && isSpace(s[b])) ++b;
  while (e > b && isSpace(s[e - 1])) --e;
  return s.sliced(b, e - b);
}

QByteArray trimmed(const QByteArray& s) {
  if (s.isEmpty()) return s;
  const QByteArrayView t = trimmedView(s);
  return s.mid(t.data() - s.constData(), t.size());
}

// A value in matching single or double quotes loses them.
QByteArrayView unquotedView(QByteArrayView v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.sliced(1, v.size() - 2);
  return v;
}

QByteArray unquote(const QByteArray& v) { return unquotedView(v).size() == v.size() ? v : v.mid(1, v.size() - 2); }
}  // namespace


void IniFile::lowerInto(QByteArrayView s, std::string& out) {
  const QByteArrayView t = trimmedView(s);
  out.assign(t.data(), std::size_t(t.size()));
  for (char& c : out)
    if (unsigned(c - 'A') < 26u) c = char(c + ('a' - 'A'));
}

QByteArray IniFile::lower(const QByteArray& s) {
  std::string out;
  lowerInto(s, out);
  return QByteArray(out.data(), qsizetype(out.size()));
}

bool IniFile::splitKeyLine(const QByteArray& raw, QByteArray* key, QByteArray* value) {
  QByteArray t = trimmed(raw);
  if (t.isEmpty() || t.front() == '[' || t.front() == ';') return false;
  int eq = t.indexOf('=');
  if (eq <= 0) return false;
  QByteArray k = trimmed(t.left(eq));
  if (k.isEmpty()) return false;
  if (key) *key = k;
  if (value) *value = unquote(trimmed(t.mid(eq + 1)));
  return true;
}

void IniFile::clear() {
  preamble_.clear();
  sections_.clear();
  sectionIndex_.clear();
  memoValid_ = false;
}

void IniFile::parse(const QByteArray& bytes) {
  clear();
  QByteArray data = bytes;
  // UTF-8 byte-order marks: not part of the first line. A save writes no mark,
  // so a repeated one must go as well, or the line it hides (a section header)
  // would appear only after the next save.
  while (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
  int pos = 0, n = data.size();
  Section* cur = nullptr;
  while (pos < n) {
    int e = pos;
    while (e < n && data[e] != '\n' && data[e] != '\r') ++e;
    QByteArray raw = data.mid(pos, e - pos);
    if (e < n && data[e] == '\r' && e + 1 < n && data[e + 1] == '\n') pos = e + 2;
    else pos = e + 1;
    QByteArray t = trimmed(raw);
    if (!t.isEmpty() && t.front() == '[') {
      int close = t.indexOf(']');
      QByteArray name = trimmed(close > 0 ? t.mid(1, close - 1) : t.mid(1));
      sections_.push_back(Section{name, raw, {}, {}, true});
      cur = &sections_.back();
      continue;
    }
    QByteArray key;
    Line line{raw, {}};
    if (splitKeyLine(raw, &key, nullptr)) line.keyLower = key.toLower();
    if (cur) cur->lines.push_back(std::move(line));
    else preamble_.push_back(raw);
  }
  reindex();
}

void IniFile::reindex() {
  memoValid_ = false;
  sectionIndex_.clear();
  for (int i = 0; i < int(sections_.size()); ++i)
    sectionIndex_.emplace(lower(sections_[i].name).toStdString(), i);  // first one wins
}

bool IniFile::load(const QString& path, FileProblem* problem) {
  clear();
  QByteArray bytes;
  const FileProblem read = readRegularFile(path, kIniFileLimit, bytes);
  if (problem) *problem = read;
  switch (read) {
    case FileProblem::None: parse(bytes); return true;
    case FileProblem::Missing: return true;
    default: return false;
  }
}

QByteArray IniFile::serialize() const {
  QByteArray out;
  for (const auto& l : preamble_) out += l + "\r\n";
  for (const auto& s : sections_) {
    out += s.header + "\r\n";
    for (const auto& l : s.lines) out += l.raw + "\r\n";
  }
  return out;
}

bool IniFile::save(const QString& path, QString* error) const { return writeFileSafely(path, serialize(), error); }

int IniFile::findSection(const QByteArray& section) const {
  if (memoValid_ && memoName_ == section) return memoIndex_;
  thread_local std::string name;
  lowerInto(section, name);
  auto it = sectionIndex_.find(name);
  memoName_ = section;
  memoIndex_ = it == sectionIndex_.end() ? -1 : it->second;
  memoValid_ = true;
  return memoIndex_;
}

int IniFile::findLine(const Section& s, const std::string& keyLower) const {
  if (s.indexDirty) {
    s.keyIndex.clear();
    for (int i = 0; i < int(s.lines.size()); ++i)
      if (!s.lines[i].keyLower.isEmpty()) s.keyIndex.emplace(s.lines[i].keyLower.toStdString(), i);
    s.indexDirty = false;
  }
  auto it = s.keyIndex.find(keyLower);
  return it == s.keyIndex.end() ? -1 : it->second;
}

int IniFile::findKey(const Section& s, const QByteArray& key) const {
  thread_local std::string k;
  lowerInto(key, k);
  return findLine(s, k);
}

bool IniFile::hasSection(const QByteArray& section) const { return findSection(section) >= 0; }

std::optional<QByteArray> IniFile::value(const QByteArray& section, const QByteArray& key) const {
  int si = findSection(section);
  if (si < 0) return std::nullopt;
  const Section& s = sections_[si];
  int li = findKey(s, key);
  if (li < 0) return std::nullopt;
  // An indexed line holds "key=value": the value is what follows the first
  // "=", trimmed and unquoted.
  const QByteArrayView raw(s.lines[li].raw);
  return unquotedView(trimmedView(raw.sliced(raw.indexOf('=') + 1))).toByteArray();
}

QByteArray IniFile::valueOr(const QByteArray& section, const QByteArray& key, const QByteArray& def) const {
  auto v = value(section, key);
  return v ? *v : def;
}

IniFile::Line IniFile::makeLine(const QByteArray& key, const QByteArray& value) {
  // A line break inside a value would start a new key: keep the value on one line.
  QByteArray v = value;
  v.replace('\r', ' ').replace('\n', ' ');
  // A reader takes one pair of matching quotes off a value: a value that is
  // itself in quotes gets another pair, so that it reads back as written.
  if (unquotedView(trimmedView(v)).size() != trimmedView(v).size()) v = '"' + v + '"';
  QByteArray k = key;
  k.replace('\r', ' ').replace('\n', ' ').replace('=', ' ');
  return Line{k + '=' + v, lower(k)};
}

IniFile::Section& IniFile::sectionFor(const QByteArray& section) {
  int si = findSection(section);
  if (si >= 0) return sections_[si];
  QByteArray name = trimmed(section);
  name.replace('\r', ' ').replace('\n', ' ').replace(']', ' ');
  sections_.push_back(Section{name, '[' + name + ']', {}, {}, true});
  sectionIndex_.emplace(lower(name).toStdString(), int(sections_.size()) - 1);
  memoValid_ = false;
  return sections_.back();
}

void IniFile::setValue(const QByteArray& section, const QByteArray& key, const QByteArray& value) {
  Line line = makeLine(key, value);
  Section& s = sectionFor(section);
  int li = findLine(s, line.keyLower.toStdString());
  if (li >= 0) {
    s.lines[li] = std::move(line);
    return;
  }
  s.indexDirty = true;
  // After the last line that is not blank.
  int at = int(s.lines.size());
  while (at > 0 && trimmed(s.lines[at - 1].raw).isEmpty()) --at;
  s.lines.insert(s.lines.begin() + at, std::move(line));
}

void IniFile::removeKey(const QByteArray& section, const QByteArray& key) {
  int si = findSection(section);
  if (si < 0) return;
  Section& s = sections_[si];
  int li = findKey(s, key);
  if (li >= 0) {
    s.lines.erase(s.lines.begin() + li);
    s.indexDirty = true;
  }
}

void IniFile::removeSection(const QByteArray& section) {
  int si = findSection(section);
  if (si < 0) return;
  sections_.erase(sections_.begin() + si);
  reindex();
}

void IniFile::replaceSection(const QByteArray& section, const QList<KeyValue>& entries) {
  Section& s = sectionFor(section);
  s.lines.clear();
  s.indexDirty = true;
  // In one pass: a key given twice keeps its first place and takes the last value.
  std::unordered_map<std::string, int> placed;
  for (const auto& kv : entries) {
    Line line = makeLine(kv.first, kv.second);
    auto [it, isNew] = placed.emplace(line.keyLower.toStdString(), int(s.lines.size()));
    if (isNew || line.keyLower.isEmpty()) s.lines.push_back(std::move(line));
    else s.lines[it->second] = std::move(line);
  }
}

void IniFile::mergeSections() {
  bool merged = false;
  for (int i = 0; i < int(sections_.size()); ++i) {
    const int first = findSection(sections_[i].name);
    if (first == i || first < 0) continue;
    Section& into = sections_[first];
    for (Line& line : sections_[i].lines) {
      if (line.keyLower.isEmpty()) continue;
      const int at = findLine(into, line.keyLower.toStdString());
      if (at >= 0) into.lines[at] = std::move(line);
      else into.lines.push_back(std::move(line));
      into.indexDirty = true;
    }
    sections_[i].lines.clear();
    sections_[i].name.clear();
    merged = true;
  }
  if (!merged) return;
  std::erase_if(sections_, [](const Section& s) { return s.name.isEmpty() && s.lines.empty(); });
  reindex();
}

QList<QByteArray> IniFile::sectionNames() const {
  QList<QByteArray> out;
  for (const auto& s : sections_) out << s.name;
  return out;
}

QList<IniFile::KeyValue> IniFile::sectionEntries(const QByteArray& section) const {
  QList<KeyValue> out;
  int si = findSection(section);
  if (si < 0) return out;
  for (const auto& l : sections_[si].lines) {
    QByteArray k, v;
    if (splitKeyLine(l.raw, &k, &v)) out << KeyValue{k, v};
  }
  return out;
}

// ---- shared single-key routines ------------------------------------------

namespace {
struct Cached {
  FileStamp stamp;
  IniFile ini;
};
// The parsed files, shared by every thread that reads them (a page drawn on
// any thread reads "Languages.ini"): used under its lock only, since even a
// read of an IniFile fills its indexes.
struct IniCache {
  std::mutex mutex;
  std::map<QString, Cached> files;
};
IniCache& cache() {
  static IniCache c;
  return c;
}

// The parsed file, read again only when it changed on disk (stamp: the file
// now); the cache's lock is held.
IniFile* cachedIni(std::map<QString, Cached>& c, const QString& file, const FileStamp& stamp) {
  if (!stamp.exists || stamp.isDir) {
    c.erase(file);
    // A folder or a link loop reads as missing, and is logged as a FIFO is.
    if (stamp.isDir || pathKind(file) == PathKind::Other) logUnreadableIni(file);
    return nullptr;
  }
  auto it = c.find(file);
  if (it != c.end() && it->second.stamp.sameFile(stamp)) return &it->second.ini;
  if (c.size() > 64) c.clear();
  Cached entry;
  if (!entry.ini.load(file)) {
    // Read as a missing file.
    logUnreadableIni(file);
    return nullptr;
  }
  entry.stamp = stamp;
  auto& slot = c[file];
  slot = std::move(entry);
  return &slot.ini;
}

void remember(const QString& file, const IniFile& ini) {
  Cached entry;
  entry.ini = ini;
  entry.stamp = fileStamp(file);
  IniCache& c = cache();
  const std::lock_guard<std::mutex> lock(c.mutex);
  c.files[file] = std::move(entry);
}

bool sectionIsUtf8(const IniFile& ini, const QByteArray& section) {
  return ini.valueOr(section, "Encoding").trimmed().toUpper() == "UTF-8";
}

QString decodeValue(const QByteArray& v, bool utf8, int codePage) {
  return utf8 ? QString::fromUtf8(v) : decodeCodePage(v, codePage);
}

// Turns a section into UTF-8: every value decoded with the code page, written
// again as UTF-8, and the mark added.
void convertSectionToUtf8(IniFile& ini, const QByteArray& section, int codePage) {
  QList<IniFile::KeyValue> entries = ini.sectionEntries(section);
  for (auto& kv : entries) kv.second = decodeCodePage(kv.second, codePage).toUtf8();
  ini.replaceSection(section, entries);
  ini.setValue(section, "Encoding", "UTF-8");
}

QByteArray nameBytes(const QString& s) { return encodeCodePage(s, 1252); }
}  // namespace

void clearIniCache() {
  IniCache& c = cache();
  const std::lock_guard<std::mutex> lock(c.mutex);
  c.files.clear();
}

void logUnreadableIni(const QString& file) {
  static std::mutex mutex;
  static std::set<QString> told;
  const std::lock_guard<std::mutex> lock(mutex);
  if (told.insert(file).second)
    log(QStringLiteral("*** ") + file + QStringLiteral(" cannot be read (not a regular file, or too large)"));
}

void showIniWriteFailure(const QString& file, const QString& reason) {
  msgBox(QStringLiteral("Could not write to \r\n") + file +
             (reason.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + reason) +
             QStringLiteral("\r\n\r\nCheck permissions and ReadOnly status"),
         vbOKOnly | vbExclamation, QStringLiteral("Write Failure (SetPrivINI)"));
}

QString getINI(const QString& section, const QString& key, const QString& file, int codePage) {
  const FileStamp stamp = fileStamp(file);
  const QByteArray sec = nameBytes(section), k = nameBytes(key);
  std::optional<QByteArray> v;
  bool utf8 = false;
  {
    IniCache& c = cache();
    const std::lock_guard<std::mutex> lock(c.mutex);
    const IniFile* ini = cachedIni(c.files, file, stamp);
    if (!ini) return QString();
    v = ini->value(sec, k);
    if (!v) return QString();
    utf8 = sectionIsUtf8(*ini, sec);
  }
  return decodeValue(*v, utf8, codePage);
}

namespace {
std::function<FileLockWait(const QString&)>& fileLockWait() {
  static std::function<FileLockWait(const QString&)> start;
  return start;
}
}  // namespace

void setFileLockWait(std::function<FileLockWait(const QString& file)> start) { fileLockWait() = std::move(start); }

void lockFolderOf(const QString& file, std::optional<FolderLock>& lock) {
  const FileLockWait whileWaiting = fileLockWait() ? fileLockWait()(file) : FileLockWait();
  lock.emplace(file, FolderLock::kDefaultWaitMs, whileWaiting);
}

bool updateIniFile(const QString& file, const std::function<void(IniFile&)>& change, QString* error) {
  std::optional<FolderLock> lock;
  lockFolderOf(file, lock);
  if (lock->timedOut()) {
    if (error) *error = fileProblemText(FileProblem::Busy);
    return false;
  }
  // Read under the lock, never taken from the cache: the file as it is now,
  // or nothing for a file that is not there. A file that is there but cannot
  // be read is never written over (its other sections would be lost).
  IniFile ini;
  if (!ini.load(file)) {
    logUnreadableIni(file);
    if (error) *error = QStringLiteral("The file cannot be read (not a regular file, or too large).");
    return false;
  }
  change(ini);
  if (!ini.save(file, error)) return false;
  remember(file, ini);
  return true;
}

int setINI(const QString& section, const QString& key, const std::optional<QString>& value, const QString& file,
           int codePage, QString* error) {
  const QByteArray sec = nameBytes(section), k = nameBytes(key);
  return updateIniFile(file, [&](IniFile& ini) {
    if (!value) {
      ini.removeKey(sec, k);
      return;
    }
    bool utf8 = sectionIsUtf8(ini, sec);
    if (!utf8 && !fitsCodePage(*value, codePage)) {
      convertSectionToUtf8(ini, sec, codePage);
      utf8 = true;
    }
    ini.setValue(sec, k, utf8 ? value->toUtf8() : encodeCodePage(*value, codePage));
  }, error) ? 1 : 0;
}

void deleteINISection(const QString& section, const std::optional<QStringList>& contents, const QString& file,
                      int codePage) {
  const QByteArray sec = nameBytes(section);
  updateIniFile(file, [&](IniFile& ini) {
    if (!contents) {
      ini.removeSection(sec);
      return;
    }
    QList<IniFile::KeyValue> entries;
    bool utf8 = false;
    for (const QString& line : *contents)
      if (!fitsCodePage(line, codePage)) utf8 = true;
    for (const QString& line : *contents) {
      int eq = line.indexOf(u'=');
      if (eq <= 0) continue;
      QString k = line.left(eq), v = line.mid(eq + 1);
      entries << IniFile::KeyValue{nameBytes(k), utf8 ? v.toUtf8() : encodeCodePage(v, codePage)};
    }
    if (utf8) entries << IniFile::KeyValue{"Encoding", "UTF-8"};
    ini.replaceSection(sec, entries);
  });
}

bool fileExists(const QString& path) {
  if (path.trimmed().isEmpty()) return false;
  auto test = [](const QString& p) {
    QFileInfo info(p);
    return info.exists() && info.isFile() && !info.fileName().startsWith(u'.');
  };
  if (test(path)) return true;
  if (path.contains(u'\\')) {
    QString alt = path;
    alt.replace(u'\\', u'/');
    return test(alt);
  }
  return false;
}

}  // namespace dw
