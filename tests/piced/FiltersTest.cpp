// The neighbourhood filters, the motion blurs and the tone effects through the
// effect engine, on small pictures whose answers were worked out from the
// filters' definitions in screen coordinates (row 0 the top line).
#include <gtest/gtest.h>

#include "ScriptedResponder.h"
#include "piced/DibEngine.h"
#include "piced/EffectRows.h"
#include "piced/Filters.h"
#include "piced/PicEdState.h"
#include "piced/ToneEffects.h"

using namespace dw;
using namespace dw::test;

namespace {

using Grid = std::vector<std::vector<int>>;

// The width comes from the first row, so the grid needs at least one row and all rows must be
// equally long; the indexes aren't checked.
QImage greyPicture(const Grid& rows) {
  QImage img(int(rows[0].size()), int(rows.size()), QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(rows[y][x], rows[y][x], rows[y][x]));
  return img;
}

// The grey levels of a picture whose three channels must agree.
Grid greyLevels(const QImage& img) {
  Grid out(img.height(), std::vector<int>(img.width()));
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y);
      // A failed EXPECT in a helper is reported but doesn't stop it, so the green level is still
      // returned for the caller to compare.
      EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << x << "," << y;
      out[y][x] = qGreen(c);
    }
  return out;
}

// A picture whose every pixel differs in each channel.
QImage pattern(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.setPixel(x, y, qRgb((x * 7 + y * 3) & 255, (y * 13 + x * 5 + (x * y) % 7) & 255, (x * x + y * 5) & 255));
  return img;
}

// A menu command's order: snapshot, effect on the master from level 0.
QImage applied(const QImage& picture, const QString& effect, PicEdState* state = nullptr) {
  // Pass a state to set a selection or brightness table beforehand, or to look at the editor
  // afterwards. Its PictHidden is replaced, while the other settings stay in force.
  PicEdState own;
  PicEdState& ed = state ? *state : own;
  ed.PictHidden = picture;
  getUndo(ed, false);
  DoDIBRoutine(ed, effect, ed.PictHidden, ed.PicUndo[0], 0.0f, true);
  return ed.PictHidden;
}

// The second grid is three rows high, so it has a single inner row, and its width differs from its
// height, which would expose swapped indexes.
const Grid kFour = {{10, 20, 30, 40}, {50, 200, 70, 80}, {90, 100, 60, 120}, {130, 40, 150, 160}};
const Grid kFiveByThree = {{0, 255, 30, 90, 12}, {77, 5, 250, 64, 128}, {200, 33, 9, 180, 45}};

}  // namespace

