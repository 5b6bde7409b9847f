/*
 * Drives KiesModel through callbacks instead of a real store. An Opstelling holds the answers
 * those callbacks give, and maak() ties a model to it by reference, so a test changes the
 * Opstelling and calls herlees() to make the model take the change in. What the model wants kept
 * goes back into `gestoor`, where a second model made from the same Opstelling finds it. The tests
 * then read amounts, texts and rows, or catch through opStuur what stuur() sends.
 */
#include "ShellToets.h"

#include "core/geld/Taalstaat.h"
#include "ui/gas/KiesModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;
using gas::KiesModel;

namespace {

// Item A 1000 cents of 3 units, item B 1000 cents of 1, 1000 cents for everyone.
TableBill voorbeeld(qint32 vatBp, bool ingesluit)
{
    TableBill b;
    b.sessionId = QStringLiteral("ABC234");
    b.hostName = QStringLiteral("Thandi");
    // Rates are in basis points: 1000 is the 10% that the expected texts name, and a vatBp of 1500
    // is 15%.
    b.tipBp = 1000;
    b.vatBp = vatBp;
    b.vatInclusive = ingesluit;
    b.items = {BillItem{QStringLiteral("A"), 1000, 3, false}, BillItem{QStringLiteral("B"), 1000, 1, false},
               BillItem{QStringLiteral("Water"), 1000, 1, true}};
    return b;
}

// Everything a model under test can ask for. It must outlive the model, because maak() captures it
// by reference; the tests declare it first for that reason.
struct Opstelling {
    std::optional<TableBill> bill;
    // Picks and units are starting values: the kept state goes before them until the session
    // changes.
    KiesModel::Ids gekies;
    KiesModel::Aantal aantal;
    QStringList ook; // others on every item
    // How many people share the lines for everyone; 0 means unknown, and those lines then stay out
    // of the estimate.
    qint32 mense = 0;
    QVariant gestoor;
};

std::unique_ptr<KiesModel> maak(Opstelling &o)
{
    KiesModel::Bron b;
    b.rekening = [&o] { return o.bill; };
    b.naam = [] { return QStringLiteral("Sipho"); };
    b.gekies = [&o] { return o.gekies; };
    b.aantal = [&o] { return o.aantal; };
    // The same others are given for whichever line is asked about, so the argument is ignored.
    b.ookGekies = [&o](qint32) { return o.ook; };
    b.mense = [&o] { return o.mense; };
    b.lees = [&o] { return o.gestoor; };
    b.skryf = [&o](const QVariant &v) { o.gestoor = v; };
    return std::make_unique<KiesModel>(std::move(b));
}

TEST(KiesModel, TheEstimateOfTheWorkedExamples)
{
    struct Geval {
        const char *naam;
        qint32 vatBp;
        bool ingesluit;
        qint32 mense;
        qint64 subtotaal, skatting;
        const char *ingeslotTeks;
    } gevalle[] = {
        {"mense 3, VAT included", 1500, true, 3, 1332, 1465, "insl. 10% brenvala"},
        {"mense 3, VAT added", 1500, false, 3, 1332, 1685, "insl. BTW en 10% brenvala"},
        {"mense 0 leaves the items for everyone out", 1500, true, 0, 999, 1099,
         "insl. 10% brenvala\n+ jou deel van items vir almal"},
        {"no VAT rate gives the short form", 0, false, 3, 1332, 1465, "insl. 10% brenvala"},
    };
    // Worked through: 2 of A's 3 units is 666, B shared with two others is 333, and a third of the
    // line for everyone is 333, giving 1332. A 10% tip makes 1465. With 15% VAT added, 1332
    // becomes 1532 first and the tip of 153 is taken on that, giving 1685. With mense 0, 999 plus
    // 100 is 1099.
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.naam);
        Opstelling o{voorbeeld(g.vatBp, g.ingesluit), {0, 1}, {{0, 2}}, {QStringLiteral("Mia"), QStringLiteral("Variz")}, g.mense, {}};
        auto m = maak(o);
        EXPECT_EQ(m->skatting().eie, 666 + 333);
        EXPECT_EQ(m->skatting().subtotaal, g.subtotaal);
        EXPECT_EQ(m->skatting().skatting, g.skatting);
        EXPECT_EQ(m->ingesluit(), QString::fromUtf8(g.ingeslotTeks));
        EXPECT_EQ(m->telling(), QStringLiteral("2 items gekies"));
    }
}

