/*
 * Drives the host's table model against a test phone's stores and compares the texts and flags
 * that a screen would show. The fixture puts the same five-line bill on the table and builds
 * models over the phone's stores, so a change made through f.split must show in a model that
 * already exists. Effects that leave the model, such as sharing, toasts and opening another
 * screen, are read from the phone's records and from signal spies. The last test covers the free
 * function that words a single line.
 */
#include "ShellToets.h"

#include "core/boodskappe/TafelBoodskappe.h"
#include "ui/kit/SifModel.h"
#include "ui/tafel/TafelModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;
using ui::tafel::TafelModel;

namespace {

// Each row of a list model as the texts of the given roles, joined by " | ".
QStringList rye(QAbstractItemModel *m, const QList<QByteArray> &rolle)
{
    // key() finds a role's number by its name, the reverse of how the hash is keyed. A name the
    // model lacks gives 0, which is Qt::DisplayRole, so such a column reads as that role's text.
    const auto name = m->roleNames();
    QStringList uit;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList deel;
        for (const QByteArray &rol : rolle)
            deel << m->index(r, 0).data(name.key(rol)).toString();
        uit << deel.join(QStringLiteral(" | "));
    }
    return uit;
}

std::string lyne(const QStringList &l)
{
    return l.join(u'\n').toStdString();
}

class TafelModelTest : public ::testing::Test
{
protected:
    void SetUp() override { f.maak(std::nullopt); }

    // Five lines: one of three units and one shared by everyone.
    TableBill vyfItems()
    {
        // An item's id is its place in this list, so Brood is 3 and Koffie 4. Amounts are in cents
        // for the whole line: one of the three beers costs 9000 / 3 = 3000.
        QList<BillItem> items{{u"Burger"_qs, 12000, 1, false},
                              {u"Bier"_qs, 9000, 3, false},
                              {u"Slaai"_qs, 6000, 1, false},
                              {u"Brood"_qs, 3000, 1, true},
                              {u"Koffie"_qs, 2500, 1, false}};
        f.split.setScanned(items, std::nullopt);
        f.split.sendToTable(BtwInstelling{1500, true}, {});
        // Returned by value: the copy keeps the session id, and the lines as first sent, after the
        // store's bill changes.
        return *f.split.hostBill();
    }

    std::unique_ptr<TafelModel> maak(ui::skerm::SkermStoor stoor = {})
    {
        auto m = std::make_unique<TafelModel>(f.split, f.toestel, f.toestand, std::move(stoor));
        // The testers watch the row signals of the three lists while a test changes the store.
        // They belong to the fixture and so outlive the models, which are locals of the test.
        toetsers.push_back(std::make_unique<QAbstractItemModelTester>(m->persone()));
        toetsers.push_back(std::make_unique<QAbstractItemModelTester>(m->ongekies()));
        toetsers.push_back(std::make_unique<QAbstractItemModelTester>(m->gedeel()));
        return m;
    }

    FopKlok klok;
    Foon f;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> toetsers;
};

// What the screen shows at one moment of a table.
struct Beeld {
    const char *stap;
    int mense;
    QString teller;
    double vordering;
    bool eie, vinnig, ongekies, gedeel, herinner, uitslag;
    QStringList persone;
    QStringList onopgeeis;
};

