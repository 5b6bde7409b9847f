/*
 * Checks the texts and rules of the table hub, the total strip, a draft row and the scan screen on
 * their models alone, with no QML loaded. Hub cases put a status in a holder and read the cards
 * back; row and strip cases are tables of inputs with the exact text expected. The scan-screen
 * tests share a fixture in which model, store, device and photo reader are wired together: calls
 * go in at the model or at the reader's callbacks, and results are read from the store, the
 * recorded toasts and the signal counts. Amounts are in cents throughout.
 */
#include "../tip/OpnameToestel.h"
#include "../tip/TaalVas.h"

#include "core/platform/GeheueVoorkeure.h"
#include "shell/AppToestand.h"
#include "shell/WortelInstellings.h"
#include "stores/ProfielStore.h"
#include "stores/SplitStore.h"
#include "stores/StrokieUitslag.h"
#include "stores/modelle/DraftModel.h"
#include "ui/skandeer/ItemRyModel.h"
#include "ui/skandeer/SkandeerModel.h"
#include "ui/tafel/TafelHubModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala;
using brenvala::test::OpnameToestel;
using brenvala::test::TaalVas;

namespace {

// Money texts put a no-break space between the R and the digits. The expected texts below are
// typed with a plain space, so they need this swapped in before they can match.
const QString NBSP = QStringLiteral("\u00a0");

// Gives gtest a string it can print readably when a comparison fails. A null and an empty QString
// both become "", so use it only where that difference does not matter.
std::string s(const QString &t)
{
    return t.toStdString();
}

// ---- TafelStatus ----

TEST(TafelStatus, ValueText)
{
    const TafelStatus leeg;
    EXPECT_EQ(s(leeg.teks()),
              "TafelStatus(gasheerItems=0, gasheerTotaal=0, gasheerKode=null, keuses=0, gasVan=null, "
              "gasKode=null, gasGekies=0)");
    // Positional values, in the order teks() prints them. The total is in cents: 24500 shows on
    // the hub as R 245,00.
    const TafelStatus vol{3, 24500, QStringLiteral("ABC234"), 2, QStringLiteral("Sipho"), std::nullopt, 5};
    EXPECT_EQ(s(vol.teks()),
              "TafelStatus(gasheerItems=3, gasheerTotaal=24500, gasheerKode=ABC234, keuses=2, "
              "gasVan=Sipho, gasKode=null, gasGekies=5)");
    // An absent text differs from an empty one.
    TafelStatus leegKode = leeg;
    // The QString is null, but assigning it still fills the optional, so the two sides are "holds
    // a text" against "holds nothing".
    leegKode.gasheerKode = QString();
    EXPECT_NE(leegKode, leeg);
}

// ---- Table hub ----

struct HubGeval {
    // Becomes the case's name in the test output, so it must be unique and made of letters, digits
    // or underscores only.
    const char *wat;
    TafelStatus status;
    Taal taal;
    const char *gasheerEtiket, *gasheerTitel, *gasheerTeks, *gasEtiket, *gasTitel, *gasTeks;
};

class HubTekste : public ::testing::TestWithParam<HubGeval>
{};

// The status is stored before the hub is built, so these cases also show that the hub takes up a
// status that is already there, without waiting for a change.
TEST_P(HubTekste, CardsFollowTheStatus)
{
    const HubGeval &g = GetParam();
    // Must come before any text is read, because the same status gives different words in each
    // language.
    TaalVas taal(g.taal);
    TafelStatusHouer houer;
    houer.stel(g.status);
    ui::tafel::TafelHubModel hub(houer);
    // Used for the titles only, as they alone hold amounts. It replaces every "R " it meets, so
    // running a label through it would spoil "YOUR BILL", where the R merely ends a word.
    const auto nbsp = [](const char *t) {
        return s(QString::fromUtf8(t).replace(QStringLiteral("R "), QStringLiteral("R") + NBSP));
    };
    EXPECT_EQ(s(hub.gasheerEtiket()), g.gasheerEtiket);
    EXPECT_EQ(s(hub.gasheerTitel()), nbsp(g.gasheerTitel));
    EXPECT_EQ(s(hub.gasheerTeks()), g.gasheerTeks);
    EXPECT_EQ(s(hub.gasEtiket()), g.gasEtiket);
    EXPECT_EQ(s(hub.gasTitel()), g.gasTitel);
    EXPECT_EQ(s(hub.gasTeks()), g.gasTeks);
}

const auto KODE = QStringLiteral("ABC234");

// The cases pin down what chooses each card. The host card goes by the number of items: a code
// with 0 items still shows the start text. The guest card goes by the host's name: a guest code
// without a name still shows the invitation to join. The rest cover the wording: "1 item" against
// "2 items", "0 picks" against "1 keuse", a table title with and without its code, and a sentence
// of its own when nothing has been picked.
INSTANTIATE_TEST_SUITE_P(
    Gevalle, HubTekste,
    ::testing::Values(HubGeval{"leeg",
                               {},
                               Taal::AF,
                               "EK HET DIE REKENING",
                               "Skandeer en stuur na die tafel",
                               "Neem 'n foto, kyk die items na, en wys die QR-kode of stuur dit op WhatsApp.",
                               "IEMAND ANDERS HET DIE REKENING",
                               "Sluit aan en kies jou items",
                               "Skandeer hul QR-kode of plak die boodskap wat hulle gestuur het."},
                      HubGeval{"konsep",
                               {3, 24500, {}, 0, {}, {}, 0},
                               Taal::AF,
                               "JOU REKENING · AAN DIE GANG",
                               "3 items · R 245,00",
                               "Nog nie na die tafel gestuur nie.",
                               "IEMAND ANDERS HET DIE REKENING",
                               "Sluit aan en kies jou items",
                               "Skandeer hul QR-kode of plak die boodskap wat hulle gestuur het."},
                      HubGeval{"gestuur0",
                               {2, 20000, KODE, 0, {}, KODE, 0},
                               Taal::EN,
                               "YOUR BILL · IN PROGRESS",
                               "2 items · R 200,00 · code ABC234",
                               "0 picks received.",
                               "SOMEONE ELSE HAS THE BILL",
                               "Join and pick your items",
                               "Scan their QR code or paste the message they sent."},
                      HubGeval{"gestuur1",
                               {1, 100, KODE, 1, QStringLiteral("Sipho"), {}, 1},
                               Taal::AF,
                               "JOU REKENING · AAN DIE GANG",
                               "1 item · R 1,00 · kode ABC234",
                               "1 keuse ontvang.",
                               "JY IS BY 'N TAFEL",
                               "Sipho se tafel",
                               "1 item gekies."},
                      HubGeval{"gestuur2",
                               {1, 100, KODE, 2, QStringLiteral("Sipho"), QStringLiteral("XYZ789"), 5},
                               Taal::EN,
                               "YOUR BILL · IN PROGRESS",
                               "1 item · R 1,00 · code ABC234",
                               "2 picks received.",
                               "YOU'RE AT A TABLE",
                               "Sipho's table · XYZ789",
                               "5 items picked."},
                      HubGeval{"kodeSonderItems",
                               {0, 0, KODE, 0, {}, {}, 0},
                               Taal::AF,
                               "EK HET DIE REKENING",
                               "Skandeer en stuur na die tafel",
                               "Neem 'n foto, kyk die items na, en wys die QR-kode of stuur dit op WhatsApp.",
                               "IEMAND ANDERS HET DIE REKENING",
                               "Sluit aan en kies jou items",
                               "Skandeer hul QR-kode of plak die boodskap wat hulle gestuur het."},
                      HubGeval{"gasNiksGekies",
                               {0, 0, {}, 0, QStringLiteral("Lerato"), QStringLiteral("XYZ789"), 0},
                               Taal::AF,
                               "EK HET DIE REKENING",
                               "Skandeer en stuur na die tafel",
                               "Neem 'n foto, kyk die items na, en wys die QR-kode of stuur dit op WhatsApp.",
                               "JY IS BY 'N TAFEL",
                               "Lerato se tafel · XYZ789",
                               "Jy het nog niks gekies nie."}),
    [](const auto &p) { return std::string(p.param.wat); });

TEST(TafelHub, QuestionsCloseBeforeTheirActionAndCancelCallsNothing)
{
    TafelStatusHouer houer;
    ui::tafel::TafelHubModel hub(houer);
    // The spies are attached before the first call, so a count of 0 after the cancel means the
    // signal was never sent.
    QSignalSpy gooiWeg(&hub, &ui::tafel::TafelHubModel::gooiWeg);
    QSignalSpy verlaat(&hub, &ui::tafel::TafelHubModel::verlaat);
    hub.vraOmWegTeGooi();
    EXPECT_TRUE(hub.vraGooiWeg());
    hub.gooiWegKanselleer();
    EXPECT_FALSE(hub.vraGooiWeg());
    EXPECT_EQ(gooiWeg.count(), 0);

    // Starts as true so that the check below passes only if the handler ran and found the question
    // already closed.
    bool oopByAksie = true;
    // The lambda runs inside verlaatBevestig(), at the moment of the signal, so it sees the state
    // a real handler would see. If the question closed only afterwards, this would read true.
    QObject::connect(&hub, &ui::tafel::TafelHubModel::verlaat, [&] { oopByAksie = hub.vraVerlaat(); });
    hub.vraOmTeVerlaat();
    hub.verlaatBevestig();
    EXPECT_EQ(verlaat.count(), 1);
    EXPECT_FALSE(oopByAksie);
    EXPECT_EQ(gooiWeg.count(), 0);

    // The hub follows its status; an equal status is no change.
    QSignalSpy status(&hub, &ui::tafel::TafelHubModel::statusChanged);
    QSignalSpy tekste(&hub, &ui::tafel::TafelHubModel::tekseChanged);
    // Equal to the status the holder starts with, so no signal may follow.
    houer.stel({});
    EXPECT_EQ(status.count(), 0);
    houer.stel({1, 100, {}, 0, {}, {}, 0});
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(tekste.count(), 1);
    // One item is enough for a bill in progress; without a code it does not count as shared.
    EXPECT_TRUE(hub.gasheerAanDieGang());
    EXPECT_FALSE(hub.gedeel());
}

// ---- Total strip ----

TEST(Totaalstrook, WarnsOnlyWhenTheBillsTotalDiffers)
{
    // An empty text means no warning. No total read gives none, but a total read as 0 is still a
    // total, so 500 against 0 warns. There is no tolerance: 24999 against 25000 differs by one
    // cent and warns. Negative sums follow the same rule, so -300 against -300 stays silent.
    struct Geval {
        qint64 som;
        std::optional<qint64> gelees;
        const char *af;
    } gevalle[] = {
        {24999, std::nullopt, ""},
        {25000, 25000, ""},
        {24999, 25000, "Die rekening sê R 250,00. Kyk of 'n item uitgelaat of verkeerd gelees is."},
        {500, 0, "Die rekening sê R 0,00. Kyk of 'n item uitgelaat of verkeerd gelees is."},
        {-300, -300, ""},
        {0, 100, "Die rekening sê R 1,00. Kyk of 'n item uitgelaat of verkeerd gelees is."},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.som);
        EXPECT_EQ(s(ui::skandeer::totaalstrook::waarskuwing(g.som, g.gelees)),
                  s(QString::fromUtf8(g.af).replace(QStringLiteral("R "), QStringLiteral("R") + NBSP)));
    }
    // 24999 cents becomes 249,99, with a decimal comma.
    EXPECT_EQ(s(ui::skandeer::totaalstrook::som(24999)), s(QStringLiteral("R") + NBSP + QStringLiteral("249,99")));
    EXPECT_EQ(s(ui::skandeer::totaalstrook::som(-300)), s(QStringLiteral("-R") + NBSP + QStringLiteral("3,00")))
        << "as Money::format writes a negative amount";
    // Stays in force until the end of the test, so the Afrikaans cases have to run before it. The
    // amount keeps its R and decimal comma in English; only the words change.
    TaalVas en(Taal::EN);
    EXPECT_EQ(s(ui::skandeer::totaalstrook::waarskuwing(24999, 25000)),
              s(QStringLiteral("The bill says R") + NBSP
                + QStringLiteral("250,00. Check whether an item was missed or misread.")));
}

