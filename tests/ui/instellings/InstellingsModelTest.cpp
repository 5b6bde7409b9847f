/*
 * Drives the settings screen's model and the profile form's model from C++, with no window or QML.
 * The profile tests build a ProfielModel straight from a Profiel value; the others use a fixture
 * that puts InstellingsModel over settings and a profile store in memory. A choice leaves
 * InstellingsModel as a signal, and what the model then shows comes back from the settings, so a
 * test either spies on an unconnected model or wires it up and reads both ends. Expected texts are
 * in Afrikaans unless a TaalVir is in scope, since the language is one state shared by the whole
 * process.
 */
#include "ui/instellings/InstellingsModel.h"

#include "../tip/OpnameToestel.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/GeheueVoorkeure.h"
#include "shell/AppToestand.h"
#include "shell/WortelInstellings.h"
#include "stores/ProfielStore.h"
#include "ui/instellings/ProfielModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace brenvala;
using namespace brenvala::ui::instellings;

namespace {

// Switches the language for one scope and puts the old one back at its end, also when a failed
// ASSERT returns early. Copying is deleted because a copy would restore the language a second
// time, at some other moment.
struct TaalVir {
    // `voor` is read in the initialiser list, before the body switches; read afterwards it would
    // hold `t`, and the destructor would restore nothing.
    explicit TaalVir(Taal t) : voor(Taalstaat::instance().huidige()) { Taalstaat::instance().setHuidige(t); }
    ~TaalVir() { Taalstaat::instance().setHuidige(voor); }
    TaalVir(const TaalVir &) = delete;
    TaalVir &operator=(const TaalVir &) = delete;
    Taal voor;
};

using Steller = void (ProfielModel::*)(const QString &);
using Leser = QString (ProfielModel::*)() const;

// One row of the table test. The member pointers let a single loop run fields with different
// setters and getters: `getik` goes in through `stel`, and `lees` must then give `gehou`.
struct InvoerGeval {
    const char *naam;
    Steller stel;
    Leser lees;
    QString getik;
    QString gehou;
};

// The settings screen's model over the root screen's settings and the profile store on
// stores in memory, as the route table makes it.
class InstellingsVas : public ::testing::Test
{
protected:
    // Nothing is connected to this model's signals, so a choice can be counted with a spy while
    // the settings stay as the test set them.
    std::unique_ptr<InstellingsModel> maak()
    {
        return std::make_unique<InstellingsModel>(instellings, profiel, toestel, u"https://brenvala.example"_qs);
    }
    // Each choice reaches the settings, as the route table wires it.
    std::unique_ptr<InstellingsModel> maakGekoppel()
    {
        // The link's signal aflaaiGekies is not wired here, so an edit of the link on such a model
        // doesn't reach `toestand`.
        auto m = maak();
        QObject::connect(m.get(), &InstellingsModel::btwGekies, &instellings, &WortelInstellings::btwGekies);
        QObject::connect(m.get(), &InstellingsModel::temaGekies, &instellings, &WortelInstellings::stelTema);
        QObject::connect(m.get(), &InstellingsModel::uitlegGekies, &instellings, &WortelInstellings::uitlegGekies);
        QObject::connect(m.get(), &InstellingsModel::lewendigGekies, &instellings, &WortelInstellings::stelLewendig);
        return m;
    }

    // The order of these members matters: each is built from ones above it (`toestel` from
    // `algemeen`, `instellings` from `toestel` and `toestand`, `profiel` from both stores), and
    // destruction runs the other way round.
    GeheueVoorkeure algemeen, bank;
    test::OpnameToestel toestel{algemeen};
    AppToestand toestand;
    WortelInstellings instellings{toestel, toestand};
    ProfielStore profiel{algemeen, bank};
};

// This fixture and the two after it add nothing to the base; GoogleTest names a suite after its
// fixture class, so they split the tests into suites by part of the screen.
class BtwAfdeling : public InstellingsVas
{};
class AflaaiAfdeling : public InstellingsVas
{};
class InstellingsSkermModel : public InstellingsVas
{};

} // namespace

