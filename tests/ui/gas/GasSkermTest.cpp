/*
 * Plays the host and a guest through real screens, each on its own simulated phone, and checks
 * that a restaurant bill and the picks made from it cross between them. The fixture puts one bill
 * on the host's table; tests then hand text over by clipboard, QR picture or a direct call to the
 * intake, click through the guest's screens and read the result from the phone's state. A screen
 * does not follow the navigation stack by itself: it is rebuilt only when wys is called. The
 * palette, the language and the QR hooks are shared by the whole process, so tests put them back.
 */
#include "QmlVas.h"
#include "ShellToets.h"
#include "Skoot.h"

#include "core/boodskappe/TafelBoodskappe.h"
#include "core/geld/Taalstaat.h"
#include "platform/linux/qr/ZxingLeser.h"
#include "platform/linux/qr/ZxingQr.h"
#include "ui/app/SkermTabel.h"
#include "ui/deel/LeerDialoog.h"
#include "ui/gas/KiesModel.h"
#include "ui/gas/QrScanModel.h"
#include "ui/kit/Kleur.h"
#include "ui/kit/QrBron.h"
#include "ui/platform/QrKamera.h"

#include <QDir>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

// The host's bill: a burger, four beers on one line, nachos to share, water for everyone.
QList<BillItem> strokie()
{
    // The price is for the whole line, not for one piece: four Castles cost 12000 cents together,
    // so one is 3000. The lines add up to 36000. Other tests use positions 0 to 3 in this list as
    // item ids, so a new or moved line changes their expectations. The final flag marks the water
    // as shared by the whole table.
    return {BillItem{QStringLiteral("Burger"), 12000, 1, false}, BillItem{QStringLiteral("Castle"), 12000, 4, false},
            BillItem{QStringLiteral("Nachos"), 9000, 1, false}, BillItem{QStringLiteral("Water"), 3000, 1, true}};
}

// One phone with its shell and route table, showing one screen at a time offscreen.
struct Kant {
    explicit Kant(const QString &naam)
    {
        foon.maak(std::nullopt);
        foon.stelNaam(naam);
        // The route table is built from parts of foon, which is why foon is set up first here and
        // declared before tabel.
        tabel = std::make_unique<ui::app::SkermTabel>(
            ui::app::SkermTabel::standaard({*foon.app, foon.toestel, foon.split, foon.history, foon.profiel}));
    }
    // Puts `roetes` on the stack and shows the top one's screen.
    QObject *wys(const QStringList &roetes, bool donker = false)
    {
        // The stack changes while the previous page's model is still alive; only after that do the
        // old screen and then its model go. The screen must go first because it is bound to the
        // model. Pointers taken from an earlier call are dead afterwards, unless the test has
        // moved houer out beforehand.
        foon.app->navigasie().stel(roetes);
        toets.reset();
        houer.reset();
        toets = std::make_unique<QmlVas>(QSize{393, 852});
        ui::kit::Kleur::instance()->setDonker(donker);
        houer = std::make_unique<QObject>();
        model = tabel->maakModel(roetes.last(), houer.get());
        // A route can carry an argument after a colon, as in kies-vir:Anna, so the table is
        // searched by the parsed soort and not by the full text. The model is made from the full
        // route, which is how it learns the name.
        const QString leer = tabel->ry(Roetes::pas(roetes.last()).soort)->leer;
        // Turns a QML path into a type name by dropping everything up to the first slash and the
        // last four characters: "map/Naam.qml" becomes "Naam".
        const QString tipe = leer.section(u'/', 1).chopped(4);
        skerm = toets->laai(tipe + QStringLiteral(" { width: 393; height: 852 }"),
                            {{QStringLiteral("model"), QVariant::fromValue(model)}});
        toets->wag(30);
        return model;
    }
    QQuickItem *vind(const QString &naam) const { return toets->vind(naam); }
    QString teks(const QString &naam) const { return vind(naam)->property("text").toString(); }
    void klik(const QString &naam)
    {
        toets->klik(vind(naam));
        toets->wag(20);
    }
    void klikInRy(int id, const QString &naam)
    {
        // Item names such as wissel and meer repeat in each row, so the search starts from the row
        // object, named ry0, ry1 and so on. The ASSERT leaves only this helper, not the calling
        // test.
        QQuickItem *ry = vind(QStringLiteral("ry%1").arg(id));
        ASSERT_TRUE(ry);
        toets->klik(ry->findChild<QQuickItem *>(naam));
        toets->wag(20);
    }
    void skoot(const QString &naam, bool donker)
    {
        toets->wag(400); // the cards' colours have faded in
        // The full qualification is needed because this method has the same name and would hide
        // the free function. GAS_SKOTE must be defined as a string literal, since it is joined to
        // the file name pattern at compile time.
        brenvala::test::skoot(
            *toets,
            QStringLiteral(GAS_SKOTE "/%1-%2.png").arg(naam, donker ? QStringLiteral("donker") : QStringLiteral("lig")),
            donker);
    }

