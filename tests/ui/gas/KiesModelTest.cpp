#include "ShellToets.h"

#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "ui/gas/KiesModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;
using ui::gas::KiesModel;

namespace {

// Item A 1000 cents of 3 units, item B 1000 cents of 1, 1000 cents for everyone.
TableBill voorbeeld(qint32 vatBp, bool ingesluit)
{
    TableBill b;
    b.sessionId = QStringLiteral("ABC234");
    b.hostName = QStringLiteral("Thandi");
    b.tipBp = 1000;
    b.vatBp = vatBp;
    b.vatInclusive = ingesluit;
    b.items = {BillItem{QStringLiteral("A"), 1000, 3, false}, BillItem{QStringLiteral("B"), 1000, 1, false},
               BillItem{QStringLiteral("Water"), 1000, 1, true}};
    return b;
}

// One phone's split store, and the kept state of a pick page on it.
struct Tafel {
    GeheueVoorkeure algemeen, privaat;
    SplitStore split{algemeen, privaat};
    QVariantMap gestoor;

    ui::skerm::SkermStoor stoor()
    {
        return {[this](const QString &k) { return gestoor.value(k); },
                [this](const QString &k, const QVariant &v) { gestoor.insert(k, v); }};
    }
    // The guest Sipho on a joined bill, with these picks and units.
    std::unique_ptr<KiesModel> gas(const TableBill &bill, const KiesModel::Ids &ids, const KiesModel::Aantal &aantal)
    {
        split.setName(QStringLiteral("Sipho"));
        split.joinTable(bill);
        split.saveGuestPicks(ids, aantal);
        return std::make_unique<KiesModel>(split, KiesModel::Vir::Gas, QString(), stoor());
    }
    // `bill` hosted on this phone.
    void gasheer(const TableBill &bill)
    {
        split.setName(bill.hostName);
        split.setScanned(bill.items, std::nullopt);
        split.setResultOptions(bill.tipBp, RoundTo::NONE, false, false);
        split.sendToTable({bill.vatBp, bill.vatInclusive}, {});
    }
    // The host picking for `persoon` on the hosted bill.
    std::unique_ptr<KiesModel> vir(const QString &persoon = QStringLiteral("Sipho"))
    {
        return std::make_unique<KiesModel>(split, KiesModel::Vir::Gasheer, persoon, stoor());
    }
    Claim claim(const QString &person, const KiesModel::Ids &ids, const KiesModel::Aantal &aantal = {}) const
    {
        return Claim{split.hostBill()->sessionId, person, ids, QString(), aantal};
    }
};

TEST(KiesModel, TheEstimateOfTheWorkedExamples)
{
    // The host picks for Sipho, who had 2 of A's 3 units and B; Mia and Variz had A and B
    // too, so the lines for everyone are shared by 3.
    struct Geval {
        const char *naam;
        qint32 vatBp;
        bool ingesluit;
        qint64 subtotaal, skatting;
        const char *ingeslotTeks;
    } gevalle[] = {
        {"mense 3, VAT included", 1500, true, 1332, 1465, "insl. 10% brenvala"},
        {"mense 3, VAT added", 1500, false, 1332, 1685, "insl. BTW en 10% brenvala"},
        {"no VAT rate gives the short form", 0, false, 1332, 1465, "insl. 10% brenvala"},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.naam);
        Tafel t;
        t.gasheer(voorbeeld(g.vatBp, g.ingesluit));
        for (const char *ander : {"Mia", "Variz"})
            t.split.upsertClaim(t.claim(QString::fromLatin1(ander), {0, 1}));
        t.split.upsertClaim(t.claim(QStringLiteral("Sipho"), {0, 1}, {{0, 2}}));
        auto m = t.vir();
        EXPECT_EQ(m->skatting().eie, 666 + 333);
        EXPECT_EQ(m->skatting().subtotaal, g.subtotaal);
        EXPECT_EQ(m->skatting().skatting, g.skatting);
        EXPECT_EQ(m->ingesluit(), QString::fromUtf8(g.ingeslotTeks));
        EXPECT_EQ(m->telling(), QStringLiteral("2 items gekies"));
    }
    // The guest does not know how many share the lines for everyone: they are left out.
    Tafel t;
    auto m = t.gas(voorbeeld(1500, true), {0, 1}, {{0, 2}});
    EXPECT_EQ(m->skatting().eie, 666 + 1000);
    EXPECT_EQ(m->skatting().subtotaal, m->skatting().eie);
    EXPECT_EQ(m->ingesluit(), QStringLiteral("insl. 10% brenvala\n+ jou deel van items vir almal"));
}