// Smooth averages a pixel with its neighbours above, below, left and right, as far as they exist,
// and drops the fraction. In kFour the inner 200 gives (200 + 20 + 50 + 70 + 100) / 5 = 88 and the
// corner 10 gives (10 + 20 + 50) / 3 = 26.
TEST(PicEdFilters, SmallPicturesGiveTheWorkedAnswersOnEveryEdgeAndCorner) {
  // Sharpen adds the pixel's differences from those same neighbours, divided by 5 inside, 6 on an
  // edge and 7 in a corner, then clamps and drops the fraction. In kFour the inner 70 gives 70 +
  // (280 - 370) / 5 = 52, the bottom 150 gives 150 + (450 - 260) / 6 = 181, and the corner 130
  // gives 130 + (260 - 130) / 7 = 148.
  struct Case {
    const char* effect;
    Grid four, fiveByThree;
  } cases[] = {
      {"&Smooth",
       {{26, 65, 40, 50}, {87, 88, 88, 77}, {92, 98, 100, 105}, {86, 105, 102, 143}},
       {{110, 72, 156, 49, 76}, {70, 124, 71, 142, 62}, {103, 61, 118, 74, 117}}},
      {"S&harpen",
       {{2, 0, 23, 35}, {25, 255, 52, 81}, {88, 102, 20, 130}, {148, 0, 181, 167}},
       {{0, 255, 0, 117, 0}, {81, 0, 255, 0, 171}, {241, 13, 0, 250, 13}}},
      {"Unsharp",
       {{26, 65, 40, 50}, {87, 255, 52, 77}, {92, 102, 20, 105}, {86, 105, 102, 143}},
       {{110, 72, 156, 49, 76}, {70, 0, 255, 0, 62}, {103, 61, 118, 74, 117}}},
      {"Em&boss",
       {{128, 128, 128, 128}, {128, 188, 188, 128}, {128, 188, 88, 128}, {128, 128, 128, 128}},
       {{128, 128, 128, 128, 128}, {128, 255, 71, 125, 128}, {128, 128, 128, 128, 128}}},
      {"Line &Edge",
       {{255, 255, 195, 255}, {255, 255, 255, 255}, {185, 165, 255, 255}, {235, 145, 255, 255}},
       {{255, 208, 255, 89, 241}, {161, 0, 255, 255, 255}, {255, 0, 110, 255, 18}}},
  };
  // Unsharp has Sharpen's values inside and Smooth's on the border. Emboss sets the border to 128
  // and the inside to 128 + lower left - upper right: for the 200 in kFour that is 128 + 90 - 30 =
  // 188.
  for (const Case& c : cases) {
    EXPECT_EQ(greyLevels(applied(greyPicture(kFour), c.effect)), c.four) << c.effect;
    EXPECT_EQ(greyLevels(applied(greyPicture(kFiveByThree), c.effect)), c.fiveByThree) << c.effect;
  }
}

TEST(PicEdFilters, ChannelsAreFilteredApartAndUniformAreasKeepOrTakeTheirLevel) {
  // A colour picture filtered equals its three channels filtered as grey pictures.
  const QImage colour = pattern(9, 7);
  for (const char* effect : {"&Smooth", "S&harpen", "Unsharp", "Em&boss", "Line &Edge", "&Right Motion Blur",
                             "&Left Motion Blur"}) {
    const QImage out = applied(colour, effect);
    for (int ch = 0; ch < 3; ++ch) {
      Grid g(7, std::vector<int>(9));
      for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
          const QRgb c = colour.pixel(x, y);
          g[y][x] = ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
        }
      // greyLevels also checks that the filtered grey picture is still grey, so a mix-up between
      // channels shows here as well as in the comparison below.
      const Grid want = greyLevels(applied(greyPicture(g), effect));
      for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
          const QRgb c = out.pixel(x, y);
          ASSERT_EQ(ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c), want[y][x]) << effect << " " << ch;
        }
    }
  }
  const Grid flat(5, std::vector<int>(6, 90));
  // In a flat area Emboss subtracts equal neighbours, which leaves its base of 128, and Line Edge
  // finds no edge and gives white.
  struct Case {
    const char* effect;
    int level;
  } uniform[] = {{"&Smooth", 90}, {"S&harpen", 90}, {"Unsharp", 90}, {"Em&boss", 128}, {"Line &Edge", 255}};
  for (const Case& c : uniform)
    EXPECT_EQ(greyLevels(applied(greyPicture(flat), c.effect)), Grid(5, std::vector<int>(6, c.level))) << c.effect;
}

TEST(PicEdFilters, MotionBlursRoundAtEachStepAndLeaveTheirFarEndUntouched) {
  // Twelve pixels: 36 bytes, so the right blur starts pixels 0-3 and the left one 8-11.
  const Grid row = {{0, 255, 128, 129, 7, 200, 90, 255, 255, 3, 60, 111}};
  EXPECT_EQ(greyLevels(applied(greyPicture(row), "&Right Motion Blur")),
            (Grid{{93, 188, 118, 110, 7, 200, 90, 255, 255, 3, 60, 111}}));
  EXPECT_EQ(greyLevels(applied(greyPicture(row), "&Left Motion Blur")),
            (Grid{{0, 255, 128, 129, 7, 200, 90, 255, 220, 111, 86, 98}}));
  // The same centre weight both ways: a flat area keeps its level.
  for (int level : {100, 200, 255})
    for (const char* effect : {"&Right Motion Blur", "&Left Motion Blur"}) {
      // Because each step rounds, weights that don't add up exactly would make a flat level drift,
      // and at 255 a sum that is too large would overflow or clamp.
      const Grid flat(3, std::vector<int>(20, level));
      EXPECT_EQ(greyLevels(applied(greyPicture(flat), effect)), flat) << effect << " " << level;
    }
}