    // Members are destroyed in reverse order: the screen first, then the model's owner, the route
    // table, the phone and last the clock. Keep this order, as it matches the one wys uses between
    // pages.
    FopKlok klok;
    Foon foon;
    std::unique_ptr<ui::app::SkermTabel> tabel;
    std::unique_ptr<QObject> houer; // the page's model outlives its screen
    std::unique_ptr<QmlVas> toets;
    QObject *model = nullptr;
    QQuickItem *skerm = nullptr;
};

// Fixture with a host, Thandi, whose table already has a bill, and a guest, Sipho, who has not
// joined yet. Each test brings the bill to the guest in its own way.
class GasSkerm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both hooks are global. The first draws QR codes and the second reads them; a test that
        // wants no reader sets the second to null before it builds its screen.
        ui::kit::stelQrBron(std::make_shared<linux_host::ZxingQr>());
        ui::platform::stelQrLeser(std::make_shared<linux_host::ZxingLeser>());
        gasheer.foon.split.setScanned(strokie(), std::nullopt);
        gasheer.foon.split.sendToTable(BtwInstelling{1500, true}, {});
    }
    void TearDown() override
    {
        ui::kit::Kleur::instance()->setDonker(false);
        ui::kit::stelQrBron(nullptr);
        ui::platform::stelQrLeser(nullptr);
    }
    // Relies on SetUp having sent the bill to the table, since the result of hostBill is
    // dereferenced unchecked.
    const TableBill &rekening() const { return *gasheer.foon.split.hostBill(); }

    // On the guest's pick screen: the burger, two of the four beers and the nachos.
    void kiesDrie()
    {
        gas.wys({QStringLiteral("tip"), QStringLiteral("sluitaan"), QStringLiteral("gas-kies")});
        gas.klikInRy(0, QStringLiteral("wissel"));
        // Toggling the beer line picks it without a piece count. The first press on meer makes the
        // count 1 and the second makes it 2.
        gas.klikInRy(1, QStringLiteral("wissel"));
        gas.klikInRy(1, QStringLiteral("meer"));
        gas.klikInRy(1, QStringLiteral("meer"));
        gas.klikInRy(2, QStringLiteral("wissel"));
    }

    // The guest's picks as the message the guest sends, pasted on the host's scan screen.
    void gasheerPlak()
    {
        // The claim is built from what split has stored, not from what the screen shows, so both
        // callers press stuur on the guest's screen before they come here.
        const auto &b = *gas.foon.split.guestBill();
        const Claim c{b.sessionId, gas.foon.split.myName(), gas.foon.split.guestPicks(), gas.foon.split.toestelId(),
                      gas.foon.split.guestAantal()};
        gasheer.foon.toestel.knipbord = keuseBoodskap(b, c, Taal::AF);
        gasheer.wys({QStringLiteral("tip"), QStringLiteral("tafel"), QStringLiteral("skandeer-keuse")});
        gasheer.klik(QStringLiteral("plak"));
    }

    // Checks that the host holds Sipho's claim as picked. Only the beers have an entry in aantal,
    // 2 pieces of item 1; the burger and nachos are claimed without a count. A paste that is
    // accepted also leaves the scan screen, so the route is back at tafel.
    void verwagKeuse()
    {
        const auto c = gasheer.foon.split.claimFor(QStringLiteral("Sipho"));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->itemIds, (std::set<qint32>{0, 1, 2}));
        EXPECT_EQ(c->aantal, (std::map<qint32, qint32>{{1, 2}}));
        EXPECT_EQ(gasheer.foon.app->navigasie().roete(), QStringLiteral("tafel"));
    }

    Kant gasheer{QStringLiteral("Thandi")};
    Kant gas{QStringLiteral("Sipho")};
};

