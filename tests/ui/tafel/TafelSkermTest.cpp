/*
 * Shows the table, quick-pick and QR screens in a test window and works them by clicks, typing and
 * pasted messages. In most tests a factory makes the model from the phone's stores, laai() puts it
 * in a screen, and the result is read back as visible texts, the navigation's route, the stored
 * bill or what the phone shared. The fixture installs a QR source and a display holder for its own
 * tests and takes them away afterwards. One test goes through the app's route table instead, and
 * the last links two phones through a relay process.
 */
#include "AppLaai.h"
#include "SigbareTekste.h"
#include "Skoot.h"

#include "RelayProses.h"
#include "TestSupport.h"
#include "VasteQr.h"
#include "core/boodskappe/TafelBoodskappe.h"
#include "core/geld/Taalstaat.h"
#include "platform/linux/qr/ZxingQr.h"
#include "ui/app/SkermTabel.h"
#include "ui/kit/QrBron.h"
#include "ui/platform/HouSkerm.h"
#include "ui/qr/QrFabriek.h"
#include "ui/qr/QrWysModel.h"
#include "ui/tafel/TafelFabriek.h"

// Must stand before the ZXing header: it makes Result::text() return UTF-8 in a std::string, which
// fromStdString() below expects.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QAccessible>
#include <QDir>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

std::string lyne(const QStringList &l)
{
    return l.join(u'\n').toStdString();
}

// Reads the QR code drawn by `item` off the window's picture.
std::optional<QString> leesQr(QmlVas &toets, QQuickItem *item)
{
    const QImage venster = toets.prent();
    const qreal dpr = venster.devicePixelRatio();
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // The item's place is in logical units, the picture in physical pixels. At a ratio of 2, an
    // item of 200 by 200 at (40, 100) becomes 400 by 400 at (80, 200), and 12 more pixels on the
    // four sides make 424 by 424. The margin keeps some of the quiet zone that a QR reader looks
    // for around a code.
    const QImage stuk = venster.copy(QRectF(r.topLeft() * dpr, r.size() * dpr).toRect().adjusted(-12, -12, 12, 12))
                            .convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints wenke;
    wenke.setFormats(ZXing::BarcodeFormat::QRCode);
    // ZXing reads the pixels in place, so stuk must live through this call. The bytes per line are
    // passed because QImage pads rows to a multiple of four bytes: 423 grey pixels take 424.
    const ZXing::Result gelees = ZXing::ReadBarcode(
        {stuk.constBits(), stuk.width(), stuk.height(), ZXing::ImageFormat::Lum, int(stuk.bytesPerLine())}, wenke);
    // A picture without a readable code gives an empty optional, which equals no string, so the
    // comparison in the test fails.
    if (!gelees.isValid())
        return std::nullopt;
    return QString::fromStdString(gelees.text());
}

// Writes down what the display holder was asked.
class SkryfHouer final : public ui::platform::SkermHouer
{
public:
    void hou() override { log += u'h'; }
    void los() override { log += u'l'; }
    QString log;
};

