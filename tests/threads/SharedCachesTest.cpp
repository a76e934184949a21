// Pages drawn on several threads at once share the program's caches: the
// fonts with their measurements, the character-set and locale checks, the
// INI files, the code-page converters and the pictures. Each thread here does
// with them what a page drawing does, all threads together from cold caches,
// and gets what one thread alone gets.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <atomic>
#include <cstdio>
#include <numeric>
#include <gtest/gtest.h>
#include <vector>

#include "TestEnv.h"
#include "Together.h"
#include "canvas/DrawTarget.h"
#include "pictures/PictureCache.h"
#include "platform/CharSets.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/LocaleIds.h"

using namespace dw;
using dw::test::kThreads;
using dw::test::together;

namespace {

constexpr double kPageW = 6000, kPageH = 4000;

// A page of texts in several faces, sizes and decorations, the faces taken in
// an order of the caller's (so that threads make their fonts in other
// orders), with the widths it measured; recorded for later painting when
// record is set.
struct TextPage {
  QImage picture;
  std::vector<double> widths;
  std::shared_ptr<const PagePainting> painting;
};
TextPage drawTexts(int order, bool record = false) {
  const QStringList faces = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Serif"),
                             QStringLiteral("Arial"), QStringLiteral("Times New Roman")};
  const QStringList texts = {QStringLiteral("Monday"), QStringLiteral("31"), QStringLiteral("January 2027"),
                             QStringLiteral("AV To"), QStringLiteral("\u05E9\u05D1\u05EA 5"),
                             QStringLiteral("Two\nlines")};
  // Every text is measured; the one-line texts are drawn, each row apart
  // from the others.
  TextPage page;
  page.picture = QImage(ImageTarget::imageSize(kPageW, kPageH, 1.5), QImage::Format_RGB32);
  ImageTarget t(&page.picture, kPageW, kPageH, 1.5);
  if (record) t.recordPainting();
  t.clear();
  std::vector<std::pair<int, double>> widths;  // by place in the unturned order
  for (int n = 0; n < faces.size(); ++n) {
    const int f = (n + order) % faces.size();
    for (int s = 0; s < 2; ++s) {
      t.Font.Name = faces[f];
      t.Font.Size = (s ? 14 : 8) * 1.5;
      t.Font.Bold = s;
      t.Font.Underline = f == 2 && s;
      t.CurrentX = 100;
      t.CurrentY = 100 + (f * 2 + s) * 450;
      for (int i = 0; i < texts.size(); ++i) {
        widths.emplace_back((f * 2 + s) * 100 + i, t.TextWidth(texts[i]));
        if (!texts[i].contains(u'\n')) t.Print(texts[i], true);
        widths.emplace_back((f * 2 + s) * 100 + 50 + i, t.textExtent(texts[i]).inkRight);
      }
    }
  }
  std::sort(widths.begin(), widths.end());
  for (const auto& w : widths) page.widths.push_back(w.second);
  if (record) page.painting = t.takePainting();
  return page;
}

}  // namespace

// Fonts are measured and drawn alike on every thread, and a page recorded on
// one thread is painted on another as it is painted at once.
TEST(SharedCaches, TextsMeasuredAndDrawnOnSeveralThreadsAreThoseOfOneThread) {
  std::vector<TextPage> drawn(kThreads), recorded(kThreads);
  together([&](int i) {
    drawn[i] = drawTexts(i);
    recorded[i] = drawTexts(i + 1, true);
  });
  // Painted on the thread after the one that recorded it, while that one
  // draws again.
  std::vector<QImage> painted(kThreads);
  std::vector<TextPage> again(kThreads);
  together([&](int i) {
    const TextPage& from = recorded[(i + 1) % kThreads];
    painted[i] = QImage(from.picture.size(), QImage::Format_RGB32);
    ASSERT_TRUE(from.painting);
    from.painting->paint(painted[i], false);
    again[i] = drawTexts(i + 2);
  });
  const TextPage alone = drawTexts(0);
  for (int i = 0; i < kThreads; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(drawn[i].widths, alone.widths);
    EXPECT_EQ(recorded[i].widths, alone.widths);
    EXPECT_TRUE(drawn[i].picture == alone.picture);
    EXPECT_TRUE(again[i].picture == alone.picture);
    EXPECT_TRUE(painted[i] == alone.picture);
  }
}

