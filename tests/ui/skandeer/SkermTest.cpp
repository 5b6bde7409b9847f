#include "AppLaai.h"
#include "Skoot.h"

#include "core/split/StrokieLeser.h"
#include "ui/app/SkermTabel.h"
#include "ui/kit/Kleur.h"
#include "ui/skandeer/SkandeerModel.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

const QString NBSP = QStringLiteral("\u00a0");

// A photo reader that records its launches; the test ends a reading itself.
class ToetsLeser final : public StrokieLeser
{
public:
    void kamera() override { ++kameras; }
    void galery() override { ++galerye; }
    int kameras = 0;
    int galerye = 0;
};

// The whole app offscreen, over the real stores and shell in memory.
class SkandeerSkerm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EXPECT_TRUE(QDir().mkpath(QStringLiteral(SKANDEER_SKOTE)));
        f.maak(std::nullopt);
        f.stelNaam(QStringLiteral("Thandi"));
        ui::skerm::SkermBronne bronne{*f.app, f.toestel, f.split, f.history, f.profiel};
        bronne.strokieLeser = &leser;
        skerms = std::make_unique<ui::app::SkermTabel>(ui::app::SkermTabel::standaard(bronne));
        wortel = laaiApp(toets, f, *skerms);
        ASSERT_TRUE(wortel);
        toets.wag(50);
    }
    void TearDown() override { ui::kit::Kleur::instance()->setDonker(false); }

    // Every visible item of that name, in tree order.
    QList<QQuickItem *> alle(const QString &naam) const
    {
        QList<QQuickItem *> uit;
        for (QQuickItem *i : toets.items())
            if (i->objectName() == naam && i->isVisible())
                uit << i;
        return uit;
    }
    QQuickItem *sigbaar(const QString &naam) const
    {
        const auto lys = alle(naam);
        return lys.isEmpty() ? nullptr : lys.first();
    }
    // The text input inside a kit field.
    static QQuickItem *invoer(QQuickItem *veld)
    {
        return veld ? veld->findChild<QQuickItem *>(QStringLiteral("invoer")) : nullptr;
    }
    // A screenshot in both palettes.
    void skiet(const QString &naam)
    {
        // Let a page's slide-in settle first.
        toets.wag(700);
        QImage prente[2];
        for (const bool donker : {false, true}) {
            ui::kit::Kleur::instance()->setDonker(donker);
            // The mode switch's fill follows a palette change in an animation.
            toets.wag(250);
            const QString leer =
                QStringLiteral(SKANDEER_SKOTE "/%1-%2.png").arg(naam, donker ? u"donker"_qs : u"lig"_qs);
            prente[donker] = brenvala::test::skoot(toets, leer, donker);
        }
        EXPECT_GT(brenvala::test::verskil(prente[0], prente[1]), 0.5) << "the palette changed little";
        ui::kit::Kleur::instance()->setDonker(false);
        toets.wag(10);
    }
    bool wagTot(const std::function<bool()> &klaar)
    {
        for (int i = 0; i < 100 && !klaar(); ++i)
            toets.wag(10);
        return klaar();
    }

    FopKlok klok;
    Foon f;
    ToetsLeser leser;
    std::unique_ptr<ui::app::SkermTabel> skerms;
    QmlVas toets;
    QQuickItem *wortel = nullptr;
};

