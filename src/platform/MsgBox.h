#pragma once
// The one seam through which every message box and input box of the program
// goes. The windowed program installs a responder that shows real dialogs;
// tests install a scripted one; in request mode (a command-line request list)
// no dialog opens: the message is logged and its default answer taken.
#include <QString>
#include <optional>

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

class MessageResponder {
 public:
  virtual ~MessageResponder() = default;
  virtual int answerMessage(const MessageRequest& request) = 0;
  // nullopt: the user cancelled.
  virtual std::optional<QString> answerInput(const InputRequest& request) = 0;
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

// Name of an answer for logs: "OK", "Cancel", ...
QString answerName(int answer);

}  // namespace dw