class TafelSkerm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui::kit::stelQrBron(std::make_shared<linux_host::ZxingQr>());
        // The fixture keeps the same holder in houer, so a test can read its log after the screen
        // has called it.
        ui::platform::stelSkermHouer(houer);
        EXPECT_TRUE(QDir().mkpath(QStringLiteral(TAFEL_SKOTE)));
        f.maak(std::nullopt);
        f.stelNaam(u"Thandi "_qs);
        f.split.setScanned({{u"Burger"_qs, 12000, 1, false},
                            {u"Bier"_qs, 9000, 3, false},
                            {u"Slaai"_qs, 6000, 1, false},
                            {u"Brood"_qs, 3000, 1, true},
                            {u"Koffie"_qs, 2500, 1, false}},
                           std::nullopt);
        f.split.sendToTable(BtwInstelling{1500, true}, {});
        rekening = *f.split.hostBill();
        // The table lies on top of tip, so going back or throwing the bill away has a place to
        // land.
        nav().stel({u"tip"_qs, u"tafel"_qs});
    }
    void TearDown() override
    {
        // Both were set outside the fixture's own members and would otherwise stay for the tests
        // that run next.
        ui::kit::stelQrBron(nullptr);
        ui::platform::stelSkermHouer(nullptr);
    }

    Navigasie &nav() { return f.app->navigasie(); }
    ui::skerm::SkermBronne bronne() { return {*f.app, f.toestel, f.split, f.history, f.profiel}; }

    // A screen in the theme root, tall enough to show all of it.
    QQuickItem *laai(QmlVas &toets, const QString &skerm, const QString &tipe, QObject *model, bool donker = false)
    {
        // The first arg() fills the three lowest places, %1 to %3, at once; the second then fills
        // the one left, %4. The Loader is tied to wys, so setting that to false destroys the
        // screen while its window stays.
        return toets.laai(
            u"BrenvalaTheme { id: t; property %1 m; property bool wys: true; width: 393; height: %4; donker: %2\n"
            "  Loader { anchors.fill: parent; active: t.wys; sourceComponent: Component { %3 { model: t.m } } } }"_qs
                .arg(tipe, donker ? u"true"_qs : u"false"_qs, skerm)
                .arg(toets.venster()->height()),
            {{u"m"_qs, QVariant::fromValue(model)}});
    }

    QStringList persone(QmlVas &toets) { return sigbareTekste(toets.vind(u"persone"_qs)); }

    void klik(QmlVas &toets, const QString &naam)
    {
        QQuickItem *item = toets.vind(naam);
        // ASSERT leaves this helper but not the test that called it, so the steps after a failed
        // click still run.
        ASSERT_TRUE(item) << naam.toStdString();
        ASSERT_TRUE(item->isVisible()) << naam.toStdString();
        toets.klik(item);
        toets.wag();
    }

    void plak(QmlVas &toets, const Claim &c)
    {
        // The clipboard gets the full message a guest would send, so finding the code inside it is
        // tested too.
        f.toestel.knipbord = keuseBoodskap(rekening, c, Taal::AF);
        klik(toets, u"plakKeuse"_qs);
    }

    FopKlok klok;
    Foon f;
    TableBill rekening;
    std::shared_ptr<SkryfHouer> houer = std::make_shared<SkryfHouer>();
};

// Amounts have a no-break space after the R; a plain space would not compare equal.
const QString NBSP = u"\u00a0"_qs;

