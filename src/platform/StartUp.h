#pragma once
// The program folder, the base data folder and the data folders below them.
#include <QString>
#include <QStringList>

namespace dw {

// Data folders below a base folder, in the order they are created.
const QStringList& dataFolderNames();

// Fixes the resource folder (shipped read-only files) from the executable's
// folder, and the writable program folder (the user's data folder).
void initProgramFolders(const QString& executableFolder);
// "Daywright" in the user's documents folder, without a trailing "/": the base
// data folder when no preferred folder is set.
QString defaultBaseFolder();

// Creates the missing data folders below base (a trailing "/" is added to the
// caller's variable). Failures are ignored: a name that exists as folder or
// file is left alone.
void createFolders(QString& base);

// The validated "Preferred Folder" setting with a trailing "/", else the
// default base folder. A missing or unusable folder is reported.
QString getPreferredFolder();

// Whether a path is a plain folder: a directory that is not hidden, not
// read-only and not a symbolic link.
bool isPlainFolder(const QString& path);

}  // namespace dw
