/*
 * Runs the picture dialog around one index, the slot selected in ComboMonth. The handlers look
 * that slot up in slots_, change it, then call showSlot for the controls and, where the picture
 * may be new, loadPreview for the image. loadPreview has the shared picture cache decode off this
 * thread, and previewTimer_ calls pollPreview until the result can be shown. The controls have no
 * layout manager of their own: each resize of client_ recomputes their rectangles in placement_.
 * Start-up order matters, because the signal handlers dereference slots_: it must exist before a
 * slot is selected.
 */
#include "page/ui/FmPic.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cmath>

#include "base/App.h"
#include "canvas/DrawTarget.h"
#include "document/DocumentHost.h"
#include "document/Redraw.h"
#include "language/ui/CharFind.h"
#include "page/PageCommands.h"
#include "pictures/PictureCache.h"
#include "pictures/PictureLoader.h"
#include "pictures/ui/ScanToFile.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/MsgBox.h"
#include "platform/WaitCursor.h"
#include "platform/ui/ScanAcquire.h"

namespace dw {

namespace {
const QString kNoPicture = QStringLiteral("No Picture");
const QString kNoPreview = QStringLiteral("Preview not available");
const QString kUpdating = QStringLiteral("Updating calender - please wait...");

// Sets what the placement names; a negative width or height is refused and
// the whole placement skipped.
void place(QRectF& r, std::optional<double> left, std::optional<double> top, std::optional<double> width = {},
           std::optional<double> height = {}) {
  if ((width && *width < 0) || (height && *height < 0)) return;
  // moveLeft and moveTop keep the size, and setWidth and setHeight keep the top left corner, so
  // whatever a call leaves out stays as it was.
  if (left) r.moveLeft(*left);
  if (top) r.moveTop(*top);
  if (width) r.setWidth(*width);
  if (height) r.setHeight(*height);
}
}  // namespace

// ---- the preview box

void ChooserPreview::clearPicture() {
  image_ = QImage();
  message_.clear();
  update();
}

// rect is in the widget's logical pixels, while the image may hold more pixels than that on a
// scaled screen; paintEvent scales it into the rectangle.
void ChooserPreview::setPicture(const QImage& image, const QRectF& rect) {
  image_ = image;
  rect_ = rect;
  message_.clear();
  update();
}

void ChooserPreview::setMessage(const QString& text) {
  image_ = QImage();
  message_ = text;
  update();
}

void ChooserPreview::setFrame(bool visible, const QColor& colour) {
  frame_ = visible;
  colour_ = colour;
  update();
}

void ChooserPreview::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Painted from back to front: background, picture or message, then the outline of the box, which
  // thus stays visible over a picture that fills it.
  p.fillRect(rect(), palette().base());
  if (!image_.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect_, image_);
    if (frame_) {
      p.setPen(QPen(colour_, 1));
      p.setBrush(Qt::NoBrush);
      // A one pixel pen draws the right and bottom lines just outside the rectangle's size, so
      // both are pulled in by one to keep the frame on the picture.
      p.drawRect(rect_.adjusted(0, 0, -1, -1));
    }
  } else if (!message_.isEmpty()) {
    p.setPen(palette().color(QPalette::Text));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, message_);
  }
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ChooserPreview::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }

void ChooserPreview::mousePressEvent(QMouseEvent* e) {
  // Sent in screen coordinates, since the receiver hands the point straight to QMenu::exec.
  if (e->button() == Qt::RightButton) emit contextMenuAsked(e->globalPosition().toPoint());
}

// ---- the layout

