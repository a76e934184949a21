// Colour-depth conversion and the colour dialogs: the Convert items' colour
// sets, selection and undo; the brightness/contrast and colour balance
// dialogs' previews, clicks, typed values and what OK applies.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QMenu>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include "ProgramState.h"
#include "ScriptedResponder.h"
#include "piced/ColourDepth.h"
#include "piced/DibEngine.h"
#include "piced/PicEdState.h"
#include "piced/ToneEffects.h"
#include "piced/ui/ColourDialogs.h"
#include "piced/ui/FormPicEd.h"

using namespace dw;
using namespace dw::test;

namespace {

// Red rises with x, green with y, and blue mixes both and wraps at 256, so neighbouring pixels
// differ and a shifted or partly changed picture shows up. Red and green stay below 255: at w = 64
// the last column has 63 * 255 / 64 = 251.
QImage rainbow(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x * 7 + y * 11) & 255));
  return img;
}

QSet<QRgb> coloursOf(const QImage& img, QRect area = {}) {
  // A null rectangle, the default, stands for the whole image. QRect's right() and bottom() are
  // the last column and row inside it, hence the <= in the loops.
  if (area.isNull()) area = img.rect();
  QSet<QRgb> set;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) set.insert(img.pixel(x, y));
  return set;
}

// Runs `act` on the dialog once it is shown modally.
void whenShown(std::function<void(QWidget*)> act) {
  // A modal dialog blocks its caller, so this must be called before the code that opens the
  // dialog. The zero timer then fires in the dialog's own event loop. A failed ASSERT leaves only
  // this lambda, not the test.
  QTimer::singleShot(0, [act] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    act(dialog);
  });
}

}  // namespace

TEST(PicEdConvert, EachDepthLeavesItsColourSetAndUndoRestores) {
  const QImage picture = rainbow(64, 48);
  const QSet<QRgb> vga(vgaPalette().begin(), vgaPalette().end());
  // One bit must leave both black and white and nothing else. Four bits may use only VGA colours,
  // but more than four of them, and eight bits must leave 17 to 256 colours. The lower bounds
  // catch a conversion that flattens the picture.
  struct Case {
    int bits;
    std::function<bool(const QSet<QRgb>&)> holds;
  } cases[] = {
      {1, [](const QSet<QRgb>& c) { return c == QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}; }},
      {4, [&](const QSet<QRgb>& c) { return c.size() > 4 && vga.contains(c); }},
      {8, [](const QSet<QRgb>& c) { return c.size() > 16 && c.size() <= 256; }},
  };
  for (const Case& c : cases) {
    // A fresh state for each depth, so that every conversion starts from the full-colour picture
    // and its undo has only one step to take back.
    PicEdState ed;
    ed.PictHidden = picture;
    convertMasterPicture(ed, c.bits);
    EXPECT_TRUE(c.holds(coloursOf(ed.PictHidden))) << c.bits << ": " << coloursOf(ed.PictHidden).size();
    EXPECT_EQ(ed.PictHidden.size(), picture.size());
    mnuEditUndo(ed);
    EXPECT_EQ(ed.PictHidden, picture) << c.bits;
  }
  // The monochrome items through the engine: equal channels, undoable.
  for (const char* effect : {"Grayscale", "Sepia"}) {
    PicEdState ed;
    ed.PictHidden = picture;
    applyEffectToMaster(ed, effect);
    EXPECT_NE(ed.PictHidden, picture);
    mnuEditUndo(ed);
    EXPECT_EQ(ed.PictHidden, picture) << effect;
  }
}

