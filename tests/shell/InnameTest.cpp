/*
 * Feeds messages to a complete app on a test phone and checks what they change: the table, the
 * history, the page stack, the dialogs and the toasts. Pasted text enters through verwerk and live
 * table messages through hanteerLewendig. A bill joins a table, picks go to the hosted bill and a
 * settlement goes to the history, unless a name or a decision is needed first; then it waits until
 * a call on antwoorde() answers. The outcome depends on the phone's state, so a test sets the name
 * and hosts or joins a table before it sends the message.
 */
#include "ShellToets.h"

#include "core/platform/VeiligeGrepe.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

// Toast for text that is there but holds no readable message; null text gets a toast of its own.
const QString GEEN = QStringLiteral("Geen Brenvala-boodskap gevind nie. Kopieer die hele boodskap en probeer weer.");

// GoogleTest builds a new fixture for each test, so no name, table or history carries over. The
// clock is declared before the phone, so it exists before the phone is built and outlives it.
class InnameTest : public ::testing::Test
{
protected:
    void SetUp() override { f.maak(); }
    FopKlok klok;
    Foon f;
};

TEST_F(InnameTest, NoTextOrNoMessage)
{
    EXPECT_FALSE(f.app->inname().verwerk(std::nullopt));
    EXPECT_EQ(f.toestel.laasteToast(), QStringLiteral("Die knipbord is leeg. Kopieer eers die hele boodskap."));
    EXPECT_TRUE(f.toestel.toasts.last().lank);
    EXPECT_FALSE(f.algemeen.contains(QStringLiteral("knipbordKode")));
    // Three codes with the right shape, none of which decodes: this gets the same answer as text
    // without any code, and the page stays where it was.
    EXPECT_FALSE(f.app->inname().verwerk(QStringLiteral("QZA:AAAA QZ1:BBBB QZK:CCCC")));
    EXPECT_EQ(f.toestel.laasteToast(), GEEN);
    EXPECT_EQ(f.app->navigasie().stapel(), QStringList{QStringLiteral("tip")});
}

// Damaged or huge input must end in one toast and no change. The cases share one phone, so a trace
// left by one of them would show up in the next.
TEST_F(InnameTest, HostileTextsNeverCrashOrTakeAnything)
{
    const QString bill = Codec::encodeBill(rekening());
    QByteArray binêr = veiligeGrepe(1 << 20);
    QString groot;
    groot.reserve(6 << 20);
    // Each piece is at most 9 characters, as 199999 has 4 digits in base 36. The text stays under
    // 1.8 million characters, well inside the space reserved.
    for (int i = 0; i < 200000; ++i)
        groot += QStringLiteral("QZ1:") + QString::number(i, 36) + u' ';
    // The letter A belongs to the code alphabet, so the finder sees a single code of over 4
    // million characters instead of stopping early.
    const QString tien = QStringLiteral("QZ1:") + QString(4 << 20, u'A');
    // The same bytes are read twice: Latin-1 maps each byte to one character, while UTF-8 decoding
    // replaces invalid sequences. The flipped bill keeps its length and alphabet and differs in
    // one place only: an A at index 20 becomes B, and anything else becomes A.
    struct Geval {
        const char *naam;
        QString teks;
    } gevalle[] = {
        {"binary", QString::fromLatin1(binêr)},
        {"binary utf8", QString::fromUtf8(binêr)},
        {"many damaged codes", groot},
        {"one 4 MiB code", tien},
        {"nul bytes", QString(1000, QChar(0)) + QStringLiteral("QZK:")},
        {"truncated bill", bill.left(bill.size() / 2) + u'!'},
        {"bill with a flipped character", bill.left(20) + (bill.at(20) == u'A' ? u'B' : u'A') + bill.mid(21)},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        // Cleared for each case so that the count below covers this text alone.
        f.toestel.toasts.clear();
        f.app->inname().verwerk(g.teks);
        EXPECT_FALSE(f.split.guestBill());
        EXPECT_EQ(f.app->navigasie().stapel(), QStringList{QStringLiteral("tip")});
        ASSERT_EQ(f.toestel.toasts.size(), 1);
        // Shared in, the same texts offer nothing that cannot be described.
        f.toestand.setInkomend(g.teks);
        EXPECT_FALSE(f.app->dialoe().voorstelOop());
        EXPECT_EQ(f.toestand.knipbordVoorstel(), std::nullopt);
    }
}

