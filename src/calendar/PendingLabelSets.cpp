// Label sets whose tables are not built yet. Each adds nothing, so a
// switched-on item shows no labels rather than wrong ones.
#include "calendar/LabelSets.h"

namespace dw {

// TODO(setIslamicFeasts): Islamic feasts and months.
void setIslamicFeasts(SetLabelTable&, const LabelContext&, int) {}
// TODO(setJewishFeasts): Jewish feasts and months.
void setJewishFeasts(SetLabelTable&, const LabelContext&, int) {}

}  // namespace dw
