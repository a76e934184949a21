#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/CharSets.h"
#include "platform/ui/FrmMultiLine.h"
#include "platform/ui/ScanDialogs.h"

namespace dw {

namespace {
// Boxes and dialogs open over the active window; while an always-on-top
// window is shown (the start window) over that one, so that none opens
// hidden under it.
QWidget* parentWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) return w;
  return QApplication::activeWindow();
}

// A window manager keeps always-on-top windows above all others, above a box
// that is only transient for one too: a dialog over such a window (the start
// window) is kept on top as well. Every dialog is placed over its window, or
// in the middle of the screen without one (window managers place boxes of
// always-on-top windows and of none by their own rules, at the screen's
// corner). Once shown it is raised and takes the keyboard, on a bare X server
// as under a window manager.
int execOnTop(QDialog& dialog) {
  const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
  const bool overTop = owner && (owner->windowFlags() & Qt::WindowStaysOnTopHint);
  if (overTop) dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
  // Placed once shown: a box has its size only then.
  QTimer::singleShot(0, &dialog, [&dialog, owner = QPointer<const QWidget>(owner)] {
    placeOverWindow(&dialog, owner);
    dialog.raise();
    dialog.activateWindow();
  });
  return dialog.exec();
}

// A window with a title bar whose width follows its title: main windows keep
// the size the user gave them.
bool hasFittedTitleBar(const QWidget* w) {
  if (!w->isWindow() || w->windowTitle().isEmpty() || qobject_cast<const QMainWindow*>(w)) return false;
  if (w->windowFlags() & Qt::FramelessWindowHint) return false;
  const Qt::WindowType type = w->windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

// Fits every window of the program to its title when it is shown, and again
// after each time it lays itself out (a message box sizes itself in its own
// show and layout handling, after the filter has seen the event).
class TitleWidthKeeper : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::LayoutRequest:
      case QEvent::WindowTitleChange:
      case QEvent::FontChange:
      case QEvent::StyleChange:
        break;
      default:
        return false;
    }
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isVisible() || !hasFittedTitleBar(w)) return false;
    if (event->type() == QEvent::Show) fitWindowToTitle(w);
    QTimer::singleShot(0, w, [w] {
      if (w->isVisible()) fitWindowToTitle(w);
    });
    return false;
  }
};

// A run of characters with no place for a line break (a long file or folder
// name) gets one every 40 characters, a zero-width space: the box wraps the
// run within its width instead of cutting it at its edge.
QString withLineBreaks(const QString& text) {
  constexpr int kLongestRun = 40;
  QString out;
  out.reserve(text.size());
  int run = 0;
  for (const QChar c : text) {
    const bool breaks = c.isSpace() || c == u'/' || c == u'\\' || c == u'-' || c == QChar(0x200B);
    const bool joined = c.isLowSurrogate() || c.category() == QChar::Mark_NonSpacing ||
                        c.category() == QChar::Mark_SpacingCombining || c.category() == QChar::Mark_Enclosing;
    if (!breaks && !joined && run >= kLongestRun) {
      out += QChar(0x200B);
      run = 0;
    }
    out += c;
    run = breaks ? 0 : run + 1;
  }
  return out;
}

uint32_t toColourValue(const QColor& c) { return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16); }
QColor fromColourValue(uint32_t v) { return QColor(v & 255, (v >> 8) & 255, (v >> 16) & 255); }

// A window shown a moment ago is placed by the window manager a little later:
// until the events that say so arrive, its place here is where it was asked
// to be (the screen's corner). They come before the window is first exposed.
// The wait runs an event loop of its own: a window closed before it (the
// start window, while the start-up still runs in it) is then not deleted under
// its caller, as it would be by events taken at the outermost level.
void waitUntilPlaced(const QWidget* w) {
  const QPointer<const QWindow> handle = w ? w->windowHandle() : nullptr;
  // A minimised window stays unexposed however long ago it was placed.
  if (!handle || !w->isVisible() || w->isMinimized() || handle->isExposed()) return;
  constexpr int kPlacingMs = 1000;
  QElapsedTimer clock;
  clock.start();
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (!handle || handle->isExposed() || clock.elapsed() >= kPlacingMs) loop.quit();
  });
  poll.start(10);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}
}  // namespace

