/*
 * Copies the open calendar and the menu switches into one set of choices, and writes such a set
 * back as a new calendar. The two directions mirror each other: a switch, picture or day label
 * read in one place must be written to the same place in the other, or opening the wizard and
 * pressing Done would alter it. Finishing first offers to save, then builds; the build overwrites
 * the shared document and menus in place, so that order must stay.
 */
#include "wizard/WizardBuild.h"

#include <QDate>

#include "base/DateRules.h"
#include "document/CalendarTypes.h"
#include "calendar/DayLabels.h"
#include "document/CalendarFile.h"
#include "document/Document.h"
#include "document/DocumentHost.h"
#include "document/MenuState.h"
#include "document/NewCalendar.h"
#include "document/Redraw.h"
#include "language/LanguageList.h"

namespace dw {

// Searches by menu index, not by position in the table, so the table's order is free; an index
// without an entry gives the dash.
QString nationalSetCaption(int index) {
  int count = 0;
  const NationalSet* sets = nationalSets(&count);
  for (int i = 0; i < count; ++i)
    if (sets[i].menuIndex == index) return QString::fromLatin1(sets[i].caption);
  return QStringLiteral("-");
}

WizardChoices initialWizardChoices() {
  const Document& d = doc();
  const MenuState& m = menus();
  WizardChoices c;
  // A type outside the known range falls back to 1, so the later lookups by type start from a
  // valid one.
  c.type = d.CalenderType >= 0 && d.CalenderType < kCalendarTypes ? d.CalenderType : 1;
  // The number goes through the text check of the year box so that one range rule serves both:
  // 1500 is refused and the current year is taken.
  c.year = wizardYear(QString::number(d.Year)).value_or(QDate::currentDate().year());
  c.colours = loadColourSchemes()[0];
  for (int i = 0; i < kWizardNationalSets; ++i) c.national[std::size_t(i)] = m.mnuDLNationalEvents[std::size_t(i)].checked;
  // The order is fixed by position; buildCalendar writes entries 0 to 4 back to the same five
  // menus.
  c.religious = {m.mnuDLChristian[0].checked, m.mnuDLChristian[1].checked, m.mnuDLOrthodox.checked,
                 m.mnuDLIslamic.checked, m.mnuDLJewish.checked};
  c.useWizard = m.mnuWizard.checked;
  c.sunStart = m.mnuAmerican.checked;
  c.easter = m.mnuEasterMark.checked;
  c.pesach = m.mnuPesachMark.checked;
  // As every other switch: the wizard that opens over a calendar at the start
  // must not turn its moon phases off on Done.
  c.moon = m.mnuDLMoon.checked;
  for (int i = 0; i < 3; ++i) {
    c.weekNumbers[std::size_t(i)] = m.mnuDLWeekNos[std::size_t(i)].checked;
    c.daylightSaving[std::size_t(i)] = m.mnuDLdaylightsaving[std::size_t(i)].checked;
  }
  // The names cross over: a week without Sunday ends on Saturday alone. buildCalendar crosses them
  // the same way, so both places must change together.
  c.saturdayOnly = m.mnuNoSunday.checked;
  c.sundayOnly = m.mnuNoSaturday.checked;
  c.bilingualEnabled = supportsBilingual(c.type);
  c.bilingual = m.mnuLanguageBilingual.checked;
  for (int r = 0; r < kWizardPictureRows; ++r) {
    c.pictures[std::size_t(r)] = {d.Picture[std::size_t(r)], d.PictureBorder[std::size_t(r)],
                                  d.PictureCaption[std::size_t(r)]};
  }
  for (int row = 0; row < kWizardDayRows; ++row) {
    // Each month has 31 rows whatever its length: row 31 is month 2, day 1, and row 371 is month
    // 12, day 31.
    const int month = row / 31 + 1, day = row % 31 + 1;
    c.dayLabels[std::size_t(row)] = {d.DayLabel(0, month, day),
                                     (d.DayHighlight(0, month, day) & kHighlightShaded) != 0};
  }
  return c;
}

void buildCalendar(const WizardChoices& c) {
  Document& d = doc();
  MenuState& m = menus();
  d.DocumentChanged = true;
  // A refused year leaves the document's year as it is. An accepted one also renews both feast
  // dates, which are derived from it.
  if (const std::optional<int> year = wizardYear(QString::number(c.year))) {
    d.Year = *year;
    d.EasterDate = getEaster(d.Year);
    d.PesachDate = getPesach(d.Year);
    view().YearOffset = 0;
    documentHost().showYear(d.Year);
  }
  if (c.languageItem >= 0) setLanguageFromList(c.languageItem, 0);
  // The template brings its own defaults, so it is opened before the colours, switches, pictures
  // and labels are set; opened later, it would replace choices already written.
  if (c.type >= 0 && c.type < kCalendarTypes) {
    int type = c.type;
    OpenTemplate(type, true);
  }
  for (int i = 0; i < kFontElements; ++i) d.ElementFont[std::size_t(i)].Color = c.colours[std::size_t(i)];
  d.BorderColor = c.colours[kSchemeBorder];
  d.FrontPageBackgroundColour = c.colours[kSchemeFrontPageBackground];
  d.FrontPageBorderColour = c.colours[kSchemeFrontPageBorder];
  d.ShadeColour = c.colours[kSchemeShade];

  for (int i = 0; i < kWizardNationalSets; ++i) m.mnuDLNationalEvents[std::size_t(i)].checked = c.national[std::size_t(i)];
  m.mnuDLChristian[0].checked = c.religious[0];
  m.mnuDLChristian[1].checked = c.religious[1];
  m.mnuDLOrthodox.checked = c.religious[2];
  m.mnuDLIslamic.checked = c.religious[3];
  m.mnuDLJewish.checked = c.religious[4];
  m.mnuWizard.checked = c.useWizard;
  m.mnuAmerican.checked = c.sunStart;
  m.mnuEasterMark.checked = c.easter;
  m.mnuPesachMark.checked = c.pesach;
  for (int i = 0; i < 3; ++i) {
    m.mnuDLWeekNos[std::size_t(i)].checked = c.weekNumbers[std::size_t(i)];
    m.mnuDLdaylightsaving[std::size_t(i)].checked = c.daylightSaving[std::size_t(i)];
  }
  m.mnuNoSunday.checked = c.saturdayOnly;
  m.mnuNoSaturday.checked = c.sundayOnly;
  m.mnuDLMoon.checked = c.moon;
  m.mnuLanguageBilingual.enabled = c.bilingualEnabled;
  // For a type without bilingual support the old tick stays untouched, merely disabled.
  if (c.bilingualEnabled) m.mnuLanguageBilingual.checked = c.bilingual;

  // A path or caption is one line: a pasted text keeps its first.
  for (int r = 0; r < kWizardPictureRows; ++r) {
    const WizardPicture& p = c.pictures[std::size_t(r)];
    d.Picture[std::size_t(r)] = firstLineOf(p.file);
    d.PictureBorder[std::size_t(r)] = p.border;
    d.PictureCaption[std::size_t(r)] = firstLineOf(p.caption);
  }
  for (int row = 0; row < kWizardDayRows; ++row) {
    const int month = row / 31 + 1, day = row % 31 + 1;
    const WizardDayLabel& l = c.dayLabels[std::size_t(row)];
    d.DayLabel(0, month, day) = l.label;
    std::uint8_t& h = d.DayHighlight(0, month, day);
    // Only the shading bit changes; other highlight bits of the day survive. The cast is needed
    // because the bit operators yield int.
    h = l.shaded ? std::uint8_t(h | kHighlightShaded) : std::uint8_t(h & ~kHighlightShaded);
  }
  // Both saves keep the colours the new calendar receives.
  if (c.saveCustom) saveCustomColours(c.colours);
  if (c.saveUserDefault) saveUserDefaultColours(c.colours);
  drawCalendar(true);
}

bool finishWizard(const WizardChoices& c) {
  // Must run before the build, which replaces the content the user may still want to save.
  if (!askToSaveChanges()) return false;
  buildCalendar(c);
  return true;
}

}  // namespace dw
