/*
 * Computes the set labels of one year and prepares user labels for one line. BuildAddLabels
 * gathers the settings into a LabelContext, then buildSetLabels clears the calling thread's table,
 * lets the checked sets append to it and trims the separators. Clearing must come first and
 * trimming last, because the sets rely on every entry ending in a separator while they add. The
 * table belongs to each thread, but the text of the last reported failure is shared and guarded by
 * a mutex.
 */
#include "calendar/DayLabels.h"

#include <limits>
#include <mutex>

#include <exception>

#include "calendar/HebrewCalendar.h"
#include "calendar/IslamicCalendar.h"
#include "calendar/LabelSets.h"
#include "document/Document.h"
#include "document/PageRequest.h"
#include "platform/MsgBox.h"
#include "platform/StepRunner.h"

namespace dw {

namespace {

// SetLabelTable::at returns a reference, so the empty text has to outlive the call.
const QString& emptyText() {
  static const QString e;
  return e;
}

// Writing outside the table raises an error, whereas at() answers with an empty text. In a label
// set, the error ends that set and getSetLabels records it.
void checkIndexes(int slot, int month, int day) {
  if (slot < 0 || slot > 1 || month < 1 || month > 12 || day < 1 || day > 31)
    throw VbError(9, QStringLiteral("Subscript out of range"));
}

}  // namespace

const QString& SetLabelTable::at(int slot, int month, int day) const {
  if (slot < 0 || slot > 1 || month < 1 || month > 12 || day < 1 || day > 31) return emptyText();
  return entries_[slot][month - 1][day - 1];
}

void SetLabelTable::clear() {
  for (auto& s : entries_)
    for (auto& m : s)
      for (auto& d : m) d.clear();
}

void SetLabelTable::append(int slot, int month, int day, const QString& text) {
  checkIndexes(slot, month, day);
  QString& e = entries_[slot][month - 1][day - 1];
  e += text;
  e += kLabelSeparator;
}

// The test looks for text inside the entries, not for an equal label: "Easter" is dropped when the
// day already holds "Easter Monday / ", but "Easter Monday" is still added after "Easter / ". Both
// slots are searched, so a label spelled alike in both languages appears once.
void SetLabelTable::addSetEvent(int slot, int month, int day, const QString& text, bool noDuplicate) {
  checkIndexes(slot, month, day);
  if (noDuplicate) {
    // A literal containment test: characters of the text never act as wildcards.
    if (entries_[1][month - 1][day - 1].contains(text, Qt::CaseInsensitive) ||
        entries_[0][month - 1][day - 1].contains(text, Qt::CaseInsensitive))
      return;
  }
  append(slot, month, day, text);
}

// Turns "A / B / " into "A / B"; the separators between labels stay.
void SetLabelTable::trim() {
  for (auto& s : entries_)
    for (auto& m : s)
      for (auto& d : m)
        if (d.endsWith(QLatin1String(" / "))) d.chop(3);
}

bool SetLabelTable::operator==(const SetLabelTable& o) const {
  for (int s = 0; s < 2; ++s)
    for (int m = 0; m < 12; ++m)
      for (int d = 0; d < 31; ++d)
        if (entries_[s][m][d] != o.entries_[s][m][d]) return false;
  return true;
}

// The mask keeps the index at 0 or 1 for any slot number.
int LabelContext::languageId(int slot) const {
  const LabelLanguage& l = language[slot & 1];
  if (l.lcid != 0) return l.lcid;
  if (l.section > 0) return l.section;
  return env.systemLcid;
}

// The array order is the running order, and menuIndex ties each row to its menu item. The array is
// static, so the pointer stays valid; count may be null.
const NationalSet* nationalSets(int* count) {
  static const NationalSet sets[] = {
      {kNatBritish, "+ &British Events", setUKHolidays},
      {kNatUSA, "+ &US Events", setUSHolidays},
      {kNatCanadian, "+ &Canadian Events", setCanadianHolidays},
      {kNatDeutsche, "+ &German Events", setGermanHolidays},
      {kNatDutch, "+ Dutch Events", setDutchHolidays},
      {kNatDanish, "+ &Danish Events", setDanishHolidays},
      {kNatFrench, "+ &French Events", setFrenchHolidays},
      {kNatSpanish, "+ &Spanish Events", setSpanishHolidays},
      {kNatMexican, "+ &Mexican", setMexicanHolidays},
      {kNatIcelandic, "+ &Icelandic Events", setIcelandicHolidays},
      {kNatNorwegian, "+ &Norwegian Events", setNorwegianHolidays},
  };
  if (count) *count = int(std::size(sets));
  return sets;
}

// The order of the sets decides the order of labels sharing a day, and which one survives when a
// later set adds with the duplicate test. Slot 1 is filled only for a bilingual calendar by the
// sets run per slot here.
QStringList getSetLabels(SetLabelTable& t, const LabelContext& ctx, const MenuState& menu) {
  QStringList failures;
  // Runs one set and turns its exception into a text, so the following sets still run. Labels the
  // set added before failing stay in the table.
  auto run = [&](auto&& procedure) {
    try {
      procedure();
    } catch (const VbError& e) {
      failures << QStringLiteral("Error %1\r\n%2").arg(e.number).arg(e.description);
    } catch (const std::exception& e) {
      failures << QStringLiteral("Error 5\r\n%1").arg(QString::fromLocal8Bit(e.what()));
    }
  };
  const bool bilingual = ctx.bilingual;
  // True when just one of the two languages uses the character set. A calendar in Arabic and
  // English gets the Islamic feasts in both slots; with English and French, or Arabic twice, only
  // slot 0 is filled.
  auto exactlyOne = [&](int charSet) {
    return (ctx.language[0].charSet == charSet) != (ctx.language[1].charSet == charSet);
  };

  for (int mode = 0; mode < 3; ++mode)
    if (menu.mnuDLWeekNos[mode].checked) run([&] { setWeekLabels(t, ctx, mode); });
  if (menu.mnuDLdaylightsaving[0].checked) {
    run([&] { setDSTEurope(t, ctx, 0); });
    if (bilingual) run([&] { setDSTEurope(t, ctx, 1); });
  }
  if (menu.mnuDLdaylightsaving[1].checked) run([&] { setDSTNorthAmerica(t, ctx); });
  if (menu.mnuDLdaylightsaving[2].checked) run([&] { setDSTAustralia(t, ctx); });
  for (int i = 0; i < 2; ++i) {
    if (!menu.mnuDLChristian[i].checked) continue;
    const bool full = i == 0;
    run([&] { setChristianFeasts(t, ctx, 0, full); });
    if (bilingual) run([&] { setChristianFeasts(t, ctx, 1, full); });
  }
  if (menu.mnuDLOrthodox.checked) {
    const bool julian = menu.mnuUseJulian.checked;
    // Tells the Orthodox set whether either Western Christian item is on as well.
    const bool western = christianChecked(menu);
    run([&] { setOrthodoxFeasts(t, ctx, 0, julian, western); });
    if (bilingual) run([&] { setOrthodoxFeasts(t, ctx, 1, julian, western); });
  }
  if (menu.mnuDLIslamic.checked) {
    run([&] { setIslamicFeasts(t, ctx, 0); });
    if (bilingual && exactlyOne(kArabicCharSet)) run([&] { setIslamicFeasts(t, ctx, 1); });
  }
  if (menu.mnuDLJewish.checked) {
    run([&] { setJewishFeasts(t, ctx, 0); });
    if (bilingual && exactlyOne(kHebrewCharSet)) run([&] { setJewishFeasts(t, ctx, 1); });
  }
  int count = 0;
  const NationalSet* national = nationalSets(&count);
  for (int i = 0; i < count; ++i)
    if (menu.mnuDLNationalEvents[national[i].menuIndex].checked) run([&] { national[i].run(t, ctx); });
  return failures;
}

QStringList buildSetLabels(SetLabelTable& t, const LabelContext& ctx, const MenuState& menu) {
  // Cleared before the year test, so a year above 9999 leaves an empty table and not the labels of
  // the previous page.
  t.clear();
  // The date rules end with 9999 (a page of the year after a 9999 calendar).
  if (ctx.year > 9999) return {};
  QStringList failures = getSetLabels(t, ctx, menu);
  t.trim();
  return failures;
}

// ---- The open calendar ----

namespace {
// The failure last told, shared by the threads that draw pages, so that it is
// told once whichever draws it.
std::mutex& reportLock() {
  static std::mutex m;
  return m;
}
QString& lastReportedFailure() {
  static QString s;
  return s;
}
}  // namespace

LabelContext currentLabelContext(int year) {
  const Document& d = doc();
  LabelContext ctx;
  ctx.year = year;
  ctx.calendarType = d.CalenderType;
  for (int i = 0; i < 2; ++i) ctx.language[i] = {d.LanguageLCID[i], d.LanguageSection[i], d.LanguageCharSet[i]};
  ctx.bilingual = IsBilingual();
  ctx.easterMark = menus().mnuEasterMark.checked;
  ctx.pesachMark = menus().mnuPesachMark.checked;
  ctx.env = currentLanguageEnv();
  return ctx;
}

// A thread must call BuildAddLabels itself before it reads SetLabel, since it does not see a table
// built by another thread.
SetLabelTable& setLabels() {
  // Pages drawn on other threads build tables of their own.
  thread_local SetLabelTable table;
  return table;
}

void resetBuildErrorReport() {
  const std::lock_guard lock(reportLock());
  lastReportedFailure().clear();
}

void BuildAddLabels(int year) {
  const QStringList failures = buildSetLabels(setLabels(), currentLabelContext(year), menus());
  std::unique_lock lock(reportLock());
  if (failures.isEmpty()) {
    // A build without failures forgets the old text, so the same failure is told again if it
    // returns later.
    lastReportedFailure().clear();
    return;
  }
  // The same failure comes back on every redraw: tell the user once.
  const QString joined = failures.join(QStringLiteral("\r\n"));
  if (joined == lastReportedFailure()) return;
  lastReportedFailure() = joined;
  // The text is stored and the lock released before the message box waits for the user. Otherwise
  // other drawing threads would block on the mutex, and a redraw on this thread while the box is
  // open would lock it twice.
  lock.unlock();
  msgBox(QStringLiteral("An error occurred during building Set Events. \r\n") + joined +
             QStringLiteral("\r\nIf this error persists, try unchecking Events on Day Label menu in turn until "
                            "source is identified."),
         vbExclamation | vbOKOnly, QStringLiteral("Error Building Set Day Labels"));
}

// Makes one pass, dropping "--" and joining CR LF pairs as it goes. "a", CR, "--", LF, "b" gives
// "a b": the pair closes even across removed hyphens, as if they had been taken out first. Of
// "---" one hyphen remains.
QString shownUserLabelLine(const QString& userLabel, qsizetype maxChars, const QString& lineBreak, bool loneBreaks) {
  if (maxChars < 0) maxChars = std::numeric_limits<qsizetype>::max() - 1;
  QString out;
  bool carriageReturn = false;  // a CR waits for the LF that may follow it
  auto lone = [&](QChar c) {
    if (loneBreaks) out += lineBreak;
    else out += c;
  };
  const qsizetype n = userLabel.size();
  // The loop may run past the limit by a character or a whole lineBreak; the truncate at the end
  // cuts that off.
  for (qsizetype i = 0; i < n && out.size() <= maxChars; ++i) {
    const QChar c = userLabel[i];
    if (c == u'-' && i + 1 < n && userLabel[i + 1] == u'-') {
      ++i;
      continue;
    }
    if (carriageReturn) {
      carriageReturn = false;
      if (c == u'\n') {
        out += lineBreak;
        continue;
      }
      // The waiting CR was not followed by LF, so it is written now, before the current character,
      // to keep the order.
      lone(u'\r');
    }
    if (c == u'\r') carriageReturn = true;
    else if (c == u'\n') lone(c);
    else out += c;
  }
  if (carriageReturn) lone(u'\r');
  out.truncate(maxChars);
  return out;
}

}  // namespace dw