TEST_F(SkandeerSkerm, FromTheTableHubToTheTable)
{
    // The tip screen's header slot holds the mode switch; table mode shows the hub.
    QQuickItem *tafel = sigbaar(QStringLiteral("modusTafel"));
    ASSERT_TRUE(tafel);
    toets.klik(tafel);
    toets.wag(50);
    ASSERT_TRUE(wagTot([&] { return sigbaar(QStringLiteral("tafelHub")) != nullptr; }));
    EXPECT_EQ(f.app->instellings().modusInt(), 1);
    EXPECT_FALSE(sigbaar(QStringLiteral("privaat")));
    skiet(QStringLiteral("hub"));

    // The host card's start button opens the scan screen on its start panel.
    toets.klik(sigbaar(QStringLiteral("gasheerBegin")));
    ASSERT_TRUE(wagTot([&] { return sigbaar(QStringLiteral("begin")) != nullptr; }));
    toets.wag(700); // the page slides in
    EXPECT_EQ(f.app->navigasie().stapel(), (QStringList{QStringLiteral("tip"), QStringLiteral("skandeer")}));
    EXPECT_FALSE(sigbaar(QStringLiteral("voet")));
    EXPECT_FALSE(sigbaar(QStringLiteral("gooiWeg")));
    skiet(QStringLiteral("begin"));

    // The photo buttons go to the reader; while it reads, only the reading panel shows.
    toets.klik(sigbaar(QStringLiteral("neemFoto")));
    toets.klik(sigbaar(QStringLiteral("kiesGalery")));
    EXPECT_EQ(leser.kameras, 1);
    EXPECT_EQ(leser.galerye, 1);
    f.split.setLeesBesig(true);
    ASSERT_TRUE(wagTot([&] { return sigbaar(QStringLiteral("lees")) != nullptr; }));
    EXPECT_FALSE(sigbaar(QStringLiteral("begin")));
    skiet(QStringLiteral("lees"));
    f.split.setLeesBesig(false);
    ASSERT_TRUE(wagTot([&] { return sigbaar(QStringLiteral("begin")) != nullptr; }));

    // Typed by hand: two items and a name.
    toets.klik(sigbaar(QStringLiteral("tikSelf")));
    ASSERT_TRUE(wagTot([&] { return sigbaar(QStringLiteral("voegBy")) != nullptr; }));
    toets.klik(sigbaar(QStringLiteral("voegBy")));
    ASSERT_TRUE(wagTot([&] { return alle(QStringLiteral("itemNaam")).size() == 2; }));
    const auto name = alle(QStringLiteral("itemNaam"));
    const auto pryse = alle(QStringLiteral("itemPrys"));
    toets.tik(invoer(name[0]), QStringLiteral("Burger"));
    toets.tik(invoer(pryse[0]), QStringLiteral("120,00"));
    toets.tik(invoer(name[1]), QStringLiteral("Bier"));
    toets.tik(invoer(pryse[1]), QStringLiteral("45,5"));
    QQuickItem *naam = sigbaar(QStringLiteral("naam"));
    ASSERT_TRUE(naam);
    toets.klik(naam);
    // Start from an empty name field, as a host would after clearing it.
    f.split.setName(QString());
    toets.wag(10);
    toets.tik(invoer(naam), QStringLiteral("Thandi"));
    toets.wag(30);
    ASSERT_EQ(f.split.draft().size(), 2);
    EXPECT_EQ(f.split.draft().at(0).name, QStringLiteral("Burger"));
    EXPECT_EQ(f.split.draft().at(1).priceText, QStringLiteral("45,5"));
    EXPECT_EQ(f.split.myName(), QStringLiteral("Thandi"));

    // The total strip shows the sum; with no total read, no warning.
    QQuickItem *som = sigbaar(QStringLiteral("som"));
    ASSERT_TRUE(som);
    EXPECT_EQ(som->property("text").toString(), QStringLiteral("R") + NBSP + QStringLiteral("165,50"));
    EXPECT_FALSE(sigbaar(QStringLiteral("waarskuwing")));
    EXPECT_TRUE(sigbaar(QStringLiteral("gooiWeg")));
    // Nothing focused, so that the screenshot shows no cursor.
    wortel->forceActiveFocus();
    skiet(QStringLiteral("konsep"));

    // The row's ✕ removes its line without asking.
    toets.klik(alle(QStringLiteral("itemVerwyder")).at(1));
    ASSERT_TRUE(wagTot([&] { return f.split.draft().size() == 1; }));
    EXPECT_FALSE(sigbaar(QStringLiteral("skandeerGooiWegDialoog")));
    toets.klik(sigbaar(QStringLiteral("voegBy")));
    ASSERT_TRUE(wagTot([&] { return alle(QStringLiteral("itemPrys")).size() == 2; }));
    toets.tik(invoer(alle(QStringLiteral("itemNaam")).at(1)), QStringLiteral("Bier"));
    toets.tik(invoer(alle(QStringLiteral("itemPrys")).at(1)), QStringLiteral("45,5"));

    // Send: the bill goes to the table and the host table opens in the scan screen's place.
    QStringList roetes;
    QObject::connect(&f.app->navigasie(), &Navigasie::stapelChanged, wortel,
                     [&] { roetes << f.app->navigasie().stapel().join(QLatin1Char('/')); });
    toets.klik(sigbaar(QStringLiteral("stuur")));
    toets.wag(50);
    ASSERT_TRUE(f.split.hostBill());
    EXPECT_EQ(f.split.hostBill()->totalCents(), 16550);
    EXPECT_EQ(f.split.hostBill()->hostName, QStringLiteral("Thandi"));
    ASSERT_FALSE(roetes.isEmpty());
    EXPECT_EQ(roetes.first(), QStringLiteral("tip/tafel"));
    toets.wag(300);
    EXPECT_EQ(f.app->navigasie().stapel(), (QStringList{QStringLiteral("tip"), QStringLiteral("tafel")}));
}