TEST_F(InnameTest, ABillIsJoinedWhateverElseTheTextHolds)
{
    const QString b = Codec::encodeBill(rekening());
    const QString k = Codec::encodeClaim(keuse(QStringLiteral("ABC234"), QStringLiteral("Sipho")));
    // The picks stand first in the text, yet the bill is the message that gets handled.
    EXPECT_TRUE(f.app->inname().verwerk(k + QStringLiteral("\n") + b));
    EXPECT_EQ(f.split.guestBill(), rekening());
    EXPECT_EQ(f.app->instellings().modus(), Modus::TAFEL);
    // The join page stays under the picking page, so going back leads there and not straight home.
    EXPECT_EQ(f.app->navigasie().stapel(),
              (QStringList{QStringLiteral("tip"), QStringLiteral("sluitaan"), QStringLiteral("gas-kies")}));
    // What is remembered is the bill's code alone, not the picks or the whole text.
    EXPECT_EQ(f.algemeen.getString(QStringLiteral("knipbordKode"), std::nullopt), b);
}

TEST_F(InnameTest, PicksGoToTheHostedBill)
{
    // Nothing is hosted yet, so the picks are refused and the mode must not change either.
    EXPECT_FALSE(f.app->inname().verwerk(Codec::encodeClaim(keuse(QStringLiteral("ABC234"), QStringLiteral("Sipho")))));
    EXPECT_EQ(f.toestel.laasteToast(), QStringLiteral("Jy het nog nie 'n rekening na die tafel gestuur nie."));
    EXPECT_EQ(f.app->instellings().modus(), Modus::PRIVAAT);
    f.stelNaam(QStringLiteral("Thandi"));
    const TableBill b = f.gasheer();
    // The picks must carry the session code of the hosted bill, so they are built from b and not
    // from the fixed ABC234.
    EXPECT_TRUE(f.app->inname().verwerk(Codec::encodeClaim(keuse(b.sessionId, QStringLiteral("Sipho")))));
    EXPECT_EQ(f.app->navigasie().stapel(), (QStringList{QStringLiteral("tip"), QStringLiteral("tafel")}));
    EXPECT_EQ(f.split.claims().size(), 1);
}

TEST_F(InnameTest, SettlementOnTheGuestSide)
{
    const SettledBill s = afhandeling(QStringLiteral("ABC234"), QStringLiteral("Thandi"),
                                      {QStringLiteral("Thandi"), QStringLiteral("Sipho")});
    // Named nowhere: the name picker.
    EXPECT_TRUE(f.app->inname().verwerk(SettledCodec::encode(s)));
    EXPECT_EQ(f.app->navigasie().stapel(), (QStringList{QStringLiteral("tip"), QStringLiteral("kies-naam")}));
    EXPECT_EQ(f.app->navigasie().roeteSoort(), QStringLiteral("kies-naam"));
    // The answer does three things: it sets the phone's own name, clears the waiting settlement
    // and stores it under GAS: plus the session code. The history pages replace the picker on the
    // stack, so going back can't reach a picker with nothing to ask.
    f.app->antwoorde().kiesNaam(QStringLiteral("Sipho"));
    EXPECT_EQ(f.split.myName(), QStringLiteral("Sipho"));
    EXPECT_EQ(f.app->naamKeuse().rekening(), std::nullopt);
    EXPECT_EQ(
        f.app->navigasie().stapel(),
        (QStringList{QStringLiteral("tip"), QStringLiteral("geskiedenis"), QStringLiteral("geskiedenis:GAS:ABC234")}));
    EXPECT_EQ(f.toestel.laasteToast(), QStringLiteral("In jou geskiedenis gestoor ✓"));
}