TEST(PicEdFilters, ResultsAreTheSameForAnyNumberOfThreads) {
  const QImage picture = pattern(640, 400);  // large enough to be split
  const char* effects[] = {"&Smooth", "S&harpen", "Unsharp", "Em&boss", "Line &Edge", "&Right Motion Blur",
                           "&Left Motion Blur", "Grayscale", "Sepia", "&Fade", "DimContrast", "Soft Vignette"};
  for (const char* effect : effects) {
    setEffectThreads(1);
    PicEdState ed;
    // DimContrast takes its result from this table, so each editor in the comparison needs the
    // same one. The other effects in the list run with it unused.
    CalculateTableBright(ed, 1.3f, 0.9f);
    const QImage one = applied(picture, effect, &ed);
    // An effect that failed or did nothing would give the same picture for any thread count, so
    // the comparison below means something only if the picture changed.
    EXPECT_NE(one, picture) << effect;
    // 400 rows don't divide evenly by 7 (7 x 57 = 399), so the shares of work can't all be equal.
    for (int threads : {2, 7, 16}) {
      setEffectThreads(threads);
      PicEdState other;
      CalculateTableBright(other, 1.3f, 0.9f);
      EXPECT_EQ(applied(picture, effect, &other), one) << effect << " " << threads;
    }
  }
  // The thread count isn't part of the editor state and would carry over into later tests, so 0 is
  // put back.
  setEffectThreads(0);
}

TEST(PicEdFilters, PicturesOnePixelWideOrHighAreRefusedUnchangedByTheSquareFilters) {
  for (QSize size : {QSize(1, 1), QSize(2, 1), QSize(1, 2), QSize(1, 5), QSize(6, 1)}) {
    for (const char* effect : {"&Smooth", "S&harpen", "Unsharp", "Em&boss", "Line &Edge"}) {
      // A new responder for each effect starts with no messages, so the count of one belongs to
      // this run alone.
      ScriptedResponder responder;
      PicEdState ed;
      const QImage picture = pattern(size.width(), size.height());
      EXPECT_EQ(applied(picture, effect, &ed), picture) << effect;
      ASSERT_EQ(responder.messages.size(), 1) << effect;
      EXPECT_EQ(responder.log().first(), QStringLiteral("DoDIBRoutine|Error 9: Subscript out of range")) << effect;
      // The refusal leaves the snapshot in place, so the menu still offers an undo.
      EXPECT_TRUE(ed.canUndo());
    }
    // The blurs and the tone effects take any size; a blur row too short to start stays as it was.
    for (const char* effect : {"&Right Motion Blur", "&Left Motion Blur", "Grayscale", "Sepia", "&Fade"}) {
      ScriptedResponder responder;
      applied(pattern(size.width(), size.height()), effect);
      EXPECT_TRUE(responder.messages.isEmpty()) << effect;
    }
  }
  // Two pixels each way: all edges, no inner column.
  EXPECT_EQ(greyLevels(applied(greyPicture({{10, 20}, {30, 40}}), "&Smooth")), (Grid{{20, 23}, {26, 30}}));
}

