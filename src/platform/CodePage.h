#pragma once
// Code pages at the file boundary: texts are Unicode inside the program and
// bytes of a Windows ANSI code page in the files that the Windows version
// of Daywright also reads.
#include <QByteArray>
#include <QString>

namespace dw {

// ANSI code page of a character-set number (0 -> 1252, 204 -> 1251 ...);
// unknown character sets give 1252.
int charSetCodePage(int charSet);
// Character set of an ANSI code page (1251 -> 204 ...); unknown gives 0.
int codePageCharSet(int codePage);
// Whether the character-set number is one the program knows.
bool isKnownCharSet(int charSet);

// Decodes bytes of the code page. Bytes the code page does not define become
// U+FFFD; nothing is dropped.
QString decodeCodePage(const QByteArray& bytes, int codePage);
// The text of a line-based file: UTF-8 after a byte-order mark, else the ANSI
// code page of the character set. Nothing is guessed from the bytes. marked:
// the bytes are a later piece of a text whose first piece bore the mark.
QString decodeMarkedText(const QByteArray& bytes, int charSet, bool marked = false);
// Encodes text in the code page; *fits is false when a character had no byte
// form (it is then written as "?").
QByteArray encodeCodePage(const QString& text, int codePage, bool* fits = nullptr);
// Whether every character of the text has a form in the code page.
bool fitsCodePage(const QString& text, int codePage);

// The bytes' values in decimal, four digits each, every one after the prefix
// ("+0136+0234" with "+").
QString byteCodeText(const QByteArray& bytes, QStringView prefix);

// Whether the bytes are valid UTF-8 (any non-ASCII byte sequence decodes cleanly).
bool isValidUtf8(const QByteArray& bytes);

}  // namespace dw
