/*
 * Writes an instant as text by walking through a date pattern. `datumTeks` settles the locale and
 * the time zone, then copies quoted text and signs as they are and gathers equal ASCII letters
 * into a run. `veld` turns each run into one field, and the run's length chooses its form: "MM" is
 * a padded number, "MMM" a short name.
 */
#include "core/platform/DatumTeks.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace brenvala {

namespace {

// The width is a minimum and does not count the sign: -5 at width 3 gives "-005", and 2024 at
// width 1 stays "2024".
QString syfers(qint64 getal, qsizetype breedte)
{
    const bool negatief = getal < 0;
    QString teks = QString::number(negatief ? -getal : getal).rightJustified(breedte, QLatin1Char('0'));
    return negatief ? QLatin1Char('-') + teks : teks;
}

QString eersteLetter(const QString &naam)
{
    return naam.left(1);
}

// One run of the same pattern letter.
QString veld(QChar letter, qsizetype n, const QDateTime &tyd, const QLocale &lokaal)
{
    const QDate datum = tyd.date();
    const QTime klok = tyd.time();
    switch (letter.unicode()) {
    case 'y': {
        const int jaar = datum.year();
        // The remainder of a negative number is negative in C++, so 100 is added and the remainder
        // taken again: year -5 gives 95, and 2024 gives 24.
        return n == 2 ? syfers(((jaar % 100) + 100) % 100, 2) : syfers(jaar, n);
    }
    case 'M':
    case 'L': {
        // L asks for the month's name standing alone, which in some languages differs from the
        // form used within a date.
        const bool alleen = letter == u'L';
        const int maand = datum.month();
        if (n <= 2)
            return syfers(maand, n);
        const auto vorm = n == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
        const QString naam = alleen ? lokaal.standaloneMonthName(maand, vorm) : lokaal.monthName(maand, vorm);
        // Five letters or more take the first letter of the long name.
        return n >= 5 ? eersteLetter(naam) : naam;
    }
    case 'd':
        return syfers(datum.day(), n);
    case 'E': {
        // Only four letters give the long name; one to three give the short one, and five or more
        // its first letter.
        const QString naam = lokaal.dayName(datum.dayOfWeek(), n == 4 ? QLocale::LongFormat : QLocale::ShortFormat);
        return n >= 5 ? eersteLetter(naam) : naam;
    }
    case 'a':
        return klok.hour() < 12 ? lokaal.amText() : lokaal.pmText();
    case 'H':
        return syfers(klok.hour(), n);
    case 'k':
        // k counts from 1 to 24, so midnight is 24.
        return syfers(klok.hour() == 0 ? 24 : klok.hour(), n);
    case 'h':
        // h counts from 1 to 12: hours 0 and 12 both give 12, and 13 gives 1. K below keeps the
        // plain remainder, 0 to 11.
        return syfers(klok.hour() % 12 == 0 ? 12 : klok.hour() % 12, n);
    case 'K':
        return syfers(klok.hour() % 12, n);
    case 'm':
        return syfers(klok.minute(), n);
    case 's':
        return syfers(klok.second(), n);
    case 'S': {
        // Fractional seconds, cut (not rounded) to n digits.
        QString breuk = syfers(klok.msec(), 3);
        return n <= 3 ? breuk.left(n) : breuk + QString(n - 3, QLatin1Char('0'));
    }
    default:
        return QString(n, letter);
    }
}

} // namespace

QString datumTeks(qint64 ms, const QString &patroon, Taal taal, const std::optional<QString> &tydsone)
{
    const QLocale lokaal(kode(taal) + QStringLiteral("_ZA"));
    QTimeZone sone = QTimeZone::systemTimeZone();
    if (tydsone) {
        const QTimeZone genoem(tydsone->toUtf8());
        // An unknown zone name leaves the system's zone in place.
        if (genoem.isValid())
            sone = genoem;
    }
    const QDateTime tyd = QDateTime::fromMSecsSinceEpoch(ms, sone);
    if (!tyd.isValid())
        return {};

    QString uit;
    // The loop has no step of its own: every branch must move `i` forward, or it would not end.
    for (qsizetype i = 0; i < patroon.size();) {
        const QChar c = patroon[i];
        if (c == u'\'') {
            // '' is a quote; '...' is literal text, in which '' is also a quote.
            if (i + 1 < patroon.size() && patroon[i + 1] == u'\'') {
                uit += u'\'';
                i += 2;
                continue;
            }
            ++i;
            // 'o''clock' gives o'clock. A quote that is never closed makes the rest of the pattern
            // literal text.
            while (i < patroon.size()) {
                if (patroon[i] == u'\'') {
                    if (i + 1 < patroon.size() && patroon[i + 1] == u'\'') {
                        uit += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                uit += patroon[i++];
            }
            continue;
        }
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            qsizetype n = 1;
            while (i + n < patroon.size() && patroon[i + n] == c)
                ++n;
            uit += veld(c, n, tyd, lokaal);
            i += n;
            continue;
        }
        uit += c;
        ++i;
    }
    return uit;
}

} // namespace brenvala