TEST_F(SkandeerSkerm, LockedListUnlocksAtOnceAndReadingsWarnOfTheBillsTotal)
{
    f.split.setScanned({{QStringLiteral("Pizza"), 15000, 1, false}, {QStringLiteral("Cola"), 3000, 2, false}}, 19000);
    f.split.sendToTable(BtwInstelling{1500, true}, {});
    f.split.upsertClaim(Claim{f.split.hostBill()->sessionId, QStringLiteral("Sipho"), {0}, {}, {}});
    f.app->navigasie().push(QStringLiteral("skandeer"));
    ASSERT_TRUE(wagTot([&] { return sigbaar(QStringLiteral("geslote")) != nullptr; }));
    toets.wag(700); // the page slides in
    // Locked: read-only lines, no scan-again link, no add button.
    EXPECT_EQ(alle(QStringLiteral("leesLyn")).size(), 2);
    EXPECT_FALSE(sigbaar(QStringLiteral("skandeerWeer")));
    EXPECT_FALSE(sigbaar(QStringLiteral("voegBy")));
    EXPECT_TRUE(alle(QStringLiteral("itemNaam")).isEmpty());
    QQuickItem *waarskuwing = sigbaar(QStringLiteral("waarskuwing"));
    ASSERT_TRUE(waarskuwing);
    EXPECT_TRUE(waarskuwing->property("text").toString().startsWith(QStringLiteral("Die rekening sê R") + NBSP
                                                                    + QStringLiteral("190,00")));
    skiet(QStringLiteral("geslote"));

    toets.klik(sigbaar(QStringLiteral("ontsluit")));
    ASSERT_TRUE(wagTot([&] { return !sigbaar(QStringLiteral("geslote")); }));
    EXPECT_FALSE(f.split.hostBill());
    EXPECT_TRUE(f.split.claims().isEmpty());
    EXPECT_EQ(alle(QStringLiteral("itemNaam")).size(), 2);
    EXPECT_TRUE(sigbaar(QStringLiteral("skandeerWeer")));

    // The discard question: cancel keeps everything; confirm empties the draft.
    toets.klik(sigbaar(QStringLiteral("gooiWeg")));
    ASSERT_TRUE(
        wagTot([&] { return wortel->findChild<QObject *>(QStringLiteral("skandeerGooiWegDialoog")) != nullptr; }));
    auto *dialoog = wortel->findChild<QObject *>(QStringLiteral("skandeerGooiWegDialoog"));
    auto *inhoud = dialoog->property("contentItem").value<QQuickItem *>();
    toets.klik(inhoud->findChild<QQuickItem *>(QStringLiteral("bevestig")));
    ASSERT_TRUE(wagTot([&] { return f.split.draft().isEmpty(); }));
    EXPECT_TRUE(wagTot([&] { return sigbaar(QStringLiteral("begin")) != nullptr; }));
}

TEST_F(SkandeerSkerm, RowUnitsSplitAndShareWithEveryone)
{
    f.split.setScanned({{QStringLiteral("Bier"), 4550, 1, false}, {QStringLiteral("Afslag"), -1000, 1, false}},
                       std::nullopt);
    f.app->navigasie().push(QStringLiteral("skandeer"));
    ASSERT_TRUE(wagTot([&] { return alle(QStringLiteral("itemStuks")).size() == 2; }));
    // Taps land where the page rests once it has slid in.
    toets.wag(700);
    // One unit: "−" is off and there is no split link; a discount offers no sharing.
    QQuickItem *stuks = alle(QStringLiteral("itemStuks")).at(0);
    EXPECT_FALSE(stuks->findChild<QQuickItem *>(QStringLiteral("minder"))->isEnabled());
    EXPECT_TRUE(alle(QStringLiteral("itemVerdeel")).isEmpty());
    EXPECT_EQ(alle(QStringLiteral("almal")).size(), 1);

    toets.klik(stuks->findChild<QQuickItem *>(QStringLiteral("meer")));
    ASSERT_TRUE(wagTot([&] { return f.split.draft().at(0).qty == 2; }));
    EXPECT_EQ(stuks->findChild<QQuickItem *>(QStringLiteral("etiket"))->property("text").toString(),
              QStringLiteral("2 stuks"));
    ASSERT_TRUE(wagTot([&] { return alle(QStringLiteral("itemVerdeel")).size() == 1; }));

    // One tap on the share row flips the line once.
    toets.klik(alle(QStringLiteral("almal")).at(0));
    ASSERT_TRUE(wagTot([&] { return f.split.draft().at(0).almal; }));
    toets.wag(20);
    EXPECT_TRUE(f.split.draft().at(0).almal);

    toets.klik(alle(QStringLiteral("itemVerdeel")).at(0));
    ASSERT_TRUE(wagTot([&] { return f.split.draft().size() == 3; }));
    EXPECT_EQ(f.split.draft().at(0).qty, 1);
    EXPECT_EQ(f.split.draft().at(1).qty, 1);
}

