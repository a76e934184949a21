// The real save dialog adds the default suffix before it asks whether an
// existing file may be replaced: typing "x" where "x.cld" exists is asked about.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "TestEnv.h"
#include "platform/Dialogs.h"
#include "platform/ui/QtDialogs.h"

using namespace dw;

namespace {

struct Typed {
  std::optional<QString> result;
  QStringList questions;  // texts of the boxes the dialog asked
};

// Types the name into the save dialog, accepts it and answers the dialog's
// question about replacing a file; a dialog still open afterwards is cancelled.
Typed typeIntoSaveDialog(const FileDialogRequest& request, const QString& typed, QMessageBox::StandardButton answer) {
  Typed out;
  int stage = 0, ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (++ticks > 250) {  // five seconds: give up rather than hang
      if (modal) modal->close();
      return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      out.questions << box->text();
      box->button(answer)->click();
      stage = 2;
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      if (stage == 0) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) return;
        edit->setText(typed);
        stage = 1;
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
      } else if (stage == 2) {
        dialog->reject();
      }
    }
  });
  timer.start(20);
  QtDialogProvider provider;
  out.result = provider.saveFile(request);
  return out;
}

}  // namespace

TEST(SaveDialog, AsksBeforeReplacingTheFileTheDefaultSuffixNames) {
  const QString folder = test::freshFolder(QStringLiteral("save-dialog"));
  const QString existing = folder + QStringLiteral("/x.cld");
  {
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  FileDialogRequest request;
  request.title = QStringLiteral("Save Calender Settings As...");
  request.folder = folder;
  request.filter = QStringLiteral("calender files (*.cld)|*.cld");
  request.defaultSuffix = QStringLiteral("cld");

  Typed no = typeIntoSaveDialog(request, QStringLiteral("x"), QMessageBox::No);
  ASSERT_EQ(no.questions.size(), 1);
  EXPECT_TRUE(no.questions[0].contains(QStringLiteral("x.cld"))) << no.questions[0].toStdString();
  EXPECT_EQ(no.result, std::nullopt);

  Typed yes = typeIntoSaveDialog(request, QStringLiteral("x"), QMessageBox::Yes);
  EXPECT_EQ(yes.questions.size(), 1);
  EXPECT_EQ(yes.result, existing);

  // A new name gets the suffix without a question.
  Typed fresh = typeIntoSaveDialog(request, QStringLiteral("y"), QMessageBox::No);
  EXPECT_TRUE(fresh.questions.isEmpty());
  EXPECT_EQ(fresh.result, folder + QStringLiteral("/y.cld"));
}

// A name typed without a suffix gets that of the chosen filter; under a
// filter of several types (or none), the default.
TEST(SaveDialog, TheSuffixFollowsTheChosenFilter) {
  const QString page = QStringLiteral(
      "JPEG files (*.jpg)|*.jpg|Portable Network Graphic PNG Files(*.png)|*.png|All Supported File Types|*.jpg;*.png");
  struct Case { int index; const char* want; };
  const Case cases[] = {{1, "jpg"}, {2, "png"}, {3, "jpg"}, {0, "jpg"}, {4, "jpg"}};
  for (const Case& c : cases)
    EXPECT_EQ(dw::filterSuffix(page, c.index, QStringLiteral("jpg")), QLatin1String(c.want)) << c.index;
  EXPECT_EQ(dw::filterSuffix(QStringLiteral("All files|*.*"), 1, QStringLiteral("cld")), QStringLiteral("cld"));
  EXPECT_EQ(dw::filterSuffix(QStringLiteral("Any|*"), 1, QStringLiteral("cld")), QStringLiteral("cld"));
}
