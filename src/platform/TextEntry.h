#pragma once
// What the multi-line text entry (FrmMultiLine) does without its window: the
// limits of a text in it, the cleaning of pasted and imported text, the import
// of a text file, and the character map its "&Find Character" opens. The
// entry itself is showTextEntry (MsgBox.h), answered by the message responder.
#include <QString>
#include <functional>
#include <optional>

namespace dw {

// The most a text in the dialog may hold; a longer text is refused on OK and
// clipped when it is pasted or imported.
constexpr qsizetype kTextEntryMaxChars = 64 * 1024;
constexpr qsizetype kTextEntryMaxLines = 2000;
// The largest file the import reads.
constexpr qint64 kTextImportLimit = qint64(1) << 20;

struct FittedText {
  QString text;    // lines joined by CR LF
  QString notice;  // what was changed, for the user; empty when nothing was
};

// The text made fit for the dialog: NUL and the other control characters
// except the tab dropped, lone surrogates replaced by U+FFFD, line breaks
// (CR LF, CR or LF) made CR LF, and no more than maxChars UTF-16 units (a
// line break counts as one) and maxLines lines kept.
FittedText fitEntryText(const QString& text, qsizetype maxChars = kTextEntryMaxChars,
                        qsizetype maxLines = kTextEntryMaxLines);

// Why the dialog cannot take the text (too many characters or lines): OK
// refuses it, and a caller's text as long is not opened; nothing when it can.
std::optional<QString> entryTextRefusal(const QString& text);

struct TextImport {
  std::optional<QString> text;  // the imported text, nothing when it was refused
  QString error;                // why it was refused
  int errorNumber = 0;          // its number for the message
  QString notice;               // what was changed on the way in
};

// Reads a text file for the dialog: a regular file of at most kTextImportLimit
// bytes without NUL bytes (a binary file is refused), decoded as UTF-8 when
// the bytes are well-formed UTF-8 (with or without a byte-order mark), else
// in the code page of charSet; its lines joined by CR LF with no break after
// the last one, then fitted to the limits.
TextImport importTextEntryFile(const QString& path, int charSet);

// The character map, shown modally with the characters of charSet in the
// font; the characters picked go to the clipboard.
// The main window installs the language windows' map; without one the
// dialog's "&Find Character" stays disabled.
using CharMapWindow = std::function<void(int charSet, const QString& fontName)>;
void setCharMapWindow(CharMapWindow window);
bool hasCharMapWindow();
void showCharMap(int charSet, const QString& fontName);

}  // namespace dw
