#include "AppLaai.h"
#include "QmlVas.h"
#include "ShellToets.h"
#include "SigbareTekste.h"
#include "Skoot.h"
#include "UitslagRekening.h"

#include "core/boodskappe/TafelBoodskappe.h"
#include "core/geld/Taalstaat.h"
#include "platform/linux/qr/ZxingQr.h"
#include "platform/linux/strokie/LinuxStrokiePrent.h"
#include "shell/Inskrywing.h"
#include "ui/app/SkermTabel.h"
#include "ui/deel/DeelPaneel.h"
#include "ui/kit/QrBron.h"
#include "ui/uitslag/UitslagFabriek.h"
#include "ui/uitslag/UitslagModel.h"

#include <QDir>
#include <QTest>

#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

const QString NBSP = u"\u00a0"_qs;

// Amounts on the screen carry non-breaking spaces, so an expected "R 105,00" typed with a plain
// space would not match. Every space in the argument is replaced, so only amounts belong here, not
// whole sentences.
QString r(const char *s)
{
    return QString::fromUtf8(s).replace(u' ', NBSP);
}

// A text with the scene position of its item's top left corner, which puts texts from different
// parents in one coordinate system for sorting.
struct Plek {
    QPointF p;
    QString teks;
};

// Walks the item tree depth first and appends each non-empty text to `uit`. A null item adds
// nothing.
void versamel(QQuickItem *item, QList<Plek> &uit)
{
    // An invisible or fully transparent item ends the walk for its whole subtree, because its
    // children are not drawn either. Items that are merely faint still count.
    if (!item || !item->isVisible() || item->opacity() == 0)
        return;
    if (isTeks(item)) {
        // Empty texts are left out, so they do not shift the positions that the tests read with
        // at().
        const QString teks = item->property("text").toString();
        if (!teks.isEmpty())
            uit.append({item->mapToScene(QPointF(0, 0)), teks});
    }
    for (QQuickItem *kind : item->childItems())
        versamel(kind, uit);
}

// The texts a user sees inside `item`, as read: line by line, each line from the left.
QStringList teksteInLeesorde(QQuickItem *item)
{
    QList<Plek> plekke;
    versamel(item, plekke);
    // Texts whose tops differ by at most 4 count as one line and go by x: tops at 100 and 103
    // share a line, tops at 100 and 110 do not. This keeps a label and an amount of another font
    // size together. The stable sort leaves texts at the same spot in tree order.
    std::stable_sort(plekke.begin(), plekke.end(), [](const Plek &a, const Plek &b) {
        if (std::abs(a.p.y() - b.p.y()) > 4)
            return a.p.y() < b.p.y();
        return a.p.x() < b.p.x();
    });
    QStringList uit;
    for (const Plek &p : plekke)
        uit << p.teks;
    return uit;
}

// A dialog counts as open while its title item is visible, so "deelDialoog" is judged by
// "deelDialoogTitel". A title that cannot be found also reads as closed, so a check for closed
// proves something only after one for open.
bool oop(QmlVas &toets, const QString &dialoog)
{
    QQuickItem *titel = toets.vind(dialoog + u"Titel"_qs);
    return titel && titel->isVisible();
}

// Joins the lines into one std::string, so that a failed EXPECT_EQ prints a readable difference by
// line instead of two Qt lists.
std::string lyne(const QStringList &l)
{
    return l.join(u'\n').toStdString();
}

// The host's phone with the worked bill of a table of three, and a guest's phone.
class UitslagSkerm : public ::testing::Test
{
protected:
    // The order matters: the phone is made before the bill is put on it, and the route stack is
    // set last, on the app that now exists. The folder is created here because saving an image
    // does not create missing folders.
    void SetUp() override
    {
        ui::kit::stelQrBron(std::make_shared<linux_host::ZxingQr>());
        EXPECT_TRUE(QDir().mkpath(QStringLiteral(UITSLAG_SKOTE)));
        Taalstaat::instance().setHuidige(Taal::AF);
        f.maak(std::nullopt);
        sessie = stelUitslagRekening(f);
        // The last entry is the screen shown, and "tip" lies at the bottom of the stack, where the
        // keyboard test expects to end up.
        f.app->navigasie().stel({u"tip"_qs, u"tafel"_qs, u"uitslag"_qs});
    }
    void TearDown() override
    {
        // The QR source and the language outlive the fixture, so they are reset here. Otherwise a
        // test that stops while the language is English would leave it so for the next one.
        ui::kit::stelQrBron(nullptr);
        Taalstaat::instance().setHuidige(Taal::AF);
    }