// The steps build on each other and one model lives through them, so it must pick up store changes
// by itself. The counter leaves out the shared Brood, hence four lines, and a line counts once its
// units are all taken: with Burger and Slaai gone but one beer of three picked, it reads 2/4.
TEST_F(TafelModelTest, EenTafelVanBeginTotAlmalGekiesHet)
{
    f.stelNaam(u"Thandi "_qs);
    const TableBill b = vyfItems();
    auto m = maak();
    const QString id = b.sessionId;
    const QList<std::pair<std::function<void()>, Beeld>> verloop = {
        {[] {},
         {"leeg",
          0,
          u"0/4 items"_qs,
          0.0,
          true,
          false,
          false,
          true,
          false,
          false,
          {},
          {u"Burger | R\u00a0120,00"_qs, u"3× Bier | R\u00a090,00"_qs, u"Slaai | R\u00a060,00"_qs,
           u"Koffie | R\u00a025,00"_qs}}},
        {[&] { f.split.upsertClaim(keuse(id, u"Sipho"_qs, {0})); },
         {"een gas",
          1,
          u"1/4 items"_qs,
          0.25,
          true,
          false,
          true,
          true,
          true,
          true,
          {u"S | Sipho | 1 item · tik om te wysig | ≈ R\u00a0150,00"_qs},
          {u"3× Bier | R\u00a090,00"_qs, u"Slaai | R\u00a060,00"_qs, u"Koffie | R\u00a025,00"_qs}}},
        {[&] {
             // The last map gives units per item, here one beer. Lerato's estimate is 3000 for it,
             // 6000 for Slaai and half of the shared 3000, so 10500. Sipho's falls from 15000 to
             // 13500, as Brood is now split in two.
             f.split.upsertClaim(Claim{id, u"Lerato"_qs, {1, 2}, u"l"_qs, {{1, 1}}});
         },
         {"twee gaste",
          2,
          u"2/4 items"_qs,
          0.5,
          true,
          true,
          true,
          true,
          true,
          true,
          {u"S | Sipho | 1 item · tik om te wysig | ≈ R\u00a0135,00"_qs,
           u"L | Lerato | 2 items · tik om te wysig | ≈ R\u00a0105,00"_qs},
          {u"3× Bier (2 oor) | R\u00a090,00"_qs, u"Koffie | R\u00a025,00"_qs}}},
        {[&] { f.split.voegNameBy({u"ann"_qs}); },
         {"naam sonder keuse",
          3,
          u"2/4 items"_qs,
          0.5,
          true,
          true,
          true,
          true,
          true,
          true,
          {u"S | Sipho | 1 item · tik om te wysig | ≈ R\u00a0130,00"_qs,
           u"L | Lerato | 2 items · tik om te wysig | ≈ R\u00a0100,00"_qs,
           u"A | ann | Nog niks gekies nie · tik om vir hulle te kies | ≈ R\u00a010,00"_qs},
          {u"3× Bier (2 oor) | R\u00a090,00"_qs, u"Koffie | R\u00a025,00"_qs}}},
        // The host's own picks, stored trimmed, match the name typed with a blank.
        {[&] {
             // The two beers left go one each to Thandi and ann. Brood is now split four ways at
             // 750, and the estimates add up to the bill: 12750 + 9750 + 3750 + 6250 = 32500.
             f.split.setLocalClaim(u"Thandi"_qs, {1, 4}, std::nullopt, {});
             f.split.setLocalClaim(u"ann"_qs, {1}, u"ann"_qs, {});
         },
         {"almal",
          4,
          u"4/4 items"_qs,
          1.0,
          false,
          true,
          false,
          true,
          false,
          true,
          {u"S | Sipho | 1 item · tik om te wysig | ≈ R\u00a0127,50"_qs,
           u"L | Lerato | 2 items · tik om te wysig | ≈ R\u00a097,50"_qs,
           u"A | ann | 1 item · tik om te wysig | ≈ R\u00a037,50"_qs,
           u"T | Thandi | 2 items · tik om te wysig | ≈ R\u00a062,50"_qs},
          {}}},
    };
    for (const auto &[stap, b2] : verloop) {
        SCOPED_TRACE(b2.stap);
        stap();
        EXPECT_EQ(m->mense(), b2.mense);
        EXPECT_EQ(m->wieKop(), u"Wie het gekies (%1)"_qs.arg(b2.mense));
        EXPECT_EQ(m->tellerTeks(), b2.teller);
        EXPECT_DOUBLE_EQ(m->kiesVordering(), b2.vordering);
        EXPECT_EQ(m->toonEie(), b2.eie);
        EXPECT_EQ(m->toonVinnig(), b2.vinnig);
        EXPECT_EQ(m->toonOngekies(), b2.ongekies);
        EXPECT_EQ(m->toonGedeel(), b2.gedeel);
        EXPECT_EQ(m->toonHerinner(), b2.herinner);
        EXPECT_EQ(m->uitslagAan(), b2.uitslag);
        EXPECT_EQ(lyne(rye(m->persone(), {"voorletter", "person", "status", "skatting"})), lyne(b2.persone));
        EXPECT_EQ(lyne(rye(m->ongekies(), {"reel", "bedrag"})), lyne(b2.onopgeeis));
        EXPECT_EQ(m->ongekiesKop(), u"Nog nie gekies nie (%1)"_qs.arg(b2.onopgeeis.size()));
    }
    EXPECT_EQ(rye(m->gedeel(), {"reel", "bedrag"}), QStringList{u"Brood | R\u00a030,00"_qs});
    EXPECT_EQ(m->gedeelKop(), u"Gedeel tussen almal (1)"_qs);
    // Recomputed only when the bill or the claims changed: once at the start, once per step
    // with a change (the last step changed the claims twice).
    EXPECT_EQ(m->berekeninge(), 6);
}

