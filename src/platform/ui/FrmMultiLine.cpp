/*
 * Shows a modal dialog for entering several lines of text and hands back the text, or nothing when
 * it is cancelled. Text is converted to LF on its way into the box and back to CR LF when OK reads
 * it. Pasted and imported text is clipped to the limits with a notice, while OK refuses a text
 * that is too long and leaves the dialog open. run() returns what OKButton_Click stored before it
 * closed the dialog.
 */
#include "platform/ui/FrmMultiLine.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include "base/App.h"
#include "platform/CharSets.h"
#include "platform/Dialogs.h"
#include "platform/TextEntry.h"
#include "platform/WaitCursor.h"

namespace dw {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The box holds lines joined by LF; the program's texts join them by CR LF.
QString toBox(QString text) { return text.replace(kCrLf, QStringLiteral("\n")); }
// Expects the bare LF of the box; a text already joined by CR LF would come out with CR CR LF.
QString fromBox(QString text) { return text.replace(u'\n', kCrLf); }

// Replaces the whole text of the box as one step that Undo takes back.
void replaceAll(QPlainTextEdit* box, const QString& text) {
  // Editing through a cursor keeps the undo history, which setPlainText would clear.
  QTextCursor c(box->document());
  c.select(QTextCursor::Document);
  c.insertText(text);
}

}  // namespace

// Qt calls this for pasted and for dropped text. The room left is worked out as if the selection
// were already gone, because the insertion replaces it.
void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText()) return;
  const QTextCursor c = textCursor();
  const QString selected = c.selectedText();  // paragraph separators for line breaks
  const qsizetype selectedBreaks = selected.count(QChar::ParagraphSeparator);
  // characterCount includes the document's final separator, hence the 1 taken off. In "ab" LF "cd"
  // it is 6; with "b" LF "c" selected, 6 - 1 - 3 leaves 2 characters, and 2 blocks less 1 break
  // leave 1 line.
  const qsizetype chars = document()->characterCount() - 1 - selected.size();
  // A box already over a limit would give negative room. The bounds below matter because
  // fitEntryText stops when its line count equals maxLines, which a negative number never does. In
  // a box of 2000 lines, one line may still be pasted, as it adds no break.
  const qsizetype lines = document()->blockCount() - selectedBreaks;
  // The pasted text's first line continues the line at the cursor.
  const FittedText fitted = fitEntryText(source->text(), std::max<qsizetype>(0, kTextEntryMaxChars - chars),
                                         std::max<qsizetype>(1, kTextEntryMaxLines - lines + 1));
  insertPlainText(toBox(fitted.text));
  if (!fitted.notice.isEmpty())
    msgBox(QStringLiteral("The pasted text was changed to fit:") + kCrLf + fitted.notice, vbInformation,
           QStringLiteral("Paste"));
}

FrmMultiLine::FrmMultiLine(const TextEntryRequest& request, QWidget* parent) : QDialog(parent), request_(request) {
  setObjectName(QStringLiteral("FrmMultiLine"));
  setWindowTitle(request.caption.isEmpty() ? QStringLiteral("Text Entry") : request.caption);
  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  mnuOpen = file->addAction(QStringLiteral("&Import Text File"));
  mnuOpen->setObjectName(QStringLiteral("mnuOpen"));

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setText(request.prompt.isEmpty() ? QStringLiteral("Enter your text here") : toBox(request.prompt));
  // Without this the label would guess the format and could show a prompt containing tags as rich
  // text.
  Label1->setTextFormat(Qt::PlainText);
  Text1 = new MultiLineTextBox(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  QFont font = Text1->font();
  font.setFamily(NewFontOnChangeCharSet(font.family(), request.charSet));
  Text1->setFont(font);
  Text1->setPlainText(toBox(request.text));
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  // Buttons in a QDialog are auto-default; with that off for all three, Enter does not press one
  // of them as the default button.
  OKButton->setAutoDefault(false);
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  CancelButton->setAutoDefault(false);
  CommandFind = new QPushButton(QStringLiteral("&Find Character"), this);
  CommandFind->setObjectName(QStringLiteral("CommandFind"));
  CommandFind->setAutoDefault(false);
  CommandFind->setEnabled(hasCharMapWindow());

  // The prompt stands directly on the text box: a prompt of several lines grows upwards.
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addWidget(Label1);
  layout->setSpacing(0);
  layout->addWidget(Text1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 8, 0, 0);
  buttons->addWidget(CommandFind);
  buttons->addStretch(1);
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  layout->addLayout(buttons);
  resize(520, 340);

  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
  connect(CommandFind, &QPushButton::clicked, this, [this] { CommandFind_Click(); });
  connect(mnuOpen, &QAction::triggered, this, [this] { mnuOpen_Click(); });
  Text1->setFocus();
}

// exec blocks until the dialog is accepted or rejected, so result_ is settled when it is read.
std::optional<QString> FrmMultiLine::run() {
  exec();
  return result_;
}

void FrmMultiLine::OKButton_Click() {
  const QString text = fromBox(Text1->toPlainText());
  // Too long a text stays in the box for the user to shorten.
  if (const auto refusal = entryTextRefusal(text)) {
    msgBox(*refusal + kCrLf + QStringLiteral("Please shorten it and press OK again."), vbExclamation, windowTitle());
    return;
  }
  // The refusal check has passed, so nothing is clipped here; control characters are dropped and
  // lone surrogates replaced, without a notice.
  result_ = fitEntryText(text).text;
  accept();
}

void FrmMultiLine::CancelButton_Click() {
  result_.reset();
  reject();
}

void FrmMultiLine::CommandFind_Click() {
  // The button stays off while the map is open, so it cannot be opened a second time from here.
  CommandFind->setEnabled(false);
  {
    // The inner block ends the wait pointer before the button is set again.
    WaitCursor wait;
    showCharMap(request_.charSet, request_.charMapFont);
  }
  // Asked anew, so the button stays off if the map was taken away meanwhile.
  CommandFind->setEnabled(hasCharMapWindow());
}

void FrmMultiLine::mnuOpen_Click() {
  FileDialogRequest r;
  r.title = QStringLiteral("Import Text");
  r.folder = app().programFolder;
  // This starting name holds a wildcard, so confirming it unchanged brings the file dialog up
  // again.
  r.fileName = QStringLiteral("*.txt");
  r.filter = QStringLiteral("Text Files (*.txt)|*.txt");
  r.defaultSuffix = QStringLiteral("txt");
  std::optional<QString> path;
  // A name left empty or holding wildcards asks again; Cancel ends the import silently.
  do {
    path = openFileDialog(r);
    if (!path) return;
  } while (path->isEmpty() || path->contains(u'*') || path->contains(u'?'));
  // The character set matters only for bytes that are not well-formed UTF-8.
  const TextImport imported = importTextEntryFile(*path, request_.charSet);
  if (!imported.text) {
    msgBox(u'[' + QString::number(imported.errorNumber) + QStringLiteral("] ") + imported.error + kCrLf + *path,
           vbExclamation, QStringLiteral("Error opening text file"));
    return;
  }
  // The import replaces the whole text, which is why it is fitted to the full limits and not to
  // the room left. A refused file has returned above and leaves the box as it was.
  replaceAll(Text1, toBox(*imported.text));
  if (!imported.notice.isEmpty())
    msgBox(QStringLiteral("The imported text was changed to fit:") + kCrLf + imported.notice, vbInformation,
           QStringLiteral("Import Text"));
}

}  // namespace dw
