#pragma once
// Stand-ins for services of the calendar subsystem that are not
// built yet. Each forwards to (or, until it exists, imitates with the least
// behaviour the page needs) the routine named in its TODO.
#include <QString>

#include "platform/DrawTarget.h"

namespace dw::pending {

// TODO(getEasterName): the name of Easter in the first language.
QString getEasterName(int language);
// TODO(DoMoons): the day's moon symbol at the current position; its width.
double DoMoons(DrawTarget& target, int month, int day);

}  // namespace dw::pending
