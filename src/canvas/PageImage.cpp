#include "canvas/PageImage.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace dw {

namespace {

constexpr size_t kLargePage = size_t(2) << 20;
// Pictures kept for reuse outside a run of pages: a page being drawn, one
// handed over and a few being coded.
constexpr size_t kKept = 4;
// A run of pages (an export) may keep more, as many as it has in flight.
constexpr size_t kMostKept = 16;

struct Mapping {
  void* base;
  size_t length;
  bool white = false;  // every byte 0xFF: a white picture of 32-bit pixels
};

struct Pool {
  std::mutex mutex;
  std::condition_variable arrived;  // a reserved picture was kept, or the reserve ended
  std::vector<Mapping*> kept;
  size_t limit = kKept;
  size_t coming = 0;  // of comingLength, still being made ready in the background
  size_t comingLength = 0;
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

// Maps length bytes (a multiple of the system's page) on a large-page boundary.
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
  return p.kept.size() < p.limit && (p.kept.empty() || p.kept.front()->length == m->length);
}

// Fresh memory costs most at its first touch: a picture made ready in the
// background is cleared to white by several threads, each a share of it.
void clearWhite(Mapping* m) {
  const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
  const size_t share = (m->length / threads + kLargePage - 1) & ~(kLargePage - 1);
  std::vector<std::thread> helpers;
  helpers.reserve(threads);  // no share is more than one of `threads`
  auto* base = static_cast<unsigned char*>(m->base);
  for (size_t start = share; start < m->length; start += share) {
    const size_t n = std::min(share, m->length - start);
    try {
      helpers.emplace_back([=] { std::memset(base + start, 0xFF, n); });
    } catch (const std::system_error&) {
      std::memset(base + start, 0xFF, n);  // no thread to be had: this one clears the share
    }
  }
  std::memset(base, 0xFF, std::min(share, m->length));
  for (std::thread& h : helpers) h.join();
  m->white = true;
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
    if (!m->white) {
      std::memset(m->base, 0xFF, m->length);
      m->white = true;
    }
    std::lock_guard lock(p.mutex);
    if (keeps(p, m)) {
      p.kept.push_back(m);
      return;
    }
  }
  unmap(m);
}

// The mapping length of a picture (a multiple of granule, a power of two) and
// its row length; 0 when it cannot be had.
size_t pageLength(int width, int height, QImage::Format format, qint64* bytesPerLine, size_t granule = kLargePage) {
  if (width <= 0 || height <= 0) return 0;
  const int depth = QImage::toPixelFormat(format).bitsPerPixel();
  // Rows start on 32-bit boundaries, as the picture needs.
  *bytesPerLine = (qint64(width) * depth + 31) / 32 * 4;
  if (*bytesPerLine > INT32_MAX || *bytesPerLine > (qint64(1) << 40) / height) return 0;
  const qint64 bytes = *bytesPerLine * height;
  return (size_t(bytes) + granule - 1) & ~(granule - 1);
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
  Pool& p = pool();
  size_t wanted;
  {
    std::lock_guard lock(p.mutex);
    p.limit = std::clamp(size_t(count), kKept, kMostKept);
    wanted = std::min(size_t(count), p.limit);
    p.coming = wanted;
    p.comingLength = length;
  }
  // However the reserve ends, nobody waits for more of its pictures.
  auto ended = [] {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    p.coming = 0;
    p.arrived.notify_all();
  };
  try {
    reserving() = std::async(std::launch::async, [length, wanted, ended] {
      Pool& p = pool();
      try {
        for (size_t i = 0; i < wanted; ++i) {
          bool room;
          {
            std::lock_guard lock(p.mutex);
            room = p.kept.size() < p.limit;
          }
          Mapping* m = room ? map(length) : nullptr;
          if (!m) break;
          try {
            clearWhite(m);  // touched here, rather than at the page's first clearing
          } catch (const std::exception&) {
            unmap(m);
            throw;
          }
          giveBack(m);
          std::lock_guard lock(p.mutex);
          if (p.coming > 0) --p.coming;
          p.arrived.notify_all();
        }
      } catch (const std::exception&) {
        // Out of memory or threads: the pages take fresh memory as they need it.
      }
      ended();
    });
  } catch (const std::system_error&) {
    ended();
  }
}

void endPageImageRun() {
  // The run's reserve is over with it: its thread ends here, not at exit.
  if (reserving().valid()) reserving().wait();
  std::vector<Mapping*> surplus;
  {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    p.limit = kKept;
    while (p.kept.size() > p.limit) {
      surplus.push_back(p.kept.back());
      p.kept.pop_back();
    }
  }
  for (Mapping* m : surplus) unmap(m);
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
    std::unique_lock lock(p.mutex);
    // A picture being made ready comes sooner than fresh memory cleared here.
    p.arrived.wait(lock, [&] {
      return p.coming == 0 || p.comingLength != length ||
             std::any_of(p.kept.begin(), p.kept.end(), [&](const Mapping* k) { return k->length == length; });
    });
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

QImage newLargeImage(int width, int height, QImage::Format format) {
  qint64 bytesPerLine = 0;
  const size_t length = pageLength(width, height, format, &bytesPerLine, size_t(::sysconf(_SC_PAGESIZE)));
  Mapping* m = length ? map(length) : nullptr;
  if (!m) return QImage();
  QImage image(static_cast<uchar*>(m->base), width, height, qsizetype(bytesPerLine), format,
               [](void* info) { unmap(static_cast<Mapping*>(info)); }, m);
  if (image.isNull()) unmap(m);
  return image;
}

void releasePageImages() {
  if (reserving().valid()) reserving().wait();
  std::vector<Mapping*> kept;
  {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    kept.swap(p.kept);
    p.limit = kKept;
  }
  for (Mapping* k : kept) unmap(k);
}

int keptPageImages() {
  Pool& p = pool();
  std::lock_guard lock(p.mutex);
  return int(p.kept.size());
}

}  // namespace dw