TEST_F(SkandeerSkerm, HubDiscardAsksAndCancelKeepsTheBill)
{
    f.split.setScanned({{QStringLiteral("Pizza"), 15000, 1, false}}, std::nullopt);
    toets.klik(sigbaar(QStringLiteral("modusTafel")));
    ASSERT_TRUE(wagTot([&] { return sigbaar(QStringLiteral("gasheerGooiWeg")) != nullptr; }));
    f.split.joinTable(rekening());
    toets.wag(20);
    skiet(QStringLiteral("hub-aan-die-gang"));
    const auto knoppie = [&](const char *dialoog, const char *naam) -> QQuickItem * {
        auto *d = wortel->findChild<QObject *>(QLatin1String(dialoog));
        auto *inhoud = d ? d->property("contentItem").value<QQuickItem *>() : nullptr;
        return inhoud ? inhoud->findChild<QQuickItem *>(QLatin1String(naam)) : nullptr;
    };
    toets.klik(sigbaar(QStringLiteral("gasheerGooiWeg")));
    ASSERT_TRUE(wagTot([&] { return knoppie("hubGooiWegDialoog", "kanselleer") != nullptr; }));
    toets.klik(knoppie("hubGooiWegDialoog", "kanselleer"));
    ASSERT_TRUE(wagTot([&] { return wortel->findChild<QObject *>(QStringLiteral("hubGooiWegDialoog")) == nullptr; }));
    EXPECT_EQ(f.split.draft().size(), 1);

    toets.klik(sigbaar(QStringLiteral("gasheerGooiWeg")));
    ASSERT_TRUE(wagTot([&] { return knoppie("hubGooiWegDialoog", "bevestig") != nullptr; }));
    toets.klik(knoppie("hubGooiWegDialoog", "bevestig"));
    ASSERT_TRUE(wagTot([&] { return f.split.draft().isEmpty(); }));
    EXPECT_TRUE(wagTot([&] { return sigbaar(QStringLiteral("gasheerBegin")) != nullptr; }));
}

// Leaving the table from the hub asks first and says what goes: the picks on this computer.
TEST_F(SkandeerSkerm, HubLeaveAsksAndSaysWhatIsDeleted)
{
    f.split.joinTable(rekening());
    toets.klik(sigbaar(QStringLiteral("modusTafel")));
    ASSERT_TRUE(wagTot([&] { return sigbaar(QStringLiteral("gasVerlaat")) != nullptr; }));
    toets.klik(sigbaar(QStringLiteral("gasVerlaat")));
    const auto deel = [&](const char *naam) -> QQuickItem * {
        auto *d = wortel->findChild<QObject *>(QStringLiteral("hubVerlaatDialoog"));
        auto *inhoud = d ? d->property("contentItem").value<QQuickItem *>() : nullptr;
        return inhoud ? inhoud->findChild<QQuickItem *>(QLatin1String(naam)) : nullptr;
    };
    ASSERT_TRUE(wagTot([&] { return deel("teks") != nullptr; }));
    EXPECT_EQ(deel("teks")->property("text").toString(),
              QStringLiteral("Jou keuses vir hierdie rekening word op hierdie rekenaar uitgevee. Jy kan weer aansluit "
                             "met die QR-kode of boodskap."));
    toets.klik(deel("kanselleer"));
    ASSERT_TRUE(wagTot([&] { return wortel->findChild<QObject *>(QStringLiteral("hubVerlaatDialoog")) == nullptr; }));
    EXPECT_TRUE(f.split.guestBill());
}

} // namespace