// ---- Draft row ----

TEST(ItemRy, TextsOfTheLine)
{
    struct Geval {
        const char *naam;
        const char *prys;
        int stuks;
        int nommer;
        Taal taal;
        // A blank name, even one of two spaces, falls back to "item" in the remove text and to the
        // row number in the price text. The reading name keeps the spaces as typed, so "  " with 3
        // units gives "3×" followed by three spaces. The "2×" prefix appears only above one unit.
        const char *stuksEtiket, *verwyder, *leesNaam, *naamVeld, *prysVeld;
        // The first flag follows the units alone: 3 units with no price can still be split. The
        // second follows the price alone: "0,01" can be shared, while an empty price, "0,00" and
        // "-20,00" cannot.
        bool verdeelbaar, deelbaar;
    } gevalle[] = {
        {"Burger", "120,00", 1, 1, Taal::AF, "1 stuks", "Verwyder Burger", "Burger", "Item 1", "Prys van Burger", false,
         true},
        {"Burger", "120,00", 1, 1, Taal::EN, "1 unit", "Remove Burger", "Burger", "Item 1", "Price of Burger", false,
         true},
        {"Bier", "90", 2, 4, Taal::EN, "2 units", "Remove Bier", "2× Bier", "Item 4", "Price of Bier", true, true},
        {"  ", "", 3, 2, Taal::AF, "3 stuks", "Verwyder item", "3×   ", "Item 2", "Prys van item 2", true, false},
        {"", "0,00", 1, 12, Taal::EN, "1 unit", "Remove item", "", "Item 12", "Price of item 12", false, false},
        {"Afslag", "-20,00", 1, 3, Taal::AF, "1 stuks", "Verwyder Afslag", "Afslag", "Item 3", "Prys van Afslag", false,
         false},
        {"Muntstuk", "0,01", 99, 5, Taal::AF, "99 stuks", "Verwyder Muntstuk", "99× Muntstuk", "Item 5",
         "Prys van Muntstuk", true, true},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.naam);
        TaalVas taal(g.taal);
        // A new row for each case, so no text or count carries over from the case before.
        ui::skandeer::ItemRyModel ry;
        ry.setNaam(QString::fromUtf8(g.naam));
        ry.setPrysTeks(QString::fromUtf8(g.prys));
        ry.setStuks(g.stuks);
        ry.setNommer(g.nommer);
        EXPECT_EQ(s(ry.stuksEtiket()), g.stuksEtiket);
        EXPECT_EQ(s(ry.verwyderSpraak()), g.verwyder);
        EXPECT_EQ(s(ry.leesNaam()), g.leesNaam);
        EXPECT_EQ(s(ry.naamSpraak()), g.naamVeld);
        EXPECT_EQ(s(ry.prysSpraak()), g.prysVeld);
        EXPECT_EQ(ry.verdeelbaar(), g.verdeelbaar);
        EXPECT_EQ(ry.deelbaar(), g.deelbaar);
    }
    ui::skandeer::ItemRyModel ry;
    ry.setPrysTeks(QStringLiteral("-20,00"));
    EXPECT_EQ(s(ry.bedrag()), s(QStringLiteral("-R") + NBSP + QStringLiteral("20,00")));
    // A missing price counts as zero here and is not an error.
    ry.setPrysTeks(QString());
    EXPECT_EQ(s(ry.bedrag()), s(QStringLiteral("R") + NBSP + QStringLiteral("0,00")));
}

