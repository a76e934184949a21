#include "export/PageExport.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <future>
#include <optional>
#include <system_error>

#include "base/App.h"
#include "base/DateRules.h"
#include "base/Log.h"
#include "base/VbConv.h"
#include "canvas/DrawTarget.h"
#include "canvas/PageImage.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/DocumentHost.h"
#include "document/MenuState.h"
#include "document/PageNavigation.h"
#include "document/PageRequest.h"
#include "document/Zoom.h"
#include "export/PagesAhead.h"
#include "export/WindowlessPages.h"
#include "page/PageSteps.h"
#include "pictures/Dib.h"
#include "pictures/Imaging.h"
#include "pictures/JpegFile.h"
#include "pictures/PictureCache.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/Utilities.h"
#include "platform/WaitCursor.h"
#include "templates/TemplateKit.h"

namespace dw {

namespace {

QString exportsFolder() { return app().BaseFolder + QStringLiteral("Calenders/Exports"); }

QString quoted(const QString& s) { return u'"' + s + u'"'; }

QString percent(float zoom) { return QString::number(qint64(vbRoundHalfEven(double(zoom) * 100.0))) + u'%'; }

bool isTiffName(const QString& name) { return pictureExtension(name) == QLatin1String("tif"); }

// The save dialog in the exports folder (see askSaveName); nullopt: cancelled.
std::optional<QString> askTarget(const QString& title, const QString& filter, const QString& defaultExt,
                                 const QStringList& extensions) {
  FileDialogRequest request;
  request.title = title;
  request.folder = exportsFolder();
  request.filter = filter;
  request.defaultSuffix = defaultExt;  // the dialog adds the chosen filter's suffix, or this one
  return askSaveName(request, defaultExt, extensions);
}

DibHandle takeDib(const QImage& picture) {
  int bits = 24;
  return GetDIBFromPictureBox(picture, bits, true);
}

// Pages of a landscape printer go out a quarter turn counter-clockwise.
void turnForPrinter(DibHandle& dib) {
  if (!dib || printer().orientation != kLandscape) return;
  if (DibHandle turned = DIB_Rotate90(dib.get(), -1)) dib = std::move(turned);
}

void noDibMessage() {
  msgBox(QStringLiteral("Failed to retrieve DIB from picture box"), vbExclamation, QStringLiteral("Retrieve DIB Error"));
}

// The failure of writing or finishing the target file, titled by its format.
void reportFileFailure(int r, const QString& file) {
  const QString title = isTiffName(file) ? QStringLiteral("Failure WriteToTIFF") : QStringLiteral("Failure WriteToPDF");
  if (r == kImgCannotOpen) {
    if (app().requestMode()) {
      log(QStringLiteral("*** [-2] ") + file +
          QStringLiteral("\r\nThe Path or Filename may be invalid, \r\nOr you do not have permission to open this file."));
    } else {
      msgBox(QStringLiteral("Error[-2] occurred during export to \r\n") + file +
                 QStringLiteral("\r\n\r\nThe Path or Filename may be invalid, \r\n"
                                "Or you do not have permission to open this file.\r\n\r\n"
                                "[Is this file already opened by another program?]"),
             vbExclamation, title);
    }
    return;
  }
  const QString reason = imagingFileError();
  msgBox(QStringLiteral("Error occurred during export [") + QString::number(r) + u']' +
             (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + file + QStringLiteral("\r\n") + reason),
         vbExclamation, title);
}

// Whether the target is the open calendar's own file (by name or through a
// link): an export must never write over it.
bool isCalendarFile(const QString& target) {
  const QString calendar = doc().FilePath;
  if (calendar.isEmpty()) return false;
  const QFileInfo a(target), b(calendar);
  if (a.absoluteFilePath() == b.absoluteFilePath()) return true;
  const QString ca = a.canonicalFilePath(), cb = b.canonicalFilePath();
  return !ca.isEmpty() && ca == cb;
}

// Refuses a target that is the calendar file itself; true when refused.
bool refuseCalendarTarget(const QString& file, const QString& title) {
  if (!isCalendarFile(file)) return false;
  msgBox(QStringLiteral("The calendar cannot be exported to its own file \r\n") + file, vbExclamation, title);
  return true;
}

// The export's steps: a failing step asks Abort, Retry, Ignore; in request
// mode it is logged and the run goes on.
StepRunner exportSteps(const QString& title) {
  return StepRunner(title, app().requestMode() ? StepPolicy::LogAll : StepPolicy::Ask);
}

// The page of a step drawn from its request at the export's zoom. A ten-year
// step draws the page shown in a year of its own, from a copy of the calendar
// set to that year: the open calendar keeps its year.
ExportPage drawStepPage(PageDrawer& pages, const PageRequest& shown, const ExportStep& s, bool tenYears,
                        bool record) {
  if (!tenYears) return pages.drawPage(shown.goneTo(s.page, s.yearOffset), record);
  PageRequest page = shown;
  page.year = shown.year + s.yearOffset;
  Document other = doc();
  other.Year = page.year;
  other.EasterDate = getEaster(page.year);
  other.PesachDate = getPesach(page.year);
  const CalendarScope scope(other);
  return pages.drawPage(page, record);
}

QString pdfReaderAddress() { return getSetting(QStringLiteral("Preferences"), QStringLiteral("PDFReaderAddress")); }

// missing: pages that could not be exported and were left out; what: "Calendar"
// or "10 year Calendar".
void multipageCompletion(const QString& file, int missing, const QString& what) {
  if (missing > 0)
    msgBox(QString::number(missing) + QStringLiteral(" pages could not be exported and are missing from ") +
               quoted(file),
           vbExclamation, QStringLiteral("Export Calendar"));
  if (app().requestMode()) {
    const QString options = app().CommandLineRequests.value(3);
    if (options.contains(u'v', Qt::CaseInsensitive)) openWithDesktop(file);
    return;
  }
  const bool associated = hasAssociatedProgram(file);
  if (isTiffName(file)) {
    const QString text = what + QStringLiteral(" has been exported to TIFF format as ") + quoted(file);
    if (!associated) {
      msgBox(text, vbInformation, QStringLiteral("TIFF Calendar"));
    } else if (msgBox(text + QStringLiteral("\r\n\r\nDo you want to view calendar now?"), vbYesNo | vbQuestion,
                      QStringLiteral("TIFF Calendar")) == vbYes) {
      openWithDesktop(file, [](OpenFailure) {
        msgBox(QStringLiteral("Could not Display TIFF file: An appropriate program must be installed in order to view "
                              "TIFF files."),
               vbInformation, QStringLiteral("No Associated Application for TIFF Files"));
      });
    }
    return;
  }
  QString text = what + QStringLiteral(" has been exported to PDF format as ") + quoted(file) +
                 QStringLiteral("\r\n\r\nThis may be viewed with Acrobat Reader.");
  // The download address only when one is set.
  const QString address = pdfReaderAddress().trimmed();
  if (!address.isEmpty()) text += QStringLiteral(" \r\n[available to download from ") + address + QStringLiteral("].");
  if (!associated) {
    msgBox(text, vbInformation, QStringLiteral("PDF Calendar"));
  } else if (msgBox(text + QStringLiteral("\r\n\r\nIf Acrobat Reader is installed, choose [Yes] to view it now?"),
                    vbYesNo | vbQuestion, QStringLiteral("PDF Calendar")) == vbYes) {
    openWithDesktop(file, [](OpenFailure) {
      msgBox(QStringLiteral(" Adobe Acrobat Reader must be installed to read PDF files.\r\n"
                            "Adobe Acrobat Reader is available as a free downlod from ") +
                 pdfReaderAddress(),
             vbInformation, QStringLiteral("Could not Display Acrobat PDF file."));
    });
  }
}

// The picture file of a step's page: the slot of its request.
QString stepPicture(const ExportStep& s) {
  PageRequest request;
  if (!s.front) {
    request.page = s.page;
    request.yearOffset = s.yearOffset;
  }
  return request.picture();
}

// Before the first page with a picture of its own (not the front page) is
// drawn: the pictures of the pages after it start decoding in the background
// as soon as that page asks for its own, at the size of its box (the month
// and week pages draw theirs alike).
void prefetchFrom(const QList<ExportStep>& sequence, int index) {
  if (!showPictures() || sequence[index].front) return;
  QStringList next;
  for (int k = index + 1; k < sequence.size(); ++k)
    if (!sequence[k].front) next.append(stepPicture(sequence[k]));
  pictureCache().prefetchWith(stepPicture(sequence[index]), next);
}

// While page `index` is coded, the pictures of the next pages are decoded in
// the background at the size this page drew its own, as many as the picture
// cache's bounds allow; a wrong guess only costs the page its own decode.
void prefetchPictures(const QList<ExportStep>& sequence, int index) {
  if (!showPictures() || sequence[index].front) return;
  const QSize drawn = pictureCache().drawnSize(stepPicture(sequence[index]));
  if (drawn.isEmpty()) return;
  for (int next = index + 1; next < sequence.size(); ++next)
    if (!sequence[next].front) pictureCache().prefetch(stepPicture(sequence[next]), drawn);
}

// A page drawn for the multipage document, with whether a step of its drawing
// failed and, drawn off the program's thread, the messages it would have shown.
struct StepPage {
  ExportPage page;
  bool failed = false;
  QList<MessageRequest> messages;
};

// Adds the picture as a page of the open document; a page that fails is
// reported and the document goes on.
enum class PageWrite { Added, Failed, FileFailed };

// FileFailed: the document's file cannot be written (a full disk): told once
// by the caller, which ends the export.
// turn: pages of a landscape printer go out a quarter turn (as printed).
// Pages of more pixels than this are recorded by a PDF export: an A4 page at
// 300 %, not at 200 % or below.
constexpr qint64 kRecordedPagePixels = qint64(4) << 20;

// A recorded page (painting) is painted on a fresh picture of the page's size.
PageWrite writeDocumentPage(const QImage& shown, bool askCompression, bool turn = true,
                            const std::shared_ptr<const PagePainting>& painting = nullptr, QSize pageSize = {}) {
  // A PDF page that is not turned is coded straight from the page picture
  // while the next page is drawn; a recorded one is painted by a worker, on
  // a picture it takes then. Otherwise a recorded page is painted here.
  const bool straight = !askCompression && (!turn || printer().orientation != kLandscape) && isPdfDocumentOpen();
  const QImage picture = painting && !straight ? painting->paintedPicture(pageSize) : shown;
  int r;
  if (straight && painting) {
    r = TWAIN_ImageWritePage(QImage(), painting, pageSize);
  } else if (straight && (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)) {
    r = TWAIN_ImageWritePage(picture);
  } else {
    DibHandle dib = takeDib(picture);
    if (!dib) {
      noDibMessage();
      return PageWrite::Failed;
    }
    if (turn) turnForPrinter(dib);
    if (askCompression) askTiffCompression(dib.get());
    r = TWAIN_DibWritePage(std::move(dib));
  }
  if (r) {
    if (!imagingFileError().isEmpty()) return PageWrite::FileFailed;
    msgBox(QStringLiteral("An error occurred during export to PDF [") + QString::number(r) + u']', vbExclamation,
           QStringLiteral("Failure DibWritePage"));
    return PageWrite::Failed;
  }
  return PageWrite::Added;
}

}  // namespace

QList<ExportStep> multipageSequence(int type) {
  QList<ExportStep> steps;
  const DocumentHost& window = documentHost();
  // The multi-month toolbar shows while the three-year pages are on.
  const bool ext = menus().mnuMultiMonth.enabled && menus().mnuMultiMonth.checked;
  auto leftOut = [&](int i) { return !window.monthButtonPrinted(i); };
  auto leftOutExt = [&](int i) { return !window.monthExtButtonPrinted(i); };
  if (ext ? !leftOutExt(0) : !leftOut(0)) steps.append({0, 0, true});
  if (!ext) {
    // Weeks past 12 have no button that could leave them out.
    const PageRun run = pageRun(type);
    for (int i = run.first; i <= run.last; i += run.step)
      if (i > 12 || !leftOut(i)) steps.append({i, 0, false});
  } else {
    for (int i = 1; i <= 38; ++i) {
      const int offset = i / 13 - 1;
      if (i == 13 || i == 26 || leftOutExt(i)) continue;
      steps.append({i - 13 * (offset + 1), offset, false});
    }
  }
  return steps;
}

namespace {

// The multipage document of the calendar, or with tenYears the page shown for
// ten years from the calendar's year (steps with year offsets 0-9, the year
// drawn from copies of the calendar), written as drawn at the zoom in force.
bool exportDocument(PageDrawer& drawer, ExportProgress* progress, bool tenYears) {
  const int type = doc().CalenderType;
  if (tenYears && !printsShownPageOnly(type)) {
    msgBox(QStringLiteral("10 year Calendar Export not available for month calendars"), vbInformation,
           QStringLiteral("Export not available"));
    return false;
  }
  QDir().mkpath(exportsFolder());
  // Every page is drawn from a request of its own: the window keeps its page,
  // year and zoom.
  PageRequest shown = shownPageRequest();
  const bool request = app().requestMode() && !tenYears;

  // Target.
  QString file;
  if (request) {
    const QStringList& list = app().CommandLineRequests;
    const QString target = list.value(1).trimmed();
    if (!target.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) return false;
    // An existing target is replaced only with "o", and only by the complete new file.
    if (QFileInfo::exists(target) && !list.value(3).contains(u'o', Qt::CaseInsensitive)) return false;
    file = target;
  } else {
    std::optional<QString> name = askTarget(
        tenYears ? QStringLiteral("Save 10 year Calender As...") : QStringLiteral("Save Calender As..."),
        QStringLiteral("Acrobat PDF Multipage file (*.pdf)|*.pdf|Tagged Image TIFF Multipage file(*.tif)|*.tif"),
        QStringLiteral("pdf"), {QStringLiteral("pdf"), QStringLiteral("tif")});
    if (!name) return false;
    file = *name;
  }
  if (refuseCalendarTarget(file, QStringLiteral("Export Calendar"))) return false;
  const bool tiff = isTiffName(file);

  // Resolution: the zoom of a zoom menu entry, or the zoom in force.
  if (request) {
    const QStringList& list = app().CommandLineRequests;
    const QString options = list.size() >= 4 ? list.at(3) : QString();
    shown.zoom = zoomOfEntry(options.contains(u'h', Qt::CaseInsensitive)   ? 5
                             : options.contains(u'l', Qt::CaseInsensitive) ? 2
                                                                           : 1);
  } else if (!tenYears) {
    QString question = QStringLiteral("Do you want to use highest resolution for export?\r\n\r\n"
                                      "To use resolution set by current Zoom setting, choose [No] \r\n\r\n"
                                      "Current Zoom Setting is ") +
                       percent(shown.zoom) + QStringLiteral("\r\n\r\n");
    if (!tiff)
      question += QStringLiteral("A 13 page A4 calendar will produce a PDF File\r\n"
                                 "About 2.1MB at 200% Zoom (High Quality)\r\nAbout 800kB at 100% Zoom\r\n"
                                 "About 350kB at 50% Zoom (Low Quality)");
    else
      question += QStringLiteral("A 13 page A4 calendar will produce a TIFF File\r\n"
                                 "About 133MB at 200% Zoom (High Quality)\r\nAbout 33MB at 100% Zoom\r\n"
                                 "About 8MB at 50% Zoom (Low Quality)");
    const int answer = msgBox(question, vbYesNoCancel | vbQuestion, QStringLiteral("Export Resolution"));
    if (answer == vbCancel) return false;
    if (answer == vbYes) shown.zoom = zoomOfEntry(5);
  }
  TWAIN_SetJpegQuality(100);
  // The pages' pictures find their memory made ready from here on, the first
  // page's too (the size at the export's zoom): as many as are in flight, the
  // pages being coded and painted, and of pages drawn here one handed over
  // and the page (or pair) being drawn (a recorded page holds none until it
  // is painted).
  const bool multipage = !printsShownPageOnly(type) || tenYears;
  const QSize pageSize = ImageTarget::imageSize(printer().widthTwips(), printer().heightTwips(), shown.zoom);
  QList<ExportStep> sequence;
  if (tenYears)
    for (int k = 0; k < 10; ++k) sequence.append({shown.goToIndex(), k, false});
  else if (multipage)
    sequence = multipageSequence(type);
  // The first page with a picture of its own (not the front page).
  int firstPicturePage = 0;
  while (firstPicturePage < sequence.size() &&
         (sequence[firstPicturePage].front || stepPicture(sequence[firstPicturePage]).isEmpty()))
    ++firstPicturePage;
  const bool pictures = showPictures() && firstPicturePage < sequence.size();
  const int threads = multipage ? pageThreads(pictures) : 1;
  // The pages of a PDF this large are recorded rather than painted here: the
  // painters paint each on a picture of its own while the next is drawn.
  // Smaller pages paint in less time than the painters take to set up the
  // fonts they draw with.
  const bool recorded = multipage && !tiff && qint64(pageSize.width()) * pageSize.height() > kRecordedPagePixels;
  // Where the pages are drawn here, the first page with a picture of its own
  // is drawn on a thread of its own from the start, while the pages before it
  // (the front page) are drawn here: its picture, and those of the pages after
  // it, start decoding at once instead of after those pages.
  const bool firstPictureAhead = threads == 1 && pictures && firstPicturePage > 0;
  // The pages drawn ahead of the writer: one a thread and one more (a
  // recorded page holds no picture until it is painted).
  const int sidesInFlight = recorded ? 0
                                     : (threads > 1 ? threads + 1 : 1 + int(firstPictureAhead)) *
                                           (isDuplexType(type) && !tenYears ? 2 : 1);
  if (multipage)
    reservePageImages(pageSize.width(), pageSize.height(),
                      pdfPageCoders(qint64(pageSize.width()) * pageSize.height() * 4) +
                          (recorded ? pdfPagePainters() : sidesInFlight + 1));
  struct RunEnd {
    bool multipage;
    ~RunEnd() {
      if (!multipage) return;
      endPageImageRun();
      pictureCache().endPreread();
    }
  } runEnd{multipage};

  WaitCursor wait;
  StepRunner steps = exportSteps(tenYears ? QStringLiteral("Error exporting 10 year Calendar to PDF/TIFF File.")
                                          : QStringLiteral("Error exporting Calendar to PDF/TIFF File."));
  bool aborted = false;
  bool written = false;
  int missing = 0;  // pages left out after a failure (Ignore)

  if (!multipage) {
    aborted = !steps.step([&] {
      // The page is drawn afresh, so that a drawing that fails is seen.
      const int before = pageStepFailures();
      const ExportPage drawn = drawer.drawPage(shown, false);
      if (pageStepFailures() != before) {
        msgBox(QStringLiteral("The page could not be drawn completely. The file was not written:\r\n") + file,
               vbExclamation, QStringLiteral("Export Calendar"));
        return;
      }
      DibHandle dib = takeDib(drawn.pic1);
      if (!dib) {
        noDibMessage();
        return;
      }
      int r;
      if (tiff) {
        askTiffCompression(dib.get());
        r = DIB_WriteToTiff(dib.get(), file);
      } else {
        turnForPrinter(dib);
        r = DIB_WriteToPdf(dib.get(), file);
      }
      if (r) reportFileFailure(r, file);
      else written = true;
    });
  } else {
    TWAIN_SetMultipageFormat(tiff ? kMultipageTiff : kMultipagePdf);
    const int begun = TWAIN_BeginMultipageFile(file);
    if (begun != kImgOk) {
      reportFileFailure(begun, file);
      return false;
    }
    const bool duplex = isDuplexType(type) && !tenYears;
    int total = 0;
    for (const ExportStep& s : sequence) total += (duplex && !s.front) ? 2 : 1;
    if (progress) progress->start(total, file);
    int done = 0, pages = 0, failedPages = 0;
    // Every page's picture file is read and checked in the background from
    // the start, the first page's while it is drawn.
    if (showPictures()) {
      QStringList files;
      for (const ExportStep& s : sequence) files.append(stepPicture(s));
      pictureCache().preread(files);
    }
    bool cancelled = false, fileFailed = false;
    // Adds one picture as a page; a page that cannot be added is counted.
    auto addPage = [&](const QImage& picture, const std::shared_ptr<const PagePainting>& painting,
                       bool askCompression) {
      switch (writeDocumentPage(picture, askCompression, !tenYears, painting, pageSize)) {
        case PageWrite::Added: ++pages; break;
        case PageWrite::Failed: ++failedPages; break;
        case PageWrite::FileFailed: fileFailed = true; break;
      }
    };
    // The pages are drawn ahead on several threads (the calendar's defaults
    // settled first), each with its messages collected; the
    // writer takes them in page order. With one thread they are drawn here,
    // the pictures of the next pages decoded in the background meanwhile. The
    // first page with a picture of its own starts the pictures of the pages
    // after it decoding as soon as it asks for its own (what is wrong with
    // one of them told with that page).
    const bool ahead = threads > 1;
    const DrawingState state;
    std::function<StepPage(int)> drawIndex = [&](int index) {
      StepPage drawn;
      const ExportStep& s = sequence[index];
      const int before = pageStepFailures();
      if (index == firstPicturePage) prefetchFrom(sequence, index);
      const int damaged = pictureCache().decodeFailures();
      drawn.page = drawStepPage(drawer, shown, s, tenYears, recorded);
      // A picture its decode found damaged: the page again, as one whose
      // picture failed its check is drawn.
      if (pictureCache().decodeFailures() != damaged) {
        drawn.page = ExportPage();
        drawn.page = drawStepPage(drawer, shown, s, tenYears, recorded);
      }
      if (!ahead) prefetchPictures(sequence, index);
      drawn.failed = pageStepFailures() != before;
      return drawn;
    };
    auto drawAhead = [&](int index) {
      StepPage drawn;
      QList<MessageRequest> messages = state.drawHere([&] { drawn = drawIndex(index); });
      drawn.messages = std::move(messages);
      return drawn;
    };
    PagesAhead<StepPage> flow(int(sequence.size()), threads, threads + 1,
                              ahead ? std::function<StepPage(int)>(drawAhead) : drawIndex);
    // Waited for when the export ends before that page (cancelled).
    std::future<StepPage> firstPicture;
    if (firstPictureAhead) {
      try {
        firstPicture = std::async(std::launch::async, drawAhead, firstPicturePage);
      } catch (const std::system_error&) {
        // No thread to be had: the page is drawn here in its turn.
      }
    }
    for (int index = 0; index < sequence.size(); ++index) {
      const ExportStep& s = sequence[index];
      const int sides = (duplex && !s.front) ? 2 : 1;
      bool stop = false, handed = false, again = false;
      const bool ok = steps.step([&] {
        // A page whose drawing failed is asked about as printing does: Retry
        // draws it again (here), Ignore leaves it out, Abort ends the export.
        // In request mode it is left out and the export fails at its end.
        StepPage drawn;
        if (again) {
          drawn = drawIndex(index);
        } else {
          again = true;
          drawn = index == firstPicturePage && firstPicture.valid() ? firstPicture.get() : flow.take(index);
          tellCollected(drawn.messages);
        }
        while (drawn.failed) {
          const int answer = request ? vbIgnore
                                     : msgBox(QStringLiteral("The page could not be drawn completely."),
                                              vbAbortRetryIgnore | vbExclamation,
                                              QStringLiteral("Error exporting Calendar to PDF/TIFF File."));
          if (answer == vbRetry) {
            drawn = StepPage();
            drawn = drawIndex(index);
            continue;
          }
          stop = answer != vbIgnore;
          return;
        }
        const ExportPage& page = drawn.page;
        if (s.front || (tenYears && index == 0)) {
          addPage(page.pic1, page.painting1, tiff);
        } else {
          if (duplex) addPage(page.pic2, page.painting2, false);
          addPage(page.pic1, page.painting1, false);
        }
        handed = true;
      });
      if (!ok || stop) {
        aborted = true;
        break;
      }
      // Pages not handed over (their drawing or their step failed and was
      // ignored, or logged) are missing.
      if (!handed) failedPages += sides;
      done += sides;
      if (fileFailed) break;
      if (progress && !progress->advance(done)) {
        cancelled = true;
        break;
      }
    }
    flow.stop();
    if (progress) progress->finish();
    if (cancelled || aborted || fileFailed) {
      abandonMultipageFile();
      if (fileFailed) reportFileFailure(kImgWriteFailed, file);
      return false;
    }
    if (failedPages > 0 && (request || pages == 0)) {
      // An unattended run never leaves a document with pages missing.
      abandonMultipageFile();
      msgBox(QStringLiteral("Nothing was exported: ") + QString::number(failedPages) + QStringLiteral(" of ") +
                 QString::number(failedPages + pages) +
                 QStringLiteral(" pages could not be drawn or written. The file was not written:\r\n") + file,
             vbExclamation, QStringLiteral("Export Calendar"));
    } else if (pages == 0) {
      abandonMultipageFile();
      msgBox(QStringLiteral("Nothing was exported: every page of the calendar is marked not to be printed."),
             vbExclamation, QStringLiteral("Export Calendar"));
    } else if (int r = TWAIN_EndMultipageFile()) {
      reportFileFailure(r, file);
    } else {
      written = QFileInfo::exists(file);
      if (failedPages > 0) missing = failedPages;
    }
  }

  if (aborted) return false;
  if (written) multipageCompletion(file, missing, tenYears ? QStringLiteral("10 year Calendar") : QStringLiteral("Calendar"));
  return written;
}

}  // namespace

bool mnuExportMultipage_Click(PageDrawer& pages, ExportProgress* progress) {
  return exportDocument(pages, progress, false);
}

bool mnuExportMultipage10y_Click(PageDrawer& pages, ExportProgress* progress) {
  return exportDocument(pages, progress, true);
}

bool mnuExportPageAs_Click(PageDrawer& pages) {
  QDir().mkpath(exportsFolder());
  const int type = doc().CalenderType;
  const bool duplex = isDuplexType(type);
  std::optional<QString> name =
      duplex ? askTarget(QStringLiteral("Save Calender Page As..."),
                         QStringLiteral("Acrobat PDF Files (*.pdf)|*.pdf|Tagged Image TIFF Files (*.tif)|*.tif"),
                         QStringLiteral("pdf"), {QStringLiteral("pdf"), QStringLiteral("tif")})
             : askTarget(QStringLiteral("Save Calender Page As..."),
                         QStringLiteral("JPEG files (*.jpg)|*.jpg|Windows Bitmap files (*.bmp)|*.bmp|Acrobat PDF Files "
                                        "(*.pdf)|*.pdf|Tagged Image TIFF Files (*.tif)|*.tif|Portable Network Graphic "
                                        "PNG Files(*.png)|*.png|All Supported File Types|*.jpg;*.bmp;*.pdf;*.tif"),
                         QStringLiteral("jpg"),
                         {QStringLiteral("jpg"), QStringLiteral("bmp"), QStringLiteral("pdf"), QStringLiteral("tif"),
                          QStringLiteral("png")});
  if (!name) return false;
  const QString file = *name;
  if (refuseCalendarTarget(file, QStringLiteral("Exported Calendar"))) return false;
  PageRequest shown = shownPageRequest();
  const int answer =
      msgBox(QStringLiteral("Do you want to use maximum resolution (largest file size) for export?\r\n\r\n"
                            "One page A4 will produce a JPG file of around 300kb at maximum resolution\r\n\r\n"
                            "Choose [No] to use resolution set by current Zoom setting [") +
                 percent(shown.zoom) + u']',
             vbYesNo | vbQuestion, QStringLiteral("Export Resolution"));
  if (answer == vbYes) shown.zoom = zoomOfEntry(5);

  bool failed = false;
  StepRunner steps = exportSteps(QStringLiteral("Error exporting  calendar"));
  steps.setMessageText([](int n, const QString& d) { return u'[' + QString::number(n) + QStringLiteral("] ") + d; });
  bool aborted = false;
  {
    WaitCursor wait;
    TWAIN_SetJpegQuality(100);
    const QString ext = pictureExtension(file);
    aborted = !steps.step([&] {
      const ExportPage drawn = pages.drawPage(shown, false);
      if (duplex) {
        TWAIN_SetMultipageFormat(ext == QLatin1String("tif") ? kMultipageTiff : kMultipagePdf);
        if (int r = TWAIN_BeginMultipageFile(file)) {
          reportFileFailure(r, file);
          failed = true;
          return;
        }
        const PageWrite back = writeDocumentPage(drawn.pic2, false);
        const PageWrite front = back == PageWrite::FileFailed ? back : writeDocumentPage(drawn.pic1, false);
        if (front == PageWrite::FileFailed || back == PageWrite::FileFailed) {
          abandonMultipageFile();
          reportFileFailure(kImgWriteFailed, file);
          failed = true;
        } else if (front != PageWrite::Added && back != PageWrite::Added) {
          abandonMultipageFile();
          failed = true;
        } else if (int r = TWAIN_EndMultipageFile()) {
          reportFileFailure(r, file);
          failed = true;
        }
        return;
      }
      if (ext == QLatin1String("jpg")) {
        failed = !SavePictureJPG(drawn.pic1, file);
        return;
      }
      DibHandle dib = takeDib(drawn.pic1);
      if (!dib) {
        noDibMessage();
        failed = true;
        return;
      }
      int r = 0;
      QString what;
      if (ext == QLatin1String("bmp")) {
        r = DIB_WriteToBmp(dib.get(), file);
        what = QStringLiteral("DIB_WriteToBmp error ");
      } else if (ext == QLatin1String("pdf")) {
        turnForPrinter(dib);
        r = DIB_WriteToPdf(dib.get(), file);
        what = QStringLiteral("DIB_WriteToPdf error ");
      } else if (ext == QLatin1String("tif")) {
        askTiffCompression(dib.get());
        r = DIB_WriteToTiff(dib.get(), file);
        what = QStringLiteral("DIB_WriteToTiff error ");
      } else {
        r = DIB_WriteToPng(dib.get(), file);
        what = QStringLiteral("DIB_WriteToPng error ");
      }
      if (r) {
        msgBox(withReason(what + QString::number(r), imagingFileError()), vbExclamation,
               QStringLiteral("PageExport Error"));
        failed = true;
      }
    });
  }
  if (aborted) {
    abandonMultipageFile();
    return false;
  }
  if (failed || !QFileInfo::exists(file)) return false;

  if (hasAssociatedProgram(file)) {
    if (msgBox(QStringLiteral("Calendar page has been exported as ") + quoted(file) +
                   QStringLiteral("\r\n\r\nDo you want to view calendar now?"),
               vbYesNo | vbQuestion, QStringLiteral("Exported Calendar")) == vbYes)
      openWithDesktop(file, [file](OpenFailure) {
        msgBox(QStringLiteral("Could not display file: An appropriate program must be installed in order to view "
                              "this file:\r\n") +
                   file,
               vbInformation, QStringLiteral("No Associated Application"));
      });
  } else {
    msgBox(QStringLiteral("Calendar has been exported as ") + quoted(file), vbInformation,
           QStringLiteral("Exported Calendar"));
  }
  return true;
}

}  // namespace dw
