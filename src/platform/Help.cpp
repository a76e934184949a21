/*
 * Finds the page for a context number and hands it to the installed viewer. helpPage fills in
 * either the path of a readable file or generated html, never both, so a viewer can test path to
 * choose.
 */
#include "platform/Help.h"

#include <QFileInfo>

#include "base/App.h"
#include "base/Log.h"

namespace dw {

namespace {

struct Topic {
  int context;
  const char* file;
};
// One page a topic, in the resource folder's "help" folder.
constexpr Topic kTopics[] = {
    {kHelpContents, "contents.html"},
    {kHelpLanguageChooser, "language-chooser.html"},
    {kHelpLanguageEditor, "language-editor.html"},
    {kHelpCharacterMap, "character-map.html"},
    {kHelpPictures, "pictures.html"},
    {kHelpStyles, "styles.html"},
    {kHelpImageFileUtilities, "image-file-utilities.html"},
    {kHelpMargins, "margins.html"},
    {kHelpPrintOptions, "print-options.html"},
    {kHelpPictureEditor, "picture-editor.html"},
};

// Built at the first call, so a viewer can be installed at any point of start-up.
HelpViewer& viewer() {
  static HelpViewer v;
  return v;
}

QString escaped(const QString& s) { return s.toHtmlEscaped(); }

}  // namespace

HelpPage helpPage(int context) {
  HelpPage page;
  page.context = context;
  // Stays empty when no table entry matches, which selects the first message below.
  QString file;
  for (const Topic& t : kTopics)
    if (t.context == context) file = QString::fromLatin1(t.file);
  const QString folder = app().resourceFolder + QStringLiteral("help/");
  QString why;
  if (file.isEmpty()) {
    why = QStringLiteral("There is no help for this topic (context %1).").arg(context);
  } else {
    const QFileInfo info(folder + file);
    if (info.isFile() && info.isReadable()) {
      page.path = info.absoluteFilePath();
      return page;
    }
    // The path is escaped because it goes into markup, where a "&" or "<" in a folder name would
    // be misread.
    why = QStringLiteral("The help page of this topic (context %1) is not installed or cannot be read: %2")
              .arg(context)
              .arg(escaped(folder + file));
  }
  page.html = QStringLiteral("<html><body><h1>No help for this topic</h1><p>") + why + QStringLiteral("</p></body></html>");
  return page;
}

void setHelpViewer(HelpViewer v) { viewer() = std::move(v); }

void showHelpTopic(int context) {
  log(QStringLiteral("Help: context %1").arg(context));
  // Calling an empty std::function would throw, hence the test before the page is built.
  if (app().requestMode() || !viewer()) return;
  viewer()(helpPage(context));
}

}  // namespace dw