    ui::skerm::SkermBronne bronne() { return {*f.app, f.toestel, f.split, f.history, f.profiel}; }

    QQuickItem *laai(QmlVas &toets, QObject *model, bool donker = false)
    {
        // The first arg() fills %1 with the palette and the second fills %2 with the window's
        // height, since arg() replaces the lowest number left. The width stays 393, which the
        // windows in these tests share.
        return toets.laai(
            u"BrenvalaTheme { id: t; property UitslagModel m; width: 393; height: %2; donker: %1\n"
            "  ResultScreen { anchors.fill: parent; model: t.m } }"_qs.arg(donker ? u"true"_qs : u"false"_qs)
                .arg(toets.venster()->height()),
            {{u"m"_qs, QVariant::fromValue(model)}});
    }

    // Fails on a missing or hidden item before clicking it. A failed ASSERT here returns from this
    // helper but does not stop the calling test, which goes on to its next line.
    void klik(QmlVas &toets, const QString &naam)
    {
        QQuickItem *item = toets.vind(naam);
        ASSERT_TRUE(item) << naam.toStdString();
        ASSERT_TRUE(item->isVisible()) << naam.toStdString();
        toets.klik(item);
        toets.wag();
    }

    // The position of a text in this list is part of what the tests check: on a person's card 0 is
    // the name, 1 the paid mark, 2 the amount to pay, and the item rows follow as label and
    // amount.
    QStringList teksVan(QmlVas &toets, const QString &naam) { return teksteInLeesorde(toets.vind(naam)); }

    FopKlok klok;
    Foon f;
    QString sessie;
};

