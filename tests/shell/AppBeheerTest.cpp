/*
 * Runs the app's controller on a test phone and checks what a user or another device would notice:
 * the stack of routes, the stored settings, the toasts, the history and the outbox of a live
 * table. A test first puts into the stores whatever the start has to find, then builds the app
 * with maak(), acts through one of its parts, and reads the result back from the stores as well as
 * from the app. The parts share the stores of that phone, so a step in one, such as settling a
 * bill, shows in navigation, history and outbox together. Where the app reacts later through the
 * event loop, the test processes events or waits before it checks.
 */
#include "ShellToets.h"

#include "shell/Kortpad.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

// Each test gets a fresh fixture, and the app itself is not built here: a test calls maak() when
// its stores are ready, since several tests depend on what was set before the start.
class AppTest : public ::testing::Test
{
protected:
    // Declared before the phone, so it is constructed first and destroyed last; the fixed time is
    // in place for as long as the phone exists.
    FopKlok klok;
    Foon f;
};

TEST_F(AppTest, FreshInstallDefaultsAndUnknownStoredNames)
{
    // A value of another kind reads as the default too, rather than stopping the start.
    EXPECT_TRUE(f.algemeen.edit()
                    .putString(QStringLiteral("tema"), QStringLiteral("PIENK"))
                    .putString(QStringLiteral("modus"), QString())
                    .putString(QStringLiteral("uitleg"), QStringLiteral("kompak"))
                    .putString(QStringLiteral("btwBp"), QStringLiteral("15"))
                    .putInt(QStringLiteral("lewendig"), 0)
                    .apply());
    // Built only after the odd values are stored, because this test is about what the start makes
    // of them.
    f.maak();
    EXPECT_EQ(f.app->navigasie().stapel(), QStringList{QStringLiteral("tip")});
    EXPECT_EQ(f.app->instellings().tema(), TemaKeuse::STELSEL);
    EXPECT_EQ(f.app->instellings().modus(), Modus::PRIVAAT);
    EXPECT_EQ(f.app->instellings().uitleg(), Uitleg::STANDAARD);
    // The stored text "15" is under a key that is read as a number, so it is neither parsed nor
    // scaled: the rate is the default 1500, and the flag that was never stored is true.
    EXPECT_EQ(f.app->instellings().btw(), (BtwInstelling{1500, true}));
    // The stored integer 0 does not pass for false here; a value of the wrong kind gives the
    // default, which is on.
    EXPECT_TRUE(f.app->instellings().lewendig());
    EXPECT_TRUE(f.app->instellings().opdateringKyk());
    EXPECT_FALSE(f.app->navigasie().terugMoontlik());
    // Nothing is written back for a name that names no constant.
    EXPECT_EQ(f.algemeen.getString(QStringLiteral("tema"), std::nullopt), QStringLiteral("PIENK"));
}

// The intake and the live-table loop read the history to tell what is new: while it is
// unread they wait, so the start reads none of it, and they start once it is read.
TEST_F(AppTest, IntakeAndLoopWaitForTheHistory)
{
    // Stored through the phone's own history store so that the second store on the same
    // preferences, made next with Laai::Later, has one entry to find when it is read.
    f.history.startGuest(rekening(), QStringLiteral("Sipho"), 1000, klok.nou);
    HistoryStore later(f.privaat, f.algemeen, HistoryStore::Laai::Later);
    GeheueGeheimeStoor geheime;
    const LewendigKlient klient(QStringLiteral("http://127.0.0.1:9"));
    LewendigStore lewendig(f.privaat, klient, geheime);
    // Put together by hand because it needs the store that is still unread.
    AppBeheer app(f.toestand, f.toestel, f.split, later, f.profiel, &lewendig,
                  AppOpstelling{QStringLiteral("https://brenvala.example"),
                                QStringLiteral("ontwikkelaar@brenvala.example"), Stelsel::LINUX, &f.tyd});
    f.toestand.setInkomend(QStringLiteral("geen kode hier"));
    app.begin();
    // Gives queued work its chance to run; without it the checks below would pass merely because
    // nothing had been processed yet.
    QCoreApplication::processEvents();
    EXPECT_FALSE(later.gelaai());
    EXPECT_FALSE(app.lus().lusLoop());
    // The shared text has to stay pending rather than be dropped: it is handled only after the
    // history is read, and until then no toast may appear either.
    EXPECT_TRUE(f.toestand.inkomend());
    EXPECT_TRUE(f.toestel.toasts.isEmpty());

    // Reading the history is the only thing that changes between the two halves, so the loop
    // starting and the text being taken both follow from it.
    later.laai();
    QCoreApplication::processEvents();
    EXPECT_TRUE(app.lus().lusLoop());
    EXPECT_FALSE(f.toestand.inkomend());
    EXPECT_EQ(f.toestel.laasteToast(), QStringLiteral("Geen Brenvala-boodskap in wat gedeel is nie."));
    // The one entry is the guest bill stored at the top: it was read, and the text without a code
    // added nothing.
    EXPECT_EQ(later.entries().size(), 1);
}

