/*
 * Checks how LewendigStore creates, saves, reloads and drops tables, and where the host token
 * lives meanwhile. Two devices share the test clock: gasheer makes codes and so holds their
 * tokens, while gas knows only the code. Table state goes to the preferences as one text line per
 * session and the token to the credential store; herbegin restarts a device over both, so what a
 * test reads afterwards came from storage. Setting geheime.weier makes the credential store
 * refuse, which is a different case from answering that it has no token.
 */
#include "LewendigToets.h"

#include "core/kripto/Ed25519.h"
#include "core/lewendig/Omslag.h"
#include "core/split/B64.h"
#include "core/split/Codec.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace brenvala;
using brenvala::test::Toestel;
using brenvala::test::VasteKlok;

namespace {

// With no relay answering here no post can succeed, so what a test queues stays in uitboks to be
// looked at.
const QString GEEN_RELAY = QStringLiteral("http://127.0.0.1:9");
// Separates the fields of a stored line. The entries inside the outbox field are separated by 0x1E
// instead.
const QChar V(0x1F);
const QString S = QStringLiteral("Sessie1");

// A code has 118 characters: 43, then the 32 of the table id, then the 43 of the host's public key
// from position 75.
QString tafelId(const QString &kode)
{
    return kode.mid(43, 32);
}

class LewendigStoreTest : public ::testing::Test
{
protected:
    // Declared before the devices, so it is built before them and destroyed after them. Time moves
    // only through skuif, which is why tests can compare stored times exactly.
    VasteKlok klok;
    Toestel gasheer{GEEN_RELAY};
    Toestel gas{GEEN_RELAY};

    // Reads the item straight from the host's credential store, not through the table, and gives
    // an empty string when it is gone.
    QString token(const QString &kode) { return gasheer.geheime.items.value(LewendigStore::tokenNaam(tafelId(kode))); }
    // A session without a table throws here and fails the test, so tests that expect none call get
    // themselves.
    LewendigeTafel tafel(Toestel &t, const QString &s = S) { return t.store->get(s).value(); }
    // A stored line with the given fields after the code.
    static QString reël(const QString &sessie, const QString &kode, const QStringList &rest)
    {
        // The fields after the code are, in order: host mark, geskep, laasteN, geregistreer, dood,
        // uitboks, gestuur, teller, gasheerTeller and gesien. The host mark is 1 for a host and
        // empty for a guest; the last four may be left out.
        return (QStringList{sessie, kode} + rest).join(V);
    }
};

TEST_F(LewendigStoreTest, NuweGasheerTafelHouTokenVeilig)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    ASSERT_EQ(kode.size(), 118);
    EXPECT_TRUE(Codec::isGeheim(kode));
    const QString t = token(kode);
    ASSERT_EQ(t.size(), 43);
    // Both the id and the public key in the code can be worked out from the token alone. That is
    // what lets a later begin or load check a token against its code.
    EXPECT_EQ(TafelSleutels::idVir(t), tafelId(kode));
    EXPECT_EQ(B64::encode(Ed25519::publiek(TafelSleutels::tekenSaad(t))), kode.mid(75));
    EXPECT_TRUE(gasheer.store->tafels().isEmpty()) << "no table before begin";
    EXPECT_TRUE(gasheer.prefs.sleutels().isEmpty());

    gasheer.store->begin(S, kode, true);
    EXPECT_TRUE(tafel(gasheer).isGasheer());
    // The stored line only marks the table as a host's. The restart that follows therefore has to
    // fetch the token from the credential store.
    EXPECT_FALSE(gasheer.gestoor().contains(t));
    gasheer.herbegin();
    EXPECT_EQ(tafel(gasheer).gasheerToken, t) << "the token comes back from the credential store";
    EXPECT_FALSE(tafel(gasheer).dood);
}

TEST_F(LewendigStoreTest, GeweierdeGeheimeStoorGeenLewendeTafel)
{
    gasheer.geheime.weier = true;
    // The token has to be kept before a code is handed out, since a code whose token was lost
    // could never be hosted. A refusal gives an empty code.
    EXPECT_EQ(gasheer.store->nuweGasheerTafel(), QString());
    EXPECT_TRUE(gasheer.prefs.sleutels().isEmpty());
    gasheer.geheime.weier = false;
    EXPECT_TRUE(gasheer.geheime.items.isEmpty());
}