// The host's form: its title, who else picked a line and the units they took, and the
// name another claim already has.
TEST(KiesModel, TheHostPicksForOnePerson)
{
    Tafel t;
    t.gasheer(voorbeeld(0, true));
    auto m = t.vir();
    EXPECT_EQ(m->titel(), QStringLiteral("Kies vir Sipho"));
    EXPECT_EQ(m->knoppie(), QStringLiteral("Stoor"));
    EXPECT_FALSE(m->kanVerwyder());
    t.split.upsertClaim(t.claim(QStringLiteral("Mia"), {0}, {{0, 2}}));
    EXPECT_EQ(m->ookVan(0), QStringList{QStringLiteral("Mia")});
    EXPECT_EQ(m->anderVan(0), 2);
    m->stelNaam(QStringLiteral("mia"));
    EXPECT_TRUE(m->naamGeneem());
    EXPECT_FALSE(m->kanStuur());
    // Sipho's own claim is theirs to keep.
    t.split.upsertClaim(t.claim(QStringLiteral("Sipho"), {1}));
    EXPECT_TRUE(m->kanVerwyder());
    m->stelNaam(QStringLiteral("SIPHO"));
    EXPECT_FALSE(m->naamGeneem());
    // The host's own name: "My items".
    auto eie = t.vir(QStringLiteral("thandi "));
    EXPECT_EQ(eie->titel(), QStringLiteral("My items"));
    TaalVir en(Taal::EN);
    EXPECT_EQ(m->titel(), QStringLiteral("Pick for Sipho"));
}

