#pragma once
// Shared helpers of the tests: the temporary root, fixtures, output folder.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace dw::test {

void setTestRoot(const QString& root);
// The test program's temporary root (HOME, XDG folders live below it).
QString testRoot();
// A fresh empty folder below the root.
QString freshFolder(const QString& name);
// Path of a file in tests/fixtures.
inline QString fixture(const QString& rel) { return QStringLiteral(DAYWRIGHT_FIXTURES) + u'/' + rel; }
// The bytes of a file (empty when it cannot be read).
inline QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Folder for renderings people look at (build/test-output), created on demand.
inline QString outputFolder() {
  QString p = QStringLiteral(DAYWRIGHT_TEST_OUTPUT);
  QDir().mkpath(p);
  return p;
}

}  // namespace dw::test