void layoutPictureChooser(ChooserPlacement& p, double W, double H, double statusBarHeight) {
  // The button sizes come first because the positions below are reckoned back from the right and
  // bottom edges using them. With W = 1000 and H = 600 each button is 120 x 48.
  for (QRectF* b : {&p.CommandEdit, &p.CommandBrowse, &p.CommandNone, &p.CommandScan, &p.CommandApply,
                    &p.CommandCancel, &p.CommandOK, &p.CommandFindChar})
    place(*b, {}, {}, 0.12 * W, 0.08 * H);
  place(p.ComboMonth, 0.02 * W, 0.02 * H, 0.2 * W);
  place(p.Label1, 0.24 * W, p.ComboMonth.top(), 0.74 * W);
  // Left edge of the button column: 980 - 120 = 860 when W is 1000, which leaves a margin of 2
  // percent on the right.
  const double right = 0.98 * W - p.CommandBrowse.width();
  place(p.CommandEdit, right, 0.15 * H);
  place(p.CommandBrowse, right, 0.3 * H);
  place(p.CommandNone, right, 0.45 * H);
  place(p.CommandScan, 0.98 * W - p.CommandScan.width(), 0.6 * H);
  // The preview takes the height left over by the other rows. With H = 600, combo and caption 25
  // high each, buttons 48 and a status bar of 20, it is 552 - 25 - 25 - 48 - 20 = 434. In a very
  // low window this turns negative, and the box keeps its previous rectangle.
  place(p.Picture1, 0.02 * W, 0.04 * H + p.ComboMonth.height(), 0.6 * W,
        0.92 * H - p.ComboMonth.height() - p.Text1.height() - p.CommandApply.height() - statusBarHeight);
  // Read back from the rectangle instead of computed again, so the caption row stays attached to
  // the preview even when its placement was skipped.
  const double captionRow = p.Picture1.top() + p.Picture1.height();
  place(p.LabCaption, 0.02 * W, captionRow);
  // Taking off the label's width twice leaves an equal gap on both sides of the text box under the
  // preview.
  place(p.Text1, 0.02 * W + p.LabCaption.width(), captionRow, p.Picture1.width() - 2 * p.LabCaption.width());
  // Shares its left edge with Cancel. CheckReset sits directly on top of it, so Check1 has to be
  // placed first.
  place(p.Check1, 0.93 * W - p.CommandOK.width() - p.CommandCancel.width(), p.Text1.top());
  place(p.CheckReset, p.Check1.left(), p.Check1.top() - p.Check1.height());
  // The bottom row is built from right to left with gaps of 5 percent of W: at W = 1000, OK starts
  // at 860, Cancel at 690 and Apply at 520. Cancel, Apply and Find Char take their top from OK,
  // which must therefore be placed before them.
  place(p.CommandOK, 0.98 * W - p.CommandOK.width(), 0.98 * H - p.CommandOK.height() - statusBarHeight);
  place(p.CommandCancel, 0.93 * W - p.CommandOK.width() - p.CommandCancel.width(), p.CommandOK.top());
  place(p.CommandApply, 0.88 * W - p.CommandOK.width() - p.CommandCancel.width() - p.CommandApply.width(),
        p.CommandOK.top());
  place(p.CommandFindChar, 0.02 * W, p.CommandOK.top());
}

// ---- the window

FmPic::FmPic(QWidget* parent) : QDialog(parent) {
  buildWindow();
  // The window's first size: 0.7 of the main window's.
  if (parent) resize(int(parent->width() * 0.7), int(parent->height() * 0.7));
  else resize(800, 560);

  const PictureSlotList list = pictureSlotList();
  slots_ = std::make_unique<PictureSlots>(list.lastSlot);
  QFont captionFont = Text1->font();
  const QString captionFontName = doc().ElementFont[kFontCaption].Name;
  if (!captionFontName.isEmpty()) captionFont.setFamily(captionFontName);
  Text1->setFont(captionFont);
  Check1->setEnabled(list.borderEnabled);
  {
    // Adding items to an empty combo box selects the first one. The signal is held back and the
    // index put to -1, so that the selection below counts as a change even when it is slot 0 and
    // ComboMonth_Click runs for it.
    const QSignalBlocker block(ComboMonth);
    ComboMonth->addItems(list.entries);
    ComboMonth->setCurrentIndex(-1);
  }
  ComboMonth->setEnabled(list.listEnabled);
  // Fires ComboMonth_Click, which fills in the title, caption, border, path and preview of the
  // first slot shown. With -1 nothing fires, so the title is emptied separately.
  ComboMonth->setCurrentIndex(list.selected);
  if (list.selected < 0) setWindowTitle(QString());
  const bool scanner = app().ScannerAvailable;
  mnuScan->setEnabled(scanner);
  CommandScan->setEnabled(scanner);
}