// The name picker shows only while a settlement waits for a name: taken away from under
// it, the page falls back home; a name given with nothing waiting does nothing.
TEST_F(InnameTest, TheNamePickerLastsAsLongAsTheBillWaiting)
{
    const SettledBill s = afhandeling(QStringLiteral("ABC234"), QStringLiteral("Thandi"),
                                      {QStringLiteral("Thandi"), QStringLiteral("Sipho")});
    QSignalSpy veranderd(&f.app->naamKeuse(), &NaamKeuse::rekeningChanged);
    EXPECT_TRUE(f.app->inname().verwerk(SettledCodec::encode(s)));
    EXPECT_EQ(f.app->naamKeuse().rekening(), s);
    EXPECT_TRUE(f.app->navigasie().vertoonbaar(QStringLiteral("kies-naam")));
    f.app->naamKeuse().stel(s);
    EXPECT_EQ(veranderd.size(), 1); // the same bill again is no change
    f.app->naamKeuse().stel(std::nullopt);
    EXPECT_FALSE(f.app->navigasie().vertoonbaar(QStringLiteral("kies-naam")));
    // The page stops being showable at once, but the stack is checked only after pending events
    // have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.app->navigasie().stapel(), QStringList{QStringLiteral("tip")});
    // A late answer must leave neither a name nor a history entry behind.
    f.app->antwoorde().kiesNaam(QStringLiteral("Sipho"));
    EXPECT_TRUE(f.split.myName().isEmpty());
    EXPECT_FALSE(f.history.get(QStringLiteral("GAS:ABC234")));
}

TEST_F(InnameTest, PaymentLinesGuardedOnTheGuestSide)
{
    f.stelNaam(QStringLiteral("Sipho"));
    TableBill b = rekening();
    b.betaalInfo = {QStringLiteral("Bank: FNB"), QStringLiteral("Rek: 123")};
    // The lines on the joined bill are the ones this phone trusts; later settlements are compared
    // with them.
    f.split.joinTable(b);
    // Same lines in another order count as different.
    SettledBill s = afhandeling();
    s.betaalInfo = {QStringLiteral("Rek: 123"), QStringLiteral("Bank: FNB")};
    EXPECT_TRUE(f.app->inname().verwerk(SettledCodec::encode(s)));
    // Nothing goes into the history while the question is open, so unconfirmed payment lines can't
    // be read there.
    EXPECT_FALSE(f.history.get(QStringLiteral("GAS:ABC234")));
    ASSERT_TRUE(f.app->dialoe().betaalOop());
    EXPECT_EQ(f.app->dialoe().betaal()->naam, QStringLiteral("Sipho"));
    EXPECT_EQ(f.app->dialoe().betaalVroeer(), b.betaalInfo);
    EXPECT_EQ(f.app->dialoe().betaalNuut(), s.betaalInfo);
    // Keeping the old lines still stores the settlement, but with the lines of the joined bill in
    // place of the received ones.
    f.app->antwoorde().betaalHouVorige();
    EXPECT_FALSE(f.app->dialoe().betaalOop());
    EXPECT_EQ(f.history.get(QStringLiteral("GAS:ABC234"))->settled->betaalInfo, b.betaalInfo);
    EXPECT_EQ(f.app->navigasie().roete(), QStringLiteral("geskiedenis:GAS:ABC234"));

    // No lines: stored with the trusted ones, no dialog.
    s.betaalInfo.clear();
    // One cent more makes this a different settlement from the one already stored.
    s.people[1].totalCents += 1;
    f.app->inname().verwerk(SettledCodec::encode(s));
    EXPECT_FALSE(f.app->dialoe().betaalOop());
    EXPECT_EQ(f.history.get(QStringLiteral("GAS:ABC234"))->settled->betaalInfo, b.betaalInfo);

    // New lines accepted become the trusted ones.
    s.betaalInfo = {QStringLiteral("PayShap: 082")};
    f.app->inname().verwerk(SettledCodec::encode(s));
    ASSERT_TRUE(f.app->dialoe().betaalOop());
    f.app->antwoorde().betaalNuwesReg();
    // Accepting moves the trust: the new lines now win over those on the joined bill.
    EXPECT_EQ(f.history.vertroudeBetaal(QStringLiteral("ABC234"), f.split.guestBill()), s.betaalInfo);
}

