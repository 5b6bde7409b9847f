/*
 * Tests the history list, the detail of one bill and the name picker as drawn QML screens on a
 * fake phone. The fixture fills the phone's history with four bills, and wys() or laai() then
 * makes the model for a route and loads its screen around it. Tests find items by object name, tap
 * them, and check both the screen and the stored entry, since a change in the store has to reach
 * an open screen. Some also read what the fake device recorded, such as shared texts, copied
 * texts, opened links and saved files, or what a screen reader would be told. Screenshots and the
 * exported CSV go to the GESKIEDENIS_SKOTE folder.
 */
#include "QmlVas.h"
#include "ShellToets.h"
#include "Skoot.h"

#include "core/boodskappe/TafelBoodskappe.h"
#include "core/split/SettledCodec.h"
#include "stores/GeskiedenisCsv.h"
#include "ui/app/SkermTabel.h"
#include "ui/geskiedenis/GeskiedenisDetailModel.h"
#include "ui/geskiedenis/GeskiedenisModel.h"
#include "ui/kit/Kleur.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

// SetUp puts this time on the test clock. It lies in the same month as DES_10 and DES_3, which is
// why the month's card counts those two bills and leaves the November ones out.
constexpr qint64 NOU = 1'797'336'000'000; // 15 Dec 2026 12:00 UTC
constexpr qint64 DES_10 = 1'796'931'000'000; // 10 Dec 2026 19:30
constexpr qint64 DES_3 = 1'796'303'100'000; // 3 Dec 2026 13:05
constexpr qint64 NOV_20 = 1'795'205'700'000; // 20 Nov 2026 20:15
constexpr qint64 NOV_5 = 1'793'901'600'000; // 5 Nov 2026 18:00
// Expected amounts have this no-break space between the R and the digits; an ordinary space would
// not compare equal.
const QString NBSP = QStringLiteral("\u00a0");

// A person's share in a settlement. The subtotal is rounded down and the tip takes the rest, so
// the two always add up to `sent`: 5000 gives 4347 and 653. Nothing is set for VAT, so the detail
// shows it as 0,00.
SettledPerson persoon(const QString &naam, qint64 sent, QList<SettledLine> lyne = {})
{
    SettledPerson p;
    p.name = naam;
    p.totalCents = sent;
    p.subtotalCents = sent * 100 / 115;
    p.tipCents = sent - p.subtotalCents;
    p.lines = std::move(lyne);
    return p;
}

// A history entry as `ek` would hold it. With a settlement, the own total is the share of the
// person found under that name, or `eie` when nobody is found; without one, the bill is still
// awaited and `eie` is the estimate.
HistoryEntry inskrywing(Rol rol, const QString &sessie, const QString &gasheer, qint64 datum, const QString &ek,
                        std::optional<SettledBill> s, qint64 eie = 0)
{
    HistoryEntry e;
    e.rol = rol;
    e.sessionId = sessie;
    e.hostName = gasheer;
    e.dateMillis = datum;
    e.myName = ek;
    e.settled = s;
    e.afgehandel = s.has_value();
    if (s) {
        s->dateMillis = datum;
        e.billCents = s->billCents;
        // The lookup is not by exact spelling: " thandi " in the joined bill finds Thandi and her
        // 8000.
        const auto me = s->personNamed(ek);
        e.myTotalCents = me ? me->totalCents : eie;
    } else {
        e.myTotalCents = eie;
        e.billCents = 40000;
    }
    return e;
}

// A settlement whose bill total is the sum of the people's totals, so the host's December bill
// comes to 22500.
SettledBill rekening(const QString &sessie, const QString &gasheer, QList<SettledPerson> mense, QStringList betaal = {})
{
    SettledBill s;
    s.sessionId = sessie;
    s.hostName = gasheer;
    s.tipBp = 1250;
    s.vatBp = 1500;
    s.vatInclusive = true;
    s.people = std::move(mense);
    for (const SettledPerson &p : s.people)
        s.billCents += p.totalCents;
    s.betaalInfo = std::move(betaal);
    return s;
}

