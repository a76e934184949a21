/*
 * Routes each message to one of four ends, tried in order: the current collector, the log in
 * request mode, the installed responder, or just the default answer. Input requests skip the
 * collector and give nullopt where nobody can answer. The responder is one pointer shared by the
 * whole program.
 */
#include "platform/MsgBox.h"

#include <utility>

#include "base/App.h"
#include "base/Log.h"
#include "platform/TextEntry.h"

namespace dw {

namespace {
// Not owned: whoever installs a responder must keep it alive until it is replaced or set to null.
MessageResponder* g_responder = nullptr;

// Buttons of each style, in order.
int buttonAt(int buttons, int index) {
  static const int table[6][3] = {
      {vbOK, vbOK, vbOK},         {vbOK, vbCancel, vbCancel},  {vbAbort, vbRetry, vbIgnore},
      {vbYes, vbNo, vbCancel},    {vbYes, vbNo, vbNo},         {vbRetry, vbCancel, vbCancel},
  };
  // Styles 6 and 7 pass the mask in defaultAnswer but have no row, so they count as a plain OK
  // box.
  if (buttons < 0 || buttons > 5) buttons = 0;
  // Short rows repeat their last button, so any index from 0 to 2 gives a button the box really
  // has.
  return table[buttons][index];
}

// A text on one log line.
QString flatText(QString text) {
  // The pair goes first, so that "\r\n" becomes one blank and not two.
  return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
}
}  // namespace

void setMessageResponder(MessageResponder* responder) { g_responder = responder; }
MessageResponder* messageResponder() { return g_responder; }

// The low three bits choose the buttons. vbYesNo + vbDefaultButton2 is 4 + 256 = 260: row 4, index
// 1, so vbNo. With both default bits set the third button wins.
int defaultAnswer(int style) {
  int index = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
  return buttonAt(style & 7, index);
}

QString answerName(int answer) {
  switch (answer) {
    case vbOK: return QStringLiteral("OK");
    case vbCancel: return QStringLiteral("Cancel");
    case vbAbort: return QStringLiteral("Abort");
    case vbRetry: return QStringLiteral("Retry");
    case vbIgnore: return QStringLiteral("Ignore");
    case vbYes: return QStringLiteral("Yes");
    case vbNo: return QStringLiteral("No");
  }
  return QString::number(answer);
}

// Leaves the collector empty, so a message is handed out once.
QList<MessageRequest> MessageCollector::take() { return std::exchange(messages_, {}); }

bool MessageCollector::collecting() { return ThreadScope<MessageCollector>::current() != nullptr; }

void tellCollected(const QList<MessageRequest>& messages) {
  // These go through msgBox again: while a collector is current they are collected once more, not
  // shown.
  for (const MessageRequest& m : messages) msgBox(m.text, m.icon(), m.title);
}

int msgBox(const QString& text, int style, const QString& title) {
  MessageRequest req{text, style, title.isEmpty() ? QStringLiteral("Daywright") : title};
  // Asked before request mode, so a collected message is not logged here. The caller goes on with
  // the default answer at once.
  if (MessageCollector* collector = ThreadScope<MessageCollector>::current()) {
    collector->messages_.append(req);
    return defaultAnswer(style);
  }
  if (app().requestMode()) {
    int answer = defaultAnswer(style);
    log(QStringLiteral("*** ") + req.title + QStringLiteral(": ") + flatText(text) + QStringLiteral(" [") +
        answerName(answer) + u']');
    return answer;
  }
  if (!g_responder) return defaultAnswer(style);
  return g_responder->answerMessage(req);
}

namespace {
// In request mode an input is cancelled, and the log says which.
bool cancelledUnattended(const QString& title, const QString& prompt) {
  if (!app().requestMode()) return false;
  log(QStringLiteral("*** ") + title + QStringLiteral(": ") + flatText(prompt) + QStringLiteral(" [Cancel]"));
  return true;
}
}  // namespace

std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  InputRequest req{prompt, title.isEmpty() ? QStringLiteral("Daywright") : title, defaultText};
  // The request-mode test stands first so that the cancelled input is logged even without a
  // responder.
  if (cancelledUnattended(req.title, prompt) || !g_responder) return std::nullopt;
  return g_responder->answerInput(req);
}

std::optional<QString> showTextEntry(const TextEntryRequest& request) {
  if (cancelledUnattended(request.caption, request.prompt) || !g_responder) return std::nullopt;
  // A text longer than the dialog takes (from a file) is not opened: it stays as it is.
  if (const auto refusal = entryTextRefusal(request.text)) {
    msgBox(*refusal + QStringLiteral("\r\nIt is kept as it is."), vbExclamation, request.caption);
    return std::nullopt;
  }
  return g_responder->answerTextEntry(request);
}

}  // namespace dw