// The host changed language before settling: the same details with English labels ask
// nothing and are stored as received; a changed account still asks. By message and over
// the live table alike.
TEST_F(InnameTest, PaymentLinesInTheHostsOtherLanguageAreTheSame)
{
    f.stelNaam(QStringLiteral("Sipho"));
    const Profiel thandi{.naam = QStringLiteral("Thandi"),
                         .selfoon = QStringLiteral("082 123 4567"),
                         .bank = QStringLiteral("Capitec"),
                         .rekeningnommer = QStringLiteral("1234567890"),
                         .takkode = QStringLiteral("470010"),
                         .payshap = QStringLiteral("thandi@capitec")};
    // betaalReels writes its labels in the app's current language, which is shared state. The
    // language is switched for that one call and put back, so the rest of the test still runs in
    // the language it started with.
    auto reels = [](const Profiel &p, Taal t) {
        const Taal voor = Taalstaat::instance().huidige();
        Taalstaat::instance().setHuidige(t);
        QStringList r = p.betaalReels(QStringLiteral("ABC234"));
        Taalstaat::instance().setHuidige(voor);
        return r;
    };
    // Both rounds use the same phone, so each has its own session code; otherwise the second would
    // meet the history entry of the first.
    for (const bool lewendig : {false, true}) {
        SCOPED_TRACE(lewendig ? "live" : "message");
        const QString sessie = lewendig ? QStringLiteral("DEF567") : QStringLiteral("ABC234");
        const QString id = QStringLiteral("GAS:") + sessie;
        TableBill b = rekening(sessie);
        if (lewendig)
            b.lewendig = lewendigeKode();
        b.betaalInfo = reels(thandi, Taal::AF);
        f.split.joinTable(b);
        // Sends the same settlement by either way in. The true in the live message marks the
        // host's lane, the one a guest's phone listens to.
        auto stuur = [&](const SettledBill &s) {
            if (lewendig)
                f.app->inname().hanteerLewendig({b.sessionId, true, SettledCodec::encode(s)});
            else
                f.app->inname().verwerk(SettledCodec::encode(s));
        };
        SettledBill s = afhandeling(sessie);
        s.betaalInfo = reels(thandi, Taal::EN);
        stuur(s);
        EXPECT_FALSE(f.app->dialoe().betaalOop());
        ASSERT_TRUE(f.history.get(id));
        // Stored with the English labels as received, not with the Afrikaans ones from the joined
        // bill.
        EXPECT_EQ(f.history.get(id)->settled->betaalInfo, s.betaalInfo);

        Profiel ander = thandi;
        // Only the last digit differs, 0 against 1: a translated label may pass without a
        // question, but a changed account number may not.
        ander.rekeningnommer = QStringLiteral("1234567891");
        s.betaalInfo = reels(ander, Taal::EN);
        s.people[1].totalCents += 1;
        stuur(s);
        EXPECT_TRUE(f.app->dialoe().betaalOop());
        // Closes the dialog; left open, it would fail the next round's check that no dialog shows.
        f.app->antwoorde().betaalHouVorige();
    }
}

