/*
 * Plays back scripted answers to message boxes, input boxes and common dialogs, and gives tests
 * fresh folders and a way to run a body in several processes at once. Both scripted classes
 * install themselves when made and put the previous one back when they go, so nested ones must go
 * in reverse order. Where a request is recorded, that happens before an answer is taken, so it is
 * noted even when the script has run out. The test root must be set before a folder is asked for.
 */
#include "ScriptedResponder.h"

#include <QFileInfo>

namespace dw::test {

// The next scripted answer; none once the script is used up.
template <typename T>
static std::optional<T> take(std::deque<std::optional<T>>& q) {
  // A queued nullopt and an empty queue give the caller the same result, but only the first uses
  // up an entry.
  std::optional<T> v;
  if (!q.empty()) {
    v.swap(q.front());
    q.pop_front();
  }
  return v;
}

ScriptedResponder::ScriptedResponder() : previous_(messageResponder()) { setMessageResponder(this); }
ScriptedResponder::~ScriptedResponder() { setMessageResponder(previous_); }

int ScriptedResponder::answerMessage(const MessageRequest& r) {
  messages << r;
  if (answers_.empty()) return defaultAnswer(r.style);
  int a = answers_.front();
  answers_.pop_front();
  return a;
}

std::optional<QString> ScriptedResponder::answerInput(const InputRequest& r) {
  inputs << r;
  return take(inputs_);
}

std::optional<QString> ScriptedResponder::answerTextEntry(const TextEntryRequest& r) {
  textEntries << r;
  return take(textEntries_);
}

QStringList ScriptedResponder::log() const {
  QStringList out;
  for (const auto& m : messages) out << m.title + u'|' + m.text;
  return out;
}

ScriptedDialogs::ScriptedDialogs() : previous_(dialogProvider()) { setDialogProvider(this); }
ScriptedDialogs::~ScriptedDialogs() { setDialogProvider(previous_); }

std::optional<uint32_t> ScriptedDialogs::pickColour(uint32_t) { return take(colours); }
std::optional<QString> ScriptedDialogs::openFile(const FileDialogRequest& r) {
  fileRequests << r;
  return take(openFiles);
}
std::optional<QString> ScriptedDialogs::saveFile(const FileDialogRequest& r) {
  fileRequests << r;
  std::optional<QString> name = take(saveFiles);
  // As a real save dialog: a name typed without a suffix gets the default one.
  if (name && !name->isEmpty() && !r.defaultSuffix.isEmpty() && QFileInfo(*name).suffix().isEmpty())
    *name += u'.' + r.defaultSuffix;
  // With the default suffix "pdf", "plan" comes back as "plan.pdf"; "plan.txt" and a cancel stay
  // as scripted.
  return name;
}
std::optional<QString> ScriptedDialogs::pickFolder(const QString&, const QString&) { return take(folders); }
std::optional<FontChoice> ScriptedDialogs::pickFont(const FontChoice&) { return take(fonts); }
std::optional<QString> ScriptedDialogs::pickScanner(const QList<ScannerDevice>&, const QString&) {
  return take(scanners);
}
std::optional<ScanSettings> ScriptedDialogs::chooseScanSettings(const ScannerOptions& options) {
  scanOptionsShown << options;
  std::optional<ScanSettings> s = take(scans);
  // A scripted resolution of 0 with 300 in the options gives 300; 150 stays 150.
  if (s) {
    if (s->device.isEmpty()) s->device = options.device;
    if (s->mode.isEmpty()) s->mode = options.mode;
    if (s->resolution <= 0) s->resolution = options.resolution;
    if (s->area.isEmpty()) s->area = options.area;
  }
  return s;
}

}  // namespace dw::test

#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>
#include "TestEnv.h"

namespace dw::test {
static QString g_root;
void setTestRoot(const QString& root) { g_root = root; }
QString testRoot() { return g_root; }
QString freshFolder(const QString& name) {
  // Part of a new UUID keeps folders asked for under the same name apart.
  QString p = g_root + QStringLiteral("/t/") + name + u'-' + QUuid::createUuid().toString(QUuid::Id128).left(8);
  QDir().mkpath(p);
  return p;
}
// Results are in the order of i. A body's result is clamped to 0..255 because an exit status holds
// eight bits: 256 would otherwise arrive as 0.
std::vector<int> runInProcesses(int n, const std::function<int(int)>& body) {
  // The children wait at a pipe until the last one is forked: the parent's
  // closing of its end starts them together.
  int start[2];
  if (::pipe(start) != 0) return std::vector<int>(size_t(n), -1);
  std::vector<pid_t> children;
  for (int i = 0; i < n; ++i) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(start[1]);
      char c;
      // Nothing is ever written: read returns 0 once every copy of the write end is closed, which
      // is why each child first closes its own. A signal only restarts the wait.
      while (::read(start[0], &c, 1) < 0 && errno == EINTR) {
      }
      ::_exit(std::clamp(body(i), 0, 255));
    }
    children.push_back(child);
  }
  ::close(start[0]);
  ::close(start[1]);
  std::vector<int> statuses;
  for (pid_t child : children) {
    int status = 0;
    // A failed fork left -1 here, which waitpid would take as "any child" and so reap another's
    // status.
    const bool ended = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status);
    statuses.push_back(ended ? WEXITSTATUS(status) : -1);
  }
  return statuses;
}
}  // namespace dw::test