FmPic::~FmPic() = default;

void FmPic::buildWindow() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  client_ = new QWidget(this);
  // The filter watches client_, not the dialog, because the menu bar takes part of the dialog's
  // height and the layout needs the size that remains.
  client_->installEventFilter(this);
  layout->addWidget(client_);

  mnuPicture = menuBar->addMenu(QStringLiteral("Picture"));
  connect(mnuPicture->addAction(QStringLiteral("&Open")), &QAction::triggered, this, [this] { CommandBrowse_Click(); });
  connect(mnuPicture->addAction(QStringLiteral("&Edit Picture")), &QAction::triggered, this,
          [this] { CommandEdit_Click(); });
  mnuScan = menuBar->addMenu(QStringLiteral("Scan"));
  connect(mnuScan->addAction(QStringLiteral("&Acquire to File")), &QAction::triggered, this,
          [this] { mnuScanAcquire_Click(); });
  connect(mnuScan->addAction(QStringLiteral("Select Source")), &QAction::triggered, this,
          [this] { selectScanSource(this); });
  QMenu* help = menuBar->addMenu(QStringLiteral("Help"));
  connect(help->addAction(QStringLiteral("Adding Pictures")), &QAction::triggered, this,
          [] { showHelpTopic(kHelpPictures); });

  ComboMonth = new QComboBox(client_);
  Picture1 = new ChooserPreview(client_);
  Label1 = new QLabel(client_);
  Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
  LabCaption = new QLabel(QStringLiteral("Caption"), client_);
  Text1 = new QLineEdit(QStringLiteral("caption"), client_);
  Text1->setToolTip(QStringLiteral("Enter caption for picture here"));
  Check1 = new QCheckBox(QStringLiteral("&Border"), client_);
  Check1->setToolTip(QStringLiteral("border for picture"));
  CheckReset = new QCheckBox(QStringLiteral("Reset Size and Position"), client_);
  auto button = [this](const char* text, const char* tip) {
    auto* b = new QPushButton(QLatin1String(text), client_);
    if (*tip) b->setToolTip(QLatin1String(tip));
    // In a QDialog push buttons are auto-default unless told otherwise, and Enter in the caption
    // box would press one of them.
    b->setAutoDefault(false);
    return b;
  };
  CommandBrowse = button("&Browse", "Open graphic file from disk");
  CommandNone = button("&None", "No picture");
  CommandEdit = button("Edit", "");
  CommandFindChar = button("Find Char", "");
  CommandScan = button("&Acquire to File", "Scan picture to harddi");
  CommandScan->setEnabled(false);
  CommandApply = button("Apply", "");
  CommandOK = button("OK", "");
  CommandCancel = button("Cancel", "");
  StatusBar1 = new QStatusBar(client_);
  StatusBar1->setSizeGripEnabled(false);

  // The designed sizes that the layout keeps (twips at 15 a pixel).
  const int comboHeight = ComboMonth->sizeHint().height();
  placement_.ComboMonth.setHeight(comboHeight);
  placement_.Label1.setHeight(comboHeight);
  // layoutPictureChooser reads this height but never sets it; the same goes for the heights above
  // and the sizes below, so all must be filled in before the first resize. Taking the larger of
  // the designed size and the size hint leaves room for a bigger font.
  placement_.Text1.setHeight(std::max(25, Text1->sizeHint().height()));
  placement_.LabCaption.setSize(QSizeF(std::max(49, LabCaption->sizeHint().width() + 6), 17));
  placement_.Check1.setSize(QSizeF(std::max(73, Check1->sizeHint().width()), 25));
  placement_.CheckReset.setSize(QSizeF(std::max(153, CheckReset->sizeHint().width()), 17));

  connect(ComboMonth, &QComboBox::currentIndexChanged, this, [this] { ComboMonth_Click(); });
  connect(CommandBrowse, &QPushButton::clicked, this, [this] { CommandBrowse_Click(); });
  connect(CommandNone, &QPushButton::clicked, this, [this] { CommandNone_Click(); });
  connect(CommandEdit, &QPushButton::clicked, this, [this] { CommandEdit_Click(); });
  connect(Picture1, &ChooserPreview::doubleClicked, this, [this] { CommandEdit_Click(); });
  connect(Picture1, &ChooserPreview::contextMenuAsked, this, [this](const QPoint& at) { mnuPicture->exec(at); });
  connect(CommandFindChar, &QPushButton::clicked, this, [this] { CommandFindChar_Click(); });
  connect(CommandScan, &QPushButton::clicked, this, [this] { mnuScanAcquire_Click(); });
  connect(CommandApply, &QPushButton::clicked, this, [this] { CommandApply_Click(); });
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Uses clicked, which setChecked does not emit, so showing another slot's border is never
  // written back as an edit. showSlot then turns the frame in the preview on or off.
  connect(Check1, &QCheckBox::clicked, this, [this](bool on) {
    if (PendingPicture* p = slots_->at(currentSlot())) p->border = on;
    showSlot();
  });
  // toggled also fires on setChecked, which is why showSlot blocks this signal while it shows the
  // stored flag.
  connect(CheckReset, &QCheckBox::toggled, this, [this](bool on) {
    if (PendingPicture* p = slots_->at(currentSlot())) p->reset = on;
  });
  // Every change of the caption is kept, a paste through the box's own menu too.
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (PendingPicture* p = slots_->at(currentSlot())) p->caption = text;
  });
  // The timer repeats every 10 ms while a decode is running and is stopped by pollPreview once
  // there is a result.
  previewTimer_.setInterval(10);
  connect(&previewTimer_, &QTimer::timeout, this, [this] { pollPreview(); });
}