TEST(KiesModel, UnitsCountOnlyOnPickedLinesOfSeveralUnits)
{
    Tafel t;
    auto m = t.gas(voorbeeld(0, true), {0, 1}, {{1, 1}});
    QAbstractItemModelTester tester(m->rye(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(m->rye()->rowCount(), 2); // the line for everyone gets no card
    QAbstractItemModelTester almalTester(m->virAlmal(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(m->virAlmal()->rowCount(), 1); // it is listed apart
    const QModelIndex water = m->virAlmal()->index(0);
    EXPECT_EQ(water.data(ui::gas::AlmalRyModel::NaamRol).toString(), QStringLiteral("\U0001F465 Water"));
    EXPECT_EQ(water.data(ui::gas::AlmalRyModel::BedragRol).toString(), Money::format(1000));
    // Units on a one-unit line are ignored: B counts whole.
    EXPECT_EQ(m->geldigeStuks(), (KiesModel::Aantal{}));
    EXPECT_EQ(m->skatting().eie, 2000);
    m->stelStuks(0, 2);
    EXPECT_EQ(m->geldigeStuks(), (KiesModel::Aantal{{0, 2}}));
    EXPECT_EQ(m->skatting().eie, 666 + 1000);
    const QModelIndex a = m->rye()->index(0);
    EXPECT_EQ(a.data(ui::gas::KiesRyModel::StuksEtiketRol).toString(), QStringLiteral("2 van 3"));
    EXPECT_EQ(a.data(ui::gas::KiesRyModel::VerduidelikingRol).toString(),
              QStringLiteral("Jy betaal R\u00A06,66 (R\u00A03,33 elk)."));
    // Un-pick and pick again: the same units count again.
    m->wissel(0);
    EXPECT_FALSE(a.data(ui::gas::KiesRyModel::StuksToonRol).toBool());
    EXPECT_EQ(m->skatting().eie, 1000);
    m->wissel(0);
    EXPECT_EQ(m->geldigeStuks(), (KiesModel::Aantal{{0, 2}}));
    // Units set to 0 fall back to the equal share.
    m->stelStuks(0, 0);
    EXPECT_EQ(a.data(ui::gas::KiesRyModel::StuksEtiketRol).toString(), QStringLiteral("Gedeel"));
    EXPECT_EQ(m->skatting().eie, 2000);
}

TEST(KiesModel, TheNameIsCutWholeTrimmedOnSendAndBlankRefused)
{
    Tafel t;
    auto m = t.gas(voorbeeld(0, true), {}, {});
    std::optional<QString> gestuur;
    QObject::connect(m.get(), &KiesModel::stuurGevra,
                     [&](const QString &n, const KiesModel::Ids &, const KiesModel::Aantal &) { gestuur = n; });
    m->stelNaam(QString(29, u'a') + QStringLiteral("\U0001F600"));
    EXPECT_EQ(m->naam(), QString(29, u'a')); // never half a surrogate pair
    m->stelNaam(QStringLiteral("   "));
    EXPECT_FALSE(m->kanStuur());
    EXPECT_EQ(m->verwyderTitel(), QStringLiteral("Verwyder hierdie persoon?"));
    m->stuur();
    EXPECT_FALSE(gestuur);
    m->stelNaam(QStringLiteral("  Lindiwe "));
    ASSERT_TRUE(m->kanStuur()); // nothing picked is fine
    m->stuur();
    EXPECT_EQ(gestuur, QStringLiteral("Lindiwe"));
}

TEST(KiesModel, StaleIdsAreSkippedAndAnotherSessionStartsAgain)
{
    Tafel t;
    auto m = t.gas(voorbeeld(0, true), {0, 1, 2, 7, -1}, {{7, 2}});
    QAbstractItemModelTester tester(m->rye(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    KiesModel::Ids ids;
    QObject::connect(m.get(), &KiesModel::stuurGevra,
                     [&](const QString &, const KiesModel::Ids &i, const KiesModel::Aantal &) { ids = i; });
    // The line for everyone (2), an id past the end (7) and -1 never count.
    EXPECT_EQ(m->geldigGekies(), (QList<qint32>{0, 1}));
    // The same session re-joined with one line: the picks stay but only 0 counts.
    TableBill een = voorbeeld(0, true);
    een.items.removeLast();
    een.items.removeLast();
    t.split.joinTable(een);
    EXPECT_EQ(m->geldigGekies(), QList<qint32>{0});
    EXPECT_EQ(m->rye()->rowCount(), 1);
    m->stelNaam(QStringLiteral("Sipho"));
    m->stuur();
    EXPECT_EQ(ids, KiesModel::Ids{0});
    // A page made again for the route shows the kept state.
    auto weer = std::make_unique<KiesModel>(t.split, KiesModel::Vir::Gas, QString(), t.stoor());
    EXPECT_EQ(weer->geldigGekies(), QList<qint32>{0});
    // Another session: back to the starting values, which a new bill leaves empty.
    TableBill ander = voorbeeld(0, true);
    ander.sessionId = QStringLiteral("XYZ789");
    t.split.joinTable(ander);
    EXPECT_EQ(weer->geldigGekies(), QList<qint32>{});
    EXPECT_EQ(weer->rye()->rowCount(), 2);
}

TEST(KiesModel, TheDiscountSaysHowTheMoneyIsShared)
{
    Tafel t;
    TableBill bill = voorbeeld(0, true);
    bill.items << BillItem{QStringLiteral("Afslag"), -500, 1, false};
    auto m = t.gas(bill, {}, {});
    EXPECT_EQ(m->afslag(),
              QStringLiteral("Afslag van R\u00A05,00 op die rekening word volgens elkeen se items verdeel."));
    {
        TaalVir en(Taal::EN);
        EXPECT_EQ(m->afslag(),
                  QStringLiteral(
                      "A discount of R\u00A05,00 on the bill is shared in proportion to what each person picked."));
        EXPECT_EQ(m->kop(), QStringLiteral("Thandi's table · 4 items · R\u00A025,00"));
    }
    bill.items.removeLast();
    t.split.joinTable(bill);
    EXPECT_TRUE(m->afslag().isEmpty());
}

} // namespace
