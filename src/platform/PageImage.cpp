#include "platform/PageImage.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <future>
#include <mutex>
#include <vector>

namespace dw {

namespace {

constexpr size_t kLargePage = size_t(2) << 20;
// An export holds a page being drawn, one handed over and the pages being
// coded: four pictures cover it.
constexpr size_t kKept = 4;

struct Mapping {
  void* base;
  size_t length;
  bool white = false;  // every byte 0xFF: a white picture of 32-bit pixels
};

struct Pool {
  std::mutex mutex;
  std::vector<Mapping*> kept;
};

// Never destroyed: pictures may be given back while the program ends.
Pool& pool() {
  static Pool* p = new Pool;
  return *p;
}

void unmap(Mapping* m) {
  ::munmap(m->base, m->length);
  delete m;
}

// Maps length bytes (a multiple of the large page) on a large-page boundary.
Mapping* map(size_t length) {
  const size_t spare = length + kLargePage;
  void* raw = ::mmap(nullptr, spare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const uintptr_t start = uintptr_t(raw), aligned = (start + kLargePage - 1) & ~uintptr_t(kLargePage - 1);
  if (aligned > start) ::munmap(raw, aligned - start);
  const uintptr_t end = aligned + length, spareEnd = start + spare;
  if (spareEnd > end) ::munmap(reinterpret_cast<void*>(end), spareEnd - end);
  ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
  return new Mapping{reinterpret_cast<void*>(aligned), length};
}

bool keeps(const Pool& p, const Mapping* m) {
  return p.kept.size() < kKept && (p.kept.empty() || p.kept.front()->length == m->length);
}

void giveBack(void* info) {
  auto* m = static_cast<Mapping*>(info);
  Pool& p = pool();
  bool keep;
  {
    std::lock_guard lock(p.mutex);
    keep = keeps(p, m);
  }
  if (keep) {
    // A picture kept is cleared to white by the thread that gives it up (an
    // export's coder, once the page is coded): the next page starts white.
    std::memset(m->base, 0xFF, m->length);
    m->white = true;
    std::lock_guard lock(p.mutex);
    if (keeps(p, m)) {
      p.kept.push_back(m);
      return;
    }
  }
  unmap(m);
}

// The mapping length of a picture and its row length; 0 when it cannot be had.
size_t pageLength(int width, int height, QImage::Format format, qint64* bytesPerLine) {
  if (width <= 0 || height <= 0) return 0;
  const int depth = QImage::toPixelFormat(format).bitsPerPixel();
  // Rows start on 32-bit boundaries, as the picture needs.
  *bytesPerLine = (qint64(width) * depth + 31) / 32 * 4;
  if (*bytesPerLine > INT32_MAX || *bytesPerLine > (qint64(1) << 40) / height) return 0;
  const qint64 bytes = *bytesPerLine * height;
  return (size_t(bytes) + kLargePage - 1) & ~(kLargePage - 1);
}

// The pictures being made ready in the background.
std::future<void>& reserving() {
  static std::future<void>* f = new std::future<void>;
  return *f;
}

}  // namespace

void reservePageImages(int width, int height, int count, QImage::Format format) {
  qint64 bytesPerLine = 0;
  const size_t length = pageLength(width, height, format, &bytesPerLine);
  if (!length || count <= 0) return;
  if (reserving().valid()) reserving().wait();
  reserving() = std::async(std::launch::async, [length, count] {
    for (int i = 0; i < count && i < int(kKept); ++i) {
      {
        Pool& p = pool();
        std::lock_guard lock(p.mutex);
        if (p.kept.size() >= kKept) return;
      }
      Mapping* m = map(length);
      if (!m) return;
      giveBack(m);  // touched (cleared) there, rather than at the page's first clearing
    }
  });
}

QImage newPageImage(int width, int height, QImage::Format format, bool* white) {
  if (white) *white = false;
  qint64 bytesPerLine = 0;
  const size_t length = pageLength(width, height, format, &bytesPerLine);
  if (!length) return QImage();

  Mapping* m = nullptr;
  std::vector<Mapping*> stale;
  {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    // Pictures of another size (the zoom changed) are not needed again.
    std::vector<Mapping*> same;
    for (Mapping* k : p.kept) {
      if (k->length != length) stale.push_back(k);
      else if (!m) m = k;
      else same.push_back(k);
    }
    p.kept = std::move(same);
  }
  for (Mapping* k : stale) unmap(k);
  if (!m) m = map(length);
  if (!m) return QImage();
  if (white)
    *white = m->white && (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                          format == QImage::Format_ARGB32_Premultiplied);
  m->white = false;
  QImage image(static_cast<uchar*>(m->base), width, height, qsizetype(bytesPerLine), format, giveBack, m);
  if (image.isNull()) giveBack(m);
  return image;
}

void releasePageImages() {
  if (reserving().valid()) reserving().wait();
  std::vector<Mapping*> kept;
  {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    kept.swap(p.kept);
  }
  for (Mapping* k : kept) unmap(k);
}

int keptPageImages() {
  Pool& p = pool();
  std::lock_guard lock(p.mutex);
  return int(p.kept.size());
}

}  // namespace dw