TEST(PicEdConvert, ASelectionLimitsTheChangeAndOtherSizesAreRefused) {
  PicEdState ed;
  const QImage picture = rainbow(40, 30);
  ed.PictHidden = picture;
  setSelection(ed, 5, 4, 20, 10, SelectRect::Rectangle);
  convertMasterPicture(ed, 1);
  // A conversion takes in the full selection, unlike a paste, which leaves out its last column and
  // row. Here x 5 to 24 and y 4 to 13 change, and every pixel outside must stay exactly as it was.
  const QRect sel(5, 4, 20, 10);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const QRgb c = ed.PictHidden.pixel(x, y);
      if (sel.contains(x, y))
        ASSERT_TRUE(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255)) << x << "," << y;
      else
        ASSERT_EQ(c, picture.pixel(x, y)) << x << "," << y;
    }
  EXPECT_EQ(ed.clipSavedState, 0);

  ScriptedResponder responder;
  QImage other = rainbow(10, 10);
  const QImage before = other;
  // The 10 x 10 image and the 40 x 30 picture do not match, so the call must give its message
  // before it writes to `other`.
  ConvertPBPicture(ed, other, picture, 4);
  EXPECT_EQ(other, before);
  EXPECT_EQ(responder.log(),
            QStringList{QStringLiteral("ConvertPBPicture|Incompatible source and destination for conversion")});
}

TEST(PicEdColourDialogs, BrightnessOkAtOnceAppliesTheStartingTableAndResetShowsIt) {
  PicEdState ed;
  QImage picture(3, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(0, 0, 0));
  picture.setPixel(1, 0, qRgb(127, 127, 127));
  picture.setPixel(2, 0, qRgb(255, 255, 255));
  ed.PictHidden = picture;
  // Queued first, because the menu call below does not return until the dialog is closed.
  whenShown([](QWidget* d) { static_cast<DimAndContrast*>(d)->OKButton->click(); });
  mnuTransformBrightness_Click(nullptr, ed);
  EXPECT_TRUE(ed.dimConAccepted);
  // The starting table is not neutral: 0 becomes 11, 127 becomes 126 and 255 becomes 241. OK with
  // untouched scroll bars therefore still changes the picture and takes an undo snapshot.
  EXPECT_EQ(ed.PictHidden.pixel(0, 0), qRgb(11, 11, 11));
  EXPECT_EQ(ed.PictHidden.pixel(1, 0), qRgb(126, 126, 126));
  EXPECT_EQ(ed.PictHidden.pixel(2, 0), qRgb(241, 241, 241));
  EXPECT_EQ(ed.PicUndo[0], picture);

  // Moved, then Reset: the preview is the picture through the table for 80 and 87.
  PicEdState other;
  other.PictHidden = rainbow(50, 40);
  DimAndContrast dialog(nullptr, other);
  dialog.show();
  dialog.HScrollBrightness->setValue(150);
  dialog.HScrollContrast->setValue(20);
  // White now maps to 255 instead of the starting 241, which shows that moving the bars rebuilt
  // the table. Reset must rebuild it again.
  EXPECT_EQ(other.table_bright[255], 255);
  dialog.resetButton_Click();
  EXPECT_EQ(other.table_bright[0], 11);
  // The expected preview is worked out from PicOrig with the table that Reset left in `other`, so
  // this has to come after the reset. It also shows that the preview is computed from the
  // unchanged copy and not from the preview before it.
  QImage expected = dialog.PicOrig->image;
  DoDIBRoutine(other, QStringLiteral("DimContrast"), expected, dialog.PicOrig->image, 0.0f, false);
  EXPECT_EQ(dialog.PicChange->image, expected);
  EXPECT_NE(dialog.PicChange->image, dialog.PicOrig->image);
  // The preview is the reduced copy: the box's size, wide pictures by its height.
  EXPECT_EQ(dialog.PicOrig->image.size(), QSize(209, 193));
}

TEST(PicEdColourDialogs, CancelLeavesTheMasterAndTheUndoSnapshot) {
  for (bool colour : {false, true}) {
    PicEdState ed;
    ed.PictHidden = rainbow(20, 20);
    const QImage before = ed.PictHidden;
    whenShown([](QWidget* d) {
      // One lambda serves both dialogs, and the cast tells which one is open. The colour balance
      // bar is moved before Cancel, so its changed factor must not reach the master picture.
      if (auto* c = dynamic_cast<ColCorr*>(d)) {
        c->HScrollCol[0]->setValue(50);
        c->CancelButton->click();
      } else {
        static_cast<DimAndContrast*>(d)->CancelButton->click();
      }
    });
    if (colour)
      mnuTransformColBalance_Click(nullptr, ed);
    else
      mnuTransformBrightness_Click(nullptr, ed);
    EXPECT_EQ(ed.PictHidden, before) << colour;
    // No undo step may remain, or Undo would seem to have something to take back after a cancelled
    // dialog.
    EXPECT_FALSE(ed.canUndo()) << colour;
  }
}

