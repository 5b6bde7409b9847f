/*
 * Exercises the tour, the what's-new and crash dialogs, the About screen with its sub-pages, and
 * the texts and licence lists behind them. The OorSkerm fixture runs the startup step on stored
 * preferences, builds the app and loads the root QML scene over it; taps and keys then go through
 * the window, and results are read back from the app state, the navigation stack and the
 * preferences. begin() has to run before any helper that touches the scene. The OorTekste tests
 * need no scene: they check models directly, a mail link caught before the desktop opens it, and
 * the linked libraries against the licences list.
 */
#include "QmlVas.h"
#include "ShellToets.h"
#include "SigbareTekste.h"
#include "Skoot.h"

#include "core/Bou.h"
#include "core/platform/WebOorsprong.h"
#include "platform/linux/host/BeginInstellings.h"
#include "platform/linux/host/LinuxApp.h"
#include "platform/linux/toestel/LinuxToestel.h"
#include "stores/instellings/AlgemeneInstellings.h"
#include "ui/app/SkermTabel.h"
#include "ui/deel/DeelPaneel.h"
#include "ui/kit/Palet.h"
#include "ui/melding/Meldings.h"
#include "ui/oor/Lisensies.h"
#include "ui/oor/Maker.h"
#include "ui/oor/OorModelle.h"
#include "ui/oor/ToerModel.h"
#include "ui/oor/Voorwaardes.h"
#include "ui/oor/Vrystellings.h"

#include <QAbstractItemModelTester>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QHostInfo>
#include <QPalette>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

// Takes the links the desktop would open, so that no mail program starts.
class Vanger : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> skakels;
public slots:
    // QDesktopServices calls this by the name given as a string to setUrlHandler, so it has to
    // stay a slot with this name that takes one QUrl.
    void maakOop(const QUrl &url) { skakels << url; }
};

// The whole root screen with the tour and what's-new slots filled as the host fills them.
class OorSkerm : public ::testing::Test
{
protected:
    // mkpath also succeeds when the folder is already there, so repeated runs pass.
    void SetUp() override { EXPECT_TRUE(QDir().mkpath(QStringLiteral(OOR_SKOTE))); }
    // Tests switch the language for the whole process; Afrikaans is put back because the next
    // test's expected texts rely on it.
    void TearDown() override { Taalstaat::instance().setHuidige(Taal::AF); }

