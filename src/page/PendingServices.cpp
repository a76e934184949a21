/*
 * Fixed answers: "Easter" for any language, width 0 for any moon.
 */
#include "page/PendingServices.h"


namespace dw::pending {

QString getEasterName(int) { return QStringLiteral("Easter"); }

double DoMoons(DrawTarget&, int, int) { return 0; }

}  // namespace dw::pending