// Two months of tables: hosted and joined, settled and one still awaited.
QList<HistoryEntry> geskiedenis()
{
    // Newest first, which is also the order the list must show. The odd spellings are there on
    // purpose: a lower-case host, an own name with spaces around it and a host name that starts
    // with an emoji.
    return {
        inskrywing(Rol::GASHEER, QStringLiteral("AAA111"), QStringLiteral("Thandi"), DES_10, QStringLiteral("Thandi"),
                   rekening(QStringLiteral("AAA111"), QStringLiteral("Thandi"),
                            {persoon(QStringLiteral("Thandi"), 5000,
                                     {SettledLine{QStringLiteral("Burger"), 4000, 1},
                                      SettledLine{QStringLiteral("Nachos"), 348, 2}}),
                             persoon(QStringLiteral("Sipho"), 10000), persoon(QStringLiteral("Lerato"), 7500),
                             persoon(QStringLiteral("Baba"), 0)})),
        inskrywing(Rol::GAS, QStringLiteral("BBB222"), QStringLiteral("lerato"), DES_3, QStringLiteral(" thandi "),
                   rekening(QStringLiteral("BBB222"), QStringLiteral("lerato"),
                            {persoon(QStringLiteral("lerato"), 9000), persoon(QStringLiteral("Thandi"), 8000)},
                            {QStringLiteral("FNB 62000000000, tak 250655"),
                             QStringLiteral("Betaal: https://pay.example.co.za/t/abc?x=1")})),
        inskrywing(Rol::GAS, QStringLiteral("CCC333"), QStringLiteral("\U0001F600Zola"), NOV_20,
                   QStringLiteral("Thandi"), std::nullopt, 12345),
        inskrywing(Rol::GASHEER, QStringLiteral("DDD444"), QStringLiteral("Thandi"), NOV_5, QStringLiteral("Thandi"),
                   rekening(QStringLiteral("DDD444"), QStringLiteral("Thandi"),
                            {persoon(QStringLiteral("Thandi"), 3000), persoon(QStringLiteral("Sipho"), 3000)})),
    };
}

// Holds one phone with a filled history and at most one loaded screen. A test first calls wys() or
// laai(), and only then vind(), teks(), klik() or kaarte().
class GeskiedenisSkerm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        klok.nou = NOU;
        // The phone has to exist before the name and the history go in, and before the screen
        // table takes a reference to its app.
        foon.maak(std::nullopt);
        foon.stelNaam(QStringLiteral("Thandi"));
        for (const HistoryEntry &e : geskiedenis())
            foon.history.upsert(e);
        tabel = std::make_unique<ui::app::SkermTabel>(
            ui::app::SkermTabel::standaard({*foon.app, foon.toestel, foon.split, foon.history, foon.profiel}));
    }
    // Kleur is one shared instance, so a dark screen would otherwise carry over into the next
    // test.
    void TearDown() override { ui::kit::Kleur::instance()->setDonker(false); }

    // Puts `roetes` on the stack and shows the top one's screen, as the root screen would.
    QObject *wys(const QStringList &roetes, QSize grootte = {393, 852}, bool donker = false)
    {
        foon.app->navigasie().stel(roetes);
        return laai(roetes.last(), grootte, donker);
    }
    // Loads a screen without touching the navigation stack, for when the app has already moved
    // there by itself. Models and items from an earlier call are gone afterwards, so pointers to
    // them must not be kept.
    QObject *laai(const QString &roete, QSize grootte = {393, 852}, bool donker = false)
    {
        // The view goes before `houer`, so that no QML is still bound to a model that is being
        // destroyed.
        toets.reset();
        houer.reset();
        toets = std::make_unique<QmlVas>(grootte);
        // Set on every load, before the screen is made, so that a light screen after a dark one
        // really is light.
        ui::kit::Kleur::instance()->setDonker(donker);
        houer = std::make_unique<QObject>();
        model = tabel->maakModel(roete, houer.get());
        // The QML type name is the table's file path without its first folder and without the four
        // characters of ".qml".
        const QString tipe = tabel->ry(Roetes::pas(roete).soort)->leer.section(u'/', 1).chopped(4);
        toets->laai(tipe + QStringLiteral(" { width: %1; height: %2 }").arg(grootte.width()).arg(grootte.height()),
                    {{QStringLiteral("model"), QVariant::fromValue(model)}});
        toets->wag(30);
        return model;
    }
    QQuickItem *vind(const QString &naam) const { return toets->vind(naam); }
    // Needs an item of that name on the screen; klik() is the helper that checks for one.
    QString teks(const QString &naam) const { return vind(naam)->property("text").toString(); }
    void klik(const QString &naam)
    {
        QQuickItem *i = vind(naam);
        // A failed ASSERT leaves only this helper, not the test that called it; the streamed name
        // tells which item was missing.
        ASSERT_TRUE(i) << qPrintable(naam);
        toets->klik(i);
        toets->wag(20);
    }
    // The cards the list has made, top to bottom.
    QList<QQuickItem *> kaarte() const
    {
        QList<QQuickItem *> uit;
        for (QQuickItem *i : toets->items())
            if (QByteArray(i->metaObject()->className()).startsWith("GeskiedenisKaart") && i->isVisible())
                uit << i;
        // The order in which items are found need not be the order on the screen, so the cards are
        // sorted by their height in the scene.
        std::sort(uit.begin(), uit.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        return uit;
    }
    // Gives a copy, so a test can alter it freely and the store changes only through upsert(). The
    // id must be in the history.
    HistoryEntry entry(const QString &id) { return *foon.history.get(id); }
    void skoot(const QString &naam)
    {
        toets->wag(300);
        // The full name is needed because this method hides the free function skoot().
        // GESKIEDENIS_SKOTE must be a string literal, as it is joined to the file name at compile
        // time.
        brenvala::test::skoot(*toets, QStringLiteral(GESKIEDENIS_SKOTE "/%1.png").arg(naam),
                              ui::kit::Kleur::instance()->donker());
    }

    // Members are destroyed from the last to the first, so the order matters: the view goes first,
    // then the model's owner, the table, and at the end the phone and the clock they use.
    FopKlok klok;
    Foon foon;
    std::unique_ptr<ui::app::SkermTabel> tabel;
    std::unique_ptr<QObject> houer;
    std::unique_ptr<QmlVas> toets;
    // Valid only until the next laai().
    QObject *model = nullptr;
};

