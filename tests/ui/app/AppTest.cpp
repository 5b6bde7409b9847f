/*
 * Runs the app's root QML on top of a `Foon` and checks that the C++ state and what the window
 * shows stay in step. The fixture sets up the app, builds the route table from its parts and loads
 * the root with both. Tests then change state through `f` or by keys and clicks, wait with `wag`
 * or `wagTot` for the QML to follow, and read the outcome from objects found by name or from the
 * C++ side. The route table also gets a test without the root, which loads its screens one at a
 * time.
 */
#include "AppLaai.h"
#include "Skoot.h"

#include "ui/app/SkermTabel.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

class AppToets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come first: the table below dereferences `f.app`.
        f.maak(std::nullopt);
        skerms = std::make_unique<ui::app::SkermTabel>(
            ui::app::SkermTabel::standaard({*f.app, f.toestel, f.split, f.history, f.profiel}));
        wortel = laaiApp(toets, f, *skerms);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use `wortel`
        // without checking it again.
        ASSERT_TRUE(wortel);
        toets.wag(50);
    }
    // Gives false for a closed dialog and also for a name that is not found. A check that a dialog
    // is closed therefore needs a check that the same name was open before it.
    bool oop(const char *naam) const
    {
        auto *objek = wortel->findChild<QObject *>(QLatin1String(naam));
        return objek && objek->property("visible").toBool();
    }
    // The button is searched for from the dialog's `contentItem`, so button names need to be
    // unique only within one dialog: both `foutverslag` and `merkBetaal` have an `afwys`. A failed
    // ASSERT returns from this helper only; the calling test carries on.
    void klikIn(const char *dialoog, const char *knoppie)
    {
        auto *d = wortel->findChild<QObject *>(QLatin1String(dialoog));
        ASSERT_TRUE(d);
        auto *inhoud = d->property("contentItem").value<QQuickItem *>();
        ASSERT_TRUE(inhoud);
        QQuickItem *k = inhoud->findChild<QQuickItem *>(QLatin1String(knoppie));
        ASSERT_TRUE(k);
        toets.klik(k);
        toets.wag(50);
    }
    // Members are destroyed from the bottom up: `toets` with the loaded QML first, then the route
    // table, then `f`, whose objects the table was built from. Keep this order.
    FopKlok klok;
    Foon f;
    std::unique_ptr<ui::app::SkermTabel> skerms;
    QmlVas toets;
    QQuickItem *wortel = nullptr;
};

TEST_F(AppToets, RoutesWithoutAScreenFallBackHome)
{
    f.app->navigasie().push(QStringLiteral("bestaan-nie"));
    // The push itself takes an unknown route, so the stack is 2 at once. The drop back to 1 comes
    // later, hence the wait.
    EXPECT_EQ(f.app->navigasie().stapel().size(), 2);
    EXPECT_TRUE(wagTot([&] { return f.app->navigasie().stapel().size() == 1; }));
}

TEST_F(AppToets, EscapeAndTheMouseBackButtonPopOnlyWithTwoRoutes)
{
    // Replace a screenless route's fallback: keep the stack by pushing known routes twice.
    f.app->navigasie().stel({QStringLiteral("tip"), QStringLiteral("tip")});
    toets.wag(20);
    QTest::keyClick(toets.venster(), Qt::Key_Escape);
    toets.wag(20);
    EXPECT_EQ(f.app->navigasie().stapel(), QStringList{QStringLiteral("tip")});
    // One route is left now, so this Escape must leave the stack as it is.
    QTest::keyClick(toets.venster(), Qt::Key_Escape);
    EXPECT_EQ(f.app->navigasie().stapel(), QStringList{QStringLiteral("tip")});
    f.app->navigasie().stel({QStringLiteral("tip"), QStringLiteral("tip")});
    toets.wag(20);
    QTest::mouseClick(toets.venster(), Qt::BackButton, {}, {20, 400});
    toets.wag(20);
    EXPECT_EQ(f.app->navigasie().stapel(), QStringList{QStringLiteral("tip")});
}

