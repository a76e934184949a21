#include "calendar/FeastNames.h"

#include <vector>

#include "calendar/LanguageRows.h"
#include "document/Document.h"
#include "document/PageRequest.h"
#include "language/LanguageFile.h"
#include "language/LanguageServices.h"
#include "platform/LocaleIds.h"

namespace dw {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// One row of the Easter / Christmas / Christmas Eve table. nullptr stands for
// the English name of the column, "" for the empty text. A "|" in a Christmas
// Eve name is the line break of a two-line name.
struct NameRow {
  std::vector<int> ids;
  const char* easter;
  const char* christmas;
  const char* eve;
};

const std::vector<NameRow>& nameRows() {
  static const std::vector<NameRow> rows = {
      {{1033, 2057, 3081, 4105}, "Easter", "Christmas", "Christmas|Eve"},
      {{1078}, "Paasfees", "Kersfees", "Oukersaand"},
      {{1052}, "Pashkë", "Kirishtlindjet", "Mbrâmja|e Shenjtë"},
      {{1069}, "Bazko", "Eguberri", "Gabon-gau"},
      {{1059}, "Вялікдзень", "Каляды", ""},
      {{1026}, "Великден", "Коледа", "Бъдни вечер"},
      {{1027}, "Pasqua", "Nadal", "Vigília"},
      {{2052, 4100}, "复活节", "圣诞节", nullptr},
      {{1028}, nullptr, nullptr, nullptr},
      {{1050}, "Uskrs", "Božić", "Badnja|večer"},
      {{1029}, "Velikonoce", "Vánoce", "Štědrý|den"},
      {{1030}, "Påskedag", "Juledag", "Julaften"},
      {{1043, 2067}, "Pasen", "Kerst", "Kerstavond"},
      {{1061}, "kevadpühad", "Jõulud", "Jõululaupäev"},
      {{1080}, "Páskir", "Jól", "jólaaftan"},
      {{1035}, "Pääsiäinen", "Joulu", "jouluaatto"},
      {{1036, 2060, 3084, 4108}, "Pâques", "Noël", "veille|de Noël"},
      {{1031, 2055, 3079, 4103}, "Ostern", "Weihnachten", "Heiliger|Abend"},
      {{1032}, "Πάσχα καθ.", "Χριστούγεννα", "Παρα.|Χριστουγ."},
      {{1037}, nullptr, nullptr, nullptr},
      {{1038}, "Húsvét", "Karácsony", "Szenteste"},
      {{1039}, "Páskadagur", "Jóladagur", "Aðfangadagur"},
      {{1057}, "Paskah", "Natal", ""},
      {{1040, 2064}, "Pasqua", "Natale", "Vigilia|di Natale"},
      {{1041}, "イースター", "クリスマス", nullptr},
      {{1042}, "부활절", "크리스마스", nullptr},
      {{1062}, "Lieldienas", "Ziemassvētki", ""},
      {{1063}, "Velykos", "Kalėdos", "Kūčios"},
      {{1071}, nullptr, nullptr, nullptr},
      {{1044, 2068}, "Påske", "Juledag", "Julaften"},
      {{1045}, "Wielkanoc", "Boże Narodzenie", "Wigilia"},
      {{1046, 2070}, "Páscoa", "Natal", ""},
      {{1048}, "Paşti", "Crăciun", "Ajunul|Crăciunului"},
      {{1049}, "Пасха", "Рождество", "Сочельник"},
      {{2074}, "Uskrs", "Božić", "Badnje veče"},
      {{3098}, "Васкрс", "Божић", nullptr},
      {{1051}, "Veľká noc", "Vianoce", "Štedrý|deň"},
      {{1060}, "Velika noč", "Božič", "Sveti|večer"},
      {{1034, 2058, 3082, 4106}, "Pascua", "Navidad", "Víspera|de Navidad"},
      {{1053, 2077}, "Påsk", "Jul", "julafton"},
      {{1054}, "วันเทศกาลอีสเตอร์", "วันคริสต์มาส", nullptr},
      {{1055}, "Paskalya", "Noel", ""},
      {{1058}, "Великдень", "Різдво", "Святвечір"},
      {{1066}, "Lễ Phục Sinh", "Lễ Nô-en", ""},
  };
  return rows;
}

const NameRow* findNameRow(int id) { return findLanguageRow(nameRows(), id); }

QString cell(const char* text, const char* english) {
  QString s = QString::fromUtf8(text ? text : english);
  s.replace(QLatin1Char('|'), kCrLf);
  return s;
}

// Advent table: the word for Advent, the first lines of Sundays 1..4 and the
// second line they share.
struct AdventRow {
  std::vector<int> ids;
  const char* word;
  const char* sundays[4];
  const char* secondLine;
};

const std::vector<AdventRow>& adventRows() {
  static const std::vector<AdventRow> rows = {
      {{1033, 2057, 3081, 4105}, "Advent", {"1st Sunday", "2nd Sunday", "3rd Sunday", "4th Sunday"}, "of Advent"},
      {{1043, 2067}, "Advent", {"1e zondag", "2de zondag", "3de zondag", "4de zondag"}, "van de Advent"},
      {{1031, 2055, 3079, 4103}, "Advent", {"1. Sonntag", "2. Sonntag", "3. Sonntag", "4. Sonntag"}, "im Advent"},
      {{1036, 2060, 3084, 4108},
       "Avent",
       {"1er dimanche", "2e dimanche", "3e dimanche", "4e dimanche"},
       "de l'Avent"},
      {{1040, 2064}, "Avvento", {"I Domenica", "II Domenica", "III Domenica", "IV Domenica"}, "di Avvento"},
      {{1046, 2070}, "Advento", {"I Domingo", "II Domingo", "III Domingo", "IV Domingo"}, "do Advento"},
      {{1034, 2058, 3082, 4106}, "Adviento", {"I Domingo", "II Domingo", "III Domingo", "IV Domingo"}, "de Adviento"},
      {{1030, 1044, 2068}, "Advent", {"1. Søndag", "2. Søndag", "3. Søndag", "4. Søndag"}, "i Advent"},
      {{1053, 2077}, "Advent", {"1. Söndag", "2. Söndag", "3. Söndag", "4. Söndag"}, "i Advent"},
  };
  return rows;
}

const AdventRow* findAdventRow(int id) { return findLanguageRow(adventRows(), id); }

}  // namespace

