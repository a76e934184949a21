#pragma once
// Program-wide application state: folders, the command-line request list and
// the flags other parts of the program test. One object; tests reset it.
#include <QString>
#include <QStringList>
#include <atomic>

namespace dw {

struct App {
  // Folder of the shipped read-only resources (Style.css, the default logo ...),
  // with a trailing "/".
  QString resourceFolder;
  // The writable "program folder": the user's data folder, with a trailing "/".
  // Holds log.txt, Languages.ini, printer.ini and its own data folders.
  QString programFolder;
  // The base data folder: the validated preferred folder, else the default
  // "Daywright" folder in the user's documents; trailing "/" once created.
  QString BaseFolder;
  QString PictureFolder;
  QString PictureEditorFolder;

  // Text-size factor of the first language's character set.
  float CharSetFactor = 1.0f;
  int SystemCharSet = 0;
  std::atomic<bool> ScannerAvailable{false};
  bool PrintingInProgress = false;
  bool MainWindowLoaded = false;
  // The template gallery keeps the pictures of slots 0..12 for a new calendar.
  bool RetainPictures = false;

  // The command line split into its items while a request list is carried out
  // (items 1..4 at indexes 0..3). While it holds a list no dialog opens.
  QStringList CommandLineRequests;
  bool requestMode() const { return !CommandLineRequests.isEmpty(); }
  // The program ends when the request list is done: its options hold "q", or
  // there is no screen (EndsAfterRequests). Nobody sees its window then.
  bool EndsAfterRequests = false;
  bool requestRunEnds() const {
    return requestMode() && (EndsAfterRequests || CommandLineRequests.value(3).contains(u'q', Qt::CaseInsensitive));
  }

  void reset();
};

App& app();

}  // namespace dw
