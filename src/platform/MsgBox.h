#pragma once
// The one seam through which every message box and input box of the program
// goes. The windowed program installs a responder that shows real dialogs;
// tests install a scripted one; in request mode (a command-line request list)
// no dialog opens: the message is logged and its default answer taken.
#include <QList>
#include <QString>
#include <optional>

#include "base/ThreadScope.h"

namespace dw {

// Buttons, icons and default-button flags, with the classic values.
enum : int {
  vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
  vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
  vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
// Answers.
enum : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MessageRequest {
  QString text;
  int style = vbOKOnly;
  QString title;
  int buttons() const { return style & 7; }
  int icon() const { return style & 0x70; }
};

struct InputRequest {
  QString prompt;
  QString title;
  QString defaultText;
};

// The multi-line text entry (FrmMultiLine): the text to edit, the window's
// caption and the prompt above the text box (lines joined by CR LF), the
// character set of the first calendar language (the import's code page and the
// character map's set) and the font the character map shows its characters in.
struct TextEntryRequest {
  QString text;
  QString caption;
  QString prompt;
  int charSet = 0;
  QString charMapFont;
};

class MessageResponder {
 public:
  virtual ~MessageResponder() = default;
  virtual int answerMessage(const MessageRequest& request) = 0;
  // nullopt: the user cancelled.
  virtual std::optional<QString> answerInput(const InputRequest& request) = 0;
  // The confirmed text (lines joined by CR LF); nullopt: the user cancelled.
  virtual std::optional<QString> answerTextEntry(const TextEntryRequest&) { return std::nullopt; }
};

// Installs the responder (not owned); nullptr restores the default, which
// answers every message with its default button and cancels every input box.
void setMessageResponder(MessageResponder* responder);
MessageResponder* messageResponder();

// The answer a box gives when nobody is asked: its default button.
int defaultAnswer(int style);

int msgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());
std::optional<QString> inputBox(const QString& prompt, const QString& title = QString(),
                                const QString& defaultText = QString());

// The multi-line text entry: the text confirmed with OK, or nullopt when the
// user cancelled (the caller then keeps its own text). A text the user typed
// is never taken for a cancel, whatever it reads.
std::optional<QString> showTextEntry(const TextEntryRequest& request);

// Collects the message boxes of this thread while it lives, for a page drawn
// off the program's thread, where no dialog may open: each is answered with
// its default button, as the unattended run answers it, and kept for the
// program's thread to tell afterwards (tellCollected).
class MessageCollector {
 public:
  MessageCollector() : scope_(*this) {}
  // The messages so far, in order; the collector starts afresh.
  QList<MessageRequest> take();
  // Whether this thread's messages are collected.
  static bool collecting();

 private:
  friend int msgBox(const QString&, int, const QString&);
  ThreadScope<MessageCollector> scope_;
  QList<MessageRequest> messages_;
};

// Tells collected messages on the program's thread, in order, each with an OK
// button only (its question was answered when it was collected).
void tellCollected(const QList<MessageRequest>& messages);

// Name of an answer for logs: "OK", "Cancel", ...
QString answerName(int answer);

}  // namespace dw
