/*
 * Runs pdfinfo and pdftotext as child processes and turns their output into page counts, sizes and
 * texts that tests can compare.
 */
#pragma once
// Reads PDF files back with poppler's tools.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable texts in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace dw::test {

struct PdfFacts {
  int pages = 0;
  double widthPt = 0, heightPt = 0;  // first page
};

// A value whose line is not found stays 0, so a missing tool or an unreadable file shows up as a
// PDF without pages.
inline PdfFacts pdfInfo(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {path});
  p.waitForFinished(30000);
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  PdfFacts f;
  QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
  if (m.hasMatch()) f.pages = m.captured(1).toInt();
  m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(out);
  if (m.hasMatch()) {
    f.widthPt = m.captured(1).toDouble();
    f.heightPt = m.captured(2).toDouble();
  }
  return f;
}

// The text of each page, trimmed.
inline QStringList pdfPageTexts(const QString& path) {
  QStringList pages;
  const int n = pdfInfo(path).pages;
  // One pdftotext run per page keeps the page borders; simplified() joins lines and runs of
  // spaces, so expected texts need no layout.
  for (int i = 1; i <= n; ++i) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QString::number(i), QStringLiteral("-l"), QString::number(i), path,
             QStringLiteral("-")});
    p.waitForFinished(30000);
    pages << QString::fromUtf8(p.readAllStandardOutput()).simplified();
  }
  return pages;
}

}  // namespace dw::test