TEST_F(TafelModelTest, KaartEnDeelVanDieRekening)
{
    const TableBill b = vyfItems();
    auto m = maak();
    EXPECT_TRUE(m->heeftRekening());
    EXPECT_EQ(m->kode(), b.sessionId);
    EXPECT_EQ(m->itemsTeks(), u"5 items"_qs);
    EXPECT_EQ(m->totaalTeks(), u"R\u00a0325,00"_qs);
    for (const std::optional<QString> &skakel :
         {std::optional<QString>(), std::optional<QString>(u"https://brenvala.example/kry"_qs)}) {
        // The model exists already when the link changes, so the message must take the link as it
        // is at the moment of sharing.
        f.toestand.setAflaai(skakel);
        f.toestel.gedeel.clear();
        m->deelRekening();
        ASSERT_EQ(f.toestel.gedeel.size(), 1);
        EXPECT_EQ(f.toestel.gedeel[0].first, rekeningBoodskap(b, skakel, Taal::AF));
        EXPECT_EQ(f.toestel.gedeel[0].second, u"Stuur die rekening"_qs);
    }
    TaalVir en(Taal::EN);
    EXPECT_EQ(m->wieKop(), u"Who has picked (0)"_qs);
    f.toestel.gedeel.clear();
    m->deelRekening();
    EXPECT_EQ(f.toestel.gedeel[0].second, u"Send the bill"_qs);
}

TEST_F(TafelModelTest, PlakLeesDieKnipbordNetBinneDieAksie)
{
    const TableBill b = vyfItems();
    auto m = maak();
    // The code must be found with ordinary words in front of it, as when a whole chat message is
    // copied.
    f.toestel.knipbord = u"Hier is my keuse: "_qs + Codec::encodeClaim(keuse(b.sessionId, u"Sipho"_qs, {0, 2}));
    EXPECT_EQ(m->mense(), 0);
    m->plakKeuse();
    EXPECT_EQ(f.toestel.laasteToast(), u"Sipho se keuse is ontvang ✓"_qs);
    EXPECT_EQ(m->mense(), 1);
    const QList<std::pair<std::optional<QString>, QString>> gevalle = {
        {std::nullopt, u"Geen Brenvala-keuse gevind nie. Kopieer die hele boodskap en probeer weer."_qs},
        {u"net woorde"_qs, u"Geen Brenvala-keuse gevind nie. Kopieer die hele boodskap en probeer weer."_qs},
        {Codec::encodeBill(b), u"Dit is 'n rekening, nie iemand se keuse nie."_qs},
    };
    for (const auto &[knip, toast] : gevalle) {
        f.toestel.knipbord = knip;
        m->plakKeuse();
        EXPECT_EQ(f.toestel.laasteToast(), toast);
        EXPECT_EQ(m->mense(), 1);
    }
}

