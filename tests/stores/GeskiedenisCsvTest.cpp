/*
 * Checks the CSV text that GeskiedenisCsv makes from history entries: headings, quoting and
 * guarding of cells, amounts, percentages and the wording per language. The helpers afhandeling
 * and inskrywing build entries from a few values, and voorbeeld gathers five of them for the
 * comparison with the golden files. Each test makes a TaalSkakel before it asks for text, because
 * the expected words depend on the language. The last two tests cut the first data row out of the
 * text and look at its cells.
 */
#include "stores/GeskiedenisCsv.h"
#include "Druk.h"

#include "TaalSkakel.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace brenvala;
using brenvala::test::TaalSkakel;

namespace {

// Everyone owes the same 100 cents, unpaid, as the rows here show only how many people there are;
// mense 0 gives a settlement with nobody in it.
SettledBill afhandeling(qint32 tipBp, int mense)
{
    SettledBill b{"T1", "Ann", 0, tipBp, 1500, true, 0, {}, {}};
    for (int i = 0; i < mense; ++i)
        b.people << SettledPerson{QString("P%1").arg(i), 100, 100, 0, 0, false, {}};
    return b;
}

HistoryEntry inskrywing(const QString &sessie, Rol rol, qint64 datum, const QString &myName, qint64 myTotal,
                        qint64 bill, std::optional<SettledBill> settled, bool betaal)
{
    HistoryEntry e;
    e.sessionId = sessie;
    e.rol = rol;
    e.hostName = "Ann";
    e.dateMillis = datum;
    e.myName = myName;
    e.myTotalCents = myTotal;
    e.billCents = bill;
    // Derived from the argument, so an entry built here is marked settled exactly when it carries
    // a settlement.
    e.afgehandel = settled.has_value();
    e.ekBetaal = betaal;
    e.settled = std::move(settled);
    return e;
}

// 2025-03-07 19:05 in Johannesburg (UTC+2).
constexpr qint64 MAART = 1741367100000;

QList<HistoryEntry> voorbeeld()
{
    // Covers a formula-like name, a comma, quotes, a negative number and a leading minus on a
    // word, with one entry that has no settlement and one settled for no people.
    return {
        inskrywing("OLD1", Rol::GAS, MAART - 86400000, "=1+1", -1, 0, std::nullopt, false),
        inskrywing("NEW1", Rol::GASHEER, MAART, "Ann, Ben", 123456, 5, afhandeling(1250, 3), true),
        inskrywing("SAME", Rol::GAS, MAART - 86400000, "Say \"hi\"", 0, -250, afhandeling(1010, 1), false),
        inskrywing("NEG1", Rol::GAS, MAART - 2 * 86400000, "-12", 5, 9, afhandeling(0, 0), true),
        inskrywing("NEG2", Rol::GAS, MAART - 3 * 86400000, "-Bob", 5, 9, afhandeling(1000, 2), false),
    };
}

// BRENVALA_SKRYF_GOUD=1 writes the files afresh instead of comparing (review the diff).
QByteArray lees(const QString &naam, const QByteArray &nuut)
{
    QFile f(QStringLiteral(BRENVALA_GOUD) + "/" + naam);
    if (qEnvironmentVariableIsSet("BRENVALA_SKRYF_GOUD") && f.open(QIODevice::WriteOnly))
        f.write(nuut);
    // QFile refuses to open a file that is already open, so the handle used for writing must be
    // closed before the read below. After a rewrite the comparison reads back the bytes just
    // written.
    f.close();
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << naam.toStdString();
    return f.readAll();
}

} // namespace

TEST(GeskiedenisCsvTest, EmptyHistoryIsTheHeaderAlone)
{
    TaalSkakel t(Taal::EN);
    EXPECT_EQ(GeskiedenisCsv::maak({}, QString("UTC")),
              QString(QChar(0xFEFF))
                  + "Date,Role,Host,My name,My share (R),Bill (R),Tip %,People,Settled,I paid,Table code\r\n");
}

TEST(GeskiedenisCsvTest, MatchesTheGoldenFiles)
{
    for (const auto &[taal, naam] :
         {std::pair{Taal::AF, "geskiedenis-af.csv"}, std::pair{Taal::EN, "geskiedenis-en.csv"}}) {
        SCOPED_TRACE(naam);
        TaalSkakel t(taal);
        const QByteArray bytes = GeskiedenisCsv::bytes(
            GeskiedenisCsv::maak(voorbeeld(), QString("Africa/Johannesburg")));
        EXPECT_EQ(bytes.toStdString(), lees(naam, bytes).toStdString());
        // One byte-order mark, at the start only.
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_EQ(bytes.count("\xEF\xBB\xBF"), 1);
        EXPECT_TRUE(bytes.endsWith("\r\n"));
    }
}