    // A start of the app on the stored preferences, then the root screen.
    void begin(int bouNommer = 57, bool donker = false, QSize grootte = {393, 852})
    {
        // The build number goes both to the device and to the startup step, which decides from it
        // and the stored one whether what's new is due.
        f.toestel.kode = bouNommer;
        // Runs before the scene is loaded, so the root screen starts out knowing whether the tour
        // or what's new is to show.
        linux_host::pasBeginInstellingsToe(f.algemeen, f.toestand, bouNommer);
        // Has to come before the screen table, which dereferences f.app.
        f.maak(std::nullopt);
        skerms = std::make_unique<ui::app::SkermTabel>(
            ui::app::SkermTabel::standaard({*f.app, f.toestel, f.split, f.history, f.profiel}));
        toets = std::make_unique<QmlVas>(grootte);
        wortel = toets->laai(u"App { anchors.fill: parent; toer: Component { EersteToer {} }\n"
                             "  watsNuut: Component { WatsNuut {} } }"_qs,
                             {{u"beheer"_qs, QVariant::fromValue<QObject *>(f.app.get())},
                              {u"toestand"_qs, QVariant::fromValue<QObject *>(&f.toestand)},
                              {u"skerms"_qs, QVariant::fromValue<QObject *>(skerms.get())}});
        // A fatal assertion returns from begin() alone, which is why begin() returns void; the
        // test that called it carries on.
        ASSERT_TRUE(wortel);
        wortel->setProperty("donker", donker);
        toets->wag(60);
    }
    QQuickItem *vind(const QString &naam) { return toets->vind(naam); }
    // An app-level dialog (a popup) by its name, while it shows.
    QObject *dialoog(const QString &naam)
    {
        // A popup is not an item in the visual tree, so it is sought among the root's QObject
        // children. A dialog that exists but is hidden counts as absent.
        QObject *d = wortel->findChild<QObject *>(naam);
        return d && d->property("visible").toBool() ? d : nullptr;
    }
    // A popup's texts and buttons hang from its contentItem, so searches start there; null while
    // the dialog is hidden.
    QQuickItem *inhoud(const QString &naam)
    {
        QObject *d = dialoog(naam);
        return d ? d->property("contentItem").value<QQuickItem *>() : nullptr;
    }
    // Looks for the button inside the one dialog, because a name can occur in several: bevestig is
    // in both the what's-new and the crash dialog.
    void klikIn(const QString &naam, const QString &knoppie)
    {
        QQuickItem *i = inhoud(naam);
        ASSERT_TRUE(i) << naam.toStdString();
        QQuickItem *k = i->findChild<QQuickItem *>(knoppie);
        ASSERT_TRUE(k) << knoppie.toStdString();
        toets->klik(k);
        toets->wag(60);
    }
    bool sigbaar(const QString &naam)
    {
        QQuickItem *i = vind(naam);
        return i && i->isVisible();
    }
    // A hidden item fails here by name, rather than letting the tap land on whatever lies at its
    // place.
    void klik(const QString &naam)
    {
        QQuickItem *i = vind(naam);
        ASSERT_TRUE(i) << naam.toStdString();
        ASSERT_TRUE(i->isVisible()) << naam.toStdString();
        toets->klik(i);
        toets->wag(60);
    }
    // Sends the key to the window and not to an item, so the uppermost layer has to claim it: the
    // tour before About, About before home.
    void esc()
    {
        QTest::keyClick(toets->venster(), Qt::Key_Escape);
        toets->wag(60);
    }
    // Reads the item property of the holder named toer, which is null while no tour is loaded. The
    // holder itself has to be in the root scene.
    QObject *toer() { return wortel->findChild<QObject *>(u"toer"_qs)->property("item").value<QObject *>(); }
    // The page counts from 0; -1 stands for no tour, so comparing with a page number fails without
    // touching a null pointer.
    int bladsy()
    {
        QObject *t = toer();
        return t ? t->property("model").value<QObject *>()->property("bladsyNr").toInt() : -1;
    }
    // `dialoog`: a dialog's shade lies over the screen.
    void skoot(const QString &naam, bool dialoog = false)
    {
        // Gives running animations time to end, so the picture does not catch a half-faded screen.
        toets->wag(300);
        brenvala::test::skoot(*toets, QStringLiteral(OOR_SKOTE "/") + naam + u".png"_qs,
                              ui::kit::Kleur::instance()->donker(), {}, dialoog ? 0 : 0.25);
    }
    // Goes to `roete` over home, past the tour.
    void na(const QString &roete)
    {
        f.toestand.setToer(false);
        // With tip beneath the route, going back from it leads home.
        f.app->navigasie().stel({u"tip"_qs, roete});
        // The longer wait lets the change of screen finish before a test taps or looks for items.
        toets->wag(700);
    }

    // Members are destroyed in reverse order, so the scene in toets goes before the screen table
    // and the app objects that it was given as raw pointers.
    FopKlok klok;
    Foon f;
    std::unique_ptr<ui::app::SkermTabel> skerms;
    std::unique_ptr<QmlVas> toets;
    // Points into the scene held by toets, so it is good only until toets is reset or replaced.
    QQuickItem *wortel = nullptr;
};