TEST_F(LewendigStoreTest, TeksVormWysNooitToken)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    gasheer.store->begin(S, kode, true);
    const QString teks = tafel(gasheer).toString();
    // The code is hidden as well as the token, because it is all a guest needs to begin the table.
    // A field added to this text must not repeat either of them.
    EXPECT_TRUE(teks.startsWith(QStringLiteral("LewendigeTafel(sessionId=Sessie1, lewendig=<verborge>, ")));
    EXPECT_FALSE(teks.contains(kode));
    EXPECT_FALSE(teks.contains(token(kode)));
    EXPECT_TRUE(teks.contains(QStringLiteral("gasheerToken=<verborge>")));
    EXPECT_EQ(LewendigeBoodskap({S, true, QStringLiteral("QZA:x")}).toString(),
              QStringLiteral("LewendigeBoodskap(sessionId=Sessie1, vanGasheer=true, kode=QZA:x)"));
}

TEST_F(LewendigStoreTest, Begin)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    const QString ander = gasheer.store->nuweGasheerTafel();

    // Malformed code, and a host begin without the token on this device: nothing.
    gas.store->begin(S, kode.left(117), false);
    gas.store->begin(S, kode, true);
    EXPECT_TRUE(gas.store->tafels().isEmpty());

    gas.store->begin(S, kode, false);
    // The queued message and the clock step below give a repeated begin something to disturb: a
    // rebuilt entry would lose the outbox or get a new creation time, and the whole entry is
    // compared.
    ASSERT_TRUE(gas.store->stuur(S, QStringLiteral("QZK:a")));
    const LewendigeTafel eerste = tafel(gas);
    EXPECT_FALSE(eerste.isGasheer());
    klok.skuif(1000);
    gas.store->begin(S, kode, false);
    EXPECT_EQ(tafel(gas), eerste) << "the same code again changes nothing";

    // Host begin on a guest entry of the same code: a fresh host entry, creation time kept.
    gasheer.store->begin(S, kode, false);
    // Queued so that the outbox and the counter are not already empty when the host begin resets
    // them.
    gasheer.store->stuur(S, QStringLiteral("QZK:a"));
    const qint64 geskep = tafel(gasheer).geskep;
    klok.skuif(1000);
    gasheer.store->begin(S, kode, true);
    EXPECT_TRUE(tafel(gasheer).isGasheer());
    EXPECT_TRUE(tafel(gasheer).uitboks.isEmpty());
    EXPECT_EQ(tafel(gasheer).teller, 0);
    EXPECT_EQ(tafel(gasheer).geskep, geskep);

    // A guest begin never replaces a host entry, whatever the code.
    gasheer.store->begin(S, kode, false);
    // Tried with the same code and with another one, as these could be handled apart; the entry
    // must still hold the first code afterwards.
    gasheer.store->begin(S, ander, false);
    EXPECT_TRUE(tafel(gasheer).isGasheer());
    EXPECT_EQ(tafel(gasheer).lewendig, kode);

    // A host begin with another code replaces the entry and deletes the old token item.
    gasheer.store->begin(S, ander, true);
    EXPECT_EQ(tafel(gasheer).lewendig, ander);
    EXPECT_FALSE(gasheer.geheime.items.contains(LewendigStore::tokenNaam(tafelId(kode))));
    EXPECT_TRUE(gasheer.geheime.items.contains(LewendigStore::tokenNaam(tafelId(ander))));
}

// A host begin checks the token against the code: a token item that gives another id
// or key starts nothing.
TEST_F(LewendigStoreTest, BeginKontroleerTokenTeenKode)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    // Joins the id of the first code to the key of the second. The token item is found by id and
    // gives the right id, so only the comparison of the key can turn this begin down.
    const QString vals = kode.left(75) + gasheer.store->nuweGasheerTafel().mid(75);
    gasheer.store->begin(S, vals, true);
    EXPECT_TRUE(gasheer.store->tafels().isEmpty());
}

