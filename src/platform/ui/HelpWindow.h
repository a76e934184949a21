#pragma once
// The help window: the program's HTML help pages in a browser of their own.

namespace dw {

// Installs the help window as the program's help viewer.
void installHelpWindow();

}  // namespace dw