TEST(PicEdColourDialogs, ColourBalanceClicksTypedValuesAndOk) {
  PicEdState ed;
  // Wider than high: drawn 193 high into the box. A red band on the left, a grey one at the bottom.
  QImage picture(60, 40, QImage::Format_RGB32);
  picture.fill(qRgb(255, 128, 64));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x)
      if (x < 5 || y >= 35) picture.setPixel(x, y, x < 5 ? qRgb(255, 0, 0) : qRgb(50, 50, 50));
  ed.PictHidden = picture;
  ColCorr dialog(nullptr, ed);
  dialog.show();
  auto bars = [&] {
    return std::vector<int>{dialog.HScrollCol[0]->value(), dialog.HScrollCol[1]->value(),
                            dialog.HScrollCol[2]->value()};
  };
  // The picture is drawn at 193 / 40 = 4.825 times its size, so this click falls on pixel (20, 8),
  // in the main colour. A left click makes that colour white: 100 * log10(255 / 128) is about 30
  // and 100 * log10(255 / 64) about 60, while red is already 255 and stays at 0.
  dialog.PicOrig_MouseDown(Qt::LeftButton, QPoint(100, 40));
  EXPECT_EQ(bars(), (std::vector<int>{0, 30, 60}));
  EXPECT_EQ(dialog.TextRGB[2]->text(), QStringLiteral("60"));
  // A bar value v stands for the factor 10^(v / 100), so 30 gives about 1.995.
  EXPECT_FLOAT_EQ(ed.scaleRGB[1], std::pow(10.0f, 0.3f));
  {
    ScriptedResponder responder;
    // x = 8 falls in the red band, where green and blue are 0. No factor can raise 0 to 255, so
    // the click gives a message and the bars keep their former values.
    dialog.PicOrig_MouseDown(Qt::LeftButton, QPoint(8, 40));
    ASSERT_EQ(responder.log().size(), 1);
    EXPECT_TRUE(responder.log().first().endsWith(QStringLiteral("|This point cannot be converted to white")));
    EXPECT_EQ(bars(), (std::vector<int>{0, 30, 60}));
  }
  // y = 188 falls on picture row 38, in the grey band. The right button goes the other way,
  // towards black, and takes all three bars to their lower end.
  dialog.PicOrig_MouseDown(Qt::RightButton, QPoint(100, 188));
  EXPECT_EQ(bars(), (std::vector<int>{-100, -100, -100}));

  // Typed values: clamped and taken when editing ends; text that is no number is put back.
  struct Typed {
    const char* text;
    int bar;
    const char* shown;
  } typed[] = {{"-1e9", -100, "-100"}, {"abc", -100, "-100"}, {"300", 100, "100"}, {" 12.5 ", 12, "12"},
               {"", 12, "12"}, {"nan", 12, "12"}, {"-37", -37, "-37"}};
  // The rows build on each other and must stay in this order: "abc" puts back the -100 left by
  // "-1e9", and the empty text and "nan" put back the 12 left by " 12.5 ".
  for (const Typed& t : typed) {
    dialog.TextRGB[1]->setText(QLatin1String(t.text));
    // QLineEdit's setText does not emit editingFinished, so the test does it in place of the user
    // leaving the field.
    emit dialog.TextRGB[1]->editingFinished();
    EXPECT_EQ(dialog.HScrollCol[1]->value(), t.bar) << t.text;
    EXPECT_EQ(dialog.TextRGB[1]->text(), QLatin1String(t.shown)) << t.text;
  }
  EXPECT_FLOAT_EQ(ed.scaleRGB[1], std::pow(10.0f, -0.37f));
  dialog.resetButton_Click();
  EXPECT_EQ(bars(), (std::vector<int>{0, 0, 0}));
  // With all bars at 0 each factor is 10^0 = 1, so the preview equals the original pixel for
  // pixel.
  EXPECT_EQ(dialog.PicChange->image, dialog.PicOrig->image);

  // OK applies the factors last set to the whole master picture.
  PicEdState run;
  run.PictHidden = picture;
  whenShown([](QWidget* d) {
    auto* c = static_cast<ColCorr*>(d);
    c->PicOrig_MouseDown(Qt::LeftButton, QPoint(100, 40));
    c->OKButton->click();
  });
  mnuTransformColBalance_Click(nullptr, run);
  EXPECT_TRUE(run.colCorrAccepted);
  // Pixel (30, 10) has the main colour. 128 * 1.995 passes 255 and is limited there, and 64 *
  // 3.981 = 254.8 comes out as 255.
  EXPECT_EQ(run.PictHidden.pixel(30, 10), qRgb(255, 255, 255));
  mnuEditUndo(run);
  EXPECT_EQ(run.PictHidden, picture);
}

