#include "AppLaai.h"

#include "core/split/StrokieLeser.h"
#include "stores/StrokieUitslag.h"
#include "ui/app/SkermTabel.h"
#include "ui/deel/DeelPaneel.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

// A photo reader that reads at once what the test gives it, the way the app's reader
// ends a reading (busy, not busy, the outcome), from whichever launcher.
class VinnigeLeser final : public StrokieLeser
{
public:
    VinnigeLeser(SplitStore &store, Toestel &toestel)
        : m_besig(strokieBesig(store)), m_klaar(strokieKlaar(store, toestel))
    {
    }
    void kamera() override { lees(); }
    void galery() override { lees(); }
    LeesUitslag volgende = LeesFout{leesFoute::geenFoto()};

private:
    void lees()
    {
        m_besig(true);
        m_besig(false);
        m_klaar(volgende);
    }
    OpBesig m_besig;
    OpKlaar m_klaar;
};

ParsedReceipt strokie(const QList<qint64> &lyne)
{
    ParsedReceipt p;
    for (qsizetype i = 0; i < lyne.size(); ++i)
        p.items << BillItem{QStringLiteral("Lyn %1").arg(i + 1), lyne[i], 1, false};
    return p;
}

// The whole window offscreen over the stores and shell in memory, driven by the keyboard
// alone: where the focus is after each step a keyboard user takes.
class Fokus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        f.maak(std::nullopt);
        f.stelNaam(QStringLiteral("Thandi"));
        ui::skerm::SkermBronne bronne{*f.app, f.toestel, f.split, f.history, f.profiel};
        bronne.strokieLeser = &leser;
        skerms = std::make_unique<ui::app::SkermTabel>(ui::app::SkermTabel::standaard(bronne));
        ASSERT_TRUE(laaiVenster(toets, f, *skerms));
        toets.venster()->requestActivate();
        toets.wag(50);
    }
    void TearDown() override { ui::deel::DeelPaneel::instance()->sluit(); }

    QQuickItem *sigbaar(const QString &naam) const
    {
        for (QQuickItem *i : toets.items())
            if (i->objectName() == naam && i->isVisible())
                return i;
        return nullptr;
    }
    QQuickItem *fokus() const { return toets.venster()->activeFocusItem(); }
    // The name of what has the focus, as a failure shows it.
    std::string wie() const
    {
        QQuickItem *i = fokus();
        if (!i)
            return "nothing";
        QString naam = i->objectName().isEmpty() ? QString::fromLatin1(i->metaObject()->className()) : i->objectName();
        if (QQuickItem *p = i->parentItem(); p && !p->objectName().isEmpty())
            naam += u" in "_qs + p->objectName();
        return naam.toStdString() + (i->isVisible() ? "" : " (hidden)");
    }
    // The focus on a control that shows (one Tab reaches): `naam`, or the text input of
    // the field `naam`; any, without a name.
    bool opKontrole(const QString &naam = {}) const
    {
        QQuickItem *i = fokus();
        if (!i || !i->isVisible() || !(i->activeFocusOnTab() || i->inherits("QQuickTextInput")))
            return false;
        if (naam.isEmpty() || i->objectName() == naam)
            return true;
        return i->objectName() == QLatin1String("invoer") && i->parentItem() && i->parentItem()->objectName() == naam;
    }
    // Runs the screen until the route shows, on the screen's own clock (a minute at most).
    bool wagVir(const std::function<bool()> &klaar)
    {
        for (int i = 0; i < 3750 && !klaar(); ++i)
            toets.wag(16);
        return klaar();
    }
    // Runs the screen until the route shows and the page before it has gone.
    bool roete(const QString &r)
    {
        const bool daar = wagVir([&] {
            QQuickItem *blad = toets.vind(u"skerm:"_qs + r);
            return blad && blad->property("status").toInt() == 1 && f.app->navigasie().roete() == r;
        });
        toets.wag(700);
        return daar;
    }
    void tik(const char *teks)
    {
        for (const char *c = teks; *c; ++c)
            QTest::keyClick(toets.venster(), *c);
    }
    void druk(Qt::Key sleutel, Qt::KeyboardModifiers wysigers = Qt::NoModifier)
    {
        QTest::keyClick(toets.venster(), sleutel, wysigers);
        // Past a page's slide and the focus handed on after the event.
        toets.wag(700);
    }

    FopKlok klok;
    Foon f;
    VinnigeLeser leser{f.split, f.toestel};
    std::unique_ptr<ui::app::SkermTabel> skerms;
    QmlVas toets{{390, 844}};
};