TEST_F(TafelSkerm, DieGasheerHanteerDieTafelTotDieUitslag)
{
    // Declared before the window and so destroyed after it: the screen goes before the object
    // handed to the factory.
    QObject houerObjek;
    QmlVas toets({393, 2200});
    QObject *m = ui::tafel::tafelModel(bronne(), Roetes::pas(u"tafel"_qs), &houerObjek);
    ASSERT_TRUE(laai(toets, u"HostTableScreen"_qs, u"TafelModel"_qs, m));

    // The hand-over card.
    EXPECT_EQ(toets.vind(u"kode"_qs)->property("text").toString(), rekening.sessionId);
    EXPECT_EQ(toets.vind(u"totaal"_qs)->property("text").toString(), u"R"_qs + NBSP + u"325,00"_qs);
    EXPECT_FALSE(toets.vind(u"uitslag"_qs)->property("aan").toBool());
    EXPECT_FALSE(toets.vind(u"herinner"_qs)->isVisible());
    EXPECT_FALSE(toets.vind(u"ongekiesAfdeling"_qs)->isVisible());
    EXPECT_TRUE(toets.vind(u"gedeelAfdeling"_qs)->isVisible());
    EXPECT_TRUE(toets.vind(u"kiesMyEie"_qs)->isVisible());
    klik(toets, u"wysQr"_qs);
    EXPECT_EQ(nav().roete(), u"qr-rekening"_qs);
    // The window holds this screen directly, so it stays up while the route changes. Going back
    // keeps the stack right for the route checks below.
    nav().terug();

    // Two guests' picks pasted as their messages.
    plak(toets, keuse(rekening.sessionId, u"Sipho"_qs, {0}));
    EXPECT_EQ(f.toestel.laasteToast(), u"Sipho se keuse is ontvang ✓"_qs);
    // The tags in the name must come out as typed, not as bold text, so the initial is the opening
    // angle bracket. The estimates are 12000 + 1500 and, with one beer of three, 3000 + 6000 +
    // 1500.
    plak(toets, Claim{rekening.sessionId, u"<b>Lerato</b>"_qs, {1, 2}, u"l"_qs, {{1, 1}}});
    EXPECT_EQ(lyne(persone(toets)),
              lyne({u"S"_qs, u"≈ R"_qs + NBSP + u"135,00"_qs, u"Sipho"_qs, u"1 item · tik om te wysig"_qs, u"<"_qs,
                    u"≈ R"_qs + NBSP + u"105,00"_qs, u"<b>Lerato</b>"_qs, u"2 items · tik om te wysig"_qs}));
    EXPECT_EQ(toets.vind(u"teller"_qs)->property("text").toString(), u"2/4 items"_qs);
    EXPECT_TRUE(toets.vind(u"ongekiesAfdeling"_qs)->isVisible());
    // The beer line keeps its full price of 90,00 although one unit is taken; the words in
    // brackets tell what is left.
    EXPECT_EQ(lyne(sigbareTekste(toets.vind(u"ongekiesAfdeling"_qs))),
              lyne({u"NOG NIE GEKIES NIE (2)"_qs, u"R"_qs + NBSP + u"90,00"_qs, u"3× Bier (2 oor)"_qs,
                    u"👥 Deel met almal"_qs, u"R"_qs + NBSP + u"25,00"_qs, u"Koffie"_qs, u"👥 Deel met almal"_qs}));
    EXPECT_EQ(toets.vind(u"ongekiesKop"_qs)->property("text").toString(), u"NOG NIE GEKIES NIE (2)"_qs);

    // One person picked for by name on this computer.
    EXPECT_EQ(toets.vind(u"kiesVirOop"_qs)->property("teks").toString(), u"+ Kies vir iemand op hierdie rekenaar"_qs);
    klik(toets, u"kiesVirOop"_qs);
    toets.tik(toets.vind(u"kiesVirVeld"_qs)->findChild<QQuickItem *>(u"invoer"_qs), u"  Bongani "_qs);
    klik(toets, u"kiesVirBevestig"_qs);
    EXPECT_EQ(nav().roete(), u"kies-vir:Bongani"_qs);
    // The pick-for screen is not loaded here, so its outcome is written to the store by hand. This
    // takes Koffie, which leaves the beer as the one open line, item 1 in the reminder below.
    f.split.setLocalClaim(u"Bongani"_qs, {4}, std::nullopt, {});
    nav().terug();
    toets.wag();
    EXPECT_FALSE(toets.vind(u"kiesVirVeld"_qs)->isVisible());
    EXPECT_TRUE(persone(toets).contains(u"Bongani"_qs));

    // Names in bulk.
    klik(toets, u"nuweNameOop"_qs);
    toets.tik(toets.vind(u"nuweNameVeld"_qs)->findChild<QQuickItem *>(u"invoer"_qs), u"Ann, Ben; Cara"_qs);
    klik(toets, u"nuweNameVoegBy"_qs);
    EXPECT_EQ(f.toestel.laasteToast(), u"3 name bygevoeg"_qs);
    // Sipho, Lerato and Bongani are there already, and the three new names make six.
    EXPECT_EQ(toets.vind(u"wieKop"_qs)->property("text").toString(), u"WIE HET GEKIES (6)"_qs);
    EXPECT_EQ(persone(toets).count(u"Nog niks gekies nie · tik om vir hulle te kies"_qs), 3);
    EXPECT_TRUE(toets.vind(u"vinnigKies"_qs)->isVisible());

    // The reminder names who is missing; the last unpicked line is made shared.
    klik(toets, u"herinner"_qs);
    ASSERT_FALSE(f.toestel.gedeel.isEmpty());
    EXPECT_EQ(
        f.toestel.gedeel.last().first,
        herinnerKiesBoodskap(*f.split.hostBill(), {u"Ann"_qs, u"Ben"_qs, u"Cara"_qs}, {1}, std::nullopt, Taal::AF));
    EXPECT_EQ(f.toestel.gedeel.last().second, u"Herinner die tafel"_qs);
    // A screen reader says which line each link (which all read alike) moves.
    QQuickItem *skakel = toets.vind(u"skakel1"_qs);
    QString reel;
    // Climbs from the link to the nearest ancestor with text in reel. An item without that
    // property gives an empty string, so the loop goes on. Past the top i is null and reel stays
    // empty, which is caught below.
    for (QQuickItem *i = skakel; i && reel.isEmpty(); i = i->parentItem())
        reel = i->property("reel").toString();
    QAccessibleInterface *spraak = QAccessible::queryAccessibleInterface(skakel);
    ASSERT_TRUE(spraak);
    EXPECT_FALSE(reel.isEmpty());
    EXPECT_EQ(spraak->text(QAccessible::Description), reel);
    // Moving the beer puts it beside Brood, hence two shared lines and no open section. The
    // reminder stays, as three people have yet to pick.
    klik(toets, u"skakel1"_qs);
    EXPECT_FALSE(toets.vind(u"ongekiesAfdeling"_qs)->isVisible());
    EXPECT_EQ(toets.vind(u"gedeelKop"_qs)->property("text").toString(), u"GEDEEL TUSSEN ALMAL (2)"_qs);
    EXPECT_TRUE(toets.vind(u"herinner"_qs)->isVisible());
    EXPECT_FALSE(toets.vind(u"kiesMyEie"_qs)->isVisible() && f.split.eieClaim());

    // The footer opens the result.
    klik(toets, u"uitslag"_qs);
    EXPECT_EQ(nav().roete(), u"uitslag"_qs);
}