TEST_F(UitslagSkerm, DieGasheerHandelAfEnDieGasKryDit)
{
    // `houer` is declared before the window and so destroyed after it, which keeps the model tied
    // to it alive until the QML bound to that model is gone.
    QObject houer;
    QmlVas toets({393, 2600});
    QObject *m = ui::uitslag::uitslagModel(bronne(), Roetes::pas(u"uitslag"_qs), &houer);
    ASSERT_TRUE(laai(toets, m));

    const QString d = u"  \u00f7"_qs;
    // Anna's items are 6000 + 2500 + 333 + 1167 = 10000 cents. The discount follows what was taken
    // rather than heads: 2000 * 10000 / 26500 gives 754, leaving 9246. With 10% that is 10171,
    // rounded up to R5 it is 10500, and the tip line shows the whole difference, 1254.
    EXPECT_EQ(
        lyne(teksVan(toets, u"persoon0"_qs)),
        lyne({u"Anna"_qs, u"Merk betaal"_qs, r("R 105,00"), u"Burger"_qs + d + u"2"_qs, r("R 60,00"),
              u"Bier (1 van 4)"_qs, r("R 25,00"), u"Water"_qs + d + u"3"_qs, r("R 3,33"), u"Skyfies"_qs + d + u"3"_qs,
              r("R 11,67"), u"Afslag"_qs + d + u"3"_qs, r("-R 7,54"), u"Subtotaal"_qs, r("R 92,46"),
              u"  waarvan BTW"_qs, r("R 12,06"), u"Brenvala 10%"_qs, r("R 12,54")}));
    // The three pay 10500 + 13000 + 4500 = 28000, which is 3500 above the bill of 24500. A plain
    // 10% would be 2450, so about 1050 of the tip comes from the rounding.
    EXPECT_EQ(lyne(teksVan(toets, u"totale"_qs)),
              lyne({u"Rekening"_qs, r("R 245,00"), u"  waarvan BTW 15%: "_qs + r("R 31,95"), u"Brenvala"_qs,
                    r("R 35,00"), u"Almal saam betaal"_qs, r("R 280,00"),
                    r("R 10,49") + u" daarvan is ekstra brenvala deur die afronding."_qs}));
    EXPECT_EQ(
        lyne(teksVan(toets, u"ongekies"_qs)),
        lyne({u"1 item ("_qs + r("R 35,00") + u") nog nie gekies nie"_qs, u"Word gelykop tussen almal verdeel."_qs}));
    EXPECT_EQ(toets.vind(u"perPersoon"_qs)->property("teks").toString(), u"Per persoon (3)"_qs);
    EXPECT_EQ(toets.vind(u"herinner"_qs)->property("teks").toString(), u"💸 Herinner wie nog moet betaal (3)"_qs);
    // The profile has no payment link at this point, so there is nothing to make a code of.
    EXPECT_FALSE(toets.vind(u"betaalQr"_qs)->isVisible());

    // Options tapped on the screen settle again.
    klik(toets, u"tip1500"_qs);
    // At 15% Anna's 9246 becomes 10633 and rounds up to 11000, so her tip is 1754.
    EXPECT_EQ(teksVan(toets, u"persoon0"_qs).at(2), r("R 110,00"));
    EXPECT_EQ(teksVan(toets, u"persoon0"_qs).constLast(), r("R 17,54"));
    klik(toets, u"verdeelOngekies"_qs);
    EXPECT_FALSE(f.split.splitUnclaimed());
    // Without the split nobody pays for the chips, so their R 35,00 is reported as short in place
    // of the note about rounding.
    EXPECT_EQ(teksVan(toets, u"totale"_qs).constLast(),
              u"Nog "_qs + r("R 35,00") + u" kort. Kies die oorblywende items of verdeel dit."_qs);
    klik(toets, u"gelyk"_qs);
    // In an equal split the picks do not matter, so the card for unpicked items goes and the hint
    // explaining the mode appears.
    EXPECT_FALSE(toets.vind(u"ongekies"_qs)->isVisible());
    EXPECT_TRUE(toets.vind(u"gelykWenk"_qs)->isVisible());
    EXPECT_EQ(teksVan(toets, u"persoon0"_qs).at(3), u"Gelyke deel"_qs + d + u"3"_qs);
    // Puts the sharing back as it was. The amounts settled further down rest on the chips being
    // split again.
    klik(toets, u"elkeen"_qs);
    klik(toets, u"verdeelOngekies"_qs);
    EXPECT_TRUE(f.split.splitUnclaimed());

    // The language switch relabels and re-settles.
    Taalstaat::instance().setHuidige(Taal::EN);
    toets.wag();
    // Index 5 is the beer label, after the name, the mark, the amount and the two texts of the
    // burger. Its count is worded in the chosen language, so the switch must reach the item rows
    // too.
    EXPECT_EQ(teksVan(toets, u"persoon0"_qs).at(5), u"Bier (1 of 4)"_qs);
    EXPECT_EQ(toets.vind(u"perPersoon"_qs)->property("teks").toString(), u"Per person (3)"_qs);
    Taalstaat::instance().setHuidige(Taal::AF);
    toets.wag();

    // Paid marks.
    klik(toets, u"betaal_Ben"_qs);
    // Ben's mark is seen in three places: the count, his own card and the reminder button, which
    // drops from 3 to 2 people.
    EXPECT_EQ(toets.vind(u"betaalTelling"_qs)->property("text").toString(), u"1 betaal"_qs);
    EXPECT_EQ(teksVan(toets, u"persoon1"_qs).at(1), u"Betaal ✓"_qs);
    EXPECT_EQ(toets.vind(u"herinner"_qs)->property("teks").toString(), u"💸 Herinner wie nog moet betaal (2)"_qs);

    // Share as text.
    klik(toets, u"deel"_qs);
    ASSERT_TRUE(oop(toets, u"deelDialoog"_qs));
    klik(toets, u"deelDialoogAfwys"_qs);
    ASSERT_FALSE(f.toestel.gedeel.isEmpty());
    EXPECT_TRUE(f.toestel.gedeel.last().first.startsWith(u"🧾 Thandi se tafel: wie betaal wat\n"_qs));
    EXPECT_EQ(f.toestel.gedeel.last().second, u"Deel die uitslag"_qs);
    EXPECT_FALSE(oop(toets, u"deelDialoog"_qs));

    // Settle.
    klik(toets, u"afhandel"_qs);
    ASSERT_TRUE(oop(toets, u"afhandelDialoog"_qs));
    // section() from part 1 drops the first paragraph, so only the sentence about who has paid is
    // compared.
    EXPECT_EQ(toets.vind(u"afhandelDialoogTeks"_qs)->property("text").toString().section(u"\n\n"_qs, 1),
              u"1 van 3 het al betaal. Jy kan later nog mense as betaal merk."_qs);
    klik(toets, u"afhandelDialoogBevestig"_qs);
    // The route reached after settling carries the history key as its argument, which leads to the
    // stored entry.
    const RoeteTreffer t = f.app->navigasie().treffer();
    ASSERT_EQ(t.soort, roete::Soort::AFGEHANDEL);
    const auto e = f.history.get(t.argument);
    ASSERT_TRUE(e && e->settled);
    // Settling moves the bill: the open one is gone and the history entry holds the result with
    // the chosen 15% tip.
    EXPECT_FALSE(f.split.hostBill());
    EXPECT_EQ(e->settled->tipBp, 1500);
    const auto benGasheer = e->settled->personNamed(u"Ben"_qs);
    ASSERT_TRUE(benGasheer);
    // Ben took 6000 + 5000 + 333 + 1167 = 12500, less 943 discount is 11557. With 15% that is
    // about 13290, rounded up to 13500.
    EXPECT_EQ(benGasheer->totalCents, 13500);
    EXPECT_TRUE(benGasheer->paid);

    // Ben's phone takes the settlement message in from the clipboard.
    Foon ben;
    ben.maak(std::nullopt);
    ben.stelNaam(u"Ben"_qs);
    ben.toestel.knipbord = afhandelingBoodskap(*e->settled, Taal::AF);
    ben.app->inname().gasPlak();
    // The guest's entry is found under a key made from the same session id, so the message must
    // carry that id across.
    const auto g = ben.history.get(inskrywing::gas(sessie));
    ASSERT_TRUE(g && g->settled);
    EXPECT_EQ(g->myName, u"Ben"_qs);
    EXPECT_EQ(g->settled->personNamed(u"Ben"_qs)->totalCents, 13500);
    EXPECT_EQ(g->settled->people, e->settled->people);
    EXPECT_FALSE(ben.toestel.toasts.isEmpty());
    EXPECT_EQ(ben.toestel.laasteToast(), u"In jou geskiedenis gestoor ✓"_qs);
}

