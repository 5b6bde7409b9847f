/*
 * Drives the confirmation dialogs as a user would, by click, key and accessibility tree, inside
 * small QML callers that own the open flag. The dialog only reports confirm or cancel, and the
 * caller decides whether it closes. The tests cover each way out, the return of focus, and the
 * colours and texts as palette and language change. Language and palette live in shared instances,
 * which some tests switch while the dialog is loaded.
 */
#include "QmlVas.h"

#include "ui/kit/Kleur.h"
#include "ui/kit/TaalQml.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace brenvala::ui::kit;
using brenvala::test::QmlVas;

namespace {

// A caller that keeps the open flag and counts what the dialog reports.
const QString roeper =
    u"Item { id: roeper; width: 393; height: 852\n"
    "  property bool oop: true\n"
    "  property int bevestig: 0\n"
    "  property int kanselleer: 0\n"
    "  BevestigDialoog { objectName: 'dialoog'; visible: roeper.oop\n"
    "    titel: 'Vee die profiel uit?'; teks: 'Dit kan nie ongedaan word nie.'; bevestig: 'Vee uit'\n"
    "    onBevestigd: roeper.bevestig++\n"
    "    onKanselleer: roeper.kanselleer++ } }"_qs;

TEST(BevestigDialoog, ElkeUitwegMeldNetSyneEnDieDialoogBly)
{
    struct Geval {
        const char *naam;
        int bevestig, kanselleer;
    };
    // Clicking outside and pressing Escape must count as a cancel. Both counters are compared each
    // time, so a report sent twice or to the wrong handler fails as well.
    for (const Geval &g :
         {Geval{"bevestig", 1, 0}, Geval{"kanselleer", 0, 1}, Geval{"buite", 0, 1}, Geval{"escape", 0, 1}}) {
        SCOPED_TRACE(g.naam);
        // A fresh window for each case starts the counters at zero and the dialog open.
        QmlVas toets;
        QQuickItem *wortel = toets.laai(roeper);
        ASSERT_TRUE(wortel);
        // The dialog is looked up as a plain QObject through the root, since a popup is not itself
        // a visual item, while its buttons are found as items with vind().
        QObject *dialoog = wortel->findChild<QObject *>(u"dialoog"_qs);
        ASSERT_TRUE(dialoog && dialoog->property("opened").toBool());
        // The first two cases have names that double as the buttons' object names; only "buite"
        // and "escape" need their own action. The point (10, 10) lies in the window's corner,
        // clear of the dialog.
        if (QLatin1String(g.naam) == QLatin1String("buite"))
            toets.klikBy({10, 10});
        else if (QLatin1String(g.naam) == QLatin1String("escape"))
            QTest::keyClick(toets.venster(), Qt::Key_Escape);
        else
            toets.klik(toets.vind(QLatin1String(g.naam)));
        toets.wag();
        EXPECT_EQ(wortel->property("bevestig").toInt(), g.bevestig);
        EXPECT_EQ(wortel->property("kanselleer").toInt(), g.kanselleer);
        // Only the caller closes it.
        EXPECT_TRUE(dialoog->property("visible").toBool());
        // `visible` is bound to this flag, so clearing it shows that the binding survived the
        // user's action and still closes the dialog.
        wortel->setProperty("oop", false);
        toets.wag(50);
        EXPECT_FALSE(dialoog->property("visible").toBool());
    }
}

// Closed, the dialog gives the keyboard focus back to what opened it; open, it is named
// by its title and the screen under it is out of a reader's reach.
TEST(BevestigDialoog, FokusTerugNaDieOpenerEnNaamIsDieTitel)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(
        u"Item { id: roeper; width: 393; height: 852; property bool oop: false\n"
        "  Knoppie { objectName: 'opener'; teks: 'Vee uit'; onClicked: roeper.oop = true }\n"
        "  BevestigDialoog { objectName: 'dialoog'; visible: roeper.oop; titel: 'Vee die profiel uit?'\n"
        "    teks: 'Seker?'; bevestig: 'Vee uit'; onKanselleer: roeper.oop = false } }"_qs);
    ASSERT_TRUE(wortel);
    QQuickItem *opener = toets.vind(u"opener"_qs);
    // The opener must hold the focus before the dialog opens, or there would be nothing to give it
    // back to. Opening by the Return key keeps the whole round trip on the keyboard.
    opener->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(toets.venster(), Qt::Key_Return);
    toets.wag(50);
    EXPECT_FALSE(opener->hasActiveFocus());
    QAccessibleInterface *venster = QAccessible::queryAccessibleInterface(toets.venster());
    // A single child means that the dialog is all a screen reader can reach: the opener under it
    // has left the tree, though it is still on the screen.
    ASSERT_EQ(venster->childCount(), 1);
    EXPECT_EQ(venster->child(0)->role(), QAccessible::Dialog);
    EXPECT_EQ(venster->child(0)->text(QAccessible::Name), u"Vee die profiel uit?"_qs);
    // Escape only makes the dialog report a cancel; this caller's handler then clears `oop`, and
    // that closes it.
    QTest::keyClick(toets.venster(), Qt::Key_Escape);
    toets.wag(50);
    EXPECT_FALSE(wortel->property("oop").toBool());
    EXPECT_TRUE(opener->hasActiveFocus());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(toets.venster())->childCount(), 1);
    // The tree again has one child, but now it is the opener's button, so the count alone would
    // not tell the two states apart.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(toets.venster())->child(0)->role(), QAccessible::Button);
}