TEST_F(TafelModelTest, VormeSnyStoorEnMaakToe)
{
    vyfItems();
    // Holds the saved state of the forms. The store's two functions refer to it, so it is declared
    // before the models and outlives them.
    QVariantMap gestoor;
    ui::skerm::SkermStoor stoor{[&](const QString &k) { return gestoor.value(k); },
                                [&](const QString &k, const QVariant &v) { gestoor[k] = v; }};
    auto m = maak(stoor);
    QSignalSpy kies(m.get(), &TafelModel::kiesVir);
    EXPECT_FALSE(m->kiesVirOop());
    m->maakKiesVirOop();
    EXPECT_TRUE(m->kiesVirOop());
    EXPECT_FALSE(m->kiesVirKan());
    // Cut at 30 UTF-16 units, never inside a surrogate pair.
    const QList<std::pair<QString, QString>> snitte = {
        {QString(40, u'a'), QString(30, u'a')},
        {QString(29, u'a') + u"😀"_qs, QString(29, u'a')},
        {u"  Sipho "_qs, u"  Sipho "_qs},
    };
    // The emoji is two units, so with 29 letters it makes 31. A cut at 30 would keep half of it,
    // so the text drops back to 29. Blanks around a name stay while typing.
    for (const auto &[in, uit] : snitte) {
        m->kiesVirNaamVerander(in);
        EXPECT_EQ(m->kiesVirNaam(), uit);
    }
    EXPECT_TRUE(m->kiesVirKan());
    // A screen made anew finds the open form with its text.
    auto weer = maak(stoor);
    EXPECT_TRUE(weer->kiesVirOop());
    EXPECT_EQ(weer->kiesVirNaam(), u"  Sipho "_qs);
    m->kiesVirBevestig();
    ASSERT_EQ(kies.size(), 1);
    EXPECT_EQ(kies[0][0].toString(), u"Sipho"_qs);
    EXPECT_FALSE(m->kiesVirOop());
    // Confirming clears the stored form too, so a new model starts with it closed.
    EXPECT_FALSE(maak(stoor)->kiesVirOop());

    m->maakNuweNameOop();
    m->nuweNameVerander(QString(2100, u'x'));
    EXPECT_EQ(m->nuweName().size(), 2000);
    m->nuweNameVerander(u"   "_qs);
    EXPECT_FALSE(m->nuweNameKan());
    m->nuweNameVerander(u"A, B; C\nD"_qs);
    m->nuweNameVoegBy();
    EXPECT_EQ(f.toestel.laasteToast(), u"4 name bygevoeg"_qs);
    EXPECT_FALSE(m->nuweNameOop());
    m->maakNuweNameOop();
    EXPECT_EQ(m->nuweName(), QString());
    // The empty part is dropped, e repeats E, and a repeats the A already at the table, as case is
    // ignored. One new name is left.
    m->nuweNameVerander(u"E,,e, a"_qs);
    m->nuweNameVoegBy();
    EXPECT_EQ(f.toestel.laasteToast(), u"1 name bygevoeg"_qs);
    EXPECT_EQ(rye(m->persone(), {"person"}), (QStringList{u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs}));
    m->maakNuweNameOop();
    m->nuweNameVerander(u"Z"_qs);
    m->nuweNameKanselleer();
    EXPECT_FALSE(m->nuweNameOop());
    EXPECT_EQ(m->mense(), 5);
}

TEST_F(TafelModelTest, EieItemsOnderDieGetrimdeNaamOfDieGasheer)
{
    vyfItems();
    auto m = maak();
    QSignalSpy kies(m.get(), &TafelModel::kiesVir);
    // The bill's host name is read here, before the loop changes the phone's name. It is the
    // fallback when that name is blank.
    const QList<std::pair<QString, QString>> gevalle = {
        {u"Thandi "_qs, u"Thandi"_qs},
        {u"   "_qs, f.split.hostBill()->hostName.trimmed()},
    };
    for (const auto &[naam, verwag] : gevalle) {
        f.split.syncName(naam);
        m->kiesMyEie();
        EXPECT_EQ(kies.takeFirst().at(0).toString(), verwag);
    }
    f.split.syncName(u"Thandi "_qs);
    EXPECT_TRUE(m->toonEie());
    f.split.voegNameBy({u"THANDI"_qs});
    // A row with the host's name is enough to hide the button, even without picks and in other
    // letter case.
    EXPECT_FALSE(m->toonEie());
}