TEST(PicEdTone, GreySepiaAndFadeKeepWhiteAndRoundHalvesToEven) {
  QImage picture(4, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(255, 255, 255));
  picture.setPixel(1, 0, qRgb(255, 0, 0));
  picture.setPixel(2, 0, qRgb(0, 0, 255));
  picture.setPixel(3, 0, qRgb(0, 0, 0));
  const QImage grey = applied(picture, "grayscale");
  EXPECT_EQ(grey.pixel(0, 0), qRgb(255, 255, 255));
  // The levels fit the usual luma weights: 0.299 x 255 = 76.2 for red and, below, 0.114 x 255 =
  // 29.1 for blue.
  EXPECT_EQ(grey.pixel(1, 0), qRgb(76, 76, 76));
  EXPECT_EQ(grey.pixel(2, 0), qRgb(29, 29, 29));
  EXPECT_EQ(grey.pixel(3, 0), qRgb(0, 0, 0));
  const QImage sepia = applied(picture, "Sepia");
  // Sepia scales the grey level, so red would be 1.26 x 255 = 321.3 and is clamped to 255, while
  // green keeps the level.
  EXPECT_EQ(sepia.pixel(0, 0), qRgb(255, 255, 224));  // blue 0.88 x 255 = 224.4
  EXPECT_EQ(sepia.pixel(1, 0), qRgb(96, 76, 67));     // 1.26 x 76 = 95.76, 0.88 x 76 = 66.88

  QImage levels(5, 1, QImage::Format_RGB32);
  // Fade goes halfway to white. Level 0 gives 127.5, rounded to 128, and level 2 gives 128.5, also
  // rounded to 128; rounding halves up would give 129 there.
  const int in[] = {0, 1, 2, 3, 255}, out[] = {128, 128, 128, 129, 255};
  for (int i = 0; i < 5; ++i) levels.setPixel(i, 0, qRgb(in[i], in[i], in[i]));
  const QImage faded = applied(levels, "&Fade");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(faded.pixel(i, 0), qRgb(out[i], out[i], out[i])) << in[i];

  // Every padding length: the last pixel of each row is grey too.
  for (int width : {1, 2, 3, 4, 5}) {
    // Rows of 3, 6, 9, 12 and 15 bytes need 1, 2, 3, 0 and 1 bytes of padding. The last pixel is
    // the one a wrong row length would miss.
    const QImage g = applied(pattern(width, 3), "Grayscale");
    for (int y = 0; y < 3; ++y) {
      const QRgb c = g.pixel(width - 1, y);
      EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << width;
    }
  }
}

TEST(PicEdTone, BrightnessTableAndScaleFactors) {
  PicEdState ed;
  // The first factor stretches each level's distance from 127 and the second scales the result, so
  // two ones leave every level alone. With 0 as the first factor, all levels fall together on 127
  // before scaling.
  CalculateTableBright(ed, 1.0f, 1.0f);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(ed.table_bright[i], i);
  CalculateTableBright(ed, 0.0f, 1.5f);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(ed.table_bright[i], 190);  // round(127 x 1.5) = 190.5 -> 190
  // The dialog's starting values 80 and 87.
  CalculateTableBright(ed, std::exp(87.0f / 30.0f) / 20.0f, std::exp(80.0f / 50.0f) / 5.0f);
  EXPECT_EQ(ed.table_bright[0], 11);
  EXPECT_EQ(ed.table_bright[127], 126);
  EXPECT_EQ(ed.table_bright[255], 241);
  const QImage out = applied(greyPicture({{0, 127, 255}}), "DimContrast", &ed);
  EXPECT_EQ(greyLevels(out), (Grid{{11, 126, 241}}));

  SetScaleRGB(ed, 2, 0.5f);
  EXPECT_EQ(ed.scaleRGB[2], 0.5f);
  // The channel index runs from 0 to 2. Outside it the error reaches the caller as an exception,
  // unlike errors inside a routine, which DoDIBRoutine turns into a message box.
  EXPECT_THROW(SetScaleRGB(ed, 3, 1.0f), PicEdError);
  EXPECT_THROW(SetScaleRGB(ed, -1, 1.0f), PicEdError);
}