// The mode tabs with the arrow keys, in each layout: the focus moves with the choice onto
// the tab of the mode chosen, also where the other mode draws its own switch.
TEST_F(Fokus, ModeTabsKeepTheFocusInEveryLayout)
{
    for (Uitleg uitleg : {Uitleg::STANDAARD, Uitleg::KOMPAK, Uitleg::SAKREKENAAR}) {
        SCOPED_TRACE(int(uitleg));
        f.app->instellings().stelUitleg(uitleg);
        f.app->instellings().stelModus(Modus::PRIVAAT);
        toets.wag(50);
        QQuickItem *privaat = sigbaar(u"modusPrivaat"_qs);
        ASSERT_TRUE(privaat);
        privaat->forceActiveFocus(Qt::TabFocusReason);
        druk(Qt::Key_Right);
        EXPECT_EQ(f.app->instellings().modusInt(), int(Modus::TAFEL));
        EXPECT_TRUE(opKontrole(u"modusTafel"_qs)) << wie();
        druk(Qt::Key_Left);
        EXPECT_EQ(f.app->instellings().modusInt(), int(Modus::PRIVAAT));
        EXPECT_TRUE(opKontrole(u"modusPrivaat"_qs)) << wie();
    }
}

// Back from a screen, by Esc or its back button, the focus is on the control that opened
// it, also two screens deep: home's Settings, then Settings' privacy and about rows.
TEST_F(Fokus, BackFromAScreenTheFocusIsOnWhatOpenedIt)
{
    auto open = [&](const char *opener, const char *r) {
        QQuickItem *knop = sigbaar(QString::fromLatin1(opener));
        EXPECT_TRUE(knop) << opener;
        if (!knop)
            return knop;
        knop->forceActiveFocus(Qt::TabFocusReason);
        druk(Qt::Key_Return);
        EXPECT_TRUE(roete(QString::fromLatin1(r))) << r;
        return knop;
    };
    QQuickItem *instellings = open("instellings", "instellings");
    ASSERT_TRUE(instellings);
    QQuickItem *privaatheid = open("privaatheid", "privaatheid");
    ASSERT_TRUE(privaatheid);
    druk(Qt::Key_Escape);
    ASSERT_TRUE(roete(u"instellings"_qs));
    EXPECT_EQ(fokus(), privaatheid) << wie();
    QQuickItem *oor = open("oor", "oor");
    ASSERT_TRUE(oor);
    // The back button, which the screen opens with the focus on.
    EXPECT_TRUE(opKontrole()) << wie();
    QQuickItem *terugKnop = fokus();
    // The tour shown again and closed with Esc gives the focus back to its row.
    QQuickItem *toer = nullptr;
    for (QQuickItem *i : toets.items())
        if (i->objectName() == QLatin1String("toer") && i->property("titel").isValid() && i->isVisible())
            toer = i;
    ASSERT_TRUE(toer);
    toer->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Return);
    ASSERT_TRUE(f.app->instellings().toestand().toer());
    druk(Qt::Key_Escape);
    ASSERT_FALSE(f.app->instellings().toestand().toer());
    EXPECT_EQ(fokus(), toer) << wie();
    terugKnop->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Return);
    ASSERT_TRUE(roete(u"instellings"_qs));
    EXPECT_EQ(fokus(), oor) << wie();
    // In view, with its ring: inside the part of the page that shows.
    QQuickItem *lyf = oor->parentItem();
    while (lyf && !lyf->inherits("QQuickFlickable"))
        lyf = lyf->parentItem();
    ASSERT_TRUE(lyf);
    const QRectF plek = oor->mapRectToItem(lyf, QRectF(0, 0, oor->width(), oor->height()));
    EXPECT_GE(plek.top(), 0);
    EXPECT_LE(plek.bottom(), lyf->height());
    druk(Qt::Key_Escape);
    ASSERT_TRUE(roete(u"tip"_qs));
    EXPECT_EQ(fokus(), instellings) << wie();
}