// Saved screen state belongs to a route name and lives exactly as long as that name is somewhere
// on the stack.
TEST_F(AppTest, BackStackKeepsScreenStateWhileTheRouteIsOnIt)
{
    f.maak();
    auto &a = f.app->navigasie();
    a.stoorSkerm(QStringLiteral("tip"), QStringLiteral("rekening"), QStringLiteral("123"));
    // With only the home route left, going back does nothing: the stack stays as it is and the
    // state saved for it is still there at the end of the test.
    a.terug();
    EXPECT_EQ(a.stapel(), QStringList{QStringLiteral("tip")});
    a.push(QStringLiteral("instellings"));
    a.stoorSkerm(QStringLiteral("instellings"), QStringLiteral("x"), 1);
    // The same route may be on the stack twice. Going back then removes one of the two, and the
    // state must survive because the other still uses it.
    a.push(QStringLiteral("instellings"));
    EXPECT_EQ(a.stapel(),
              (QStringList{QStringLiteral("tip"), QStringLiteral("instellings"), QStringLiteral("instellings")}));
    a.terug();
    EXPECT_EQ(a.gestoor(QStringLiteral("instellings"), QStringLiteral("x")), QVariant(1));
    a.push(QStringLiteral("geskiedenis"));
    a.stoorSkerm(QStringLiteral("geskiedenis"), QStringLiteral("y"), 2);
    int seine = 0;
    QObject::connect(&a, &Navigasie::stapelChanged, [&] { ++seine; });
    // Setting an equal stack still sends the signal, yet it counts as keeping the routes, so their
    // saved state is not cleared.
    a.stel(a.stapel());
    EXPECT_EQ(seine, 1); // assigned even when equal
    EXPECT_EQ(a.gestoor(QStringLiteral("geskiedenis"), QStringLiteral("y")), QVariant(2));
    // Going home takes both other routes off the stack and their state with them; only what was
    // saved for "tip" remains.
    a.tuis();
    EXPECT_EQ(a.stapel(), QStringList{QStringLiteral("tip")});
    EXPECT_FALSE(a.gestoor(QStringLiteral("geskiedenis"), QStringLiteral("y")).isValid());
    EXPECT_FALSE(a.gestoor(QStringLiteral("instellings"), QStringLiteral("x")).isValid());
    EXPECT_EQ(a.gestoor(QStringLiteral("tip"), QStringLiteral("rekening")), QVariant(QStringLiteral("123")));
}

TEST_F(AppTest, MetProfielAsksForANameFirst)
{
    f.maak();
    // A name of nothing but spaces counts as no name, so the profile page must come first.
    f.stelNaam(QStringLiteral("  "));
    f.app->navigasie().metProfiel(QStringLiteral("skandeer"));
    // The page to go on to travels in the route itself, after the colon, and is read from there
    // once the profile is saved.
    EXPECT_EQ(f.app->navigasie().roete(), QStringLiteral("profiel:skandeer"));
    EXPECT_TRUE(f.app->profiel().profielEersteKeer());
    Profiel p;
    p.naam = QStringLiteral("Thandi");
    // Saving swaps the profile page for the page that was asked for, so going back from there
    // leads home and not to the profile again.
    f.app->profiel().stoorProfiel(p);
    EXPECT_EQ(f.app->navigasie().stapel(), (QStringList{QStringLiteral("tip"), QStringLiteral("skandeer")}));
    EXPECT_EQ(f.split.myName(), QStringLiteral("Thandi"));
    EXPECT_EQ(f.toestel.laasteToast(), QStringLiteral("Profiel gestoor ✓"));
    // A blank target after the colon is treated as an ordinary visit to the profile: it is not a
    // first time, and saving just goes back to the page beneath.
    f.app->navigasie().tuis({QStringLiteral("instellings"), QStringLiteral("profiel:  ")});
    EXPECT_FALSE(f.app->profiel().profielEersteKeer());
    f.app->profiel().stoorProfiel(p);
    EXPECT_EQ(f.app->navigasie().stapel(), (QStringList{QStringLiteral("tip"), QStringLiteral("instellings")}));
    // Now that a name is stored the detour is skipped and the route is opened directly.
    f.app->navigasie().metProfiel(QStringLiteral("skandeer"));
    EXPECT_EQ(f.app->navigasie().roete(), QStringLiteral("skandeer"));
}

