/*
 * Runs the editor's New, Open, Save, Save As and Properties commands against real files in a fresh
 * folder. File names come from the queue in dialogs and message box answers from the one in
 * responder; both also record what they were asked, which is how the tests count prompts. With no
 * name queued, the file dialog counts as cancelled. Saved files are judged by the external
 * identify program, not by the editor's own reader.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>

#include "../pictures/PictureFiles.h"
#include "ProgramState.h"
#include "ScriptedResponder.h"
#include "SmallDisk.h"
#include "TestEnv.h"
#include "piced/PicEdFiles.h"
#include "piced/PicEdState.h"
#include "platform/SettingsStore.h"

using namespace dw;
using namespace dw::test;

namespace {

// "format colours compression" of a file as identify reads it.
QString identify(const QString& path) {
  // Runs ImageMagick's identify and keeps its first line, since a file with several frames gives a
  // line for each. If the program can't be started the result is empty, and the format comparison
  // in the caller fails.
  QProcess p;
  p.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %k %C\n"), path});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).section(u'\n', 0, 0);
}

// Red follows x and green follows y. At 64 x 48 each column has its own red and each row its own
// green, which makes 3072 colours, far more than a palette of 256 can hold.
QImage photo(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x * y) & 255));
  return img;
}

class PicEdFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    firstStart();
    folder = freshFolder(QStringLiteral("piced-files"));
    ed.PictHidden = photo(64, 48);
    // Set by hand because assigning PictHidden runs no command. It makes New and Open start with
    // the unsaved-changes prompt.
    ed.imageChanged = true;
  }
  PicEdState ed;
  QString folder;
  ScriptedResponder responder;
  ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(PicEdFiles, SaveAsRoundTripsEveryFormatAndMakesTheNewFileCurrent) {
  // The upper-case "a.GIF" shows that the extension is matched in any case. Both "a.bmp" and
  // "a.rle" are reported as BMP3, so the compression field has to tell them apart.
  const struct {
    const char* name;
    const char* format;
  } cases[] = {{"a.jpg", "JPEG"}, {"a.bmp", "BMP3"}, {"a.rle", "BMP3"},
               {"a.png", "PNG"},  {"a.tif", "TIFF"}, {"a.GIF", "GIF"}};
  for (const auto& c : cases) {
    const QString path = folder + u'/' + QLatin1String(c.name);
    // A successful save clears the flag, so each round has to raise it again for the check below
    // to mean anything. The picture isn't reset: each round saves what the one before reopened.
    ed.imageChanged = true;
    dialogs.saveFiles.push_back(path);
    ASSERT_TRUE(mnuFileSaveAs(ed)) << c.name << responder.log().join(u'\n').toStdString();
    const QString seen = identify(path);
    EXPECT_EQ(seen.section(u' ', 0, 0), QLatin1String(c.format)) << c.name;
    if (QByteArray(c.name).endsWith("GIF") || QByteArray(c.name).endsWith("rle")) {
      EXPECT_LE(seen.section(u' ', 1, 1).toInt(), 256) << c.name;
    }
    if (QByteArray(c.name).endsWith("rle")) {
      EXPECT_EQ(seen.section(u' ', 2, 2), QStringLiteral("RLE"));
    }
    EXPECT_EQ(ed.currentFile, path);
    EXPECT_EQ(ed.pictureFileToEdit, path);
    EXPECT_EQ(getSetting("Settings", "LastUsed"), path);
    EXPECT_FALSE(ed.imageChanged);
    EXPECT_EQ(ed.PictHidden.size(), QSize(64, 48)) << c.name;  // reopened from the file
  }
  // Request 1 is the one for "a.bmp", made while "a.jpg" was the current file.
  EXPECT_EQ(dialogs.fileRequests.value(1).filterIndex, 1);  // preselected from the current ".jpg"
  EXPECT_EQ(ed.pictureSaveFolder, folder + u'/');
}

TEST_F(PicEdFiles, SaveAsAsksAgainUntilTheNameHasAWriterAndWritesOnce) {
  const QString path = folder + QStringLiteral("/b.png");
  // The first name has an extension without a writer and the second is a pattern, not a name. A
  // single mnuFileSaveAs call has to work through all three.
  dialogs.saveFiles = {folder + QStringLiteral("/b.xyz"), QStringLiteral("*.jpg"), path};
  ASSERT_TRUE(mnuFileSaveAs(ed));
  EXPECT_EQ(dialogs.fileRequests.size(), 3);
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/b.xyz")));
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_FALSE(ed.imageChanged);
  // Cancelled: nothing written, nothing changed.
  ed.imageChanged = true;
  EXPECT_FALSE(mnuFileSaveAs(ed));
  EXPECT_TRUE(ed.imageChanged);
  EXPECT_EQ(ed.currentFile, path);
}

TEST_F(PicEdFiles, AFailedWriteReportsAndKeepsPictureFlagAndOldFile) {
  SmallDisk disk(folder + QStringLiteral("/disk"), 64);
  if (!disk.mounted()) GTEST_SKIP() << "needs root to mount a small file system";
  const QString old = disk.path() + QStringLiteral("/old.bmp");
  // The old file must be written before disk.fill() takes the remaining space.
  write(disk.path(), QStringLiteral("old.bmp"), QByteArray("keep me"));
  // As 24-bit pixels this is 400 x 300 x 3 = 360000 bytes.
  ed.PictHidden = photo(400, 300);  // larger than the disk as a bitmap
  const QImage before = ed.PictHidden.copy();
  disk.fill();
  ed.currentFile = QStringLiteral("/elsewhere/current.jpg");
  dialogs.saveFiles.push_back(old);
  EXPECT_FALSE(mnuFileSaveAs(ed));
  // QList::value gives an empty string for index -1, so an empty log fails the comparison instead
  // of stopping the program.
  EXPECT_EQ(responder.log().value(responder.log().size() - 1),
            QStringLiteral("Error Saving Picture to File|75: Path/File access error"));
  // The target existed before the failed write, so its old bytes show that it wasn't emptied or
  // half replaced.
  EXPECT_EQ(fileBytes(old), QByteArray("keep me"));
  EXPECT_TRUE(ed.imageChanged);
  EXPECT_EQ(ed.PictHidden, before);
  EXPECT_EQ(ed.currentFile, QStringLiteral("/elsewhere/current.jpg"));

  // Every writer into a folder that cannot be written.
  SmallDisk readOnly(folder + QStringLiteral("/ro"), 64, true);
  // savePictureAs is called directly, so no dialog has to be queued for these names.
  for (const char* name : {"x.jpg", "x.rle", "x.png", "x.tif", "x.gif"}) {
    // Emptied for each name; otherwise a message from an earlier writer could stand in for a
    // missing one.
    responder.messages.clear();
    ed.imageChanged = false;
    EXPECT_FALSE(savePictureAs(ed, readOnly.path() + u'/' + QLatin1String(name))) << name;
    ASSERT_FALSE(responder.messages.isEmpty()) << name;
    EXPECT_EQ(responder.messages.last().title, QStringLiteral("Error Saving Picture to File")) << name;
    EXPECT_FALSE(QFileInfo::exists(readOnly.path() + u'/' + QLatin1String(name))) << name;
  }
  responder.messages.clear();
  ed.imageChanged = false;
  dialogs.saveFiles.push_back(readOnly.path() + QStringLiteral("/y.jpg"));
  EXPECT_FALSE(mnuFileSaveAs(ed));
  EXPECT_EQ(responder.log().last(), QStringLiteral("Error Saving Picture to File|4011: Failed to save as JPG"));
  // The flag was false just before the call, so it is the failed Save As that raised it.
  EXPECT_TRUE(ed.imageChanged);
}

TEST_F(PicEdFiles, UnsavedChangesPromptCancelOrAFailedSaveStopsTheCommand) {
  const QImage before = ed.PictHidden.copy();
  responder.answer(vbCancel);
  EXPECT_FALSE(mnuFileNew(ed, 2));
  EXPECT_EQ(ed.PictHidden, before);
  EXPECT_EQ(responder.messages.value(0).title, QStringLiteral("Unsaved Image Changes [Unsaved Image]"));
  EXPECT_EQ(responder.messages.value(0).buttons(), vbYesNoCancel);
  // Yes on a picture without a file runs Save As; cancelling it stops New.
  responder.answer(vbYes);
  // No file name is queued, so the Save As dialog that Yes leads to is cancelled.
  EXPECT_FALSE(mnuFileNew(ed, 2));
  EXPECT_EQ(dialogs.fileRequests.size(), 1);
  EXPECT_EQ(ed.PictHidden, before);
  // No goes on: a white 636 x 636 picture, no undo, no file.
  getUndo(ed, false);
  responder.answer(vbNo);
  EXPECT_TRUE(mnuFileNew(ed, 2));
  EXPECT_EQ(ed.PictHidden.size(), QSize(636, 636));
  EXPECT_EQ(ed.PictHidden.pixel(635, 635), qRgb(255, 255, 255));
  EXPECT_FALSE(ed.canUndo());
  EXPECT_FALSE(ed.imageChanged);
  EXPECT_EQ(ed.currentFile, kUnsavedImage);
  // Unchanged: no prompt.
  const int asked = int(responder.messages.size());
  EXPECT_TRUE(mnuFileNew(ed, 0));
  EXPECT_EQ(responder.messages.size(), asked);
}

TEST_F(PicEdFiles, BadFilesAreRefusedAndLeaveThePictureAsItWas) {
  const QByteArray jpeg = encoded(photo(64, 64), "JPG");
  // The list holds an empty file, half a JPEG, two PNG headers with too large a size and a path
  // that doesn't exist. The limit is tested closely: 6145 x 4096 is 25169920 pixels, one column
  // more than 6144 x 4096, which is 24 x 1024 x 1024.
  const QString files[] = {
      write(folder, QStringLiteral("empty.jpg"), QByteArray()),
      write(folder, QStringLiteral("cut.jpg"), jpeg.left(jpeg.size() / 2)),
      write(folder, QStringLiteral("huge.png"), pngHeaderOnly(30000, 30000)),
      write(folder, QStringLiteral("over.png"), pngHeaderOnly(6145, 4096)),
      folder + QStringLiteral("/missing.png"),
  };
  ed.currentFile = QStringLiteral("/some/where.jpg");
  getUndo(ed, false);
  const QImage before = ed.PictHidden.copy();
  for (const QString& f : files) {
    responder.messages.clear();
    dialogs.openFiles.push_back(f);
    // The flag stays true after each refusal, so every round prompts again. Answering No gives up
    // the save, but the old picture must stay until the new one has loaded.
    responder.answer(vbNo);  // the prompt: do not save
    EXPECT_FALSE(mnuFileOpen(ed)) << f.toStdString();
    EXPECT_GE(responder.messages.size(), 2) << f.toStdString();  // the prompt and the refusal
    EXPECT_EQ(ed.PictHidden, before);
    EXPECT_TRUE(ed.imageChanged);
    EXPECT_TRUE(ed.canUndo());
    EXPECT_EQ(ed.currentFile, QStringLiteral("/some/where.jpg"));
  }
}

// The editor's surface is white: a PNG's transparent pixels open white,
// half-transparent ones blended over white, opaque ones as they are.
TEST_F(PicEdFiles, TransparentPartsOfAPngOpenOverWhite) {
  QImage png(3, 1, QImage::Format_ARGB32);
  png.setPixel(0, 0, qRgba(0, 0, 0, 0));
  // Over white, green and blue become 255 x (255 - 128) / 255 = 127, with 1 allowed for rounding.
  // Red is 255 in both layers and has to stay exact.
  png.setPixel(1, 0, qRgba(255, 0, 0, 128));
  png.setPixel(2, 0, qRgba(0, 0, 255, 255));
  const QString file = write(folder, QStringLiteral("glass.png"), encoded(png, "PNG"));
  ASSERT_TRUE(openPictureFile(ed, file));
  ASSERT_EQ(ed.PictHidden.size(), QSize(3, 1));
  EXPECT_EQ(ed.PictHidden.pixel(0, 0), qRgb(255, 255, 255));
  const QRgb half = ed.PictHidden.pixel(1, 0);
  EXPECT_EQ(qRed(half), 255);
  EXPECT_NEAR(qGreen(half), 127, 1);
  EXPECT_NEAR(qBlue(half), 127, 1);
  EXPECT_EQ(ed.PictHidden.pixel(2, 0), qRgb(0, 0, 255));
}

TEST_F(PicEdFiles, SaveWithoutAWritableFileAsksForANameAndPropertiesDescribeThePicture) {
  const QString wmf = write(folder, QStringLiteral("old.wmf"), QByteArray("x"));
  // Three reasons to ask for a name: no file yet, a type that Save doesn't write, and a file that
  // no longer exists.
  for (const QString& current : {kUnsavedImage, wmf, folder + QStringLiteral("/gone.jpg")}) {
    dialogs.fileRequests.clear();
    ed.currentFile = current;
    EXPECT_FALSE(mnuFileSave(ed));  // the dialog is cancelled
    EXPECT_EQ(dialogs.fileRequests.size(), 1) << current.toStdString();
  }
  EXPECT_EQ(fileBytes(wmf), QByteArray("x"));
  ed.PictHidden = QImage(640, 480, QImage::Format_RGB32);
  ed.currentFile = QStringLiteral("/p/pic.jpg");
  // The size is that of the raw 24-bit pixels, 640 x 480 x 3 / 1024 = 900 KB, not of a file: the
  // path here is just a string.
  EXPECT_EQ(filePropertiesText(ed),
            QStringLiteral("/p/pic.jpg\r\n\r\nResolution:640 * 480 pixel\r\nColours:16777216 (24 bit)\r\nSize: 900KB"));
  // currentFile is still set, so the text must depend on the picture being null.
  ed.PictHidden = QImage();
  EXPECT_EQ(filePropertiesText(ed), QStringLiteral("Image not loaded"));
}

// A photograph of today's cameras (4000 x 3000, 12 megapixels) opens in the
// editor at its own size; the editor's limit is 24 megapixels.
TEST_F(PicEdFiles, ATwelveMegapixelPhotographOpensAtItsOwnSize) {
  const QString file = write(folder, QStringLiteral("camera.jpg"), encoded(sample(4000, 3000), "JPEG"));
  dialogs.openFiles.push_back(file);
  responder.answer(vbNo);  // the unsaved-changes prompt: do not save
  ASSERT_TRUE(mnuFileOpen(ed)) << responder.log().join(u'\n').toStdString();
  EXPECT_EQ(ed.PictHidden.size(), QSize(4000, 3000));
  EXPECT_EQ(ed.currentFile, file);
  EXPECT_EQ(responder.messages.size(), 1);  // the prompt only
}