// Each field keeps what its rule lets through, counted in UTF-16 units, never half a pair.
TEST(ProfielVorm, FieldsKeepWhatTheirRuleLetsThrough)
{
    // After 29 letters the emoji takes units 30 and 31. A plain cut at 30 would leave a lone
    // surrogate, so the whole emoji goes and 29 letters remain.
    const QString emoji = u"😀"_qs; // two UTF-16 units
    const QString arabies = u"\u0663\u0664"_qs; // Arabic-Indic digits 3 and 4
    // Filtering comes before the cut: "25 06-55x12345" has eleven digits, 25065512345, and the
    // branch code keeps the first ten, 2506551234. Were the raw text cut to ten first, fewer
    // digits would be left. The phone number keeps plain blanks but drops a tab, while the PayShap
    // ID drops white space of several kinds, including U+00A0 and U+3000.
    const QList<InvoerGeval> gevalle = {
        {"naam cut at 30", &ProfielModel::stelNaam, &ProfielModel::naam, QString(29, u'a') + emoji, QString(29, u'a')},
        {"naam keeps blanks", &ProfielModel::stelNaam, &ProfielModel::naam, u"  Variz "_qs, u"  Variz "_qs},
        {"van cut at 40", &ProfielModel::stelVan, &ProfielModel::van, QString(45, u'b'), QString(40, u'b')},
        {"selfoon filters", &ProfielModel::stelSelfoon, &ProfielModel::selfoon, u"abc082-123 45"_qs, u"082123 45"_qs},
        {"selfoon plus, no tab", &ProfielModel::stelSelfoon, &ProfielModel::selfoon, u"+27\t82"_qs, u"+2782"_qs},
        {"selfoon cut at 20", &ProfielModel::stelSelfoon, &ProfielModel::selfoon, QString(30, u'1'), QString(20, u'1')},
        {"rek keeps other digits", &ProfielModel::stelRekeningnommer, &ProfielModel::rekeningnommer,
         u"62-12 "_qs + arabies, u"6212 "_qs + arabies},
        {"rek cut at 24", &ProfielModel::stelRekeningnommer, &ProfielModel::rekeningnommer, QString(30, u'9'),
         QString(24, u'9')},
        {"tak digits only", &ProfielModel::stelTakkode, &ProfielModel::takkode, u"25 06-55x12345"_qs, u"2506551234"_qs},
        {"payshap drops white space", &ProfielModel::stelPayshap, &ProfielModel::payshap,
         u" 082 123\u00a0@cap\u3000itec"_qs, u"082123@capitec"_qs},
        {"payshap cut at 51", &ProfielModel::stelPayshap, &ProfielModel::payshap, QString(60, u'x'), QString(51, u'x')},
        {"skakel trimmed", &ProfielModel::stelBetaalskakel, &ProfielModel::betaalskakel,
         u"\u2003https://pay.example/x "_qs, u"https://pay.example/x"_qs},
        {"skakel keeps U+0085", &ProfielModel::stelBetaalskakel, &ProfielModel::betaalskakel, u"\u0085https://a.co"_qs,
         u"\u0085https://a.co"_qs},
        {"skakel cut at 180", &ProfielModel::stelBetaalskakel, &ProfielModel::betaalskakel,
         u"https://a.co/"_qs + QString(300, u'p'), (u"https://a.co/"_qs + QString(300, u'p')).left(180)},
    };
    for (const InvoerGeval &g : gevalle) {
        SCOPED_TRACE(g.naam);
        // A fresh model for each row, with the spy set before the setter runs, ties the one change
        // signal to that one call, even where the text was filtered or cut.
        ProfielModel m(Profiel{}, false);
        QSignalSpy veranderd(&m, &ProfielModel::veranderd);
        (m.*g.stel)(g.getik);
        EXPECT_EQ((m.*g.lees)(), g.gehou);
        EXPECT_EQ(veranderd.size(), 1);
    }
}

