/*
 * Checks that datumTeks turns epoch milliseconds into text by a pattern, a language and a time
 * zone name. A table of cases covers both languages; a second test sets the process's TZ variable
 * to see which zone is used when none, an unknown one or a null one is given. The last test checks
 * the platform constant at compile time.
 */
#include "core/platform/DatumTeks.h"
#include "core/platform/Stelsel.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace brenvala::test {
namespace {

// 2024-03-05 14:07:09.250 UTC, a Tuesday.
constexpr qint64 dinsdag = 1'709'647'629'250;

TEST(DatumTeks, PatroneInBeideTale)
{
    // Single quotes enclose literal text and a doubled quote gives one apostrophe, inside such
    // text or outside it. The -1 case must fall back into 1969 and keep its 999 ms.
    const struct {
        qint64 ms;
        const char *patroon;
        Taal taal;
        const char *sone;
        const char *verwag;
    } gevalle[] = {
        {0, "yyyy-MM-dd HH:mm", Taal::AF, "UTC", "1970-01-01 00:00"},
        {0, "d MMM yyyy · HH:mm", Taal::AF, "UTC", "1 Jan. 1970 · 00:00"},
        {0, "d MMM yyyy · HH:mm", Taal::EN, "UTC", "1 Jan 1970 · 00:00"},
        {dinsdag, "d MMM yyyy · HH:mm", Taal::AF, "UTC", "5 Mrt. 2024 · 14:07"},
        {dinsdag, "d MMM yyyy · HH:mm", Taal::EN, "UTC", "5 Mar 2024 · 14:07"},
        {dinsdag, "d MMMM yyyy · HH:mm", Taal::AF, "Africa/Johannesburg", "5 Maart 2024 · 16:07"},
        {dinsdag, "d MMMM yyyy · HH:mm", Taal::EN, "Africa/Johannesburg", "5 March 2024 · 16:07"},
        {dinsdag, "yyyy-MM", Taal::EN, "UTC", "2024-03"},
        {dinsdag, "EEEE dd/MM/yy 'om' h:mm a ''x''", Taal::AF, "UTC", "Dinsdag 05/03/24 om 2:07 nm. 'x'"},
        {dinsdag, "EEE, 'it''s' HH:mm:ss.SSS", Taal::EN, "UTC", "Tue, it's 14:07:09.250"},
        {-1, "yyyy-MM-dd HH:mm:ss.SSS", Taal::EN, "UTC", "1969-12-31 23:59:59.999"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.patroon);
        EXPECT_EQ(datumTeks(g.ms, QString::fromUtf8(g.patroon), g.taal, QString::fromUtf8(g.sone)),
                  QString::fromUtf8(g.verwag));
    }
}

TEST(DatumTeks, OnbekendeOfAfwesigeSoneIsDieStelselSe)
{
    // A null array means TZ was not set, which the restore below tells apart from set but empty.
    const QByteArray vorige = qgetenv("TZ");
    // Johannesburg is two hours ahead of UTC, so epoch 0 reads 02:00; a fallback to UTC would give
    // 00:00.
    qputenv("TZ", "Africa/Johannesburg");
    const QString p = QStringLiteral("yyyy-MM-dd HH:mm");
    EXPECT_EQ(datumTeks(0, p, Taal::AF, std::nullopt), QStringLiteral("1970-01-01 02:00"));
    EXPECT_EQ(datumTeks(0, p, Taal::AF, QStringLiteral("Nêrens/Stad")), QStringLiteral("1970-01-01 02:00"));
    EXPECT_EQ(datumTeks(0, p, Taal::AF, QString()), QStringLiteral("1970-01-01 02:00"));
    if (vorige.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", vorige);
}

TEST(Stelsel, DieBouLoopOpLinux)
{
    static_assert(stelsel == Stelsel::LINUX);
}

} // namespace
} // namespace brenvala::test