// The two forms take the typing when they open; Enter in them does what their button
// does, and nothing while the button is off.
TEST_F(TafelSkerm, EnterInDieVormeIsDieKnoppie)
{
    QObject houerObjek;
    QmlVas toets({393, 2200});
    QObject *m = ui::tafel::tafelModel(bronne(), Roetes::pas(u"tafel"_qs), &houerObjek);
    ASSERT_TRUE(laai(toets, u"HostTableScreen"_qs, u"TafelModel"_qs, m));
    // The key goes to the window, which passes it to the item with focus. Focus is therefore
    // checked first; otherwise Enter could reach another item.
    const auto enter = [&](const QString &veld) {
        QQuickItem *invoer = toets.vind(veld)->findChild<QQuickItem *>(u"invoer"_qs);
        EXPECT_TRUE(invoer->hasActiveFocus()) << veld.toStdString();
        QTest::keyClick(toets.venster(), Qt::Key_Return);
        toets.wag();
    };

    klik(toets, u"nuweNameOop"_qs);
    // The field is still empty, so Enter must leave the form open.
    enter(u"nuweNameVeld"_qs);
    EXPECT_TRUE(toets.vind(u"nuweNameVeld"_qs)->isVisible());
    toets.tik(toets.vind(u"nuweNameVeld"_qs)->findChild<QQuickItem *>(u"invoer"_qs), u"Ann, Ben"_qs);
    enter(u"nuweNameVeld"_qs);
    EXPECT_EQ(f.toestel.laasteToast(), u"2 name bygevoeg"_qs);

    klik(toets, u"kiesVirOop"_qs);
    // With no name typed the route must stay where it is.
    enter(u"kiesVirVeld"_qs);
    EXPECT_EQ(nav().roete(), u"tafel"_qs);
    toets.tik(toets.vind(u"kiesVirVeld"_qs)->findChild<QQuickItem *>(u"invoer"_qs), u"Lerato"_qs);
    enter(u"kiesVirVeld"_qs);
    EXPECT_EQ(nav().roete(), u"kies-vir:Lerato"_qs);
}

// The pick-for card's hint speaks of passing this computer over, in either language.
TEST_F(TafelSkerm, KiesVirWenkNoemDieRekenaar)
{
    QObject houerObjek;
    QmlVas toets({393, 2200});
    QObject *m = ui::tafel::tafelModel(bronne(), Roetes::pas(u"tafel"_qs), &houerObjek);
    ASSERT_TRUE(laai(toets, u"HostTableScreen"_qs, u"TafelModel"_qs, m));
    klik(toets, u"kiesVirOop"_qs);
    QQuickItem *wenk = toets.vind(u"kiesVirWenk"_qs);
    ASSERT_TRUE(wenk && wenk->isVisible());
    EXPECT_EQ(wenk->property("text").toString(),
              u"Vir iemand sonder die app: gee die rekenaar aan, of kies namens hulle."_qs);
    // The language is shared by the whole process, so the guard is set before the switch and puts
    // Afrikaans back however the test ends.
    const auto af = qScopeGuard([] { Taalstaat::instance().setHuidige(Taal::AF); });
    Taalstaat::instance().setHuidige(Taal::EN);
    toets.wag();
    EXPECT_EQ(wenk->property("text").toString(),
              u"For someone without the app: pass the computer over, or pick on their behalf."_qs);
}