// Leaving the table, on the home screen's card or on the join screen, confirmed from the
// keyboard: the buttons that had the focus go, and it goes on to the button in their place.
TEST_F(Fokus, LeavingTheTableTheFocusGoesOnToWhatTakesItsPlace)
{
    struct Plek {
        const char *roete, *verlaat, *daarna;
    };
    for (const Plek &p : {Plek{"tip", "gasVerlaat", "gasBegin"}, Plek{"sluitaan", "verlaat", "skandeer"}}) {
        SCOPED_TRACE(p.roete);
        f.split.joinTable(rekening(u"XYZ789"_qs, u"Pieter"_qs));
        f.app->instellings().stelModus(Modus::TAFEL);
        f.app->navigasie().stel(QString::fromLatin1(p.roete) == u"tip"_qs ? QStringList{u"tip"_qs}
                                                                          : QStringList{u"tip"_qs, u"sluitaan"_qs});
        ASSERT_TRUE(roete(QString::fromLatin1(p.roete)));
        QQuickItem *verlaat = sigbaar(QString::fromLatin1(p.verlaat));
        ASSERT_TRUE(verlaat);
        verlaat->forceActiveFocus(Qt::TabFocusReason);
        druk(Qt::Key_Return);
        // The question, on "Kanselleer": Tab to "Verlaat", Return.
        druk(Qt::Key_Tab);
        druk(Qt::Key_Return);
        EXPECT_FALSE(f.split.guestBill().has_value());
        EXPECT_TRUE(opKontrole(QString::fromLatin1(p.daarna))) << wie();
    }
}

// Return in the bill field takes the amount and leaves the focus in the field, in the
// standard and the compact layout.
TEST_F(Fokus, ReturnInTheBillFieldKeepsTheFocus)
{
    for (Uitleg uitleg : {Uitleg::STANDAARD, Uitleg::KOMPAK}) {
        SCOPED_TRACE(int(uitleg));
        f.app->instellings().stelUitleg(uitleg);
        toets.wag(50);
        QQuickItem *veld = sigbaar(u"rekeningInvoer"_qs);
        ASSERT_TRUE(veld);
        veld->forceActiveFocus(Qt::TabFocusReason);
        tik("250");
        druk(Qt::Key_Return);
        EXPECT_EQ(fokus(), veld) << wie();
        druk(Qt::Key_Tab);
        EXPECT_NE(fokus(), veld) << "Tab goes on from the field";
    }
}