// ---- Scan screen ----

// A photo reader for tests: a launch is recorded, and the test ends the reading the
// way the app-level reader does (busy true, busy false, then the outcome).
class ToetsLeser final : public StrokieLeser
{
public:
    // Takes the two callbacks the app-level reader would get; they are the only way this class
    // reaches the store and the device.
    ToetsLeser(OpBesig besig, OpKlaar klaar) : m_besig(std::move(besig)), m_klaar(std::move(klaar)) {}
    void kamera() override { ++kameras; }
    void galery() override { ++galerye; }
    // Busy ends before the outcome is handed over, so whoever handles the outcome finds the store
    // no longer reading. It does not depend on kamera() or galery(), so a test can deliver an
    // outcome without a launch.
    void lees(const LeesUitslag &uitslag)
    {
        m_besig(true);
        m_besig(false);
        m_klaar(uitslag);
    }
    int kameras = 0;
    int galerye = 0;
    OpBesig m_besig;
    OpKlaar m_klaar;
};

// The order of the members matters. Each is built from ones declared above it, and destruction
// runs the other way, so the model goes before the reader, store and device it was given. Moving a
// member up past something it uses would hand over an object not yet built.
class Skandeer : public ::testing::Test
{
protected:
    // Three separate stores of preferences: the first is shared by the split store, the device and
    // the profile, while the last goes to the profile only.
    GeheueVoorkeure algemeen, sessie, bank;
    SplitStore store{algemeen, sessie};
    OpnameToestel toestel{algemeen};
    AppToestand toestand;
    WortelInstellings instellings{toestel, toestand};
    ProfielStore profiel{algemeen, bank};
    ToetsLeser leser{strokieBesig(store), strokieKlaar(store, toestel)};
    ui::skandeer::SkandeerModel model{store, toestel, &leser, instellings, profiel};
    // Checks the item model's signals and indexes on every change in every test of this fixture.
    // Fatal ends the whole test run at the first inconsistency, so a sudden abort here points at
    // the model's row signals.
    QAbstractItemModelTester tester{model.items(), QAbstractItemModelTester::FailureReportingMode::Fatal};

