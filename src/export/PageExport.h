#pragma once
// Exporting pages: the page shown as one image or document file, and the
// whole calendar as one multipage PDF or TIFF document. Each page is drawn
// from a request of its own at the export's zoom into pictures of its own and
// handed to the imaging library; the window keeps its page, year and zoom. An
// existing target is replaced only by a complete new file.
#include <QList>
#include <QString>

namespace dw {

class PageDrawer;

// Progress of a long export. advance() returns false when the user cancelled.
class ExportProgress {
 public:
  virtual ~ExportProgress() = default;
  virtual void start(int pages, const QString& target) = 0;
  virtual bool advance(int pagesDone) = 0;
  virtual void finish() = 0;
};

// One step of the multipage walk: the page to go to, with its year offset.
struct ExportStep {
  int page = 0;        // the page as Go to Page takes it (PageRequest::goneTo)
  int yearOffset = 0;  // the year offset of the page's request (ten years: the year after the calendar's)
  bool front = false;  // the front page
  bool operator==(const ExportStep&) const = default;
};

// The pages the multipage export walks through for the calendar type, leaving
// out the pages whose buttons are struck through (the document host tells
// which). Weeks above 12 have no button and are always exported.
QList<ExportStep> multipageSequence(int type);

// "Export Page As": the page shown, by the file name's extension (".jpg"/
// ".jpeg", ".bmp", ".pdf", ".tif"/".tiff", ".png"); the duplex types write both
// pages of the month as one PDF or TIFF document. True when the file was written.
bool mnuExportPageAs_Click(PageDrawer& pages);

// "Export Calendar As": every page as one multipage PDF or TIFF document; the
// single-page types write the page shown. In request mode the target and the
// options come from the command-line list and nothing is asked. True when the
// target was written.
bool mnuExportMultipage_Click(PageDrawer& pages, ExportProgress* progress = nullptr);

// "Export 10 year Calendar As": the page shown for the calendar's year and
// the nine years after it, as one PDF or TIFF document drawn at the zoom in
// force and not turned; the year planners and the Advent planner only. The
// calendar's year stays as it is; a cancelled or failed
// export leaves an existing target as it was. True when the target was written.
bool mnuExportMultipage10y_Click(PageDrawer& pages, ExportProgress* progress = nullptr);

}  // namespace dw