TEST(BevestigDialoog, KleureVetheidEnTaal)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(roeper);
    ASSERT_TRUE(wortel);
    auto *titel = toets.vind(u"titel"_qs);
    EXPECT_TRUE(titel->property("font").value<QFont>().bold());
    // The first colour checks expect the light palette and the Afrikaans label, so they must come
    // before the switch further down.
    EXPECT_EQ(titel->property("color").value<QColor>(), ligPalet().ink);
    EXPECT_EQ(toets.vind(u"teks"_qs)->property("color").value<QColor>(), ligPalet().grys);
    auto *bevestig = toets.vind(u"bevestig"_qs);
    auto *kanselleer = toets.vind(u"kanselleer"_qs);
    EXPECT_EQ(bevestig->property("kleur").value<QColor>(), ligPalet().tamatie);
    EXPECT_TRUE(bevestig->property("vet").toBool());
    EXPECT_FALSE(kanselleer->property("vet").toBool());
    // Cancel first, confirm last, at the end edge.
    EXPECT_LT(kanselleer->mapToScene({0, 0}).x(), bevestig->mapToScene({0, 0}).x());
    // The caller gives no cancel label, so this text comes from the dialog itself and can follow
    // the language. The title is the caller's fixed string, so after the switch only its colour is
    // checked.
    EXPECT_EQ(kanselleer->property("teks").toString(), u"Kanselleer"_qs);
    TaalstaatQml::instance()->setHuidige(int(brenvala::Taal::EN));
    Kleur::instance()->setDonker(true);
    toets.wag();
    EXPECT_EQ(kanselleer->property("teks").toString(), u"Cancel"_qs);
    EXPECT_EQ(titel->property("color").value<QColor>(), donkerPalet().ink);
}

TEST(GooiRekeningWegDialoog, TekseVolgGedeelEnTaal)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(
        u"Item { id: roeper; width: 393; height: 852\n"
        "  property int weg: 0\n"
        "  GooiRekeningWegDialoog { objectName: 'd'; gedeel: true; onGooiWeg: roeper.weg++ } }"_qs);
    ASSERT_TRUE(wortel);
    QObject *dialoog = wortel->findChild<QObject *>(u"d"_qs);
    EXPECT_EQ(dialoog->property("titel").toString(), u"Gooi die rekening weg?"_qs);
    // Only the opening words are compared, so the rest of the shared bill's text can change
    // without failing here.
    EXPECT_TRUE(dialoog->property("teks").toString().startsWith(u"Die items en almal se keuses"_qs));
    EXPECT_EQ(dialoog->property("bevestig").toString(), u"Gooi weg"_qs);
    // Changing `gedeel` on the loaded dialog must replace the text at once; it is read without a
    // wait in between.
    dialoog->setProperty("gedeel", false);
    EXPECT_EQ(dialoog->property("teks").toString(), u"Die gelese items word uitgevee, en jy begin skoon."_qs);
    TaalstaatQml::instance()->setHuidige(int(brenvala::Taal::EN));
    toets.wag();
    EXPECT_EQ(dialoog->property("titel").toString(), u"Discard the bill?"_qs);
    // `gedeel` is still false here, so this is the English form of the text for a bill that is not
    // shared.
    EXPECT_EQ(dialoog->property("teks").toString(), u"The scanned items will be deleted and you start fresh."_qs);
    EXPECT_EQ(dialoog->property("bevestig").toString(), u"Discard"_qs);
    EXPECT_EQ(toets.vind(u"kanselleer"_qs)->property("teks").toString(), u"Cancel"_qs);
    // The click shows that confirming arrives as the dialog's own `gooiWeg` signal, exactly once,
    // and still works after the language switch.
    toets.klik(toets.vind(u"bevestig"_qs));
    EXPECT_EQ(wortel->property("weg").toInt(), 1);
}

} // namespace
