/*
 * Looks up an effect by name, runs it on 24-bit copies of the source and destination pixels, and
 * writes the finished copy back. The menu path is applyEffectToMaster: snapshot, DoDIBRoutine from
 * undo level 0 into the master picture, redisplay. Errors in the pixel code travel as exceptions
 * to DoDIBRoutine, which turns them into a message and a false result. The routine table is shared
 * by the built-in effects and those registered later.
 */
#include "piced/DibEngine.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "piced/Filters.h"
#include "piced/PicEdState.h"
#include "piced/ToneEffects.h"
#include "piced/Transforms.h"
#include "platform/MsgBox.h"
#include "platform/WaitCursor.h"

namespace dw {
namespace {

// The table is built on first use, so a registration during static initialisation already finds it
// filled. The fourth value is the flag that tells apart entries sharing a routine, such as the two
// motion blurs.
std::vector<DIBRoutineEntry>& routineTable() {
  static std::vector<DIBRoutineEntry> table = {
      {QStringLiteral("ColCorr"), DoColCorr, DIBColumns::PixelBytes, false},
      {QStringLiteral("DimContrast"), DoDimContrast, DIBColumns::StoredBytes, false},
      {QStringLiteral("Grayscale"), DoGray, DIBColumns::StoredBytes, false},
      {QStringLiteral("Sepia"), DoSepia, DIBColumns::StoredBytes, false},
      {QStringLiteral("&Fade"), DoFade, DIBColumns::PixelBytes, false},
      {QStringLiteral("Soft Vignette"), DoFadeProgressive, DIBColumns::PixelBytes, false},
      {QStringLiteral("&Smooth"), DoSmooth, DIBColumns::PixelBytes, false},
      {QStringLiteral("S&harpen"), DoSharpen, DIBColumns::PixelBytes, false},
      {QStringLiteral("Em&boss"), DoEmboss, DIBColumns::PixelBytes, false},
      {QStringLiteral("Line &Edge"), DoLineEdge, DIBColumns::PixelBytes, false},
      {QStringLiteral("Unsharp"), DoUnsharp, DIBColumns::PixelBytes, false},
      {QStringLiteral("&Left Motion Blur"), DoMotionBlur, DIBColumns::StoredBytes, true},
      {QStringLiteral("&Right Motion Blur"), DoMotionBlur, DIBColumns::StoredBytes, false},
      {QStringLiteral("Rotate 90"), DoRotate90, DIBColumns::PixelBytes, true, true},
      {QStringLiteral("Rotate 270"), DoRotate90, DIBColumns::PixelBytes, false, true},
      {QStringLiteral("Rotate Other"), DoRotateOther, DIBColumns::PixelBytes, false, true},
  };
  return table;
}

// The pointer leads into the vector, so it holds only until a routine is registered or
// unregistered; an effect must not do either while it runs.
const DIBRoutineEntry* findRoutine(const QString& name) {
  for (const DIBRoutineEntry& e : routineTable())
    if (e.name.compare(name, Qt::CaseInsensitive) == 0) return &e;
  return nullptr;
}

// A picture as a 24-bit pixel array; a picture that cannot be held is out of memory (7).
void readPixels(cDIBSection& dib, const QImage& picture, const char* which) {
  if (picture.isNull())
    throw PicEdError(4030, QStringLiteral("GetDIBits failure - %1 picture").arg(QLatin1String(which)));
  if (!dib.Create(picture.width(), picture.height())) throw PicEdError(7, QStringLiteral("Out of memory"));
  dib.LoadPictureBlt(picture, 0, 0);
}

void showEngineError(int number, const QString& description) {
  showPicEdError(number, description, QStringLiteral("DoDIBRoutine"));
}

}  // namespace

void showPicEdError(int number, const QString& description, const QString& title) {
  QString text = QStringLiteral("Error %1: %2").arg(number).arg(description);
  if (number == 7 || number == 480)
    text += QStringLiteral("\r\n\r\nThe picture is probably too large to be modified by the picture editor.");
  msgBox(text, vbExclamation, title);
}

void DIBRoutineArgs::rowDone(int row, int of) const {
  if (!showProgress || !editor.setProgress) return;
  const int last = of < 0 ? lastRow : of;
  // Row 50 of 200 reports 25. A one-row picture has a last row of 0 and reports 100, which avoids
  // dividing by zero.
  const float share = last > 0 ? float(row) / float(last) * 100.0f : 100.0f;
  editor.setProgress(int(std::nearbyint(share)));
}

void registerDIBRoutine(const DIBRoutineEntry& entry) {
  // Removing the old entry first keeps names unique whatever their case, so findRoutine cannot
  // stop at an outdated one.
  unregisterDIBRoutine(entry.name);
  routineTable().push_back(entry);
}

void unregisterDIBRoutine(const QString& name) {
  auto& t = routineTable();
  t.erase(std::remove_if(t.begin(), t.end(),
                         [&](const DIBRoutineEntry& e) { return e.name.compare(name, Qt::CaseInsensitive) == 0; }),
          t.end());
}

bool DoDIBRoutine(PicEdState& ed, const QString& effectName, QImage& dest, const QImage& src, float angle,
                  bool showProgress) {
  WaitCursor wait;
  const bool destIsMaster = &dest == &ed.PictHidden;
  auto endProgress = [&] {
    if (ed.setProgress) ed.setProgress(0);
  };
  // The routine changes only the byte copies, and dest is written after it returns, so an
  // exception from the routine leaves dest as it was. Each handler resets the progress bar and
  // drops the clip mask before its message appears.
  try {
    cDIBSection srcBytes, destBytes;
    readPixels(srcBytes, src, "source");
    // The destination's pixels are loaded too, so bytes that an effect does not write keep their
    // old values.
    readPixels(destBytes, dest, "destination");
    const DIBRoutineEntry* entry = findRoutine(effectName);
    if (!entry) {
      msgBox(QStringLiteral("Transformation unavailable: ") + effectName, vbOKOnly);
      if (destIsMaster) mnuEditUndo(ed);
      return false;
    }
    // DoColCorr, for one, uses the same offsets in both arrays, so a smaller source would be read
    // past its end.
    if (!entry->anySize && (srcBytes.Width() != destBytes.Width() || srcBytes.Height() != destBytes.Height()))
      throw PicEdError(4030, QStringLiteral("GetDIBits failure - source picture"));
    // With the usual DIB padding to 4 bytes, a width of 5 has 15 pixel bytes in a stride of 16:
    // the last column is 14 for PixelBytes and 15 for StoredBytes.
    const int lastColumn =
        entry->columns == DIBColumns::StoredBytes ? destBytes.BytesPerScanLine() - 1 : 3 * destBytes.Width() - 1;
    DIBRoutineArgs args{destBytes, srcBytes, lastColumn, destBytes.Height() - 1, entry->flag, angle, showProgress, ed};
    entry->routine(args);
    endProgress();

    // Write back: the whole picture, or through the clip mask of the selection.
    QImage result = destBytes.toImage();
    if (result.isNull()) throw PicEdError(4032, QStringLiteral("SetDIBits failure"));
    if (destIsMaster && ed.selection.visible) {
      SetClipmask(ed);
      QPainter p;
      if (!beginMasterPainting(ed, p)) throw PicEdError(4032, QStringLiteral("SetDIBits failure"));
      p.drawImage(0, 0, result);
      p.end();
    } else {
      dest = result;
    }
    // Tests the saved state, not who set it, so a mask already in place before the call is dropped
    // as well.
    if (ed.clipSavedState != 0) removeClipmask(ed);
    return true;
  } catch (const PicEdError& e) {
    endProgress();
    if (ed.clipSavedState != 0) removeClipmask(ed);
    showEngineError(e.number(), QString::fromStdString(e.what()));
  } catch (const std::bad_alloc&) {
    endProgress();
    if (ed.clipSavedState != 0) removeClipmask(ed);
    showEngineError(7, QStringLiteral("Out of memory"));
  } catch (const std::exception& e) {
    endProgress();
    if (ed.clipSavedState != 0) removeClipmask(ed);
    showEngineError(5, QString::fromStdString(e.what()));
  }
  return false;
}

void applyEffectToMaster(PicEdState& ed, const QString& effectName, float angle) {
  WaitCursor wait;
  // Has to come before the effect, which reads level 0 as its source.
  getUndo(ed, false);
  // The result is not needed here: the redisplay follows a failed effect too.
  DoDIBRoutine(ed, effectName, ed.PictHidden, ed.PicUndo[0], angle, true);
  if (ed.redisplay) ed.redisplay();
}

void DoColCorr(DIBRoutineArgs& a) {
  // One lookup table per channel: the same rounding and clamping for every pixel.
  uchar table[3][256];  // blue, green, red
  // scaleRGB runs red, green, blue but the bytes run blue, green, red, so the factors are taken in
  // reverse.
  const float factor[3] = {a.editor.scaleRGB[2], a.editor.scaleRGB[1], a.editor.scaleRGB[0]};
  // With a factor of 1.5, 99 gives 148.5 and becomes 148 (halves go to the even number), while 200
  // gives 300 and is clamped to 255.
  for (int c = 0; c < 3; ++c)
    for (int v = 0; v < 256; ++v)
      table[c][v] = uchar(std::clamp(std::nearbyint(float(v) * factor[c]), 0.0f, 255.0f));
  // Turns the last pixel byte back into the width: 14 gives 5 pixels. This relies on the
  // PixelBytes setting in the table and leaves the padding alone.
  const int pixels = (a.lastColumn + 1) / 3;
  for (int y = 0; y <= a.lastRow; ++y) {
    const uchar* s = a.srcBytes.ScanLine(y);
    uchar* d = a.destBytes.ScanLine(y);
    for (int p = 0; p < pixels; ++p) {
      d[3 * p] = table[0][s[3 * p]];
      d[3 * p + 1] = table[1][s[3 * p + 1]];
      d[3 * p + 2] = table[2][s[3 * p + 2]];
    }
    a.rowDone(y);
  }
}

}  // namespace dw
