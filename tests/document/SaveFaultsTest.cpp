// Saving a calendar never empties the old file: a full disk, a device node or
// a FIFO in its place fail with the write-failure message and keep what was
// there; Ignore on a bad value skips that value only.
#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "DocumentFixture.h"
#include "ScriptedResponder.h"
#include "SmallDisk.h"
#include "TestEnv.h"
#include "document/CalendarFile.h"
#include "document/Document.h"
#include "document/NewCalendar.h"
#include "platform/MsgBox.h"

using namespace dw;
using namespace dw::test;

namespace {


// Each test starts from a reset document with the template of type 1 open and a folder to save
// into. A test makes a path that cannot be written and hands it to expectFailedSave, which sets up
// the change, saves and checks the message.
class SaveFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetDocumentState();
    folder = freshFolder(QStringLiteral("save-faults"));
    doc().Year = 2027;
    int type = 1;
    OpenTemplate(type, false);
  }
  // Saves and expects the write-failure message with the reason, the old file
  // and the changed flag.
  void expectFailedSave(const QString& path, const QByteArray& old, const QString& reason) {
    doc().FilePath = path;
    // Differs from SetUp's 2027, so the failing save has new content that must not reach the old
    // file.
    doc().Year = 2031;
    doc().DocumentChanged = true;
    ScriptedResponder responder;
    EXPECT_FALSE(SaveAll()) << path.toStdString();
    // A fatal failure here leaves this helper before messages[0] is read from an empty list; the
    // calling test goes on.
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(responder.messages[0].title, QStringLiteral("Write Failure (SetPrivINI)"));
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("Could not write to \r\n") + path + QStringLiteral("\r\n\r\n") +
                                              reason + QStringLiteral("\r\n\r\nCheck permissions and ReadOnly status"));
    EXPECT_TRUE(doc().DocumentChanged);
    // A null array skips this check. The device test passes one, as opening a FIFO to read it back
    // would wait for a writer.
    if (!old.isNull()) { EXPECT_EQ(fileBytes(path), old); }
  }
  QString folder;
};

}  // namespace

TEST_F(SaveFaultsTest, ASaveOnAFullDiskKeepsTheOldCalendar) {
  SmallDisk disk(folder + QStringLiteral("/disk"));
  if (!disk.mounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root)";
  const QString path = disk.path() + QStringLiteral("/year.cld");
  doc().FilePath = path;
  ASSERT_TRUE(SaveAll());
  const QByteArray old = fileBytes(path);
  // Content that fits whole in a buffer may meet the full disk only when it is flushed, and the
  // save must still notice.
  ASSERT_LT(old.size(), 16384);  // small enough for a stream's write buffer
  // With 0 bytes left nothing fits; with 4096 a first part may, and must not replace the old file.
  for (qint64 leave : {qint64(0), qint64(4096)}) {
    disk.fill(leave);
    expectFailedSave(path, old, QStringLiteral("No space left on device."));
    // A temporary file left behind would be a third entry.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // the filler and the calendar
  }
}

TEST_F(SaveFaultsTest, DevicesFifosAndFoldersAreNotReplaced) {
  const QByteArray d = QFile::encodeName(folder);
  ASSERT_EQ(::mknod((d + "/dev.cld").constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
  ASSERT_EQ(::mkfifo((d + "/fifo.cld").constData(), 0666), 0);
  ASSERT_EQ(::mkdir((d + "/folder.cld").constData(), 0755), 0);
  // The relative target is resolved from the link's own folder, so link.cld leads to the device
  // node.
  ASSERT_EQ(::symlink("dev.cld", (d + "/link.cld").constData()), 0);
  for (const char* name : {"dev.cld", "fifo.cld", "folder.cld", "link.cld"}) {
    expectFailedSave(folder + u'/' + QLatin1String(name), QByteArray(), QStringLiteral("The path is not a regular file."));
  }
  struct stat st;
  ASSERT_EQ(::stat((d + "/dev.cld").constData(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  ASSERT_EQ(::stat((d + "/fifo.cld").constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(SaveFaultsTest, IgnoreOnABadDayValueKeepsTheRestOfTheMonth) {
  for (int day = 1; day <= 28; ++day) doc().DayLabel(0, 2, day) = QStringLiteral("Feb %1").arg(day);
  const QString path = folder + QStringLiteral("/labels.cld");
  doc().FilePath = path;
  ASSERT_TRUE(SaveAll());
  QByteArray bytes = fileBytes(path);
  // The bad line stands directly before day 14's label, so that label shows whether loading went
  // on after it.
  bytes.replace("DayLabel-2-14=", "Highlight-2-14=256\r\nDayLabel-2-14=");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  ScriptedResponder responder;
  responder.answer(vbIgnore);
  ASSERT_TRUE(Initiate(path));
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_TRUE(responder.messages[0].text.contains(QLatin1String("Highlight-2-14"))) << responder.messages[0].text.toStdString();
  for (int day = 1; day <= 28; ++day) EXPECT_EQ(doc().DayLabel(0, 2, day), QStringLiteral("Feb %1").arg(day)) << day;
  EXPECT_EQ(doc().DayHighlight(0, 2, 14), 0);
  // Saved again, every label is in the file.
  ASSERT_TRUE(SaveAll());
  const QByteArray again = fileBytes(path);
  // The "=" closes the key, so day 1 is not found in "DayLabel-2-14=Feb".
  for (int day = 1; day <= 28; ++day) EXPECT_TRUE(again.contains("DayLabel-2-" + QByteArray::number(day) + "=Feb")) << day;
}