bool FmPic::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) layoutControls();
  return QDialog::eventFilter(watched, event);
}

void FmPic::layoutControls() {
  const double statusHeight = StatusBar1->sizeHint().height();
  StatusBar1->setGeometry(0, client_->height() - int(statusHeight), client_->width(), int(statusHeight));
  layoutPictureChooser(placement_, client_->width(), client_->height(), statusHeight);
  const std::pair<QWidget*, const QRectF*> controls[] = {
      {ComboMonth, &placement_.ComboMonth},       {Label1, &placement_.Label1},
      {CommandEdit, &placement_.CommandEdit},     {CommandBrowse, &placement_.CommandBrowse},
      {CommandNone, &placement_.CommandNone},     {CommandScan, &placement_.CommandScan},
      {Picture1, &placement_.Picture1},           {LabCaption, &placement_.LabCaption},
      {Text1, &placement_.Text1},                 {Check1, &placement_.Check1},
      {CheckReset, &placement_.CheckReset},       {CommandOK, &placement_.CommandOK},
      {CommandCancel, &placement_.CommandCancel}, {CommandApply, &placement_.CommandApply},
      {CommandFindChar, &placement_.CommandFindChar}};
  for (const auto& [w, r] : controls) w->setGeometry(r->toRect());
  // The preview follows the box's new size.
  const PendingPicture* p = slots_ ? slots_->at(currentSlot()) : nullptr;
  // Both the fitted rectangle and the decoded size depend on the box, so the preview is made
  // again. The default argument keeps a resize from opening a message box. slots_ may still be
  // null if a resize comes before the constructor has made it.
  if (p && !p->file.isEmpty()) loadPreview();
}

// Combo index and slot number are the same, as entry n is slot n; -1 means nothing is selected,
// and at() then returns nullptr.
int FmPic::currentSlot() const { return ComboMonth->currentIndex(); }

void FmPic::setStatus(const QString& text) { StatusBar1->showMessage(text); }

void FmPic::ComboMonth_Click() {
  const int slot = currentSlot();
  const PendingPicture* p = slots_->at(slot);
  if (!p) return;
  setWindowTitle(ComboMonth->currentText());
  // A missing file keeps its path: the disk may only be unmounted.
  {
    // Without the block, textChanged would treat showing the stored caption as typing and write it
    // into the slot.
    const QSignalBlocker block(Text1);
    Text1->setText(p->caption);
  }
  Check1->setChecked(p->border);
  showSlot();
  loadPreview();
}

