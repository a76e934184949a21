/*
 * Translates between Windows locale numbers and Qt locales through one constant table sorted by
 * number. A lookup by number is a binary search, while a lookup by QLocale walks the table,
 * building a QLocale from each tag and noting fallbacks on the way. Number 0 stands for the user's
 * default locale: it is resolved through that walk, remembered per thread, and then searched like
 * any other number. The conversion back to a QLocale and the test for Qt data both start from the
 * binary search. The table does not change once built, so pointers to its entries stay valid.
 */
#include "platform/LocaleIds.h"

#include "platform/CharSets.h"
#include <algorithm>

namespace dw {

namespace {

// Character set of an ANSI code page, as the Windows font tables give it.
constexpr int cs(int ansi) {
  switch (ansi) {
    case 1250: return kEastEuropeanCharSet;
    case 1251: return kRussianCharSet;
    case 1253: return kGreekCharSet;
    case 1254: return kTurkishCharSet;
    case 1255: return kHebrewCharSet;
    case 1256: return kArabicCharSet;
    case 1257: return kBalticCharSet;
    case 1258: return kVietnameseCharSet;
    case 874: return kThaiCharSet;
    case 932: return kJapaneseCharSet;
    case 936: return kSimplifiedChineseCharSet;
    case 949: return kHangeulCharSet;
    case 950: return kTraditionalChineseCharSet;
    // Takes in both 1252 and 0 (no ANSI code page), so German and Hindi both end up with character
    // set 0. Only ansiCodePage tells the two cases apart.
    default: return 0;
  }
}

// Derives the last field from the ANSI code page, so that the two cannot disagree within a row:
// 1251 in a row brings kRussianCharSet with it. The OEM page has no part in it.
#define L(id, tag, eng, ab, ansi, oem) LocaleId{id, tag, eng, ab, ansi, oem, cs(ansi)}

// Rows must stay in ascending LCID order, because findLocaleId searches by halves. The order also
// decides which row lcidForLocale falls back on: the first row of a language wins, so English
// without a better match is 1033 and German is 1031. A tag may occur twice (es-ES is both 1034 and
// 3082), and then the lower number is the one found for a locale. Every tag needs a "-" after its
// language code, since hasLocaleData cuts the tag there.
const std::vector<LocaleId> kTable = {
    L(1025, "ar-SA", "Arabic (Saudi Arabia)", "ARA", 1256, 720),
    L(1026, "bg-BG", "Bulgarian", "BGR", 1251, 866),
    L(1027, "ca-ES", "Catalan", "CAT", 1252, 850),
    L(1028, "zh-Hant-TW", "Chinese (Taiwan)", "CHT", 950, 950),
    L(1029, "cs-CZ", "Czech", "CSY", 1250, 852),
    L(1030, "da-DK", "Danish", "DAN", 1252, 850),
    L(1031, "de-DE", "German (Germany)", "DEU", 1252, 850),
    L(1032, "el-GR", "Greek", "ELL", 1253, 737),
    L(1033, "en-US", "English (United States)", "ENU", 1252, 437),
    L(1034, "es-ES", "Spanish (Traditional Sort)", "ESP", 1252, 850),
    L(1035, "fi-FI", "Finnish", "FIN", 1252, 850),
    L(1036, "fr-FR", "French (France)", "FRA", 1252, 850),
    L(1037, "he-IL", "Hebrew", "HEB", 1255, 862),
    L(1038, "hu-HU", "Hungarian", "HUN", 1250, 852),
    L(1039, "is-IS", "Icelandic", "ISL", 1252, 850),
    L(1040, "it-IT", "Italian (Italy)", "ITA", 1252, 850),
    L(1041, "ja-JP", "Japanese", "JPN", 932, 932),
    L(1042, "ko-KR", "Korean", "KOR", 949, 949),
    L(1043, "nl-NL", "Dutch (Netherlands)", "NLD", 1252, 850),
    L(1044, "nb-NO", "Norwegian (Bokmal)", "NOR", 1252, 850),
    L(1045, "pl-PL", "Polish", "PLK", 1250, 852),
    L(1046, "pt-BR", "Portuguese (Brazil)", "PTB", 1252, 850),
    L(1047, "rm-CH", "Romansh", "RMC", 1252, 850),
    L(1048, "ro-RO", "Romanian", "ROM", 1250, 852),
    L(1049, "ru-RU", "Russian", "RUS", 1251, 866),
    L(1050, "hr-HR", "Croatian", "HRV", 1250, 852),
    L(1051, "sk-SK", "Slovak", "SKY", 1250, 852),
    L(1052, "sq-AL", "Albanian", "SQI", 1250, 852),
    L(1053, "sv-SE", "Swedish", "SVE", 1252, 850),
    L(1054, "th-TH", "Thai", "THA", 874, 874),
    L(1055, "tr-TR", "Turkish", "TRK", 1254, 857),
    L(1056, "ur-PK", "Urdu", "URD", 1256, 720),
    L(1057, "id-ID", "Indonesian", "IND", 1252, 850),
    L(1058, "uk-UA", "Ukrainian", "UKR", 1251, 866),
    L(1059, "be-BY", "Belarusian", "BEL", 1251, 866),
    L(1060, "sl-SI", "Slovenian", "SLV", 1250, 852),
    L(1061, "et-EE", "Estonian", "ETI", 1257, 775),
    L(1062, "lv-LV", "Latvian", "LVI", 1257, 775),
    L(1063, "lt-LT", "Lithuanian", "LTH", 1257, 775),
    L(1065, "fa-IR", "Farsi", "FAR", 1256, 720),
    L(1066, "vi-VN", "Vietnamese", "VIT", 1258, 1258),
    L(1067, "hy-AM", "Armenian", "HYE", 0, 1),
    L(1068, "az-Latn-AZ", "Azeri (Latin)", "AZE", 1254, 857),
    L(1069, "eu-ES", "Basque", "EUQ", 1252, 850),
    L(1071, "mk-MK", "FYRO Macedonian", "MKI", 1251, 866),
    L(1078, "af-ZA", "Afrikaans", "AFK", 1252, 850),
    L(1079, "ka-GE", "Georgian", "KAT", 0, 1),
    L(1080, "fo-FO", "Faroese", "FOS", 1252, 850),
    L(1081, "hi-IN", "Hindi", "HIN", 0, 1),
    L(1082, "mt-MT", "Maltese", "MLT", 0, 1),
    L(1086, "ms-MY", "Malay (Malaysia)", "MSL", 1252, 850),
    L(1087, "kk-KZ", "Kazakh", "KKZ", 1251, 866),
    L(1088, "ky-KG", "Kyrgyz", "KYR", 1251, 866),
    L(1089, "sw-KE", "Swahili", "SWK", 1252, 437),
    L(1091, "uz-Latn-UZ", "Uzbek (Latin)", "UZB", 1254, 857),
    L(1092, "tt-RU", "Tatar", "TTT", 1251, 866),
    L(1093, "bn-IN", "Bengali (India)", "BNG", 0, 1),
    L(1094, "pa-IN", "Punjabi", "PAN", 0, 1),
    L(1095, "gu-IN", "Gujarati", "GUJ", 0, 1),
    L(1096, "or-IN", "Oriya", "ORI", 0, 1),
    L(1097, "ta-IN", "Tamil", "TAM", 0, 1),
    L(1098, "te-IN", "Telugu", "TEL", 0, 1),
    L(1099, "kn-IN", "Kannada", "KAN", 0, 1),
    L(1100, "ml-IN", "Malayalam (India)", "MYM", 0, 1),
    L(1102, "mr-IN", "Marathi", "MAR", 0, 1),
    L(1103, "sa-IN", "Sanskrit", "SAN", 0, 1),
    L(1104, "mn-MN", "Mongolian", "MON", 1251, 866),
    L(1106, "cy-GB", "Welsh", "CYM", 1252, 850),
    L(1110, "gl-ES", "Galician", "GLC", 1252, 850),
    L(1111, "kok-IN", "Konkani", "KNK", 0, 1),
    L(1114, "syr-SY", "Syriac", "SYR", 0, 1),
    L(1125, "dv-MV", "Divehi", "DIV", 0, 1),
    L(2049, "ar-IQ", "Arabic (Iraq)", "ARI", 1256, 720),
    L(2052, "zh-Hans-CN", "Chinese (PRC)", "CHS", 936, 936),
    L(2055, "de-CH", "German (Switzerland)", "DES", 1252, 850),
    L(2057, "en-GB", "English (United Kingdom)", "ENG", 1252, 850),
    L(2058, "es-MX", "Spanish (Mexico)", "ESM", 1252, 850),
    L(2060, "fr-BE", "French (Belgium)", "FRB", 1252, 850),
    L(2064, "it-CH", "Italian (Switzerland)", "ITS", 1252, 850),
    L(2067, "nl-BE", "Dutch (Belgium)", "NLB", 1252, 850),
    L(2068, "nn-NO", "Norwegian (Nynorsk)", "NON", 1252, 850),
    L(2070, "pt-PT", "Portuguese (Portugal)", "PTG", 1252, 850),
    L(2074, "sr-Latn-RS", "Serbian (Latin)", "SRL", 1250, 852),
    L(2077, "sv-FI", "Swedish (Finland)", "SVF", 1252, 850),
    L(2092, "az-Cyrl-AZ", "Azeri (Cyrillic)", "AZC", 1251, 866),
    L(2108, "ga-IE", "Irish", "IRE", 1252, 850),
    L(2110, "ms-BN", "Malay (Brunei Darussalam)", "MSB", 1252, 850),
    L(2115, "uz-Cyrl-UZ", "Uzbek (Cyrillic)", "UZC", 1251, 866),
    L(3073, "ar-EG", "Arabic (Egypt)", "ARE", 1256, 720),
    L(3076, "zh-Hant-HK", "Chinese (Hong Kong S.A.R.)", "ZHH", 950, 950),
    L(3079, "de-AT", "German (Austria)", "DEA", 1252, 850),
    L(3081, "en-AU", "English (Australia)", "ENA", 1252, 850),
    L(3082, "es-ES", "Spanish (International Sort)", "ESN", 1252, 850),
    L(3084, "fr-CA", "French (Canada)", "FRC", 1252, 850),
    L(3098, "sr-Cyrl-RS", "Serbian (Cyrillic)", "SRB", 1251, 855),
    L(4097, "ar-LY", "Arabic (Libya)", "ARL", 1256, 720),
    L(4100, "zh-Hans-SG", "Chinese (Singapore)", "ZHI", 936, 936),
    L(4103, "de-LU", "German (Luxembourg)", "DEL", 1252, 850),
    L(4105, "en-CA", "English (Canada)", "ENC", 1252, 850),
    L(4106, "es-GT", "Spanish (Guatemala)", "ESG", 1252, 850),
    L(4108, "fr-CH", "French (Switzerland)", "FRS", 1252, 850),
    L(5121, "ar-DZ", "Arabic (Algeria)", "ARG", 1256, 720),
    L(5124, "zh-Hant-MO", "Chinese (Macau S.A.R.)", "ZHM", 950, 950),
    L(5127, "de-LI", "German (Liechtenstein)", "DEC", 1252, 850),
    L(5129, "en-NZ", "English (New Zealand)", "ENZ", 1252, 850),
    L(5130, "es-CR", "Spanish (Costa Rica)", "ESC", 1252, 850),
    L(5132, "fr-LU", "French (Luxembourg)", "FRL", 1252, 850),
    L(6145, "ar-MA", "Arabic (Morocco)", "ARM", 1256, 720),
    L(6153, "en-IE", "English (Ireland)", "ENI", 1252, 850),
    L(6154, "es-PA", "Spanish (Panama)", "ESA", 1252, 850),
    L(6156, "fr-MC", "French (Monaco)", "FRM", 1252, 850),
    L(7169, "ar-TN", "Arabic (Tunisia)", "ART", 1256, 720),
    L(7177, "en-ZA", "English (South Africa)", "ENS", 1252, 437),
    L(7178, "es-DO", "Spanish (Dominican Republic)", "ESD", 1252, 850),
    L(8193, "ar-OM", "Arabic (Oman)", "ARO", 1256, 720),
    L(8201, "en-JM", "English (Jamaica)", "ENJ", 1252, 850),
    L(8202, "es-VE", "Spanish (Venezuela)", "ESV", 1252, 850),
    L(9217, "ar-YE", "Arabic (Yemen)", "ARY", 1256, 720),
    L(9226, "es-CO", "Spanish (Colombia)", "ESO", 1252, 850),
    L(10241, "ar-SY", "Arabic (Syria)", "ARS", 1256, 720),
    L(10249, "en-BZ", "English (Belize)", "ENL", 1252, 850),
    L(10250, "es-PE", "Spanish (Peru)", "ESR", 1252, 850),
    L(11265, "ar-JO", "Arabic (Jordan)", "ARJ", 1256, 720),
    L(11273, "en-TT", "English (Trinidad)", "ENT", 1252, 850),
    L(11274, "es-AR", "Spanish (Argentina)", "ESS", 1252, 850),
    L(12289, "ar-LB", "Arabic (Lebanon)", "ARB", 1256, 720),
    L(12297, "en-ZW", "English (Zimbabwe)", "ENW", 1252, 437),
    L(12298, "es-EC", "Spanish (Ecuador)", "ESF", 1252, 850),
    L(13313, "ar-KW", "Arabic (Kuwait)", "ARK", 1256, 720),
    L(13321, "en-PH", "English (Republic of the Philippines)", "ENP", 1252, 437),
    L(13322, "es-CL", "Spanish (Chile)", "ESL", 1252, 850),
    L(14337, "ar-AE", "Arabic (U.A.E.)", "ARU", 1256, 720),
    L(14346, "es-UY", "Spanish (Uruguay)", "ESY", 1252, 850),
    L(15361, "ar-BH", "Arabic (Bahrain)", "ARH", 1256, 720),
    L(15370, "es-PY", "Spanish (Paraguay)", "ESZ", 1252, 850),
    L(16385, "ar-QA", "Arabic (Qatar)", "ARQ", 1256, 720),
    L(16394, "es-BO", "Spanish (Bolivia)", "ESB", 1252, 850),
    L(17418, "es-SV", "Spanish (El Salvador)", "ESE", 1252, 850),
    L(18442, "es-HN", "Spanish (Honduras)", "ESH", 1252, 850),
    L(19466, "es-NI", "Spanish (Nicaragua)", "ESI", 1252, 850),
    L(20490, "es-PR", "Spanish (Puerto Rico)", "ESU", 1252, 850),
};
#undef L

}  // namespace

const std::vector<LocaleId>& localeIdTable() { return kTable; }

// The pointer given back points into the table; callers neither own nor free it.
const LocaleId* findLocaleId(int lcid) {
  // userDefaultLCID falls back to 1033 and so does not give 0 here. It reads the table by way of
  // lcidForLocale, not through this function, so the two do not call each other in a circle.
  if (lcid == 0) lcid = userDefaultLCID();
  auto it = std::lower_bound(kTable.begin(), kTable.end(), lcid,
                             [](const LocaleId& e, int id) { return e.lcid < id; });
  // lower_bound stops at the first row that is not smaller, which need not be the number asked
  // for: 1064 is not in the table and lands on 1065, and 20491 lands on the end. Both give
  // nullptr.
  return it != kTable.end() && it->lcid == lcid ? &*it : nullptr;
}

// An exact match of language, script and territory ends the walk at once. Otherwise the whole
// table is read and the better of two fallbacks is taken. Each step builds a QLocale from text,
// which is why userDefaultLCID keeps its result.
int lcidForLocale(const QLocale& locale) {
  // The C locale names no language to look for; userDefaultLCID turns this 0 into 1033.
  if (locale.language() == QLocale::C) return 0;
  const LocaleId* sameTerritory = nullptr;
  const LocaleId* sameLanguage = nullptr;
  for (const LocaleId& e : kTable) {
    QLocale l(QString::fromLatin1(e.name));
    if (l.language() != locale.language()) continue;
    bool scriptOk = l.script() == locale.script();
    // de-CH passes over 1031 (de-DE), which is only noted as a fallback, and returns here at 2055.
    if (scriptOk && l.territory() == locale.territory()) return e.lcid;
    // Reached with the same territory only when the script differs, as the exact match has already
    // returned. The first such row is kept.
    if (!sameTerritory && l.territory() == locale.territory()) sameTerritory = &e;
    // The first row of the same language and script, whatever its territory: en-IN has no row of
    // its own and gets 1033.
    if (!sameLanguage && scriptOk) sameLanguage = &e;
  }
  // Territory goes before script: Simplified Chinese for Hong Kong gets 3076 (zh-Hant-HK),
  // although 2052 (zh-Hans-CN) has the right script.
  if (sameTerritory) return sameTerritory->lcid;
  if (sameLanguage) return sameLanguage->lcid;
  // Also reached when the language is in the table but only with another script and another
  // territory, as for Punjabi in Arabic script in Pakistan against the row pa-IN.
  return 0;
}

int userDefaultLCID() {
  // Asked for on every name of locale 0: remembered per default locale, by
  // each thread that asks.
  thread_local qint64 lastLocale = -1;
  // 0 means nothing is remembered yet. A found result is never 0, because of the 1033 below.
  thread_local int lastId = 0;
  // A default-constructed QLocale is the program's default: the one given to QLocale::setDefault,
  // or the system's when none was set. It is built on each call so that a later change of the
  // default is noticed.
  const QLocale current;
  // Packs the three parts into separate bit ranges: language from bit 32, script from bit 16,
  // territory below. Each enum value fits in 16 bits, so the parts cannot overlap and different
  // locales give different keys.
  const qint64 key = (qint64(current.language()) << 32) | (qint64(current.script()) << 16) | current.territory();
  // The table is walked only on a thread's first call and after the default locale has changed;
  // otherwise the remembered number is returned.
  if (lastId == 0 || key != lastLocale) {
    const int id = lcidForLocale(current);
    // A locale without a match counts as English (United States). The fallback is remembered too,
    // so an unmatched locale does not cost a walk on each call.
    lastId = id ? id : 1033;
    lastLocale = key;
  }
  return lastId;
}

// Goes by the tag alone, so the way back can lose the number: 3082 gives es-ES, for which
// lcidForLocale answers 1034. Keep the LCID itself where the identity matters.
QLocale localeOfLcid(int lcid) {
  const LocaleId* e = findLocaleId(lcid);
  if (!e) return QLocale::c();
  return QLocale(QString::fromLatin1(e->name));
}

// Compares the language the tag asks for with the language Qt really gives. An unknown LCID counts
// as having no data; 0 tests the user's default locale.
bool hasLocaleData(int lcid) {
  const LocaleId* e = findLocaleId(lcid);
  if (!e) return false;
  // A language without data of its own comes back as another locale (the
  // default one): compare with the language the tag names.
  const QString tag = QString::fromLatin1(e->name);
  // Takes the part before the first "-": "zh-Hant-TW" gives "zh" and "kok-IN" gives "kok".
  const QLocale::Language wanted = QLocale::codeToLanguage(QStringView(tag).left(tag.indexOf(u'-')));
  // codeToLanguage gives AnyLanguage for a code Qt does not know. That is ruled out first, so an
  // unknown code cannot count as a match.
  return wanted != QLocale::AnyLanguage && localeOfLcid(lcid).language() == wanted;
}

}  // namespace dw