TEST_F(AppToets, CrashReportThenWhatsNewAndTheOfferBesideThem)
{
    f.toestand.setFoutverslag(QStringLiteral("verslag"));
    f.toestand.setKnipbordVoorstel(Codec::encodeBill(rekening()));
    toets.wag(50);
    // Set while the crash report is still open, so it has to wait: `watsNuutOop` is false below
    // and becomes true only once the report has been dismissed.
    f.toestand.setWatsNuut(true);
    toets.wag(50);
    EXPECT_TRUE(oop("foutverslag"));
    EXPECT_TRUE(oop("voorstel"));
    EXPECT_FALSE(f.app->dialoe().watsNuutOop());
    // Escape goes to the dialog on top: the offer, which remembers the code.
    QTest::keyClick(toets.venster(), Qt::Key_Escape);
    toets.wag(50);
    EXPECT_EQ(f.toestand.knipbordVoorstel(), std::nullopt);
    EXPECT_TRUE(f.algemeen.contains(QStringLiteral("knipbordKode")));
    EXPECT_FALSE(oop("voorstel"));
    EXPECT_TRUE(oop("foutverslag"));
    // A count and not a flag, so a signal sent twice fails as well.
    int klaar = 0;
    QObject::connect(&f.app->dialoe(), &DialoogRy::verslagKlaar, [&] { ++klaar; });
    klikIn("foutverslag", "afwys");
    EXPECT_EQ(klaar, 1);
    EXPECT_EQ(f.toestand.foutverslag(), std::nullopt);
    EXPECT_FALSE(oop("foutverslag"));
    EXPECT_TRUE(f.app->dialoe().watsNuutOop());
}

TEST_F(AppToets, OfferOpenJoinsTheBill)
{
    f.stelNaam(QStringLiteral("Sipho"));
    f.toestand.setKnipbordVoorstel(Codec::encodeBill(rekening()));
    toets.wag(50);
    ASSERT_TRUE(oop("voorstel"));
    klikIn("voorstel", "bevestig");
    EXPECT_TRUE(f.split.guestBill());
    EXPECT_EQ(f.app->instellings().modus(), Modus::TAFEL);
    EXPECT_FALSE(oop("voorstel"));
}

TEST_F(AppToets, MarkAsPaidAndUpdateDialogs)
{
    f.stelNaam(QStringLiteral("Thandi"));
    const TableBill b = f.gasheer();
    SettledBill s = afhandeling(b.sessionId);
    f.app->gasheer().afgehandel(s);
    // Changed only after the host has settled with the unpaid version. The code that comes in next
    // differs from the stored bill in this one field, and that brings up the dialog.
    s.people[1].paid = true;
    f.app->inname().verwerk(SettledCodec::encode(s));
    toets.wag(50);
    ASSERT_TRUE(oop("merkBetaal"));
    klikIn("merkBetaal", "afwys");
    EXPECT_FALSE(f.app->dialoe().merkBetaalOop());
    EXPECT_FALSE(f.history.get(QStringLiteral("GASHEER:") + b.sessionId)->settled->people[1].paid);
    // Dismissing left the stored bill unpaid, so the same code must bring the question up again;
    // this time confirming it writes `paid` to the history.
    f.app->inname().verwerk(SettledCodec::encode(s));
    toets.wag(50);
    klikIn("merkBetaal", "bevestig");
    EXPECT_TRUE(f.history.get(QStringLiteral("GASHEER:") + b.sessionId)->settled->people[1].paid);
}