TEST_F(OorSkerm, DieEersteBeginWysDieToerMetSyBladsyeTerugEnKlaar)
{
    begin();
    // Nothing is stored yet, so the startup step asks for the tour.
    ASSERT_TRUE(f.toestand.toer());
    ASSERT_TRUE(toer());
    EXPECT_EQ(bladsy(), 0);
    EXPECT_FALSE(sigbaar(u"toerTerug"_qs));
    EXPECT_EQ(toer()->property("model").value<QObject *>()->property("bladsyBeskrywing").toString(),
              u"Bladsy 1 van 4"_qs);
    QQuickItem *vorentoe = vind(u"toerVorentoe"_qs);
    EXPECT_EQ(vorentoe->property("teks").toString(), u"Volgende \u2192"_qs);
    // Without a back button on the first page, the next button takes the whole row; from the
    // second page on, back takes 110 of it.
    EXPECT_NEAR(vorentoe->width(), vind(u"bladsye"_qs)->width(), 0.5);
    EXPECT_TRUE(sigbareTekste(vind(u"bladsy0"_qs)).contains(u"Privaat: vinnig die brenvala"_qs));
    skoot(u"toer-1-lig-af"_qs, true);

    klik(u"toerVorentoe"_qs);
    EXPECT_EQ(bladsy(), 1);
    ASSERT_TRUE(sigbaar(u"toerTerug"_qs));
    EXPECT_EQ(vind(u"toerTerug"_qs)->width(), 110);
    klik(u"toerTerug"_qs);
    EXPECT_EQ(bladsy(), 0);
    // From the keyboard: the back button, gone with the first page, hands its focus on to
    // the one beside it.
    klik(u"toerVorentoe"_qs);
    vind(u"toerTerug"_qs)->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(toets->venster(), Qt::Key_Space);
    toets->wag(60);
    EXPECT_EQ(bladsy(), 0);
    // Without this hand-over a keyboard user would be left with no focused button once back is
    // hidden.
    EXPECT_EQ(toets->venster()->activeFocusItem(), vind(u"toerVorentoe"_qs));
    // A tap beside the buttons changes nothing and reaches nothing beneath.
    toets->klikBy({200, 300});
    toets->wag(60);
    EXPECT_EQ(bladsy(), 0);
    // Still only the home route: the tap did not open anything on the screen under the tour.
    EXPECT_EQ(f.app->navigasie().stapel(), QStringList{u"tip"_qs});

    for (int i = 0; i < 3; ++i)
        klik(u"toerVorentoe"_qs);
    EXPECT_EQ(bladsy(), 3);
    EXPECT_EQ(vind(u"toerVorentoe"_qs)->property("teks").toString(), u"Kom ons begin"_qs);
    const QStringList laaste = sigbareTekste(vind(u"bladsy3"_qs));
    EXPECT_TRUE(laaste.join(u' ').contains(u"lewendige tafels en opdaterings"_qs)) << laaste.join(u'|').toStdString();
    EXPECT_FALSE(laaste.join(u' ').contains(u"internet-toestemming"_qs));
    skoot(u"toer-4-lig-af"_qs, true);
    // Back (Esc, the mouse's back button) goes a page back, and out from the first.
    esc();
    EXPECT_EQ(bladsy(), 2);
    QTest::mouseClick(toets->venster(), Qt::BackButton, {}, {200, 300});
    toets->wag(60);
    EXPECT_EQ(bladsy(), 1);
    esc();
    EXPECT_EQ(bladsy(), 0);
    // Arriving at page 0 must not close the tour by itself. From page 3 three steps back lead
    // here, and the fourth, with no page left, closes it and stores it as seen.
    EXPECT_TRUE(f.toestand.toer());
    esc();
    EXPECT_FALSE(f.toestand.toer());
    // A fresh AlgemeneInstellings over the same store shows that the flag was written there and
    // not just kept in the app state.
    EXPECT_TRUE(AlgemeneInstellings(f.algemeen).toerGesien());
    EXPECT_EQ(f.app->navigasie().stapel(), QStringList{u"tip"_qs});
    // The home screen, built under the tour once its first frame was out, is there.
    QQuickItem *rekening = vind(u"rekeningInvoer"_qs);
    ASSERT_NE(rekening, nullptr);
    EXPECT_TRUE(rekening->isVisible());

    // A later start shows no tour.
    AppToestand later;
    // Uses a new AppToestand, so the answer can come only from the stored preferences.
    linux_host::pasBeginInstellingsToe(f.algemeen, later, 57);
    EXPECT_FALSE(later.toer());
}

TEST_F(OorSkerm, SlaanOorEnKlaarSluitDieToerOpEnigeBladsy)
{
    begin();
    klik(u"toerVorentoe"_qs);
    klik(u"slaanOor"_qs);
    EXPECT_FALSE(f.toestand.toer());
    // Skipping from the second page counts as having seen the tour, the same as finishing it.
    EXPECT_TRUE(AlgemeneInstellings(f.algemeen).toerGesien());

    // Shown again it starts at the first page; the last page's button finishes it.
    f.app->toer().wys();
    toets->wag(60);
    EXPECT_EQ(bladsy(), 0);
    // Three taps lead from page 0 to page 3; the fourth is on the finishing button.
    for (int i = 0; i < 4; ++i)
        klik(u"toerVorentoe"_qs);
    EXPECT_FALSE(f.toestand.toer());
}

