// The Western church year: Easter and Christmas, the feasts that move with
// Easter, Epiphany, All Saints, Christmas Eve and the Sundays of Advent.
#include <vector>

#include "base/DateRules.h"
#include "calendar/HebrewCalendar.h"
#include "calendar/IslamicCalendar.h"
#include "calendar/LanguageRows.h"
#include "calendar/LabelSets.h"

namespace dw {

namespace {

// The values index every Names list, kCustomKeys and ChosenNames::name, so the order is shared: a
// new feast needs an entry at the same position in each of them. FeastCount has to stay last
// because it sizes the arrays and ends the loops.
enum Feast {
  Epiphany, AllHallows, ChristmasEve, Advent, Pentecost, MaundyThursday, GoodFriday, Ascension,
  AshWednesday, ShroveTuesday, PalmSunday, Lent, FeastCount
};

using Names = std::vector<const char*>;  // twelve names in Feast order, "" for none

// One built-in language group: the identifiers that share the row and their feast names. longForms
// must hold FeastCount entries, because chooseNames indexes it without a size check, and so must
// shortForms unless it is empty. In shortForms a nullptr falls back to the long form, whereas ""
// would replace it and so drop the feast.
struct FeastRow {
  std::vector<int> ids;
  Names longForms;
  Names shortForms;  // empty: the long forms; otherwise nullptr keeps the long form
};

// Custom-language keys, in Feast order.
const char* const kCustomKeys[FeastCount] = {
    "EpiphanyText",     "AllHallowsText",   "ChristmasEveText", "AdventText",
    "PentecostText",    "MaundyThurdayText", "GoodFridayText",  "AscensionText",
    "AshWednesdayText", "ShroveTuesdayText", "PalmSundayText",  "LentText"};

// Built on the first call and kept until the program ends, so the row pointers handed out by
// findFeastRow stay valid. The names are read back with QString::fromUtf8, so the literals must
// reach the program as UTF-8.
const std::vector<FeastRow>& feastRows() {
  static const std::vector<FeastRow> rows = {
      {{2057},
       {"Epiphany", "All Hallows", "Christmas Eve", "Advent", "Pentecost", "Maundy Thursday", "Good Friday",
        "Ascension", "Ash Wednesday", "Shrove Tuesday", "Palm Sunday", "Lent"},
       {"Epiphany", "All / Hallows", "Christmas / Eve", "Advent", "Pentecost", "Maundy / Thursday",
        "Good / Friday", "Ascension", "Ash Wed", "Shrove / Tuesday", "Palm Sun", "Lent"}},
      {{1033, 3081, 4105},
       {"Epiphany", "All Saints", "Christmas Eve", "Advent", "Pentecost", "Last Supper", "Good Friday",
        "Ascension", "Ash Wednesday", "Mardi Gras", "Palm Sunday", "Lent"},
       {"Epiphany", "All / Saints", "Christmas / Eve", "Advent", "Pentecost", "Last Supper", "Good / Friday",
        "Ascension", "Ash Wed", "Mardi / Gras", "Palm Sunday", "Lent"}},
      {{1078},
       {"Epifanie", "Allerheiligedag", "Oukersaand", "Advent", "Pinkster", "Witdonderdag", "Goeie Vrydag",
        "Hemelvaartdag", "Aswoensdag", "Karnaval", "Palmsondag", "Vastyd"},
       {}},
      {{1069},
       {"Erregeen Eguna", "Domunsanturu", "Gabon-gau", "Abendualdia", "Mendekoste", "", "Ostiral Santua",
        "Zeruratzea", "Hausterre", "Zanpantzar", "Erramu-Egun", "garizuma"},
       {}},
      {{1052},
       {"Ujit të Bekuem", "Tanë Shenjtorëvet", "Mbrâmja e Shenjtë", "", "Pentikostí", "Enj. e Madhe",
        "Pre. e Zezë", "Të Shelbuemit", "Gëzhdrija", "Mar. e të Lidhunavet", "Die. e Endëvet", "Kreshmët"},
       {}},
      {{1059},
       {"Вадохрышча", "", "", "Адвэнт", "Тройца", "Чысты чацвер", "Вялікая пятніца", "Ушэсце",
        "Попельная серада", "Масленіца", "Вербная нядзеля", "Вялікі пост"},
       {}},
      {{1026},
       {"Богоявление", "", "Бъдни вечер", "Адвент", "Петдесетница", "", "Разпети петък", "Възнесение",
        "Пепеляна сряда", "", "Връбница", "Великият пост"},
       {}},
      {{1027},
       {"Epifania", "Tots Sants", "Vigília", "Advent", "Pentecosta", "Dijous Sant", "Divendres Sant",
        "l'Ascensió", "Dimecres de Cendra", "Carnaval", "Diumenge de Rams", "quaresma"},
       {}},
      {{1029},
       {"Svátek Tří Králů", "Všech Svatých", "Štědrý den", "Advent", "Letnice", "Zelený čtvrtek",
        "Velký pátek", "Nanebevstoupení Páně", "Popeleční středa", "Masopustní úterý", "Květná neděle",
        "Půst"},
       {}},
      {{1050, 2074},
       {"Bogojavljenje", "", "Badnje veče", "Advent", "Duhovi", "Veliki četvrtak", "Veliki petak",
        "Voznesenje", "Pepelnica", "Pokladni utorak", "Cveti", "Veliki post"},
       {}},
      {{1030},
       {"Helligtrekonger", "", "Julaften", "Advent", "Pinsedag", "Skærtorsdag", "Langfredag",
        "Kristi himmelfartsdag", "Askeonsdag", "Karneval", "Palmesøndag", "fastetid"},
       {}},
      {{1043, 2067},
       {"Driekoningen", "Allerheiligen", "Kerstavond", "Advent", "Pinksteren", "Witte Donderdag",
        "Goede Vrijdag", "Hemelvaart", "Aswoensdag", "Vastenavond", "Palmzondag", "vastentijd"},
       {nullptr, nullptr, nullptr, nullptr, nullptr, "Witte / Donderdag", "Goede / Vrijdag", nullptr, nullptr,
        nullptr, nullptr, nullptr}},
      {{1061}, {"", "", "Jõululaupäev", "advent", "", "", "", "", "", "", "", ""}, {}},
      {{1080},
       {"", "", "jólaaftan", "jólaføsta", "", "", "langafríggjadagur", "Kristi himmalsferðardagur", "",
        "týsdagur í føstuinngangi", "pálmasunnudagur", "langaføsta"},
       {}},
      {{1035},
       {"loppiainen", "Pyhäinpäivä", "jouluaatto", "adventti", "helluntai", "kiirastorstai", "pitkäperjantai",
        "helatorstai", "Tuhkakeskiviikko", "Laskiaistiistai", "palmusunnuntai", "paastonaika"},
       {}},
      {{1036, 2060, 3084, 4108},
       {"Fête des Rois", "La Toussaint", "veille de Noël", "Avent", "Pentecôte", "Jeudi Saint",
        "Vendredi Saint", "l'Ascension", "Mer. des Cendres", "Mardi Gras", "Dim. des Rameaux", "carême"},
       {"Fête des / Rois", nullptr, "veille de / Noël", nullptr, nullptr, "Jeudi / Saint", "Vendredi / Saint",
        nullptr, "Mer. des / Cendres", "Mardi / Gras", "Dim. des / Rameaux", nullptr}},
      {{1031, 2055, 3079, 4103},
       {"Heilige 3 Könige", "Allerheiligen", "Heiliger Abend", "Advent", "Pfingsten", "Gründonnerstag",
        "Karfreitag", "Christi Himmelfahrt", "Aschermittwoch", "Karneval", "Palmsonntag", "fastenzeit"},
       {"Heilige 3 / Könige", nullptr, "Heiliger / Abend", nullptr, nullptr, nullptr, nullptr,
        "Christi / Himmelfahrt", "Ascher / mittwoch", nullptr, nullptr, nullptr}},
      {{1032},
       {"Θεοφάνια", "", "Παρα. Χριστουγ.", "", "Πεντηκοστή", "", "Μεγάλη Παρασκευή", "Της Αναλήψεως", "",
        "", "Κυρ. των Βαΐων", "Σαρακοστή"},
       {}},
      {{1038},
       {"vízkereszt", "mindenszentek", "szenteste", "Advent", "Pünkösd", "nagycsütörtök", "nagypéntek",
        "áldozócsütörtök", "hamvazószerda", "húshagyókedd", "virágvasárnap", "nagyböjt"},
       {}},
      {{1039},
       {"þrettándi í jólum", "", "Aðfangadagur", "aðventa", "Hvítasunnudagur", "Skírdagur",
        "Föstudagurinn langi", "Uppstigningardagur", "Öskudagur", "Sprengidagur", "Pálmasunnudagur",
        "langafasta"},
       {}},
      {{1057},
       {"", "", "Malam Natal", "", "Pentakosta", "", "Jumat Agung", "Kenaikan Isa Almasih",
        "Rabu Abu", "", "Minggu Palma", "Prapaskah"},
       {}},
      {{1040, 2064},
       {"Epifania", "Tutti i Santi", "Vigilia di Natale", "Avvento", "Pentecoste", "Giovedì Santo",
        "Venerdì Santo", "Ascensione", "Mer. delle Ceneri", "Carnevale", "Dom. delle Palme", "quaresima"},
       {nullptr, nullptr, "Vigilia di / Natale", nullptr, nullptr, "Giovedì / Santo", "Venerdì / Santo", nullptr,
        "Mer. delle / Ceneri", nullptr, "Dom. delle / Palme", nullptr}},
      {{1062},
       {"Epifānija", "Visu svēto diena", "", "Advente", "Vasarsvētki", "", "Lielā piektdiena",
        "Debesbraukšanas diena", "Pelnu diena", "Karnevāls", "Pūpolsvētdiena", "Lielais gavēnis"},
       {}},
      {{1063},
       {"Trys karaliai", "Visų šventųjų diena", "Kūčios", "advento", "Sekminės", "Didysis ketvirtadienis",
        "Didysis penktadienis", "Šeštinės", "", "Užgavėnės", "Verbos", "gavėnia"},
       {}},
      {{1044, 2068},
       {"Helligtrekongersdag", "Allehelgens", "Julaften", "Advent", "Pinsedag", "Skjærtorsdag", "Langfredag",
        "Kristi Himmelfartsdag", "Askeonsdag", "Karneval", "Palmesøndag", "Fastetiden"},
       {}},
      {{1045},
       {"Trzech Króli", "Wszystkich Świętych", "Wigilia", "Adwent", "Zielone Świątki", "Wielki Czwartek",
        "Wielki Piątek", "Wniebowstąpienie", "Środa Popielcowa", "Ostatki", "Niedziela Palmowa", "Wielki Post"},
       {}},
      {{1046, 2070},
       {"Epifania", "Todos os Santos", "Véspera de Natal", "Advento", "Pentecostes", "Ceia do Senhor",
        "Paixão do Senhor", "Ascensão", "Quarta-feira de Cinzas", "Carnaval", "Domingo de Ramos", "quaresma"},
       {}},
      {{1048},
       {"Bobotează", "Sărbătoarea tuturor sfinţilor", "Ajunul Crăciunului", "Postul Crăciunului",
        "Rusalii (kat.)", "Joia Mare (kat.)", "Vinerea Patimilor (kat.)", "Ispasul (kat.)",
        "Prima miercuri din păresimi", "carnaval", "D Floriilor (kat.)", "post"},
       {}},
      {{1049},
       {"Крещение", "", "Сочельник", "Адвент", "Пятидесятница", "Великий Четверг", "Страстная",
        "Вознесение", "Пепельная среда", "Марди гра", "Вербное воскресенье", "Великий пост"},
       {}},
      {{1051},
       {"Traja králi", "Všetkých svätých", "Štedrý deň", "", "", "", "Veľký piatok", "", "", "", "", ""}, {}},
      {{1060},
       {"Sveti trije kralji", "Vsi sveti", "Sveti večer", "", "", "", "Veliki petek", "", "", "",
        "Cvetna nedelja", "Postni čas"},
       {}},
      {{1034, 2058, 3082, 4106},
       {"los Reyes Magos", "Todos los Santos", "Víspera de Navidad", "Adviento", "Pentecostés", "Jueves Santo",
        "Viernes Santo", "Ascensión", "Miércoles de Ceniza", "Carnaval", "Domingo de Ramos", "cuaresma"},
       {"los Reyes / Magos", "Todos los / Santos", "Víspera de / Navidad", nullptr, nullptr, "Jueves / Santo",
        "Viernes / Santo", nullptr, "Miércoles / de Ceniza", nullptr, "Domingo / de Ramos", nullptr}},
      {{1053, 2077},
       {"trettondagen", "Allhelgonadag", "julafton", "advent", "pingstdagen", "skärtorsdag", "långfredag",
        "Kristi himmelsfärdsdag", "askonsdagen", "fettisdag", "palmsöndag", "fastan"},
       {}},
      {{1055},
       {"", "", "", "", "Hamsin yortusu", "", "Paskalyadan önceki cuma", "İsa'nın göğe çıkışı",
        "Paskalyadan önceki perhizin ilk çarşambası", "", "", "Büyük perhiz"},
       {}},
      {{1058},
       {"Водохреще", "", "Святвечір", "Адвент", "Трійця", "Чистий четвер", "Страсна п'ятниця", "Вознесіння",
        "Попільна середа", "Масниця", "Вербна неділя", "Великий піст"},
       {}},
      {{1066},
       {"", "", "Đêm Nô-en", "", "Lễ Hiện Xuống", "", "", "Lễ Thăng Thiên", "", "", "Lễ Lá", "Mùa chay"}, {}},
  };
  return rows;
}

// The generic row of every other built-in identifier.
const FeastRow& genericRow() {
  // Has no ids and stays out of feastRows(), so chooseNames can tell a real match from this
  // fallback.
  static const FeastRow row = {
      {},
      {"Epiphany", "All Saints", "Christmas Eve", "Advent", "Pentecost", "Last Supper", "Good Friday",
       "Ascension", "Ash Wednesday", "Shrove Tuesday", "Palm Sunday", "Lent"},
      {"Epiphany", "All / Saints", "Christmas / Eve", "Advent", "Pentecost", "Last / Supper", "Good / Friday",
       "Ascension", "Ash Wed", "Shrove / Tuesday", "Palm / Sunday", "Lent"}};
  return row;
}

const FeastRow* findFeastRow(int id) { return findLanguageRow(feastRows(), id); }

// The names for one slot after the choice of language and form. An empty entry means there is no
// name for the feast, and setChristianFeasts tests for that before each use.
struct ChosenNames {
  QString name[FeastCount];
  bool generic = false;  // fell through to the generic English row
};

// Picks the names in three steps: identifiers below 1024 read the custom-language texts from env,
// others take their row in feastRows(), and those without a row get genericRow() with generic set.
ChosenNames chooseNames(int id, bool shortForms, const LanguageEnv& env) {
  ChosenNames c;
  // Custom languages have one text per feast, so shortForms plays no part here. generic stays
  // false, which lets a custom second language get past the early return in setChristianFeasts.
  if (id < 1024) {
    for (int f = 0; f < FeastCount; ++f) c.name[f] = env.custom(id, QLatin1String(kCustomKeys[f]));
    return c;
  }
  const FeastRow* row = findFeastRow(id);
  if (!row) {
    row = &genericRow();
    c.generic = true;
  }
  for (int f = 0; f < FeastCount; ++f) {
    const char* text = row->longForms[f];
    // The empty() test must come before the index, since many rows have no short list at all. For
    // 1043 in short form, MaundyThursday becomes "Witte / Donderdag", while Epiphany has nullptr
    // there and keeps "Driekoningen".
    if (shortForms && !row->shortForms.empty() && row->shortForms[f]) text = row->shortForms[f];
    c.name[f] = QString::fromUtf8(text);
  }
  return c;
}

}  // namespace

// Writes one language's labels for ctx.year into the given slot; full adds the Sundays of Advent
// and the first five of Lent. Slot 0 has to be filled before slot 1, because the Advent step looks
// at the slot 0 text to avoid repeating a name.
void setChristianFeasts(SetLabelTable& t, const LabelContext& ctx, int slot, bool full) {
  const int Y = ctx.year;
  // Easter as a day count, so the movable feasts below are plain additions. For 2024 it is 31
  // March: E - 46 is 14 February, E - 2 is 29 March, E + 39 is 9 May and E + 49 is 19 May.
  const VbDate E = getEaster(Y);
  const int id = ctx.languageId(slot);
  const int charSet = ctx.language[slot & 1].charSet;
  // A second language with a Hebrew or Arabic character set gets none of these labels, not even
  // Easter and Christmas; in slot 0 the same character set does not stop them.
  if (slot == 1 && (charSet == kHebrewCharSet || charSet == kArabicCharSet)) return;

  const bool shortForms = ctx.calendarType == kLineCalendarType;
  const ChosenNames names = chooseNames(id, shortForms, ctx.env);
  const QString* n = names.name;
  // Easter and Christmas in the slot's own language (its locale, else its
  // custom language), also for a custom second language.
  if (!ctx.easterMark) t.append(slot, E, getEasterName(id, false, ctx.env));
  t.append(slot, 12, 25, getChristmasName(id, ctx.env));
  // Has to follow Easter and Christmas: a second language without a row of its own keeps those
  // two, but the generic English names are not added beside the first language. In slot 0 the
  // generic names are used.
  if (slot == 1 && names.generic) return;

  // The three feasts with a fixed month and day pass false as the last argument; those counted
  // from Easter or from Christmas pass true.
  if (!n[Epiphany].isEmpty()) t.addSetEvent(slot, 1, 6, n[Epiphany], false);
  if (!n[AllHallows].isEmpty()) t.addSetEvent(slot, 11, 1, n[AllHallows], false);
  if (!n[ChristmasEve].isEmpty()) t.addSetEvent(slot, 12, 24, n[ChristmasEve], false);

  if (full && !n[Advent].isEmpty()) {
    VbDate christmas = dateSerial(Y, 12, 25);
    // Counted from Monday, the weekday is 1 to 7, so s4 is the Sunday before Christmas and never
    // Christmas Day itself. In 2024 25 December is a Wednesday (3), giving the 22nd; in 2022 it is
    // a Sunday (7), giving the 18th.
    VbDate s4 = christmas - vbWeekday(christmas, vbMonday);
    // One look at the fourth Sunday decides for all four. The name counts as present when the slot
    // 0 text contains it in any letter case, so "Advent" is not repeated beside "Advento", whereas
    // "Advento" is still added beside "Advent".
    if (!t.at(0, vbMonth(s4), vbDay(s4)).contains(n[Advent], Qt::CaseInsensitive)) {
      // Runs backwards from the fourth Sunday: i = 1 writes number 4 on s4, i = 4 writes number 1
      // three weeks earlier. For 2024 that is 22 December back to 1 December.
      for (int i = 1; i <= 4; ++i)
        t.addSetEvent(slot, s4 - 7 * (i - 1), n[Advent] + QLatin1Char(' ') + getRoman(5 - i), true);
    }
  }

  if (!n[Pentecost].isEmpty()) t.addSetEvent(slot, E + 49, n[Pentecost], true);
  if (!n[Ascension].isEmpty()) t.addSetEvent(slot, E + 39, n[Ascension], true);
  if (!n[GoodFriday].isEmpty()) t.addSetEvent(slot, E - 2, n[GoodFriday], true);
  // Left out on the line calendar and on type 1 even when the language has a name for it.
  if (!n[MaundyThursday].isEmpty() && !shortForms && ctx.calendarType != 1)
    t.addSetEvent(slot, E - 3, n[MaundyThursday], true);
  // 46 days are the 40 days of Lent plus its six Sundays, which are not counted as fast days.
  if (!n[AshWednesday].isEmpty()) t.addSetEvent(slot, E - 46, n[AshWednesday], true);
  if (!n[ShroveTuesday].isEmpty()) t.addSetEvent(slot, E - 47, n[ShroveTuesday], true);

  // Without a name for Palm Sunday the day is labelled as the sixth Sunday of Lent, whether or not
  // full is set. Row 1055 is such a case and gives "Büyük perhiz 6".
  if (!n[PalmSunday].isEmpty()) t.addSetEvent(slot, E - 7, n[PalmSunday], true);
  else if (!n[Lent].isEmpty()) t.addSetEvent(slot, E - 7, n[Lent] + QStringLiteral(" 6"), true);

  if (full && !n[Lent].isEmpty()) {
    // Both lists run from the fifth Sunday to the first because the loop walks away from Easter;
    // entry i must match the number 5 - i used for other languages.
    static const char* const longOrdinals[] = {"5th Sunday of Lent", "4th Sunday of Lent", "3rd Sunday of Lent",
                                               "2nd Sunday of Lent", "1st Sunday of Lent"};
    static const char* const shortOrdinals[] = {"5th Sun / of Lent", "4th Sun / of Lent", "3rd Sun / of Lent",
                                                "2nd Sun / of Lent", "1st Sun / of Lent"};
    // With the English wording the Lent name itself is not printed, but it still has to be
    // non-empty to get here. Type 9 uses name and number in English too, for example "Lent 5".
    const bool english = isEnglishLcid(id) && ctx.calendarType != 9;
    // i = 0 is the Sunday before Palm Sunday and i = 4 the first Sunday of Lent, six weeks before
    // Easter. For 2024 these are 17 March (5) and 18 February (1).
    for (int i = 0; i < 5; ++i) {
      QString text = english ? QString::fromLatin1(shortForms ? shortOrdinals[i] : longOrdinals[i])
                             : n[Lent] + QLatin1Char(' ') + QString::number(5 - i);
      t.addSetEvent(slot, E - 14 - 7 * i, text, true);
    }
  }
}

}  // namespace dw