// The same settlement is sent at three stages, and the host's own record decides the answer: not
// settled, settled with nothing new, and settled with a person newly marked as paid.
TEST_F(InnameTest, SettlementBackOnTheHostSide)
{
    f.stelNaam(QStringLiteral("Thandi"));
    const TableBill b = f.gasheer();
    SettledBill s = afhandeling(b.sessionId);
    // Not settled yet: own-table toast.
    EXPECT_TRUE(f.app->inname().verwerk(SettledCodec::encode(s)));
    EXPECT_EQ(f.toestel.laasteToast(), QStringLiteral("Dis jou eie tafel. Handel dit self af op die uitslag-skerm."));
    // Settles on the host's side, which creates the GASHEER: entry that the next two messages are
    // compared with.
    f.app->gasheer().afgehandel(s);
    // Nothing new: opens the entry.
    EXPECT_TRUE(f.app->inname().verwerk(SettledCodec::encode(s)));
    EXPECT_EQ(f.app->navigasie().roete(), QStringLiteral("geskiedenis:GASHEER:") + b.sessionId);
    // A newly paid person in other letter case: the mark-as-paid dialog.
    s.people[1].name = QStringLiteral("SIPHO");
    s.people[1].paid = true;
    // The dialog opens over the current page, so the stack must stay as it was until the host
    // answers.
    const QStringList stapel = f.app->navigasie().stapel();
    EXPECT_TRUE(f.app->inname().verwerk(SettledCodec::encode(s)));
    EXPECT_EQ(f.app->navigasie().stapel(), stapel);
    ASSERT_TRUE(f.app->dialoe().merkBetaalOop());
    EXPECT_EQ(f.app->dialoe().merkBetaalName(), QStringList{QStringLiteral("SIPHO")});
    EXPECT_EQ(f.app->dialoe().merkBetaalTeks(),
              QStringLiteral("Die boodskap sê dié mense het betaal: SIPHO. Merk hulle net as jy die "
                             "geld gekry het. Die res van jou rekord bly soos dit is."));
    f.app->antwoorde().merkAsBetaal();
    EXPECT_FALSE(f.app->dialoe().merkBetaalOop());
    // The record is changed only by the host's answer; the message alone doesn't mark anyone as
    // paid.
    EXPECT_TRUE(f.history.get(QStringLiteral("GASHEER:") + b.sessionId)->settled->people[1].paid);
    EXPECT_EQ(f.app->navigasie().stapel(),
              (QStringList{QStringLiteral("tip"), QStringLiteral("geskiedenis"),
                           QStringLiteral("geskiedenis:GASHEER:") + b.sessionId}));
}

TEST_F(InnameTest, OfferDialogWaysOut)
{
    const QString b = QStringLiteral("Sluit aan: ") + Codec::encodeBill(rekening());
    f.toestand.setKnipbordVoorstel(b);
    ASSERT_TRUE(f.app->dialoe().voorstelOop());
    EXPECT_EQ(f.app->dialoe().voorstelTitel(), QStringLiteral("Brenvala-boodskap gekopieer"));
    f.app->antwoorde().voorstelNieNou();
    EXPECT_FALSE(f.app->dialoe().voorstelOop());
    // Declining still remembers the code, without the words that stood before it.
    EXPECT_EQ(f.algemeen.getString(QStringLiteral("knipbordKode"), std::nullopt), Codec::encodeBill(rekening()));
    // Marks the next offer as shared in rather than copied, which gives it the other title.
    f.toestand.setVoorstelGedeel(true);
    f.toestand.setKnipbordVoorstel(b);
    {
        TaalVir en(Taal::EN);
        EXPECT_EQ(f.app->dialoe().voorstelTitel(), QStringLiteral("Brenvala message received"));
    }
    f.app->antwoorde().voorstelMaakOop();
    // The mark is cleared on opening, so a later copied message isn't titled as a received one.
    EXPECT_FALSE(f.toestand.voorstelGedeel());
    EXPECT_EQ(f.app->navigasie().roete(), QStringLiteral("gas-kies"));
    // An offer that cannot be described is withdrawn at once.
    f.toestand.setKnipbordVoorstel(QStringLiteral("QZ1:stukkend"));
    EXPECT_EQ(f.toestand.knipbordVoorstel(), std::nullopt);
}

TEST_F(InnameTest, CrashReportBeforeWhatsNewAndTheOthersOnTheirOwn)
{
    f.toestand.setFoutverslag(QStringLiteral("stapel"));
    f.toestand.setWatsNuut(true);
    f.toestand.setKnipbordVoorstel(Codec::encodeBill(rekening()));
    // Only the what's-new note waits for the crash report; the offer may be open beside it.
    EXPECT_TRUE(f.app->dialoe().foutverslagOop());
    EXPECT_FALSE(f.app->dialoe().watsNuutOop());
    EXPECT_TRUE(f.app->dialoe().voorstelOop());
    int klaar = 0;
    QObject::connect(&f.app->dialoe(), &DialoogRy::verslagKlaar, [&] { ++klaar; });
    f.app->dialoe().foutverslagWeg();
    // Dismissing the report doesn't fire verslagKlaar; sending it does. Dismissing also clears the
    // report, so it is set again before the sending part.
    EXPECT_EQ(klaar, 0);
    EXPECT_TRUE(f.app->dialoe().watsNuutOop());
    f.toestand.setFoutverslag(QStringLiteral("stapel"));
    f.app->dialoe().foutverslagStuur();
    EXPECT_EQ(klaar, 1);
    ASSERT_EQ(f.toestel.eposse.size(), 1);
    EXPECT_EQ(f.toestel.eposse[0],
              (QStringList{QStringLiteral("ontwikkelaar@brenvala.example"),
                           QStringLiteral("Foutverslag: Brenvala 2.14"), QStringLiteral("stapel")}));
    // The number recorded as seen is the phone's version code at the moment of closing, so it is
    // changed just before.
    f.toestel.kode = 15;
    f.app->dialoe().watsNuutKlaar();
    EXPECT_EQ(f.algemeen.getInt(QStringLiteral("watsNuutGesien"), 0), 15);
    EXPECT_FALSE(f.app->dialoe().watsNuutOop());
}