// The calculator layout opens with the focus on its keypad, where typing works the sum and
// Enter (and the number pad's Enter) is "="; a key of the pad with the focus takes Space
// and Enter itself. Chosen from the layout menu, the keypad takes the focus too.
TEST_F(Fokus, TheCalculatorsKeypadTakesEnter)
{
    f.app->instellings().stelUitleg(Uitleg::SAKREKENAAR);
    f.app->navigasie().stel({u"tip"_qs, u"instellings"_qs});
    ASSERT_TRUE(roete(u"instellings"_qs));
    druk(Qt::Key_Escape);
    ASSERT_TRUE(roete(u"tip"_qs));
    // The calculator's expression, of the layout on show.
    auto uitdrukking = [&] {
        QQuickItem *inhoud = sigbaar(u"sakrekenaarInhoud"_qs);
        QObject *model = inhoud ? inhoud->property("model").value<QObject *>() : nullptr;
        return model ? model->property("uitdrukking").toString() : u"(no calculator)"_qs;
    };
    EXPECT_TRUE(opKontrole(u"sleutelbord"_qs)) << wie();

    struct Geval {
        const char *wat;
        const char *fokus; // what has the focus as the keys come
        Qt::Key sleutel;
        Qt::KeyboardModifiers wysigers;
        const char *verwag; // the expression after "12+3" and the key
    };
    const Geval gevalle[] = {
        {"Enter on the keypad is =", "sleutelbord", Qt::Key_Return, Qt::NoModifier, "15"},
        {"the number pad's Enter on the keypad is =", "sleutelbord", Qt::Key_Enter, Qt::KeypadModifier, "15"},
        {"the number pad's Enter with no control focused is =", "fokusVanger", Qt::Key_Enter, Qt::KeypadModifier, "15"},
        {"a focused key takes Enter", "sleutel:7", Qt::Key_Return, Qt::NoModifier, "12+37"},
        {"a focused key takes Space", "sleutel:7", Qt::Key_Space, Qt::NoModifier, "12+37"},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.wat);
        QQuickItem *doel = sigbaar(QString::fromLatin1(g.fokus));
        ASSERT_TRUE(doel);
        doel->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(toets.venster(), Qt::Key_Delete);
        tik("12+3");
        druk(g.sleutel, g.wysigers);
        EXPECT_EQ(fokus(), doel) << wie();
        EXPECT_EQ(uitdrukking(), QString::fromUtf8(g.verwag));
    }

    // From the standard layout through the layout menu: the keypad has the focus, and
    // Enter works out the sum rather than opening the menu again.
    f.app->instellings().stelUitleg(Uitleg::STANDAARD);
    toets.wag(50);
    QQuickItem *knop = sigbaar(u"uitlegKnoppie"_qs);
    ASSERT_TRUE(knop);
    knop->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Return);
    ASSERT_TRUE(sigbaar(u"uitleg2"_qs)) << wie();
    sigbaar(u"uitleg2"_qs)->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Return);
    EXPECT_EQ(f.app->instellings().uitlegInt(), int(Uitleg::SAKREKENAAR));
    EXPECT_TRUE(opKontrole(u"sleutelbord"_qs)) << wie();
    QTest::keyClick(toets.venster(), Qt::Key_Delete);
    tik("2*4");
    druk(Qt::Key_Return);
    EXPECT_FALSE(sigbaar(u"uitlegLys"_qs)) << "the menu opened again";
    EXPECT_EQ(uitdrukking(), u"8"_qs);
}