// Brings the controls into line with the selected slot but never loads a picture: after a change
// of file the caller must also call loadPreview. Only an empty file is dealt with completely here.
void FmPic::showSlot() {
  const int slot = currentSlot();
  const PendingPicture* p = slots_->at(slot);
  if (!p) return;
  if (!p->file.isEmpty()) {
    Label1->setText(p->file);
  } else {
    Label1->setText(kNoPicture);
    // A decode may still be under way for the picture just removed; a later tick would put it back
    // into the emptied box.
    previewTimer_.stop();
    Picture1->clearPicture();
  }
  Check1->setChecked(p->border);
  Picture1->setFrame(p->border, vbColor(uint32_t(doc().BorderColor)));
  {
    const QSignalBlocker block(CheckReset);
    CheckReset->setChecked(p->reset);
  }
  const bool caption = pictureCaptionEnabled(slot);
  Text1->setEnabled(caption);
  LabCaption->setEnabled(caption);
}

// Drops any preview still awaited, fits the picture into the box and asks for a decode at just
// that size. tellNoPreview is set by callers that have just taken in a new file, so that a failure
// also opens a message; otherwise it only shows in the box.
void FmPic::loadPreview(bool tellNoPreview) {
  previewTimer_.stop();
  Picture1->clearPicture();
  const PendingPicture* p = slots_->at(currentSlot());
  if (!p || p->file.isEmpty()) return;
  previewFile_ = p->file;
  tellNoPreview_ = tellNoPreview;
  // A file that cannot be read is told once by the cache.
  const std::optional<PictureHolder> holder = pictureCache().picture(previewFile_);
  const double ratio = Picture1->devicePixelRatioF();
  const auto fit = holder ? thumbnailRect(QSizeF(Picture1->size()), QSizeF(holder->size)) : std::nullopt;
  if (!fit) {
    Picture1->setMessage(kNoPreview);
    // Without a holder the cache has already reported the file, so the message is kept for a
    // picture that was found but cannot be fitted.
    if (holder && tellNoPreview_) msgBox(kNoPreview, vbInformation | vbOKOnly);
    return;
  }
  previewRect_ = *fit;
  // The decode is sized in device pixels, rounded up: a fit of 150 x 300 at a ratio of 1.25 asks
  // for 188 x 375. pollPreview must use the same file and size to find this request again.
  previewDrawn_ = QSize(std::max(1, int(std::ceil(fit->width() * ratio))), std::max(1, int(std::ceil(fit->height() * ratio))));
  // Decoded off this thread; the timer takes the picture when it is there.
  pictureCache().prefetch(previewFile_, previewDrawn_);
  // Started before the direct poll, which stops it again if the picture is already decoded. The
  // other way round, the timer would go on after the result and show it a second time.
  previewTimer_.start();
  pollPreview();
}

void FmPic::pollPreview() {
  if (pictureCache().decoding(previewFile_, previewDrawn_)) return;
  // Stopped before the message box below, so that no further tick arrives while the box is open
  // and opens another.
  previewTimer_.stop();
  const std::optional<PictureHolder> holder = pictureCache().picture(previewFile_);
  const QImage image = holder ? pictureCache().image(*holder, previewDrawn_) : QImage();
  if (image.isNull()) {
    Picture1->setMessage(kNoPreview);
    if (tellNoPreview_) msgBox(kNoPreview, vbInformation | vbOKOnly);
    return;
  }
  Picture1->setPicture(image, previewRect_);
}