TEST_F(AppTest, DeletingTheProfileForgetsTheLastCopiedCode)
{
    f.maak();
    f.stelNaam(QStringLiteral("Thandi"));
    // Written straight to the store, as if a code had been copied earlier, so that the deletion
    // has something to remove.
    EXPECT_TRUE(f.algemeen.edit().putString(QStringLiteral("knipbordKode"), QStringLiteral("QZ1:geheim")).apply());
    f.app->navigasie().push(QStringLiteral("profiel"));
    f.app->profiel().veeProfielUit();
    EXPECT_FALSE(f.algemeen.contains(QStringLiteral("knipbordKode")));
    EXPECT_TRUE(f.split.myName().isEmpty());
    EXPECT_EQ(f.app->navigasie().stapel(), QStringList{QStringLiteral("tip")});
}

// The table hub's status is kept with the split store: each change of the draft, the
// hosted bill, its picks, the joined bill or the guest's picks is told once.
TEST_F(AppTest, TheTableStatusFollowsTheSplitStore)
{
    f.maak();
    const TafelStatusHouer &h = f.app->gasheer().tafelStatus();
    EXPECT_EQ(h.status(), TafelStatus{});
    QSignalSpy veranderd(&h, &TafelStatusHouer::statusChanged);

    f.split.setScanned({BillItem{QStringLiteral("Bier"), 4500, 1, false}}, std::nullopt);
    // In order: items, their total, the hosted session, the number of claims, then the host's name
    // and session of the joined bill, and the guest's number of picks. A draft fills only the
    // first two.
    EXPECT_EQ(h.status(), (TafelStatus{1, 4500, {}, 0, {}, {}, 0}));
    const TableBill b = f.gasheer({12000, 8000});
    // The hosted bill takes the place of the draft in the same two fields: two items, 12000 + 8000
    // = 20000.
    EXPECT_EQ(h.status(), (TafelStatus{2, 20000, b.sessionId, 0, {}, {}, 0}));
    ASSERT_TRUE(f.split.setLocalClaim(QStringLiteral("Sipho"), {0}, std::nullopt, {}));
    EXPECT_EQ(h.status().keuses, 1);
    // The count so far is only a starting point; the check below is on the difference, so that
    // joining and saving picks must each give exactly one signal.
    const int voor = int(veranderd.count());
    f.split.joinTable(rekening(QStringLiteral("XYZ789"), QStringLiteral("Lerato")));
    f.split.saveGuestPicks({0, 2}, {});
    EXPECT_EQ(h.status(),
              (TafelStatus{2, 20000, b.sessionId, 1, QStringLiteral("Lerato"), QStringLiteral("XYZ789"), 2}));
    EXPECT_EQ(veranderd.count(), voor + 2);
    f.split.resetHost();
    f.split.leaveTable();
    // Both sides must be cleared to get back to the empty status, since the hosted and the joined
    // bill fill separate fields.
    EXPECT_EQ(h.status(), TafelStatus{});
}