QRect placeWithin(const QRect& available, const QRect& over, const QSize& frameSize) {
  const QSize size = frameSize.boundedTo(available.size());
  QRect place(QPoint(0, 0), size);
  place.moveCenter(over.center());
  place.moveLeft(std::clamp(place.left(), available.left(), available.right() + 1 - size.width()));
  place.moveTop(std::clamp(place.top(), available.top(), available.bottom() + 1 - size.height()));
  return place;
}

void placeOverWindow(QWidget* window, const QWidget* nearWidget) {
  // A maximised or full-screen window keeps its place.
  if (!window || window->isMaximized() || window->isFullScreen()) return;
  // The waits take events: either window may be closed and deleted meanwhile.
  const QPointer<QWidget> placed = window;
  const QPointer<const QWidget> near = nearWidget ? nearWidget->window() : nullptr;
  waitUntilPlaced(near);
  // A window already shown is placed by the window manager as well (an
  // application-modal one over the program's hidden leader window, at the
  // screen's corner): it is moved once that is done.
  if (placed) waitUntilPlaced(placed);
  if (!placed) return;
  const QScreen* screen = near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const bool over = near && near->isVisible();
  QMargins frame;
  if (over) {
    const QRect outer = near->frameGeometry(), inner = near->geometry();
    frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                     outer.bottom() - inner.bottom());
  }
  const QRect available = screen->availableGeometry();
  const QSize frameSize = window->size().grownBy(frame);
  const QRect place = placeWithin(available, over ? near->frameGeometry() : available, frameSize);
  if (place.size() != frameSize) window->resize(place.size().shrunkBy(frame));
  window->move(place.topLeft());
}

int titleBarWidth(const QString& title) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  const QFontMetrics metrics(font);
  // The bar's icon and three buttons, their gaps and the label's margins: under
  // a common window manager's default theme about eight lines' height beside the title.
  return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

void fitWindowToTitle(QWidget* w) {
  if (!hasFittedTitleBar(w)) return;
  int wanted = titleBarWidth(w->windowTitle());
  if (const QScreen* s = w->screen()) wanted = std::min(wanted, s->availableGeometry().width());
  if (w->width() >= wanted) return;
  const QLayout* layout = w->layout();
  const int h = std::max(layout && layout->hasHeightForWidth() ? layout->totalHeightForWidth(wanted) : 0, w->height());
  // A window of a fixed size (a message box) keeps one, at the new width.
  if (w->minimumWidth() == w->maximumWidth())
    w->setFixedSize(wanted, h);
  else
    w->resize(std::min(wanted, w->maximumWidth()), h);
}

void keepWindowsAsWideAsTitles() {
  static QPointer<TitleWidthKeeper> keeper;
  if (keeper || !qApp) return;
  keeper = new TitleWidthKeeper(qApp);
  qApp->installEventFilter(keeper);
}

int QtMessageResponder::answerMessage(const MessageRequest& r) {
  QMessageBox box(parentWindow());
  box.setWindowTitle(r.title);
  QString text = r.text;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  box.setText(withLineBreaks(text));
  switch (r.icon()) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon);
  }
  struct B { int answer; QMessageBox::StandardButton std; };
  QList<B> buttons;
  switch (r.buttons()) {
    case vbOKCancel: buttons = {{vbOK, QMessageBox::Ok}, {vbCancel, QMessageBox::Cancel}}; break;
    case vbAbortRetryIgnore: buttons = {{vbAbort, QMessageBox::Abort}, {vbRetry, QMessageBox::Retry}, {vbIgnore, QMessageBox::Ignore}}; break;
    case vbYesNoCancel: buttons = {{vbYes, QMessageBox::Yes}, {vbNo, QMessageBox::No}, {vbCancel, QMessageBox::Cancel}}; break;
    case vbYesNo: buttons = {{vbYes, QMessageBox::Yes}, {vbNo, QMessageBox::No}}; break;
    case vbRetryCancel: buttons = {{vbRetry, QMessageBox::Retry}, {vbCancel, QMessageBox::Cancel}}; break;
    default: buttons = {{vbOK, QMessageBox::Ok}};
  }
  QMessageBox::StandardButtons set;
  for (const B& b : buttons) set |= b.std;
  box.setStandardButtons(set);
  int def = defaultAnswer(r.style);
  for (const B& b : buttons)
    if (b.answer == def) box.setDefaultButton(b.std);
  execOnTop(box);
  QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
  for (const B& b : buttons)
    if (b.std == clicked) return b.answer;
  // Closed with the window's close box: the cancel answer where there is one.
  for (const B& b : buttons)
    if (b.answer == vbCancel) return vbCancel;
  return def;
}

