#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "../document/DocumentFixture.h"
#include "ScriptedResponder.h"
#include "TestEnv.h"
#include "base/App.h"
#include "document/CalendarFile.h"
#include "document/Document.h"
#include "document/DocumentHost.h"
#include "document/FileCommands.h"
#include "document/MenuState.h"

using namespace dw;

namespace {

class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::resetDocumentState();
    folder = test::freshFolder(QStringLiteral("files"));
    app().BaseFolder = folder + u'/';
    documentHost().setCaption(QStringLiteral("Daywright"));
  }
  // A copy of the fixture calendar under a name of its own.
  QString calendar(const QString& name) {
    const QString path = folder + u'/' + name;
    QFile::copy(test::fixture(QStringLiteral("files/summary.cld")), path);
    return path;
  }
  QStringList captions() const {
    QStringList l;
    for (const MenuItem& e : menus().mnuPrevFiles) l << e.caption;
    return l;
  }
  int checkedEntry() const { return checkedIndex(menus().mnuPrevFiles); }
  void open(const QString& path) {
    dialogs.openFiles.push_back(path);
    OpenCldFile();
  }

  QString folder;
  test::ScriptedResponder responder;
  test::ScriptedDialogs dialogs;
};

TEST_F(FileCommandsTest, OpenChangeSaveAsPutsTheNewFileFirst) {
  const QString a = calendar(QStringLiteral("a.cld"));
  open(a);
  ASSERT_EQ(doc().FilePath, a) << responder.log().join(u'\n').toStdString();
  EXPECT_EQ(dialogs.fileRequests.last().title, QStringLiteral("Select Calender File to load..."));
  EXPECT_EQ(dialogs.fileRequests.last().filter, QStringLiteral("Calender files (*.cld)|*.cld"));
  EXPECT_EQ(dialogs.fileRequests.last().folder, folder + QStringLiteral("/Calenders"));
  EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Calenders")).isDir());
  EXPECT_EQ(captions(), (QStringList{a, {}, {}, {}}));

  doc().CalendarTitle = QStringLiteral("Changed");
  doc().DocumentChanged = true;
  const QString b = folder + QStringLiteral("/b");  // the dialog adds the extension
  dialogs.saveFiles.push_back(b);
  ASSERT_TRUE(mnuSave_Click());
  const QString saved = b + QStringLiteral(".cld");
  // Given to the dialog, which asks about replacing a file under that name.
  EXPECT_EQ(dialogs.fileRequests.last().defaultSuffix, QStringLiteral("cld"));
  EXPECT_EQ(dialogs.fileRequests.last().fileName, a);
  EXPECT_EQ(dialogs.fileRequests.last().filter, QStringLiteral("calender files (*.cld)|*.cld"));
  EXPECT_TRUE(QFileInfo(saved).isFile());
  EXPECT_EQ(doc().FilePath, saved);
  EXPECT_FALSE(doc().DocumentChanged);
  EXPECT_EQ(captions(), (QStringList{saved, a, {}, {}}));
  EXPECT_EQ(checkedEntry(), 0);
  EXPECT_TRUE(menus().mnuPrevFiles[1].visible);
  EXPECT_FALSE(menus().mnuPrevFiles[2].visible);
  EXPECT_EQ(documentHost().caption(), QStringLiteral("Daywright [") + saved + u']');

  // The saved file holds the change.
  doc().reset();
  ASSERT_TRUE(Initiate(saved));
  EXPECT_EQ(doc().CalendarTitle, QStringLiteral("Changed"));
}

TEST_F(FileCommandsTest, AFifthFilePushesTheOldestOutAndAListedFileKeepsItsPlace) {
  QStringList files;
  for (int i = 1; i <= 5; ++i) files << calendar(QStringLiteral("f%1.cld").arg(i));
  for (const QString& f : files) open(f);
  EXPECT_EQ(captions(), (QStringList{files[4], files[3], files[2], files[1]}));
  EXPECT_EQ(checkedEntry(), 0);

  // Reopening entry 2 opens it and checks it where it stands.
  mnuPrevFiles_Click(2);
  EXPECT_EQ(doc().FilePath, files[2]);
  EXPECT_EQ(captions(), (QStringList{files[4], files[3], files[2], files[1]}));
  EXPECT_EQ(checkedEntry(), 2);
  for (const MenuItem& e : menus().mnuPrevFiles) EXPECT_TRUE(e.visible);
}