TEST(ProfielVorm, ChecksDraftAndSave)
{
    ProfielModel m(Profiel{}, true);
    EXPECT_FALSE(m.kanStoor());
    // An ideographic space counts as blank too, so a name made of U+3000 and a plain space still
    // can't be saved.
    m.stelNaam(u"\u3000 "_qs);
    EXPECT_FALSE(m.kanStoor()) << "a blank name";
    m.stelNaam(u" Variz\u00a0"_qs);
    m.stelVan(u" Nkosi"_qs);
    // The setters keep outer blanks so that typing isn't disturbed; konsep() trims them. Blanks
    // inside the phone number survive, those inside the account number don't: "62 1234 5678"
    // becomes "6212345678".
    m.stelSelfoon(u" 082 123 4567 "_qs);
    m.stelRekeningnommer(u"62 1234 5678"_qs);
    // Choosing a listed bank also fills the branch code. The 250655 expected in the draft below
    // comes from this call, as the test never types a code.
    m.kiesBank(2); // FNB
    EXPECT_TRUE(m.kanStoor());

    // Two characters are too few for a PayShap ID and three are enough. The draft leaves an
    // invalid ID empty instead of carrying it along.
    m.stelPayshap(u"ab"_qs);
    EXPECT_FALSE(m.payshapGeldig());
    EXPECT_FALSE(m.kanStoor());
    EXPECT_EQ(m.konsep().payshap, QString());
    m.stelPayshap(u"abc"_qs);
    EXPECT_TRUE(m.payshapGeldig());
    // A link with its scheme in capitals counts as invalid and blocks saving, although the field
    // itself accepts the text.
    m.stelBetaalskakel(u"HTTPS://pay.example"_qs);
    EXPECT_FALSE(m.skakelGeldig());
    EXPECT_FALSE(m.kanStoor());
    m.stelBetaalskakel(u"https://pay.example/variz"_qs);
    EXPECT_TRUE(m.skakelGeldig());

    const Profiel k = m.konsep();
    EXPECT_EQ(k.naam, u"Variz"_qs);
    EXPECT_EQ(k.van, u"Nkosi"_qs);
    EXPECT_EQ(k.selfoon, u"082 123 4567"_qs);
    EXPECT_EQ(k.bank, u"FNB"_qs);
    EXPECT_EQ(k.rekeningnommer, u"6212345678"_qs);
    EXPECT_EQ(k.takkode, u"250655"_qs);
    EXPECT_EQ(k.payshap, u"abc"_qs);
    EXPECT_EQ(k.betaalskakel, u"https://pay.example/variz"_qs);

    // stoor() stores nothing itself: it emits the draft for the owner to keep. The spy holds the
    // argument as a QVariant, hence value<Profiel>() to compare it whole.
    QSignalSpy stoor(&m, &ProfielModel::stoorGevra);
    m.stoor();
    ASSERT_EQ(stoor.size(), 1);
    EXPECT_EQ(stoor[0][0].value<Profiel>(), k);
    // stoor() makes its own check and doesn't rely on the caller having asked kanStoor(), so the
    // count stays at 1.
    m.stelPayshap(u"a"_qs);
    m.stoor();
    EXPECT_EQ(stoor.size(), 1) << "an invalid ID is never handed on";
}