// With the keyboard the tour keeps Tab among its own buttons (the home screen under it is
// out of reach), Space presses the focused one, and Esc still goes back.
TEST_F(OorSkerm, TabBlyInDieToer)
{
    begin();
    QQuickItem *toerItem = qobject_cast<QQuickItem *>(toer());
    ASSERT_TRUE(toerItem);
    QStringList gesien;
    // Several presses are needed, because focus would escape to the home screen when it passes the
    // tour's last button.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(toets->venster(), Qt::Key_Tab);
        toets->wag(30);
        QQuickItem *fokus = toets->venster()->activeFocusItem();
        ASSERT_TRUE(fokus);
        gesien << fokus->objectName();
        EXPECT_TRUE(toerItem->isAncestorOf(fokus))
            << "Tab reached " << fokus->objectName().toStdString() << " under the tour";
    }
    EXPECT_TRUE(gesien.contains(u"slaanOor"_qs)) << gesien.join(u' ').toStdString();
    EXPECT_TRUE(gesien.contains(u"toerVorentoe"_qs)) << gesien.join(u' ').toStdString();

    // Tabs on until the next button has focus, which relies on the round above having passed it.
    while (toets->venster()->activeFocusItem()->objectName() != u"toerVorentoe"_qs)
        QTest::keyClick(toets->venster(), Qt::Key_Tab);
    QTest::keyClick(toets->venster(), Qt::Key_Space);
    toets->wag(60);
    EXPECT_EQ(bladsy(), 1);
    esc();
    EXPECT_EQ(bladsy(), 0);
    esc();
    EXPECT_FALSE(f.toestand.toer());
    // Past the tour the home screen takes Tab again.
    QTest::keyClick(toets->venster(), Qt::Key_Tab);
    toets->wag(30);
    ASSERT_TRUE(toets->venster()->activeFocusItem());
    EXPECT_TRUE(vind(u"inhoud"_qs)->isAncestorOf(toets->venster()->activeFocusItem()));
}

TEST_F(OorSkerm, ToerModelBlyBinneSyBladsye)
{
    ui::oor::ToerModel m;
    QSignalSpy klaar(&m, &ui::oor::ToerModel::klaar);
    // Going back on page 0 changes nothing and does not emit klaar either: the count is still 0
    // further down.
    m.terug();
    EXPECT_EQ(m.bladsyNr(), 0);
    EXPECT_EQ(m.bladsyBeskrywing(), u"Bladsy 1 van 4"_qs);
    for (int i = 0; i < 3; ++i)
        m.vorentoe();
    EXPECT_EQ(m.bladsyBeskrywing(), u"Bladsy 4 van 4"_qs);
    EXPECT_EQ(klaar.count(), 0);
    // The step past the last page leaves the number at 3 and emits klaar instead, so the page
    // stays within 0 to 3.
    m.vorentoe();
    EXPECT_EQ(m.bladsyNr(), 3);
    EXPECT_EQ(klaar.count(), 1);
    // The model was made before this switch, so its texts must follow the current language and not
    // the one at its creation.
    TaalVir en(Taal::EN);
    EXPECT_EQ(m.vorentoeTeks(), u"Let's go"_qs);
    EXPECT_EQ(m.titels().value(3), u"Everything stays on your computer"_qs);
    for (const QString &t : m.tekste() + m.titels())
        EXPECT_FALSE(t.contains(u"phone"_qs)) << t.toStdString();
}