// The host's scan screen: the focus never goes with the panel or line that had it. A
// reading started from the keyboard ends on the first line read; with nothing read, back
// on the button it came from; typing items in oneself starts on the first line; a line
// removed or split hands the focus to the line in its place; the discard leaves it on the
// start panel.
TEST_F(Fokus, TheScanScreenKeepsTheFocus)
{
    f.split.resetHost();
    f.app->navigasie().stel({u"tip"_qs, u"skandeer"_qs});
    ASSERT_TRUE(roete(u"skandeer"_qs));
    // The name field of the `n`-th line on show.
    auto lyn = [&](qsizetype n) {
        QQuickItem *lyne = sigbaar(u"lyne"_qs);
        QList<QQuickItem *> rye;
        for (QQuickItem *ry : lyne ? lyne->childItems() : QList<QQuickItem *>())
            if (ry->findChild<QQuickItem *>(u"itemNaam"_qs))
                rye << ry;
        std::sort(rye.begin(), rye.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        QQuickItem *ry = n < rye.size() ? rye[n] : nullptr;
        QQuickItem *naam = ry ? ry->findChild<QQuickItem *>(u"itemNaam"_qs) : nullptr;
        return naam ? naam->findChild<QQuickItem *>(u"invoer"_qs) : nullptr;
    };
    auto eersteLyn = [&] { return lyn(0); };

    // Nothing read: back on the button.
    leser.volgende = ParsedReceipt{};
    sigbaar(u"kiesGalery"_qs)->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Space);
    EXPECT_TRUE(opKontrole(u"kiesGalery"_qs)) << wie();
    leser.volgende = LeesFout{leesFoute::herkenningMisluk()};
    sigbaar(u"neemFoto"_qs)->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Return);
    EXPECT_TRUE(opKontrole(u"neemFoto"_qs)) << wie();

    // Read: on the first line.
    leser.volgende = strokie({4500, 3200, 12000});
    sigbaar(u"kiesGalery"_qs)->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Space);
    ASSERT_EQ(f.split.draft().size(), 3);
    EXPECT_EQ(fokus(), eersteLyn()) << wie();

    // Scanned again from the editor: on the first line of the new reading.
    leser.volgende = strokie({999, 1999, 2999});
    sigbaar(u"skandeerWeer"_qs)->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Return);
    ASSERT_EQ(f.split.draft().size(), 3);
    EXPECT_EQ(fokus(), eersteLyn()) << wie();

    // A line removed: the line now in its place (the middle one, after its name was
    // checked, and the first); the last one gone, the start panel.
    auto verwyderKnoppe = [&] {
        QList<QQuickItem *> weg;
        for (QQuickItem *i : toets.items())
            if (i->objectName() == QLatin1String("itemVerwyder") && i->isVisible())
                weg << i;
        std::sort(weg.begin(), weg.end(),
                  [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({}).y() < b->mapToScene({}).y(); });
        return weg;
    };
    lyn(1)->forceActiveFocus(Qt::TabFocusReason);
    toets.wag(50);
    QList<QQuickItem *> weg = verwyderKnoppe();
    ASSERT_EQ(weg.size(), 3);
    weg[1]->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Space);
    ASSERT_EQ(f.split.draft().size(), 2);
    EXPECT_EQ(f.split.draft().last().priceText, u"29,99"_qs);
    EXPECT_EQ(fokus(), lyn(1)) << wie();
    weg = verwyderKnoppe();
    ASSERT_EQ(weg.size(), 2);
    weg.first()->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Space);
    ASSERT_EQ(f.split.draft().size(), 1);
    EXPECT_EQ(fokus(), eersteLyn()) << wie();
    sigbaar(u"itemVerwyder"_qs)->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Space);
    ASSERT_TRUE(f.split.draft().isEmpty());
    EXPECT_TRUE(sigbaar(u"begin"_qs));
    EXPECT_TRUE(opKontrole()) << wie();

    // Typed in: on the first line; a line of two split: on it, now of one unit.
    sigbaar(u"tikSelf"_qs)->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Return);
    ASSERT_EQ(f.split.draft().size(), 1);
    EXPECT_EQ(fokus(), eersteLyn()) << wie();
    f.split.updateItem(f.split.draft().first().key, u"Bier"_qs, u"90,00"_qs);
    f.split.setQty(f.split.draft().first().key, 2);
    toets.wag(50);
    sigbaar(u"itemVerdeel"_qs)->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Return);
    ASSERT_EQ(f.split.draft().size(), 2);
    EXPECT_EQ(fokus(), eersteLyn()) << wie();

    // Discarded through its dialog: on the start panel.
    sigbaar(u"gooiWeg"_qs)->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Return);
    QQuickItem *bevestig = sigbaar(u"bevestig"_qs);
    ASSERT_TRUE(bevestig);
    bevestig->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Return);
    ASSERT_TRUE(sigbaar(u"begin"_qs));
    EXPECT_TRUE(opKontrole()) << wie();
}