TEST_F(LewendigStoreTest, DooieTafelBlyDood)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    // The fifth field after the code is 1, which marks the table dead. It is written by hand here
    // because no relay is there to end the table.
    EXPECT_TRUE(gas.prefs.edit()
                    .putString(LewendigStore::SLEUTEL,
                               reël(S, kode,
                                    {QString(), QString::number(klok.nou()), QStringLiteral("0"), QStringLiteral("0"),
                                     QStringLiteral("1"), QString()}))
                    .apply());
    gas.herbegin();
    ASSERT_TRUE(tafel(gas).dood);
    // For a guest, death is final: beginning again with the same code neither revives the entry
    // nor lets it send.
    gas.store->begin(S, kode, false);
    EXPECT_TRUE(tafel(gas).dood);
    EXPECT_FALSE(gas.store->stuur(S, QStringLiteral("QZK:a")));

    // A host begin on a dead guest entry of the same code brings it back as host.
    EXPECT_TRUE(gasheer.prefs.edit().putString(LewendigStore::SLEUTEL, gas.gestoor()).apply());
    // The host device now holds the guest's dead line, but also the token for its code, and that
    // is the difference that lets begin revive it.
    gasheer.herbegin();
    gasheer.store->begin(S, kode, true);
    EXPECT_FALSE(tafel(gasheer).dood);
    EXPECT_TRUE(tafel(gasheer).isGasheer());
}

TEST_F(LewendigStoreTest, StuurOmslagEnHandtekening)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    gasheer.store->begin(S, kode, true);
    gas.store->begin(S, kode, false);

    ASSERT_TRUE(gas.store->stuur(S, QStringLiteral("QZK:abc")));
    // A guest's message is wrapped in clear as QZV1, counter, code. The counter starts from the
    // clock, so the first one equals the current time in milliseconds.
    EXPECT_EQ(tafel(gas).uitboks, QStringList{QStringLiteral("QZV1:%1:QZK:abc").arg(klok.nou())});
    EXPECT_EQ(tafel(gas).teller, klok.nou());

    ASSERT_TRUE(gasheer.store->stuur(S, QStringLiteral("QZA:xyz")));
    // The host's message carries a signature around the same QZV1 text. Checking it takes the
    // public key and the table id, and gives the inner text back.
    const QString geteken = tafel(gasheer).uitboks.value(0);
    ASSERT_TRUE(geteken.startsWith(QStringLiteral("QZS1:")));
    const auto publiek = tafel(gasheer).gasheerPubliek();
    ASSERT_TRUE(publiek);
    EXPECT_EQ(Omslag::nagaan(*publiek, tafelId(kode), geteken), QStringLiteral("QZV1:%1:QZA:xyz").arg(klok.nou()));
}

TEST_F(LewendigStoreTest, StuurUitboksEnTellers)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    gas.store->begin(S, kode, false);
    ASSERT_TRUE(gas.store->stuur(S, QStringLiteral("QZA:een")));
    ASSERT_TRUE(gas.store->stuur(S, QStringLiteral("QZK:een")));
    ASSERT_TRUE(gas.store->stuur(S, QStringLiteral("QZA:twee")));
    // All three sends fall in the same millisecond, so the counter steps past the clock: n, n + 1,
    // n + 2. A new message replaces the waiting one with the same prefix before its colon. The
    // first QZA, numbered n, therefore gives way to the second at n + 2, and QZK stays at n + 1.
    const qint64 n = klok.nou();
    EXPECT_EQ(
        tafel(gas).uitboks,
        (QStringList{QStringLiteral("QZV1:%1:QZK:een").arg(n + 1), QStringLiteral("QZV1:%1:QZA:twee").arg(n + 2)}));
    EXPECT_EQ(tafel(gas).teller, n + 2);

    // At most 20 entries, the newest kept.
    for (int i = 0; i < 25; ++i)
        gas.store->stuur(S, QStringLiteral("K%1:x").arg(i));
    // The prefixes K0 to K24 all differ, so none replaces another. With the 2 entries from before
    // that makes 27, and the oldest 7 go: those 2 and K0 to K4.
    EXPECT_EQ(tafel(gas).uitboks.size(), 20);
    EXPECT_TRUE(tafel(gas).uitboks.last().endsWith(QStringLiteral(":K24:x")));
    // A code without a colon has no prefix to go by, yet it is still accepted.
    EXPECT_TRUE(gas.store->stuur(S, QStringLiteral("sonderdubbelpunt")));
}