TEST_F(OorSkerm, NuweBouNommerWysWatsNuutEenKeer)
{
    // A first start stores the build and shows nothing.
    AppToestand eerste;
    // Leaves 56 in the store, so the start with 57 further down finds a newer build than the one
    // last seen.
    linux_host::pasBeginInstellingsToe(f.algemeen, eerste, 56);
    EXPECT_FALSE(eerste.watsNuut());
    // Otherwise the tour would still be due at the next start and lie over the screen together
    // with what's new.
    EXPECT_TRUE(AlgemeneInstellings(f.algemeen).setToerGesien(true));

    begin(57);
    ASSERT_TRUE(f.toestand.watsNuut());
    // The dialog may open some frames after the flag is set, and inhoud() gives null until then,
    // so it is waited for.
    ASSERT_TRUE(wagTot([&] { return inhoud(u"watsNuutDialoog"_qs) != nullptr; }));
    QQuickItem *d = inhoud(u"watsNuutDialoog"_qs);
    const QStringList tekste = sigbareTekste(d);
    EXPECT_TRUE(tekste.contains(u"Nuut in Brenvala 2.14 ✨"_qs)) << tekste.join(u'|').toStdString();
    EXPECT_TRUE(tekste.contains(u"Lekker!"_qs));
    // The same number as the points that vrystellings() holds for its first release, 2.14.
    EXPECT_EQ(tekste.filter(u"• "_qs).size(), 2);
    EXPECT_FALSE(d->findChild<QQuickItem *>(u"afwys"_qs)->isVisible());
    skoot(u"watsnuut-lig-af"_qs, true);
    {
        // The dialog stays open during the switch, so its texts have to change in place.
        TaalVir en(Taal::EN);
        toets->wag(60);
        EXPECT_TRUE(sigbareTekste(d).contains(u"New in Brenvala 2.14 ✨"_qs));
        skoot(u"watsnuut-lig-en"_qs, true);
    }
    klikIn(u"watsNuutDialoog"_qs, u"bevestig"_qs);
    EXPECT_FALSE(f.toestand.watsNuut());
    // Confirming stores 57; the next start with the same build finds nothing newer and stays
    // quiet.
    EXPECT_EQ(AlgemeneInstellings(f.algemeen).watsNuutGesien(), 57);
    AppToestand weer;
    linux_host::pasBeginInstellingsToe(f.algemeen, weer, 57);
    EXPECT_FALSE(weer.watsNuut());
}

TEST_F(OorSkerm, DieFoutverslagIsDieEgteDialoog)
{
    EXPECT_TRUE(AlgemeneInstellings(f.algemeen).setToerGesien(true));
    begin();
    EXPECT_FALSE(dialoog(u"foutverslag"_qs));
    f.toestand.setFoutverslag(u"verslag"_qs);
    ASSERT_TRUE(wagTot([&] { return inhoud(u"foutverslag"_qs) != nullptr; }));
    const QString alles = sigbareTekste(inhoud(u"foutverslag"_qs)).join(u'|');
    EXPECT_TRUE(alles.contains(u"Brenvala het onverwags gestop"_qs)) << alles.toStdString();
    EXPECT_TRUE(alles.contains(u"geen name of bedrae nie"_qs));
    skoot(u"foutverslag-lig-af"_qs, true);
    klikIn(u"foutverslag"_qs, u"bevestig"_qs);
    ASSERT_EQ(f.toestel.eposse.size(), 1);
    // A recorded mail is the address, the subject and the body in that order, so index 2 is the
    // report itself.
    EXPECT_EQ(f.toestel.eposse[0].value(2), u"verslag"_qs);
    // Sending also clears the report from the state, which is what keeps the dialog from showing
    // it again.
    EXPECT_FALSE(f.toestand.foutverslag());
}

TEST_F(OorSkerm, OorWysWeergaweEnBouEnMaakDieRyeOop)
{
    EXPECT_TRUE(AlgemeneInstellings(f.algemeen).setToerGesien(true));
    // In a window 3600 high the long page's rows lie inside the window, so a tap reaches them
    // without scrolling.
    begin(57, false, {393, 3600});
    na(u"oor"_qs);
    ASSERT_TRUE(sigbaar(u"weergawe"_qs));
    EXPECT_EQ(vind(u"weergawe"_qs)->property("text").toString(), u"Weergawe 2.14 (57)"_qs);
    EXPECT_EQ(vind(u"krediet"_qs)->property("text").toString(), u"deur "_qs + ui::oor::ONTWIKKELAAR);
    const QString beskrywing = vind(u"beskrywing"_qs)->property("text").toString();
    EXPECT_FALSE(beskrywing.contains(u"geen bediener"_qs));
    EXPECT_TRUE(beskrywing.contains(u"rekenaar"_qs));

    klik(u"terugvoer"_qs);
    ASSERT_EQ(f.toestel.eposse.size(), 1);
    // The body repeats the subject and adds the device description, which is empty on the test
    // device, hence nothing after "Rekenaar: ".
    EXPECT_EQ(f.toestel.eposse[0],
              (QStringList{ui::oor::ONTWIKKELAAR_EPOS, u"Terugvoer oor Brenvala 2.14 (57)"_qs,
                           u"Terugvoer oor Brenvala 2.14 (57)\nRekenaar: \n\n"_qs}));

    klik(u"privaatheid"_qs);
    EXPECT_EQ(f.app->navigasie().roete(), u"privaatheid"_qs);
    toets->wag(700);
    esc();
    EXPECT_EQ(f.app->navigasie().roete(), u"oor"_qs);
    toets->wag(700);
    klik(u"lisensies"_qs);
    EXPECT_EQ(f.app->navigasie().roete(), u"lisensies"_qs);
    toets->wag(700);
    QTest::mouseClick(toets->venster(), Qt::BackButton, {}, {200, 400});
    toets->wag(700);
    EXPECT_EQ(f.app->navigasie().roete(), u"oor"_qs);

    // The tour over About: back goes to the tour first, and About stays beneath.
    klik(u"toer"_qs);
    ASSERT_TRUE(f.toestand.toer());
    esc();
    EXPECT_FALSE(f.toestand.toer());
    EXPECT_EQ(f.app->navigasie().roete(), u"oor"_qs);
    esc();
    EXPECT_EQ(f.app->navigasie().roete(), u"tip"_qs);
}