TEST_F(InnameTest, HeldMessagesWaitWholeAndDrainOneAtATime)
{
    f.stelNaam(QStringLiteral("Thandi"));
    const TableBill b = f.gasheer();
    // The open offer is what makes the phone hold live messages.
    f.toestand.setKnipbordVoorstel(Codec::encodeBill(rekening()));
    QList<LewendigeBoodskap> boodskappe;
    for (int i = 0; i < 40; ++i)
        boodskappe << LewendigeBoodskap{b.sessionId, false,
                                        Codec::encodeClaim(keuse(b.sessionId, QStringLiteral("Gas %1").arg(i)))};
    for (const auto &m : boodskappe)
        f.app->inname().hanteerLewendig(m);
    // A repeat of one already waiting; the queue must stay at 40.
    f.app->inname().hanteerLewendig(boodskappe[3]);
    EXPECT_EQ(f.app->inname().lewendigeRy(), boodskappe); // none lost, no duplicate
    EXPECT_TRUE(f.split.claims().isEmpty());
    // Closing the offer drains the whole queue within this call, with no event loop. The first
    // claim being Gas 0 shows that the order of arrival is kept.
    f.app->antwoorde().voorstelNieNou();
    EXPECT_TRUE(f.app->inname().lewendigeRy().isEmpty());
    EXPECT_EQ(f.split.claims().size(), 40);
    EXPECT_EQ(f.split.claims().first().person, QStringLiteral("Gas 0"));
}

TEST_F(InnameTest, LiveSettlementForTheGuest)
{
    f.stelNaam(QStringLiteral("Sipho"));
    TableBill b = rekening();
    b.lewendig = lewendigeKode();
    b.betaalInfo = {QStringLiteral("Bank: FNB")};
    // Joining a bill with a live code also registers the live table, which the next check requires
    // before messages are sent.
    f.split.joinTable(b);
    ASSERT_TRUE(f.lewendig->get(b.sessionId));
    SettledBill s = afhandeling();
    s.betaalInfo = b.betaalInfo;
    // The guest lane is ignored on a guest's phone.
    f.app->inname().hanteerLewendig({b.sessionId, false, SettledCodec::encode(s)});
    EXPECT_FALSE(f.history.get(QStringLiteral("GAS:ABC234")));
    f.app->inname().hanteerLewendig({b.sessionId, true, SettledCodec::encode(s)});
    EXPECT_EQ(f.toestel.laasteToast(),
              QStringLiteral("Thandi het afgehandel: jy betaal R\u00A0100,00. Dis in jou geskiedenis ✓"));
    EXPECT_TRUE(f.toestel.toasts.last().lank);
    // Taken before the next message, so an unchanged count means that it stayed silent.
    const int n = int(f.toestel.toasts.size());
    s.betaalInfo.clear();
    f.app->inname().hanteerLewendig({b.sessionId, true, SettledCodec::encode(s)}); // only the lines differ
    EXPECT_EQ(f.toestel.toasts.size(), n);
    // 12000 cents against the R 100,00 announced above: a changed amount is worth a new toast,
    // worded as an update.
    s.people[1].totalCents = 12000;
    f.app->inname().hanteerLewendig({b.sessionId, true, SettledCodec::encode(s)});
    EXPECT_EQ(f.toestel.laasteToast(), QStringLiteral("Thandi se afhandeling is bygewerk ✓"));
    // Nobody here by that name: offered instead.
    SettledBill ander = afhandeling(QStringLiteral("ABC234"), QStringLiteral("Thandi"), {QStringLiteral("Lerato")});
    f.app->inname().hanteerLewendig({b.sessionId, true, SettledCodec::encode(ander)});
    // Treated like a message shared in, so the user decides what to do with it and nobody's name
    // is guessed.
    EXPECT_TRUE(f.toestand.voorstelGedeel());
    EXPECT_EQ(f.toestand.knipbordVoorstel(), SettledCodec::encode(ander));
}

} // namespace

