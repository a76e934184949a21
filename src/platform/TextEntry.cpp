/*
 * Cleans and limits text for the entry dialog, and reads text files into it. An import reads the
 * bytes, refuses what is not plain text, decodes the rest and passes it through fitEntryText, the
 * same function that pasted text and accepted text go through. Limits are counted alike in the
 * fitting and in the refusal: a line break is one character although CR LF takes two. The one
 * shared state is the installed character map function.
 */
#include "platform/TextEntry.h"

#include <QStringList>

#include "base/SafeFile.h"
#include "platform/CodePage.h"

namespace dw {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

CharMapWindow& charMapWindow() {
  static CharMapWindow window;
  return window;
}

// Splits at CR LF, CR or LF.
QStringList splitLines(const QString& text) {
  QString t = text;
  // CR LF has to go first; otherwise its CR would become a second LF and each break would add an
  // empty line.
  t.replace(kCrLf, QStringLiteral("\n")).replace(u'\r', u'\n');
  return t.split(u'\n');
}

QString countText(qsizetype n, const char* what) { return QString::number(n) + u' ' + QLatin1String(what); }

}  // namespace

FittedText fitEntryText(const QString& text, qsizetype maxChars, qsizetype maxLines) {
  bool droppedControls = false, replacedSurrogates = false, clippedLines = false, clippedChars = false;
  const QStringList lines = splitLines(text);
  QString out;
  out.reserve(std::min<qsizetype>(text.size(), maxChars) + 16);
  qsizetype chars = 0, kept = 0;
  for (const QString& line : lines) {
    if (kept == maxLines) {
      clippedLines = true;
      break;
    }
    // A line break counts as one character.
    if (kept > 0) {
      // With maxChars 3, "abc" LF "d" stops here: the break itself no longer fits, so "d" is lost
      // too.
      if (chars >= maxChars) {
        clippedChars = true;
        break;
      }
      out += kCrLf;
      // One is counted for the two units just added, so the result may be longer than maxChars.
      ++chars;
    }
    ++kept;
    for (qsizetype i = 0; i < line.size(); ++i) {
      const QChar c = line[i];
      QChar add[2] = {c, QChar()};
      int n = 1;
      if (c.isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate()) {
        add[1] = line[++i];
        n = 2;
      } else if (c.isSurrogate()) {
        add[0] = QChar::ReplacementCharacter;
        replacedSurrogates = true;
      } else if (c.unicode() < 0x20 && c != u'\t') {
        // Dropped characters skip the limit check below and use up no room.
        droppedControls = true;
        continue;
      } else if (c.unicode() == 0x7F) {
        droppedControls = true;
        continue;
      }
      // A surrogate pair needs two free units; with one left it is dropped whole, never cut in
      // half.
      if (chars + n > maxChars) {
        clippedChars = true;
        break;
      }
      out.append(add, n);
      chars += n;
    }
    if (clippedChars) break;
  }
  QStringList notes;
  if (droppedControls) notes << QStringLiteral("Control characters (such as NUL) were left out.");
  if (replacedSurrogates) notes << QStringLiteral("Invalid characters were replaced by \uFFFD.");
  if (clippedLines)
    notes << QStringLiteral("Only the first ") + countText(maxLines, "lines") + QStringLiteral(" were taken.");
  else if (clippedChars)
    notes << QStringLiteral("Only the first ") + countText(maxChars, "characters") + QStringLiteral(" were taken.");
  return {out, notes.join(kCrLf)};
}

std::optional<QString> entryTextRefusal(const QString& text) {
  const qsizetype lines = splitLines(text).size();
  QString t = text;
  // Counted as fitEntryText counts, so a text accepted here is not clipped there: "ab" CR LF "c"
  // has 4 characters in 2 lines.
  const qsizetype chars = t.replace(kCrLf, QStringLiteral("\n")).size();
  if (chars <= kTextEntryMaxChars && lines <= kTextEntryMaxLines) return std::nullopt;
  return QStringLiteral("The text is too long: it has ") + countText(chars, "characters") + QStringLiteral(" in ") +
         countText(lines, "lines") + QStringLiteral(", and at most ") + countText(kTextEntryMaxChars, "characters") +
         QStringLiteral(" in ") + countText(kTextEntryMaxLines, "lines") + QStringLiteral(" can be taken.");
}

TextImport importTextEntryFile(const QString& path, int charSet) {
  TextImport r;
  QByteArray bytes;
  const FileProblem problem = readRegularFile(path, kTextImportLimit, bytes);
  // The numbers of the classic file errors: not found, input past end, path/file access.
  r.errorNumber = problem == FileProblem::Missing ? 53 : problem == FileProblem::ReadFailed ? 57 : 75;
  // The number is set even when the file was read well; whether the import worked shows in text,
  // not in errorNumber.
  if (problem == FileProblem::TooLarge) {
    r.error = QStringLiteral("The file is larger than ") + QString::number(kTextImportLimit >> 20) +
              QStringLiteral(" MB and was not imported.");
    return r;
  }
  if (problem != FileProblem::None) {
    r.error = fileProblemText(problem);
    return r;
  }
  if (bytes.contains('\0')) {
    r.error = QStringLiteral("The file does not hold plain text and was not imported.");
    return r;
  }
  // A text file from elsewhere is as often UTF-8 without a mark as in a code
  // page: bytes that are well-formed UTF-8 are read as UTF-8.
  QString text = isValidUtf8(bytes) ? QString::fromUtf8(bytes) : decodeMarkedText(bytes, charSet);
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  // The last line's break ends it; it starts no empty line.
  if (text.endsWith(kCrLf)) text.chop(2);
  else if (text.endsWith(u'\n') || text.endsWith(u'\r')) text.chop(1);
  // Only one final break was removed: "a" followed by two breaks still keeps one empty line after
  // it.
  FittedText fitted = fitEntryText(text);
  r.text = std::move(fitted.text);
  r.notice = std::move(fitted.notice);
  return r;
}

// An empty function takes the map away again, and hasCharMapWindow then answers false.
void setCharMapWindow(CharMapWindow window) { charMapWindow() = std::move(window); }
bool hasCharMapWindow() { return bool(charMapWindow()); }
void showCharMap(int charSet, const QString& fontName) {
  if (charMapWindow()) charMapWindow()(charSet, fontName);
}

}  // namespace dw
