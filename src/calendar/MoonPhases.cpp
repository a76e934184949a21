/*
 * Finds the civil days of a year on which the four main moon phases fall. Each phase instant is
 * computed in dynamical time, moved to universal time by subtracting delta T, and turned into a
 * date in the local time zone. The dates fill a table indexed by month and day, which is cached by
 * year and copied into the calling thread's current table. A thread must therefore call
 * calcMoonPhases before it reads moonPhases().
 */
#include "calendar/MoonPhases.h"

#include <QDateTime>
#include <QHash>
#include <QTimeZone>
#include <cmath>

#include "document/Document.h"

namespace dw {

namespace {

constexpr double kPi = 3.14159265358979323846;
inline double rad(double degrees) { return std::fmod(degrees, 360.0) * kPi / 180.0; }
inline double s(double degrees) { return std::sin(rad(degrees)); }
inline double c(double degrees) { return std::cos(rad(degrees)); }

}  // namespace

// kWhole counts lunations from the new moon of early January 2000, and q adds quarters: 0 new, 1
// first quarter, 2 full, 3 last. The mean instant comes first, then periodic corrections in days.
// For kWhole 0 and q 2, k is 0.5 and the mean full moon lies 14.765 days after 2451550.098, at
// about 2451564.863.
double trueMoonPhaseJde(int kWhole, int q) {
  const double k = kWhole + 0.25 * q;
  const double T = k / 1236.85;
  const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
  double jde = 2451550.09766 + 29.530588861 * k + 0.00015437 * T2 - 0.000000150 * T3 + 0.00000000073 * T4;

  const double E = 1 - 0.002516 * T - 0.0000074 * T2;
  const double M = 2.5534 + 29.10535670 * k - 0.0000014 * T2 - 0.00000011 * T3;
  const double Mp = 201.5643 + 385.81693528 * k + 0.0107582 * T2 + 0.00001238 * T3 - 0.000000058 * T4;
  const double F = 160.7108 + 390.67050284 * k - 0.0016118 * T2 - 0.00000227 * T3 + 0.000000011 * T4;
  const double Om = 124.7746 - 1.56375588 * k + 0.0020672 * T2 + 0.00000215 * T3;

  double corr = 0;
  // New and full moon share one series with slightly different leading coefficients; the quarters
  // need a series of their own.
  if (q == 0 || q == 2) {
    const bool nm = q == 0;
    corr = (nm ? -0.40720 : -0.40614) * s(Mp) + (nm ? 0.17241 : 0.17302) * E * s(M) +
           (nm ? 0.01608 : 0.01614) * s(2 * Mp) + (nm ? 0.01039 : 0.01043) * s(2 * F) +
           (nm ? 0.00739 : 0.00734) * E * s(Mp - M) - (nm ? 0.00514 : 0.00515) * E * s(Mp + M) +
           (nm ? 0.00208 : 0.00209) * E * E * s(2 * M) - 0.00111 * s(Mp - 2 * F) - 0.00057 * s(Mp + 2 * F) +
           0.00056 * E * s(2 * Mp + M) - 0.00042 * s(3 * Mp) + 0.00042 * E * s(M + 2 * F) +
           0.00038 * E * s(M - 2 * F) - 0.00024 * E * s(2 * Mp - M) - 0.00017 * s(Om) -
           0.00007 * s(Mp + 2 * M) + 0.00004 * s(2 * Mp - 2 * F) + 0.00004 * s(3 * M) +
           0.00003 * s(Mp + M - 2 * F) + 0.00003 * s(2 * Mp + 2 * F) - 0.00003 * s(Mp + M + 2 * F) +
           0.00003 * s(Mp - M + 2 * F) - 0.00002 * s(Mp - M - 2 * F) - 0.00002 * s(3 * Mp + M) +
           0.00002 * s(4 * Mp);
  } else {
    corr = -0.62801 * s(Mp) + 0.17172 * E * s(M) - 0.01183 * E * s(Mp + M) + 0.00862 * s(2 * Mp) +
           0.00804 * s(2 * F) + 0.00454 * E * s(Mp - M) + 0.00204 * E * E * s(2 * M) - 0.00180 * s(Mp - 2 * F) -
           0.00070 * s(Mp + 2 * F) - 0.00040 * s(3 * Mp) - 0.00034 * E * s(2 * Mp - M) +
           0.00032 * E * s(M + 2 * F) + 0.00032 * E * s(M - 2 * F) - 0.00028 * E * E * s(Mp + 2 * M) +
           0.00027 * E * s(2 * Mp + M) - 0.00017 * s(Om) - 0.00005 * s(Mp - M - 2 * F) +
           0.00004 * s(2 * Mp + 2 * F) - 0.00004 * s(Mp + M + 2 * F) + 0.00004 * s(Mp - 2 * M) +
           0.00003 * s(Mp + M - 2 * F) + 0.00003 * s(3 * M) + 0.00002 * s(2 * Mp - 2 * F) +
           0.00002 * s(Mp - M + 2 * F) - 0.00002 * s(3 * Mp + M);
    const double W = 0.00306 - 0.00038 * E * c(M) + 0.00026 * c(Mp) - 0.00002 * c(Mp - M) +
                     0.00002 * c(Mp + M) + 0.00002 * c(2 * F);
    // W stays positive, near 0.003 day or about four minutes, so it delays the first quarter and
    // advances the last.
    corr += q == 1 ? W : -W;
  }

  // Planetary arguments, the same for all phases.
  static const double amplitude[14] = {0.000325, 0.000165, 0.000164, 0.000126, 0.000110, 0.000062, 0.000060,
                                       0.000056, 0.000047, 0.000042, 0.000040, 0.000037, 0.000035, 0.000023};
  const double A[14] = {299.77 + 0.107408 * k - 0.009173 * T2,
                        251.88 + 0.016321 * k,
                        251.83 + 26.651886 * k,
                        349.42 + 36.412478 * k,
                        84.66 + 18.206239 * k,
                        141.74 + 53.303771 * k,
                        207.14 + 2.453732 * k,
                        154.84 + 7.306860 * k,
                        34.52 + 27.261239 * k,
                        207.19 + 0.121824 * k,
                        291.34 + 1.844379 * k,
                        161.72 + 24.198154 * k,
                        239.56 + 25.513099 * k,
                        331.55 + 3.592518 * k};
  // Amplitudes and angles pair up by index, so both arrays must keep the same order.
  for (int i = 0; i < 14; ++i) corr += amplitude[i] * s(A[i]);
  return jde + corr;
}

// Gives dynamical time minus universal time in seconds for a decimal year. The tests run in
// ascending order, so each branch relies on the earlier ones having returned. The origin of t
// belongs to its polynomial and may lie inside the span, as 1975 does for 1961 to 1986. For 2020,
// t is 20 and the result is about 71.6.
double deltaTSeconds(double y) {
  auto longTerm = [](double year) {
    double u = (year - 1820) / 100;
    return -20 + 32 * u * u;
  };
  if (y < 1600 || y >= 2150) return longTerm(y);
  if (y < 1700) {
    double t = y - 1600;
    return 120 - 0.9808 * t - 0.01532 * t * t + t * t * t / 7129;
  }
  if (y < 1800) {
    double t = y - 1700;
    return 8.83 + 0.1603 * t - 0.0059285 * t * t + 0.00013336 * t * t * t - std::pow(t, 4) / 1174000;
  }
  if (y < 1860) {
    double t = y - 1800;
    return 13.72 - 0.332447 * t + 0.0068612 * t * t + 0.0041116 * std::pow(t, 3) - 0.00037436 * std::pow(t, 4) +
           0.0000121272 * std::pow(t, 5) - 0.0000001699 * std::pow(t, 6) + 0.000000000875 * std::pow(t, 7);
  }
  if (y < 1900) {
    double t = y - 1860;
    return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * std::pow(t, 3) - 0.0004473624 * std::pow(t, 4) +
           std::pow(t, 5) / 233174;
  }
  if (y < 1920) {
    double t = y - 1900;
    return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * std::pow(t, 3) - 0.000197 * std::pow(t, 4);
  }
  if (y < 1941) {
    double t = y - 1920;
    return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * std::pow(t, 3);
  }
  if (y < 1961) {
    double t = y - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + std::pow(t, 3) / 2547;
  }
  if (y < 1986) {
    double t = y - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - std::pow(t, 3) / 718;
  }
  if (y < 2005) {
    double t = y - 2000;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * std::pow(t, 3) + 0.000651814 * std::pow(t, 4) +
           0.00002373599 * std::pow(t, 5);
  }
  if (y < 2050) {
    double t = y - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  // The linear term joins the neighbouring formulas: at 2050 it takes 56.3 from 149.3, leaving the
  // 93.0 that the branch above reaches, and at 2150 it vanishes.
  return longTerm(y) - 0.5628 * (2150 - y);
}

QDate localDateOfJde(double jde) {
  // A rough decimal year is enough here, because delta T changes very little within a year.
  const double year = 2000 + (jde - 2451545.0) / 365.25;
  const double jdUt = jde - deltaTSeconds(year) / 86400.0;
  // 2440587.5 is the Julian Day of 1 January 1970, 0:00 UTC, where Qt's millisecond count starts.
  const qint64 ms = qint64(std::floor((jdUt - 2440587.5) * 86400000.0));
  return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toLocalTime().date();
}

// Julian Days begin at noon, so half a day is added before rounding down to get the civil day. For
// 2451545.0, noon on 1 January 2000, the result is 2451545 - 2415019 = 36526.
VbDate jdToDate(double jd) {
  // Julian Day 2415018.5 is the start of 30 December 1899, day 0 of the date scale.
  const double day = std::floor(jd + 0.5) - 2415019.0;
  QDate q = QDate(1899, 12, 30).addDays(qint64(day));
  // The 0 returned here is also the number of 30 December 1899 itself.
  if (!q.isValid() || q.year() > 9999) return 0;
  return day;
}

MoonPhaseTable moonPhasesOfYear(int year) {
  MoonPhaseTable t;
  // About 12.3685 lunations make a year, so this estimates the lunation at the start of the year:
  // 296 for 2024, from 24 * 12.3685 = 296.8.
  const int k0 = int(std::floor((year - 2000) * 12.3685));
  static const std::uint8_t codes[4] = {kNewMoon, kFirstQuarter, kFullMoon, kLastQuarter};
  // Sixteen lunations span some 472 days, which leaves a margin at both ends of the year for the
  // estimate.
  for (int k = k0 - 2; k <= k0 + 13; ++k)
    for (int q = 0; q < 4; ++q) {
      QDate d = localDateOfJde(trueMoonPhaseJde(k, q));
      // The margin also yields phases of the neighbouring years; this test drops them.
      if (d.year() == year) t.code[d.month() - 1][d.day() - 1] = codes[q];
    }
  return t;
}

MoonPhaseTable& moonPhases() {
  // Pages drawn on other threads fill tables of their own.
  thread_local MoonPhaseTable table;
  return table;
}

void calcMoonPhases(int year) {
  // Every page of a year shows the same table: it is worked out once per year
  // shown, again only when the time zone (which decides the civil dates) changes.
  thread_local QHash<int, MoonPhaseTable> years;
  thread_local QByteArray zone;
  const QByteArray nowZone = qgetenv("TZ");
  // A year's table is added after this test, so the cache holds at most 17 tables before it is
  // emptied.
  if (nowZone != zone || years.size() > 16) {
    years.clear();
    zone = nowZone;
  }
  auto it = years.find(year);
  if (it == years.end()) it = years.insert(year, moonPhasesOfYear(year));
  // The table is copied, so clearing the cache later leaves the current table intact, while
  // references from moonPhases() on this thread now show the new year.
  moonPhases() = *it;
}

}  // namespace dw
