#pragma once
// INI-format files with the rules of the Windows private-profile functions:
// section and key names compared without regard to case, the first matching
// key read and replaced in place, new keys added at the end of their section,
// new sections at the end of the file, values trimmed and unquoted on read.
// Values are bytes (each file decides its code page). Values of any length are
// kept whole; a file is parsed once per load and saved atomically.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/SafeFile.h"

namespace dw {

class IniFile {
 public:
  using KeyValue = QPair<QByteArray, QByteArray>;

  // Reads the file. A missing file gives an empty document and true; a file
  // that exists but cannot be read (not a regular file, larger than 64 MiB)
  // gives false (and an empty document). *problem (when given) says which.
  bool load(const QString& path, FileProblem* problem = nullptr);
  void parse(const QByteArray& bytes);
  QByteArray serialize() const;
  // Writes through SafeFile: the old file is replaced only by the complete new
  // one, only a regular file is replaced, and a target without write
  // permission fails (0 bytes changed). *error (when given) holds the reason.
  bool save(const QString& path, QString* error = nullptr) const;

  bool hasSection(const QByteArray& section) const;
  // Value of the first matching key; nullopt when the section or key is missing.
  std::optional<QByteArray> value(const QByteArray& section, const QByteArray& key) const;
  QByteArray valueOr(const QByteArray& section, const QByteArray& key, const QByteArray& def = {}) const;
  void setValue(const QByteArray& section, const QByteArray& key, const QByteArray& value);
  void removeKey(const QByteArray& section, const QByteArray& key);
  void removeSection(const QByteArray& section);
  // Replaces the whole section by the given entries (creating it when missing).
  void replaceSection(const QByteArray& section, const QList<KeyValue>& entries);

  // Sections of the same name become one, the first, holding the keys of all
  // (a later line of a key replaces the earlier one).
  void mergeSections();

  QList<QByteArray> sectionNames() const;
  // Every key line of a section in file order (values trimmed and unquoted).
  QList<KeyValue> sectionEntries(const QByteArray& section) const;

  bool isEmpty() const { return sections_.empty() && preamble_.isEmpty(); }
  void clear();

 private:
  struct Line {
    QByteArray raw;      // the line as in the file (without its line break)
    QByteArray keyLower; // empty for lines that hold no key
  };
  struct Section {
    QByteArray name;
    QByteArray header;   // raw header line
    std::vector<Line> lines;
    // lower-case key -> first line holding it; rebuilt after changes
    mutable std::unordered_map<std::string, int> keyIndex;
    mutable bool indexDirty = true;
  };
  static QByteArray lower(const QByteArray& s);
  // The trimmed, ASCII lower-case form of s written into out (lookups reuse
  // one buffer instead of allocating per key).
  static void lowerInto(QByteArrayView s, std::string& out);
  // The line "key=value" with line breaks (and "=" in the key) made blanks.
  static Line makeLine(const QByteArray& key, const QByteArray& value);
  // The first section of that name, created at the end of the file when missing.
  Section& sectionFor(const QByteArray& section);
  static bool splitKeyLine(const QByteArray& raw, QByteArray* key, QByteArray* value);
  int findSection(const QByteArray& section) const;
  int findLine(const Section& s, const std::string& keyLower) const;
  // findLine for a key as given (trimmed and case-folded first).
  int findKey(const Section& s, const QByteArray& key) const;
  void reindex();

  QList<QByteArray> preamble_;  // lines before the first section
  std::vector<Section> sections_;
  std::unordered_map<std::string, int> sectionIndex_;  // lower-case name -> first section
  // The last section looked up, by its bytes as asked (readers ask for the
  // same section key after key); dropped whenever the sections change.
  mutable QByteArray memoName_;
  mutable int memoIndex_ = -1;
  mutable bool memoValid_ = false;
};

// The shared single-key routines. Every value crosses the file boundary in the
// given ANSI code page; a section holding "Encoding=UTF-8" is UTF-8 instead.
// Files are parsed once and kept while unchanged on disk.

// Value of a key; the empty string for a missing file, section or key.
QString getINI(const QString& section, const QString& key, const QString& file, int codePage = 1252);
// Writes the key (nullopt deletes it); nonzero on success, 0 on failure
// (*error, when given, says why). A value that does not fit the code page
// turns the section into UTF-8.
int setINI(const QString& section, const QString& key, const std::optional<QString>& value, const QString& file,
           int codePage = 1252, QString* error = nullptr);
// Replaces the section by the given "key=value" entries; nullopt removes it
// with its header. The result is ignored by the callers.
void deleteINISection(const QString& section, const std::optional<QStringList>& contents, const QString& file,
                      int codePage = 1252);
// How a write of one of the program's files waits while another instance
// holds the lock of the file's folder: start is called with the file when a
// write takes the lock and gives what is called about every 50 ms of a wait
// with the time waited so far (false gives the wait up); it goes when the
// lock is taken. The windowed program shows the wait in a window of its own;
// without one a write waits quietly, up to FolderLock's time.
using FileLockWait = FolderLock::WhileWaiting;
void setFileLockWait(std::function<FileLockWait(const QString& file)> start);
// Takes the lock of the file's folder, waiting as set with setFileLockWait.
// The lock stayed with another instance when lock->timedOut().
void lockFolderOf(const QString& file, std::optional<FolderLock>& lock);

// Reads the file, lets change alter it and writes it back, holding the lock
// of lockFolderOf from the read to the write: the file is read again under
// the lock, so that what another instance wrote meanwhile is kept. A missing file starts
// empty; a file that is there but cannot be read is never written over. False
// when nothing was written; *error (when given) says why.
bool updateIniFile(const QString& file, const std::function<void(IniFile&)>& change, QString* error = nullptr);
// Forgets every cached file (tests, and after writing a file by other means).
void clearIniCache();
// Says once a session in the log that the file cannot be read (load() failed).
void logUnreadableIni(const QString& file);
// The message of a save that failed, "Write Failure (SetPrivINI)", with the
// reason the write gave ("No space left on device.").
void showIniWriteFailure(const QString& file, const QString& reason);

// Whether the path names an existing plain file: not a folder, not hidden.
// "*" and "?" are ordinary characters. "\" separators of old files are understood.
bool fileExists(const QString& path);

}  // namespace dw
