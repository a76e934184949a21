#pragma once
// Real dialogs behind the message-box and common-dialog seams.
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"

#include <QRect>

class QWidget;

namespace dw {

class QtMessageResponder : public MessageResponder {
 public:
  int answerMessage(const MessageRequest& request) override;
  std::optional<QString> answerInput(const InputRequest& request) override;
  std::optional<QString> answerTextEntry(const TextEntryRequest& request) override;
};

class QtDialogProvider : public DialogProvider {
 public:
  std::optional<uint32_t> pickColour(uint32_t initial) override;
  std::optional<QString> openFile(const FileDialogRequest& request) override;
  std::optional<QString> saveFile(const FileDialogRequest& request) override;
  std::optional<QString> pickFolder(const QString& title, const QString& start) override;
  std::optional<FontChoice> pickFont(const FontChoice& initial) override;
  std::optional<QString> pickScanner(const QList<ScannerDevice>& devices, const QString& current) override;
  std::optional<ScanSettings> chooseScanSettings(const ScannerOptions& options) override;
};

// The width a window's title bar takes to show the title whole: the title in
// the bar's bold face and the bar's icon, buttons and margins.
int titleBarWidth(const QString& title);

// Widens a window with a title bar to titleBarWidth of its title (within its
// screen): window managers cut the title of a narrower window short. Main
// windows keep the size the user gave them.
void fitWindowToTitle(QWidget* window);
// Fits every window of the program so, when it is shown and whenever it lays
// itself out again (installed once on the application; installQtDialogs does).
void keepWindowsAsWideAsTitles();

// Where a window whose frame has the size goes: centred over the rectangle,
// moved (and made smaller where it must be) to lie wholly in the available area.
QRect placeWithin(const QRect& available, const QRect& over, const QSize& frameSize);
// Places the window over near's window (centred on its frame, its own frame
// as the window manager draws it round near), or with no near window shown
// in the middle of the screen's available area; wholly within that area
// either way. A near window, or the window itself, shown a moment ago is
// given a short while to be placed by the window manager first. A maximised
// or full-screen window keeps its place.
void placeOverWindow(QWidget* window, const QWidget* near);

// Installs both for the windowed program.
void installQtDialogs();

}  // namespace dw