TEST(PicEdTone, SoftVignetteWhitensCornersKeepsTheCentreAndStaysInsideTheSelection) {
  // On an all-black picture, any brightness in the result was added by the vignette.
  const QImage dark = greyPicture(Grid(21, std::vector<int>(21, 0)));
  const QImage v = applied(dark, "Soft Vignette");
  for (QPoint corner : {QPoint(0, 0), QPoint(20, 0), QPoint(0, 20), QPoint(20, 20)})
    EXPECT_EQ(v.pixel(corner), qRgb(255, 255, 255)) << corner.x() << "," << corner.y();
  // The centre pixel's middle byte (green) is the ellipse's centre; its blue
  // and red bytes lie a byte column off it.
  EXPECT_EQ(qGreen(v.pixel(10, 10)), 0);
  EXPECT_LE(qRed(v.pixel(10, 10)), 10);
  // Both pixels are in the centre column, so the one nearer the top edge must be whiter.
  EXPECT_LT(qGreen(v.pixel(10, 5)), qGreen(v.pixel(10, 1)));

  // With a selection: outside the rectangle nothing changes; its corners turn white.
  PicEdState ed;
  // The selection is clamped to the picture, so the picture must be there before setSelection. The
  // call to applied assigns the same picture again and leaves the selection alone.
  ed.PictHidden = dark;
  setSelection(ed, 4, 6, 10, 8, SelectRect::Rectangle);
  const QImage sel = applied(dark, "Soft Vignette", &ed);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) {
      if (QRect(4, 6, 10, 8).contains(x, y)) continue;
      ASSERT_EQ(sel.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
    }
  EXPECT_EQ(sel.pixel(4, 6), qRgb(255, 255, 255));
  // The last pixel of the selection: 4 + 10 - 1 = 13 across and 6 + 8 - 1 = 13 down.
  EXPECT_EQ(sel.pixel(13, 13), qRgb(255, 255, 255));
  EXPECT_EQ(qBlue(sel.pixel(9, 10)), 0);  // line 6 + 8 / 2, byte column 3 x 4 + 1.5 x 10

  // One pixel high: the message, and the picture as it was.
  ScriptedResponder responder;
  const QImage line = pattern(7, 1);
  EXPECT_EQ(applied(line, "Soft Vignette"), line);
  EXPECT_EQ(responder.log(), QStringList{QStringLiteral("DoDIBRoutine|Error 11: Division by zero")});
}

TEST(PicEdFilters, ARowThatFailsOnAnyThreadFailsTheEffectWithThePictureUnchanged) {
  registerDIBRoutine({"FailingRows", [](DIBRoutineArgs& a) {
                        // The count passed is the bytes of a row without padding, 3 x 640 = 1920
                        // here, because PixelBytes makes lastColumn the last pixel byte. An
                        // exception that left a thread's own function would end the program, so
                        // forEachRow has to bring it back to the engine.
                        forEachRow(a, 0, a.lastRow, a.lastColumn + 1, [&](int y) {
                          if (y == 10 || y == 390) throw PicEdError(9, QStringLiteral("Subscript out of range"));
                          // Rows that don't fail do write, so the picture can stay unchanged only
                          // if destBytes isn't copied into it after an error.
                          a.destBytes.ScanLine(y)[0] = 1;
                        });
                      },
                      DIBColumns::PixelBytes});
  const QImage picture = pattern(640, 400);
  for (int threads : {1, 8}) {
    setEffectThreads(threads);
    ScriptedResponder responder;
    EXPECT_EQ(applied(picture, "FailingRows"), picture) << threads;
    // Two rows throw, near the top and near the bottom, yet a single message may appear, whatever
    // the thread count.
    EXPECT_EQ(responder.log(), QStringList{QStringLiteral("DoDIBRoutine|Error 9: Subscript out of range")});
  }
  setEffectThreads(0);
  unregisterDIBRoutine("FailingRows");
}