// The result screen's share choice, then the share panel: "Kopieer" or "Maak toe" hand
// the focus back to "Deel uitslag" through the dialog that has gone, and Esc works at
// once again. The same after "Prent".
TEST_F(Fokus, SharingTheResultGivesTheFocusBack)
{
    f.gasheer({12000, 8000});
    f.app->navigasie().stel({u"tip"_qs, u"tafel"_qs, u"uitslag"_qs});
    ASSERT_TRUE(roete(u"uitslag"_qs));
    ui::deel::DeelPaneel *paneel = ui::deel::DeelPaneel::instance();
    f.toestel.opDeelTeks = [paneel](const QString &teks, const QString &titel) { paneel->wysTeks(teks, titel); };
    for (const char *knop : {"deelKopieer", "deelSluit"}) {
        SCOPED_TRACE(knop);
        QQuickItem *deel = sigbaar(u"deel"_qs);
        ASSERT_TRUE(deel);
        deel->forceActiveFocus(Qt::TabFocusReason);
        druk(Qt::Key_Return);
        EXPECT_TRUE(opKontrole(u"deelDialoogAfwys"_qs)) << wie();
        // "Teks" shares the text, which opens the panel within the tap.
        druk(Qt::Key_Return);
        ASSERT_TRUE(paneel->oop());
        EXPECT_TRUE(opKontrole(u"deelKopieer"_qs)) << wie();
        sigbaar(QString::fromLatin1(knop))->forceActiveFocus(Qt::TabFocusReason);
        druk(Qt::Key_Return);
        EXPECT_FALSE(paneel->oop());
        EXPECT_EQ(fokus(), deel) << wie();
    }
    druk(Qt::Key_Escape);
    EXPECT_EQ(f.app->navigasie().roete(), u"tafel"_qs);
}

// After "Stoor" on the host's own pick screen the focus comes back to the host's own row
// under "Wie het gekies", as "Kies my eie items" has gone with the picks.
TEST_F(Fokus, AfterTheHostsOwnPicksTheirRow)
{
    f.gasheer({12000, 8000});
    f.app->navigasie().stel({u"tip"_qs, u"tafel"_qs});
    ASSERT_TRUE(roete(u"tafel"_qs));
    QQuickItem *eie = sigbaar(u"kiesMyEie"_qs);
    ASSERT_TRUE(eie);
    eie->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Return);
    ASSERT_TRUE(roete(u"kies-vir:Thandi"_qs));
    QQuickItem *wissel = sigbaar(u"wissel"_qs);
    ASSERT_TRUE(wissel);
    wissel->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Space);
    sigbaar(u"stuur"_qs)->forceActiveFocus(Qt::TabFocusReason);
    druk(Qt::Key_Return);
    ASSERT_TRUE(roete(u"tafel"_qs));
    ASSERT_TRUE(f.split.eieClaim().has_value());
    EXPECT_FALSE(sigbaar(u"kiesMyEie"_qs));
    QQuickItem *ry = fokus();
    EXPECT_TRUE(ry && ry->property("person").toString() == u"Thandi"_qs) << wie();
}

// Picks made for someone without the app through the card, typed and confirmed with
// Return: after "Stoor" the focus is on their row under "Wie het gekies" (the card and
// its button have closed), also once the host has picks of their own.
TEST_F(Fokus, AfterPicksForSomeoneTheirRow)
{
    f.gasheer({12000, 8000});
    for (const QString &naam : {u"Sipho"_qs, u"Lerato"_qs}) {
        SCOPED_TRACE(naam.toStdString());
        f.app->navigasie().stel({u"tip"_qs, u"tafel"_qs});
        ASSERT_TRUE(roete(u"tafel"_qs));
        sigbaar(u"kiesVirOop"_qs)->forceActiveFocus(Qt::TabFocusReason);
        druk(Qt::Key_Return);
        EXPECT_TRUE(opKontrole(u"kiesVirVeld"_qs)) << wie();
        tik(naam.toLatin1().constData());
        druk(Qt::Key_Return);
        ASSERT_TRUE(roete(u"kies-vir:"_qs + naam));
        sigbaar(u"wissel"_qs)->forceActiveFocus(Qt::TabFocusReason);
        druk(Qt::Key_Space);
        sigbaar(u"stuur"_qs)->forceActiveFocus(Qt::TabFocusReason);
        druk(Qt::Key_Return);
        ASSERT_TRUE(roete(u"tafel"_qs));
        QQuickItem *ry = fokus();
        EXPECT_TRUE(ry && ry->property("person").toString() == naam) << wie();
        if (!f.split.eieClaim())
            f.split.upsertClaim(keuse(f.split.hostBill()->sessionId, u"Thandi"_qs, {1}));
    }
}

} // namespace
