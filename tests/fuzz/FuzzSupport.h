#pragma once
// Shared pieces of the fuzz targets.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// A broken invariant ends the run with a message; libFuzzer keeps the input.
#define FUZZ_CHECK(cond)                                              \
  do {                                                                \
    if (!(cond)) dw::fuzz::fail(#cond, __FILE__, __LINE__);           \
  } while (0)

namespace dw::fuzz {

[[noreturn]] void fail(const char* what, const char* file, int line);

// The input as a byte array (deep copy: the reader may keep it).
inline QByteArray bytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Makes a QGuiApplication on the offscreen platform, with HOME and the XDG
// folders in a temporary folder, once per process. For readers that need fonts,
// settings or the program's folders.
void ensureApp();

// A temporary folder of this process (removed at exit), with a trailing "/".
QString folder();
// Writes the bytes as the file of that name in folder() and returns its path.
QString writeInput(const QString& name, const QByteArray& bytes);

// From now on every Abort/Retry/Ignore box is answered with Ignore (so that a
// reader goes on to each value), every other box with its default button.
void ignoreReadErrors();

}  // namespace dw::fuzz
