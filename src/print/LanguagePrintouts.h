#pragma once
// The printouts of the language windows: the character map's table with the
// codes of every character, and a custom language's names.
#include <QString>
#include <QStringList>
#include <utility>

#include "print/TextPrintout.h"

namespace dw {

struct CharTable;

// The table under its title, 20 rows a page (the first page has the title and
// rows 1-19), the ten characters of a row one twelfth of the width apart, each
// in fontName at 16 pt with its byte codes and "U-" and its Unicode code
// below in 6 pt.
TextPrintResult printCharTable(const QString& title, const QString& fontName, const CharTable& table);

// Lines of a label and a text. The head rows in the printer's neutral font,
// their text at the first tab stop (one inch on); then the rows in fontName at
// 16 pt, their text one third across.
using LabelledRows = QList<std::pair<QString, QString>>;
TextPrintResult printLabelledRows(const QString& title, const LabelledRows& head, const LabelledRows& rows,
                                  const QString& fontName);

}  // namespace dw