TEST_F(AppTest, SettingsChangeStateThenStore)
{
    f.maak();
    auto &a = f.app->instellings();
    // Changing only the flag stores the rate beside it, though it was still the default. The
    // fallback of -1 tells a stored value from a missing key.
    a.btwIngesluitGekies(false);
    EXPECT_EQ(f.algemeen.getInt(QStringLiteral("btwBp"), -1), 1500);
    EXPECT_FALSE(f.algemeen.getBoolean(QStringLiteral("btwIngesluit"), true));
    // A rate of 0 is a real choice and must be stored as 0, not taken for "not set".
    a.btwGekies(0, false);
    EXPECT_EQ(f.algemeen.getInt(QStringLiteral("btwBp"), -1), 0);
    a.stelTema(TemaKeuse::DONKER);
    EXPECT_EQ(f.algemeen.getString(QStringLiteral("tema"), std::nullopt), QStringLiteral("DONKER"));
    // The page passes a position, but the store keeps the constant's name, so 1 ends up as
    // "TAFEL".
    a.modusGekies(1);
    EXPECT_EQ(f.algemeen.getString(QStringLiteral("modus"), std::nullopt), QStringLiteral("TAFEL"));
    // A blank link is stored as it was typed but read as no link, so the rest of the app has to
    // ask for it through the state and not from the store.
    a.aflaaiGekies(QStringLiteral("   "));
    EXPECT_EQ(f.toestand.aflaai(), std::nullopt);
    EXPECT_EQ(f.algemeen.getString(QStringLiteral("aflaaiSkakel"), std::nullopt), QStringLiteral("   "));
    a.aflaaiGekies(QStringLiteral("https://brenvala.example/aflaai"));
    EXPECT_EQ(f.toestand.aflaai(), QStringLiteral("https://brenvala.example/aflaai"));
    a.taalGekies(int(Taal::EN));
    EXPECT_EQ(f.algemeen.getString(QStringLiteral("taal"), std::nullopt), QStringLiteral("en"));
    // The language is shared by the whole process, so it is set back here before the tests that
    // follow and expect the Afrikaans texts.
    Taalstaat::instance().setHuidige(Taal::AF);
    EXPECT_EQ(f.app->opdatering().weergaweOor(), QStringLiteral("2.14 (57)"));
    a.stelLewendig(false);
    EXPECT_FALSE(f.algemeen.getBoolean(QStringLiteral("lewendig"), true));
    // With the setting off no table counts as live, whatever its session.
    EXPECT_FALSE(f.app->kanaal().isLewendig(QStringLiteral("ABC234")));
}

TEST_F(AppTest, LanguageHookRunsAtStartAndOnEveryChange)
{
    // With false the app is built but not begun, so the spy is listening before begin() gives the
    // first signal.
    f.maak(QStringLiteral("http://127.0.0.1:9"), false);
    QSignalSpy keer(f.app.get(), &AppBeheer::taal);
    f.app->begin();
    EXPECT_EQ(keer.count(), 1);
    {
        // Changes the language for this block and puts it back when the block ends, which is why
        // one guard accounts for two signals: 1 to 2 here, 2 to 3 after the block.
        TaalVir en(Taal::EN);
        EXPECT_EQ(keer.count(), 2);
    }
    EXPECT_EQ(keer.count(), 3);
}

TEST_F(AppTest, QuickActions)
{
    QStringList gesien;
    // Begun by hand further down, so that the listener is connected first.
    f.maak(QStringLiteral("http://127.0.0.1:9"), false);
    QObject::connect(&f.app->inname(), &Inname::kortpad, [&](const QString &id) { gesien << id; });
    f.app->begin();
    f.stelNaam(QStringLiteral("Thandi"));
    // The shortcut's id, whether a bill is being hosted at that moment, and the stack it must lead
    // to. With a hosted bill the scan shortcut opens the table instead of scanning a new bill. The
    // last two ids differ from a known one in prefix or letter case; ids must match exactly, so
    // those leave the stack alone.
    struct Geval {
        QString id;
        bool gasheer;
        QStringList stapel;
    } gevalle[] = {
        {Kortpad::SKANDEER, false, {QStringLiteral("tip"), QStringLiteral("skandeer")}},
        {Kortpad::SKANDEER, true, {QStringLiteral("tip"), QStringLiteral("tafel")}},
        {Kortpad::SLUIT_AAN, false, {QStringLiteral("tip"), QStringLiteral("sluitaan")}},
        {Kortpad::NAAMRUIMTE + QStringLiteral(".kortpad.skandeer"),
         false,
         {QStringLiteral("tip"), QStringLiteral("uitslag")}},
        {QStringLiteral("kortpad.SKANDEER"), false, {QStringLiteral("tip"), QStringLiteral("uitslag")}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.id.toStdString());
        if (g.gasheer)
            f.gasheer();
        else
            f.split.resetHost();
        // Every case starts from a stack that no known shortcut leads to, so an unchanged stack
        // shows that the id was not acted on.
        f.app->navigasie().stel({QStringLiteral("tip"), QStringLiteral("uitslag")});
        f.toestand.setKortpad(g.id);
        EXPECT_EQ(f.app->navigasie().stapel(), g.stapel);
        // Known or not, the id is cleared and reported; if it stayed set, it would remain pending.
        EXPECT_EQ(f.toestand.kortpad(), std::nullopt);
        EXPECT_EQ(gesien.last(), g.id);
    }
    // The calculator: for this run only.
    f.app->instellings().stelModus(Modus::TAFEL);
    f.toestand.setKortpad(Kortpad::SAKREKENAAR);
    // The calculator switches mode and layout in memory only. The store keeps "TAFEL" for the mode
    // and has no layout at all, so the next start would be as the user left it.
    EXPECT_EQ(f.app->instellings().modus(), Modus::PRIVAAT);
    EXPECT_EQ(f.app->instellings().tuisUitleg(), Uitleg::SAKREKENAAR);
    EXPECT_EQ(f.algemeen.getString(QStringLiteral("modus"), std::nullopt), QStringLiteral("TAFEL"));
    EXPECT_FALSE(f.algemeen.contains(QStringLiteral("uitleg")));
    EXPECT_EQ(f.app->navigasie().stapel(), QStringList{QStringLiteral("tip")});
    // A layout picked by hand ends the temporary one and, unlike the shortcut, is stored.
    f.app->instellings().uitlegGekies(int(Uitleg::KOMPAK));
    EXPECT_EQ(f.app->instellings().tuisUitleg(), Uitleg::KOMPAK);
    EXPECT_EQ(f.algemeen.getString(QStringLiteral("uitleg"), std::nullopt), QStringLiteral("KOMPAK"));
    // The same id again, once cleared, is performed again.
    f.toestand.setKortpad(Kortpad::SAKREKENAAR);
    EXPECT_EQ(f.app->instellings().tuisUitleg(), Uitleg::SAKREKENAAR);
}