TEST_F(LewendigStoreTest, StuurWeier)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    EXPECT_FALSE(gas.store->stuur(S, QStringLiteral("QZK:a")));
    gas.store->begin(S, kode, false);
    // Life is counted from begin and a send does not extend it: the message sent 1 ms before the
    // end does not keep the table live at 1000 ms past it.
    klok.skuif(LEWENDIG_LEEF_MS - 1);
    EXPECT_TRUE(gas.store->stuur(S, QStringLiteral("QZK:a")));
    EXPECT_TRUE(gas.store->isLewendig(S, klok.nou()));
    klok.skuif(1001);
    EXPECT_FALSE(gas.store->stuur(S, QStringLiteral("QZK:b")));
    EXPECT_FALSE(gas.store->isLewendig(S, klok.nou()));
    EXPECT_TRUE(gas.store->get(S).has_value()) << "still listed";
}

TEST_F(LewendigStoreTest, BewaardeReëls)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    gasheer.store->begin(S, kode, true);
    gas.store->begin(S, kode, false);
    gas.store->stuur(S, QStringLiteral("QZK:a"));
    const QString n = QString::number(klok.nou());
    // Pins the stored text field by field. Lines already on devices have to stay readable, so a
    // change of order or count here is a change of format.
    EXPECT_EQ(gasheer.gestoor(),
              reël(S, kode,
                   {QStringLiteral("1"), n, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QString(),
                    QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QString()}));
    EXPECT_EQ(gas.gestoor(),
              reël(S, kode,
                   {QString(), n, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                    QStringLiteral("QZV1:") + n + QStringLiteral(":QZK:a"), QStringLiteral("0"), n, QStringLiteral("0"),
                    QString()}));
    // Compares the whole entry across a restart, so a new field that is not saved and read back
    // shows up here once it has a value.
    const LewendigeTafel voor = tafel(gas);
    gas.herbegin();
    EXPECT_EQ(tafel(gas), voor);
}

TEST_F(LewendigStoreTest, LaaiVerdraagSwakReëls)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    const QString n = QString::number(klok.nou());
    const QString f16 = QStringLiteral("0123456789abcdef");
    // Five lines, of which two may load. The session names tell the case: agt has the 8 fields
    // that are the least accepted, sewe has 7, slegkode has a code one character short, sleggeskep
    // has a creation time that is not a number, and vol has all 12.
    const QStringList reëls{
        reël(QStringLiteral("agt"), kode,
             {QString(), n, QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("0"),
              QStringLiteral("QZV1:1:a") + QChar(0x1E) + QChar(0x1E) + QStringLiteral("QZV1:2:b")}),
        reël(QStringLiteral("sewe"), kode,
             {QString(), n, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}),
        reël(QStringLiteral("slegkode"), kode.left(117),
             {QString(), n, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QString()}),
        reël(QStringLiteral("sleggeskep"), kode,
             {QString(), QStringLiteral("gister"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
              QString()}),
        reël(QStringLiteral("vol"), kode,
             {QString(), n, QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("0"), QString(),
              QStringLiteral("1"), QStringLiteral("nee"), QStringLiteral("9"),
              f16 + QStringLiteral(",abc,") + f16 + QStringLiteral("0,") + f16})};
    EXPECT_TRUE(gas.prefs.edit().putString(LewendigStore::SLEUTEL, reëls.join(QStringLiteral("\r\n"))).apply());
    gas.herbegin();
    ASSERT_EQ(gas.store->tafels().size(), 2);
    const LewendigeTafel agt = tafel(gas, QStringLiteral("agt"));
    // A number that cannot be read becomes 0 and does not cost the table its line; only the code
    // and the creation time are that strict.
    EXPECT_EQ(agt.laasteN, 0);
    EXPECT_TRUE(agt.geregistreer);
    // The doubled separator leaves an empty entry between the two messages, which is dropped.
    EXPECT_EQ(agt.uitboks, (QStringList{QStringLiteral("QZV1:1:a"), QStringLiteral("QZV1:2:b")}));
    EXPECT_FALSE(agt.gestuur);
    EXPECT_EQ(agt.teller, 0);
    EXPECT_TRUE(agt.gesien.isEmpty());
    const LewendigeTafel vol = tafel(gas, QStringLiteral("vol"));
    EXPECT_EQ(vol.laasteN, 5);
    EXPECT_TRUE(vol.gestuur);
    EXPECT_EQ(vol.teller, 0);
    EXPECT_EQ(vol.gasheerTeller, 9);
    // Entries of gesien must be exactly 16 characters long: abc is too short and the one with an
    // added 0 has 17. The same value twice is kept twice.
    EXPECT_EQ(vol.gesien, (QStringList{f16, f16}));
    EXPECT_EQ(gas.gestoor(), reëls.join(QStringLiteral("\r\n"))) << "loading writes nothing back";
}