// On a phone-sized window the pick-for card opens under the footer: its field comes
// into view whole, above the footer.
TEST_F(TafelSkerm, KiesVirVeldKomInSig)
{
    f.split.upsertClaim(Claim{rekening.sessionId, u"Sipho"_qs, {0}, u"s"_qs, {}});
    QObject houerObjek;
    QmlVas toets({393, 852});
    QObject *m = ui::tafel::tafelModel(bronne(), Roetes::pas(u"tafel"_qs), &houerObjek);
    ASSERT_TRUE(laai(toets, u"HostTableScreen"_qs, u"TafelModel"_qs, m));
    QQuickItem *oop = toets.vind(u"kiesVirOop"_qs);
    QQuickItem *lyf = toets.vind(u"lyf"_qs);
    ASSERT_TRUE(oop && lyf);
    // Makes sure there is something to scroll for: 120 units below the button lies past the bottom
    // of the body. In a taller window the checks at the end could hold without scrolling.
    ASSERT_GT(oop->mapRectToItem(lyf, oop->boundingRect()).bottom() + 120, lyf->height())
        << "the card opens below the fold";
    klik(toets, u"kiesVirOop"_qs);
    toets.wag(50);
    QQuickItem *veld = toets.vind(u"kiesVirVeld"_qs);
    ASSERT_TRUE(veld);
    EXPECT_TRUE(veld->findChild<QQuickItem *>(u"invoer"_qs)->hasActiveFocus());
    // Taken in the body's own coordinates, so 0 and its height are the edges of what is in view.
    const QRectF plek = veld->mapRectToItem(lyf, veld->boundingRect());
    EXPECT_GE(plek.top(), 0);
    EXPECT_LE(plek.bottom(), lyf->height());
}

TEST_F(TafelSkerm, GooiWegVraEersEnDanTuis)
{
    QObject houerObjek;
    QmlVas toets({393, 2200});
    QObject *m = ui::tafel::tafelModel(bronne(), Roetes::pas(u"tafel"_qs), &houerObjek);
    ASSERT_TRUE(laai(toets, u"HostTableScreen"_qs, u"TafelModel"_qs, m));
    klik(toets, u"gooiWeg"_qs);
    auto *dialoog = toets.wortel()->findChild<QObject *>(u"gooiWegDialoog"_qs);
    ASSERT_TRUE(dialoog);
    EXPECT_TRUE(dialoog->property("visible").toBool());
    // Calling the dialog's members by name takes the place of pressing its buttons.
    QMetaObject::invokeMethod(dialoog, "kanselleer");
    toets.wag();
    EXPECT_FALSE(dialoog->property("visible").toBool());
    EXPECT_TRUE(f.split.hostBill());
    klik(toets, u"gooiWeg"_qs);
    QMetaObject::invokeMethod(dialoog, "bevestigd");
    toets.wag();
    // Nothing in the test resets the bill or the route, so this shows that tafelModel() ties the
    // answer to both.
    EXPECT_FALSE(f.split.hostBill());
    EXPECT_EQ(nav().stapel().first(), u"tip"_qs);
    // With no bill the screen draws nothing at all.
    EXPECT_TRUE(sigbareTekste(toets.wortel()).isEmpty());
}