TEST_F(AppTest, QuickActionAndSharedTextSetBeforeTheFirstFrame)
{
    // Both are set before the app exists, so nothing is listening yet; the start has to find them
    // waiting in the state.
    f.toestand.setKortpad(Kortpad::SLUIT_AAN);
    // The code sits behind other words, so it has to be found within the text.
    f.toestand.setInkomend(QStringLiteral("kyk: ") + Codec::encodeBill(rekening()));
    f.stelNaam(QStringLiteral("Sipho"));
    f.maak();
    EXPECT_EQ(f.app->navigasie().stapel(), (QStringList{QStringLiteral("tip"), QStringLiteral("sluitaan")}));
    EXPECT_EQ(f.toestand.inkomend(), std::nullopt);
    // The shared bill is only offered in a dialog on top of the page the shortcut opened; it does
    // not change the stack until the user agrees.
    EXPECT_TRUE(f.toestand.voorstelGedeel());
    EXPECT_TRUE(f.app->dialoe().voorstelOop());
    EXPECT_EQ(f.app->dialoe().voorstelTitel(), QStringLiteral("Brenvala-boodskap ontvang"));
    EXPECT_EQ(f.app->dialoe().voorstelTeks(), QStringLiteral("Thandi se rekening (3 items). Wil jy dit oopmaak?"));
    f.toestand.setInkomend(QStringLiteral("net 'n groet"));
    EXPECT_EQ(f.toestel.toasts.last().teks, QStringLiteral("Geen Brenvala-boodskap in wat gedeel is nie."));
    EXPECT_TRUE(f.toestel.toasts.last().lank);
    EXPECT_TRUE(f.app->dialoe().voorstelOop()); // the earlier offer stands
}

TEST_F(AppTest, FallbackGoesHomeWhenTheRecordIsMissing)
{
    f.maak();
    // Most of these name a page whose bill, claim or history entry does not exist here. The last
    // two name no page at all: "profielx" begins like a known route, but that is not enough to be
    // taken for it.
    for (const QString &r : {QStringLiteral("tafel"), QStringLiteral("kies-vir:Sipho"),
                             QStringLiteral("geskiedenis:GAS:X"), QStringLiteral("kies-naam"),
                             QStringLiteral("gas-stuur"), QStringLiteral("iets-anders"), QStringLiteral("profielx")}) {
        SCOPED_TRACE(r.toStdString());
        // The settings page lies between home and the bad route, to show that the fallback goes
        // all the way home and not one step back.
        f.app->navigasie().stel({QStringLiteral("tip"), QStringLiteral("instellings"), r});
        // The kind of route is empty at once, so no page is shown without its record, while the
        // return home comes a little later and has to be waited for.
        EXPECT_EQ(f.app->navigasie().roeteSoort(), QString());
        ASSERT_TRUE(wagTot([&] { return f.app->navigasie().stapel().size() == 1; }));
    }
    // A record that goes away under an open route.
    f.stelNaam(QStringLiteral("Thandi"));
    f.gasheer();
    f.app->navigasie().tuis({QStringLiteral("tafel")});
    EXPECT_EQ(f.app->navigasie().roeteSoort(), QStringLiteral("tafel"));
    // The route was valid when it was opened; removing the bill alone must trigger the same
    // fallback.
    f.app->gasheer().gooiWeg();
    ASSERT_TRUE(wagTot([&] { return f.app->navigasie().stapel().size() == 1; }));
}