TEST_F(LewendigStoreTest, TweeReëlsVirEenSessie)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    const QString nuut = QString::number(klok.nou());
    const QString oud = QString::number(klok.nou() - 5000);
    // The first value stands for laasteN, which each line sets for itself; mid(1) drops it, so
    // that every line comes to 8 fields.
    const QStringList rest{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QString()};
    EXPECT_TRUE(
        gas.prefs.edit()
            .putString(LewendigStore::SLEUTEL,
                       QStringList{reël(S, kode, QStringList{QString(), oud, QStringLiteral("1")} + rest.mid(1)),
                                   reël(S, kode, QStringList{QString(), nuut, QStringLiteral("2")} + rest.mid(1))}
                           .join(QLatin1Char('\n')))
            .apply());
    gas.herbegin();
    // The two lines are told apart by laasteN, 1 for the older and 2 for the newer.
    ASSERT_EQ(gas.store->tafels().size(), 1);
    EXPECT_EQ(tafel(gas).laasteN, 1) << "the older one sorts later and wins";
}

TEST_F(LewendigStoreTest, GasheerSonderTokenLaaiDood)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    gasheer.store->begin(S, kode, true);
    // The credential store still answers, only without the item. That is a definite no, so the
    // table loads dead instead of waiting for its token.
    gasheer.geheime.items.clear();
    gasheer.herbegin();
    EXPECT_TRUE(tafel(gasheer).dood);
    EXPECT_FALSE(tafel(gasheer).isGasheer());
}

// A credential store that counts what it is asked, over another one.
class TelGeheime final : public GeheimeStoor
{
public:
    // Keeps a reference and owns nothing: the wrapped store has to outlive this one.
    explicit TelGeheime(GeheimeStoor &onder) : m_onder(onder) {}
    bool stoor(const QString &naam, const QString &waarde) override
    {
        ++vrae;
        return m_onder.stoor(naam, waarde);
    }
    Antwoord vra(const QString &naam) override
    {
        ++vrae;
        return m_onder.vra(naam);
    }
    void vee(const QString &naam) override
    {
        ++vrae;
        m_onder.vee(naam);
    }
    // Counts every call, whatever the answer. The test sets it back to 0 before each store it
    // builds.
    int vrae = 0;

private:
    GeheimeStoor &m_onder;
};