TEST(ProfielVorm, BankChipsAndTheFreeName)
{
    ProfielModel m(Profiel{}, false);
    // The chips are the listed banks plus "Ander" at the end, so the index of "Ander" equals the
    // size of Profiel::BANKE(). With no bank set, the chosen index is -1.
    EXPECT_EQ(m.banke().size(), Profiel::BANKE().size() + 1);
    EXPECT_EQ(m.banke().constLast(), u"Ander"_qs);
    EXPECT_EQ(m.gekiesBank(), -1);
    m.kiesBank(2);
    EXPECT_EQ(m.takkode(), u"250655"_qs);
    m.kiesBank(4);
    EXPECT_EQ(m.bank(), u"Standard Bank"_qs);
    EXPECT_EQ(m.takkode(), u"051001"_qs);
    const int ander = int(m.banke().size() - 1);
    // "Ander" clears the branch code of the bank chosen before it, so 051001 can't stay behind
    // with a bank it doesn't belong to. The free text starts empty and doesn't show the word
    // "Ander" as if it had been typed.
    m.kiesBank(ander);
    EXPECT_TRUE(m.takkode().isEmpty());
    EXPECT_TRUE(m.vryBank());
    EXPECT_EQ(m.vryBankTeks(), QString());
    m.stelVryBank(u"Bank Zero "_qs);
    EXPECT_EQ(m.bank(), u"Bank Zero "_qs);
    EXPECT_EQ(m.gekiesBank(), ander);
    // A blank free name falls back to "Ander", which keeps the last chip chosen; an empty bank
    // would mean that none is.
    m.stelVryBank(u"  "_qs);
    EXPECT_EQ(m.bank(), u"Ander"_qs);
    EXPECT_TRUE(m.vryBank());
    // The chosen chip is worked out from the name. "FNB" matches chip 2 exactly and ends the free
    // name, while "fnb" differs in case and falls under the last chip.
    m.stelVryBank(u"FNB"_qs);
    EXPECT_FALSE(m.vryBank());
    EXPECT_EQ(m.gekiesBank(), 2);
    EXPECT_TRUE(m.takkode().isEmpty()) << "typing a name never fills the branch code";
    m.stelVryBank(u"fnb"_qs);
    EXPECT_EQ(m.gekiesBank(), ander);

    // A stored bank that isn't on the list opens as a free name, with its text in the field.
    ProfielModel gestoor(Profiel{.naam = u"V"_qs, .bank = u"Bank Zero"_qs}, false);
    EXPECT_TRUE(gestoor.vryBank());
    EXPECT_EQ(gestoor.vryBankTeks(), u"Bank Zero"_qs);
}

TEST(ProfielVorm, HintPreviewAndDeleteLink)
{
    ProfielModel m(Profiel{}, false);
    m.stelVan(u"Nkosi"_qs);
    EXPECT_EQ(m.houerWenk(), u"Naam op die rekening Nkosi"_qs);
    {
        // The hint is put together when it is asked for, so the same model answers in English
        // inside this block and in Afrikaans after it.
        TaalVir en(Taal::EN);
        EXPECT_EQ(m.houerWenk(), u"Name on the account Nkosi"_qs);
    }
    m.stelVan(QString());
    m.stelNaam(u"Variz"_qs);
    // Without a surname the hint is the bare name, with no words before it.
    EXPECT_EQ(m.houerWenk(), u"Variz"_qs);
    EXPECT_TRUE(m.voorskou().isEmpty()) << "a name alone";
    m.stelSelfoon(u"0821234567"_qs);
    EXPECT_EQ(m.voorskou(), (QStringList{u"Betaal aan Variz"_qs, u"Selfoon (PayShap/e-Wallet): 0821234567"_qs}));
    // Turning this off empties the preview although the name and phone number are still in the
    // form.
    m.stelDeelBank(false);
    EXPECT_TRUE(m.voorskou().isEmpty());
    EXPECT_FALSE(m.wysUitvee()) << "nothing stored";

    // The delete link depends on the profile given to the constructor and not on the text now in
    // the form, so clearing the name doesn't hide it. The `true` in the last check does, even with
    // a profile given.
    ProfielModel gestoor(Profiel{.naam = u"Variz"_qs}, false);
    gestoor.stelNaam(QString());
    EXPECT_TRUE(gestoor.wysUitvee());
    EXPECT_FALSE(ProfielModel(Profiel{.naam = u"Variz"_qs}, true).wysUitvee());
}

TEST(ProfielVorm, TheFormOutlivesItsScreen)
{
    // The map has to outlive both models, because the two lambdas hold it by reference.
    QVariantMap bewaar;
    ui::skerm::SkermStoor stoor{[&](const QString &k) { return bewaar.value(k); },
                                [&](const QString &k, const QVariant &v) { bewaar.insert(k, v); }};
    {
        ProfielModel m(Profiel{.naam = u"Ou"_qs}, false, stoor);
        m.stelNaam(u"Nuut"_qs);
    }
    // Both models start from the stored name "Ou", so "Nuut" can only come from the map: kept form
    // text wins over the profile.
    ProfielModel weer(Profiel{.naam = u"Ou"_qs}, false, stoor);
    EXPECT_EQ(weer.naam(), u"Nuut"_qs);
}

