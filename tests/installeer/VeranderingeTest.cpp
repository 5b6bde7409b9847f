// The package's changelog, made from the app's release notes.
#include "installeer/Veranderinge.h"

#include "core/Bou.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace brenvala::pakket {
namespace {

const VeranderingeKop KOP{QStringLiteral("brenvala"), QStringLiteral("3.1"),
                          QStringLiteral("Brenvala <hallo@brenvala.example>"),
                          QDateTime(QDate(2026, 12, 6), QTime(21, 5, 9), QTimeZone::utc())};

// The entry's head and trailer, the packaged release first with its notes wrapped, the
// others after it; a word longer than a line stands alone rather than being cut.
TEST(Veranderinge, OneEntryWithEveryReleaseWrappedToTheColumns)
{
    const QList<ui::oor::Vrystelling> notas{
        {QStringLiteral("3.1"),
         {{QStringLiteral("af een"),
           QStringLiteral("The live table now keeps going when the relay is away for a while, and sends what "
                          "waited once it is back")},
          {QStringLiteral("af twee"),
           QStringLiteral("See https://brenvala.example/hulp/lewendige-tafels/wanneer-die-bediener-weg-is-en-"
                          "terugkom for more")}}},
        {QStringLiteral("3.0"), {{QStringLiteral("af drie"), QStringLiteral("Discounts on bills")}}},
    };
    EXPECT_EQ(debianVeranderinge(notas, KOP).toStdString(),
              "brenvala (3.1) stable; urgency=medium\n"
              "\n"
              "  * The live table now keeps going when the relay is away for a while, and\n"
              "    sends what waited once it is back\n"
              "  * See\n"
              "    https://brenvala.example/hulp/lewendige-tafels/wanneer-die-bediener-weg-is-en-terugkom\n"
              "    for more\n"
              "\n"
              "  Earlier releases:\n"
              "\n"
              "  3.0\n"
              "  * Discounts on bills\n"
              "\n"
              " -- Brenvala <hallo@brenvala.example>  Sun, 06 Dec 2026 21:05:09 +0000\n");
}

// The app's own notes: the entry is this build's version, every release is there in the
// notes' order with all its words, and no line passes 79 columns but a lone long word.
TEST(Veranderinge, TheAppsReleaseNotesAllGoIn)
{
    VeranderingeKop kop = KOP;
    kop.weergawe = bouNaam();
    const QString teks = debianVeranderinge(ui::oor::vrystellings(), kop);
    const QStringList lyne = teks.split(u'\n');
    ASSERT_FALSE(lyne.isEmpty());
    EXPECT_EQ(lyne.first(), QStringLiteral("brenvala (%1) stable; urgency=medium").arg(bouNaam()));
    for (const QString &lyn : lyne) {
        if (lyn.size() > 79) {
            EXPECT_FALSE(lyn.trimmed().contains(u' ')) << lyn.toStdString();
        }
    }
    // The words of the notes, in order, as the entry holds them with its marks and
    // headings taken out.
    QStringList verwag;
    QStringList weergawes;
    for (const ui::oor::Vrystelling &v : ui::oor::vrystellings()) {
        weergawes << v.weergawe;
        for (const auto &punt : v.punte)
            verwag << punt.second.split(u' ', Qt::SkipEmptyParts);
    }
    ASSERT_EQ(weergawes.first(), bouNaam()) << "the newest release is the one packaged";
    QStringList gekry;
    QStringList koppe;
    for (const QString &lyn : lyne.mid(2)) {
        if (lyn.startsWith(QLatin1String(" -- ")) || lyn == QLatin1String("  Earlier releases:"))
            continue;
        static const QRegularExpression opskrif(QStringLiteral("^  (\\d+(\\.\\d+)+)$"));
        if (const auto m = opskrif.match(lyn); m.hasMatch()) {
            koppe << m.captured(1);
            continue;
        }
        QString woorde = lyn;
        if (woorde.startsWith(QLatin1String("  * ")))
            woorde = woorde.mid(4);
        gekry << woorde.split(u' ', Qt::SkipEmptyParts);
    }
    EXPECT_EQ(gekry, verwag);
    EXPECT_EQ(koppe, weergawes.mid(1));
}

} // namespace
} // namespace brenvala::pakket