TEST_F(OorSkerm, SkermkiekieVanElkeSkermInAlbeiPaletteEnTale)
{
    EXPECT_TRUE(AlgemeneInstellings(f.algemeen).setToerGesien(true));
    for (const bool donker : {false, true}) {
        for (const Taal taal : {Taal::AF, Taal::EN}) {
            SCOPED_TRACE(donker);
            // The previous round's app is dropped before begin() builds a new one on the same
            // preferences. Two palettes by two languages make four rounds.
            f.app.reset();
            begin(57, donker, {393, 3600});
            Taalstaat::instance().setHuidige(taal);
            // Ends the picture's name, so that rounds do not overwrite each other: About, dark and
            // in English, becomes oor-donker-en.png.
            const QString agter = (donker ? u"-donker-"_qs : u"-lig-"_qs) + (taal == Taal::AF ? u"af"_qs : u"en"_qs);
            // Setting donker on the root has to reach the application-wide palette too, not just
            // the colours used in QML.
            EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window),
                      (donker ? ui::kit::donkerPalet() : ui::kit::ligPalet()).papier);
            for (const QString &roete : {u"oor"_qs, u"lisensies"_qs, u"privaatheid"_qs}) {
                na(roete);
                // The item named after the route proves that the screen was reached; otherwise a
                // picture of another screen could be saved under this name.
                ASSERT_TRUE(vind(u"skerm:"_qs + roete)) << roete.toStdString();
                skoot(roete + agter);
            }
            f.app->toer().wys();
            toets->wag(60);
            skoot(u"toer"_qs + agter, true);
            // The tour is closed before the crash report is set, so the two do not lie over each
            // other in the picture.
            f.toestand.setToer(false);
            f.toestand.setFoutverslag(u"verslag"_qs);
            skoot(u"foutverslag"_qs + agter, true);
            f.toestand.setFoutverslag(std::nullopt);
            // The scene holds raw pointers to the app and the screen table, so it goes first; the
            // next round destroys both.
            toets.reset();
        }
    }
}