void FmPic::CommandBrowse_Click() {
  PendingPicture* p = slots_->at(currentSlot());
  if (!p) return;
  // The folder name is appended without a separator, so BaseFolder has to end in one.
  if (!app().BaseFolder.isEmpty()) QDir().mkpath(app().BaseFolder + QStringLiteral("Graphics"));
  FileDialogRequest request;
  request.title = QStringLiteral("Select picture for ") + windowTitle();
  // p stays valid while the dialogs are open, because it points into the fixed array of slots_,
  // which lives as long as the window.
  request.fileName = p->file;
  const std::optional<QString> name = askPictureFile(request);
  if (!name) return;
  setStatus(QStringLiteral("Opening ") + *name + QStringLiteral(" - please wait..."));
  {
    WaitCursor wait;
    // A file that cannot be read, or is too large, is told once, and the
    // slot keeps its picture.
    const PictureReadResult check = readPictureFile(*name, true);
    if (!check.result.value_or(false)) {
      setStatus(QString());
      msgBox(check.message, check.style, check.title);
      return;
    }
  }
  // True means the picture is refused; the slot is still untouched at this point, so leaving here
  // keeps the old one.
  if (checkImageSize(*name)) {
    setStatus(QString());
    return;
  }
  p->file = *name;
  // The stored width and height belong to the previous picture. With the flag on, apply sets both
  // to 0 unless the user clears the box first.
  p->reset = true;
  showSlot();
  loadPreview(true);
  setStatus(QString());
}

void FmPic::CommandNone_Click() {
  PendingPicture* p = slots_->at(currentSlot());
  if (!p) return;
  // Only the file goes: caption, border and reset flag stay with the slot. showSlot clears the
  // preview.
  p->file.clear();
  showSlot();
}

void FmPic::CommandEdit_Click() {
  // The editor can be asked for by button, menu and double click; the flag ignores a second
  // request while the first is still running.
  if (busy_) return;
  busy_ = true;
  const int slot = currentSlot();
  QString file;
  if (const PendingPicture* p = slots_->at(slot)) file = p->file;
  {
    WaitCursor wait;
    documentHost().showPictureEditor(file);
  }
  busy_ = false;
  // Looked up by the slot number taken before the editor opened, so the file goes to the slot it
  // was opened for. Unlike Browse, this leaves the reset flag alone, and the picture keeps its
  // size and place.
  PendingPicture* p = slots_->at(slot);
  if (!p || file.isEmpty() || !QFileInfo(file).isFile()) return;
  p->file = file;
  showSlot();
  loadPreview();
}

void FmPic::CommandFindChar_Click() {
  // Disabled until the character window closes, so that a second one cannot be opened. It gets the
  // caption box's font family, to offer characters in the font the caption is typed in.
  CommandFindChar->setEnabled(false);
  setStatus(QStringLiteral("Loading Character Set...please wait"));
  {
    CharFind map(doc().LanguageCharSet[0], Text1->font().family(), this);
    map.exec();
  }
  CommandFindChar->setEnabled(true);
  setStatus(QString());
}

void FmPic::CommandApply_Click() {
  // With no slot selected the document is left alone and not marked as changed. Otherwise all
  // slots are written, not just the selected one.
  if (currentSlot() < 0) return;
  slots_->apply();
}

void FmPic::CommandOK_Click() {
  setStatus(kUpdating);
  CommandApply_Click();
  // Has to follow Apply, since it draws from the document and not from the copy in slots_.
  drawCalendar(true);
  accept();
}

void FmPic::mnuScanAcquire_Click() {
  if (!app().ScannerAvailable || !slots_->at(currentSlot())) return;
  const QString file = scanPictureToFile(this, [this](const QString& text) { setStatus(text); });
  // The slot is looked up again once the scan is over. An empty name means there is no scanned
  // file, and the slot stays as it was.
  PendingPicture* p = slots_->at(currentSlot());
  if (file.isEmpty() || !p) return;
  p->file = file;
  p->reset = true;
  showSlot();
  loadPreview(true);
}

void FmPic::closeEvent(QCloseEvent* e) {
  setStatus(kUpdating);
  QDialog::closeEvent(e);
}

// accept and reject both end here, so this is the one place where the timer is stopped for OK and
// Cancel alike; a late tick could otherwise open a message for a closed window. Cancel leaves the
// document as the last Apply left it.
void FmPic::done(int result) {
  previewTimer_.stop();
  setStatus(kUpdating);
  QDialog::done(result);
}

}  // namespace dw
