#pragma once
// The program's help: HTML pages of its own, shipped in the resource folder's
// "help" folder and found by context number. Windows ask for a topic; the
// windowed program installs a viewer that shows it, tests install their own.
// With no viewer, or in request mode, nothing opens (the request is logged).
#include <QString>
#include <functional>

namespace dw {

// Context numbers of the help topics.
enum HelpContext : int {
  kHelpContents = 0,
  kHelpLanguageChooser = 2,
  kHelpLanguageEditor = 3,
  kHelpCharacterMap = 4,
  kHelpPictures = 5,
  kHelpStyles = 6,
  kHelpImageFileUtilities = 7,
  kHelpMargins = 8,
  kHelpPrintOptions = 9,
  kHelpPictureEditor = 100,
};

// What the viewer shows: the topic's page file, or, when it has none (an
// unknown context, a missing help folder or page), a page of text saying so.
struct HelpPage {
  int context = 0;
  QString path;  // the page file; empty when html holds the page instead
  QString html;  // the "no help for this topic" page
};

// The page of a topic: the shipped file when it is there, else the text page.
HelpPage helpPage(int context);

using HelpViewer = std::function<void(const HelpPage&)>;
void setHelpViewer(HelpViewer viewer);

// Opens the topic of a context number in the help viewer.
void showHelpTopic(int context);

}  // namespace dw