    // The model addresses a line by key, not by position. The key is looked up at each call, as
    // rows shift when a line is removed; the row must exist.
    qint64 sleutel(int ry) const { return store.draft().at(ry).key; }
    // Expects an empty draft, since it fills rows 0 and 1. The sum is 12000 + 4550 = 16550 cents.
    void tikTweeItems()
    {
        model.voegBy();
        model.voegBy();
        model.stelItemNaam(sleutel(0), QStringLiteral("Burger"));
        model.stelItemPrys(sleutel(0), QStringLiteral("120,00"));
        model.stelItemNaam(sleutel(1), QStringLiteral("Bier"));
        model.stelItemPrys(sleutel(1), QStringLiteral("45,50"));
    }
};

TEST_F(Skandeer, PanelFollowsTheStoreAndTheFooterHidesWhileReading)
{
    using P = ui::skandeer::SkandeerModel::Paneel;
    EXPECT_EQ(model.paneel(), P::Begin);
    EXPECT_FALSE(model.metVoet());
    model.voegBy();
    EXPECT_EQ(model.paneel(), P::Items);
    EXPECT_TRUE(model.metVoet());
    EXPECT_EQ(s(model.itemsOpskrif()), "Items (1)");
    // The draft still holds its line here, so this shows that reading takes precedence over the
    // items panel.
    store.setLeesBesig(true);
    EXPECT_EQ(model.paneel(), P::Lees);
    EXPECT_FALSE(model.metVoet());
    store.setLeesBesig(false);
    // The row's ✕ removes at once, without a question; the last line brings the start back.
    QSignalSpy vraag(&model, &ui::skandeer::SkandeerModel::toonGooiWegChanged);
    model.verwyder(sleutel(0));
    EXPECT_TRUE(store.draft().isEmpty());
    EXPECT_EQ(vraag.count(), 0);
    EXPECT_EQ(model.paneel(), P::Begin);
}