QString LanguageEnv::custom(int section, const QString& key) const {
  return customText ? customText(section, key) : getLanguageText(section, key);
}

namespace {
std::function<QString(int, const QString&)>& customReader() {
  static std::function<QString(int, const QString&)> reader;
  return reader;
}
}  // namespace

void setCustomLanguageTextReader(std::function<QString(int, const QString&)> reader) {
  customReader() = std::move(reader);
}

LanguageEnv currentLanguageEnv() {
  LanguageEnv env;
  env.customText = customReader();
  env.firstSection = doc().LanguageSection[0];
  env.sundayStart = drawnPage().weekRule();
  env.systemLcid = userDefaultLCID();
  // The generic Advent form names Sunday by its column in the displayed week.
  const int sundayColumn = env.sundayStart ? 0 : 6;
  env.sundayName = [sundayColumn] { return DayInitial(sundayColumn, false, 0); };
  return env;
}

bool isEnglishLcid(int lcid) { return lcid == 2057 || lcid == 1033 || lcid == 3081 || lcid == 4105; }

int resolveLanguageId(int language, const LanguageEnv& env) {
  if (language != 0) return language;
  return env.firstSection >= 1 ? env.firstSection : env.systemLcid;
}

QString getEasterName(int language, bool initialOnly, const LanguageEnv& env) {
  int id = resolveLanguageId(language, env);
  QString name;
  if (const NameRow* r = findNameRow(id)) {
    name = cell(r->easter, "Easter");
  } else if (id >= 1024) {
    name = QStringLiteral("Easter");
  } else {
    name = env.custom(id, QStringLiteral("EasterText"));
    if (name.isEmpty()) name = QStringLiteral("Easter");
  }
  if (!initialOnly || name.isEmpty()) return name;
  // The first character of the name itself, never half of one.
  return name.left(name.at(0).isHighSurrogate() ? 2 : 1);
}

QString getChristmasName(int language, const LanguageEnv& env) {
  int id = resolveLanguageId(language, env);
  if (const NameRow* r = findNameRow(id)) return cell(r->christmas, "Christmas");
  if (id >= 1024) return QStringLiteral("Christmas");
  QString name = env.custom(id, QStringLiteral("XmasText"));
  return name.isEmpty() ? QStringLiteral("Christmas") : name;
}

QString getChristmasEveName(int language, const LanguageEnv& env) {
  int id = resolveLanguageId(language, env);
  const QString english = QStringLiteral("Christmas") + kCrLf + QStringLiteral("Eve");
  if (isEnglishLcid(id)) return english;
  if (id < 1024) return env.custom(id, QStringLiteral("ChristmasEveText"));
  if (const NameRow* r = findNameRow(id)) return cell(r->eve, "Christmas|Eve");
  return english;
}

QString getAdventSundayName(int language, int n, const LanguageEnv& env) {
  int id = resolveLanguageId(language, env);
  if (const AdventRow* r = findAdventRow(id)) {
    if (n == 0) return QString::fromUtf8(r->word);
    if (n < 1 || n > 4) return QString();
    return QString::fromUtf8(r->sundays[n - 1]) + kCrLf + QString::fromUtf8(r->secondLine);
  }
  if (n == 0) return QStringLiteral("Advent");
  QString sunday = env.sundayName ? env.sundayName() : QStringLiteral("Sun");
  return QStringLiteral("Advent") + kCrLf + sunday + QLatin1Char(' ') + QString::number(n);
}

QString getEasterName(int language, bool initialOnly) {
  return getEasterName(language, initialOnly, currentLanguageEnv());
}
QString getChristmasName(int language) { return getChristmasName(language, currentLanguageEnv()); }
QString getChristmasEveName(int language) { return getChristmasEveName(language, currentLanguageEnv()); }
QString getAdventSundayName(int language, int n) { return getAdventSundayName(language, n, currentLanguageEnv()); }

QString getRoman(int n) {
  static const char* numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
  return n >= 1 && n <= 10 ? QString::fromLatin1(numerals[n - 1]) : QString();
}

}  // namespace dw