// A store built to read later asks the credential store nothing until its tables are
// read, and whichever use comes first reads them: every use sees what a store read at
// once would have (tables, tokens, waiting and dropped tables alike).
TEST_F(LewendigStoreTest, LaaiLaterLeesTokensByEersteGebruik)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    gasheer.store->begin(S, kode, true);
    const QString gas1 = QStringLiteral("Gas1");
    // The guest's code is made on the other device, so its token is not in this credential store
    // and only the host table has one to ask for.
    gasheer.store->begin(gas1, gas.store->nuweGasheerTafel(), false);
    TelGeheime tel(gasheer.geheime);
    // The reference to compare with: it reads at once and goes around the counter, so its own
    // questions are not counted.
    LewendigStore nou(gasheer.prefs, gasheer.klient, gasheer.geheime);

    const std::vector<std::pair<const char *, std::function<void(LewendigStore &)>>> gebruike = {
        {"tafels", [](LewendigStore &s) { (void)s.tafels(); }},
        {"get", [](LewendigStore &s) { (void)s.get(S); }},
        {"isLewendig", [this](LewendigStore &s) { (void)s.isLewendig(S, klok.nou()); }},
        {"afgelewer", [](LewendigStore &s) { (void)s.afgelewer(S); }},
        {"herprobeer", [](LewendigStore &s) { s.herprobeer(); }},
        {"laai", [](LewendigStore &s) { s.laai(); }},
    };
    for (const auto &[naam, gebruik] : gebruike) {
        SCOPED_TRACE(naam);
        tel.vrae = 0;
        // Each use gets a store of its own, since a store that has read its tables cannot show a
        // first use again.
        LewendigStore later(gasheer.prefs, gasheer.klient, tel, LewendigStore::Laai::Later);
        EXPECT_FALSE(later.gelaai());
        EXPECT_EQ(tel.vrae, 0) << "nothing asked before the tables are read";
        gebruik(later);
        EXPECT_TRUE(later.gelaai());
        EXPECT_GT(tel.vrae, 0);
        EXPECT_EQ(later.tafels(), nou.tafels());
        EXPECT_TRUE(later.isLewendig(S, klok.nou()));
        EXPECT_EQ(later.get(S)->gasheerToken, token(kode));
    }
    // A message queued on a store not read yet is signed with the token read for it.
    LewendigStore later(gasheer.prefs, gasheer.klient, tel, LewendigStore::Laai::Later);
    EXPECT_TRUE(later.stuur(S, QStringLiteral("QZA:x")));
    EXPECT_EQ(later.get(S)->uitboks.size(), 1);
}

// A keyring that is locked when the app starts holds the token back, it does not say it
// is gone: the table is not live meanwhile, keeps its stored state through saves and
// restarts, and comes back once the keyring gives the token.
TEST_F(LewendigStoreTest, GeslotePleinHouGasheerTafelTotTokenKom)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    gasheer.store->begin(S, kode, true);
    ASSERT_TRUE(gasheer.store->stuur(S, QStringLiteral("QZA:x")));
    const QString voor = gasheer.gestoor();
    // Made before the credential store starts refusing, because no new code can be made after
    // that.
    const QString ander = gasheer.store->nuweGasheerTafel();

    gasheer.geheime.weier = true;
    gasheer.herbegin();
    EXPECT_FALSE(gasheer.store->isLewendig(S, klok.nou()));
    EXPECT_FALSE(gasheer.store->stuur(S, QStringLiteral("QZA:y")));
    // Another table's change saves every line: this one is written as it was stored.
    gasheer.store->begin(QStringLiteral("Ander"), ander, false);
    ASSERT_TRUE(gasheer.store->get(QStringLiteral("Ander")));
    // The stored line is compared as text, queued message included, since a save that wrote the
    // table without its token would lose it for good.
    EXPECT_TRUE(gasheer.gestoor().contains(voor));
    gasheer.store->herprobeer(); // still locked: nothing changes
    EXPECT_FALSE(gasheer.store->isLewendig(S, klok.nou()));

    gasheer.herbegin(); // still locked at the next start
    // Opened only after the restart, so the store has loaded with the token held back and
    // herprobeer alone has to bring the table to life.
    gasheer.geheime.weier = false;
    gasheer.store->herprobeer();
    EXPECT_TRUE(gasheer.store->isLewendig(S, klok.nou()));
    EXPECT_EQ(tafel(gasheer).gasheerToken, token(kode));
    EXPECT_EQ(tafel(gasheer).uitboks.size(), 1) << "the queued message is still there";
    gasheer.herbegin();
    EXPECT_TRUE(gasheer.store->isLewendig(S, klok.nou()));
}