// The character-set checks, the locale ids, the code pages and the INI files
// (read while another thread writes one of them) answer every thread as they
// answer one.
TEST(SharedCaches, PlatformAnswersOnSeveralThreadsAreThoseOfOneThread) {
  const QString folder = test::freshFolder(QStringLiteral("shared-ini"));
  const QString languages = folder + QStringLiteral("/Languages.ini"), other = folder + QStringLiteral("/Other.ini");
  for (int lang = 0; lang < 8; ++lang)
    for (int day = 1; day <= 7; ++day)
      ASSERT_EQ(setINI(QStringLiteral("Lang%1").arg(lang), QStringLiteral("Day%1").arg(day),
                       QStringLiteral("Tag %1 \u00E9%2").arg(day).arg(lang), languages),
                1);
  clearIniCache();
  const QList<int> charSets = {0, 1, 128, 129, 130, 134, 136, 161, 162, 163, 177, 178, 186, 204, 222, 238, 99};
  const QString text = QStringLiteral("Ma\u00F1ana \u00E9t\u00E9 \u0416 \u05E9");
  struct Answers {
    std::vector<QString> texts;
    std::vector<int> numbers;
    bool operator==(const Answers&) const = default;
  };
  auto ask = [&](int i, int rounds, bool writer) {
    Answers a;
    for (int r = 0; r < rounds; ++r) {
      a = Answers();
      for (int c : charSets) {
        a.numbers.push_back(ThisCharSetSupported(c));
        a.texts.push_back(NewFontOnChangeCharSet(QStringLiteral("Arial"), c));
        a.numbers.push_back(getLocaleCharSet(c == 99 ? 0 : 1033));
        const int codePage = charSetCodePage(c);
        a.texts.push_back(decodeCodePage(encodeCodePage(text, codePage), codePage));
      }
      for (const QString& face : {QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Nobody")})
        a.texts.push_back(substituteFamily(face));
      a.numbers.push_back(findLocaleId(0) ? findLocaleId(0)->lcid : -1);
      a.numbers.push_back(userDefaultLCID());
      for (int lang = 0; lang < 8; ++lang)
        for (int day = 1; day <= 7; ++day)
          a.texts.push_back(getINI(QStringLiteral("Lang%1").arg((lang + i) % 8), QStringLiteral("Day%1").arg(day),
                                   languages));
      // A file written while the others are read, and read back.
      if (writer) setINI(QStringLiteral("Round"), QStringLiteral("Number"), QString::number(r), other);
      a.texts.push_back(getINI(QStringLiteral("Round"), QStringLiteral("Missing"), other));
    }
    return a;
  };
  std::vector<Answers> answers(kThreads);
  together([&](int i) { answers[i] = ask(i, 20, i == 0); });
  for (int i = 0; i < kThreads; ++i) {
    const Answers alone = ask(i, 1, false);
    EXPECT_TRUE(answers[i] == alone) << i;
  }
  EXPECT_EQ(getINI(QStringLiteral("Round"), QStringLiteral("Number"), other), QStringLiteral("19"));
  EXPECT_EQ(getINI(QStringLiteral("Lang3"), QStringLiteral("Day5"), languages), QStringLiteral("Tag 5 \u00E93"));
}

// Pages that draw the same pictures at once, in other orders and at other
// sizes, from a store too small for all of them: every page gets the pixels
// one page alone gets, and the store keeps its bounds.
TEST(SharedCaches, PicturesDrawnOnSeveralThreadsAreThoseOfOneThread) {
  const QString folder = test::freshFolder(QStringLiteral("shared-pictures"));
  QStringList files;
  for (int n = 0; n < 5; ++n) {
    QImage img(640 + n * 16, 480, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb((x * 3 + n * 50) & 255, (y * 5) & 255, (x ^ y) & 255));
    const QString file = folder + QStringLiteral("/photo%1.%2").arg(n).arg(n == 4 ? "png" : "jpg");
    ASSERT_TRUE(img.save(file));
    files << file;
  }
  const QList<QSize> boxes = {QSize(120, 90), QSize(330, 250), QSize(640, 480)};
  auto draw = [&](const QString& file, QSize box) {
    const std::optional<PictureHolder> holder = pictureCache().picture(file);
    return holder ? pictureCache().image(*holder, box) : QImage();
  };
  std::vector<std::vector<QImage>> alone;
  for (const QString& file : files) {
    alone.emplace_back();
    for (QSize box : boxes) alone.back().push_back(draw(file, box));
    ASSERT_FALSE(alone.back().front().isNull());
  }
  pictureCache().clear();
  // Room for about four of the largest pictures.
  const qint64 limit = 4LL * 700 * 480 * 4;
  pictureCache().setLimits(limit, 6);
  std::vector<int> wrong(kThreads, 0);
  together([&](int i) {
    for (int round = 0; round < 6; ++round)
      for (int n = 0; n < files.size(); ++n) {
        const int f = (n * (i % 2 ? 1 : 4) + i + round) % files.size();
        const int b = (n + i + round) % boxes.size();
        pictureCache().preread({files[(f + 1) % files.size()]});
        pictureCache().prefetch(files[(f + 2) % files.size()], boxes[b]);
        if (!(draw(files[f], boxes[b]) == alone[f][b])) ++wrong[i];
      }
  });
  pictureCache().endPreread();
  for (int i = 0; i < kThreads; ++i) EXPECT_EQ(wrong[i], 0) << i;
  EXPECT_LE(pictureCache().picturesHeld() + pictureCache().decodesPending(), 6);
  EXPECT_EQ(pictureCache().decodeFailures(), 0);
  pictureCache().clear();
  pictureCache().setLimits(PictureCache::kDefaultMemoryLimit, PictureCache::kDefaultPictureLimit);
}

// A picture whose file is replaced again and again while other threads draw
// it: every draw has the size of one version and that version's pixels (or
// none, when the version it holds is gone before its pixels are asked for),
// never the size of one and the pixels of another. A page draws from a copy
// of the cache's holder, taken under the cache's lock.
TEST(SharedCaches, APictureReplacedWhileOtherThreadsDrawItIsDrawnAsOneVersion) {
  const QString folder = test::freshFolder(QStringLiteral("replaced-picture"));
  const QString file = folder + QStringLiteral("/photo.png");
  // A wide red version and a tall blue one.
  QByteArray versions[2];
  for (int v = 0; v < 2; ++v) {
    QImage img(v ? 60 : 90, v ? 90 : 60, QImage::Format_RGB32);
    img.fill(v ? Qt::blue : Qt::red);
    QBuffer buffer(&versions[v]);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(img.save(&buffer, "PNG"));
  }
  // Written beside the file and renamed over it: a new file each time.
  auto replace = [&](int v) {
    const QString next = file + QStringLiteral(".next");
    QFile f(next);
    if (!f.open(QIODevice::WriteOnly) || f.write(versions[v]) != versions[v].size()) return false;
    f.close();
    return ::rename(QFile::encodeName(next).constData(), QFile::encodeName(file).constData()) == 0;
  };
  ASSERT_TRUE(replace(0));
  pictureCache().clear();
  std::vector<int> wrong(kThreads, 0), drawn(kThreads, 0);
  std::atomic<bool> replaced{false};
  // Thread 0 replaces the file 300 times; the others draw it meanwhile.
  together([&](int i) {
    for (int round = 0; i == 0 ? round < 300 : !replaced; ++round) {
      if (i == 0 && !replace(round % 2)) ++wrong[i];
      const std::optional<PictureHolder> holder = pictureCache().picture(file);
      if (!holder) continue;
      const bool wide = holder->Width() == 90 && holder->Height() == 60;
      if (!wide && !(holder->Width() == 60 && holder->Height() == 90)) ++wrong[i];
      const QImage image = pictureCache().image(*holder, QSize(holder->Width() / 2, holder->Height() / 2));
      if (image.isNull()) continue;
      ++drawn[i];
      if ((image.width() > image.height()) != wide || image.pixel(0, 0) != (wide ? qRgb(255, 0, 0) : qRgb(0, 0, 255)))
        ++wrong[i];
    }
    if (i == 0) replaced = true;
  });
  for (int i = 0; i < kThreads; ++i) EXPECT_EQ(wrong[i], 0) << i;
  EXPECT_GT(std::accumulate(drawn.begin(), drawn.end(), 0), 0);
  pictureCache().clear();
}
