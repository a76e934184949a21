// The Orthodox church year: Pascha and the feasts and fasts that move with
// it, and the fixed feasts on their Gregorian dates or, for the old
// calendar, on the Gregorian dates of their Julian-calendar days.
#include <vector>

#include "base/DateRules.h"
#include "calendar/LabelSets.h"
#include "calendar/LanguageRows.h"

namespace dw {

namespace {

// Labels one slot of a year's table with the Orthodox feasts and fasts. The entry point at the end
// gets the date of Pascha, has the names chosen for the slot's language, then places the movable
// days by their distance from Pascha and the others by month and day, converted from the Julian
// calendar on request. The Feast values tie it together: they index the name arrays, the custom
// keys and the chosen names, so a change of their order must be made in each of those arrays as
// well.
enum Feast {
  // The first four must stay first and in this order, because chooseNames uses their values
  // directly as indexes into OrthodoxRow::movable.
  Pascha, PalmSunday, Ascension, Pentecost, CleanMonday, ApostlesFast, DormitionFast, NativityFast,
  NativityTheotokos, Exaltation, PresentationTheotokos, Theophany, PresentationChrist, Annunciation,
  Transfiguration, Dormition, PeterAndPaul, NativityChrist, FeastCount
};
// Equals 17, as NativityChrist comes right after the keyed feasts. A new keyed feast belongs
// before it, with an entry in all three arrays below; an array left one entry short still compiles
// and ends in a null pointer.
constexpr int kKeyedCount = NativityChrist;  // the names a custom language file holds

// Custom-language keys of the keyed names, in Feast order.
const char* const kCustomKeys[kKeyedCount] = {
    "Pascha",           "OrthodoxPalmSunday", "OrthodoxAscension",     "OrthodoxPentecost",
    "CleanMonday",      "ApostlesFast",       "DormitionFast",         "NativityFast",
    "NativityTheotokos", "Exaltation",        "PresentationTheotokos", "Theophany",
    "PresentationChristTemple", "Annunciation", "Transfiguration",     "Dormition",
    "PeterAndPaul"};

// English names (long forms; the short forms of calendar types 1 and 9 below).
const char* const kEnglish[kKeyedCount] = {
    "Pascha",           "Palm Sunday",       "Ascension",                 "Pentecost",
    "Clean Mon. b. Great Fast", "b. Apostles' Fast", "b. Dormition Fast", "b. Nativity Fast",
    "Nativity of Theotokos", "Exaltation of the Cross", "Presentation of Theotokos", "Theophany",
    "Presentation of Our Lord", "Annunciation", "Transfiguration",        "Dormition of Theotokos",
    "St Peter and St Paul"};
// Same order as kEnglish. These texts also show through in other languages, wherever the
// language's row replaces no name for a feast.
const char* const kEnglishShort[kKeyedCount] = {
    "Pascha",         "Palm Sunday",    "Ascension",          "Pentecost",
    "Clean Mon.",     "b. Apost. Fast", "b. Dorm. Fast",      "b. Nat. Fast",
    "Nat. Theotokos", "Exaltation",     "Present. Theotokos", "Theophany",
    "Present. Our Lord", "Annunciation", "Transfiguration",   "Dormition",
    "Peter & Paul"};

// A name that replaces the English one: long form, and the short form where
// the language has one (nullptr: the long form serves both).
struct FixedName {
  // The index of the name to replace, so the entries of a list may stand in any order.
  Feast feast;
  const char* longForm;
  const char* shortForm = nullptr;
};
using FixedNames = std::vector<FixedName>;

// The names for one language, or for several ids that share them. The four movable feasts are
// always replaced, the others only as far as the further list goes.
struct OrthodoxRow {
  std::vector<int> ids;
  const char* movable[4];  // Pascha, Palm Sunday, Ascension, Pentecost; "" for none
  // Whether Pascha gets the mark when Western items are on. The other three movable feasts don't
  // depend on this flag.
  bool paschaMarked;
  // Points to one of the lists below and doesn't own it; the list must live as long as the static
  // table of rows.
  const FixedNames* further;  // nullptr: the English fixed names
};

// Replaces all thirteen names outside the movable four. With no short forms given, calendar types
// 1 and 9 show these same texts.
const FixedNames kRussian = {
    {CleanMonday, "Чистый Пн"},
    {ApostlesFast, "Петров пост"},
    {DormitionFast, "Успенский пост"},
    {NativityFast, "Рождественский пост"},
    {NativityTheotokos, "Рождество П. Богородицы"},
    {Exaltation, "Воздвижение Креста"},
    {PresentationTheotokos, "Введение во храм П. Богородицы"},
    {Theophany, "Богоявление"},
    {PresentationChrist, "Сретение Господне"},
    {Annunciation, "Благовещение"},
    {Transfiguration, "Преображение"},
    {Dormition, "Успение"},
    {PeterAndPaul, "Св. Петра и Павла"},
};
const FixedNames kBelarusian = {
    {CleanMonday, "Чысты панядзелак"},
    {ApostlesFast, "Пятроўскі пост"},
    {DormitionFast, "Успенскі пост"},
    {NativityFast, "Калядны пост"},
    {NativityTheotokos, "Нараджэнне Багародзіцы"},
    {Exaltation, "Узвіжанне Крыжа"},
    {PresentationTheotokos, "Увядзенне ў храм Багародзіцы"},
    {Theophany, "Вадохрышча"},
    {PresentationChrist, "Стрэчанне Гасподняе"},
    {Annunciation, "Благавешчанне"},
    {Transfiguration, "Праабражэнне"},
    {Dormition, "Успенне"},
    {PeterAndPaul, "Св. Пятра і Паўла"},
};
const FixedNames kBulgarian = {
    {CleanMonday, "Чист понеделник"},
    {ApostlesFast, "Петров пост"},
    {DormitionFast, "Богородичен пост"},
    {NativityFast, "Коледни пости"},
    {NativityTheotokos, "Рождество Богородично"},
    {Exaltation, "Въздвижение на Светия Кръст"},
    {PresentationTheotokos, "Въведение Богородично"},
    {Theophany, "Богоявление"},
    {PresentationChrist, "Сретение Господне"},
    {Annunciation, "Благовещение"},
    {Transfiguration, "Преображение Господне"},
    {Dormition, "Успение Богородично"},
    {PeterAndPaul, "Св. Петър и Павел"},
};
const FixedNames kUkrainian = {
    {CleanMonday, "Чистий понеділок"},
    {ApostlesFast, "Петрів піст"},
    {DormitionFast, "Успенський піст"},
    {NativityFast, "Різдвяний піст"},
    {NativityTheotokos, "Різдво Богородиці"},
    {Exaltation, "Воздвиження Хреста"},
    {PresentationTheotokos, "Введення в храм Богородиці"},
    {Theophany, "Богоявлення"},
    {PresentationChrist, "Стрітення Господнє"},
    {Annunciation, "Благовіщення"},
    {Transfiguration, "Преображення"},
    {Dormition, "Успіння"},
    {PeterAndPaul, "Св. Петра і Павла"},
};
const FixedNames kSerbian = {
    {CleanMonday, "Чисти понедељак"},
    {ApostlesFast, "Петровски пост"},
    {DormitionFast, "Госпојински пост"},
    {NativityFast, "Божићни пост"},
    {NativityTheotokos, "Мала Госпојина"},
    {Exaltation, "Крстовдан"},
    {PresentationTheotokos, "Ваведење"},
    {Theophany, "Богојављење"},
    {PresentationChrist, "Сретење Господње"},
    {Annunciation, "Благовести"},
    {Transfiguration, "Преображење"},
    {Dormition, "Велика Госпојина"},
    {PeterAndPaul, "Петровдан"},
};
const FixedNames kGreek = {
    {CleanMonday, "Καθαρά Δευτέρα"},
    {ApostlesFast, "Νηστεία των Αποστόλων"},
    {DormitionFast, "Νηστεία Κοιμήσεως"},
    {NativityFast, "Αρχή Νηστείας"},
    {NativityTheotokos, "Το Γενέθλιον της Υπεραγίας Θεοτόκου"},
    {Exaltation, "Η Ύψωσις του Τιμίου Σταυρού"},
    {PresentationTheotokos, "Τα Εισόδια Θεοτόκου"},
    {Theophany, "Θεοφάνεια"},
    {PresentationChrist, "Η Υπαπαντή του Κυρίου"},
    {Annunciation, "Ο Ευαγγελισμός της Θεοτόκου"},
    {Transfiguration, "Μεταμόρφωσις"},
    {Dormition, "Η Κοίμησις της Θεοτόκου"},
    {PeterAndPaul, "Πέτρου και Παύλου"},
};
// Entries with a third text change with the calendar type: NativityFast is "J. Noël" on types 1
// and 9 and "Jeûne de Noël" on the others.
const FixedNames kFrench = {
    {CleanMonday, "Lun. Maigre"},
    {Theophany, "Théophanie"},
    {Annunciation, "Annonciation"},
    {Transfiguration, "Transfiguration"},
    {Dormition, "l'Assomption"},
    {PresentationChrist, "Présentation au Temple du Seigneur", "Présentation du Seigneur"},
    {ApostlesFast, "Jeûne des Apôtres", "J. Apôtres"},
    {DormitionFast, "Jeûne de l'Assomption", "J. l'Assomption"},
    {NativityFast, "Jeûne de Noël", "J. Noël"},
    {NativityTheotokos, "Nativité de la Vierge", "Nat. Vierge"},
    {Exaltation, "Exaltation de la Croix", "Exaltation"},
    {PresentationTheotokos, "Entrée au Temple de la Vierge", "Entrée de la Vierge"},
    {PeterAndPaul, "St Pierre et St Paul", "Pierre et Paul"},
};
const FixedNames kGerman = {
    {NativityTheotokos, "Mariengeburt"},
    {Exaltation, "Kreuzerhöhung"},
    {Theophany, "Taufe Christi"},
    {Annunciation, "Marienverkündigung"},
    {Dormition, "Marienentschlafung"},
    {PeterAndPaul, "Petrus und Paulus"},
    {CleanMonday, "b. Großen Fastenzeit", "b. Gr. Fastenzeit"},
    {ApostlesFast, "b. Fastenzeit-Apostel", "b. Fast.-Apostel"},
    {DormitionFast, "b. Muttergottes-Fastenzeit", "b. Muttergottes-Fast."},
    {NativityFast, "b. Fastenzeit für Weihnachten", "b. Fast. für Weihnachten"},
    {PresentationTheotokos, "Marieneinführung in den Tempel", "Marieneinführung"},
    {PresentationChrist, "Darstellung des Herrn im Tempel", "Darstellung des Herrn"},
    {Transfiguration, "Verklärung des Herrn", "Verklärung"},
};
const FixedNames kRomanian = {
    {Theophany, "Bobotează"},
    {Annunciation, "Buna Vestire"},
    {Transfiguration, "Schimbarea la Faţă"},
    {Dormition, "Adormirea Maicii Domnului"},
    {CleanMonday, "Lunea Curată", "Lun. Curată"},
    {ApostlesFast, "Postul Sf. Apostoli", "Post. Apostoli"},
    {DormitionFast, "Postul Sfintei Marii", "Post. Sf. Marii"},
    {NativityFast, "Postul Naşterii Domnului", "Post. Naşterii Dom."},
    {NativityTheotokos, "Naşterea Maicii Domnului", "Naşterea M. Domnului"},
    {Exaltation, "Înălţarea Sfintei Cruci", "Înălţarea"},
    {PresentationTheotokos, "Intrarea în Biserică a Maicii Domnului", "Intrarea în Biserică"},
    {PresentationChrist, "Întâmpinarea Domnului", "Întâmpinarea"},
    {PeterAndPaul, "Sf. Apostoli Petru şi Pavel", "Petru şi Pavel"},
};
const FixedNames kSpanish = {
    {Theophany, "Bautismo del Señor"},
    {Annunciation, "Anunciación"},
    {Transfiguration, "Transfiguración"},
    {PresentationChrist, "Presentación del Señor"},
    {Dormition, "Asunción de la Virgen María"},
    {CleanMonday, "Lunes Verde", "Lun. Verde"},
    {ApostlesFast, "Ayuno de los Apóstoles", "Ay. Apóstoles"},
    {DormitionFast, "Ayuno de la Virgen María", "Ay. V. María"},
    {NativityFast, "Ayuno de Navidad", "Ay. Navidad"},
    {NativityTheotokos, "Natividad de la Virgen María", "Natividad V. María"},
    {Exaltation, "Exaltación de la Cruz", "Exaltación"},
    {PresentationTheotokos, "Presentación de la Virgen María", "Presentación V. María"},
    {PeterAndPaul, "San Pedro y San Pablo", "Pedro y Pablo"},
};
// A partial list: the eleven feasts not named here keep their English names, long or short by
// calendar type. The short lists that follow work the same way.
const FixedNames kBasque = {{Annunciation, "Deikunde"}, {Transfiguration, "Antzaldaketa"}};
const FixedNames kFinnish = {
    {Annunciation, "Ilmestyspäivä"}, {Transfiguration, "Kirkastus"}, {Exaltation, "Ristin ylentäminen"}};
const FixedNames kHungarian = {
    {Annunciation, "Gyümölcsoltó Boldogasszony"}, {Transfiguration, "Jézus színeváltozása"}};
const FixedNames kIcelandic = {
    {Theophany, "Guðsopinberun"}, {Annunciation, "Boðunardagur Maríu"}, {Transfiguration, "Ummyndun"}};
const FixedNames kNorwegian = {{Annunciation, "Maria budskapsdag"}};
const FixedNames kPortuguese = {{Annunciation, "Anunciação"}};
const FixedNames kSwedish = {{Annunciation, "Marie bebådelsedag"}, {Exaltation, "Korsets upphöjelse"}};

// Built on the first call and kept for the rest of the run, so the row pointer that chooseNames
// gets from findLanguageRow stays valid. An id listed in no row is no error: its names stay
// English.
const std::vector<OrthodoxRow>& orthodoxRows() {
  static const std::vector<OrthodoxRow> rows = {
      {{1078}, {"Pascha", "Palmsondag", "Hemelvaartdag", "Pinkster"}, true, nullptr},
      {{1052}, {"Pashkë", "Die. e Endëvet", "Të Shelbuemit", "Pentikostí"}, true, nullptr},
      {{1069}, {"Pascha", "Erramu-Egun", "Zeruratze", "Mendekoste"}, false, &kBasque},
      {{1026}, {"Великден", "Връбница", "Възнесение", "Петдесетница"}, true, &kBulgarian},
      {{1049}, {"Пасха", "Вербное Вс", "Вознесение", "Пятидесятница"}, true, &kRussian},
      {{1059}, {"Пасха", "Вербная нядзеля", "Ушэсце", "Тройца"}, true, &kBelarusian},
      {{1058}, {"Великдень", "Вербна неділя", "Вознесіння", "Трійця"}, true, &kUkrainian},
      {{3098}, {"Васкрс", "Цвети", "Вазнесење", "Духови"}, true, &kSerbian},
      {{1027}, {"Pascha", "Diumenge de Rams", "l'Ascensió", "Pentecosta"}, false, nullptr},
      {{1029}, {"Pascha", "Květná neděle", "Nanebevstoupení Páně", "Letnice"}, true, nullptr},
      {{1050, 2074}, {"Pascha", "Cveti", "Voznesenje", "Duhovi"}, false, nullptr},
      {{1030}, {"Påske", "Palmesøndag", "Kristi himmelfartsdag", "Pinse"}, true, nullptr},
      {{1043, 2067}, {"Pascha", "Palmzondag", "Hemelvaart", "Pinksteren"}, false, nullptr},
      {{1061}, {"Pascha", "", "", ""}, false, nullptr},
      {{1080}, {"Pascha", "Pálmasunnudagur", "Kristi himmalsferðardagur", ""}, false, nullptr},
      {{1035}, {"Pascha", "palmusunnuntai", "helatorstai", "helluntai"}, false, &kFinnish},
      {{1036, 2060, 3084, 4108}, {"Pascha", "Dim. des Rameaux", "Ascension", "Pentecôte"}, false, &kFrench},
      {{1031, 2055, 3079, 4103},
       {"Auferstehung Christi", "Palmsonntag", "Christi Himmelfahrt", "Pfingsten"},
       false,
       &kGerman},
      {{1032}, {"Πάσχα", "Κυρ. των Βαΐων", "Της Αναλήψεως", "Πεντηκοστή"}, true, &kGreek},
      {{1038}, {"Pascha", "virágvasárnap", "áldozócsütörtök", "Pünkösd"}, true, &kHungarian},
      {{1039}, {"Páskadagur", "Pálmasunnudagur", "Uppstigningardagur", "Hvítasunnudagur"}, true, &kIcelandic},
      {{1057}, {"Paskah", "Hari Minggu sblm Paskah", "Kenaikan Isa Almasih", "Pentakosta"}, true, nullptr},
      {{1040, 2064}, {"Pasqua", "Dom. delle Palme", "Ascensione", "Pentecoste"}, true, nullptr},
      {{1062}, {"Pascha", "Pūpolsvētdiena", "Debesbraukšanas diena", "Vasarsvētki"}, true, nullptr},
      {{1063}, {"Pascha", "Verbos", "Šeštinės", "Sekminės"}, false, nullptr},
      {{1044, 2068}, {"Påske", "Palmesøndag", "Himmelfartsdag", "Pinsedag"}, true, &kNorwegian},
      {{1045}, {"Pascha", "Niedziela Palmowa", "Wniebowstąpienie", "Zielone Świątki"}, true, nullptr},
      {{1046, 2070}, {"Páscoa", "Domingo de Ramos", "Ascensão", "Pentecostes"}, true, &kPortuguese},
      {{1048}, {"Paşti", "D Floriilor", "Ispasul", "Rusalii"}, true, &kRomanian},
      {{1051}, {"Pascha", "Kvetná nedeľa", "Nanebovstúpenie Pána", "Turíce"}, false, nullptr},
      {{1060}, {"Pascha", "Cvetna nedelja", "Vnebohod", "Binkošti"}, false, nullptr},
      {{1034, 2058, 3082, 4106}, {"Pascua", "Domingo de Ramos", "Ascensión", "Pentecostés"}, true, &kSpanish},
      {{1053, 2077}, {"Påsk", "palmsöndag", "Kristi himmelfärdsdag", "pingstdagen"}, true, &kSwedish},
      {{1055}, {"Paskalya", "Palm Pazarı", "İsa'nın göğe çıkışı", "Hamsin yortusu"}, true, nullptr},
  };
  return rows;
}

// Appended to the names of the feasts the Western set also shows when a
// Western item is on.
const QString kMark = QStringLiteral("°");

// The ids listed here have a name of their own for this feast; it comes from neither the custom
// keys nor the language rows.
QString nativityName(int id, const LanguageEnv& env) {
  switch (id) {
    case 2057: case 1033: case 3081: case 4105: return QStringLiteral("Nativity of Christ");
    case 1036: case 2060: case 3084: case 4108: return QStringLiteral("Nativité du Christ");
    case 1055: return QStringLiteral("Mesih'in doğumu");
  }
  // Any other id, custom languages included, shares its name with the ordinary Christmas label.
  return getChristmasName(id, env);
}

// Holds one text per Feast value, NativityChrist included. An empty text means there is no name to
// show.
struct Names {
  QString n[FeastCount];
};

// Builds the names in layers: English first, then the custom file or the language's row over it,
// then the marks, and last the Nativity. Marks have to follow the replacement of a name, or they
// would be overwritten with it.
Names chooseNames(int id, bool shortForms, bool western, const LanguageEnv& env) {
  Names c;
  // Leaves an empty name empty. Otherwise the bare mark would pass the emptiness test in putNamed
  // and appear as a label.
  auto mark = [&](QString& name) {
    if (western && !name.isEmpty()) name += kMark;
  };
  // Must run before the branches below, which overwrite only the names they have.
  for (int f = 0; f < kKeyedCount; ++f) c.n[f] = QString::fromUtf8(shortForms ? kEnglishShort[f] : kEnglish[f]);
  // Ids below 1024 are custom languages. What env.custom gives replaces the English text outright,
  // so an empty answer doesn't bring the English name back.
  if (id < 1024) {
    for (int f = 0; f < kKeyedCount; ++f) c.n[f] = env.custom(id, QLatin1String(kCustomKeys[f]));
    // A custom language has no paschaMarked flag; its Pascha is marked whenever Western items are
    // on.
    mark(c.n[Pascha]);
  } else if (const OrthodoxRow* row = findLanguageRow(orthodoxRows(), id)) {
    for (int f = Pascha; f <= Pentecost; ++f) c.n[f] = QString::fromUtf8(row->movable[f]);
    // Pascha is handled inside the branches because it depends on the row. An id from 1024 up
    // without a row keeps an unmarked "Pascha".
    if (row->paschaMarked) mark(c.n[Pascha]);
    // Falls back to the long form for each entry without a short one, not to the short English
    // name.
    if (row->further)
      for (const FixedName& fn : *row->further)
        c.n[fn.feast] = QString::fromUtf8(shortForms && fn.shortForm ? fn.shortForm : fn.longForm);
  }
  // Runs for all languages, English and custom included. Pascha is left out since its branch has
  // dealt with it; listing it here would mark it twice.
  for (Feast f : {PalmSunday, Ascension, Pentecost}) mark(c.n[f]);
  // The loops above stop before this entry, so it is filled here and never marked.
  c.n[NativityChrist] = nativityName(id, env);
  return c;
}

}  // namespace

// Appends to the given slot, whose language decides the names. useJulian moves the fixed feasts
// and the end of the Apostles' Fast, but not Pascha or the days counted from it. westernItems adds
// the marks and, with Gregorian dates, leaves out the Nativity.
void setOrthodoxFeasts(SetLabelTable& t, const LabelContext& ctx, int slot, bool useJulian, bool westernItems) {
  const int Y = ctx.year;
  const VbDate P = getOrthodoxEaster(Y);
  // Without a date for Pascha nothing is added, not even the fixed feasts.
  if (P == 0) return;
  const int id = ctx.languageId(slot);
  // The same two calendar types choose the short texts in the English array and in the language
  // lists.
  const bool shortForms = ctx.calendarType == 1 || ctx.calendarType == 9;
  const Names names = chooseNames(id, shortForms, westernItems, ctx.env);
  // Points into names, which must therefore stay in scope while n and putNamed are in use.
  const QString* n = names.n;

  // Skips feasts for which the language has no name, such as Pentecost for id 1080. It doesn't
  // check the year, so it is used only for dates that are bound to fall in Y.
  auto putNamed = [&](VbDate d, Feast f) {
    if (!n[f].isEmpty()) t.append(slot, d, n[f]);
  };

  // With Pascha on 5 May 2024 the offsets give Clean Monday on 18 March, Palm Sunday on 28 April,
  // Ascension on 13 June and Pentecost on 23 June.
  t.append(slot, P, n[Pascha]);
  t.append(slot, P - 48, n[CleanMonday]);
  t.append(slot, P - 7, n[PalmSunday]);
  putNamed(P + 49, Pentecost);
  putNamed(P + 39, Ascension);
  // The Apostles' Fast runs from the Monday after All Saints to Peter and
  // Paul; in a year where that feast comes first there is no fast. With the
  // Julian calendar Peter and Paul is on the Gregorian day of Julian 29 June.
  const VbDate peterAndPaul = useJulian ? julianToGregorian(Y, 6, 29) : dateSerial(Y, 6, 29);
  // In 2024 the fast would begin on 1 July. That is after the Gregorian 29 June, so no label is
  // set; with the Julian calendar the feast is on 12 July and the fast is labelled. A start on the
  // feast day itself gives no label either.
  if (P + 57 < peterAndPaul) putNamed(P + 57, ApostlesFast);

  struct Fixed {
    Feast feast;
    int month, day;
  };
  if (!useJulian) {
    // The two lists hold different days, so splitting them around the Nativity affects only the
    // order of the append calls, not where a label lands.
    static const Fixed before[] = {{PeterAndPaul, 6, 29},      {DormitionFast, 8, 1},      {NativityFast, 11, 15},
                                   {NativityTheotokos, 9, 8}, {Exaltation, 9, 14},        {PresentationTheotokos, 11, 21}};
    static const Fixed after[] = {{Theophany, 1, 6},       {PresentationChrist, 2, 2}, {Annunciation, 3, 25},
                                  {Transfiguration, 8, 6}, {Dormition, 8, 15}};
    for (const Fixed& f : before) putNamed(dateSerial(Y, f.month, f.day), f.feast);
    // The Western set labels Christmas itself.
    if (!westernItems) t.append(slot, 12, 25, n[NativityChrist]);
    for (const Fixed& f : after) putNamed(dateSerial(Y, f.month, f.day), f.feast);
    // Ends the Gregorian case; going on would label the same feasts again on their Julian days.
    return;
  }
  // Months and days here are Julian and must be converted before use. The Nativity is included
  // whatever westernItems says, since its converted day is not 25 December: Julian 25 December
  // 2023 is 7 January 2024.
  static const Fixed julian[] = {
      {Theophany, 1, 6},      {PresentationChrist, 2, 2},  {Annunciation, 3, 25},       {PeterAndPaul, 6, 29},
      {Transfiguration, 8, 6}, {DormitionFast, 8, 1},      {Dormition, 8, 15},          {NativityTheotokos, 9, 8},
      {Exaltation, 9, 14},    {NativityFast, 11, 15},      {PresentationTheotokos, 11, 21}, {NativityChrist, 12, 25}};
  for (const Fixed& f : julian) {
    if (n[f.feast].isEmpty()) continue;
    // In the years 1901 to 2099 the Gregorian date is 13 days later, so Theophany, 6 January,
    // lands on 19 January.
    VbDate g = julianToGregorian(Y, f.month, f.day);
    // For 2024 the Nativity first converts to 7 January 2025. Taking the Julian day of 2023
    // instead gives 7 January 2024, which belongs to the year being filled. Without this step the
    // year would have no Nativity label.
    if (vbYear(g) > Y && f.month >= 11) {
      // A late feast whose Julian day of this year falls in the next: the
      // one of the year before falls in this year.
      g = julianToGregorian(Y - 1, f.month, f.day);
    }
    appendInYear(t, slot, Y, g, n[f.feast]);
  }
}

}  // namespace dw