TEST_F(TafelSkerm, VinnigKiesVirTweeMenseNaMekaar)
{
    f.split.voegNameBy({u"Ann"_qs, u"Ben"_qs});
    // Pushed above the table, so that klaar goes back to it.
    nav().push(u"vinnig-kies"_qs);
    QObject houerObjek;
    QmlVas toets({393, 1400});
    QObject *m = ui::tafel::vinnigKiesModel(bronne(), Roetes::pas(u"vinnig-kies"_qs), &houerObjek);
    ASSERT_TRUE(laai(toets, u"VinnigKiesScreen"_qs, u"VinnigKiesModel"_qs, m));
    // Reads the label on a person's chip. Ann's starts with a dot and turns into the count of
    // picked lines, two after Burger and Slaai.
    auto etiket = [&](const QString &p) {
        return toets.vind(u"chip_"_qs + p)->findChild<QQuickItem *>(u"etiket"_qs)->property("text").toString();
    };
    EXPECT_EQ(etiket(u"Ann"_qs), u"Ann •"_qs);
    klik(toets, u"item0"_qs);
    klik(toets, u"item2"_qs);
    EXPECT_EQ(etiket(u"Ann"_qs), u"Ann (2)"_qs);
    EXPECT_EQ(toets.vind(u"volgende"_qs)->property("teks").toString(), u"Volgende: Ben →"_qs);
    klik(toets, u"volgende"_qs);
    EXPECT_EQ(toets.vind(u"watKop"_qs)->property("text").toString(), u"WAT HET BEN GEHAD?"_qs);
    EXPECT_FALSE(toets.vind(u"volgende"_qs)->isVisible());
    klik(toets, u"item1"_qs);
    EXPECT_EQ(etiket(u"Ben"_qs), u"Ben (1)"_qs);
    EXPECT_EQ(etiket(u"Ann"_qs), u"Ann (2)"_qs);
    // The beer has three units, so picking it brings up its unit control.
    EXPECT_TRUE(toets.vind(u"stuks1"_qs)->isVisible());
    klik(toets, u"klaar"_qs);
    EXPECT_EQ(nav().roete(), u"tafel"_qs);
    EXPECT_EQ(f.split.claimFor(u"Ben"_qs)->itemIds, (std::set<qint32>{1}));
}

TEST_F(TafelSkerm, QrVanDieRekeningGeleesEnAflaaiHeenEnTerug)
{
    f.toestand.setAflaai(u"https://brenvala.example/kry"_qs);
    nav().push(u"qr-rekening"_qs);
    QObject houerObjek;
    QmlVas toets;
    QObject *m = ui::qr::qrWysModel(bronne(), Roetes::pas(u"qr-rekening"_qs), &houerObjek);
    QQuickItem *wortel = laai(toets, u"QrShowScreen"_qs, u"QrWysModel"_qs, m);
    ASSERT_TRUE(wortel);
    EXPECT_EQ(houer->log, u"h"_qs);
    QQuickItem *qr = toets.vind(u"qrPrent"_qs);
    ASSERT_TRUE(qr && qr->isVisible());
    // Reading the drawn picture back tests the whole way, from the bill through the QR source to
    // the pixels.
    EXPECT_EQ(leesQr(toets, qr), Codec::encodeBill(rekening));

    klik(toets, u"wysAflaai"_qs);
    EXPECT_FALSE(qr->isVisible());
    EXPECT_FALSE(toets.vind(u"deelEerder"_qs)->isVisible());
    EXPECT_TRUE(toets.vind(u"knoppie"_qs)->isVisible());
    EXPECT_EQ(leesQr(toets, toets.vind(u"aflaaiQr"_qs)), u"https://brenvala.example/kry"_qs);
    klik(toets, u"terugNaTafelQr"_qs);
    EXPECT_TRUE(qr->isVisible());

    klik(toets, u"deelEerder"_qs);
    ASSERT_FALSE(f.toestel.gedeel.isEmpty());
    EXPECT_EQ(f.toestel.gedeel.last().first, rekeningBoodskap(rekening, u"https://brenvala.example/kry"_qs, Taal::AF));
    // Leaving the screen lets the display sleep again.
    wortel->setProperty("wys", false);
    toets.wag();
    EXPECT_EQ(houer->log, u"hl"_qs);
}

TEST_F(TafelSkerm, TeLangVirQrWysNetDeel)
{
    test::VasteQr m;
    QmlVas toets;
    ui::qr::QrWysInhoud i;
    i.titel = u"Wys vir die tafel"_qs;
    // One character over the 1800 that fit, so sharing is what remains.
    i.kode = QString(1801, u'A');
    i.deelTeks = u"die hele boodskap"_qs;
    m.wys(i);
    QSignalSpy deel(&m, &ui::qr::QrWysModel::deelGevra);
    ASSERT_TRUE(laai(toets, u"QrShowScreen"_qs, u"QrWysModel"_qs, &m));
    EXPECT_FALSE(toets.vind(u"qrPrent"_qs)->isVisible());
    EXPECT_EQ(toets.vind(u"teLank"_qs)->property("text").toString(),
              u"Hierdie rekening is te lank vir 'n QR-kode. Stuur dit eerder via WhatsApp."_qs);
    klik(toets, u"deel"_qs);
    ASSERT_EQ(deel.size(), 1);
    EXPECT_EQ(deel[0][0].toString(), u"die hele boodskap"_qs);
    EXPECT_FALSE(toets.vind(u"wysAflaai"_qs)->isVisible());
}