TEST(ProfielRy, Texts)
{
    struct Geval {
        Profiel p;
        QString letter, naam, tweede;
    };
    // The letter is the first character in upper case, or "?" when the name is empty or starts
    // with a blank. The account number shows its last four characters, blanks included: "12 34 56"
    // gives "4 56". With no bank the word "Bank" takes its place, and without a name the row asks
    // for the details even when an account number is there.
    const QList<Geval> gevalle = {
        {Profiel{}, u"?"_qs, u"Stel jou profiel op"_qs, u"Naam, selfoon en bank"_qs},
        {Profiel{.van = u"Nkosi"_qs, .rekeningnommer = u"12"_qs}, u"?"_qs, u"Nkosi"_qs, u"Naam, selfoon en bank"_qs},
        {Profiel{.naam = u" Variz"_qs}, u"?"_qs, u" Variz"_qs, u"Geen bankbesonderhede nie"_qs},
        {Profiel{.naam = u"thandi"_qs, .bank = u"FNB"_qs}, u"T"_qs, u"thandi"_qs, u"Geen bankbesonderhede nie"_qs},
        {Profiel{.naam = u"T"_qs, .bank = u"FNB"_qs, .rekeningnommer = u"12"_qs}, u"T"_qs, u"T"_qs,
         u"FNB · rek ••••12"_qs},
        {Profiel{.naam = u"T"_qs, .rekeningnommer = u"12 34 56"_qs}, u"T"_qs, u"T"_qs, u"Bank · rek ••••4 56"_qs},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.naam.toStdString());
        const ProfielRyTekste t = profielRy(g.p);
        EXPECT_EQ(t.letter, g.letter);
        EXPECT_EQ(t.naam, g.naam);
        EXPECT_EQ(t.tweede, g.tweede);
    }
    TaalVir en(Taal::EN);
    EXPECT_EQ(profielRy(Profiel{.naam = u"T"_qs, .rekeningnommer = u"5"_qs}).tweede, u"Bank · acc ••••5"_qs);
}

// The rate field: cleaned, cut to five characters, refused above 50 %.
TEST_F(BtwAfdeling, RateEdits)
{
    struct Geval {
        QString getik;
        QString veld;
        int bp; // -1: nothing handed on
    };
    // Rates are in hundredths of a percent, so 15 % is 1500 and the limit is 5000. "7,125" keeps
    // two decimals and gives 712; "123456" is cut to "12345", which is far over the limit; "50,01"
    // is 5001 and just over it. An empty field counts as 0.
    const QList<Geval> gevalle = {
        {u""_qs, u""_qs, 0},
        {u"50"_qs, u"50"_qs, 5000},
        {u"50,01"_qs, u"50,01"_qs, -1},
        {u"50,0"_qs, u"50,0"_qs, 5000},
        {u"123456"_qs, u"12345"_qs, -1},
        {u","_qs, u"0,"_qs, 0},
        {u"0015"_qs, u"15"_qs, 1500},
        {u"1.5"_qs, u"1,5"_qs, 150},
        {u"7,125"_qs, u"7,12"_qs, 712},
        {u"1a5%"_qs, u"15"_qs, 1500},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.getik.toStdString());
        instellings.stelBtw({1500, false});
        const auto m = maak();
        QSignalSpy btw(m.get(), &InstellingsModel::btwGekies);
        m->koersGeredigeer(g.getik);
        EXPECT_EQ(m->koersTeks(), g.veld);
        EXPECT_EQ(m->teHoog(), g.bp < 0);
        // This must be an ASSERT: the lines below read btw[0], which doesn't exist if nothing was
        // emitted.
        ASSERT_EQ(btw.size(), g.bp < 0 ? 0 : 1);
        if (g.bp >= 0) {
            EXPECT_EQ(btw[0][0].toInt(), g.bp);
            EXPECT_FALSE(btw[0][1].toBool());
        }
    }
    instellings.stelBtw({1250, true});
    const auto m = maak();
    EXPECT_EQ(m->koersTeks(), u"12,5"_qs);
    m->koersGeredigeer(u"60"_qs);
    QSignalSpy btw(m.get(), &InstellingsModel::btwGekies);
    // Each card hands on the rate together with the mode. The refused 60 stays in the field with
    // its warning, but the signal carries 1250.
    m->kiesIngesluit(false);
    ASSERT_EQ(btw.size(), 1);
    EXPECT_EQ(btw[0][0].toInt(), 1250) << "a card carries the last accepted rate";
    EXPECT_TRUE(m->teHoog());
}