TEST_F(TafelModelTest, AfdelingsSkuifEnHerinnering)
{
    const TableBill b = vyfItems();
    auto m = maak();
    f.split.upsertClaim(keuse(b.sessionId, u"Sipho"_qs, {0, 1, 2}));
    f.split.voegNameBy({u"<b>Ann</b>"_qs});
    // Koffie leaves the lines people pick from, so the count goes from 3/4 to 3/3. The reminder
    // stays on for Ann, who has picked nothing.
    m->deelMetAlmal(4);
    EXPECT_FALSE(m->toonOngekies());
    EXPECT_EQ(rye(m->gedeel(), {"itemId", "reel"}), (QStringList{u"3 | Brood"_qs, u"4 | Koffie"_qs}));
    EXPECT_EQ(m->tellerTeks(), u"3/3 items"_qs);
    EXPECT_TRUE(m->toonHerinner());
    m->herinnerTafel();
    ASSERT_EQ(f.toestel.gedeel.size(), 1);
    // The expected text is built from the store's bill, as b is the copy from before Koffie became
    // shared.
    EXPECT_EQ(f.toestel.gedeel[0].first,
              herinnerKiesBoodskap(*f.split.hostBill(), {u"<b>Ann</b>"_qs}, {}, std::nullopt, Taal::AF));
    EXPECT_EQ(f.toestel.gedeel[0].second, u"Herinner die tafel"_qs);
    m->laatSelfKies(4);
    EXPECT_EQ(rye(m->ongekies(), {"itemId", "reel"}), QStringList{u"4 | Koffie"_qs});
    EXPECT_EQ(m->tellerTeks(), u"3/4 items"_qs);
}

TEST_F(TafelModelTest, GooiWegEersNaBevestigEnNiksSonderRekening)
{
    vyfItems();
    auto m = maak();
    QSignalSpy weg(m.get(), &TafelModel::gooiWegGevra);
    m->gooiWegVra();
    EXPECT_TRUE(m->gooiWegOop());
    m->gooiWegKanselleer();
    EXPECT_FALSE(m->gooiWegOop());
    EXPECT_EQ(weg.size(), 0);
    m->gooiWegVra();
    m->maakNuweNameOop();
    // Checked inside the signal: the question must already be closed when a listener acts on the
    // answer.
    QObject::connect(m.get(), &TafelModel::gooiWegGevra, [&] { EXPECT_FALSE(m->gooiWegOop()); });
    m->gooiWegBevestig();
    EXPECT_EQ(weg.size(), 1);
    // The names form is still open here; losing the bill must close it and empty the list of
    // people.
    f.split.resetHost();
    EXPECT_FALSE(m->heeftRekening());
    EXPECT_FALSE(m->nuweNameOop());
    EXPECT_FALSE(m->uitslagAan());
    EXPECT_FALSE(m->toonEie());
    EXPECT_EQ(m->persone()->rowCount(), 0);
}

// The quantity stands in front from two units up. What is left is qty less gekies, 3 - 1 = 2, and
// is added where oor is true and something has been taken.
TEST(AfdelingReel, HoeveelheidEnWatOorIs)
{
    struct Geval {
        qint32 qty, gekies;
        bool oor;
        QString af, en;
    };
    const Geval gevalle[] = {
        {1, 0, true, u"Bier"_qs, u"Bier"_qs},
        {2, 0, true, u"2× Bier"_qs, u"2× Bier"_qs},
        {3, 1, true, u"3× Bier (2 oor)"_qs, u"3× Bier (2 left)"_qs},
        {3, 1, false, u"3× Bier"_qs, u"3× Bier"_qs},
    };
    for (const Geval &g : gevalle) {
        EXPECT_EQ(ui::tafel::afdelingReel(u"Bier"_qs, g.qty, g.gekies, g.oor), g.af);
        TaalVir en(Taal::EN);
        EXPECT_EQ(ui::tafel::afdelingReel(u"Bier"_qs, g.qty, g.gekies, g.oor), g.en);
    }
}

} // namespace