std::optional<QString> QtMessageResponder::answerInput(const InputRequest& r) {
  QInputDialog dialog(parentWindow());
  dialog.setWindowTitle(r.title);
  dialog.setLabelText(r.prompt);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextValue(r.defaultText);
  if (execOnTop(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

std::optional<QString> QtMessageResponder::answerTextEntry(const TextEntryRequest& r) {
  FrmMultiLine dialog(r, parentWindow());
  return dialog.run();
}

std::optional<uint32_t> QtDialogProvider::pickColour(uint32_t initial) {
  QColor c = QColorDialog::getColor(fromColourValue(initial), parentWindow());
  if (!c.isValid()) return std::nullopt;
  return toColourValue(c);
}

std::optional<QString> QtDialogProvider::openFile(const FileDialogRequest& r) {
  QString start = r.folder;
  if (!r.fileName.isEmpty()) start = r.folder.isEmpty() ? r.fileName : r.folder + u'/' + r.fileName;
  QString f = QFileDialog::getOpenFileName(parentWindow(), r.title, start, qtFileFilter(r.filter));
  if (f.isEmpty()) return std::nullopt;
  return f;
}

std::optional<QString> QtDialogProvider::saveFile(const FileDialogRequest& r) {
  QString start = r.folder;
  if (!r.fileName.isEmpty()) start = r.folder.isEmpty() ? r.fileName : r.folder + u'/' + r.fileName;
  // The dialog adds the default suffix itself, so that its question about
  // replacing an existing file is asked of the name that will be written.
  QFileDialog dialog(parentWindow(), r.title, start, qtFileFilter(r.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The suffix follows the chosen filter ("feb2028" under PNG is feb2028.png).
  const QStringList filters = dialog.nameFilters();
  if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) dialog.selectNameFilter(filters[r.filterIndex - 1]);
  auto suffixFor = [&](const QString& chosen) {
    dialog.setDefaultSuffix(filterSuffix(r.filter, int(filters.indexOf(chosen)) + 1, r.defaultSuffix));
  };
  suffixFor(dialog.selectedNameFilter());
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, suffixFor);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
  return files.first();
}

std::optional<QString> QtDialogProvider::pickFolder(const QString& title, const QString& start) {
  QString f = QFileDialog::getExistingDirectory(parentWindow(), title, start);
  if (f.isEmpty()) return std::nullopt;
  return f;
}

std::optional<QString> QtDialogProvider::pickScanner(const QList<ScannerDevice>& devices, const QString& current) {
  return showScannerList(devices, current, parentWindow());
}

std::optional<ScanSettings> QtDialogProvider::chooseScanSettings(const ScannerOptions& options) {
  ScanOptionsDialog dialog(options, parentWindow());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.settings();
}

std::optional<FontChoice> QtDialogProvider::pickFont(const FontChoice& initial) {
  // A face that is not installed opens on the one drawn in its place, so that
  // the dialog offers that face's styles (bold among them).
  FontChoice shown = initial;
  shown.name = resolvedFamily(initial.name);
  const QFont font = fontOf(shown);
  QFontDialog dialog(font, parentWindow());
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  FontChoice out = initial;
  if (initial.withColour) {
    // The effects part of the font dialog with the text colour beside it.
    auto* colour = new QPushButton(QStringLiteral("Colour..."), &dialog);
    const auto showColour = [colour, &out] {
      colour->setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(fromColourValue(out.colour).name()));
    };
    showColour();
    QObject::connect(colour, &QPushButton::clicked, &dialog, [&dialog, &out, showColour] {
      const QColor c = QColorDialog::getColor(fromColourValue(out.colour), &dialog);
      if (c.isValid()) out.colour = toColourValue(c);
      showColour();
    });
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
      grid->addWidget(colour, grid->rowCount(), 0);
    else if (dialog.layout())
      dialog.layout()->addWidget(colour);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QFont f = dialog.selectedFont();
  out.name = f.family();
  out.size = f.pointSizeF();
  out.bold = f.bold();
  out.italic = f.italic();
  out.underline = f.underline();
  out.strikeout = f.strikeOut();
  return out;
}

void installQtDialogs() {
  keepWindowsAsWideAsTitles();
  static QtMessageResponder responder;
  static QtDialogProvider provider;
  setMessageResponder(&responder);
  setDialogProvider(&provider);
}

}  // namespace dw