TEST_F(Skandeer, ReadingOutcomesThroughTheReaderSeam)
{
    model.kamera();
    model.galery();
    EXPECT_EQ(leser.kameras, 1);
    EXPECT_EQ(leser.galerye, 1);

    // Lines typed by hand, then a reading with items replaces them with the total read.
    tikTweeItems();
    // The total of 18500 matches neither 15000 + 3000 = 18000 nor 15000 + 2 × 3000 = 21000, so the
    // warning checked below must appear.
    leser.lees(
        ParsedReceipt{{{QStringLiteral("Pizza"), 15000, 1, false}, {QStringLiteral("Cola"), 3000, 2, false}}, 18500});
    EXPECT_FALSE(store.leesBesig());
    ASSERT_EQ(store.draft().size(), 2);
    EXPECT_EQ(s(store.draft().at(0).name), "Pizza");
    EXPECT_EQ(store.detectedTotal(), 18500);
    // rfind with position 0 gives 0 only when the text starts with these words. The comparison
    // stops at the R because a no-break space follows.
    EXPECT_EQ(s(model.waarskuwing()).rfind("Die rekening sê R", 0), 0u);
    EXPECT_TRUE(toestel.toasts.isEmpty());

    // No items, and a failure: the draft stays, one long toast each, never the failure's text.
    const auto voor = store.draft();
    leser.lees(ParsedReceipt{});
    leser.lees(LeesFout{QStringLiteral("libpng: bad CRC")});
    EXPECT_EQ(store.draft(), voor);
    EXPECT_EQ(store.detectedTotal(), 18500);
    // Compares the whole list, so an extra toast or a changed order fails too.
    EXPECT_EQ(toestel.toasts,
              (QStringList{QStringLiteral("Kon geen items lees nie. Probeer weer in beter lig, of tik dit self in."),
                           QStringLiteral("Kon nie die foto lees nie. Probeer weer, of tik die items self in.")}));

    // Items on a receipt without a total clear the total read before.
    leser.lees(ParsedReceipt{{{QStringLiteral("Koffie"), 3500, 1, false}}, std::nullopt});
    EXPECT_EQ(store.detectedTotal(), std::nullopt);
    EXPECT_TRUE(model.waarskuwing().isEmpty());

    // While a reading is under way a second start is ignored.
    store.setLeesBesig(true);
    model.kamera();
    model.galery();
    // Still 1 from the launches at the top of the test.
    EXPECT_EQ(leser.kameras, 1);
    EXPECT_EQ(leser.galerye, 1);
}

