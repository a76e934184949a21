#pragma once
// The main window's printer set-up commands and the Print command.
class QWidget;

namespace dw {

// "Printer Setup": the printer choice dialog, then the question about default
// font sizes when the paper size changed, then a redraw.
void mnuFilePrinterSETUP_Click(QWidget* parent);
// "Paper Size": the same command.
void mnuPaperSize_Click(QWidget* parent);
// "Landscape": turns the page; marks the calendar changed and redraws.
void mnuLandscape_Click();
// "Print": the print run with the options dialog and the progress window.
void mnuPrint_Click(QWidget* parent);
// "Margins": the margins dialog.
void mnuMargins_Click(QWidget* parent);

}  // namespace dw
