#pragma once
// The one way a file that a user or a stored path names is opened for reading.
//
// Only a regular file is opened. A folder, FIFO, device or socket is refused
// before the open can block (a FIFO waits for a writer) or stream for ever:
// the path is checked, opened without blocking, checked again on the open
// descriptor (the path may have changed between), and only then switched to
// ordinary blocking reads.
#include <QByteArrayView>
#include <QString>
#include <functional>

#include "base/SafeFile.h"

class QFile;

namespace dw {

// A descriptor open for reading on the regular file at path, or -1 with
// problem (and errnum, when given, the system's error number) saying why.
// The caller closes it. A path that is no regular file is counted among the
// run's refused files, unless the caller counts its refusals itself
// (countRefusal false: a read made on several threads at once).
int openRegularFile(const QString& path, FileProblem& problem, int* errnum = nullptr, bool countRefusal = true);

// The same into file, which then owns and closes the descriptor. False:
// problem (when given) says why, and file stays closed.
bool openRegularFile(QFile& file, const QString& path, FileProblem* problem = nullptr, bool countRefusal = true);

// Reads the regular file at path, of at most limit bytes, piece by piece,
// handing each piece to take as it comes (readRegularFile reads it whole).
// Past the limit: TooLarge, checked before the first piece when the size
// shows it.
FileProblem readRegularFileInPieces(const QString& path, qint64 limit,
                                    const std::function<void(QByteArrayView piece)>& take);

// How many files this run refused: files that were no regular files (counted
// by openRegularFile), and files refused for what they hold (counted through
// countRefusedFile: a picture too large, damaged or of no known kind). An
// unattended run that went on without one of them says so in its exit status.
int filesRefused();
void countRefusedFile();

// A message that names the file and says why it cannot be read
// ("/home/x/a.jpg is not a regular file."). The file is named by `file`: its
// path, or words where the path stands beside the message ("The file").
// With `tooLargeFor`, a file past its limit is too large to be one of those
// ("... is too large to be a calendar file.").
QString readProblemMessage(const QString& file, FileProblem problem, int errnum = 0,
                           const QString& tooLargeFor = QString());

}  // namespace dw