TEST_F(TafelSkerm, DieRoetesWysHulSkerms)
{
    ui::app::SkermTabel skerms(ui::app::SkermTabel::standaard(bronne()));
    QmlVas toets;
    ASSERT_TRUE(laaiApp(toets, f, skerms));
    f.split.voegNameBy({u"Ann"_qs});
    const QList<std::pair<QString, QString>> roetes = {
        {u"tafel"_qs, u"kode"_qs}, {u"vinnig-kies"_qs, u"watKop"_qs}, {u"qr-rekening"_qs, u"qrPrent"_qs}};
    for (const auto &[roete, item] : roetes) {
        nav().stel({u"tip"_qs, u"tafel"_qs, roete});
        // The screen may not be up as soon as the route is set, so the check is repeated until the
        // route's telling item is visible.
        EXPECT_TRUE(wagTot([&toets, &item = item] { // clang 14 captures no structured binding
            QQuickItem *i = toets.vind(item);
            return i && i->isVisible();
        })) << roete.toStdString();
        EXPECT_EQ(nav().roete(), roete);
    }
}

// The settled bill and a guest's picks use the same screen with their own texts and codes.
TEST_F(TafelSkerm, AfgehandelEnGasStuur)
{
    QObject houerObjek;
    const SettledBill s = afhandeling(rekening.sessionId);
    f.app->gasheer().afgehandel(s);
    // Settling has already moved the navigation, so the match read here carries the settled bill's
    // route. The model's button further down clears the stack to tip.
    const RoeteTreffer afgehandel = nav().treffer();
    ASSERT_EQ(afgehandel.soort, roete::Soort::AFGEHANDEL);
    auto *a = qobject_cast<ui::qr::QrWysModel *>(ui::qr::qrWysModel(bronne(), afgehandel, &houerObjek));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->titel(), u"Afgehandel ✓"_qs);
    EXPECT_EQ(a->kop(), u"Laat almal weet"_qs);
    EXPECT_EQ(a->kode(), SettledCodec::encode(s));
    EXPECT_TRUE(a->pas());
    EXPECT_TRUE(a->teks().endsWith(u"(\"Sluit aan by 'n tafel\" → \"Skandeer QR-kode\")."_qs));
    a->knoppieGetik();
    EXPECT_EQ(nav().stapel(), QStringList{u"tip"_qs});

    f.stelNaam(u"Sipho"_qs);
    const TableBill gas = test::rekening(u"XYZ789"_qs, u"Thandi"_qs);
    f.split.joinTable(gas);
    f.split.saveGuestPicks({0, 2}, {});
    nav().stel({u"tip"_qs, u"gas-stuur"_qs});
    auto *g = qobject_cast<ui::qr::QrWysModel *>(ui::qr::qrWysModel(bronne(), nav().treffer(), &houerObjek));
    ASSERT_TRUE(g);
    // The device id is part of the claim, so the expected one takes it from the store; otherwise
    // the two would not match.
    const Claim c{gas.sessionId, u"Sipho"_qs, {0, 2}, f.split.toestelId(), {}};
    EXPECT_EQ(g->kop(), u"Wys dit vir Thandi"_qs);
    EXPECT_EQ(g->kode(), Codec::encodeClaim(c));
    g->deel();
    EXPECT_EQ(f.toestel.gedeel.last().first, keuseBoodskap(gas, c, Taal::AF));
    EXPECT_EQ(f.toestel.gedeel.last().second, u"Stuur jou keuse"_qs);
    // g was made while the language was Afrikaans and must answer in English now.
    TaalVir en(Taal::EN);
    EXPECT_EQ(g->titel(), u"Send back"_qs);
    EXPECT_EQ(g->kop(), u"Show it to Thandi"_qs);
}

