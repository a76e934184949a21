/*
 * Turns the numeric quality, paper source and paper size codes of a printer into display text.
 * Each function looks at fixed codes first; the two paper functions then fall back on a name
 * handed in by the caller for codes the queue defines itself. They read no printer state and keep
 * none, apart from constant tables built on first use.
 */
#include "print/PrinterTexts.h"

#include <QHash>

namespace dw {

QString printQualityText(int quality) {
  switch (quality) {
    case -4: return QStringLiteral("Print Quality: High");
    case -3: return QStringLiteral("Print Quality: Normal");
    case -2: return QStringLiteral("Print Quality: Low");
    case -1: return QStringLiteral("Print Quality: Draft");
    case 0: return QStringLiteral("Print Quality: Windows Default");
    // Codes not listed above are taken as a resolution, so 1200 gives "Print Quality: 1200 dpi".
    default: return QStringLiteral("Print Quality: %1 dpi").arg(quality);
  }
}

QString paperSourceText(int bin, const QString& queueName) {
  static const QHash<int, QString> names = {
      {1, QStringLiteral("Upper Bin")},          {2, QStringLiteral("Lower Bin")},
      {3, QStringLiteral("Middle Bin")},         {4, QStringLiteral("Manual Feed")},
      {5, QStringLiteral("Envelope Feeder")},    {6, QStringLiteral("Envelope Feeder (Manual)")},
      {7, QStringLiteral("Automatic")},          {8, QStringLiteral("Tractor Feed")},
      {9, QStringLiteral("Small Paper Feeder")}, {10, QStringLiteral("Large Paper Feeder")},
      {11, QStringLiteral("Large Capacity Feeder")}, {14, QStringLiteral("Cassette Feeder")},
  };
  // A code without an entry gives an empty string, which the next two lines use as "not found".
  QString name = names.value(bin);
  // Bin 260 with the queue name "Tray 5" gives "Paper Source: Tray 5"; with an empty queue name it
  // ends as "Default", as does an unlisted code below 256, such as 12.
  if (name.isEmpty() && bin >= 256) name = queueName;
  return QStringLiteral("Paper Source: ") + (name.isEmpty() ? QStringLiteral("Default") : name);
}

QString paperSizeText(int paper, const QString& queueName) {
  static const QHash<int, QString> texts = {
      {1, QStringLiteral("Paper Size: Letter, 8.5 x 11 in")},
      {2, QStringLiteral("Paper Size: Letter Small, 8.5 x 11 in")},
      {3, QStringLiteral("Paper Size: Tabloid, 11 x 17 in")},
      {4, QStringLiteral("Paper Size: Ledger, 17 x 11 in")},
      {5, QStringLiteral("Paper Size: Legal, 8.5 x 14 in")},
      {6, QStringLiteral("Paper Size: Statement, 5.5 x 8.5 in")},
      {7, QStringLiteral("Paper Size: Executive, 7.25 x 10.5 in")},
      {8, QStringLiteral("Paper Size: A3, 297 x 420 mm")},
      {9, QStringLiteral("Paper Size: A4, 210 x 297 mm")},
      {10, QStringLiteral("Paper Size: Small, 210 x 297 mm")},
      {11, QStringLiteral("Paper Size: A5, 148 x 210 mm")},
      {12, QStringLiteral("Paper Size: B4, 250 x 354 mm")},
      {13, QStringLiteral("Paper Size: B5, 182 x 257 mm")},
      {14, QStringLiteral("Paper Size: Folio, 8.5 x 13 in")},
      {15, QStringLiteral("Paper Size: Quarto, 215 x 275 mm")},
      {16, QStringLiteral("Paper Size: 10 x 14 in")},
      {17, QStringLiteral("Paper Size: 11 x 17 in")},
      {18, QStringLiteral("Paper Size: Note, 8.5 x 11 in")},
      {24, QStringLiteral("Paper Size: C Size sheet")},
      {25, QStringLiteral("Paper Size: D size sheet")},
      {26, QStringLiteral("Paper Size: E size sheet")},
      {39, QStringLiteral("U.S. Standard Fanfold, 14.875 x 11 in")},
      {40, QStringLiteral("Paper Size: German Standard Fanfold, 8.5 x 12 in")},
      {256, QStringLiteral("Paper Size: User Defined")},
  };
  // These codes share one text and are answered before the table is asked. Code 20 returns
  // "Envelope" whatever queueName holds.
  if ((paper >= 19 && paper <= 23) || (paper >= 27 && paper <= 32) || (paper >= 36 && paper <= 38))
    return QStringLiteral("Envelope");
  QString t = texts.value(paper);
  // The test is above 256, not from 256 as for the bins, because 256 has its own entry in the
  // table. Without a queue name the result stays empty, so the caller can tell that there is
  // nothing to show.
  if (t.isEmpty() && paper > 256 && !queueName.isEmpty()) t = QStringLiteral("Paper Size: ") + queueName;
  return t;
}

}  // namespace dw