TEST_F(FileCommandsTest, AMissingPreviousFileIsReportedAndTakenOutOfTheList) {
  QStringList files;
  for (int i = 1; i <= 4; ++i) files << calendar(QStringLiteral("m%1.cld").arg(i));
  for (const QString& f : files) open(f);  // list: m4 m3 m2 m1, m4 open
  ASSERT_TRUE(QFile::remove(files[2]));
  doc().DocumentChanged = true;

  mnuPrevFiles_Click(1);
  EXPECT_EQ(responder.log(), QStringList{QStringLiteral("Daywright|File does not exist - ") + files[2]});
  EXPECT_EQ(menus().prevFilesRemoved, QStringList{files[2]});  // kept out of the list the close merges
  EXPECT_EQ(captions(), (QStringList{files[3], files[1], files[0], {}}));
  EXPECT_FALSE(menus().mnuPrevFiles[3].visible);
  EXPECT_EQ(checkedEntry(), 0);
  EXPECT_EQ(doc().FilePath, files[3]);
  EXPECT_TRUE(doc().DocumentChanged);  // the open calendar stays as it was

  // When the missing file was the open calendar's own, it comes back on top.
  ASSERT_TRUE(QFile::remove(files[3]));
  mnuPrevFiles_Click(0);
  EXPECT_EQ(captions(), (QStringList{files[3], files[1], files[0], {}}));
  EXPECT_EQ(checkedEntry(), 0);
}

TEST_F(FileCommandsTest, CancelAndWildcardNames) {
  const QString a = calendar(QStringLiteral("a.cld"));
  open(a);
  doc().DocumentChanged = true;
  const Document before = doc();
  const QStringList list = captions();
  const QString caption = documentHost().caption();

  // Cancelled open, cancelled save-as, and a wildcard name then Cancel.
  OpenCldFile();
  EXPECT_FALSE(mnuSave_Click());
  dialogs.saveFiles.push_back(folder + QStringLiteral("/*.cld"));
  dialogs.saveFiles.push_back(QString());
  EXPECT_FALSE(mnuSave_Click());
  EXPECT_EQ(dialogs.fileRequests.size(), 6);  // open twice, save once, then wildcard, empty, Cancel
  EXPECT_EQ(dialogs.fileRequests.last().fileName, a);  // asked again with the document's own name

  EXPECT_TRUE(doc() == before);
  EXPECT_EQ(captions(), list);
  EXPECT_EQ(documentHost().caption(), caption);
  EXPECT_TRUE(responder.messages.isEmpty());
  EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.cld")}, QDir::Files), QStringList{QStringLiteral("a.cld")});
}

TEST_F(FileCommandsTest, AFailedSaveAsKeepsPathListAndCaption) {
  const QString a = calendar(QStringLiteral("a.cld"));
  open(a);
  doc().DocumentChanged = true;
  const QString caption = documentHost().caption();
  // A path below a plain file cannot be written, also for root.
  dialogs.saveFiles.push_back(a + QStringLiteral("/inside.cld"));
  EXPECT_FALSE(mnuSave_Click());
  ASSERT_EQ(responder.messages.size(), 1);
  EXPECT_EQ(responder.messages[0].title, QStringLiteral("Write Failure (SetPrivINI)"));
  EXPECT_EQ(doc().FilePath, a);
  EXPECT_TRUE(doc().DocumentChanged);
  EXPECT_EQ(captions(), (QStringList{a, {}, {}, {}}));
  EXPECT_EQ(documentHost().caption(), caption);
}

TEST_F(FileCommandsTest, SaveWritesInPlaceOrAsksForANameWhenNeverSaved) {
  // Never saved: Save is Save As.
  doc().Year = 2026;
  doc().DocumentChanged = true;
  const QString n = folder + QStringLiteral("/new.cld");
  dialogs.saveFiles.push_back(n);
  ASSERT_TRUE(mnuSave1_Click());
  EXPECT_EQ(doc().FilePath, n);
  EXPECT_EQ(captions(), (QStringList{n, {}, {}, {}}));

  // Saved: Save writes the same file and changes neither list nor caption.
  menus().mnuPrevFiles[1].caption = QStringLiteral("/elsewhere/other.cld");
  documentHost().setCaption(QStringLiteral("kept"));
  doc().CalendarTitle = QStringLiteral("Second");
  doc().DocumentChanged = true;
  ASSERT_TRUE(mnuSave1_Click());
  EXPECT_EQ(dialogs.fileRequests.size(), 1);
  EXPECT_FALSE(doc().DocumentChanged);
  EXPECT_EQ(captions(), (QStringList{n, QStringLiteral("/elsewhere/other.cld"), {}, {}}));
  EXPECT_EQ(documentHost().caption(), QStringLiteral("kept"));
}

