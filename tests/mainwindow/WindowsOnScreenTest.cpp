// Every built window on a real X display (Xvfb) at its design size: the
// title the display shows, every control whole inside its window and frame,
// and a picture of each for people to look at (build/test-output/windows).
// The test runs itself again on an X server of its own.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "TestEnv.h"
#include <algorithm>
#include <cstdlib>

#include "ProgramState.h"
#include "XvfbChild.h"
#include "calendar/ui/FrmEDD.h"
#include "export/ui/ExportProgressDialog.h"
#include "language/ui/Language.h"
#include "print/ui/DesignUnits.h"
#include "print/ui/FmMargin.h"
#include "print/ui/FmPrint.h"
#include "print/ui/FmPrintOptions.h"
#include "print/ui/FormPrinters.h"
#include "shell/ui/FmOpen.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PagePicture.h"

using namespace dw;

namespace {
const char* kChildFlag = "DW_XVFB_WINDOWS";

QString folder() {
  const QString f = test::outputFolder() + QStringLiteral("/windows");
  QDir().mkpath(f);
  return f;
}

// The title the X server holds for the window (as a window manager shows it).
QString titleOnDisplay(QWidget* w) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"),
              {QStringLiteral("-id"), QString::number(w->winId()), QStringLiteral("_NET_WM_NAME")});
  if (!xprop.waitForFinished(5000)) return QString();
  // _NET_WM_NAME(UTF8_STRING) = "Daywright [..]"
  const QString out = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
  const qsizetype q = out.indexOf(u'"');
  return q < 0 ? out : out.mid(q + 1, out.size() - q - 2);
}

bool isControl(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QGroupBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QProgressBar*>(w);
}

// Inside composite widgets (a combo box's line edit, a spin box's editor)
// the parts belong to the composite.
bool partOfComposite(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)) return true;
  return false;
}

// The part of a frame below its caption and its top line: where the style
// starts the frame's contents.
QRect frameInside(const QGroupBox* box) {
  if (box->title().isEmpty()) return box->rect();
  QStyleOptionGroupBox opt;
  opt.initFrom(box);
  opt.text = box->title();
  opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  opt.lineWidth = 1;
  QRect r = box->rect();
  r.setTop(box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, box).top());
  return r;
}

// Every visible control lies inside its parent (below a frame's caption) and
// is at least as large as its text needs.
void expectControlsWhole(QWidget* window, const QString& name) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || !isControl(w) || partOfComposite(w)) continue;
    const QString what = name + u'/' + (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                                    : w->objectName());
    QWidget* p = w->parentWidget();
    const auto* box = qobject_cast<const QGroupBox*>(p);
    const QRect room = box ? frameInside(box) : p->rect();
    EXPECT_TRUE(room.contains(w->geometry())) << what.toStdString() << " at " << w->x() << "," << w->y() << " "
                                              << w->width() << "x" << w->height() << " outside " << room.x() << ","
                                              << room.y() << " " << room.width() << "x" << room.height();
    const auto* label = qobject_cast<const QLabel*>(w);
    if (label && (label->wordWrap() || label->text().isEmpty() || label->pixmap().isNull() == false)) continue;
    if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QProgressBar*>(w))
      continue;
    // Push buttons: the caption with a little room (their size hint holds a
    // style's least width, which the design need not keep); the other
    // captioned controls: their size hint (indicator and text).
    QSize need = w->sizeHint();
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
      const QFontMetrics fm(b->font());
      need = QSize(fm.horizontalAdvance(QString(b->text()).remove(u'&')) + 6, fm.height() + 2);
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
      const int indicator = w->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, w);
      need.setHeight(std::max(indicator, w->fontMetrics().height()));
    } else if (const auto* t = qobject_cast<const QToolButton*>(w); t && t->text().isEmpty()) {
      continue;  // an arrow or a picture
    }
    EXPECT_GE(w->width(), need.width()) << what.toStdString() << " too narrow for its text";
    EXPECT_GE(w->height(), need.height()) << what.toStdString() << " too low for its text";
  }
}

void shoot(QWidget* w, const QString& name) {
  w->show();
  w->raise();
  QTest::qWait(300);
  expectControlsWhole(w, name);
  const QRect frame = w->frameGeometry();
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(),
                                                                     frame.height());
  EXPECT_TRUE(shot.save(folder() + u'/' + name + QStringLiteral(".png"))) << name.toStdString();
}