// Each accepted keystroke is handed on; an edit that ends refused (the field left, Enter,
// or the screen gone) puts back the rate in force when the field was entered.
TEST_F(BtwAfdeling, ARefusedEditEndsOnTheRateItStartedFrom)
{
    // The settings take each rate handed on, and the model follows them.
    QList<int> gegee;
    const QObject luister; // goes before `gegee`, and the connection with it
    QObject::connect(&instellings, &WortelInstellings::btwChanged, &luister,
                     [this, g = &gegee] { *g << instellings.btwBp(); });
    {
        const auto eie = maakGekoppel();
        InstellingsModel &m = *eie;
        m.koersBegin();
        m.koersGeredigeer(u"7"_qs);
        m.koersGeredigeer(u"75"_qs);
        // The 7 is accepted and handed on at once as 700. The 75 is over the limit and hands on
        // nothing, which leaves 700 in force until koersKlaar() puts back the 1500 held since
        // koersBegin().
        EXPECT_EQ(gegee, (QList<int>{700}));
        m.koersKlaar();
        EXPECT_EQ(gegee, (QList<int>{700, 1500}));
        EXPECT_EQ(m.koersTeks(), u"75"_qs) << "the refused text stays";
        EXPECT_TRUE(m.teHoog());
        m.koersKlaar();
        EXPECT_EQ(gegee.size(), 2) << "nothing more to put back";
        // Entered again: the rate now in force is the one to go back to.
        m.koersBegin();
        m.koersGeredigeer(u"8"_qs);
        m.koersGeredigeer(u"80"_qs);
        m.koersKlaar();
        EXPECT_EQ(gegee, (QList<int>{700, 1500, 800, 1500}));
        // An accepted end hands on nothing more.
        m.koersBegin();
        m.koersGeredigeer(u"9"_qs);
        m.koersKlaar();
        EXPECT_EQ(gegee.last(), 900);
        EXPECT_EQ(gegee.size(), 5);
    }
    instellings.stelBtw({1500, false});
    // Going from 900 back to 1500 also fires btwChanged, so the list is cleared after the reset
    // and not before it.
    gegee.clear();
    {
        // No koersKlaar() here: the end of the block destroys the model in the middle of the edit.
        // Its destructor has to hand back 1500 while its connections to the settings still stand.
        const auto m = maakGekoppel();
        m->koersBegin();
        m->koersGeredigeer(u"7"_qs);
        m->koersGeredigeer(u"75"_qs);
    }
    EXPECT_EQ(gegee, (QList<int>{700, 1500})) << "the screen went with the edit refused";
    EXPECT_EQ(instellings.btw(), (BtwInstelling{1500, false}));
}