TEST(OorTekste, VrystellingsEnPrivaatheidIsVolledigInAlbeiTale)
{
    const QList<ui::oor::Vrystelling> &v = ui::oor::vrystellings();
    QList<qsizetype> punte;
    for (const ui::oor::Vrystelling &r : v)
        punte << r.punte.size();
    // Points per release, newest first. The list pins nine releases, so a release or a point added
    // or dropped fails here until the numbers follow.
    EXPECT_EQ(punte, (QList<qsizetype>{2, 3, 4, 3, 5, 8, 5, 4, 3}));
    EXPECT_EQ(v.constFirst().weergawe, u"2.14"_qs);

    for (const Taal taal : {Taal::AF, Taal::EN}) {
        TaalVir t(taal);
        ui::oor::PrivaatheidModel m;
        // With Fatal, a breach of the item model rules ends the run at once instead of leaving a
        // warning in the log.
        QAbstractItemModelTester toets(m.afdelings(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        ASSERT_EQ(m.afdelings()->rowCount(), 12);
        const QString alles = [&] {
            QStringList l;
            for (const QStringList &r : m.afdelings()->rye())
                l << r;
            return l.join(u'\n');
        }();
        // These facts are written the same in both languages, so a translation that leaves one out
        // fails.
        for (const char *feit : {"Tesseract", "~/.local/share/brenvala", "Secret Service", "weergawe.json", "POPIA",
                                 "2026-12-15", "brenvala.example"})
            EXPECT_TRUE(alles.contains(QLatin1String(feit))) << feit;
        EXPECT_TRUE(alles.contains(taal == Taal::AF ? u"\"Plak\""_qs : u"\"Paste\""_qs));
        EXPECT_FALSE(alles.contains(taal == Taal::AF ? u"jou foon"_qs : u"your phone"_qs));
    }
    // Switching the language reads every section anew.
    ui::oor::PrivaatheidModel m;
    // The spy has to be connected before TaalVir switches the language, or the reset would be
    // missed.
    QSignalSpy reset(m.afdelings(), &QAbstractItemModel::modelReset);
    TaalVir en(Taal::EN);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(m.afdelings()->rye().constFirst().constFirst(), u"In short"_qs);
}

// About names the version of this build: the newest release of the notes.
TEST(OorTekste, DieBouSeWeergaweIsDieNuutsteVrystelling)
{
    EXPECT_EQ(bouNaam(), ui::oor::vrystellings().constFirst().weergawe);
    EXPECT_GE(BOU_NOMMER, 1);
}

TEST(OorTekste, DieBedienerKomUitDieOorsprongInstelling)
{
    // The model is built while another origin is set and read after the usual one is back, so its
    // texts must come from the origin at its construction.
    ASSERT_TRUE(stelWebOorsprong(u"https://anders.example:8443"_qs));
    ui::oor::PrivaatheidModel m;
    // Put back before the texts are checked, so that a failed check cannot leave the changed
    // origin to later tests.
    ASSERT_TRUE(stelWebOorsprong(u"https://brenvala.example"_qs));
    QStringList l;
    for (const QStringList &r : m.afdelings()->rye())
        l << r;
    EXPECT_TRUE(l.join(u' ').contains(u"anders.example:8443"_qs));
    // The slash limits the check to links with a path; a plain mention of the name does not fail
    // it.
    EXPECT_FALSE(l.join(u' ').contains(u"brenvala.example/"_qs));
}

TEST(OorTekste, DieTerugvoerPosIsGoedGevormEnNoemNetLinuxEnDieWerkskerm)
{
    // The address needs no encoding in a mail link.
    EXPECT_EQ(linux_host::LinuxToestel::kodeer(ui::oor::ONTWIKKELAAR_EPOS), QString(ui::oor::ONTWIKKELAAR_EPOS));
    EXPECT_TRUE(QString(ui::oor::ONTWIKKELAAR_EPOS).endsWith(u".example"_qs));

    const QString beskrywing = linux_host::toestelBeskrywing();
    EXPECT_TRUE(beskrywing.contains(u"linux"_qs, Qt::CaseInsensitive)) << beskrywing.toStdString();
    const QString gasheer = QHostInfo::localHostName();
    // A host name of one or two letters could turn up inside an ordinary word of the description,
    // so it is not checked.
    if (gasheer.size() > 2) {
        EXPECT_FALSE(beskrywing.contains(gasheer)) << beskrywing.toStdString();
    }
    const QString gebruiker = qEnvironmentVariable("USER");
    // This also skips an unset USER: it reads as an empty string, which any text contains.
    if (gebruiker.size() > 2) {
        EXPECT_FALSE(beskrywing.contains(gebruiker, Qt::CaseInsensitive));
    }

    Vanger vanger;
    // Has to be in place before the feedback is sent, or the desktop would get the link.
    QDesktopServices::setUrlHandler(u"mailto"_qs, &vanger, "maakOop");
    GeheueVoorkeure voorkeure;
    ui::melding::Meldings meldings{nullptr};
    ui::deel::DeelPaneel paneel{nullptr};
    QTemporaryDir gids;
    linux_host::LinuxToestel toestel{voorkeure, {u"2.14"_qs, 57, beskrywing}, gids.path(), meldings, paneel};
    TaalVir en(Taal::EN);
    ui::oor::OorModel model(toestel, ui::oor::OorModel::weergaweTeks(toestel));
    model.stuurTerugvoer();
    // Taken away before the first ASSERT that could leave the test, because the catcher is a local
    // object.
    QDesktopServices::unsetUrlHandler(u"mailto"_qs);
    ASSERT_EQ(vanger.skakels.size(), 1);
    const QUrl skakel = vanger.skakels.constFirst();
    EXPECT_TRUE(skakel.isValid());
    EXPECT_EQ(skakel.scheme(), u"mailto"_qs);
    EXPECT_EQ(skakel.path(), QString(ui::oor::ONTWIKKELAAR_EPOS));
    // The values are compared fully decoded, so spaces, brackets and line breaks have to survive
    // their encoding in the link.
    const QUrlQuery vrae(skakel);
    EXPECT_EQ(vrae.queryItemValue(u"subject"_qs, QUrl::FullyDecoded), u"Feedback on Brenvala 2.14 (57)"_qs);
    EXPECT_EQ(vrae.queryItemValue(u"body"_qs, QUrl::FullyDecoded),
              u"Feedback on Brenvala 2.14 (57)\nComputer: "_qs + beskrywing + u"\n\n"_qs);
}

// The libraries the app's executable links, by soname.
// The libraries `leer` links.
QStringList gekoppel(const QString &leer)
{
    QProcess p;
    p.start(u"readelf"_qs, {u"-d"_qs, leer});
    // False when readelf cannot be started or takes over a minute; the empty list then tells the
    // caller that reading failed.
    if (!p.waitForFinished(60000))
        return {};
    QStringList uit;
    // Captures the name between the square brackets: "(NEEDED) Shared library: [libz.so.1]" gives
    // libz.so.1.
    static const QRegularExpression nodig(u"\\(NEEDED\\)\\s+Shared library: \\[([^\\]]+)\\]"_qs);
    for (auto it = nodig.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();)
        uit << it.next().captured(1);
    return uit;
}

// What the app links, and what the libraries it loads when first needed link (photo
// reading, the credential store, QR codes, the camera).
QStringList gekoppel()
{
    QStringList uit = gekoppel(QStringLiteral(BRENVALA_PROGRAM));
    if (uit.isEmpty())
        return {};
    for (const char *laaibaar : {BRENVALA_TESSERACT, BRENVALA_GEHEIME, BRENVALA_ZXING, BRENVALA_KAMERA}) {
        const QStringList ander = gekoppel(QString::fromUtf8(laaibaar));
        // One library that cannot be read voids the whole list, and the test then fails on the
        // empty result; a partial list could pass with libraries left out.
        if (ander.isEmpty())
            return {};
        // Our own libraries are the app itself.
        for (const QString &b : ander)
            if (!uit.contains(b) && !b.startsWith(u"libbrenvala_"_qs))
                uit << b;
    }
    return uit;
}

TEST(OorTekste, DieLisensiesNoemElkeBiblioteekWatDieAppKoppel)
{
    const QStringList biblioteke = gekoppel();
    ASSERT_FALSE(biblioteke.isEmpty()) << BRENVALA_PROGRAM;
    // Collects the components that matched a linked library, for the check in the other direction
    // further down.
    QSet<QString> gebruik;
    for (const QString &b : biblioteke) {
        bool gevind = false;
        for (const ui::oor::Komponent &k : ui::oor::komponente())
            for (const QString &voor : k.biblioteke)
                if (b.startsWith(voor)) {
                    // Entries are matched as prefixes, so libz.so would cover libz.so.1 and later
                    // numbers alike. The search goes on after a match, as one library may belong
                    // to several components.
                    gevind = true;
                    gebruik.insert(k.naam);
                }
        EXPECT_TRUE(gevind) << "linked but not on the licences screen: " << b.toStdString();
    }
    // And nothing is credited as linked that the app does not link.
    for (const ui::oor::Komponent &k : ui::oor::komponente())
        if (!k.biblioteke.isEmpty()) {
            // Components that list no libraries are passed over, since they do not claim to be
            // linked.
            EXPECT_TRUE(gebruik.contains(k.naam)) << "credited but not linked: " << k.naam.toStdString();
        }

    ui::oor::LisensiesModel m;
    QAbstractItemModelTester toets(m.komponente(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(m.komponente()->rowCount(), ui::oor::komponente().size());
    QStringList titels;
    for (const QStringList &r : m.kennisgewings()->rye())
        titels << r.value(0);
    // Searched in the joined text, so the LGPL title may hold more than this; the Apache title has
    // to match in full.
    EXPECT_TRUE(titels.join(u'|').contains(u"LGPL-3.0"_qs));
    EXPECT_TRUE(titels.contains(u"Apache License 2.0"_qs));
}

} // namespace

#include "OorTest.moc"