TEST_F(Skandeer, SendNeedsANameThenOpensTheTableOnce)
{
    QSignalSpy gestuur(&model, &ui::skandeer::SkandeerModel::gestuur);
    tikTweeItems();
    EXPECT_TRUE(model.kanStuur());
    EXPECT_EQ(s(model.stuurEtiket()), "Stuur na die tafel →");
    // A name of spaces only counts as no name.
    model.stelNaam(QStringLiteral("   "));
    model.stuur();
    EXPECT_EQ(toestel.toasts, QStringList{QStringLiteral("Tik eers jou naam bo-aan in.")});
    EXPECT_FALSE(store.hostBill());
    EXPECT_EQ(gestuur.count(), 0);

    // The bill carries the VAT setting and the payment lines of the moment it is sent.
    instellings.stelBtw(BtwInstelling{1000, false});
    Profiel p;
    p.naam = QStringLiteral("Thandi");
    p.bank = QStringLiteral("FNB");
    p.rekeningnommer = QStringLiteral("62000000001");
    ASSERT_TRUE(profiel.stoor(p));
    model.stelNaam(QStringLiteral("Thandi"));
    model.stuur();
    // Stops the test here if there is no bill, because the lines below dereference it.
    ASSERT_TRUE(store.hostBill());
    EXPECT_EQ(gestuur.count(), 1);
    // A copy, kept to show later that a second press leaves the bill as it was.
    const TableBill rekening = *store.hostBill();
    // The plain sum of the lines, 12000 + 4550. Nothing is added for VAT even though the setting
    // says the prices exclude it.
    EXPECT_EQ(rekening.totalCents(), 16550);
    EXPECT_EQ(rekening.vatBp, 1000);
    EXPECT_FALSE(rekening.vatInclusive);
    // The payment lines depend on the session id, so they can only be worked out once the bill
    // exists.
    EXPECT_EQ(rekening.betaalInfo, profiel.profiel().betaalReels(rekening.sessionId));
    EXPECT_TRUE(rekening.betaalInfo.join(u'\n').contains(QStringLiteral("62000000001")))
        << rekening.betaalInfo.join(u'|').toStdString();
    EXPECT_TRUE(model.gesluit());
    EXPECT_EQ(s(model.stuurEtiket()), "Terug na die tafel →");

    // Back to the table: nothing is sent again.
    ASSERT_TRUE(std::holds_alternative<SplitStore::Added>(
        store.upsertClaim(Claim{rekening.sessionId, QStringLiteral("Sipho"), {0}, {}, {}})));
    // On a locked list the same call only signals again: the count rises to 2 while the bill and
    // Sipho's pick stay. The number of gestuur signals is therefore not the number of bills sent.
    model.stuur();
    EXPECT_EQ(gestuur.count(), 2);
    EXPECT_EQ(store.hostBill(), rekening);
    EXPECT_EQ(store.claims().size(), 1);
}

