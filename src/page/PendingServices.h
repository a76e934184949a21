#pragma once
// Stand-ins for services of the language and calendar subsystems that are not
// built yet. Each forwards to (or, until it exists, imitates with the least
// behaviour the page needs) the routine named in its TODO.
#include <QString>

#include "platform/DrawTarget.h"

namespace dw::pending {

// TODO(getLocaleString): locale text by Windows information number (56..67
// month names, 68..79 abbreviated) of a locale id; 0 the user's locale.
QString getLocaleString(int lcid, int infoType);
// TODO(capitalise)
QString capitalise(const QString& text);
// TODO(getLanguageText): a key of a "Languages.ini" section.
QString getLanguageText(int section, const QString& key);
// TODO(DayInitial): heading of day column 0..36 (Monday first, Sunday with
// "Sunday Start to Week") in the language of the slot.
QString DayInitial(int column, bool abbreviated, int slot);
// TODO(getEasterName): the name of Easter in the first language.
QString getEasterName(int language);
// TODO(DoMoons): the day's moon symbol at the current position; its width.
double DoMoons(DrawTarget& target, int month, int day);

}  // namespace dw::pending
