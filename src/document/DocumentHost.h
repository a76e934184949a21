#pragma once
// What the document operations (loading, saving, new calendars) and the
// print commands ask of the main window: menus, toolbars, the caption, the
// year box, page navigation, the Save command, the pages struck through on
// the toolbars, the redraw, the zoom and the picture editor. The main window installs its own host; without one
// a default host keeps only the state the document needs (tests, command line).
#include <QString>

#include "base/ThreadScope.h"

namespace dw {

class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  // Enables and shows the menus for the calendar type (bilingual switch ...).
  virtual void updateTemplateMenus();
  // Brings the previous-files list in line with doc().FilePath.
  virtual void UpdateMenus();
  virtual void setCaption(const QString& caption) { caption_ = caption; }
  // Month buttons 1-11 enabled unless the type is 19.
  virtual void EnableMonthToolbar() {}
  // Goes to page n (0 front page, 1-12; the week for week planners) and draws it.
  virtual void mnuGTMonth_Click(int n);
  // Zoom to page height.
  virtual void mnuPageHeight_Click() {}
  // The year box shows the year.
  virtual void showYear(int year) { Q_UNUSED(year); }
  // Empties the loaded page pictures of the previous calendar.
  virtual void clearPagePictures();
  // Shows the new-calendar wizard ("Calendar Creation Wizard") modally.
  virtual void showWizard();
  // The Save command; true when the calendar was saved.
  virtual bool mnuSave1_Click();
  virtual void setBusy(bool busy) { Q_UNUSED(busy); }
  // Whether the page of a button of the month toolbar (i 0 the front page,
  // 1..12 the months) or of the three-year toolbar is printed, that is not
  // struck through; a number without a button counts as printed.
  virtual bool monthButtonPrinted(int i) const;
  virtual bool monthExtButtonPrinted(int i) const;
  // The menus show the printer's orientation again.
  virtual void showPrinterMenuState() {}
  // "Use Default Font Sizes for Chosen Paper Size": the type's default sizes
  // for the paper.
  virtual void useDefaultFontSizes();
  // Redraws the shown page; fullRedraw False keeps the scroll position and
  // the loaded pictures.
  virtual void drawCalendar(bool fullRedraw) { Q_UNUSED(fullRedraw); }
  // Lowers the zoom one step after a failed drawing; true when it did.
  virtual bool reduceZoom() { return false; }
  // A page overflowed (error 6) on the screen: the window draws it again a
  // zoom step lower, when it can. True when the window takes the overflow so;
  // without one it is asked about like any other error.
  virtual bool lowerZoomAfterOverflow() { return false; }
  // Shows the picture editor modally on the file; when it saved a picture,
  // the file holds the saved file's name. Without the main window there is
  // no editor and the file stays as it was.
  virtual void showPictureEditor(QString& file) { Q_UNUSED(file); }

  const QString& caption() const { return caption_; }

 private:
  QString caption_ = QStringLiteral("Daywright");
};

// The installed host (not owned); nullptr restores the default host.
void setDocumentHost(DocumentHost* host);
DocumentHost& documentHost();

// Makes documentHost() on this thread the given host while it lives: a
// calendar built as a value asks a host of its own, not the main window.
using DocumentHostScope = ThreadScope<DocumentHost>;

}  // namespace dw