TEST_F(AppTest, HostRoutes)
{
    f.maak();
    f.stelNaam(QStringLiteral("Thandi"));
    auto &a = f.app->navigasie();
    auto &g = f.app->gasheer();
    a.tuis({QStringLiteral("skandeer")});
    f.gasheer();
    // Sending the scanned bill puts the table in place of the scan page, so going back does not
    // lead to the camera.
    a.skandeerGestuur();
    EXPECT_EQ(a.stapel(), (QStringList{QStringLiteral("tip"), QStringLiteral("tafel")}));
    a.push(QStringLiteral("skandeer"));
    // The table is already beneath the scan page this time, and must not end up on the stack
    // twice.
    a.skandeerGestuur();
    EXPECT_EQ(a.stapel(), (QStringList{QStringLiteral("tip"), QStringLiteral("tafel")}));

    const TableBill b = *f.split.hostBill();
    // The claim is stored as "SIPHO"; the attempt to use "sipho" below is refused because names
    // are compared without regard to letter case.
    ASSERT_TRUE(std::holds_alternative<SplitStore::Added>(
        f.split.upsertClaim(keuse(b.sessionId, QStringLiteral("SIPHO"), {0}))));
    // The pick page sends for its own person and goes back; a name another claim has is refused.
    a.stel({QStringLiteral("tip"), QStringLiteral("tafel"), QStringLiteral("kies-vir:thandi")});
    EXPECT_TRUE(g.kiesVirStuur(QStringLiteral("thandi"), QStringLiteral("Thandi"), {1}, {}));
    EXPECT_EQ(a.roete(), QStringLiteral("tafel"));
    a.push(QStringLiteral("kies-vir:Lerato"));
    EXPECT_FALSE(g.kiesVirStuur(QStringLiteral("Lerato"), QStringLiteral("sipho"), {1}, {})); // the name is taken
    EXPECT_EQ(a.roete(), QStringLiteral("kies-vir:Lerato"));
    g.kiesVirVerwyder(QStringLiteral("Lerato")); // no claim: nothing to remove, the page stays
    EXPECT_EQ(a.roete(), QStringLiteral("kies-vir:Lerato"));
    // Replaces the top route, so that after the removal one step back lands on the table.
    a.vervang(QStringLiteral("kies-vir:thandi"));
    g.kiesVirVerwyder(QStringLiteral("thandi"));
    EXPECT_FALSE(f.split.claimFor(QStringLiteral("Thandi")));
    EXPECT_EQ(a.roete(), QStringLiteral("tafel"));

    // Picks pasted from the clipboard: stay on a failure, go back on success.
    a.stel({QStringLiteral("tip"), QStringLiteral("tafel"), QStringLiteral("skandeer-keuse")});
    // An empty clipboard is a failure: the page stays open for another try, and no code is
    // remembered.
    f.toestel.knipbord.reset();
    g.keuseGeplak();
    EXPECT_EQ(a.roete(), QStringLiteral("skandeer-keuse"));
    EXPECT_FALSE(f.algemeen.contains(QStringLiteral("knipbordKode")));
    f.toestel.knipbord = QStringLiteral("Lerato: ") + Codec::encodeClaim(keuse(b.sessionId, QStringLiteral("Lerato")));
    g.keuseGeplak();
    EXPECT_EQ(a.roete(), QStringLiteral("tafel"));
    EXPECT_EQ(f.toestel.laasteToast(), QStringLiteral("Lerato se keuse is ontvang ✓"));
    // After a paste that worked the code is remembered, which the failed paste above did not do.
    EXPECT_TRUE(f.algemeen.contains(QStringLiteral("knipbordKode")));
    a.push(QStringLiteral("skandeer-keuse"));
    // A scan goes back even when the text is no code, unlike a paste, which stays on its page.
    g.keuseGeskandeer(QStringLiteral("nie 'n kode nie"));
    EXPECT_EQ(a.roete(), QStringLiteral("tafel"));

    // Throwing the table away leads to a new scan, with the bill gone from the store.
    g.gooiTafelWeg();
    EXPECT_EQ(a.stapel(), (QStringList{QStringLiteral("tip"), QStringLiteral("skandeer")}));
    EXPECT_FALSE(f.split.hostBill());
}