// The payment-details dialog in the narrowest window: every line wraps inside it (a long
// number anywhere) and both buttons stay inside, one above the other where they must.
TEST_F(AppToets, PaymentDetailsDialogKeepsEveryLineAndButtonInside)
{
    EXPECT_TRUE(QDir().mkpath(QStringLiteral(APP_SKOTE)));
    toets.venster()->resize(360, 760);
    // Window and root item get the same width, the 360 that the dialog's right edge is held to
    // below.
    toets.wortel()->setSize({360, 760});
    f.stelNaam(QStringLiteral("Sipho"));
    TableBill b = rekening();
    b.betaalInfo = {QStringLiteral("Betaal aan Thandi Mokoena-Vermeulen"),
                    QStringLiteral("Standard Bank · Rek 123456789012 · Tak 051001"),
                    QStringLiteral("Selfoon (PayShap/e-Wallet): 082 123 4567")};
    f.split.joinTable(b);
    SettledBill s = afhandeling();
    // These lines differ from the ones in `b`. Since `reels` counts matches with the settled bill,
    // a dialog still showing the joined bill's lines would give 0 and not 3.
    s.betaalInfo = {QStringLiteral("Pay Thandi Mokoena-Vermeulen"),
                    QStringLiteral("Standard Bank · Acc 98765432109876543210 · Branch 051001"),
                    QStringLiteral("Cell (PayShap/e-Wallet): 082 765 4321")};
    f.app->inname().verwerk(SettledCodec::encode(s));
    // The dialog is opened once and stays open, so language and theme change underneath it in all
    // four combinations.
    for (const Taal taal : {Taal::AF, Taal::EN}) {
        for (const bool donker : {false, true}) {
            Taalstaat::instance().setHuidige(taal);
            f.app->instellings().stelTema(donker ? TemaKeuse::DONKER : TemaKeuse::LIG);
            toets.wag(50);
            auto *d = wortel->findChild<QObject *>(QStringLiteral("betaal"));
            ASSERT_TRUE(d && d->property("visible").toBool());
            auto *inhoud = d->property("contentItem").value<QQuickItem *>();
            ASSERT_TRUE(inhoud);
            // Scene coordinates, so that items nested at different depths can be compared with the
            // same edge.
            const QRectF binne = inhoud->mapRectToScene(QRectF(0, 0, inhoud->width(), inhoud->height()));
            EXPECT_LE(binne.right(), 360);
            int reels = 0;
            QList<QQuickItem *> items;
            // Walks the visual tree, which can differ from the QObject tree that findChild
            // searches. It is a std::function because the lambda has to call itself by name.
            const std::function<void(QQuickItem *)> onder = [&](QQuickItem *item) {
                for (QQuickItem *k : item->childItems()) {
                    items << k;
                    onder(k);
                }
            };
            onder(inhoud);
            for (QQuickItem *i : std::as_const(items)) {
                // The focus ring, drawn just outside the control that has the focus, is no line.
                if (!i->isVisible() || i->width() <= 0 || i->objectName() == QLatin1String("fokusRing"))
                    continue;
                const QRectF r = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
                SCOPED_TRACE(i->property("text").toString().toStdString());
                EXPECT_LE(r.right(), binne.right() + 0.5);
                if (i->inherits("QQuickText")) {
                    // An unwrapped text can paint past an item that itself fits, so the painted
                    // width is checked apart from the item's right edge.
                    EXPECT_LE(i->property("contentWidth").toReal(), i->width() + 0.5);
                    reels += s.betaalInfo.contains(i->property("text").toString()) ? 1 : 0;
                }
            }
            EXPECT_EQ(reels, 3);
            const QString naam = QStringLiteral(APP_SKOTE "/betaal-%1-%2.png")
                                     .arg(taal == Taal::AF ? QStringLiteral("af") : QStringLiteral("en"),
                                          donker ? QStringLiteral("donker") : QStringLiteral("lig"));
            brenvala::test::skoot(toets, naam, donker, {}, 0); // under the dialog's shade
        }
    }
    // The language sits in a shared instance that outlives the fixture, so it is put back for the
    // tests that follow.
    Taalstaat::instance().setHuidige(Taal::AF);
}

} // namespace