// Screenshots for looking at: the table empty, half and fully picked, and the QR code.
TEST_F(TafelSkerm, Skote)
{
    // Makes two pictures per call, such as tafel-leeg-lig.png and tafel-leeg-donker.png, with a
    // new window for each and the same model in both.
    const auto skiet = [&](const QString &naam, const QString &skerm, const QString &tipe, QObject *m, int hoogte) {
        for (bool donker : {false, true}) {
            QmlVas toets({393, hoogte});
            ASSERT_TRUE(laai(toets, skerm, tipe, m, donker));
            brenvala::test::skoot(
                toets, u"%1/%2-%3.png"_qs.arg(QStringLiteral(TAFEL_SKOTE), naam, donker ? u"donker"_qs : u"lig"_qs),
                donker);
        }
    };
    QObject houerObjek;
    // One model serves the three table pictures and follows the store as people and picks are
    // added between them.
    QObject *tafel = ui::tafel::tafelModel(bronne(), Roetes::pas(u"tafel"_qs), &houerObjek);
    skiet(u"tafel-leeg"_qs, u"HostTableScreen"_qs, u"TafelModel"_qs, tafel, 1500);
    f.split.upsertClaim(keuse(rekening.sessionId, u"Sipho"_qs, {0}));
    f.split.upsertClaim(Claim{rekening.sessionId, u"Lerato"_qs, {1, 2}, u"l"_qs, {{1, 1}}});
    f.split.voegNameBy({u"Ann"_qs});
    skiet(u"tafel-half"_qs, u"HostTableScreen"_qs, u"TafelModel"_qs, tafel, 1900);
    f.split.setLocalClaim(u"Thandi"_qs, {1, 4}, std::nullopt, {});
    f.split.setLocalClaim(u"Ann"_qs, {1}, u"Ann"_qs, {});
    skiet(u"tafel-vol"_qs, u"HostTableScreen"_qs, u"TafelModel"_qs, tafel, 1900);
    nav().push(u"qr-rekening"_qs);
    QObject *qr = ui::qr::qrWysModel(bronne(), Roetes::pas(u"qr-rekening"_qs), &houerObjek);
    skiet(u"qr-rekening"_qs, u"QrShowScreen"_qs, u"QrWysModel"_qs, qr, 852);
}

// The guest's "send back" screen is on show when the picks leave over the live table:
// its text turns from waiting to sent, with nothing else changing.
TEST(GasStuurLewendig, DieTeksVolgDieAflewering)
{
    // Declared first, so the relay is destroyed after the two phones that use it.
    relay::RelayProses relay;
    ASSERT_TRUE(relay.begin()) << relay.uitvoer().toStdString();
    Foon gasheer, gas;
    gasheer.maak(relay.basis());
    gas.maak(relay.basis());
    gasheer.stelNaam(u"Thandi"_qs);
    gas.stelNaam(u"Sipho"_qs);
    const TableBill b = gasheer.gasheer();
    ASSERT_FALSE(b.lewendig.isEmpty());
    wagVir(gasheer.lewendig->sinkroniseer(b.sessionId)); // registers the table
    gas.app->inname().verwerk(Codec::encodeBill(b));
    ASSERT_TRUE(gas.split.guestBill());

    gas.app->gas().gasStuur(u"Sipho"_qs, {0}, {});
    ASSERT_EQ(gas.app->navigasie().treffer().soort, roete::Soort::GAS_STUUR);
    QObject houer;
    // The model is made while the picks still wait and is not rebuilt after the delivery, so its
    // new text must come from following the live table.
    auto *m = qobject_cast<ui::qr::QrWysModel *>(ui::qr::qrWysModel(
        {*gas.app, gas.toestel, gas.split, gas.history, gas.profiel}, gas.app->navigasie().treffer(), &houer));
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->teks().startsWith(u"⏳ Lewendige tafel"_qs)) << m->teks().toStdString();
    // The waiting text has to be read before this sync, which delivers the picks.
    wagVir(gas.lewendig->sinkroniseer(b.sessionId));
    ASSERT_TRUE(gas.lewendig->afgelewer(b.sessionId));
    EXPECT_EQ(m->teks(), u"✓ Lewendige tafel: jou keuse is na Thandi gestuur, en jy kry die afhandeling vanself."_qs);
}

} // namespace