TEST(PicEdColourWindow, TheTransformMenuHoldsTheColourItemsAndConvertIsUndoneByUndo) {
  firstStart();
  FormPicEd w(nullptr, QString());
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QStringList captions, convert;
  for (QAction* a : w.mnuTransformation->actions()) captions << a->text();
  for (QAction* a : w.mnuTransformConvert->actions()) convert << a->text();
  EXPECT_EQ(captions, (QStringList{"&Flip", "&Rotate", "Re&solution", "&Brightness/Contrast", "&Colour Balance",
                                   "&Invert", "Fil&ter", "&Pixelate", "Co&nvert"}));
  // The order counts as well as the wording, because the items below are triggered by position: 3
  // is grey and 4 is line art.
  EXPECT_EQ(convert, (QStringList{"256 Colors (palette)", "16 Colours (VGA)", "Monochrome (Sepia)",
                                  "Monochrome (Grayscale)", "Line Art (B + W)"}));
  const QImage picture = rainbow(80, 60);
  w.ed.PictHidden = picture;
  w.mnuTransformConvert->actions().value(3)->trigger();  // grey
  const QRgb c = w.ed.PictHidden.pixel(79, 59);
  EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c));
  EXPECT_EQ(w.ProgressBar1->value(), 0);
  w.mnuTransformConvert->actions().value(4)->trigger();  // line art
  // Line art is applied to the already grey picture, so there are two steps on the undo stack and
  // the menu's Undo has to run twice.
  EXPECT_LE(coloursOf(w.ed.PictHidden).size(), 2);
  w.mnuEditUndo->trigger();
  w.mnuEditUndo->trigger();
  EXPECT_EQ(w.ed.PictHidden, picture);
  w.ed.imageChanged = false;
}

TEST(PicEdColourWindow, EveryEffectTakesAPictureAtTheSizeLimit) {
  // 2048 x 2048 = 4,194,304 pixels, the largest the editor opens.
  const QImage picture = rainbow(2048, 2048);
  // The effects are named as the engine is given them, including the ampersands of their menu
  // captions.
  const char* effects[] = {"&Smooth", "S&harpen", "Unsharp", "Em&boss", "Line &Edge", "&Right Motion Blur",
                           "&Left Motion Blur", "Grayscale", "Sepia", "&Fade", "DimContrast", "ColCorr",
                           "Soft Vignette"};
  for (const char* effect : effects) {
    ScriptedResponder responder;
    PicEdState ed;
    // DimContrast works through table_bright, so the table is calculated before the effect runs.
    CalculateTableBright(ed, 1.0f, 1.0f);
    ed.PictHidden = picture;
    applyEffectToMaster(ed, effect);
    EXPECT_TRUE(responder.messages.isEmpty()) << effect;
    EXPECT_EQ(ed.PictHidden.size(), picture.size()) << effect;
    if (QLatin1String(effect) == QLatin1String("Em&boss")) {
      // x = 2047 is the last column, with no neighbour on its right. Emboss must leave neutral
      // grey there and not read beyond the row.
      EXPECT_EQ(ed.PictHidden.pixel(2047, 1000), qRgb(128, 128, 128));
    }
  }
}
