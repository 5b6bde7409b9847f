/*
 * Runs the whole app in a test window and works the settings and profile screens by mouse,
 * keyboard and clipboard, then checks the settings, the stores and what the page shows. The
 * fixture builds the app on the stores of a Foon, and a test can call begin() again to act as a
 * restart on the same data. Helpers find items by object name, scroll them into view and then
 * click or type. The last test takes pictures of both screens for each language and theme.
 */
#include "AppLaai.h"
#include "QmlVas.h"
#include "ShellToets.h"
#include "Skoot.h"
#include "WebBediener.h"

#include "stores/instellings/AlgemeneInstellings.h"
#include "ui/app/SkermTabel.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

class InstellingsSkerm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The server's answer is set before begin(), which hands its address to the app and starts
        // it.
        web.status = 404;
        EXPECT_TRUE(QDir().mkpath(QStringLiteral(INSTELLINGS_SKOTE)));
        begin();
    }
    // The language outlives the fixture, as it belongs to the process; left in English it would
    // break the Afrikaans texts expected by the next test.
    void TearDown() override { Taalstaat::instance().setHuidige(Taal::AF); }

    // Starts (or restarts) the app on the phone's stores and shows it.
    void begin()
    {
        // Taken down from the outside in: `wortel` points into the window's items, the window
        // shows screens from the table, and the table was made with a reference to the app.
        // Resetting the app first would leave the others pointing at something gone. `f` itself
        // stays, and its stores with it, which is what makes a second call a restart.
        wortel = nullptr;
        toets.reset();
        skerms.reset();
        f.app.reset();
        f.maak(QStringLiteral("http://127.0.0.1:9"), true, web.oorsprong());
        skerms = std::make_unique<ui::app::SkermTabel>(
            ui::app::SkermTabel::standaard({*f.app, f.toestel, f.split, f.history, f.profiel}));
        toets = std::make_unique<QmlVas>(QSize{393, 852});
        wortel = laaiApp(*toets, f, *skerms);
        ASSERT_TRUE(wortel);
        toets->wag(30);
    }

    Navigasie &nav() { return f.app->navigasie(); }

    // Looks the item up again on every try, since a page that has just been pushed may not have
    // made its items yet. Null means that the last try found nothing of that name.
    QQuickItem *sigbaar(const QString &naam)
    {
        QQuickItem *gevind = nullptr;
        wagTot([&] {
            gevind = toets->vind(naam);
            return gevind && gevind->isVisible();
        });
        return gevind;
    }
    // The scrolling body of the page that holds `item`.
    static QQuickItem *lyfVan(QQuickItem *item)
    {
        for (QQuickItem *i = item; i; i = i->parentItem())
            if (i->objectName() == QStringLiteral("lyf"))
                return i;
        return nullptr;
    }
    void wys(QQuickItem *item)
    {
        // Scroll the page's body so the item is on screen.
        QQuickItem *lyf = lyfVan(item);
        if (!lyf)
            return;
        // Measured against the content item, not the window, so the result doesn't depend on how
        // far the page is scrolled already.
        const qreal y = item->mapToItem(lyf->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
        // The max keeps the upper bound from going below zero when the content is shorter than the
        // page, as std::clamp needs its bounds in order. With content of 1500 and a body of 700
        // the limit is 800: an item at 1000 would want 920 and gets 800, and one at 50 gets 0.
        const qreal maks = std::max(0.0, lyf->property("contentHeight").toReal() - lyf->height());
        lyf->setProperty("contentY", std::clamp(y - 80, 0.0, maks));
        toets->wag();
    }
    // A failed ASSERT leaves only this helper; the calling test goes on to its next line with the
    // failure recorded.
    void klik(const QString &naam)
    {
        QQuickItem *item = sigbaar(naam);
        ASSERT_TRUE(item) << naam.toStdString();
        wys(item);
        toets->klik(item);
        toets->wag();
    }
    // Returns the text input inside a named field. It reports a missing field as null instead of
    // asserting, because ASSERT works only in functions that return void.
    QQuickItem *invoer(const QString &naam)
    {
        QQuickItem *item = sigbaar(naam);
        if (!item)
            return nullptr;
        wys(item);
        return item->findChild<QQuickItem *>(QStringLiteral("invoer"));
    }
    // Replaces a field's text by typing, as a user would.
    void tik(const QString &naam, const QString &teks)
    {
        // Select all and Backspace go through the keyboard, so emptying the field is an edit of
        // its own, and each character typed after it is another. In the rate field this means that
        // values on the way, such as the 7 of 75, are really put in force.
        QQuickItem *i = invoer(naam);
        ASSERT_TRUE(i) << naam.toStdString();
        i->forceActiveFocus();
        QTest::keyClick(toets->venster(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(toets->venster(), Qt::Key_Backspace);
        toets->tik(i, teks);
    }
    void plak(const QString &naam, const QString &teks)
    {
        // The text is pasted over the selection without emptying the field first. The model thus
        // judges the whole text at once, with no shorter value accepted on the way, which is the
        // difference from tik().
        QQuickItem *i = invoer(naam);
        ASSERT_TRUE(i) << naam.toStdString();
        i->forceActiveFocus();
        QTest::keyClick(toets->venster(), Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(teks);
        QTest::keyClick(toets->venster(), Qt::Key_V, Qt::ControlModifier);
        toets->wag();
    }
    QString teks(const QString &naam)
    {
        QQuickItem *i = toets->vind(naam);
        return i ? i->property("text").toString() : QStringLiteral("<none>");
    }
    QString veld(const QString &naam)
    {
        QQuickItem *i = toets->vind(naam);
        QQuickItem *in = i ? i->findChild<QQuickItem *>(QStringLiteral("invoer")) : nullptr;
        return in ? in->property("text").toString() : QStringLiteral("<none>");
    }
    // Takes a picture of the page from its top. `op` is any item on the wanted page and serves
    // only to find that page's body, as pages further down the stack may have bodies of their own.
    void skiet(const QString &naam, const QString &op)
    {
        toets->wag(400); // the page's entrance
        QQuickItem *lyf = lyfVan(toets->vind(op));
        if (lyf)
            lyf->setProperty("contentY", 0);
        toets->wag();
        brenvala::test::skoot(*toets, QStringLiteral(INSTELLINGS_SKOTE "/%1.png").arg(naam),
                              ui::kit::Kleur::instance()->donker());
    }

    FopKlok klok;
    // The update check's origin: it answers that there is no news.
    WebBediener web;
    // Declared after `web` and before the table and the window, so at the end the window goes
    // first, then the table, then the app, and the server last.
    Foon f;
    std::unique_ptr<ui::app::SkermTabel> skerms;
    std::unique_ptr<QmlVas> toets;
    QQuickItem *wortel = nullptr;
};

TEST_F(InstellingsSkerm, LanguageAndThemeReachTheWholeApp)
{
    nav().push(QStringLiteral("instellings"));
    ASSERT_TRUE(sigbaar(QStringLiteral("taalEn")));
    EXPECT_TRUE(toets->vind(QStringLiteral("taalAf"))->property("gekies").toBool());
    // One click must arrive in three places: the process-wide language, the stored value "en" and
    // the marks on both cards. The footer shows that texts already on the page change too.
    klik(QStringLiteral("taalEn"));
    EXPECT_EQ(Taalstaat::instance().huidige(), Taal::EN);
    EXPECT_EQ(f.algemeen.getString(AlgemeneInstellings::TAAL, {}).value_or(QString()), QStringLiteral("en"));
    EXPECT_TRUE(toets->vind(QStringLiteral("taalEn"))->property("gekies").toBool());
    EXPECT_FALSE(toets->vind(QStringLiteral("taalAf"))->property("gekies").toBool());
    EXPECT_TRUE(wagTot([&] {
        return teks(QStringLiteral("voet")) == QStringLiteral("No account, no ads. Your data stays on your computer.");
    }));

    EXPECT_FALSE(wortel->property("donker").toBool());
    klik(QStringLiteral("tema_DONKER"));
    EXPECT_EQ(f.app->instellings().tema(), TemaKeuse::DONKER);
    // The store keeps the theme by its name, whereas the language is kept as a short code.
    EXPECT_EQ(f.algemeen.getString(AlgemeneInstellings::TEMA, {}).value_or(QString()), QStringLiteral("DONKER"));
    EXPECT_TRUE(wortel->property("donker").toBool());
    EXPECT_TRUE(toets->vind(QStringLiteral("tema_DONKER"))->property("gekies").toBool());

    // Home follows: its texts are English and dark.
    nav().terug();
    // On the home screen `instellings` is the object name of the control that opens the settings,
    // the same word as the route pushed above.
    ASSERT_TRUE(sigbaar(QStringLiteral("instellings")));
    EXPECT_TRUE(wortel->property("donker").toBool());

    // A restart keeps both.
    begin();
    // Checked before the settings are opened, so the dark theme must come from the store at
    // startup and not from visiting the screen.
    EXPECT_TRUE(wortel->property("donker").toBool());
    klik(QStringLiteral("instellings"));
    ASSERT_TRUE(sigbaar(QStringLiteral("tema_LIG")));
    klik(QStringLiteral("tema_LIG"));
    EXPECT_FALSE(wortel->property("donker").toBool());
    // Back to Afrikaans by way of the screen itself, which also shows that the choice works in
    // both directions after a restart.
    klik(QStringLiteral("taalAf"));
    EXPECT_EQ(Taalstaat::instance().huidige(), Taal::AF);
}

// Each group of choices (language, theme, layout, VAT) is one Tab stop, at its chosen
// card, and the arrows move the choice within it.
TEST_F(InstellingsSkerm, EachGroupOfChoicesIsOneTabStop)
{
    nav().push(QStringLiteral("instellings"));
    QQuickItem *af = sigbaar(QStringLiteral("taalAf"));
    ASSERT_TRUE(af);
    // Starts on the chosen language card with a Tab reason, as if the user had come to it by
    // keyboard.
    af->forceActiveFocus(Qt::TabFocusReason);
    toets->wag();
    // The named control that has the focus (a field's input is named by its field).
    auto fokus = [&] {
        for (QQuickItem *i = toets->venster()->activeFocusItem(); i; i = i->parentItem()) {
            if (!i->objectName().isEmpty() && i->objectName() != QLatin1String("invoer"))
                return i->objectName();
        }
        return QString();
    };
    // The start plus four Tabs gives five stops, one for each group and one for the rate field. A
    // group that let Tab through to its second card would shift every name after it.
    QStringList gesien{fokus()};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(toets->venster(), Qt::Key_Tab);
        toets->wag();
        gesien << fokus();
    }
    EXPECT_EQ(gesien,
              (QStringList{QStringLiteral("taalAf"), QStringLiteral("tema_STELSEL"), QStringLiteral("uitleg0"),
                           QStringLiteral("koers"), QStringLiteral("btwIn")}));
    // From `btwIn` the two steps back pass the rate field and land on `uitleg0`. Down then moves
    // the focus and makes the choice in one go, with no Enter or Space.
    QTest::keyClick(toets->venster(), Qt::Key_Backtab);
    QTest::keyClick(toets->venster(), Qt::Key_Backtab);
    QTest::keyClick(toets->venster(), Qt::Key_Down);
    toets->wag();
    EXPECT_EQ(fokus(), QStringLiteral("uitleg1"));
    EXPECT_EQ(f.app->instellings().uitleg(), Uitleg::KOMPAK);
    QTest::keyClick(toets->venster(), Qt::Key_Down);
    toets->wag();
    EXPECT_EQ(f.app->instellings().uitleg(), Uitleg::SAKREKENAAR);
    // Back to the theme group and forward again: the stop is now the third card, because it is the
    // chosen one, and not the first card of the group.
    QTest::keyClick(toets->venster(), Qt::Key_Backtab);
    QTest::keyClick(toets->venster(), Qt::Key_Tab);
    toets->wag();
    EXPECT_EQ(fokus(), QStringLiteral("uitleg2")) << "the group comes back at its chosen card";
}

TEST_F(InstellingsSkerm, VatRateAndMode)
{
    nav().push(QStringLiteral("instellings"));
    ASSERT_TRUE(sigbaar(QStringLiteral("koers")));
    // A new phone starts at 15 %, and the checks below show that prices include VAT by default.
    EXPECT_EQ(veld(QStringLiteral("koers")), QStringLiteral("15"));
    // Every step of the typing is a rate within the limit (1, 14, then 14,5), so the last one,
    // 1450 hundredths of a percent, is what stays.
    tik(QStringLiteral("koers"), QStringLiteral("14,5"));
    EXPECT_EQ(f.app->instellings().btw(), (BtwInstelling{1450, true}));
    tik(QStringLiteral("koers"), QStringLiteral("15"));
    EXPECT_EQ(f.app->instellings().btw(), (BtwInstelling{1500, true}));
    EXPECT_EQ(f.algemeen.getInt(AlgemeneInstellings::BTW_BP, 0), 1500);
    EXPECT_FALSE(toets->vind(QStringLiteral("teHoog"))->isVisible());

    // Pasted, so no 5 is accepted before the 55. At 5500 it is over the limit of 5000: the field
    // keeps the text and shows the warning, while the settings and the store stay at 1500.
    plak(QStringLiteral("koers"), QStringLiteral("55"));
    EXPECT_TRUE(toets->vind(QStringLiteral("teHoog"))->isVisible());
    EXPECT_EQ(veld(QStringLiteral("koers")), QStringLiteral("55"));
    EXPECT_EQ(f.app->instellings().btw().bp, 1500);
    EXPECT_EQ(f.algemeen.getInt(AlgemeneInstellings::BTW_BP, 0), 1500);
    // Typed over the whole field: the 7 of 75 is in force only while the edit lasts;
    // leaving the field refused puts back the rate it was entered with.
    tik(QStringLiteral("koers"), QStringLiteral("75"));
    EXPECT_EQ(f.app->instellings().btw().bp, 700);
    QTest::keyClick(toets->venster(), Qt::Key_Tab);
    toets->wag();
    EXPECT_EQ(f.app->instellings().btw(), (BtwInstelling{1500, true}));
    EXPECT_EQ(f.algemeen.getInt(AlgemeneInstellings::BTW_BP, 0), 1500);
    EXPECT_EQ(veld(QStringLiteral("koers")), QStringLiteral("75"));
    EXPECT_TRUE(toets->vind(QStringLiteral("teHoog"))->isVisible());
    // A typed letter never stays on screen.
    tik(QStringLiteral("koers"), QStringLiteral("1x2"));
    EXPECT_EQ(veld(QStringLiteral("koers")), QStringLiteral("12"));
    EXPECT_FALSE(toets->vind(QStringLiteral("teHoog"))->isVisible());

    // The edit before this ended on an accepted 12, so leaving the field puts nothing back and the
    // mode goes out together with 1200.
    klik(QStringLiteral("btwUit"));
    EXPECT_EQ(f.app->instellings().btw(), (BtwInstelling{1200, false}));
    EXPECT_TRUE(toets->vind(QStringLiteral("btwUit"))->property("gekies").toBool());
    EXPECT_FALSE(toets->vind(QStringLiteral("btwIn"))->property("gekies").toBool());
}

TEST_F(InstellingsSkerm, InternetSwitchesStopTheLoopAndTheCheck)
{
    // The first check waits for HEK_WAG on the test's own timer, so that time is run forward here.
    // The request itself travels over a real socket, hence the wait for it to arrive.
    f.tyd.verloop(OpdateringKyk::HEK_WAG.count());
    ASSERT_TRUE(wagTot([&] { return web.versoeke == 1; })) << "the first start checks for updates";
    nav().push(QStringLiteral("instellings"));
    ASSERT_TRUE(sigbaar(QStringLiteral("lewendigeTafels")));
    toets->wag(400); // the page's entrance
    EXPECT_TRUE(toets->vind(QStringLiteral("lewendigeTafels"))->property("aan").toBool());
    const QString gasheer = QUrl(web.oorsprong()).host();
    // The switch's text names the host of the update origin alone, without scheme or port.
    EXPECT_TRUE(toets->vind(QStringLiteral("lewendigeTafels"))
                    ->property("teks")
                    .toString()
                    .contains(QStringLiteral(", via ") + gasheer + QStringLiteral(". End")));

    klik(QStringLiteral("lewendigeTafels"));
    EXPECT_FALSE(f.app->instellings().lewendig());
    EXPECT_FALSE(f.app->lus().lusLoop());
    EXPECT_FALSE(toets->vind(QStringLiteral("lewendigeTafels"))->property("aan").toBool());
    // The default passed here is true, so a false answer proves that the choice was written. The
    // same holds for the update check below.
    EXPECT_FALSE(f.algemeen.getBoolean(AlgemeneInstellings::LEWENDIG, true));

    klik(QStringLiteral("opdateringKyk"));
    EXPECT_FALSE(f.app->instellings().opdateringKyk());
    EXPECT_FALSE(f.algemeen.getBoolean(AlgemeneInstellings::OPDATERING_KYK, true));
    // Two days later in the foreground: no check by itself, however long the app stays.
    klok.nou += 2LL * 24 * 3600 * 1000;
    // The spy would catch a check being asked for even if no request followed. Going to the
    // background and back is one occasion for a check and the hour run off the timer is another;
    // neither may raise the count of requests from 1.
    QSignalSpy gevra(&f.app->opdatering(), &OpdateringKyk::hekVra);
    f.toestand.setVoorgrond(false);
    f.toestand.setVoorgrond(true);
    f.tyd.verloop(3'600'000);
    EXPECT_EQ(gevra.count(), 0);
    EXPECT_EQ(web.versoeke, 1);
    EXPECT_FALSE(f.app->lus().lusLoop());
    // The link still asks at once.
    klik(QStringLiteral("kykNou"));
    EXPECT_TRUE(wagTot([&] { return web.versoeke == 2; }));
}

TEST_F(InstellingsSkerm, ALongPastedLinkIsRefusedAndSaysSo)
{
    nav().push(QStringLiteral("instellings"));
    ASSERT_TRUE(sigbaar(QStringLiteral("aflaai")));
    // The link in force before the paste, or an empty text if there is none; the refusal must
    // leave it exactly so.
    const QString inKrag = f.toestand.aflaai().value_or(QString());
    const QString lank = QStringLiteral("https://brenvala.example/") + QString(400, u'x');
    // The paste is 425 characters long. The field shows the first 300, but the verdict is on the
    // full text, so the cut part is not taken as a link although it has the right form.
    plak(QStringLiteral("aflaai"), lank);
    EXPECT_EQ(veld(QStringLiteral("aflaai")), lank.left(300));
    EXPECT_EQ(teks(QStringLiteral("aflaaiTerugvoer")),
              QStringLiteral("Die skakel is langer as 300 tekens. Dit word nie gestoor nie."));
    EXPECT_EQ(f.toestand.aflaai().value_or(QString()), inKrag);

    // The blanks around the link are dropped before it is kept, so the app's state and the store
    // both hold the bare link.
    plak(QStringLiteral("aflaai"), QStringLiteral("  https://my.example/app "));
    EXPECT_EQ(teks(QStringLiteral("aflaaiTerugvoer")), QStringLiteral("Gestoor ✓"));
    EXPECT_EQ(f.toestand.aflaai(), std::optional<QString>(QStringLiteral("https://my.example/app")));
    EXPECT_EQ(f.algemeen.getString(AlgemeneInstellings::AFLAAI_SKAKEL, {}).value_or(QString()),
              QStringLiteral("https://my.example/app"));
    // A refusal keeps the last accepted link, here the one pasted just before, and doesn't clear
    // it or return to the one from the start.
    plak(QStringLiteral("aflaai"), QStringLiteral("http://x.example"));
    EXPECT_EQ(teks(QStringLiteral("aflaaiTerugvoer")),
              QStringLiteral("Dit lyk nie soos 'n https-skakel nie. Dit word nie gestoor nie."));
    EXPECT_EQ(f.toestand.aflaai(), std::optional<QString>(QStringLiteral("https://my.example/app")));
}

TEST_F(InstellingsSkerm, TheProfileIsFilledSavedAndFoundAfterARestart)
{
    nav().push(QStringLiteral("instellings"));
    ASSERT_TRUE(sigbaar(QStringLiteral("profielRy")));
    EXPECT_EQ(teks(QStringLiteral("avatar")), QStringLiteral("?"));
    EXPECT_EQ(teks(QStringLiteral("profielNaam")), QStringLiteral("Stel jou profiel op"));
    klik(QStringLiteral("profielRy"));
    EXPECT_EQ(nav().roete(), QStringLiteral("profiel"));
    ASSERT_TRUE(sigbaar(QStringLiteral("naam")));
    // An empty form can't be saved, as a name is required.
    EXPECT_FALSE(toets->vind(QStringLiteral("stoor"))->property("aan").toBool());

    tik(QStringLiteral("naam"), QStringLiteral("thandi"));
    tik(QStringLiteral("van"), QStringLiteral("Nkosi"));
    // The filter works while typing: the hyphen and the x never stay, but the blank does, which
    // gives "082123 4567".
    tik(QStringLiteral("selfoon"), QStringLiteral("082-123 4567x"));
    EXPECT_EQ(veld(QStringLiteral("selfoon")), QStringLiteral("082123 4567"));
    // The chips are named by their index, so this is the third bank on the list, FNB. Choosing it
    // fills the branch code, which is never typed in this test.
    klik(QStringLiteral("bank2"));
    EXPECT_EQ(veld(QStringLiteral("takkode")), QStringLiteral("250655"));
    tik(QStringLiteral("rekeningnommer"), QStringLiteral("62 1234 5678"));

    // Bad values show their errors and keep the save button off.
    tik(QStringLiteral("payshap"), QStringLiteral("ab"));
    EXPECT_TRUE(toets->vind(QStringLiteral("payshapFout"))->isVisible());
    EXPECT_FALSE(toets->vind(QStringLiteral("stoor"))->property("aan").toBool());
    tik(QStringLiteral("payshap"), QStringLiteral("0821234567@capitec"));
    EXPECT_FALSE(toets->vind(QStringLiteral("payshapFout"))->isVisible());
    tik(QStringLiteral("betaalskakel"), QStringLiteral("http://pay.example"));
    EXPECT_TRUE(toets->vind(QStringLiteral("skakelFout"))->isVisible());
    EXPECT_FALSE(toets->vind(QStringLiteral("stoor"))->property("aan").toBool());
    tik(QStringLiteral("betaalskakel"), QStringLiteral("https://pay.example/thandi"));
    EXPECT_FALSE(toets->vind(QStringLiteral("skakelFout"))->isVisible());
    // The profile's own preview: the theme card of the settings screen below has one of the
    // same name, found first or not as the window's items fall.
    const auto profielVoorskou = [&]() -> QQuickItem * {
        // Climbs from the name field to the frame of the profile page, then takes the `voorskou`
        // that has this very frame among its parents. With no frame found, nothing can match and
        // the result is null.
        QQuickItem *raam = toets->vind(QStringLiteral("naam"));
        while (raam && raam->objectName() != QStringLiteral("raam"))
            raam = raam->parentItem();
        for (QQuickItem *item : toets->items()) {
            if (item->objectName() != QStringLiteral("voorskou"))
                continue;
            for (QQuickItem *bo = item->parentItem(); bo; bo = bo->parentItem()) {
                if (bo == raam)
                    return item;
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(profielVoorskou());
    EXPECT_TRUE(profielVoorskou()->isVisible());
    skiet(QStringLiteral("profiel-gevul"), QStringLiteral("naam"));

    // Saving shows a toast and returns to the settings by itself. The row there follows the store:
    // the last four digits of 6212345678 and the first letter of "thandi" in upper case.
    klik(QStringLiteral("stoor"));
    EXPECT_EQ(f.toestel.laasteToast(), QStringLiteral("Profiel gestoor ✓"));
    EXPECT_EQ(nav().roete(), QStringLiteral("instellings"));
    EXPECT_TRUE(wagTot([&] { return teks(QStringLiteral("profielTweede")) == QStringLiteral("FNB · rek ••••5678"); }));
    EXPECT_EQ(teks(QStringLiteral("avatar")), QStringLiteral("T"));
    EXPECT_EQ(teks(QStringLiteral("profielNaam")), QStringLiteral("thandi Nkosi"));

    // A restart on the same stores finds it all.
    ProfielStore weer(f.algemeen, f.bank);
    const Profiel &p = weer.profiel();
    EXPECT_EQ(p.naam, QStringLiteral("thandi"));
    EXPECT_EQ(p.selfoon, QStringLiteral("082123 4567"));
    EXPECT_EQ(p.bank, QStringLiteral("FNB"));
    EXPECT_EQ(p.rekeningnommer, QStringLiteral("6212345678"));
    EXPECT_EQ(p.takkode, QStringLiteral("250655"));
    EXPECT_EQ(p.payshap, QStringLiteral("0821234567@capitec"));
    EXPECT_EQ(p.betaalskakel, QStringLiteral("https://pay.example/thandi"));
    // Now the app itself is restarted and the profile opened directly. The chip is marked because
    // the stored bank name is matched to the list again.
    begin();
    nav().push(QStringLiteral("profiel"));
    ASSERT_TRUE(sigbaar(QStringLiteral("naam")));
    EXPECT_EQ(veld(QStringLiteral("naam")), QStringLiteral("thandi"));
    EXPECT_EQ(veld(QStringLiteral("betaalskakel")), QStringLiteral("https://pay.example/thandi"));
    EXPECT_TRUE(toets->vind(QStringLiteral("bank2"))->property("gekies").toBool());
}

TEST_F(InstellingsSkerm, Skote)
{
    f.stelNaam(QStringLiteral("Thandi"));
    // Starts from a copy of the present profile and stores it whole, so fields not named here keep
    // what they had.
    Profiel p = f.profiel.profiel();
    p.bank = QStringLiteral("Capitec");
    p.rekeningnommer = QStringLiteral("1234567890");
    p.takkode = QStringLiteral("470010");
    f.profiel.stoor(p);
    for (Taal taal : {Taal::AF, Taal::EN}) {
        Taalstaat::instance().setHuidige(taal);
        for (const TemaKeuse tema : {TemaKeuse::LIG, TemaKeuse::DONKER}) {
            f.app->instellings().stelTema(tema);
            // Language and theme both go into the name, so the four rounds write different
            // pictures and none replaces another.
            const QString agter = (taal == Taal::AF ? QStringLiteral("af-") : QStringLiteral("en-"))
                + naam(tema).toLower();
            // Sets the whole stack of routes instead of pushing, so pages from the round before
            // don't pile up underneath.
            nav().stel({QStringLiteral("tip"), QStringLiteral("instellings")});
            ASSERT_TRUE(sigbaar(QStringLiteral("profielRy")));
            skiet(QStringLiteral("instellings-") + agter, QStringLiteral("profielRy"));
            QQuickItem *lyf = lyfVan(toets->vind(QStringLiteral("profielRy")));
            // Scrolls down for a second picture. skiet() can't take it, because it goes back to
            // the top of the page first.
            lyf->setProperty("contentY", 1500);
            toets->wag(30);
            brenvala::test::skoot(*toets, QStringLiteral(INSTELLINGS_SKOTE "/instellings-onder-%1.png").arg(agter),
                                  tema == TemaKeuse::DONKER);
            // The profile lies on top of the settings here, as it does when a user opens it from
            // the profile row.
            nav().stel({QStringLiteral("tip"), QStringLiteral("instellings"), QStringLiteral("profiel")});
            ASSERT_TRUE(sigbaar(QStringLiteral("naam")));
            skiet(QStringLiteral("profiel-") + agter, QStringLiteral("naam"));
            QQuickItem *profielLyf = lyfVan(toets->vind(QStringLiteral("naam")));
            // The body is looked up from the name field again, because `lyf` belongs to the
            // settings page underneath.
            profielLyf->setProperty("contentY", 900);
            toets->wag(30);
            brenvala::test::skoot(*toets, QStringLiteral(INSTELLINGS_SKOTE "/profiel-onder-%1.png").arg(agter),
                                  tema == TemaKeuse::DONKER);
        }
    }
}

} // namespace