// The settle question shows its whole text inside the window, at the window's first
// size and at its smallest.
TEST_F(UitslagSkerm, AfhandelDialoogWysDieHeleTeks)
{
    for (const int hoogte : {852, 480}) {
        SCOPED_TRACE(hoogte);
        QObject houer;
        QmlVas toets({393, hoogte});
        ASSERT_TRUE(laai(toets, ui::uitslag::uitslagModel(bronne(), Roetes::pas(u"uitslag"_qs), &houer)));
        klik(toets, u"afhandel"_qs);
        ASSERT_TRUE(oop(toets, u"afhandelDialoog"_qs));
        toets.wag(50);
        QQuickItem *rol = toets.vind(u"afhandelDialoogRol"_qs);
        QQuickItem *teks = toets.vind(u"afhandelDialoogTeks"_qs);
        ASSERT_TRUE(rol && teks);
        // The scrolling area's parent is taken as the dialog's box and mapped to the scene, where
        // the window runs from 0 to `hoogte`.
        const QRectF dialoog = rol->parentItem()->mapRectToScene(rol->parentItem()->boundingRect());
        EXPECT_GE(dialoog.top(), 0);
        EXPECT_LE(dialoog.bottom(), hoogte);
        // The area must be at least as high as its text; a lower one would still pass the two
        // checks on the box while hiding lines.
        EXPECT_GE(rol->height(), teks->height()) << "the text is cut off";
    }
}