TEST_F(GasSkerm, PastedBillPickedAndSentReachesTheHost)
{
    gas.wys({QStringLiteral("tip"), QStringLiteral("sluitaan")});
    EXPECT_FALSE(gas.vind(QStringLiteral("tafelKaart"))->isVisible());
    gas.foon.toestel.knipbord = rekeningBoodskap(rekening(), std::nullopt, Taal::AF);
    gas.klik(QStringLiteral("plak"));
    ASSERT_TRUE(gas.foon.split.guestBill());
    EXPECT_EQ(gas.foon.split.guestBill()->sessionId, rekening().sessionId);
    EXPECT_TRUE(gas.vind(QStringLiteral("tafelKaart"))->isVisible());
    EXPECT_EQ(gas.teks(QStringLiteral("kaartTitel")), QStringLiteral("Jy is by Thandi se tafel"));
    EXPECT_EQ(gas.teks(QStringLiteral("kaartReel")),
              QStringLiteral("4 items · R\u00A0360,00 · kode ") + rekening().sessionId);
    // Only the stack is set here. The sluitaan screen built above stays up, so voortgaan is
    // clicked from a known stack, whatever the paste did to it.
    gas.foon.app->navigasie().stel({QStringLiteral("tip"), QStringLiteral("sluitaan")});
    gas.klik(QStringLiteral("voortgaan"));
    EXPECT_EQ(gas.foon.app->navigasie().roete(), QStringLiteral("gas-kies"));

    kiesDrie();
    // 120 + 2 of 4 of 120 = 60 + 90 = 270; the VAT is included and 15 % tip on top.
    EXPECT_EQ(gas.teks(QStringLiteral("telling")), QStringLiteral("3 items gekies"));
    // 270 × 1.15 = 310.50. The water is not in this figure; the label checked next mentions it
    // separately as a share still to be added.
    EXPECT_EQ(gas.teks(QStringLiteral("skatting")), QStringLiteral("\u2248 R\u00A0310,50"));
    EXPECT_EQ(gas.teks(QStringLiteral("ingesluit")),
              QStringLiteral("insl. 15% brenvala\n+ jou deel van items vir almal"));
    gas.klik(QStringLiteral("stuur"));
    EXPECT_EQ(gas.foon.split.guestPicks(), (std::set<qint32>{0, 1, 2}));
    EXPECT_EQ(gas.foon.app->navigasie().stapel().last(), QStringLiteral("gas-stuur"));

    gasheerPlak();
    verwagKeuse();
}

