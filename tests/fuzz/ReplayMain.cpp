// Runs a fuzz target once on each file given, or on each file of each folder
// given (the corpus), as libFuzzer would run them; the first crash or failed
// check ends the program. Used where the target is built without libFuzzer.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {
bool runFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
    return false;
  }
  QByteArray data = f.readAll();
  std::fprintf(stderr, "running %s (%lld bytes)\n", qPrintable(path), static_cast<long long>(data.size()));
  // A private copy, so reading past the end is caught by the sanitizers.
  std::unique_ptr<uint8_t[]> copy(new uint8_t[data.size() ? data.size() : 1]);
  memcpy(copy.get(), data.constData(), size_t(data.size()));
  LLVMFuzzerTestOneInput(copy.get(), size_t(data.size()));
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  int files = 0;
  bool ok = true;
  for (int i = 1; i < argc; ++i) {
    QString arg = QString::fromLocal8Bit(argv[i]);
    QFileInfo info(arg);
    if (info.isDir()) {
      QStringList paths;
      QDirIterator it(arg, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
      while (it.hasNext()) paths << it.next();
      paths.sort();
      for (const QString& p : paths) ok = runFile(p) && ok, ++files;
    } else {
      ok = runFile(arg) && ok;
      ++files;
    }
  }
  if (files == 0) {
    std::fprintf(stderr, "no input files\n");
    return 1;
  }
  std::printf("%d inputs run\n", files);
  return ok ? 0 : 1;
}