TEST(KiesModel, UnitsCountOnlyOnPickedLinesOfSeveralUnits)
{
    Opstelling o{voorbeeld(0, true), {0, 1}, {{1, 1}}, {}, 0, {}};
    auto m = maak(o);
    QAbstractItemModelTester tester(m->rye(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(m->rye()->rowCount(), 2); // the line for everyone gets no card
    // Units on a one-unit line are ignored: B counts whole.
    EXPECT_EQ(m->geldigeStuks(), (KiesModel::Aantal{}));
    // Nobody else picked these lines, so the equal share of A is the whole 1000, and B adds its
    // 1000.
    EXPECT_EQ(m->skatting().eie, 2000);
    m->stelStuks(0, 2);
    EXPECT_EQ(m->geldigeStuks(), (KiesModel::Aantal{{0, 2}}));
    EXPECT_EQ(m->skatting().eie, 666 + 1000);
    const QModelIndex a = m->rye()->index(0);
    EXPECT_EQ(a.data(gas::KiesRyModel::StuksEtiketRol).toString(), QStringLiteral("2 van 3"));
    EXPECT_EQ(a.data(gas::KiesRyModel::VerduidelikingRol).toString(),
              QStringLiteral("Jy betaal R\u00A06,66 (R\u00A03,33 elk)."));
    // Un-pick and pick again: the same units count again.
    m->wissel(0);
    EXPECT_FALSE(a.data(gas::KiesRyModel::StuksToonRol).toBool());
    EXPECT_EQ(m->skatting().eie, 1000);
    m->wissel(0);
    EXPECT_EQ(m->geldigeStuks(), (KiesModel::Aantal{{0, 2}}));
    // Units set to 0 fall back to the equal share.
    m->stelStuks(0, 0);
    EXPECT_EQ(a.data(gas::KiesRyModel::StuksEtiketRol).toString(), QStringLiteral("Gedeel"));
    EXPECT_EQ(m->skatting().eie, 2000);
}

TEST(KiesModel, TheNameIsCutWholeTrimmedOnSendAndBlankRefused)
{
    Opstelling o{voorbeeld(0, true), {}, {}, {}, 0, {}};
    auto m = maak(o);
    std::optional<QString> gestuur;
    m->opStuur = [&](const QString &n, const KiesModel::Ids &, const KiesModel::Aantal &) { gestuur = n; };
    // 29 letters and an emoji are 31 UTF-16 units, because the emoji takes two; both of its units
    // go.
    m->stelNaam(QString(29, u'a') + QStringLiteral("\U0001F600"));
    EXPECT_EQ(m->naam(), QString(29, u'a')); // never half a surrogate pair
    m->stelNaam(QStringLiteral("   "));
    EXPECT_FALSE(m->kanStuur());
    EXPECT_EQ(m->verwyderTitel(), QStringLiteral("Verwyder hierdie persoon?"));
    // A blank name must stop stuur() itself, not just turn kanStuur() off.
    m->stuur();
    EXPECT_FALSE(gestuur);
    m->stelNaam(QStringLiteral("  Lindiwe "));
    ASSERT_TRUE(m->kanStuur()); // nothing picked is fine
    m->stuur();
    EXPECT_EQ(gestuur, QStringLiteral("Lindiwe"));
}

TEST(KiesModel, StaleIdsAreSkippedAndAnotherSessionStartsAgain)
{
    Opstelling o{voorbeeld(0, true), {0, 1, 2, 7, -1}, {{7, 2}}, {}, 0, {}};
    auto m = maak(o);
    QAbstractItemModelTester tester(m->rye(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    KiesModel::Ids ids;
    m->opStuur = [&](const QString &, const KiesModel::Ids &i, const KiesModel::Aantal &) { ids = i; };
    // The line for everyone (2), an id past the end (7) and -1 never count.
    EXPECT_EQ(m->geldigGekies(), (QList<qint32>{0, 1}));
    // The same session re-joined with one line: the picks stay but only 0 counts.
    o.bill->items.removeLast();
    o.bill->items.removeLast();
    m->herlees();
    EXPECT_EQ(m->geldigGekies(), QList<qint32>{0});
    EXPECT_EQ(m->rye()->rowCount(), 1);
    m->stelNaam(QStringLiteral("Sipho"));
    m->stuur();
    EXPECT_EQ(ids, KiesModel::Ids{0});
    // A page made again for the route shows the kept state.
    auto weer = maak(o);
    EXPECT_EQ(weer->geldigGekies(), QList<qint32>{0});
    // Another session: back to the starting values.
    o.bill = voorbeeld(0, true);
    o.bill->sessionId = QStringLiteral("XYZ789");
    // With three items back, a kept pick of 0 would count again, so a result of just 1 shows that
    // the starting values were read anew.
    o.gekies = {1};
    weer->herlees();
    EXPECT_EQ(weer->geldigGekies(), QList<qint32>{1});
}

TEST(KiesModel, TheDiscountSaysHowTheMoneyIsShared)
{
    Opstelling o{voorbeeld(0, true), {}, {}, {}, 0, {}};
    // The discount is a line with a negative price: the heading counts it as the fourth item, and
    // 3000 less 500 gives the R 25,00.
    o.bill->items << BillItem{QStringLiteral("Afslag"), -500, 1, false};
    auto m = maak(o);
    EXPECT_EQ(m->afslag(), QStringLiteral("Afslag van R\u00A05,00 op die rekening word volgens elkeen se items verdeel."));
    {
        // The texts follow the language when they are asked for, so the same model answers in
        // English without herlees().
        TaalVir en(Taal::EN);
        EXPECT_EQ(m->afslag(), QStringLiteral("A discount of R\u00A05,00 on the bill is shared in proportion to what each person picked."));
        EXPECT_EQ(m->kop(), QStringLiteral("Thandi's table · 4 items · R\u00A025,00"));
    }
    o.bill->items.removeLast();
    m->herlees();
    EXPECT_TRUE(m->afslag().isEmpty());
}

} // namespace