TEST_F(GasSkerm, LeavingTheTableAsksFirst)
{
    gas.foon.app->inname().verwerk(Codec::encodeBill(rekening()));
    // Stores a pick so that the check for empty picks after leaving has something to prove.
    gas.foon.split.saveGuestPicks({0}, {});
    gas.wys({QStringLiteral("tip"), QStringLiteral("sluitaan")});
    gas.klik(QStringLiteral("verlaat"));
    const auto oop = [&] { return gas.model->property("bevestigOop").toBool(); };
    ASSERT_TRUE(oop());
    // What is deleted is deleted from this computer, in either language.
    const auto dialoogTeks = [&] {
        // The text is reached through the dialog's contentItem. If any step finds nothing the
        // result is an empty string, so a missing dialog shows up as a failed comparison and not
        // as a crash.
        auto *d = gas.toets->wortel()->findChild<QObject *>(QStringLiteral("verlaatDialoog"));
        auto *inhoud = d ? d->property("contentItem").value<QQuickItem *>() : nullptr;
        auto *t = inhoud ? inhoud->findChild<QQuickItem *>(QStringLiteral("teks")) : nullptr;
        return t ? t->property("text").toString() : QString();
    };
    EXPECT_EQ(dialoogTeks(),
              QStringLiteral("Jou keuses vir hierdie rekening word op hierdie rekenaar uitgevee. Jy kan "
                             "weer aansluit met die QR-kode of boodskap."));
    {
        // The language is shared by the whole process, so the guard restores Afrikaans even if
        // this block is left early. The wait after the switch gives the open dialog time to show
        // its new text.
        const auto af = qScopeGuard([] { Taalstaat::instance().setHuidige(Taal::AF); });
        Taalstaat::instance().setHuidige(Taal::EN);
        gas.toets->wag();
        EXPECT_EQ(dialoogTeks(),
                  QStringLiteral("Your picks for this bill are deleted from this computer. You can "
                                 "join again with the QR code or message."));
    }
    gas.toets->wag();
    ASSERT_TRUE(gas.vind(QStringLiteral("kanselleer")));
    // Cancelling must close the dialog and keep the bill. The second round confirms, which clears
    // both bill and picks but stays on the same screen, now in its not-joined state.
    gas.klik(QStringLiteral("kanselleer"));
    EXPECT_FALSE(oop());
    EXPECT_TRUE(gas.foon.split.guestBill());
    gas.klik(QStringLiteral("verlaat"));
    gas.klik(QStringLiteral("bevestig"));
    EXPECT_FALSE(oop());
    EXPECT_FALSE(gas.foon.split.guestBill());
    EXPECT_TRUE(gas.foon.split.guestPicks().empty());
    EXPECT_FALSE(gas.vind(QStringLiteral("tafelKaart"))->isVisible());
    EXPECT_TRUE(gas.vind(QStringLiteral("nieAangesluit"))->isVisible());
    EXPECT_EQ(gas.foon.app->navigasie().roete(), QStringLiteral("sluitaan"));
}