// Once the keyring answers and the token is not there, the table is dead for good; a
// begin on a waiting table asks the keyring first, and forgetting one removes its token.
TEST_F(LewendigStoreTest, GeslotePleinDanGeenTokenOfVergeet)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    gasheer.store->begin(S, kode, true);
    gasheer.geheime.weier = true;
    gasheer.herbegin();
    // The order matters: the restart meets a refusal and leaves the table waiting. Only then does
    // the store open, empty, so that herprobeer gets a real answer.
    gasheer.geheime.weier = false;
    gasheer.geheime.items.clear();
    gasheer.store->herprobeer();
    EXPECT_TRUE(tafel(gasheer).dood);
    gasheer.herbegin();
    EXPECT_TRUE(tafel(gasheer).dood);

    const QString ander = gasheer.store->nuweGasheerTafel();
    const QString S2 = QStringLiteral("S2");
    gasheer.store->begin(S2, ander, true);
    ASSERT_TRUE(gasheer.store->stuur(S2, QStringLiteral("QZA:x")));
    gasheer.geheime.weier = true;
    gasheer.herbegin();
    // While it waits, a guest code for the session does not replace the host's table.
    gasheer.store->begin(S2, kode, false);
    EXPECT_EQ(gasheer.store->get(S2)->lewendig, ander);
    gasheer.geheime.weier = false;
    // This begin finds the token itself, with no herprobeer before it, and takes up the waiting
    // entry. It does not start afresh as a host begin on a guest entry does, so the outbox
    // survives.
    gasheer.store->begin(S2, ander, true);
    EXPECT_TRUE(gasheer.store->isLewendig(S2, klok.nou()));
    EXPECT_EQ(tafel(gasheer, S2).uitboks.size(), 1) << "what it stored is kept";

    gasheer.geheime.weier = true;
    gasheer.herbegin();
    gasheer.geheime.weier = false;
    // The table never got its token after this restart, so the item has to be removed by the id in
    // the code.
    gasheer.store->vergeet(S2);
    EXPECT_FALSE(gasheer.geheime.items.contains(LewendigStore::tokenNaam(tafelId(ander))));
}

// A host line whose stored token does not give the code's key loads dead, so it never
// signs with a key that is not its seed's own.
TEST_F(LewendigStoreTest, GasheerMetVreemdeSleutelLaaiDood)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    const QString ander = gasheer.store->nuweGasheerTafel();
    gasheer.store->begin(S, kode, true);
    // An item is found under the right name, so a check that it merely exists would pass; the id
    // and key it gives belong to the other code.
    gasheer.geheime.items.insert(LewendigStore::tokenNaam(tafelId(kode)), token(ander));
    gasheer.herbegin();
    EXPECT_TRUE(tafel(gasheer).dood);
    EXPECT_FALSE(gasheer.store->stuur(S, QStringLiteral("QZA:x")));
}

TEST_F(LewendigStoreTest, TokenInVoorkeureVerhuisDadelik)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    const QString t = token(kode);
    // Leaves the token in one place only, the host field of the line written below, where 1 would
    // now stand.
    gasheer.geheime.items.clear();
    const QString n = QString::number(klok.nou());
    EXPECT_TRUE(
        gasheer.prefs.edit()
            .putString(LewendigStore::SLEUTEL,
                       reël(S, kode, {t, n, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QString()}))
            .apply());
    gasheer.herbegin();
    EXPECT_EQ(tafel(gasheer).gasheerToken, t);
    EXPECT_FALSE(tafel(gasheer).dood);
    EXPECT_EQ(gasheer.geheime.items.value(LewendigStore::tokenNaam(tafelId(kode))), t);
    EXPECT_FALSE(gasheer.gestoor().contains(t)) << "the clear token leaves the preferences at once";
    // Index 2 is the host field, after the session and the code: the plain mark has taken the
    // place of the token.
    EXPECT_EQ(gasheer.gestoor().split(V).value(2), QStringLiteral("1"));
    // The preferences no longer hold the token, so this second restart shows that it was really
    // stored.
    gasheer.herbegin();
    EXPECT_EQ(tafel(gasheer).gasheerToken, t);
}