TEST_F(UitslagSkerm, BetaalQrMetEnSonderPrent)
{
    // The link is stored before the model is made, so the screen starts with a payment button. The
    // dialog shows the link without its scheme, next to the code.
    Profiel p = f.profiel.profiel();
    p.betaalskakel = u"https://pay.example/thandi"_qs;
    f.profiel.stoor(p);
    QObject houer;
    QmlVas toets({393, 2600});
    ASSERT_TRUE(laai(toets, ui::uitslag::uitslagModel(bronne(), Roetes::pas(u"uitslag"_qs), &houer)));
    klik(toets, u"betaalQr"_qs);
    ASSERT_TRUE(oop(toets, u"betaalQrDialoog"_qs));
    EXPECT_TRUE(toets.vind(u"betaalQrDialoogQr"_qs)->isVisible());
    EXPECT_EQ(toets.vind(u"betaalQrDialoogSkakel"_qs)->property("text").toString(), u"pay.example/thandi"_qs);
    klik(toets, u"betaalQrDialoogBevestig"_qs);
    EXPECT_FALSE(oop(toets, u"betaalQrDialoog"_qs));
}

TEST_F(UitslagSkerm, DieRoeteWysDieSkerm)
{
    // No model is built here: the app finds the screen through the table and the route left by
    // SetUp. The item may not exist at first, hence the null check inside the wait.
    ui::app::SkermTabel skerms(ui::app::SkermTabel::standaard(bronne()));
    QmlVas toets;
    ASSERT_TRUE(laaiApp(toets, f, skerms));
    EXPECT_TRUE(wagTot([&] {
        QQuickItem *i = toets.vind(u"perPersoon"_qs);
        return i && i->isVisible();
    }));
    EXPECT_EQ(f.app->navigasie().roete(), u"uitslag"_qs);
}

// Settled with the keyboard alone: the focus outlives the result screen, so Esc then
// leaves the settled screen for home.
TEST_F(UitslagSkerm, AfhandelMetDieSleutelbordEnDanEsc)
{
    ui::app::SkermTabel skerms(ui::app::SkermTabel::standaard(bronne()));
    QmlVas toets;
    ASSERT_TRUE(laaiApp(toets, f, skerms));
    ASSERT_TRUE(wagTot([&] {
        QQuickItem *i = toets.vind(u"afhandel"_qs);
        return i && i->isVisible();
    }));
    // Focus is given as if by the Tab key, and Space then presses the button, so no mouse event
    // takes part.
    toets.vind(u"afhandel"_qs)->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(toets.venster(), Qt::Key_Space);
    toets.wag();
    ASSERT_TRUE(oop(toets, u"afhandelDialoog"_qs));
    toets.vind(u"afhandelDialoogBevestig"_qs)->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(toets.venster(), Qt::Key_Space);
    toets.wag(800); // the result screen has gone
    ASSERT_EQ(f.app->navigasie().treffer().soort, roete::Soort::AFGEHANDEL);
    QTest::keyClick(toets.venster(), Qt::Key_Escape);
    toets.wag();
    // Esc goes to the bottom of the stack and not back to the result route, whose bill has been
    // settled.
    EXPECT_EQ(f.app->navigasie().roete(), u"tip"_qs);
}

// Screenshots for looking at: a table of four with a discount and an unpicked item.
TEST_F(UitslagSkerm, Skote)
{
    // The fourth person shares only the burger, which is now divided by three. The chips stay
    // unsplit, so the picture includes the warning about what is short.
    f.split.upsertClaim(Claim{sessie, u"Thandi"_qs, {0}, u"t"_qs, {}});
    f.split.setResultOptions(1250, RoundTo::R5, false, false);
    // This is a toggle, so it stands outside the loop; a second call for the dark palette would
    // take the mark away again.
    f.split.togglePaid(u"Ben"_qs);
    for (bool donker : {false, true}) {
        QObject houer;
        QmlVas toets({393, 2900});
        ASSERT_TRUE(laai(toets, ui::uitslag::uitslagModel(bronne(), Roetes::pas(u"uitslag"_qs), &houer), donker));
        toets.wag();
        brenvala::test::skoot(
            toets, u"%1/uitslag-%2.png"_qs.arg(QStringLiteral(UITSLAG_SKOTE), donker ? u"donker"_qs : u"lig"_qs),
            donker);
    }
}

