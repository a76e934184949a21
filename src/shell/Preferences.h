#pragma once
// Settings that become program state at start.

namespace dw {

// Makes the printer named by the "PreferredPrinter" setting the current one,
// when it is installed; otherwise the current printer stays. Silent.
void selectPreferredPrinter();

}  // namespace dw