// With the credential store refusing, a token an older version stored in clear stays
// where it was (dropping it would lose the table): the table works, survives saves and
// restarts, and the token moves in once the store takes it.
TEST_F(LewendigStoreTest, TokenInVoorkeureSonderGeheimeStoor)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    const QString t = token(kode);
    gasheer.geheime.items.clear();
    gasheer.geheime.weier = true;
    EXPECT_TRUE(gasheer.prefs.edit()
                    .putString(LewendigStore::SLEUTEL,
                               reël(S, kode,
                                    {t, QString::number(klok.nou()), QStringLiteral("0"), QStringLiteral("0"),
                                     QStringLiteral("0"), QString()}))
                    .apply());
    gasheer.herbegin();
    EXPECT_TRUE(tafel(gasheer).isGasheer());
    // Signing works with the token taken from the line. The send also causes a save, which is the
    // moment the token could be lost.
    EXPECT_TRUE(gasheer.store->stuur(S, QStringLiteral("QZA:x")));
    EXPECT_TRUE(gasheer.gestoor().contains(t)) << "saved with its token as it was found";
    gasheer.herbegin();
    EXPECT_EQ(tafel(gasheer).gasheerToken, t);
    gasheer.store->herprobeer(); // still refused
    EXPECT_TRUE(gasheer.gestoor().contains(t));

    gasheer.geheime.weier = false;
    gasheer.store->herprobeer();
    EXPECT_EQ(gasheer.geheime.items.value(LewendigStore::tokenNaam(tafelId(kode))), t);
    EXPECT_FALSE(gasheer.gestoor().contains(t)) << "the clear token leaves once it is kept safely";
    // A new table for the session never writes its token in clear.
    const QString ander = gasheer.store->nuweGasheerTafel();
    // The session's earlier table had its token in clear. That allowance belongs to the old entry
    // and must not pass to the one that replaces it.
    gasheer.store->begin(S, ander, true);
    ASSERT_EQ(tafel(gasheer).lewendig, ander);
    EXPECT_FALSE(gasheer.gestoor().contains(token(ander)));
    gasheer.herbegin();
    EXPECT_EQ(tafel(gasheer).gasheerToken, token(ander));
}

TEST_F(LewendigStoreTest, HouLimiete)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    gasheer.store->begin(QStringLiteral("oudste"), kode, true);
    // Tables are kept per session, so one code can serve all 40. Each begins 1 ms after the last,
    // which makes s0 clearly the oldest.
    for (int i = 0; i < 40; ++i) {
        klok.skuif(1);
        gas.store->begin(QStringLiteral("s%1").arg(i), kode, false);
    }
    klok.skuif(1);
    gasheer.store->begin(QStringLiteral("nuut"), gasheer.store->nuweGasheerTafel(), true);
    // 40 guest tables on one device: all kept; the 41st drops the oldest.
    gas.store->begin(QStringLiteral("ekstra"), kode, false);
    EXPECT_EQ(gas.store->tafels().size(), 40);
    EXPECT_FALSE(gas.store->get(QStringLiteral("s0")));
    // 40 lines joined by line breaks give 39 of them, with none at the end.
    EXPECT_EQ(gas.gestoor().count(QLatin1Char('\n')), 39);

    // 15 days on, the host's old table goes at the next save, and with it its token item.
    klok.skuif(1295999999 - 41);
    gasheer.store->stuur(QStringLiteral("nuut"), QStringLiteral("QZK:a"));
    EXPECT_TRUE(gasheer.store->get(QStringLiteral("oudste"))) << "exactly 15 days less 1 ms is kept";
    klok.skuif(1);
    // The age is now exactly 15 days, which is too old. This guest table uses the same code as
    // oudste, but that does not keep the token item: only a host table needs it.
    gasheer.store->begin(QStringLiteral("gas"), kode, false);
    EXPECT_FALSE(gasheer.store->get(QStringLiteral("oudste")));
    EXPECT_FALSE(gasheer.geheime.items.contains(LewendigStore::tokenNaam(tafelId(kode))));
}

TEST_F(LewendigStoreTest, Vergeet)
{
    const QString kode = gasheer.store->nuweGasheerTafel();
    // The code has been made but not begun. Its token stays, as the host begin below still needs
    // it.
    gasheer.store->vergeet(S);
    EXPECT_FALSE(gasheer.prefs.contains(LewendigStore::SLEUTEL)) << "nothing written for an unknown session";
    gasheer.store->begin(S, kode, true);
    gasheer.store->vergeet(S);
    EXPECT_TRUE(gasheer.store->tafels().isEmpty());
    EXPECT_EQ(gasheer.gestoor(), QString());
    EXPECT_TRUE(gasheer.geheime.items.isEmpty());
}

TEST_F(LewendigStoreTest, TafelsSeinBy)
{
    QSignalSpy seine(gas.store.get(), &LewendigStore::tafelsChanged);
    gas.store->begin(S, gasheer.store->nuweGasheerTafel(), false);
    // At least one signal is asked for, not an exact number, so a begin may report its change in
    // more than one step.
    EXPECT_GE(seine.count(), 1);
}

} // namespace