TEST_F(Skandeer, UnlockIsImmediateAndDropsThePicks)
{
    tikTweeItems();
    model.stelNaam(QStringLiteral("Thandi"));
    model.stuur();
    ASSERT_TRUE(store.hostBill());
    store.upsertClaim(Claim{store.hostBill()->sessionId, QStringLiteral("Sipho"), {0}, {}, {}});
    // Copied before unlocking, to show that only the bill and the picks go and the typed lines
    // stay.
    const auto draft = store.draft();
    QSignalSpy vraag(&model, &ui::skandeer::SkandeerModel::toonGooiWegChanged);
    model.ontsluit();
    EXPECT_EQ(vraag.count(), 0);
    EXPECT_FALSE(model.gesluit());
    EXPECT_TRUE(store.claims().isEmpty());
    EXPECT_EQ(store.draft(), draft);
    EXPECT_EQ(s(model.stuurEtiket()), "Stuur na die tafel →");
}

TEST_F(Skandeer, DiscardAsksFirstAndAGreyedSendDoesNothing)
{
    tikTweeItems();
    model.vraGooiWeg();
    EXPECT_TRUE(model.toonGooiWeg());
    model.gooiWegKanselleer();
    EXPECT_FALSE(model.toonGooiWeg());
    EXPECT_EQ(store.draft().size(), 2);
    model.vraGooiWeg();
    // Confirming both closes the question and empties the draft; the cancel before it did only the
    // first.
    model.gooiWeg();
    EXPECT_FALSE(model.toonGooiWeg());
    EXPECT_TRUE(store.draft().isEmpty());
    EXPECT_EQ(model.paneel(), ui::skandeer::SkandeerModel::Paneel::Begin);

    // A draft of one blank line cannot be sent: no toast, no send, no signal.
    QSignalSpy gestuur(&model, &ui::skandeer::SkandeerModel::gestuur);
    model.voegBy();
    EXPECT_FALSE(model.kanStuur());
    // This test never sets a name, yet no toast asks for one: whether the draft can be sent is
    // settled before the name is looked at.
    model.stuur();
    EXPECT_TRUE(toestel.toasts.isEmpty());
    EXPECT_EQ(gestuur.count(), 0);
}

TEST_F(Skandeer, NameIsCutAtThirtyUnitsWithoutHalfACharacter)
{
    // The limit counts UTF-16 units, as QString::size() does, so 31 plain letters lose exactly
    // one.
    model.stelNaam(QString(31, QLatin1Char('a')));
    EXPECT_EQ(model.naam().size(), 30);
    // 29 letters and an emoji: the cut drops the lone high half.
    model.stelNaam(QString(29, QLatin1Char('b')) + QStringLiteral("\U0001F600"));
    // The emoji takes two units, making 31. A plain cut at 30 would keep its first half, so that
    // goes as well and 29 letters remain.
    EXPECT_EQ(model.naam(), QString(29, QLatin1Char('b')));
}

} // namespace