namespace {

TEST_F(AppToets, TheHomeRouteShowsTheTipScreenWiredToTheShell)
{
    auto *skerm = wortel->findChild<QObject *>(QStringLiteral("skerm:tip"));
    ASSERT_TRUE(skerm);
    auto *tip = skerm->property("item").value<QObject *>();
    ASSERT_TRUE(tip);
    QStringList gesien;
    // Context object of the connection. Declared after `gesien`, it is destroyed first, which cuts
    // the connection before the list the lambda writes to is gone.
    QObject hoorder;
    QObject::connect(&f.app->navigasie(), &Navigasie::stapelChanged, &hoorder,
                     [&] { gesien << f.app->navigasie().roete(); });
    auto *model = tip->property("model").value<QObject *>();
    ASSERT_TRUE(model);
    QMetaObject::invokeMethod(model, "instellings");
    // Looks at the first route recorded, not the current one, so later stack changes don't matter.
    // On an empty list `value(0)` gives an empty string and the check simply fails.
    EXPECT_EQ(gesien.value(0), QStringLiteral("instellings"));
    QMetaObject::invokeMethod(model, "kiesModus", Q_ARG(int, 1));
    toets.wag(20);
    EXPECT_EQ(model->property("modus").toInt(), 1);
    // The mode goes in as the number 1 but is stored by name.
    EXPECT_EQ(f.algemeen.getString(QStringLiteral("modus"), std::nullopt), QStringLiteral("TAFEL"));
    QMetaObject::invokeMethod(model, "btwIngesluitGekies", Q_ARG(bool, false));
    EXPECT_FALSE(f.app->instellings().btwIngesluit());
    EXPECT_FALSE(model->property("btwIngesluit").toBool());
    // The home page lives while "tip" is on the stack: it comes back as it was.
    f.app->navigasie().terug();
    ASSERT_TRUE(wagTot([&] { return f.app->navigasie().stapel().size() == 1; }));
    // Turns null when the page is deleted, which tells the kept page from a new one that happens
    // to get the same address.
    QPointer<QObject> bewaar(tip);
    tip->setProperty("objectName", QStringLiteral("dieselfde"));
    // `tip-ander` has no screen, so the stack shrinks to `tip` again without `tip` ever having
    // left it.
    f.app->navigasie().stel({QStringLiteral("tip"), QStringLiteral("tip-ander")});
    ASSERT_TRUE(wagTot([&] { return f.app->navigasie().stapel().size() == 1; }));
    // Long enough to give a delayed removal of the page time to happen before the pointer is
    // checked.
    toets.wag(700);
    ASSERT_TRUE(bewaar);
    EXPECT_EQ(skerm->property("item").value<QObject *>(), tip);
    EXPECT_TRUE(skerm->parent()->property("visible").toBool());
}

} // namespace

namespace {

// Every row of the route table: its screen file is in the module and loads with the
// model the row makes. A screen that moves or breaks fails here.
TEST(SkermTabelToets, EveryScreenLoadsWithItsModel)
{
    FopKlok klok;
    Foon f;
    f.maak(std::nullopt);
    const ui::app::SkermTabel tabel(ui::app::SkermTabel::standaard({*f.app, f.toestel, f.split, f.history, f.profiel}));
    // With an empty table the loop below would pass without testing anything.
    ASSERT_FALSE(tabel.rye().isEmpty());
    for (const ui::app::SkermTabel::Ry &ry : tabel.rye()) {
        SCOPED_TRACE(ry.leer.toStdString());
        const QUrl bron = ui::app::SkermTabel::moduleUrl(ry.leer);
        // QFile wants a resource path with a leading colon, which the path of a URL lacks:
        // /x/TipScreen.qml becomes :/x/TipScreen.qml.
        ASSERT_TRUE(QFile::exists(u':' + bron.path()));
        QmlVas toets;
        QQmlComponent komponent(&toets.engine(), bron);
        ASSERT_TRUE(komponent.isReady()) << komponent.errorString().toStdString();
        // Declared before `skerm` and so destroyed after it: whatever it owns outlives the screen
        // that uses it.
        QObject houer;
        QObject *model = ry.model(RoeteTreffer{ry.soort, {}}, &houer);
        ASSERT_TRUE(model);
        // Initial properties are set before the component is completed, so the screen's bindings
        // find the model from the start. The caller owns the created object.
        std::unique_ptr<QObject> skerm(
            komponent.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model)}}));
        ASSERT_TRUE(skerm) << komponent.errorString().toStdString();
        EXPECT_EQ(skerm->property("model").value<QObject *>(), model);
    }
    EXPECT_EQ(tabel.bron(QStringLiteral("tip")), ui::app::SkermTabel::moduleUrl(QStringLiteral("tip/TipScreen.qml")));
    // A route without a row has no screen: the root screen falls back home.
    EXPECT_TRUE(tabel.bron(QStringLiteral("bestaan-nie")).isEmpty());
    EXPECT_EQ(tabel.maakModel(QStringLiteral("bestaan-nie"), nullptr), nullptr);
}

} // namespace