void shootEveryWindow() {
  test::firstStart();
  setApplicationIdentity();
  // The start-up window and the main window, as the program starts.
  saveSetting(QStringLiteral("Preferences"), QStringLiteral("CalendarTemplate"), QStringLiteral("3"));
  saveSetting(QStringLiteral("Settings"), QStringLiteral("Run Once"), QStringLiteral("True"));
  auto* start = new FmOpen();
  start->formLoad(QCoreApplication::applicationDirPath());
  Form1* main = start->mainWindow();
  ASSERT_NE(main, nullptr);
  main->move(0, 0);
  main->resize(1000, 760);
  const QString path = test::freshFolder(QStringLiteral("xvfb-cal")) + QStringLiteral("/Family.cld");
  main->setCaption(QStringLiteral("Daywright [") + path + u']');
  shoot(main, QStringLiteral("Form1"));
  EXPECT_EQ(titleOnDisplay(main).toStdString(), main->windowTitle().toStdString());

  // Ten clicks on the vertical bar's lower arrow move the page 1000 window
  // twips (or to the end of the range), at every zoom; the clicks come as
  // the display sends them, quickly one after the other.
  int stamp = 100000;
  for (int entry : {2, 4, 0}) {
    main->mnuPerCent_Click(entry);
    QTest::qWait(100);
    QScrollBar* bar = main->VScroll1;
    const ScrollRange range = Form1::scrollRange(bar);
    const int top = main->Pic1->y();
    const QPoint arrow(bar->width() / 2, bar->height() - bar->width() / 2);
    QWindow* window = main->windowHandle();
    const QPointF local = bar->mapTo(main, arrow), global = bar->mapToGlobal(arrow);
    for (int i = 0; i < 10; ++i) {
      qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                          stamp += 60);
      qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                          stamp += 20);
      QTest::qWait(20);
    }
    const double twipsPerPixel = 1440.0 / main->logicalDpiY();
    const double want = std::min(1000, std::abs(range.max - range.value));
    EXPECT_NEAR(std::abs(main->Pic1->y() - top) * twipsPerPixel, want, 2 * twipsPerPixel) << "zoom entry " << entry;
    EXPECT_EQ(std::abs(Form1::scrollValue(bar) - range.value), int(want)) << "zoom entry " << entry;
  }
  FmPrintOptions options(main);
  shoot(&options, QStringLiteral("FmPrintOptions"));
  EXPECT_EQ(titleOnDisplay(&options).toStdString(), options.windowTitle().toStdString());
  options.hide();
  doc().CalenderType = 11;  // the week page of the same dialog
  FmPrintOptions weeks(main);
  shoot(&weeks, QStringLiteral("FmPrintOptions-weeks"));
  weeks.hide();
  doc().CalenderType = 15;  // the duplex frame inside the months
  FmPrintOptions duplex(main);
  shoot(&duplex, QStringLiteral("FmPrintOptions-duplex"));
  duplex.hide();
  doc().CalenderType = 3;
  FormPrinters printers(main);
  shoot(&printers, QStringLiteral("FormPrinters"));
  printers.hide();
  FmMargin margins(main);
  shoot(&margins, QStringLiteral("FmMargin"));
  margins.hide();
  FmPrint progress(main);
  progress.load();
  progress.setPage(QStringLiteral("Page 3"));
  shoot(&progress, QStringLiteral("FmPrint"));
  progress.hide();
  Language language(main);
  shoot(&language, QStringLiteral("Language"));
  language.hide();
  FrmEDD edd(main);
  shoot(&edd, QStringLiteral("FrmEDD"));
  edd.hide();
  ExportProgressDialog exportProgress(main);
  exportProgress.start(54, QStringLiteral("/tmp/Family.pdf"));
  exportProgress.advance(10);
  shoot(exportProgress.dialog(), QStringLiteral("ExportProgress"));
  exportProgress.finish();
  main->close();
  delete start;
}
}  // namespace

TEST(WindowsOnScreen, EveryWindowWholeAtItsDesignSize) {
  if (qEnvironmentVariableIsSet(kChildFlag)) {
    shootEveryWindow();
    return;
  }
  const test::XvfbRun run = test::runUnderXvfb(kChildFlag, QStringLiteral("1"),
                                               QStringLiteral("WindowsOnScreen.EveryWindowWholeAtItsDesignSize"), 120000);
  ASSERT_TRUE(run.finished) << "the windows under Xvfb did not finish";
  if (!run.started) DW_TOOL_MISSING() << run.output.toStdString();
  EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
}