// The link field judges the whole trimmed edit: a long paste is refused and says so.
TEST_F(AflaaiAfdeling, LinkEdits)
{
    struct Geval {
        QString getik;
        bool gegee;
        QString terugvoer;
    };
    const QString gestoor = u"Gestoor ✓"_qs;
    const QString nie = u"Dit lyk nie soos 'n https-skakel nie. Dit word nie gestoor nie."_qs;
    const QString lank = u"Die skakel is langer as 300 tekens. Dit word nie gestoor nie."_qs;
    const QString basis = u"https://brenvala.example/"_qs;
    // `basis` has 25 characters, so 275 more make exactly 300 and pass, and 276 more are refused.
    // The last row has 303 characters but trims to 300. A port in the link is refused too.
    const QList<Geval> gevalle = {
        {u""_qs, true, u"Geen skakel nie."_qs},
        {u"   "_qs, true, u"Geen skakel nie."_qs},
        {u"  https://a.co/x "_qs, true, gestoor},
        {u"https://"_qs, false, nie},
        {u"http://a.co"_qs, false, nie},
        {u"https://a.co:8080"_qs, false, nie},
        {basis + QString(300 - basis.size(), u'x'), true, gestoor},
        {basis + QString(301 - basis.size(), u'x'), false, lank},
        {u"  "_qs + basis + QString(300 - basis.size(), u'x') + u" "_qs, true, gestoor},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.getik.left(40).toStdString());
        toestand.setAflaai(u"https://ou.example"_qs);
        const auto m = maak();
        QSignalSpy gegee(m.get(), &InstellingsModel::aflaaiGekies);
        m->aflaaiGeredigeer(g.getik);
        EXPECT_EQ(gegee.size(), g.gegee ? 1 : 0);
        EXPECT_EQ(m->terugvoer(), g.terugvoer);
        EXPECT_EQ(m->terugvoerFout(), !g.gegee);
        // The field shows at most 300 characters, even when the verdict was reached on a longer
        // text.
        EXPECT_LE(m->skakelTeks().size(), 300);
    }
    toestand.setAflaai(u"https://ou.example"_qs);
    const auto m = maak();
    EXPECT_EQ(m->skakelTeks(), u"https://ou.example"_qs);
    EXPECT_EQ(m->terugvoer(), gestoor);
    // A pasted link whose cut would be valid is still refused whole.
    m->aflaaiGeredigeer(basis + QString(400, u'y'));
    EXPECT_EQ(m->skakelTeks(), (basis + QString(400, u'y')).left(300));
    EXPECT_EQ(m->terugvoer(), lank);
    TaalVir en(Taal::EN);
    EXPECT_EQ(m->terugvoer(), u"The link is longer than 300 characters. It isn't saved."_qs);
}

// What the screen shows is read from the settings and the profile store and follows them;
// a choice shows once the settings have taken it, and a theme that names no choice is none.
TEST_F(InstellingsSkermModel, ShowsAndFollowsTheSettingsAndTheProfile)
{
    instellings.stelTema(TemaKeuse::DONKER);
    instellings.stelLewendig(false);
    const auto m = maakGekoppel();
    EXPECT_EQ(m->tema(), int(TemaKeuse::DONKER));
    EXPECT_FALSE(m->lewendig());
    EXPECT_TRUE(m->opdateringKyk());
    EXPECT_EQ(m->uitleg(), int(Uitleg::STANDAARD));
    EXPECT_EQ(m->weergaweReel(), u"Brenvala 0"_qs);
    EXPECT_TRUE(m->lewendigTeks().contains(u", via brenvala.example. End"_qs));
    EXPECT_EQ(m->profielNaam(), u"Stel jou profiel op"_qs);

    // The spies start after the first readings, so they count only what the choices and outside
    // changes below bring about.
    QSignalSpy veranderd(m.get(), &InstellingsModel::veranderd);
    QSignalSpy tema(m.get(), &InstellingsModel::temaGekies);
    m->kiesTema(int(TemaKeuse::LIG));
    EXPECT_EQ(m->tema(), int(TemaKeuse::LIG));
    EXPECT_EQ(algemeen.getString(u"tema"_qs, std::nullopt), u"LIG"_qs);
    // 3 and -1 name no theme and are dropped before any signal, so the count stays at the one real
    // choice.
    m->kiesTema(3);
    m->kiesTema(-1);
    EXPECT_EQ(tema.size(), 1);
    m->kiesUitleg(int(Uitleg::KOMPAK));
    EXPECT_EQ(m->uitleg(), int(Uitleg::KOMPAK));
    m->wisselLewendig(true);
    EXPECT_TRUE(m->lewendig());
    // From here the changes are made on the settings and the store directly, not through the
    // model, which must pick them up by itself.
    instellings.btwIngesluitGekies(false);
    EXPECT_FALSE(m->btwIngesluit());
    instellings.stelOpdateringKyk(false);
    EXPECT_FALSE(m->opdateringKyk());
    profiel.stoor(Profiel{.naam = u"thandi"_qs, .bank = u"FNB"_qs, .rekeningnommer = u"12"_qs});
    EXPECT_EQ(m->avatar(), u"T"_qs);
    EXPECT_EQ(m->profielTweede(), u"FNB · rek ••••12"_qs);
    // One signal for each change taken: theme, layout, live switch, VAT mode, update check and
    // profile. The two refused themes add none.
    EXPECT_EQ(veranderd.size(), 6);
}
