#pragma once
// A desktop opener ("xdg-open") of the test's own, first on PATH while it
// lives: a shell script that writes the argument it was given to a file and
// then runs the commands it was made with.
#include <QDir>
#include <QFile>
#include <QString>

#include "base/SafeFile.h"

namespace dw::test {

class ScriptedOpener {
 public:
  // body: shell commands run after the argument is noted; "$1" is the argument.
  ScriptedOpener(const QString& folder, const QByteArray& body) : folder_(folder), path_(qgetenv("PATH")) {
    QDir().mkpath(folder_);
    const QString script = folder_ + QStringLiteral("/xdg-open");
    writeFileSafely(script, "#!/bin/sh\nprintf '%s' \"$1\" > '" + QFile::encodeName(given()) + "'\n" + body + "\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(folder_) + ':' + path_);
  }
  ~ScriptedOpener() { qputenv("PATH", path_); }
  ScriptedOpener(const ScriptedOpener&) = delete;
  ScriptedOpener& operator=(const ScriptedOpener&) = delete;

  // The file the opener writes its argument into.
  QString given() const { return folder_ + QStringLiteral("/given"); }
  // What the opener was last given ("" before it ran).
  QString argument() const {
    QFile f(given());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

 private:
  QString folder_;
  QByteArray path_;
};

}  // namespace dw::test
