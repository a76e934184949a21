#pragma once
// Answers message boxes and input boxes from a script and records each one.
#include <QList>
#include <QStringList>
#include <deque>

#include "platform/Dialogs.h"
#include "platform/MsgBox.h"

namespace dw::test {

class ScriptedResponder : public MessageResponder {
 public:
  ScriptedResponder();   // installs itself
  ~ScriptedResponder();  // restores the previous responder

  // Answers for the next messages, in order; once used up, every message
  // gets its default button.
  void answer(int a) { answers_.push_back(a); }
  void input(std::optional<QString> text) { inputs_.push_back(std::move(text)); }
  // Answers of the multi-line text entries (nullopt: Cancel); once used up, Cancel.
  void textEntry(std::optional<QString> text) { textEntries_.push_back(std::move(text)); }

  int answerMessage(const MessageRequest& r) override;
  std::optional<QString> answerInput(const InputRequest& r) override;
  std::optional<QString> answerTextEntry(const TextEntryRequest& r) override;

  QList<MessageRequest> messages;
  QList<InputRequest> inputs;
  QList<TextEntryRequest> textEntries;
  // "title|text" of each message, for compact assertions.
  QStringList log() const;

 private:
  MessageResponder* previous_;
  std::deque<int> answers_;
  std::deque<std::optional<QString>> inputs_;
  std::deque<std::optional<QString>> textEntries_;
};

// Common dialogs answered from a script; an empty queue cancels.
class ScriptedDialogs : public DialogProvider {
 public:
  ScriptedDialogs();
  ~ScriptedDialogs();
  std::deque<std::optional<uint32_t>> colours;
  std::deque<std::optional<QString>> openFiles, saveFiles, folders;
  std::deque<std::optional<FontChoice>> fonts;
  QList<FileDialogRequest> fileRequests;
  // Scanners: the device picked; the scan's settings (a field left empty or 0
  // takes the device's own). Each call is recorded.
  std::deque<std::optional<QString>> scanners;
  std::deque<std::optional<ScanSettings>> scans;
  QList<ScannerOptions> scanOptionsShown;

  std::optional<uint32_t> pickColour(uint32_t initial) override;
  std::optional<QString> openFile(const FileDialogRequest& request) override;
  std::optional<QString> saveFile(const FileDialogRequest& request) override;
  std::optional<QString> pickFolder(const QString& title, const QString& start) override;
  std::optional<FontChoice> pickFont(const FontChoice& initial) override;
  std::optional<QString> pickScanner(const QList<ScannerDevice>& devices, const QString& current) override;
  std::optional<ScanSettings> chooseScanSettings(const ScannerOptions& options) override;

 private:
  DialogProvider* previous_;
};

}  // namespace dw::test