TEST(GeskiedenisCsvTest, FileNameAndTitleFollowTheLanguage)
{
    {
        TaalSkakel t(Taal::AF);
        EXPECT_EQ(GeskiedenisCsv::leerNaam(), "brenvala-geskiedenis.csv");
        EXPECT_EQ(GeskiedenisCsv::titel(), "Voer geskiedenis uit");
    }
    TaalSkakel t(Taal::EN);
    EXPECT_EQ(GeskiedenisCsv::leerNaam(), "brenvala-history.csv");
    EXPECT_EQ(GeskiedenisCsv::titel(), "Export history");
    EXPECT_STREQ(GeskiedenisCsv::MIME, "text/csv");
}

TEST(GeskiedenisCsvTest, CellsAreGuardedAndQuoted)
{
    // Pairs of name and expected cell. A leading =, +, -, @, tab or carriage return gets an
    // apostrophe unless the whole name is a plain number, so -12 stays and -Bob changes. The guard
    // goes on before the quotes: =A1,B1 becomes '=A1,B1 and is then quoted for its comma.
    const std::pair<QString, QString> gevalle[] = {
        {"=1+1", "'=1+1"},
        {"+27 82", "'+27 82"},
        {"-Bob", "'-Bob"},
        {"@sum", "'@sum"},
        {"\tTab", "'\tTab"},
        {"\rCR", "\"'\rCR\""},
        {"-12", "-12"},
        {"-1.5e3", "-1.5e3"},
        {"+.5", "+.5"},
        {"-", "'-"},
        {"-Infinity", "'-Infinity"},
        {"Ann, Ben", "\"Ann, Ben\""},
        {"Say \"hi\"", "\"Say \"\"hi\"\"\""},
        {"=A1,B1", "\"'=A1,B1\""},
        {"two\nlines", "\"two\nlines\""},
        {"", ""},
    };
    TaalSkakel t(Taal::EN);
    for (const auto &[naam, sel] : gevalle) {
        SCOPED_TRACE(naam.toStdString());
        const QString csv = GeskiedenisCsv::maak({inskrywing("T1", Rol::GAS, 0, naam, 0, 0, std::nullopt, false)},
                                                 QString("UTC"));
        // Section 0 is the heading and section 1 the row. Cutting at the CR LF pair is sound
        // because no name above holds that pair, only a lone CR or LF.
        const QString ry = csv.section("\r\n", 1, 1, QString::SectionSkipEmpty);
        EXPECT_EQ(ry, "1970-01-01 00:00,guest,Ann," + sel + ",0.00,0.00,,,no,no,T1");
    }
}

TEST(GeskiedenisCsvTest, AmountsAndRates)
{
    TaalSkakel t(Taal::EN);
    struct Geval {
        qint64 myTotal;
        qint32 tip;
        QString deel;
        QString persent;
    };
    // Cents and basis points become decimals by dividing by 100; the rate drops trailing zeros, so
    // 1250 gives 12.5 and 1000 gives 10. The smallest qint64 has no positive counterpart, so its
    // row fails if the sign is simply flipped before formatting.
    const Geval gevalle[] = {
        {-1, 0, "-0.01", "0"},
        {0, 1000, "0.00", "10"},
        {5, 1010, "0.05", "10.1"},
        {-250, 1205, "-2.50", "12.05"},
        {123456, 1250, "1234.56", "12.5"},
        {std::numeric_limits<qint64>::min(), 10000, "-92233720368547758.08", "100"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.deel.toStdString());
        const QString csv = GeskiedenisCsv::maak(
            {inskrywing("T1", Rol::GASHEER, 0, "Me", g.myTotal, 0, afhandeling(g.tip, 2), false)}, QString("UTC"));
        // A plain split works only because no cell in these rows holds a comma.
        const QStringList selle = csv.section("\r\n", 1, 1, QString::SectionSkipEmpty).split(',');
        ASSERT_EQ(selle.size(), 11);
        EXPECT_EQ(selle[4], g.deel);
        EXPECT_EQ(selle[6], g.persent);
        EXPECT_EQ(selle[7], "2");
        EXPECT_EQ(selle[8], "yes");
        EXPECT_EQ(selle[1], "host");
    }
}