namespace {

TEST_F(InnameTest, LiveMessagesOnTheHostsPhone)
{
    f.stelNaam(QStringLiteral("Thandi"));
    const TableBill b = f.gasheer();
    ASSERT_TRUE(f.lewendig->get(b.sessionId));
    const QString eie = Codec::encodeClaim(keuse(b.sessionId, QStringLiteral("Sipho")));
    // The host's own lane, and picks that name another table, are ignored.
    f.app->inname().hanteerLewendig({b.sessionId, true, eie});
    f.app->inname().hanteerLewendig(
        {b.sessionId, false, Codec::encodeClaim(keuse(QStringLiteral("ANDER1"), QStringLiteral("Lerato")))});
    // The picks are right but the message came in for an unknown table. The table of the message
    // and the one inside the picks must both match.
    f.app->inname().hanteerLewendig({QStringLiteral("ONBEKEND"), false, eie});
    EXPECT_TRUE(f.split.claims().isEmpty());
    // Right table, guest lane and matching picks: the same code that was ignored twice now counts.
    f.app->inname().hanteerLewendig({b.sessionId, false, eie});
    EXPECT_EQ(f.split.claims().size(), 1);

    SettledBill s = afhandeling(b.sessionId);
    // Settled before the message arrives, so that Sipho's paid mark is news compared with the
    // host's record.
    f.app->gasheer().afgehandel(s);
    s.people[1].paid = true;
    f.app->inname().hanteerLewendig({b.sessionId, false, SettledCodec::encode(s)});
    EXPECT_TRUE(f.app->dialoe().merkBetaalOop());
    // While the dialog waits, later messages are held.
    f.app->inname().hanteerLewendig({b.sessionId, false, eie});
    EXPECT_EQ(f.app->inname().lewendigeRy().size(), 1);
    // Declining also ends the wait, and the held message leaves the queue.
    f.app->antwoorde().merkNieNou();
    EXPECT_TRUE(f.app->inname().lewendigeRy().isEmpty());
}

TEST_F(InnameTest, PicksForAnotherTableAreRefused)
{
    f.stelNaam(QStringLiteral("Thandi"));
    // A table is hosted here, so the refusal is about the wrong table and not about having none,
    // which has its own toast.
    f.gasheer();
    const QStringList stapel = f.app->navigasie().stapel();
    EXPECT_FALSE(
        f.app->inname().verwerk(Codec::encodeClaim(keuse(QStringLiteral("ANDER1"), QStringLiteral("Lerato")))));
    EXPECT_EQ(f.toestel.laasteToast(), QStringLiteral("Hierdie keuse is vir 'n ander tafel."));
    EXPECT_EQ(f.app->navigasie().stapel(), stapel);
    EXPECT_EQ(f.app->instellings().modus(), Modus::PRIVAAT);
}

TEST(AppToestand, NotifiesOnlyOnAChange)
{
    AppToestand t;
    int n = 0;
    QObject::connect(&t, &AppToestand::kortpadChanged, [&] { ++n; });
    t.setKortpad(QStringLiteral("x"));
    // The same value again must stay silent, or listeners would run for nothing.
    t.setKortpad(QStringLiteral("x"));
    EXPECT_EQ(n, 1);
    // Clearing a value that was set counts as a change, so n goes from 1 to 2.
    t.setKortpad(std::nullopt);
    EXPECT_EQ(t.kortpad(), std::nullopt);
    EXPECT_EQ(n, 2);
    // A new state starts in the foreground, without any call to set it.
    EXPECT_TRUE(t.voorgrond());
}

} // namespace