// An id is the role and the session id with a colon between them, and the detail's route is
// "geskiedenis:" followed by that id.
const QString HOS = QStringLiteral("GASHEER:AAA111");
const QString GAS = QStringLiteral("GAS:BBB222");
const QString WAG = QStringLiteral("GAS:CCC333");

TEST_F(GeskiedenisSkerm, ListShowsTheMonthsSettledTotalAndOneCardPerBillByMonth)
{
    auto *m = qobject_cast<ui::geskiedenis::GeskiedenisModel *>(
        wys({QStringLiteral("tip"), QStringLiteral("geskiedenis")}));
    ASSERT_TRUE(m);
    // Checks the model's consistency whenever it reports a change, and in Fatal mode ends the run
    // at the first breach.
    QAbstractItemModelTester tester(m->kaarte(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_FALSE(vind(QStringLiteral("leeg"))->isVisible());
    // December's two settled bills; November's and the awaited one are not counted.
    EXPECT_EQ(teks(QStringLiteral("maandBedrag")), QStringLiteral("R") + NBSP + QStringLiteral("130,00"));
    EXPECT_EQ(teks(QStringLiteral("maandTelling")), QStringLiteral("2 afgehandelde rekeninge"));
    // The month's card reads as one text, so that a reader arriving on the screen says it whole.
    QAccessibleInterface *maand = QAccessible::queryAccessibleInterface(vind(QStringLiteral("maand")));
    ASSERT_TRUE(maand);
    EXPECT_EQ(maand->role(), QAccessible::StaticText);
    EXPECT_EQ(maand->text(QAccessible::Name),
              QStringLiteral("Hierdie maand R") + NBSP + QStringLiteral("130,00 2 afgehandelde rekeninge"));

    const QList<QQuickItem *> k = kaarte();
    ASSERT_EQ(k.size(), 4);
    struct Kaart {
        const char *titel, *voorletter, *bedrag, *maand;
        bool gasheer, afgehandel;
    };
    const Kaart verwag[] = {
        {"Jou tafel", "T", "R\u00a050,00", "Desember 2026", true, true},
        {"lerato se tafel", "L", "R\u00a080,00", "Desember 2026", false, true},
        // An emoji stays whole in the circle; an awaited share is an estimate.
        {"\U0001F600Zola se tafel", "\U0001F600", "\u2248 R\u00a0123,45", "November 2026", false, false},
        {"Jou tafel", "T", "R\u00a030,00", "November 2026", true, true},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(k[i]->property("titel").toString(), QString::fromUtf8(verwag[i].titel));
        // The initial is a capital even where the host wrote the name in lower case, as in the
        // second card.
        EXPECT_EQ(k[i]->property("voorletter").toString(), QString::fromUtf8(verwag[i].voorletter));
        EXPECT_EQ(k[i]->property("bedrag").toString(), QString::fromUtf8(verwag[i].bedrag));
        EXPECT_EQ(k[i]->property("gasheer").toBool(), verwag[i].gasheer);
        EXPECT_EQ(k[i]->property("afgehandel").toBool(), verwag[i].afgehandel);
        // A screen reader hears all the card shows: its share, the bill's total and its status.
        QAccessibleInterface *kaart = QAccessible::queryAccessibleInterface(k[i]);
        ASSERT_TRUE(kaart);
        EXPECT_EQ(
            kaart->text(QAccessible::Name),
            QStringList({k[i]->property("titel").toString(), k[i]->property("datum").toString(),
                         k[i]->property("bedrag").toString(), k[i]->property("totaal").toString(),
                         verwag[i].afgehandel ? QStringLiteral("Afgehandel") : QStringLiteral("Wag vir afhandeling")})
                .join(QStringLiteral(", ")));
        EXPECT_TRUE(k[i]->property("totaal").toString().startsWith(QStringLiteral("van R")));
        // The role number is looked up by its QML name, so the test does not depend on the order
        // of the roles.
        EXPECT_EQ(m->kaarte()->index(i, 0).data(m->kaarte()->roleNames().key("maand")).toString(),
                  QString::fromUtf8(verwag[i].maand));
        // The month's heading stands over its first card only.
        EXPECT_EQ(m->kaarte()->index(i, 0).data(m->kaarte()->roleNames().key("maandKop")).toString(),
                  i % 2 == 0 ? QString::fromUtf8(verwag[i].maand) : QString());
    }
    // No bill is marked paid by the user: no paid chip.
    QQuickItem *betaal = k[1]->findChild<QQuickItem *>(QStringLiteral("betaal"));
    ASSERT_TRUE(betaal);
    EXPECT_FALSE(betaal->isVisible());

    toets->klik(k[1]);
    toets->wag(20);
    // The tap only changes the route here. The list stays loaded, which the language check below
    // relies on.
    EXPECT_EQ(foon.app->navigasie().roete(), QStringLiteral("geskiedenis:") + GAS);

    {
        TaalVir en(Taal::EN);
        toets->wag(20);
        EXPECT_EQ(teks(QStringLiteral("maandTelling")), QStringLiteral("2 settled bills"));
        // The cards are fetched again, since a change of language may replace the items held in
        // `k`.
        EXPECT_EQ(kaarte().at(1)->property("titel").toString(), QStringLiteral("lerato's table"));
    }
}

TEST_F(GeskiedenisSkerm, EmptyHistoryExplainsItself)
{
    // SetUp has already filled the history, so it is emptied before the screen is made.
    for (const HistoryEntry &e : geskiedenis())
        foon.history.remove(e.id());
    wys({QStringLiteral("tip"), QStringLiteral("geskiedenis")});
    EXPECT_TRUE(vind(QStringLiteral("leeg"))->isVisible());
    EXPECT_FALSE(vind(QStringLiteral("kaarte"))->isVisible());
}

TEST_F(GeskiedenisSkerm, HostDetailShowsTheShareAndMarksPeoplePaidAndBack)
{
    auto *m = qobject_cast<ui::geskiedenis::GeskiedenisDetailModel *>(
        wys({QStringLiteral("tip"), QStringLiteral("geskiedenis"), QStringLiteral("geskiedenis:") + HOS}));
    ASSERT_TRUE(m);
    QAbstractItemModelTester t1(m->lyne(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester t2(m->mense(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(m->titel(), QStringLiteral("Jou tafel"));
    EXPECT_EQ(teks(QStringLiteral("datum")), datum(DES_10, Taal::AF));
    EXPECT_TRUE(teks(QStringLiteral("datum")).startsWith(QStringLiteral("10 ")));
    EXPECT_EQ(vind(QStringLiteral("rol"))->property("teks").toString(), QStringLiteral("Jy was gasheer"));
    EXPECT_EQ(vind(QStringLiteral("eieEtiket"))->property("teks").toString(), QStringLiteral("Jou deel: Thandi"));
    EXPECT_FALSE(vind(QStringLiteral("wagKaart"))->isVisible());
    EXPECT_FALSE(vind(QStringLiteral("betaalKaart"))->isVisible());

    // The own lines as stored, a shared line marked, the VAT included and the tip's rate.
    QStringList lyne;
    // The first two user roles are a row's label and its amount, joined here with a bar; the row
    // without either shows up as a lone bar. 1250 basis points appear as 12,5%, and 43,47 plus
    // 6,53 is the 50,00 of the total.
    for (int i = 0; i < m->lyne()->rowCount(); ++i)
        lyne << m->lyne()->index(i, 0).data(Qt::UserRole + 1).toString() + u'|'
                + m->lyne()->index(i, 0).data(Qt::UserRole + 2).toString();
    EXPECT_EQ(lyne,
              (QStringList{QStringLiteral("Burger|R\u00a040,00"), QStringLiteral("Nachos  \u00f72|R\u00a03,48"),
                           QStringLiteral("|"), QStringLiteral("Subtotaal|R\u00a043,47"),
                           QStringLiteral("  waarvan BTW|R\u00a00,00"), QStringLiteral("Brenvala 12,5%|R\u00a06,53"),
                           QStringLiteral("TOTAAL|R\u00a050,00")}));

    // The rows draw what the model holds.
    QStringList getoon;
    for (QQuickItem *i : toets->items())
        if (i->isVisible() && i->property("text").toString().startsWith(QStringLiteral("Nachos")))
            getoon << i->property("text").toString();
    // Exactly one visible text may carry the line, with its mark for two sharers.
    EXPECT_EQ(getoon, QStringList{QStringLiteral("Nachos  \u00f72")});

    // The counter takes in all four people, also the host and the one who owes nothing, while the
    // reminder button counts only those who can still be asked. One tick therefore moves them from
    // 0/4 and (2) to 1/4 and (1).
    EXPECT_EQ(teks(QStringLiteral("telling")), QStringLiteral("0/4 betaal"));
    // Baba owes nothing and the host is the user: two still owe.
    EXPECT_TRUE(vind(QStringLiteral("herinner"))->isVisible());
    EXPECT_TRUE(vind(QStringLiteral("herinner"))->property("teks").toString().endsWith(QStringLiteral("(2)")));
    EXPECT_EQ(vind(QStringLiteral("persoon0"))->property("naam").toString(), QStringLiteral("Thandi (jy)"));

    // Sipho paid; the host ticks him off, then takes it back.
    // For a screen reader each host row is a check box that follows the paid state.
    QAccessibleInterface *ry = QAccessible::queryAccessibleInterface(vind(QStringLiteral("persoon1")));
    ASSERT_TRUE(ry);
    EXPECT_EQ(ry->role(), QAccessible::CheckBox);
    EXPECT_FALSE(ry->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(vind(QStringLiteral("persoon0")))->state().checked);
    klik(QStringLiteral("persoon1"));
    EXPECT_TRUE(entry(HOS).settled->people[1].paid);
    EXPECT_TRUE(ry->state().checked);
    EXPECT_EQ(teks(QStringLiteral("telling")), QStringLiteral("1/4 betaal"));
    EXPECT_TRUE(vind(QStringLiteral("herinner"))->property("teks").toString().endsWith(QStringLiteral("(1)")));
    klik(QStringLiteral("persoon1"));
    EXPECT_FALSE(entry(HOS).settled->people[1].paid);
    EXPECT_EQ(teks(QStringLiteral("telling")), QStringLiteral("0/4 betaal"));

    // The own switch, on and off again.
    klik(QStringLiteral("ekBetaal"));
    // The user's own switch is a field of the entry itself, apart from the paid marks of the
    // people in the settlement.
    EXPECT_TRUE(entry(HOS).ekBetaal);
    EXPECT_TRUE(vind(QStringLiteral("ekBetaal"))->property("aan").toBool());
    klik(QStringLiteral("ekBetaal"));
    EXPECT_FALSE(entry(HOS).ekBetaal);

    // Resend hands the settlement message to the share sheet.
    klik(QStringLiteral("stuurWeer"));
    ASSERT_FALSE(foon.toestel.gedeel.isEmpty());
    // The message is built from the entry as it now stands, with both changes above taken back, so
    // no one is marked paid in it.
    EXPECT_EQ(foon.toestel.gedeel.last().first, afhandelingBoodskap(*entry(HOS).settled, Taal::AF));
    EXPECT_EQ(foon.toestel.gedeel.last().second, QStringLiteral("Deel die afhandeling"));
    skoot(QStringLiteral("detail-gasheer-lig"));
}

TEST_F(GeskiedenisSkerm, GuestDetailShowsWhereToPayAndOpensOnlyTheCheckedLink)
{
    auto *m = qobject_cast<ui::geskiedenis::GeskiedenisDetailModel *>(
        wys({QStringLiteral("tip"), QStringLiteral("geskiedenis"), QStringLiteral("geskiedenis:") + GAS}));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->titel(), QStringLiteral("lerato se tafel"));
    EXPECT_EQ(vind(QStringLiteral("rol"))->property("teks").toString(), QStringLiteral("Jy was gas"));
    EXPECT_TRUE(vind(QStringLiteral("betaalKaart"))->isVisible());
    EXPECT_FALSE(vind(QStringLiteral("herinner"))->isVisible());
    EXPECT_EQ(vind(QStringLiteral("stuurWeer"))->property("teks").toString(), QStringLiteral("Deel"));

    klik(QStringLiteral("kopieer"));
    ASSERT_EQ(foon.toestel.gekopieer.size(), 1);
    // The payment lines are copied together, one to a line and unaltered, including the words
    // before the link.
    EXPECT_EQ(foon.toestel.gekopieer[0].second,
              QStringLiteral("FNB 62000000000, tak 250655\nBetaal: https://pay.example.co.za/t/abc?x=1"));
    EXPECT_EQ(foon.toestel.laasteToast(), QStringLiteral("Gekopieer"));

    QQuickItem *knop = vind(QStringLiteral("betaalSkakel"));
    ASSERT_TRUE(knop && knop->isVisible());
    EXPECT_EQ(knop->property("teks").toString(), QStringLiteral("💳 Betaal by pay.example.co.za \u2197"));
    // Makes the fake device report that the link did not open. The attempt is still recorded, and
    // the user gets a message instead of silence.
    foon.toestel.skakelGaanOop = false;
    klik(QStringLiteral("betaalSkakel"));
    // The link is taken out of the text around it: the stored line starts with a word and a colon,
    // but only the link reaches the device.
    EXPECT_EQ(foon.toestel.skakels, QStringList{QStringLiteral("https://pay.example.co.za/t/abc?x=1")});
    EXPECT_EQ(foon.toestel.laasteToast(), QStringLiteral("Geen blaaier gevind nie"));

    // A guest's rows take no taps, and a reader finds them as their texts, not as check boxes.
    klik(QStringLiteral("persoon0"));
    EXPECT_FALSE(entry(GAS).settled->people[0].paid);
    QAccessibleInterface *ry = QAccessible::queryAccessibleInterface(vind(QStringLiteral("persoon0")));
    // A negative index means that the parent does not list the row among its children, so a reader
    // passes over the row and comes to the texts within it.
    EXPECT_LT(ry->parent()->indexOfChild(ry), 0);
    QStringList boom;
    brenvala::test::spraakBoom(QAccessible::queryAccessibleInterface(toets->venster()), boom);
    const QString naam = entry(GAS).settled->people[0].name;
    // Nodes are written as the role's number, a space, the name and a comma, so this filter would
    // catch a check box with the person's name. The tree is printed on failure.
    EXPECT_TRUE(boom.filter(QString::number(int(QAccessible::CheckBox)) + u' ' + naam + u',').isEmpty())
        << boom.join(u'|').toStdString();
    EXPECT_TRUE(boom.contains(brenvala::test::spraakNode(QAccessible::StaticText, naam)))
        << boom.join(u'|').toStdString();

    // The first link decides: one that fails the check draws no button.
    HistoryEntry e = entry(GAS);
    // The second link would pass the check by itself, so a button here would mean that the search
    // had gone on past the first.
    e.settled->betaalInfo = {QStringLiteral("https://localhost/betaal"), QStringLiteral("https://pay.example.co.za/t")};
    foon.history.upsert(e);
    toets->wag(20);
    EXPECT_FALSE(vind(QStringLiteral("betaalSkakel"))->isVisible());
}

TEST_F(GeskiedenisSkerm, PayLinkButtonShowsOnlyACheckedLink)
{
    struct Geval {
        const char *skakel;
        bool wys;
        const char *etiket;
    };
    // The label names only the host, without path or query, and is empty wherever the link is
    // refused. The refused rows cover another scheme, a space, a line break at the end, localhost
    // and an empty text.
    const Geval gevalle[] = {
        {"https://pay.example.co.za/t/abc?x=1", true, "💳 Pay at pay.example.co.za \u2197"},
        {"https://snapscan.example", true, "💳 Pay at snapscan.example \u2197"},
        {"http://pay.example.co.za/t", false, ""},
        {"javascript:alert(1)", false, ""},
        {"https://pay.example.co.za/t\n", false, ""},
        {"https://pay.example.co.za/a b", false, ""},
        {"https://localhost/x", false, ""},
        {"", false, ""},
    };
    TaalVir en(Taal::EN);
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.skakel);
        const QString s = QString::fromUtf8(g.skakel);
        // These are free functions, so the cases need no screen; only the label depends on the
        // language set above.
        EXPECT_EQ(ui::geskiedenis::betaalSkakelWys(s), g.wys);
        EXPECT_EQ(ui::geskiedenis::betaalSkakelEtiket(s), QString::fromUtf8(g.etiket));
    }
}

TEST_F(GeskiedenisSkerm, AwaitedBillShowsTheEstimateAndOnlyTheSwitchAndRemove)
{
    wys({QStringLiteral("tip"), QStringLiteral("geskiedenis"), QStringLiteral("geskiedenis:") + WAG});
    EXPECT_TRUE(vind(QStringLiteral("wagKaart"))->isVisible());
    // The 12345 cents come from the entry's own estimate, as there is no settlement to take a
    // share from.
    EXPECT_TRUE(
        teks(QStringLiteral("wagTeks")).startsWith(QStringLiteral("Jou skatting is R\u00a0123,45 (insl. brenvala).")));
    EXPECT_FALSE(vind(QStringLiteral("eieKaart"))->isVisible());
    EXPECT_FALSE(vind(QStringLiteral("stuurWeer"))->isVisible());
    EXPECT_TRUE(vind(QStringLiteral("ekBetaal"))->isVisible());
    EXPECT_TRUE(vind(QStringLiteral("verwyder"))->isVisible());

    // The settlement arrives while the screen is open.
    HistoryEntry e = entry(WAG);
    e.settled = rekening(e.sessionId, e.hostName, {persoon(QStringLiteral("Thandi"), 12000)});
    // Set together with the settlement, as inskrywing() does. The upsert alone must turn the open
    // screen from waiting to settled, because it is not loaded again.
    e.afgehandel = true;
    foon.history.upsert(e);
    toets->wag(20);
    EXPECT_FALSE(vind(QStringLiteral("wagKaart"))->isVisible());
    EXPECT_TRUE(vind(QStringLiteral("eieKaart"))->isVisible());
    EXPECT_EQ(vind(QStringLiteral("status"))->property("teks").toString(), QStringLiteral("Afgehandel"));
}

TEST_F(GeskiedenisSkerm, RemovingAsksFirstGoesBackAndCanBeUndone)
{
    // A tall window, so the link at the end is on screen.
    wys({QStringLiteral("tip"), QStringLiteral("geskiedenis"), QStringLiteral("geskiedenis:") + HOS}, {393, 1600});
    klik(QStringLiteral("verwyder"));
    ASSERT_TRUE(vind(QStringLiteral("verwyder"))->property("oop").toBool());
    // Looked up beneath the link and not from the root, so that it is certainly this link's own
    // dialog.
    QObject *dialoog = vind(QStringLiteral("verwyder"))->findChild<QObject *>(QStringLiteral("dialoog"));
    ASSERT_TRUE(dialoog);
    EXPECT_EQ(dialoog->property("titel").toString(), QStringLiteral("Verwyder hierdie rekening?"));
    EXPECT_EQ(dialoog->property("teks").toString(),
              QStringLiteral("Dit verdwyn net uit jou geskiedenis op hierdie rekenaar. Ander mense s'n bly."));
    klik(QStringLiteral("kanselleer"));
    EXPECT_FALSE(vind(QStringLiteral("verwyder"))->property("oop").toBool());
    EXPECT_TRUE(foon.history.get(HOS));

    klik(QStringLiteral("verwyder"));
    klik(QStringLiteral("bevestig"));
    EXPECT_FALSE(foon.history.get(HOS));
    // Removing also leaves the detail, whose bill no longer exists, and goes one step back on the
    // stack that wys() set.
    EXPECT_EQ(foon.app->navigasie().roete(), QStringLiteral("geskiedenis"));
    EXPECT_EQ(foon.app->ongedaan().teks(), QStringLiteral("Verwyder uit die geskiedenis"));

    // laai() and not wys(): the app has already gone back by itself, and only the screen for that
    // route has to be drawn.
    laai(QStringLiteral("geskiedenis"));
    EXPECT_EQ(kaarte().size(), 3);
    foon.app->ongedaan().voerUit();
    toets->wag(20);
    EXPECT_EQ(kaarte().size(), 4);
    // The undo must restore the whole entry, not just the card, so it is compared with a freshly
    // built one.
    EXPECT_EQ(entry(HOS), geskiedenis().at(0));
}

TEST_F(GeskiedenisSkerm, ExportSavesTheStoresCsvUnchanged)
{
    wys({QStringLiteral("tip"), QStringLiteral("geskiedenis")});
    // The language at the time of the tap decides the file name and the title.
    TaalVir en(Taal::EN);
    klik(QStringLiteral("voerUit"));
    ASSERT_EQ(foon.toestel.leers.size(), 1);
    const auto &l = foon.toestel.leers[0];
    EXPECT_EQ(l.naam, QStringLiteral("brenvala-history.csv"));
    EXPECT_EQ(l.mime, QStringLiteral("text/csv"));
    EXPECT_EQ(l.titel, QStringLiteral("Export history"));
    EXPECT_EQ(l.inhoud, GeskiedenisCsv::bytes(GeskiedenisCsv::maak(foon.history.entries(), std::nullopt)));
    EXPECT_TRUE(l.inhoud.startsWith("\xEF\xBB\xBF"));
    // The three bytes at the start are the UTF-8 byte order mark. Skipping them and searching the
    // rest shows that it was not written twice, once by the store and once by the export.
    EXPECT_FALSE(l.inhoud.mid(3).contains("\xEF\xBB\xBF"));
    // What the file save writes, for the LibreOffice check beside this test.
    EXPECT_TRUE(QDir().mkpath(QStringLiteral(GESKIEDENIS_SKOTE)));
    QFile f(QStringLiteral(GESKIEDENIS_SKOTE "/brenvala-history.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(l.inhoud);
}

// Each screen's own rule for the user's name: the own share matches trimmed and ignoring
// case; the "(jy)" mark and the reminder leave out exactly the settlement's own spelling;
// the picker reports the name as the settlement spells it.
TEST_F(GeskiedenisSkerm, NameMatchingPerScreen)
{
    struct Geval {
        const char *myName;
        QStringList mense;
        const char *etiket; // the own-share label
        int jy; // the row marked "(jy)", -1 for none
        int uitstaande; // who the host may remind
    };
    // The expected label repeats the settlement's spelling and not the user's, so " thandi" leaves
    // two spaces after the colon. Where one person is taken for the user, one of the two is left
    // to remind; where none or two match, both are.
    const Geval gevalle[] = {
        {"Thandi", {"Thandi", "Sipho"}, "Jou deel: Thandi", 0, 1},
        {"  tHaNdI ", {"Thandi", "Sipho"}, "Jou deel: Thandi", 0, 1},
        {"Thandi", {" thandi", "Sipho"}, "Jou deel:  thandi", 0, 1},
        // Two people match: nobody is the user.
        {"Thandi", {"Thandi", "THANDI "}, "Jou deel", -1, 2},
        {"Zola", {"Thandi", "Sipho"}, "Jou deel", -1, 2},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.myName);
        QList<SettledPerson> mense;
        for (const QString &n : g.mense)
            mense << persoon(n, 1000);
        // The id is the same in each round, so the entry replaces the one before it.
        foon.history.upsert(inskrywing(Rol::GASHEER, QStringLiteral("EEE555"), QStringLiteral("Thandi"), DES_10,
                                       QString::fromUtf8(g.myName),
                                       rekening(QStringLiteral("EEE555"), QStringLiteral("Thandi"), mense)));
        // The model is made directly on the store, without a screen, as only its answers matter
        // here.
        ui::geskiedenis::GeskiedenisDetailModel m(foon.history, foon.toestel, QStringLiteral("GASHEER:EEE555"));
        EXPECT_EQ(m.eieEtiket(), QString::fromUtf8(g.etiket));
        for (int i = 0; i < m.mense()->rowCount(); ++i)
            EXPECT_EQ(m.mense()->index(i, 0).data(Qt::UserRole + 1).toString().endsWith(QStringLiteral(" (jy)")),
                      i == g.jy)
                << i;
        EXPECT_EQ(m.uitstaande().size(), g.uitstaande);
    }
}

TEST_F(GeskiedenisSkerm, PickerFilesTheSettlementOnceForADoubleTap)
{
    // A settlement from a table this phone never joined, naming nobody it knows.
    foon.stelNaam(QStringLiteral("Ann"));
    const SettledBill s = rekening(QStringLiteral("FFF666"), QStringLiteral("Zola"),
                                   {persoon(QStringLiteral("Zola"), 4000), persoon(QStringLiteral("Bongi"), 6000)});
    // The settlement arrives as a message on the clipboard. Since it names no one called Ann, the
    // app cannot tell whose share is the user's and goes to the picker.
    foon.toestel.knipbord = afhandelingBoodskap(s, Taal::AF);
    foon.app->inname().gasPlak();
    ASSERT_EQ(foon.app->navigasie().roete(), QStringLiteral("kies-naam"));
    laai(QStringLiteral("kies-naam"));
    // The first 30 characters end inside the last word, so the check does not depend on the rest
    // of the sentence.
    EXPECT_EQ(teks(QStringLiteral("instruksie")).left(30), QStringLiteral("Zola het die rekening afgehand"));
    EXPECT_EQ(vind(QStringLiteral("naam1"))->property("bedrag").toString(), QStringLiteral("R\u00a060,00"));

    const qsizetype voor = foon.history.entries().size();
    QQuickItem *bongi = vind(QStringLiteral("naam1"));
    // Tapped straight on the view, because klik() waits after each tap and the second would then
    // come too late to count as a double tap.
    toets->klik(bongi);
    toets->klik(bongi);
    toets->wag(20);
    EXPECT_EQ(foon.history.entries().size(), voor + 1);
    const auto e = foon.history.get(QStringLiteral("GAS:FFF666"));
    ASSERT_TRUE(e);
    // The chosen person becomes the user's name in this entry, although the phone's own name is
    // another, and their total becomes the own share.
    EXPECT_EQ(e->myName, QStringLiteral("Bongi"));
    EXPECT_EQ(e->myTotalCents, 6000);
}

// Draws the list and both kinds of detail in light, dark and narrow forms and saves a picture of
// each, with no expectations of its own. The light host detail is missing from the table because
// the host test saves it.
TEST_F(GeskiedenisSkerm, Screenshots)
{
    struct Skoot {
        const char *naam;
        QString roete;
        QSize grootte;
        bool donker;
    };
    const Skoot skote[] = {
        {"lys-lig", QStringLiteral("geskiedenis"), {393, 852}, false},
        {"lys-donker", QStringLiteral("geskiedenis"), {393, 852}, true},
        {"lys-nou", QStringLiteral("geskiedenis"), {280, 520}, false},
        {"detail-gas-lig", QStringLiteral("geskiedenis:") + GAS, {393, 852}, false},
        {"detail-gas-donker", QStringLiteral("geskiedenis:") + GAS, {393, 852}, true},
        {"detail-gasheer-donker", QStringLiteral("geskiedenis:") + HOS, {393, 852}, true},
        {"detail-nou", QStringLiteral("geskiedenis:") + HOS, {280, 520}, false},
    };
    for (const Skoot &s : skote) {
        SCOPED_TRACE(s.naam);
        // The size and colour go in anew for each picture, and the detail stands directly on the
        // first route, without the list in between.
        wys({QStringLiteral("tip"), s.roete}, s.grootte, s.donker);
        skoot(QString::fromUtf8(s.naam));
    }
}

} // namespace