TEST_F(GasSkerm, BillQrPictureOpenedOnTheScanScreen)
{
    QTemporaryDir gids;
    const QString pad = gids.filePath(QStringLiteral("tafel.png"));
    // Drawn through the QR source set in SetUp and enlarged to 400 by 400 pixels before it is
    // saved. The folder and its pictures disappear when gids goes out of scope.
    ASSERT_TRUE(ui::kit::qrBeeld(Codec::encodeBill(rekening())).scaled(400, 400).save(pad));

    auto *m = qobject_cast<ui::gas::QrScanModel *>(
        gas.wys({QStringLiteral("tip"), QStringLiteral("sluitaan"), QStringLiteral("skandeer-rekening")}));
    ASSERT_TRUE(m);
    EXPECT_EQ(gas.teks(QStringLiteral("titel")), QStringLiteral("Skandeer die tafel"));
    EXPECT_EQ(gas.teks(QStringLiteral("plakWenk")),
              QStringLiteral("Kopieer die hele WhatsApp-boodskap eers (kies dit en druk Ctrl+C)."));
    gas.klik(QStringLiteral("prent"));
    EXPECT_TRUE(m->kiesPrentOop());
    // The app's file dialog asks, where pictures are kept (not in the folder the app was
    // started from), in the app's language; the picture chosen there is read.
    ui::deel::LeerDialoog *dialoog = ui::deel::LeerDialoog::instance();
    ASSERT_TRUE(dialoog->oop());
    EXPECT_FALSE(dialoog->stoor());
    EXPECT_EQ(dialoog->gids(), ui::deel::LeerVraag::gids(QStandardPaths::PicturesLocation));
    EXPECT_EQ(dialoog->aanvaarTeks(), QStringLiteral("Maak oop"));
    EXPECT_EQ(dialoog->filterTeks(), QStringLiteral("Prente (*.png *.jpg *.jpeg *.webp *.bmp)"));
    // The order matters: the dialog must be in the folder before the file's index can be looked up
    // in its list, and the file must be marked before the choice is accepted.
    dialoog->gaanNa(gids.path());
    dialoog->merk(dialoog->lys()->indeksVan(QStringLiteral("tafel.png")));
    dialoog->aanvaar();
    EXPECT_FALSE(m->kiesPrentOop());
    ASSERT_TRUE(gas.foon.split.guestBill());
    EXPECT_EQ(gas.foon.split.guestBill()->sessionId, rekening().sessionId);

    kiesDrie();
    gas.klik(QStringLiteral("stuur"));
    gasheerPlak();
    verwagKeuse();

    // A picture without a code: a toast, nothing taken in, the screen stays.
    const QString leeg = gids.filePath(QStringLiteral("leeg.png"));
    QImage wit(200, 200, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled to be certain that it holds no code.
    wit.fill(Qt::white);
    ASSERT_TRUE(wit.save(leeg));
    gas.wys({QStringLiteral("tip"), QStringLiteral("sluitaan"), QStringLiteral("skandeer-rekening")});
    // Uses gas.model because m points to the first scan page's model, which later calls to wys
    // have deleted. The picture is handed straight to the model, without the dialog.
    qobject_cast<ui::gas::QrScanModel *>(gas.model)->prentGekies(QUrl::fromLocalFile(leeg));
    EXPECT_EQ(gas.foon.toestel.laasteToast(), QStringLiteral("Geen QR-kode in dié prent gevind nie."));
    EXPECT_EQ(gas.foon.app->navigasie().roete(), QStringLiteral("skandeer-rekening"));
}

TEST_F(GasSkerm, TheScanScreenWithoutACameraShowsTheRefusalOnItsDarkBox)
{
    // Must come before wys, so that the screen is built with no reader present.
    ui::platform::stelQrLeser(nullptr);
    gasheer.wys({QStringLiteral("tip"), QStringLiteral("tafel"), QStringLiteral("skandeer-keuse")});
    EXPECT_EQ(gasheer.teks(QStringLiteral("titel")), QStringLiteral("Ontvang keuse"));
    QQuickItem *weier = gasheer.vind(QStringLiteral("weier"));
    ASSERT_TRUE(weier);
    EXPECT_TRUE(weier->isVisible());
    EXPECT_EQ(weier->property("color").value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(gasheer.vind(QStringLiteral("skandeerder"))->property("color").value<QColor>(), QColor(Qt::black));
    // The clipboard is read only by the paste action: an empty one stays on the screen.
    gasheer.klik(QStringLiteral("plak"));
    EXPECT_EQ(gasheer.foon.app->navigasie().roete(), QStringLiteral("skandeer-keuse"));
    EXPECT_FALSE(gasheer.foon.toestel.toasts.isEmpty());
}

TEST_F(GasSkerm, AnnaThenBenKeepTheirPicksApart)
{
    const QString anna = QStringLiteral("kies-vir:Anna"), ben = QStringLiteral("kies-vir:Ben");
    gasheer.wys({QStringLiteral("tip"), QStringLiteral("tafel"), anna});
    EXPECT_EQ(gasheer.teks(QStringLiteral("titel")), QStringLiteral("Kies vir Anna"));
    gasheer.klikInRy(0, QStringLiteral("wissel"));
    gasheer.klikInRy(1, QStringLiteral("wissel"));
    gasheer.klikInRy(1, QStringLiteral("meer"));
    auto *annaModel = qobject_cast<ui::gas::KiesModel *>(gasheer.model);
    EXPECT_EQ(annaModel->geldigGekies(), (QList<qint32>{0, 1}));
    // With one person at the table so far, Anna pays all the water.
    EXPECT_EQ(annaModel->skatting().almal, 3000);

    // Ben's page opened over Anna's starts empty.
    std::unique_ptr<QObject> annaBlad = std::move(gasheer.houer); // Anna's page stays on the stack
    gasheer.wys({QStringLiteral("tip"), QStringLiteral("tafel"), anna, ben});
    auto *benModel = qobject_cast<ui::gas::KiesModel *>(gasheer.model);
    EXPECT_EQ(gasheer.teks(QStringLiteral("titel")), QStringLiteral("Kies vir Ben"));
    EXPECT_TRUE(benModel->geldigGekies().isEmpty());
    EXPECT_EQ(gasheer.teks(QStringLiteral("telling")), QStringLiteral("0 items gekies"));
    EXPECT_FALSE(gasheer.vind(QStringLiteral("verwyder"))->isVisible());
    gasheer.klikInRy(2, QStringLiteral("wissel"));
    gasheer.klik(QStringLiteral("stuur"));
    EXPECT_EQ(gasheer.foon.split.claimFor(QStringLiteral("Ben"))->itemIds, std::set<qint32>{2});
    // Sending closes Ben's page only, which brings Anna's route back to the top with her picks
    // untouched.
    EXPECT_EQ(gasheer.foon.app->navigasie().roete(), anna);
    EXPECT_EQ(annaModel->geldigGekies(), (QList<qint32>{0, 1}));
    EXPECT_EQ(annaModel->geldigeStuks(), (ui::gas::KiesModel::Aantal{{1, 1}}));
    // Ben's claim now counts: the water is shared by two.
    EXPECT_EQ(annaModel->skatting().almal, 1500);
    // Released before the next stack, which no longer contains Anna's route.
    annaBlad.reset();

    // The host's own name, in other case and with blanks, is "My items".
    gasheer.wys({QStringLiteral("tip"), QStringLiteral("tafel"), QStringLiteral("kies-vir: thandi ")});
    EXPECT_EQ(gasheer.teks(QStringLiteral("titel")), QStringLiteral("My items"));
}

TEST_F(GasSkerm, HalfMadePicksSurviveATripAndARejoinWithFewerItems)
{
    gas.foon.app->inname().verwerk(Codec::encodeBill(rekening()));
    kiesDrie();
    // To the scan screen and back: the page made again shows the same picks.
    gas.wys({QStringLiteral("tip"), QStringLiteral("sluitaan"), QStringLiteral("gas-kies"),
             QStringLiteral("skandeer-rekening")});
    gas.foon.app->navigasie().terug();
    auto *m = qobject_cast<ui::gas::KiesModel *>(
        gas.wys({QStringLiteral("tip"), QStringLiteral("sluitaan"), QStringLiteral("gas-kies")}));
    EXPECT_EQ(m->geldigGekies(), (QList<qint32>{0, 1, 2}));
    EXPECT_EQ(gas.teks(QStringLiteral("skatting")), QStringLiteral("\u2248 R\u00A0310,50"));

    // The same table re-joined with only its first line: the rest drop out, no crash.
    TableBill korter = rekening();
    korter.items = {korter.items.first()};
    gas.foon.app->inname().verwerk(Codec::encodeBill(korter));
    // Lets the open page catch up with the shorter bill. The model m is not rebuilt here, so it
    // has to drop the vanished items itself.
    gas.toets->wag(20);
    ASSERT_EQ(gas.foon.split.guestBill()->items.size(), 1);
    EXPECT_EQ(m->geldigGekies(), QList<qint32>{0});
    EXPECT_EQ(m->rye()->rowCount(), 1);
    EXPECT_EQ(gas.teks(QStringLiteral("telling")), QStringLiteral("1 item gekies"));
    m->stuur();
    EXPECT_EQ(gas.foon.split.guestPicks(), std::set<qint32>{0});
}

// Two guests who send the same name are told apart on the host only; each guest still
// finds their own settlement by the name they gave.
TEST_F(GasSkerm, TwoGuestsOfOneNameAreToldApartOnTheHostOnly)
{
    const QString s = rekening().sessionId;
    gasheer.foon.app->gasheer().keuseGeskandeer(
        Codec::encodeClaim(Claim{s, QStringLiteral("Sipho"), {0}, QStringLiteral("toestel-a"), {}}));
    // Same name and session but another device id, so this is a second person and not a new
    // version of the first claim. The host keeps the first name as it is and numbers the next one.
    gasheer.foon.app->gasheer().keuseGeskandeer(
        Codec::encodeClaim(Claim{s, QStringLiteral("Sipho"), {2}, QStringLiteral("toestel-b"), {}}));
    QStringList name;
    for (const Claim &c : gasheer.foon.split.claims())
        name << c.person;
    EXPECT_EQ(name, (QStringList{QStringLiteral("Sipho"), QStringLiteral("Sipho 2")}));

    // The guest named Sipho takes in the settlement and files the share of "Sipho".
    gas.foon.app->inname().verwerk(Codec::encodeBill(rekening()));
    // The order of the names fixes the index used below: people[1] is Sipho, the name this guest
    // gave, and not Sipho 2.
    SettledBill afh = afhandeling(s, QStringLiteral("Thandi"),
                                  {QStringLiteral("Thandi"), QStringLiteral("Sipho"), QStringLiteral("Sipho 2")});
    gas.foon.app->inname().verwerk(SettledCodec::encode(afh));
    // A guest's entry is filed under the prefix GAS: followed by the session id.
    const auto e = gas.foon.history.get(QStringLiteral("GAS:") + s);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->myName, QStringLiteral("Sipho"));
    EXPECT_EQ(e->myTotalCents, afh.people[1].totalCents);
}

TEST_F(GasSkerm, ScreenshotsInBothPalettes)
{
    for (bool donker : {false, true}) {
        SCOPED_TRACE(donker);
        // The second pass would otherwise start with the bill joined in the first, and the picture
        // of the empty join screen would not be empty.
        gas.foon.split.leaveTable();
        // The palette is passed on every call because wys falls back to the light one when it is
        // left out.
        gas.wys({QStringLiteral("tip"), QStringLiteral("sluitaan")}, donker);
        gas.skoot(QStringLiteral("sluitaan-leeg"), donker);
        gas.foon.app->inname().verwerk(Codec::encodeBill(rekening()));
        gas.wys({QStringLiteral("tip"), QStringLiteral("sluitaan")}, donker);
        gas.skoot(QStringLiteral("sluitaan"), donker);
        gas.wys({QStringLiteral("tip"), QStringLiteral("sluitaan"), QStringLiteral("gas-kies")}, donker);
        gas.skoot(QStringLiteral("kies-leeg"), donker);
        gas.klikInRy(0, QStringLiteral("wissel"));
        gas.klikInRy(2, QStringLiteral("wissel"));
        gas.skoot(QStringLiteral("kies-deels"), donker);
        gas.klikInRy(1, QStringLiteral("wissel"));
        gas.klikInRy(1, QStringLiteral("meer"));
        gas.klikInRy(1, QStringLiteral("meer"));
        gas.skoot(QStringLiteral("kies-stuks"), donker);
        gas.foon.app->navigasie().stel({QStringLiteral("tip")}); // drops the kept picks
        // Without a reader the page shows its refusal, so the picture does not depend on a camera.
        // The reader is put back at the end of each pass.
        ui::platform::stelQrLeser(nullptr);
        gas.wys({QStringLiteral("tip"), QStringLiteral("sluitaan"), QStringLiteral("skandeer-rekening")}, donker);
        EXPECT_TRUE(gas.vind(QStringLiteral("weier"))->isVisible());
        gas.skoot(QStringLiteral("skandeer"), donker);
        ui::platform::stelQrLeser(std::make_shared<linux_host::ZxingLeser>());
    }
}

} // namespace