TEST_F(AppTest, SettlingWithLiveTablesQueuesTheSettlement)
{
    f.maak();
    f.stelNaam(QStringLiteral("Thandi"));
    const TableBill b = f.gasheer();
    ASSERT_EQ(b.lewendig.size(), 118);
    ASSERT_TRUE(f.lewendig->get(b.sessionId)); // begun by the host-table effect
    f.app->navigasie().tuis({QStringLiteral("tafel"), QStringLiteral("uitslag")});
    f.app->gasheer().afgehandel(afhandeling(b.sessionId));
    // A history id is the role, a colon and the session, so the same session can be in the history
    // once as host and once as guest.
    const QString id = QStringLiteral("GASHEER:") + b.sessionId;
    // Settling drops the table and result pages, whose bill is gone, and leaves the settled page
    // directly on top of home.
    EXPECT_EQ(f.app->navigasie().stapel(), (QStringList{QStringLiteral("tip"), QStringLiteral("afgehandel:") + id}));
    EXPECT_TRUE(f.history.get(id));
    EXPECT_FALSE(f.split.hostBill());
    // Exactly one message waits: the settlement for the guests.
    EXPECT_EQ(f.lewendig->get(b.sessionId)->uitboks.size(), 1);
    EXPECT_TRUE(f.app->geskiedenis().afgehandelPas(id));
    EXPECT_TRUE(f.app->geskiedenis().afgehandelTeks(id).startsWith(QStringLiteral("Lewendige tafel:")));

    // With live tables off, a new bill has no live code and nothing is sent.
    f.app->instellings().stelLewendig(false);
    const TableBill b2 = f.gasheer();
    EXPECT_TRUE(b2.lewendig.isEmpty());
    f.app->gasheer().afgehandel(afhandeling(b2.sessionId));
    // The live store never got a record for this session, so there is no outbox the settlement
    // could have gone into.
    EXPECT_FALSE(f.lewendig->get(b2.sessionId));
}

TEST_F(AppTest, GuestSendsPicksWithAnEstimate)
{
    f.maak(std::nullopt);
    // The estimates can be followed by hand. Both items make 20000, and a tenth on top gives
    // 22000. When the rate is not included, 20000 becomes 23000 with 15% and then 25300 with the
    // tenth. In the last case one of three units of a line of 1000 is taken, about 333, which
    // gives 366 with the tenth; the item of 0 adds nothing.
    struct Geval {
        QList<BillItem> items;
        bool ingesluit;
        GasRoetes::Aantal aantal;
        qint64 skatting;
    } gevalle[] = {
        {{{QStringLiteral("A"), 12000, 1, false}, {QStringLiteral("B"), 8000, 1, false}}, true, {}, 22000},
        {{{QStringLiteral("A"), 12000, 1, false}, {QStringLiteral("B"), 8000, 1, false}}, false, {}, 25300},
        {{{QStringLiteral("A"), 1000, 3, false}, {QStringLiteral("B"), 0, 1, false}}, true, {{0, 1}}, 366},
    };
    int n = 0;
    for (const auto &g : gevalle) {
        SCOPED_TRACE(n);
        // Each case has its own session, GAS1 to GAS3, so no case reads the history entry of
        // another.
        TableBill b = rekening(QStringLiteral("GAS%1").arg(++n));
        b.items = g.items;
        b.vatInclusive = g.ingesluit;
        f.split.joinTable(b);
        f.app->navigasie().tuis({QStringLiteral("sluitaan"), QStringLiteral("gas-kies")});
        f.app->gas().gasStuur(QStringLiteral("Sipho"), {0, 1}, g.aantal);
        EXPECT_EQ(f.history.get(QStringLiteral("GAS:") + b.sessionId)->myTotalCents, g.skatting);
        EXPECT_EQ(f.app->navigasie().roete(), QStringLiteral("gas-stuur"));
    }
    // This name has 36 characters. The guest's own name is cut to 30, while the history entry
    // keeps it whole, so the two may differ for long names.
    f.app->gas().gasStuur(QStringLiteral("'n Baie lang naam van vyf-en-dertig!"), {0}, {});
    EXPECT_EQ(f.split.myName().size(), 30);
    EXPECT_EQ(f.history.get(QStringLiteral("GAS:GAS3"))->myName.size(), 36);
    EXPECT_TRUE(f.app->gas().gasStuurTeks().contains(QStringLiteral("tik \"Skandeer QR\"")));
}