TEST_F(FileCommandsTest, UpdateMenusRules) {
  MenuGroup<4>& list = menus().mnuPrevFiles;
  // Never saved: every entry unchecked, empty ones hidden.
  list[0].caption = QStringLiteral("/a.cld");
  list[0].checked = true;
  UpdateMenus();
  EXPECT_EQ(checkedEntry(), -1);
  EXPECT_TRUE(list[0].visible);
  EXPECT_FALSE(list[1].visible);
  // Paths are compared as they are spelled: another letter case is another file.
  doc().FilePath = QStringLiteral("/A.cld");
  UpdateMenus();
  EXPECT_EQ(captions(), (QStringList{QStringLiteral("/A.cld"), QStringLiteral("/a.cld"), {}, {}}));
  EXPECT_EQ(checkedEntry(), 0);
}

// The list the close stores when another instance stored its own meanwhile:
// this run's own files first, then the stored list without what this run took
// out; each path once, at most four.
TEST_F(FileCommandsTest, TheClosingListMergesThisRunsFilesWithTheStoredList) {
  using List = std::array<QString, 4>;
  const QString x = QStringLiteral("/x.cld"), y = QStringLiteral("/y.cld"), z = QStringLiteral("/z.cld"),
                w = QStringLiteral("/w.cld"), a = QStringLiteral("/a.cld"), b = QStringLiteral("/b.cld"),
                c = QStringLiteral("/c.cld"), d = QStringLiteral("/d.cld");
  struct Case {
    const char* what;
    List atStart, now;
    QStringList removed;
    List stored, expected;
  };
  const Case cases[] = {
      {"unchanged here: the stored list as it is", {x, y, z, w}, {x, y, z, w}, {}, {b, x, y, z}, {b, x, y, z}},
      {"both opened a file", {x, y, z, w}, {a, x, y, z}, {}, {b, x, y, z}, {a, b, x, y}},
      {"the same file opened in both", {x, y, z, w}, {a, x, y, z}, {}, {a, b, x, y}, {a, b, x, y}},
      {"a fresh profile", {}, {a}, {}, {b}, {a, b}},
      {"four files of its own fill the list", {x}, {d, c, b, a}, {}, {x}, {d, c, b, a}},
      {"a missing file taken out stays out", {x, y, z}, {x, z}, {y}, {b, x, y, z}, {b, x, z}},
      {"taken out and opened again", {x, y}, {y, x}, {y}, {x, y}, {y, x}},
  };
  for (const Case& t : cases) {
    MenuState& m = menus();
    m.prevFilesAtStart = t.atStart;
    for (int i = 0; i < 4; ++i) m.mnuPrevFiles[i].caption = t.now[i];
    m.prevFilesRemoved = t.removed;
    EXPECT_EQ(mergedPreviousFiles(t.stored), t.expected) << t.what;
  }
}

TEST_F(FileCommandsTest, StartUpPreferencesExcludeEachOther) {
  MenuState& m = menus();
  struct Step {
    void (*click)();
    bool current, last, wizard;
  };
  m.mnuWizard.checked = false;
  const Step steps[] = {
      {mnuCurrent_Click, true, false, false}, {mnuLastFile_Click, false, true, false},
      {mnuWizard_Click, false, true, true},   {mnuCurrent_Click, true, false, true},
      {mnuCurrent_Click, false, false, true}, {mnuWizard_Click, false, false, false},
  };
  int i = 0;
  for (const Step& s : steps) {
    s.click();
    EXPECT_EQ(m.mnuCurrent.checked, s.current) << "step " << i;
    EXPECT_EQ(m.mnuLastFile.checked, s.last) << "step " << i;
    EXPECT_EQ(m.mnuWizard.checked, s.wizard) << "step " << i;
    ++i;
  }
}

}  // namespace