// Screenshots for looking at: the share panel open over the result screen with the
// receipt's picture, in both palettes. The picture shows whole inside the sheet, above
// its buttons, and the screen under it is dimmed.
TEST_F(UitslagSkerm, DeelPaneelMetStrokiePrent)
{
    f.split.upsertClaim(Claim{sessie, u"Thandi"_qs, {0}, u"t"_qs, {}});
    // The panel is one shared instance for both rounds, so it is closed at the end of each, before
    // the next window is made.
    ui::deel::DeelPaneel *paneel = ui::deel::DeelPaneel::instance();
    for (bool donker : {false, true}) {
        SCOPED_TRACE(donker);
        QObject houer;
        QmlVas toets({393, 852});
        auto *m = qobject_cast<ui::uitslag::UitslagModel *>(
            ui::uitslag::uitslagModel(bronne(), Roetes::pas(u"uitslag"_qs), &houer));
        ASSERT_TRUE(m);
        ASSERT_TRUE(toets.laai(u"BrenvalaTheme { id: t; property UitslagModel m; width: 393; height: 852; donker: %1\n"
                               "  ResultScreen { id: skerm; anchors.fill: parent; model: t.m }\n"
                               "  DeelPaneelStrook { onder: skerm } }"_qs.arg(donker ? u"true"_qs : u"false"_qs),
                               {{u"m"_qs, QVariant::fromValue<QObject *>(m)}}));
        // The picture is rendered from the model's own receipt and handed to the panel as PNG
        // bytes, so the sheet shows real content.
        const auto png = linux_host::LinuxStrokiePrent::png(m->strokie(), Taal::AF);
        ASSERT_TRUE(png);
        paneel->wysPrent(u"brenvala-strokie.png"_qs, *png, QString(), u"Deel die uitslag"_qs);
        QQuickItem *prent = toets.vind(u"deelPrent"_qs);
        ASSERT_TRUE(prent);
        EXPECT_TRUE(QTest::qWaitFor([&] { return prent->property("status").toInt() == 1; }, 60000)); // Image.Ready
        toets.wag();
        QQuickItem *vel = toets.vind(u"deelVel"_qs);
        const QRectF velVak = vel->mapRectToScene(QRectF(0, 0, vel->width(), vel->height()));
        // The painted size is checked apart from the item's size, because a loaded picture can
        // still be drawn very small inside a large item.
        const QSizeF geteken(prent->property("paintedWidth").toReal(), prent->property("paintedHeight").toReal());
        EXPECT_GT(geteken.height(), 100);
        const QRectF prentVak = prent->mapRectToScene(QRectF(0, 0, prent->width(), prent->height()));
        EXPECT_TRUE(velVak.contains(prentVak));
        QQuickItem *kopieer = toets.vind(u"deelKopieer"_qs);
        EXPECT_EQ(kopieer->property("text").toString(), u"Kopieer prent"_qs);
        // The button's top may touch the picture's bottom edge but not lie above it.
        EXPECT_GE(kopieer->mapToScene(QPointF(0, 0)).y(), prentVak.bottom());
        const QImage skerm = toets.prent();
        EXPECT_TRUE(skerm.save(
            u"%1/deel-prent-%2.png"_qs.arg(QStringLiteral(UITSLAG_SKOTE), donker ? u"donker"_qs : u"lig"_qs)));
        brenvala::test::kykNaTekste(toets);
        // The receipt's picture drawn, not a blank box.
        const QImage strokie = skerm.copy(prentVak.toRect());
        // The most common colour must cover less than 98% of the cut-out. A blank box has one
        // colour throughout, a share of 1, while a drawn receipt has text that lowers it.
        EXPECT_LT(brenvala::test::deelVan(strokie, brenvala::test::meesteKleur(strokie)), 0.98);
        paneel->sluit();
    }
}

} // namespace
