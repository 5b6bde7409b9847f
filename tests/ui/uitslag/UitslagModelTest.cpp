/*
 * Checks how a table's bill is settled per person and shown as cards, totals, share text and a
 * finished bill. The fixture puts a worked bill into the stores of f, and maak() builds the model
 * over them with Qt's model testers attached. Tests then change options on the model or claims in
 * f.split, and read the rows back as plain "label | amount" strings. The berekeninge() counter
 * separates changes that settle the bill again from those that only redraw.
 */
#include "ShellToets.h"
#include "UitslagRekening.h"

#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "core/platform/Strokie.h"
#include "stores/ProfielStore.h"
#include "stores/instellings/BankInstellings.h"
#include "ui/uitslag/UitslagModel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;
using brenvala::ui::uitslag::PersoonKaartModel;
using brenvala::ui::uitslag::UitslagModel;
using brenvala::ui::uitslag::UitslagRyModel;

namespace {

const QString NBSP = QStringLiteral("\u00a0");

// Amounts as they show on screen, with the no-break space of the money format.
QString r(const char *s)
{
    // Every blank in the string is replaced, so only amounts go through here. Labels such as "Bier
    // (1 van 4)" keep ordinary blanks and are joined on outside the call.
    return QString::fromUtf8(s).replace(u' ', NBSP);
}

// A copy of one card as text, so that cards read before a change can be compared with those read
// after it.
struct KaartTeks {
    QString naam, totaal;
    QStringList lyne; // "label | amount"
};

// The worked bill: a shared burger, beer by units, water for everyone, an unpicked
// item and a discount, VAT included at 15%.
class Uitslag : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The language is shared by the whole process, so it is set before the bill is made and
        // put back in TearDown for tests that switch to English.
        Taalstaat::instance().setHuidige(Taal::AF);
        sessie = stelUitslagRekening(f);
    }
    void TearDown() override { Taalstaat::instance().setHuidige(Taal::AF); }

    // The host's bank details, through the profile form's store.
    void stelBank()
    {
        // Call this before maak(), which builds its own ProfielStore from the stored settings.
        // Editing a copy of the current profile keeps its other fields.
        Profiel p = f.profiel.profiel();
        p.bank = u"FNB"_qs;
        p.rekeningnommer = u"62000000000"_qs;
        f.profiel.stoor(p);
    }

    // The model over a profile read from the stored settings; `skakel`, when given, is
    // the stored payment link as it stands (as an older version may have kept it).
    std::unique_ptr<UitslagModel> maak(const std::optional<QString> &skakel = std::nullopt)
    {
        // Writing straight to the settings passes by the profile form. Without a value the stored
        // link is left alone, whereas an empty string is still written over it.
        if (skakel) {
            auto b = f.bank.edit();
            b.putString(BankInstellings::SKAKEL, *skakel);
            EXPECT_TRUE(b.commit());
        }
        // Replaces the store of an earlier call, so the model made by that call must be gone by
        // then.
        profiel = std::make_unique<ProfielStore>(f.algemeen, f.bank);
        auto m = std::make_unique<UitslagModel>(f.split, *profiel, f.toestel);
        // In fatal mode an inconsistent row count, index or signal from the model aborts the run
        // at the point where it happens.
        tester = std::make_unique<QAbstractItemModelTester>(m->persone(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        totaleTester = std::make_unique<QAbstractItemModelTester>(
            m->totaalRye(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModel *p = m->persone();
        // The first cards exist before the connection is made, so they are covered by hand; later
        // resets come through the signal. The connection has the card model as its context and
        // ends with it.
        toetsKaarte(p);
        QObject::connect(p, &QAbstractItemModel::modelReset, p, [this, p] { toetsKaarte(p); });
        return m;
    }

    // Each card's row models under the model tester, anew when the cards are replaced.
    void toetsKaarte(const QAbstractItemModel *p)
    {
        // The old testers watch row models of cards that may just have been replaced, so they go
        // first. Three cards give six testers, two for each card.
        kaartTesters.clear();
        for (int i = 0; i < p->rowCount(); ++i)
            for (int rol : {PersoonKaartModel::Lyne, PersoonKaartModel::Somme})
                kaartTesters.push_back(std::make_unique<QAbstractItemModelTester>(
                    rye(p->index(i, 0), rol), QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

    static UitslagRyModel *rye(const QModelIndex &kaart, int rol)
    {
        // A card hands out its row models as pointers in its role data. The conversion gives null
        // when the role holds something else, and that is recorded as a failure.
        auto *m = kaart.data(rol).value<UitslagRyModel *>();
        EXPECT_NE(m, nullptr);
        return m;
    }

    static QList<KaartTeks> kaarte(const UitslagModel &m)
    {
        QList<KaartTeks> uit;
        const QAbstractItemModel *p = m.persone();
        for (int i = 0; i < p->rowCount(); ++i) {
            const QModelIndex ix = p->index(i, 0);
            KaartTeks k{ix.data(PersoonKaartModel::Naam).toString(), ix.data(PersoonKaartModel::Totaal).toString(), {}};
            // Item lines come first and sums last. Anna's card gives burger, beer, water, chips,
            // discount, subtotal, VAT and tip, so mid(5) keeps the last three.
            k.lyne = totale(*rye(ix, PersoonKaartModel::Lyne)) + totale(*rye(ix, PersoonKaartModel::Somme));
            uit << k;
        }
        return uit;
    }

    static QStringList totale(const UitslagModel &m) { return totale(*m.totaalRye()); }

    // "label | amount" per row.
    static QStringList totale(const UitslagRyModel &rye)
    {
        QStringList uit;
        for (int i = 0; i < rye.rowCount(); ++i) {
            const QModelIndex ix = rye.index(i);
            // A row without an amount still gets the separator, so its text ends in " | ".
            uit << ix.data(UitslagRyModel::EtiketRol).toString() + u" | "_qs
                    + ix.data(UitslagRyModel::BedragRol).toString();
        }
        return uit;
    }

    // Tests move the time by changing nou. It is declared before f, so it is built first and
    // destroyed last.
    FopKlok klok;
    Foon f;
    QString sessie;
    // Each test holds its model in a local variable, so the model is destroyed before this store
    // and the stores in f.
    std::unique_ptr<ProfielStore> profiel;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::unique_ptr<QAbstractItemModelTester> totaleTester;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> kaartTesters;
};

TEST_F(Uitslag, DieUitgewerkteAfrekeningOpDieKaarteInBeideTale)
{
    auto m = maak();
    const Settlement &s = m->settlement();
    // Before the discount the three owe 100,00, 125,00 and 40,00, together 265,00. The discount of
    // 20,00 is shared in proportion as 7,54, 9,44 and 3,02, which leaves the bill of 245,00.
    EXPECT_EQ(s.billCents, 24500);
    EXPECT_EQ(s.paidCents, 28000);
    // Item 3 is the Skyfies of 35,00 that nobody picked; it is split three ways.
    EXPECT_EQ(s.unclaimedIds, QList<qint32>{3});

    // The cards put the number of sharers after two blanks, while the share text puts it in
    // brackets.
    const QString d = u"  \u00f7"_qs;
    const QList<KaartTeks> af = kaarte(*m);
    ASSERT_EQ(af.size(), 3);
    EXPECT_EQ(af[0].naam, u"Anna"_qs);
    EXPECT_EQ(af[0].totaal, r("R 105,00"));
    // Anna's subtotal is 100,00 less 7,54, or 92,46. VAT is 15/115 of that, 12,06. A 10% tip of
    // 9,25 makes 101,71, which rounds up to 105,00, so the tip shown is 12,54.
    EXPECT_EQ(af[0].lyne,
              (QStringList{u"Burger"_qs + d + u"2 | "_qs + r("R 60,00"), u"Bier (1 van 4) | "_qs + r("R 25,00"),
                           u"Water"_qs + d + u"3 | "_qs + r("R 3,33"), u"Skyfies"_qs + d + u"3 | "_qs + r("R 11,67"),
                           u"Afslag"_qs + d + u"3 | "_qs + r("-R 7,54"), u"Subtotaal | "_qs + r("R 92,46"),
                           u"  waarvan BTW | "_qs + r("R 12,06"), u"Brenvala 10% | "_qs + r("R 12,54")}));
    EXPECT_EQ(af[1].totaal, r("R 130,00"));
    EXPECT_EQ(af[1].lyne.mid(5),
              (QStringList{u"Subtotaal | "_qs + r("R 115,56"), u"  waarvan BTW | "_qs + r("R 15,07"),
                           u"Brenvala 10% | "_qs + r("R 14,44")}));
    EXPECT_EQ(af[2].totaal, r("R 45,00"));
    // Carl has no burger line. Water at 10,00 and Skyfies at 35,00 do not divide evenly by three;
    // he gets 3,34 and 11,66 against 3,33 and 11,67 for the others, so the shares add up exactly.
    EXPECT_EQ(af[2].lyne,
              (QStringList{u"Bier (1 van 4) | "_qs + r("R 25,00"), u"Water"_qs + d + u"3 | "_qs + r("R 3,34"),
                           u"Skyfies"_qs + d + u"3 | "_qs + r("R 11,66"), u"Afslag"_qs + d + u"3 | "_qs + r("-R 3,02"),
                           u"Subtotaal | "_qs + r("R 36,98"), u"  waarvan BTW | "_qs + r("R 4,82"),
                           u"Brenvala 10% | "_qs + r("R 8,02")}));
    // VAT is the sum of the three cards, 12,06 + 15,07 + 4,82 = 31,95. Exact tips come to 9,25 +
    // 11,56 + 3,70 = 24,51, and the 35,00 collected exceeds that by 10,49.
    EXPECT_EQ(totale(*m),
              (QStringList{u"Rekening | "_qs + r("R 245,00"), u"  waarvan BTW 15%: "_qs + r("R 31,95") + u" | "_qs,
                           u"Brenvala | "_qs + r("R 35,00"), u"Almal saam betaal | "_qs + r("R 280,00"),
                           r("R 10,49") + u" daarvan is ekstra brenvala deur die afronding. | "_qs}));
    EXPECT_TRUE(m->toonOngekies());
    EXPECT_EQ(m->ongekiesTitel(), u"1 item ("_qs + r("R 35,00") + u") nog nie gekies nie"_qs);
    EXPECT_EQ(m->ongekiesSub(), u"Word gelykop tussen almal verdeel."_qs);
    EXPECT_EQ(m->perPersoonKop(), u"Per persoon (3)"_qs);
    EXPECT_EQ(m->betaalTelling(), u"0 betaal"_qs);
    EXPECT_EQ(m->titel(), u"Wie betaal wat"_qs);

    // A language switch settles again, so the engine's own labels follow.
    Taalstaat::instance().setHuidige(Taal::EN);
    EXPECT_EQ(m->berekeninge(), 2);
    const QList<KaartTeks> en = kaarte(*m);
    // The item's name stays as it was entered; only the unit words around it are translated.
    EXPECT_EQ(en[0].lyne[1], u"Bier (1 of 4) | "_qs + r("R 25,00"));
    EXPECT_EQ(en[0].lyne.mid(5),
              (QStringList{u"Subtotal | "_qs + r("R 92,46"), u"  incl. VAT | "_qs + r("R 12,06"),
                           u"Tip 10% | "_qs + r("R 12,54")}));
    EXPECT_EQ(totale(*m).constLast(), r("R 10,49") + u" of it is extra tip from rounding. | "_qs);
    EXPECT_EQ(m->ongekiesTitel(), u"1 item ("_qs + r("R 35,00") + u") not picked yet"_qs);
    EXPECT_EQ(m->titel(), u"Who pays what"_qs);
}

TEST_F(Uitslag, DieDeelteksGreepVirGreep)
{
    stelBank();
    auto m = maak();
    // The message lists items and discount under each name but leaves out subtotal, VAT and tip,
    // so a person's lines add up to less than the amount beside the name.
    const QString af = u"🧾 Thandi se tafel: wie betaal wat\n"
                       u"Rekening R 245,00 (insl. BTW) + 10% brenvala\n"
                       u"\n"
                       u"• Anna: R 105,00\n"
                       u"    Burger (÷2)  R 60,00\n"
                       u"    Bier (1 van 4)  R 25,00\n"
                       u"    Water (÷3)  R 3,33\n"
                       u"    Skyfies (÷3)  R 11,67\n"
                       u"    Afslag (÷3)  -R 7,54\n"
                       u"• Ben: R 130,00\n"
                       u"    Burger (÷2)  R 60,00\n"
                       u"    Bier (2 van 4)  R 50,00\n"
                       u"    Water (÷3)  R 3,33\n"
                       u"    Skyfies (÷3)  R 11,67\n"
                       u"    Afslag (÷3)  -R 9,44\n"
                       u"• Carl: R 45,00\n"
                       u"    Bier (1 van 4)  R 25,00\n"
                       u"    Water (÷3)  R 3,34\n"
                       u"    Skyfies (÷3)  R 11,66\n"
                       u"    Afslag (÷3)  -R 3,02\n"
                       u"\n"
                       u"Totaal: R 280,00\n"
                       u"\n"
                       u"💳 Betaal aan Thandi\n"
                       u"   FNB · Rek 62000000000\n"
                       u"   Verwysing: jou naam + "_qs
        + sessie + u"\n— bereken met Brenvala"_qs;
    // Compared as UTF-8 strings so that a failure prints readable text.
    EXPECT_EQ(m->uitslagTeks().toStdString(), af.toStdString());

    // In English the engine's unit labels change too, and unpicked items give the warning.
    f.split.setResultOptions(1000, RoundTo::R5, false, false);
    // The change goes through the store the model was built over, so the model sees it.
    Profiel p = profiel->profiel();
    p.deelBank = false;
    profiel->stoor(p);
    Taalstaat::instance().setHuidige(Taal::EN);
    const QString en = m->uitslagTeks();
    EXPECT_TRUE(
        en.startsWith(u"🧾 Thandi's table: who pays what\nBill R 245,00 (incl. VAT) + 10% tip\n\n• Anna: R "_qs))
        << en.toStdString();
    EXPECT_TRUE(en.contains(u"    Bier (2 of 4)  R 50,00\n"_qs));
    // With bank sharing off, the payment block is gone and the warning follows the total directly.
    // The 35,00 is the unpicked Skyfies.
    EXPECT_TRUE(en.endsWith(u"\n\nTotal: R "_qs + Money::format(m->settlement().paidCents, false)
                            + u"\n⚠️ R 35,00 not picked yet\n— calculated with Brenvala"_qs))
        << en.toStdString();
    // Cards use the no-break space in amounts; the shared text must have ordinary blanks.
    EXPECT_FALSE(en.contains(NBSP));
}

TEST_F(Uitslag, OpsiesRekenWeerAfBetaalMerkeNie)
{
    auto m = maak();
    EXPECT_EQ(m->berekeninge(), 1);
    m->kiesTip(1500);
    EXPECT_EQ(m->berekeninge(), 2);
    // The choice is written through to the split store, and picking a tip leaves the rounding as
    // it was.
    EXPECT_EQ(f.split.resultTipBp(), 1500);
    EXPECT_EQ(f.split.resultRound(), RoundTo::R5);
    m->kiesRond(0);
    EXPECT_EQ(m->berekeninge(), 3);
    EXPECT_EQ(m->settlement().roundingCents, 0);
    m->kiesRond(9); // no such pill
    EXPECT_EQ(m->berekeninge(), 3);
    m->stelVerdeelOngekies(false);
    EXPECT_EQ(m->berekeninge(), 4);
    // With the unpicked item no longer shared out, its 35,00 is missing from what the people pay,
    // and the last total row says so.
    EXPECT_EQ(totale(*m).constLast(),
              u"Nog "_qs + r("R 35,00") + u" kort. Kies die oorblywende items of verdeel dit. | "_qs);
    EXPECT_EQ(m->ongekiesSub(), u"Verdeel dit gelykop tussen almal?"_qs);
    m->kiesGelyk(true);
    EXPECT_EQ(m->berekeninge(), 5);
    EXPECT_FALSE(m->toonOngekies());
    EXPECT_EQ(
        m->gelykWenk(),
        u"Die hele rekening plus brenvala word gelykop tussen die 3 mense verdeel. Wat elkeen gekies het, maak nie saak nie."_qs);
    EXPECT_EQ(kaarte(*m).at(0).lyne.first().section(u" | "_qs, 0, 0), u"Gelyke deel  \u00f73"_qs);
    // Splitting equally overrides the other choices without erasing them: the tip and the choice
    // about unpicked items stay stored.
    EXPECT_EQ(f.split.resultTipBp(), 1500);
    EXPECT_FALSE(f.split.splitUnclaimed());

    // Paid marks redraw the cards and the counts without settling again.
    QSignalSpy data(m->persone(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(m->persone(), &QAbstractItemModel::modelReset);
    QSignalSpy veranderd(m.get(), &UitslagModel::veranderd);
    // Row 1 is Ben. Row 7 does not exist and must change nothing, which is why one data change and
    // one veranderd signal are expected from two calls.
    m->wisselBetaal(1);
    m->wisselBetaal(7); // stale row
    EXPECT_EQ(m->berekeninge(), 5);
    EXPECT_EQ(data.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_TRUE(m->persone()->index(1, 0).data(PersoonKaartModel::Betaal).toBool());
    EXPECT_EQ(m->betaalTelling(), u"1 betaal"_qs);
    // The mark is stored under the name in small letters, not under a row number, so it does not
    // depend on the order of the cards.
    EXPECT_EQ(f.split.paid(), QStringList{u"ben"_qs});
    EXPECT_EQ(veranderd.count(), 1);
}

TEST_F(Uitslag, KaarteVeranderOpHulPlekEnNuweMenseVervangHulle)
{
    auto m = maak();
    QAbstractItemModel *p = m->persone();
    UitslagRyModel *somme = rye(p->index(0, 0), PersoonKaartModel::Somme);
    QSignalSpy reset(p, &QAbstractItemModel::modelReset);
    QSignalSpy data(p, &QAbstractItemModel::dataChanged);
    QSignalSpy sommeReset(somme, &QAbstractItemModel::modelReset);
    const QList<KaartTeks> voor = kaarte(*m);

    // The same people: each card keeps its row models, which change row by row, and a
    // card tells only a total that changed (rounding to R5 keeps one of them).
    m->kiesTip(1500);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(sommeReset.count(), 0);
    EXPECT_EQ(rye(p->index(0, 0), PersoonKaartModel::Somme), somme);
    EXPECT_EQ(totale(*somme).constLast().section(u" | "_qs, 0, 0), u"Brenvala 15%"_qs);
    const QList<KaartTeks> na = kaarte(*m);
    QList<int> anders;
    for (int i = 0; i < na.size(); ++i)
        if (na[i].totaal != voor[i].totaal)
            anders << i;
    // The counts must match before the loop below uses the signal's number as an index into the
    // changed rows.
    ASSERT_EQ(data.count(), anders.size());
    EXPECT_GE(anders.size(), 1);
    for (qsizetype i = 0; i < data.count(); ++i) {
        EXPECT_EQ(data[i].at(0).toModelIndex().row(), anders[i]);
        EXPECT_EQ(data[i].at(2).value<QList<int>>(), QList<int>{PersoonKaartModel::Totaal});
    }

    // Someone new: the cards are replaced with row models of their own, and the old ones
    // go once the events are handled.
    QPointer<UitslagRyModel> oud = somme;
    f.split.upsertClaim(Claim{sessie, u"Dineo"_qs, {}, u"d"_qs, {}});
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(p->rowCount(), 4);
    EXPECT_EQ(p->index(3, 0).data(PersoonKaartModel::Naam).toString(), u"Dineo"_qs);
    // Dineo picked nothing but still shares what is for everyone: water at 10,00 over four people
    // is 2,50.
    EXPECT_EQ(kaarte(*m).at(3).lyne.constFirst(), u"Water"_qs + u"  \u00f74 | "_qs + r("R 2,50"));
    // Compared while the old row model still exists, so the new one cannot have been given the
    // same address.
    EXPECT_NE(rye(p->index(0, 0), PersoonKaartModel::Somme), somme);
    // No event loop runs in this test, so the pending deletions have to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oud.isNull());
}

TEST_F(Uitslag, WieNogMoetBetaalSonderDieGasheer)
{
    // The host picks too, under their own name in other letters; the typed name keeps a blank.
    f.stelNaam(u"Thandi "_qs);
    // The claim's "THANDI" must be matched with the host's "Thandi " despite the capitals and the
    // trailing blank, or the host would be reminded to pay themselves.
    f.split.upsertClaim(Claim{sessie, u"THANDI"_qs, {3}, u"t"_qs, {}});
    auto m = maak();
    // Asks the model afresh on each call, so the same helper serves before and after a mark.
    auto name = [&] {
        QStringList uit;
        for (const auto &[naam, bedrag] : m->uitstaande())
            uit << naam;
        return uit;
    };
    EXPECT_EQ(name(), (QStringList{u"Anna"_qs, u"Ben"_qs, u"Carl"_qs}));
    EXPECT_EQ(m->herinnerTeks(), u"💸 Herinner wie nog moet betaal (3)"_qs);
    // The mark finds Anna whatever the case of the letters.
    f.split.togglePaid(u"aNNa"_qs);
    EXPECT_EQ(name(), (QStringList{u"Ben"_qs, u"Carl"_qs}));
    EXPECT_EQ(m->betaalTelling(), u"1 betaal"_qs);
    m->herinner();
    ASSERT_FALSE(f.toestel.gedeel.isEmpty());
    // Each recorded share is a pair of the text sent and the title of the share dialog.
    EXPECT_EQ(f.toestel.gedeel.last().second, u"Herinner wie nog moet betaal"_qs);
    EXPECT_TRUE(f.toestel.gedeel.last().first.contains(u"Ben"_qs));
    EXPECT_FALSE(f.toestel.gedeel.last().first.contains(u"Anna"_qs));
    f.split.togglePaid(u"Ben"_qs);
    f.split.togglePaid(u"Carl"_qs);
    EXPECT_TRUE(m->herinnerTeks().isEmpty());
    // The host counts as one of the four people but has no paid mark, hence 3 of 4 even though
    // nobody is left to remind. The section call takes the second paragraph of the text.
    EXPECT_EQ(m->afhandelTeks().section(u"\n\n"_qs, 1, 1),
              u"3 van 4 het al betaal. Jy kan later nog mense as betaal merk."_qs);
}

TEST_F(Uitslag, AfhandelGeeDieAfgehandeldeRekening)
{
    stelBank();
    auto m = maak();
    // Stays empty until the signal arrives, so it shows both whether a bill was handed over and
    // what was in it.
    std::optional<SettledBill> kry;
    QObject::connect(m.get(), &UitslagModel::afgehandelGevra, [&kry](const SettledBill &s) { kry = s; });
    f.split.togglePaid(u"Carl"_qs);
    m->kiesTip(1250);
    m->setAfhandelOop(true);
    // Moving the clock on after the model was built shows that the bill is dated when it is
    // finished.
    klok.nou += 60'000;
    m->afhandel();
    EXPECT_FALSE(m->afhandelOop());
    ASSERT_TRUE(kry);
    EXPECT_EQ(kry->tipBp, 1250);
    EXPECT_EQ(kry->vatBp, 1500);
    EXPECT_EQ(kry->dateMillis, klok.nou);
    EXPECT_EQ(kry->betaalInfo, profiel->profiel().betaalReels(sessie));
    EXPECT_EQ(kry->betaalInfo.size(), 3);
    EXPECT_EQ(kry->sessionId, sessie);
    ASSERT_EQ(kry->people.size(), 3);
    // People keep the order of the cards, so index 2 is Carl, who was marked above.
    EXPECT_TRUE(kry->people[2].paid);
    EXPECT_FALSE(kry->people[0].paid);

    // The dialogs' ways out clear their flags first; a share reaches the device services.
    m->setDeelOop(true);
    m->deelTeks();
    EXPECT_FALSE(m->deelOop());
    EXPECT_EQ(f.toestel.gedeel.last(), (QPair<QString, QString>{m->uitslagTeks(), u"Deel die uitslag"_qs}));
    const Strokie strokie = m->strokie();
    EXPECT_EQ(strokie.mense.size(), 3);
}

TEST_F(Uitslag, BetaalQrWysNetAsDieSkakelPas)
{
    // For each stored link: whether the QR button shows, whether the link fits in a code, and the
    // short form displayed.
    struct Geval {
        QString skakel;
        bool knoppie, pas;
        QString kort;
    };
    const QList<Geval> gevalle = {
        {{}, false, true, {}},
        {u"   "_qs, false, true, u"   "_qs},
        {u"https://pay.example/thandi"_qs, true, true, u"pay.example/thandi"_qs},
        {u"pay.example/thandi"_qs, true, true, u"pay.example/thandi"_qs},
        {u"https://"_qs + QString(1800, u'a'), true, false, QString(1800, u'a')},
    };
    for (const Geval &g : gevalle) {
        auto m = maak(g.skakel);
        EXPECT_EQ(m->toonBetaalQr(), g.knoppie) << g.skakel.size();
        EXPECT_EQ(m->betaalQrPas(), g.pas) << g.skakel.size();
        EXPECT_EQ(m->betaalskakelKort(), g.kort);
        // Drops the tester while its model is still alive, since the model ends with this pass of
        // the loop.
        tester.reset();
    }

    // The model follows the profile: a link saved in the form shows at once.
    auto m = maak(QString());
    QSignalSpy veranderd(m.get(), &UitslagModel::veranderd);
    Profiel p = profiel->profiel();
    p.betaalskakel = u"https://pay.example/thandi"_qs;
    ASSERT_TRUE(profiel->stoor(p));
    EXPECT_EQ(veranderd.count(), 1);
    EXPECT_TRUE(m->toonBetaalQr());
    EXPECT_EQ(m->betaalskakelKort(), u"pay.example/thandi"_qs);
    // A payment link changes no amounts, so the bill is not settled again.
    EXPECT_EQ(m->berekeninge(), 1);
}

TEST_F(Uitslag, OorgekiesteItemsBenoem)
{
    // Dineo takes three units of item 1, the beer. Anna, Ben and Carl already hold 1 + 2 + 1, so
    // seven units are claimed of the four on the bill.
    f.split.upsertClaim(Claim{sessie, u"Dineo"_qs, {1}, u"d"_qs, {{1, 3}}});
    auto m = maak();
    EXPECT_EQ(
        m->oorWaarskuwing(),
        u"⚠️ Mense het saam meer stuks gekies as wat op die rekening is: Bier. Die prys word volgens hul stuks verdeel; kyk dit dalk na."_qs);
    // An equal split ignores who picked what, so too many units no longer matter.
    m->kiesGelyk(true);
    EXPECT_TRUE(m->oorWaarskuwing().isEmpty());
}

TEST_F(Uitslag, SonderRekeningNiks)
{
    auto m = maak();
    // The bill is removed under a living model, which must follow to an empty state.
    f.split.resetHost();
    EXPECT_FALSE(m->heeftRekening());
    EXPECT_EQ(m->persone()->rowCount(), 0);
    EXPECT_TRUE(m->uitslagTeks().isEmpty());
    std::optional<SettledBill> kry;
    QObject::connect(m.get(), &UitslagModel::afgehandelGevra, [&kry](const SettledBill &s) { kry = s; });
    // Finishing without a bill must emit nothing, so kry stays empty.
    m->afhandel();
    EXPECT_FALSE(kry);
}

} // namespace