TEST_F(AppTest, HistoryPaidMarksAndUndo)
{
    f.maak();
    f.stelNaam(QStringLiteral("Sipho"));
    f.lewendig->begin(QStringLiteral("ABC234"), lewendigeKode(), false);
    const SettledBill s = afhandeling();
    const QString id = f.history.settle(s, Rol::GAS, QStringLiteral("sipho"), false, false);
    f.app->navigasie().tuis({QStringLiteral("geskiedenis"), QStringLiteral("geskiedenis:") + id});
    // Marking the entry as not paid leaves the outbox empty; only the paid mark that follows gives
    // the host something to receive.
    f.app->geskiedenis().eieBetaal(id, false);
    EXPECT_TRUE(f.lewendig->get(QStringLiteral("ABC234"))->uitboks.isEmpty());
    f.app->geskiedenis().eieBetaal(id, true);
    EXPECT_TRUE(f.history.get(id)->ekBetaal);
    EXPECT_EQ(f.lewendig->get(QStringLiteral("ABC234"))->uitboks.size(), 1);
    // A guest's person toggle changes only this phone.
    f.app->geskiedenis().persoonBetaal(id, QStringLiteral("Thandi"));
    EXPECT_EQ(f.lewendig->get(QStringLiteral("ABC234"))->uitboks.size(), 1);

    // A copy, taken before the entry is removed, so that the undo can be checked against every
    // field and not just for the entry being back.
    const HistoryEntry voor = *f.history.get(id);
    f.app->geskiedenis().verwyderInskrywing(id);
    EXPECT_FALSE(f.history.get(id));
    // The page of the removed entry closes and the list beneath it is shown.
    EXPECT_EQ(f.app->navigasie().roete(), QStringLiteral("geskiedenis"));
    EXPECT_EQ(f.app->ongedaan().teks(), QStringLiteral("Verwyder uit die geskiedenis"));
    f.app->ongedaan().voerUit();
    EXPECT_EQ(f.history.get(id), voor);
    // An id of 0 means that nothing is left to undo; the offer is used up once it is carried out.
    EXPECT_EQ(f.app->ongedaan().id(), 0);
}

// A guest's own paid mark reaches the host on the person whose name is the entry's,
// both trimmed and letter case aside; another name is left as it was.
TEST_F(AppTest, OwnPaidMarkMatchesTheTrimmedName)
{
    f.maak();
    f.lewendig->begin(QStringLiteral("ABC234"), lewendigeKode(), false);
    // The name in the guest's entry, and whether the second person of the settlement must come out
    // as paid.
    struct Geval {
        QString myName;
        bool sipho;
    };
    // "Siphokazi" begins with the right name and must still not match, and a blank name must match
    // nobody.
    const Geval gevalle[] = {
        {QStringLiteral("Sipho"), true},      {QStringLiteral("  sipho "), true}, {QStringLiteral("SIPHO\t"), true},
        {QStringLiteral("Siphokazi"), false}, {QStringLiteral("   "), false},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.myName.toStdString());
        HistoryEntry e;
        e.sessionId = QStringLiteral("ABC234");
        e.rol = Rol::GAS;
        e.hostName = QStringLiteral("Thandi");
        e.myName = g.myName;
        e.afgehandel = true;
        e.settled = afhandeling();
        // Session and role are the same in every round, so this replaces the entry under one id
        // instead of adding another.
        f.history.upsert(e);
        f.app->navigasie().tuis({QStringLiteral("geskiedenis"), QStringLiteral("geskiedenis:") + e.id()});
        f.app->geskiedenis().eieBetaal(e.id(), true);
        // A newer settlement replaces the one waiting.
        const QStringList uitboks = f.lewendig->get(QStringLiteral("ABC234"))->uitboks;
        ASSERT_EQ(uitboks.size(), 1);
        const QString &uit = uitboks[0];
        // A guest's envelope: "QZV1:", its counter, ":" and the code.
        const qsizetype kode = uit.indexOf(QLatin1Char(':'), 5);
        ASSERT_TRUE(uit.startsWith(QStringLiteral("QZV1:")) && kode > 0) << uit.toStdString();
        const auto s = SettledCodec::decode(QStringView(uit).mid(kode + 1), false);
        ASSERT_TRUE(s);
        ASSERT_EQ(s->people.size(), 2);
        // The first person must stay unpaid in every round: the guest's mark may touch only the
        // person whose name matches.
        EXPECT_FALSE(s->people[0].paid);
        EXPECT_EQ(s->people[1].paid, g.sipho);
    }
}

} // namespace
