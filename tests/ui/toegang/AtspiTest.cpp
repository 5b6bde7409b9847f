#include "../AppLaai.h"
#include "../QmlVas.h"
#include "../tip/TipModelle.h"
#include "AnimasieKlok.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/GeheueVoorkeure.h"
#include "core/platform/NulToestel.h"
#include "core/split/StrokieLeser.h"
#include "ui/deel/DeelPaneel.h"
#include "ui/deel/LeerDialoog.h"
#include "ui/kit/TaalQml.h"
#include "ui/melding/Meldings.h"
#include "ui/toegang/Toegang.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemWatcher>
#include <QFont>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <set>

#include <gtest/gtest.h>

using brenvala::test::QmlVas;
using namespace std::chrono_literals;

namespace {

QJsonArray lys(const QStringList &tekste)
{
    QJsonArray uit;
    for (const QString &t : tekste)
        uit.append(QString(t).replace(QStringLiteral("R "), QStringLiteral("R\u00a0")));
    return uit;
}

// Runs the reader against this process while serving its events (the bridge answers
// from this thread); its output and exit code.
std::pair<int, QString> leesDeurAtspi(const QJsonObject &verwag)
{
    QProcess leser;
    leser.setProcessChannelMode(QProcess::MergedChannels);
    const brenvala::test::MetDieMuur muur;
    QEventLoop lus;
    QObject::connect(&leser, &QProcess::finished, &lus, &QEventLoop::quit);
    QObject::connect(&leser, &QProcess::errorOccurred, &lus, &QEventLoop::quit);
    QTimer::singleShot(3min, &lus, &QEventLoop::quit);
    leser.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(LEES_SKRIP), QString::number(QCoreApplication::applicationPid()),
                 QString::fromUtf8(QJsonDocument(verwag).toJson(QJsonDocument::Compact))});
    lus.exec();
    if (leser.state() != QProcess::NotRunning) {
        leser.kill();
        leser.waitForFinished();
        return {-1, QString::fromUtf8(leser.readAll()) + QStringLiteral("(timed out)")};
    }
    return {leser.exitStatus() == QProcess::NormalExit ? leser.exitCode() : -1, QString::fromUtf8(leser.readAll())};
}

// A screen reader over AT-SPI reads the receipt's lines and the amount each pays, hears
// the disabled "−" as disabled, and setting the tip slider to 15 % sets the tip: in
// Afrikaans and in English.
TEST(Atspi, ScreenReaderReadsTheTipScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X11 platform with the accessibility bridge";
    struct Geval {
        brenvala::Taal taal;
        QStringList tekste;
        QString minder;
        QString skuif;
        QStringList daarna;
    };
    const Geval gevalle[] = {
        {brenvala::Taal::AF,
         {"Rekening R 350,00", "Brenvala 10% R 35,00", "TOTAAL R 385,00", "JY BETAAL", "R 385,00"},
         "Een persoon minder",
         "Brenvala",
         {"Brenvala 15% R 52,50", "TOTAAL R 402,50", "R 402,50"}},
        {brenvala::Taal::EN,
         {"Bill R 350,00", "Tip 10% R 35,00", "TOTAL R 385,00", "YOU PAY", "R 385,00"},
         "One person fewer",
         "Tip",
         {"Tip 15% R 52,50", "TOTAL R 402,50", "R 402,50"}},
    };
    brenvala::GeheueVoorkeure voorkeure;
    brenvala::NulToestel toestel(voorkeure);
    brenvala::test::TipModelle modelle(toestel);
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(int(g.taal));
        QmlVas toets({390, 1900});
        brenvala::ui::kit::TaalstaatQml::instance()->setHuidige(int(g.taal));
        ASSERT_TRUE(
            toets.laai(QStringLiteral("BrenvalaTheme { id: wortel; width: 390; height: 1900\n"
                                      "  required property TipModel tip\n"
                                      "  TipScreen { objectName: 'skerm'; anchors.fill: parent; model: wortel.tip } }"),
                       brenvala::test::TipModelle::eienskap(modelle.nuut())));
        toets.tik(toets.vind(QStringLiteral("rekeningInvoer")), QStringLiteral("350"));
        toets.klik(toets.vind(QStringLiteral("vooraf1000")));
        toets.wag(400);
        const auto [kode, uitvoer] = leesDeurAtspi(QJsonObject{
            {QStringLiteral("tekste"), lys(g.tekste)},
            {QStringLiteral("af"), QJsonArray{g.minder}},
            {QStringLiteral("skuif"), g.skuif},
            {QStringLiteral("stel"), 15},
            {QStringLiteral("daarna"), lys(g.daarna)},
        });
        EXPECT_EQ(kode, 0) << uitvoer.toStdString();
        QObject *model = toets.vind(QStringLiteral("skerm"))->property("model").value<QObject *>();
        EXPECT_EQ(model->property("tip").toInt(), 1500);
    }
    brenvala::ui::kit::TaalstaatQml::instance()->setHuidige(0);
}

// While the share panel is open a screen reader reaches the panel and nothing of the
// screen under it, the focus in a dialog named by the panel's title (which a reader says
// as the focus comes in); closed, the screen is back.
TEST(Atspi, ScreenReaderReachesOnlyTheOpenSharePanel)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X11 platform with the accessibility bridge";
    brenvala::GeheueVoorkeure voorkeure;
    brenvala::NulToestel toestel(voorkeure);
    brenvala::test::TipModelle modelle(toestel);
    QmlVas toets({390, 1900});
    ASSERT_TRUE(toets.laai(QStringLiteral("BrenvalaTheme { id: wortel; width: 390; height: 1900\n"
                                          "  required property TipModel tip\n"
                                          "  TipScreen { id: skerm; anchors.fill: parent; model: wortel.tip }\n"
                                          "  DeelPaneelStrook { onder: skerm } }"),
                           brenvala::test::TipModelle::eienskap(modelle.nuut())));
    toets.tik(toets.vind(QStringLiteral("rekeningInvoer")), QStringLiteral("350"));
    auto *paneel = brenvala::ui::deel::DeelPaneel::instance();
    paneel->wysTeks(QStringLiteral("Ons rekening"), QStringLiteral("Deel via"));
    toets.wag(400);
    auto [kode, uitvoer] = leesDeurAtspi(QJsonObject{
        {QStringLiteral("tekste"), QJsonArray{QStringLiteral("Deel via")}},
        {QStringLiteral("knoppe"), QJsonArray{QStringLiteral("Kopieer"), QStringLiteral("Maak toe")}},
        {QStringLiteral("nie"), lys({"Rekening R 350,00", "JY BETAAL", "Een persoon minder"})},
    });
    EXPECT_EQ(kode, 0) << uitvoer.toStdString();
    QString dialoog;
    for (QAccessibleInterface *p = QAccessible::queryAccessibleInterface(toets.venster()->activeFocusItem());
         p && dialoog.isEmpty(); p = p->parent()) {
        if (p->role() == QAccessible::Dialog)
            dialoog = p->text(QAccessible::Name);
    }
    EXPECT_EQ(dialoog, QStringLiteral("Deel via"));

    paneel->sluit();
    toets.wag(400);
    std::tie(kode, uitvoer) = leesDeurAtspi(QJsonObject{
        {QStringLiteral("tekste"), lys({"Rekening R 350,00", "JY BETAAL"})},
        {QStringLiteral("knoppe"), QJsonArray{QStringLiteral("Een persoon minder")}},
        {QStringLiteral("nie"), QJsonArray{QStringLiteral("Deel via"), QStringLiteral("Maak toe")}},
    });
    EXPECT_EQ(kode, 0) << uitvoer.toStdString();
}

// A reader in a process of its own that answers one request a line (lees_skerm.py),
// served by this process's event loop while it reads.
class Leser
{
public:
    Leser()
    {
        m_proses.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proses.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral(SKERM_SKRIP), QString::number(QCoreApplication::applicationPid())});
        m_proses.waitForStarted();
    }
    ~Leser()
    {
        m_proses.write("\n");
        m_proses.closeWriteChannel();
        if (!m_proses.waitForFinished(5000))
            m_proses.kill();
        m_proses.waitForFinished();
    }
    bool gereed() { return lyn(120000).value(QStringLiteral("gereed")).toBool(); }
    // The faults the reader found against `verwag`.
    QStringList vra(const QJsonObject &verwag)
    {
        m_proses.write(QJsonDocument(verwag).toJson(QJsonDocument::Compact) + '\n');
        const QJsonObject antwoord = lyn(300000);
        if (antwoord.isEmpty())
            return {QStringLiteral("no answer from the reader (timed out)")};
        QStringList foute;
        const QJsonArray gevind = antwoord.value(QStringLiteral("foute")).toArray();
        for (const auto &f : gevind)
            foute << f.toString();
        return foute;
    }

private:
    QJsonObject lyn(int ms)
    {
        const brenvala::test::MetDieMuur muur;
        QEventLoop lus;
        QObject::connect(&m_proses, &QProcess::readyReadStandardOutput, &lus, &QEventLoop::quit);
        QObject::connect(&m_proses, &QProcess::finished, &lus, &QEventLoop::quit);
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &lus, &QEventLoop::quit);
        deadline.start(ms);
        while (!m_proses.canReadLine() && deadline.isActive() && m_proses.state() == QProcess::Running)
            lus.exec();
        return m_proses.canReadLine() ? QJsonDocument::fromJson(m_proses.readLine()).object() : QJsonObject();
    }
    QProcess m_proses;
};

// One phone at a table in the language given, its window shown and in front: a hosted
// bill of three lines and a joined one of Pieter's, the profile's name Thandi; the
// receipt photos from `leser`, where one is given.
struct Tafel {
    explicit Tafel(int taal, brenvala::StrokieLeser *leser = nullptr)
    {
        f.maak(std::nullopt);
        f.stelNaam(QStringLiteral("Thandi"));
        f.gasheer({12000, 8000, 4550});
        f.split.joinTable(brenvala::test::rekening(QStringLiteral("XYZ789"), QStringLiteral("Pieter")));
        skerms = std::make_unique<brenvala::ui::app::SkermTabel>(
            brenvala::ui::app::SkermTabel::standaard({*f.app, f.toestel, f.split, f.history, f.profiel, leser}));
        brenvala::ui::kit::TaalstaatQml::instance()->setHuidige(taal);
        gelaai = brenvala::test::laaiVenster(toets, f, *skerms) != nullptr;
        toets.venster()->requestActivate();
    }
    brenvala::test::FopKlok klok;
    brenvala::test::Foon f;
    std::unique_ptr<brenvala::ui::app::SkermTabel> skerms;
    QmlVas toets{{390, 844}};
    bool gelaai = false;
};

QString spraakNaam(QQuickItem *item)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// What a sighted user finds on the page on show, as a reader must find it: each text
// outside a control as a text, each control by its name, each field by its label with
// what it holds, placeholders naming no field.
struct OpDieBlad {
    QStringList tekste, knoppe, plekhouers;
    QJsonObject velde;
    QString titel;
};

void versamel(QQuickItem *item, OpDieBlad &uit)
{
    if (!item->isVisible() || qFuzzyIsNull(item->opacity()))
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    if (item->property("toegangSoort").isValid() && iface && iface->role() != QAccessible::StaticText) {
        if (item->isEnabled() && !iface->text(QAccessible::Name).isEmpty() && !iface->state().invisible)
            uit.knoppe << iface->text(QAccessible::Name);
        return;
    }
    if (item->inherits("QQuickTextInput")) {
        const QString etiket = spraakNaam(item);
        if (!etiket.isEmpty())
            uit.velde.insert(etiket, item->property("text").toString());
        return;
    }
    if (item->property("plekhouer").isValid() && !item->property("plekhouer").toString().isEmpty())
        uit.plekhouers << item->property("plekhouer").toString();
    if (item->objectName() == QLatin1String("titel") && uit.titel.isEmpty())
        uit.titel = item->property("text").toString();
    // Texts left out on purpose (a decoration, a prefix the field's name holds, the parts
    // of a line read whole) are not asked for: those its parent node does not list.
    const bool inBoom = iface && iface->parent() && iface->parent()->indexOfChild(iface) >= 0;
    if (item->inherits("QQuickText") && inBoom && iface->role() != QAccessible::Notification
        && item->property("font").value<QFont>().family() != QLatin1String("Material Icons")) {
        const QString naam = spraakNaam(item);
        if (!naam.trimmed().isEmpty())
            uit.tekste << naam;
    }
    // A row read as one text (a label with its amount): its name, and none of its parts.
    if (!item->inherits("QQuickText") && inBoom && iface->role() == QAccessible::StaticText) {
        uit.tekste << spraakNaam(item);
        return;
    }
    for (QQuickItem *kind : item->childItems())
        versamel(kind, uit);
}

QJsonArray json(const QStringList &l)
{
    QJsonArray uit;
    for (const QString &t : l)
        uit.append(t);
    return uit;
}

// What a reader must find of `op`: its texts, its controls and fields by their names, and
// no field named by its placeholder.
QJsonObject gevind(const OpDieBlad &op)
{
    return {{QStringLiteral("tekste"), json(op.tekste)},
            {QStringLiteral("knoppe"), json(op.knoppe)},
            {QStringLiteral("velde"), op.velde},
            {QStringLiteral("plekhouers"), json(op.plekhouers)}};
}

// Every route on every screen through AT-SPI, in both languages: the window is named
// after the screen, the focus is on a named control in the screen's pane, each text
// a sighted user reads is a text, each control and field is there by its name (a field
// by its label, editable, with its value, never by its placeholder), the screen before
// is gone from the tree, and no text query at any offset or boundary hangs. A toast is
// announced, and the home screen's mode tab is selected.
TEST(Atspi, EveryRouteReadsInBothLanguages)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X11 platform with the accessibility bridge";
    using namespace brenvala;
    for (int taal : {int(Taal::AF), int(Taal::EN)}) {
        SCOPED_TRACE(taal);
        Tafel tafel(taal);
        ASSERT_TRUE(tafel.gelaai);
        test::Foon &f = tafel.f;
        QmlVas &toets = tafel.toets;
        const TableBill bill = *f.split.hostBill();
        // Sipho has picked the first line: the others wait under "Nog nie gekies nie", each
        // with its link to share it with everyone.
        f.split.upsertClaim(test::keuse(bill.sessionId, QStringLiteral("Sipho"), {0}));
        Leser leser;
        ASSERT_TRUE(leser.gereed());

        const QString afgehandel = QStringLiteral("afgehandel:GASHEER:") + bill.sessionId;
        // The scan screen once a photo is read: the lines to check and correct, one of two
        // units (its split link), one shared by everyone, a discount.
        const QString gelees = QStringLiteral("skandeer (gelees)");
        // The host table with its cards open: a pick for someone without the app, and names
        // added for a large group.
        const QString kaarte = QStringLiteral("tafel (kaarte)");
        const QStringList roetes{QStringLiteral("tip"),
                                 QStringLiteral("instellings"),
                                 QStringLiteral("profiel"),
                                 QStringLiteral("privaatheid"),
                                 QStringLiteral("oor"),
                                 QStringLiteral("lisensies"),
                                 QStringLiteral("skandeer"),
                                 QStringLiteral("tafel"),
                                 kaarte,
                                 QStringLiteral("vinnig-kies"),
                                 QStringLiteral("qr-rekening"),
                                 QStringLiteral("skandeer-keuse"),
                                 QStringLiteral("kies-vir:Sipho"),
                                 QStringLiteral("uitslag"),
                                 QStringLiteral("sluitaan"),
                                 QStringLiteral("skandeer-rekening"),
                                 QStringLiteral("gas-kies"),
                                 QStringLiteral("gas-stuur"),
                                 afgehandel,
                                 QStringLiteral("geskiedenis"),
                                 QStringLiteral("geskiedenis:GASHEER:") + bill.sessionId,
                                 gelees};
        QStringList vorige;
        for (const QString &roete : roetes) {
            SCOPED_TRACE(roete.toStdString());
            QString skerm = roete;
            if (roete == afgehandel) {
                f.app->gasheer().afgehandel(test::afhandeling(bill.sessionId));
            } else if (roete == gelees) {
                skerm = QStringLiteral("skandeer");
                f.split.setScanned({BillItem{QStringLiteral("Castle Lite"), 9000, 2, false},
                                    BillItem{QStringLiteral("Bredie"), 16500, 1, false},
                                    BillItem{QStringLiteral("Slaai"), 7000, 1, true},
                                    BillItem{QStringLiteral("Afslag"), -2000, 1, false}},
                                   24000);
                f.app->navigasie().stel({QStringLiteral("tip"), skerm});
            } else if (roete == kaarte) {
                skerm = QStringLiteral("tafel");
            } else {
                f.app->navigasie().stel(roete == QLatin1String("tip") ? QStringList{roete}
                                                                      : QStringList{QStringLiteral("tip"), roete});
            }
            QQuickItem *blad = nullptr;
            ASSERT_TRUE(test::wagTot(
                [&] {
                    blad = toets.vind(QStringLiteral("skerm:") + skerm);
                    return blad && blad->property("status").toInt() == 1 && f.app->navigasie().roete() == skerm;
                },
                60000))
                << "the route's screen did not come";
            if (roete == gelees) {
                // Every line editable, with its fields, split link and share switch.
                const auto velde = [&] {
                    qsizetype n = 0;
                    for (QQuickItem *i : toets.items())
                        n += i->objectName() == QLatin1String("itemNaam") && i->isVisible() ? 1 : 0;
                    return n;
                };
                ASSERT_TRUE(test::wagTot([&] { return velde() == 4; }, 60000)) << velde();
                EXPECT_FALSE(f.split.hostBill().has_value());
            }
            if (roete == kaarte) {
                QObject *model = nullptr;
                for (QQuickItem *i = toets.vind(QStringLiteral("kiesVirVeld")); i && !model; i = i->parentItem())
                    model = i->property("model").value<QObject *>();
                ASSERT_TRUE(model);
                for (const char *kaart : {"maakNuweNameOop", "maakKiesVirOop"})
                    QMetaObject::invokeMethod(model, kaart);
                ASSERT_TRUE(
                    test::wagTot([&] { return toets.vind(QStringLiteral("kiesVirVeld"))->isVisible(); }, 60000));
            }
            toets.wag(20);
            OpDieBlad op;
            versamel(blad, op);
            const QString titel = roete == QLatin1String("tip") ? QString() : op.titel;
            QStringList weg;
            for (const QString &t : std::as_const(vorige)) {
                if (!op.tekste.contains(t) && !op.knoppe.contains(t) && !op.velde.contains(t))
                    weg << t;
            }
            QJsonObject verwag = gevind(op);
            verwag.insert(QStringLiteral("venster"),
                          titel.isEmpty() ? QStringLiteral("Brenvala") : QStringLiteral("Brenvala \u2014 ") + titel);
            verwag.insert(QStringLiteral("paneel"), titel.isEmpty() ? QStringLiteral("Brenvala") : titel);
            verwag.insert(QStringLiteral("nie"), json(weg));
            const QStringList foute = leser.vra(verwag);
            EXPECT_TRUE(foute.isEmpty()) << foute.join(u'\n').toStdString();
            if (roete == QLatin1String("tafel")) {
                // The screen is named "Die tafel" / "The table", and its table code is read under its label.
                EXPECT_EQ(titel, taal == int(Taal::AF) ? QStringLiteral("Die tafel") : QStringLiteral("The table"));
                EXPECT_TRUE(op.tekste.contains(f.split.hostBill()->sessionId.left(3))
                            || !op.tekste.filter(bill.sessionId.left(3)).isEmpty())
                    << op.tekste.join(u'|').toStdString();
            }
            vorige = op.tekste;
        }

        // A toast is announced without moving the focus; the mode tab is selected.
        f.app->navigasie().stel({QStringLiteral("tip")});
        ASSERT_TRUE(test::wagTot([&] { return f.app->navigasie().roete() == QLatin1String("tip"); }, 60000));
        const QString gekopieer = taal == int(Taal::AF) ? QStringLiteral("Gekopieer") : QStringLiteral("Copied");
        ui::melding::Meldings::instance()->toast(gekopieer);
        const QString privaat = taal == int(Taal::AF) ? QStringLiteral("Privaat") : QStringLiteral("Private");
        const QStringList foute = leser.vra(QJsonObject{{QStringLiteral("kennis"), gekopieer},
                                                        {QStringLiteral("paneel"), QStringLiteral("Brenvala")},
                                                        {QStringLiteral("gekies"), QJsonArray{privaat}}});
        EXPECT_TRUE(foute.isEmpty()) << foute.join(u'\n').toStdString();
    }
    ui::kit::TaalstaatQml::instance()->setHuidige(0);
}

// The photo library as the desktop's gallery asks for a picture: the app's file dialog,
// in `gids`.
class GaleryLeser final : public brenvala::StrokieLeser
{
public:
    explicit GaleryLeser(QString gids) : m_gids(std::move(gids)) {}
    void kamera() override { galery(); }
    void galery() override
    {
        brenvala::ui::deel::LeerVraag v;
        v.titel = brenvala::tr(QStringLiteral("Kies 'n foto van die rekening"),
                               QStringLiteral("Choose a photo of the bill"));
        v.voorstel = m_gids;
        v.filterNaam = brenvala::tr(QStringLiteral("Foto's"), QStringLiteral("Photos"));
        v.patrone = {QStringLiteral("*.jpg"), QStringLiteral("*.png")};
        v.aanvaar = brenvala::tr(QStringLiteral("Maak oop"), QStringLiteral("Open"));
        brenvala::ui::deel::LeerKieser::app().kies(v, [](const std::optional<QString> &) {});
    }

private:
    QString m_gids;
};

std::string wie(const QQuickItem *item)
{
    return item ? (item->objectName().isEmpty() ? item->metaObject()->className() : item->objectName().toStdString())
                : "nothing";
}

bool binne(const QQuickItem *item, const QQuickItem *houer)
{
    for (; item; item = item->parentItem()) {
        if (item == houer)
            return true;
    }
    return false;
}

// The file dialog on its own over a screen, opened from the host's gallery button, the
// guest's QR picture button, and to save a file: a modal dialog named by its title, the
// window's only child, with the focus in it and nothing of the screen under it in reach;
// its rows, buttons and name field by their names; Tab goes round its controls and no
// further; Esc closes it and the focus is back on the button that opened it. In both
// languages.
TEST(Atspi, TheFileDialogAloneOverTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X11 platform with the accessibility bridge";
    using namespace brenvala;
    QTemporaryDir gids;
    ASSERT_TRUE(QDir(gids.path()).mkpath(QStringLiteral("Kaartjies")));
    QFile foto(gids.filePath(QStringLiteral("rekening.png")));
    ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
    foto.write("png");
    foto.close();
    struct Geval {
        QString roete, opener;
        bool stoor;
        // The scan screen with lines, which hands a focus it takes for lost to its first line.
        bool lyne = false;
    };
    const Geval gevalle[] = {
        {QStringLiteral("skandeer"), QStringLiteral("kiesGalery"), false},
        {QStringLiteral("skandeer"), QStringLiteral("skandeerWeer"), false, true},
        {QStringLiteral("skandeer-rekening"), QStringLiteral("prent"), false},
        {QStringLiteral("skandeer-rekening"), QStringLiteral("prent"), true},
    };
    for (int taal : {int(Taal::AF), int(Taal::EN)}) {
        SCOPED_TRACE(taal);
        GaleryLeser galery(gids.path());
        Tafel tafel(taal, &galery);
        ASSERT_TRUE(tafel.gelaai);
        // A new bill: the scan screen offers the camera and the gallery.
        tafel.f.split.resetHost();
        QmlVas &toets = tafel.toets;
        ui::deel::LeerDialoog *d = ui::deel::LeerDialoog::instance();
        Leser leser;
        ASSERT_TRUE(leser.gereed());
        for (const Geval &g : gevalle) {
            SCOPED_TRACE((g.roete + u' ' + g.opener + (g.stoor ? QStringLiteral(" save") : QString())).toStdString());
            if (g.lyne && tafel.f.split.draft().isEmpty()) {
                tafel.f.split.addItem();
                tafel.f.split.updateItem(tafel.f.split.draft().first().key, QStringLiteral("Bier"),
                                         QStringLiteral("45,00"));
            }
            tafel.f.app->navigasie().stel({QStringLiteral("tip"), g.roete});
            QQuickItem *blad = nullptr;
            ASSERT_TRUE(test::wagTot(
                [&] {
                    blad = toets.vind(QStringLiteral("skerm:") + g.roete);
                    return blad && blad->property("status").toInt() == 1;
                },
                60000));
            QQuickItem *opener = blad->findChild<QQuickItem *>(g.opener);
            ASSERT_TRUE(opener);
            OpDieBlad skerm;
            versamel(blad, skerm);

            // Opened from the keyboard, as a reader's user would, after checking a line; a
            // save asks from where the focus is.
            if (g.lyne) {
                QQuickItem *naam = toets.vind(QStringLiteral("itemNaam"));
                ASSERT_TRUE(naam);
                naam->findChild<QQuickItem *>(QStringLiteral("invoer"))->forceActiveFocus(Qt::TabFocusReason);
                toets.wag(20);
            }
            opener->forceActiveFocus(Qt::TabFocusReason);
            if (g.stoor)
                d->kies(ui::deel::LeerVraag::stoor(gids.path(), QStringLiteral("brenvala-geskiedenis.csv")),
                        [](const std::optional<QString> &) {});
            else
                QTest::keyClick(toets.venster(), Qt::Key_Space);
            QQuickItem *dialoog = nullptr;
            ASSERT_TRUE(
                test::wagTot([&] { return d->oop() && (dialoog = toets.vind(QStringLiteral("leerDialoog"))); }, 60000));
            d->gaanNa(gids.path());
            QQuickItem *ry = nullptr;
            ASSERT_TRUE(
                test::wagTot([&] { return (ry = toets.vind(QStringLiteral("leer:Kaartjies"))) != nullptr; }, 60000));
            ASSERT_TRUE(test::wagTot([&] { return binne(toets.venster()->activeFocusItem(), dialoog); }, 60000))
                << "the focus did not come into the dialog";
            OpDieBlad op;
            versamel(dialoog, op);
            EXPECT_GE(op.knoppe.filter(QStringLiteral("Kaartjies")).size(), 1) << op.knoppe.join(u'|').toStdString();
            EXPECT_EQ(op.knoppe.filter(QStringLiteral("rekening.png")).size(), g.stoor ? 0 : 1)
                << op.knoppe.join(u'|').toStdString();
            const QString naamEtiket = taal == int(Taal::AF) ? QStringLiteral("Lêernaam") : QStringLiteral("File name");
            EXPECT_EQ(op.velde.keys(), g.stoor ? QStringList{naamEtiket} : QStringList());
            // A placeholder that says what the label beside it says names nothing new.
            for (const QString &etiket : op.velde.keys())
                op.plekhouers.removeAll(etiket);
            QStringList weg;
            for (const QStringList *l : {&skerm.tekste, &skerm.knoppe})
                for (const QString &t : *l)
                    if (!op.tekste.contains(t) && !op.knoppe.contains(t))
                        weg << t;
            const QString titel = d->titel();
            QJsonObject verwag = gevind(op);
            verwag.insert(QStringLiteral("dialoog"), titel);
            verwag.insert(QStringLiteral("nie"), json(weg));
            QStringList foute = leser.vra(verwag);
            EXPECT_TRUE(foute.isEmpty()) << foute.join(u'\n').toStdString();

            // The arrow keys move the highlight and the focus with it: the row is said, selected.
            toets.vind(QStringLiteral("leerLys"))->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(toets.venster(), Qt::Key_Down);
            EXPECT_TRUE(test::wagTot([&] { return toets.venster()->activeFocusItem() == ry; }, 60000));
            foute = leser.vra(QJsonObject{{QStringLiteral("fokus"), spraakNaam(ry)},
                                          {QStringLiteral("gekies"), QJsonArray{spraakNaam(ry)}}});
            EXPECT_TRUE(foute.isEmpty()) << foute.join(u'\n').toStdString();

            // Tab and Shift+Tab go round the dialog's controls, never to the screen under it.
            std::set<QQuickItem *> besoek;
            for (int i = 0; i < 14; ++i) {
                QQuickItem *van = toets.venster()->activeFocusItem();
                QTest::keyClick(toets.venster(), Qt::Key_Tab, i % 5 == 4 ? Qt::ShiftModifier : Qt::NoModifier);
                EXPECT_TRUE(test::wagTot([&] { return toets.venster()->activeFocusItem() != van; }, 60000))
                    << "Tab held on " << wie(van);
                QQuickItem *by = toets.venster()->activeFocusItem();
                EXPECT_TRUE(binne(by, dialoog)) << "Tab left the dialog for " << wie(by);
                besoek.insert(by);
            }
            EXPECT_GE(besoek.size(), 4u);

            QTest::keyClick(toets.venster(), Qt::Key_Escape);
            ASSERT_TRUE(test::wagTot(
                [&] {
                    const QQuickItem *oud = toets.vind(QStringLiteral("leerDialoog"));
                    return !d->oop() && (!oud || !oud->isVisible());
                },
                60000));
            foute = leser.vra(QJsonObject{
                {QStringLiteral("paneel"), skerm.titel},
                {QStringLiteral("fokus"), spraakNaam(opener)},
                {QStringLiteral("knoppe"), json(skerm.knoppe)},
                {QStringLiteral("nie"), QJsonArray{titel}},
            });
            EXPECT_TRUE(foute.isEmpty()) << foute.join(u'\n').toStdString();
            EXPECT_EQ(toets.venster()->activeFocusItem(), opener);
        }
    }
    ui::kit::TaalstaatQml::instance()->setHuidige(0);
}

// Orca in this test's D-Bus session, speaking through a speech server of its own with a
// silent voice; what it says comes from its debug log, one "SPEECH OUTPUT" line an utterance.
class Orca
{
public:
    static bool daar()
    {
        return QFile::exists(QStringLiteral("/usr/bin/orca"))
            && QFile::exists(QStringLiteral("/usr/bin/speech-dispatcher"))
            && QFile::exists(QStringLiteral("/usr/lib/speech-dispatcher-modules/sd_dummy"));
    }
    Orca()
    {
        const QString gids = m_gids.path();
        m_gids.setAutoRemove(qEnvironmentVariableIsEmpty("ORCA_HOU"));
        EXPECT_TRUE(QDir(gids).mkpath(QStringLiteral("tuis")));
        EXPECT_TRUE(QDir(gids).mkpath(QStringLiteral("loop/speech-dispatcher")));
        EXPECT_TRUE(QDir(gids).mkpath(QStringLiteral("spraak")));
        EXPECT_TRUE(QFile::setPermissions(gids + QStringLiteral("/loop"),
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QFile konfig(gids + QStringLiteral("/spraak/speechd.conf"));
        if (konfig.open(QIODevice::WriteOnly)) {
            konfig.write("CommunicationMethod \"unix_socket\"\nSocketPath \"default\"\nTimeout 0\nLogLevel 1\n"
                         "AddModule \"dummy\" \"sd_dummy\" \"\"\nDefaultModule dummy\n");
        }
        m_log = gids + QStringLiteral("/orca.log");
        QFile log(m_log);
        (void)log.open(QIODevice::WriteOnly);
        QProcessEnvironment omgewing = QProcessEnvironment::systemEnvironment();
        omgewing.insert(QStringLiteral("HOME"), gids + QStringLiteral("/tuis"));
        omgewing.insert(QStringLiteral("XDG_RUNTIME_DIR"), gids + QStringLiteral("/loop"));
        omgewing.insert(QStringLiteral("XDG_CONFIG_HOME"), gids + QStringLiteral("/tuis/.config"));
        omgewing.insert(QStringLiteral("XDG_DATA_HOME"), gids + QStringLiteral("/tuis/.local/share"));
        m_spraak.setProcessEnvironment(omgewing);
        m_spraak.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_spraak.start(QStringLiteral("/usr/bin/speech-dispatcher"),
                       {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("0"), QStringLiteral("-C"),
                        gids + QStringLiteral("/spraak"), QStringLiteral("-L"), gids + QStringLiteral("/spraak")});
        m_orca.setProcessEnvironment(omgewing);
        m_orca.setProcessChannelMode(QProcess::MergedChannels);
        m_orca.setStandardOutputFile(gids + QStringLiteral("/orca.uit"));
        m_orca.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ORCA_SKRIP), m_log});
        m_spraak.waitForStarted();
        m_orca.waitForStarted();
        m_wag.addPath(m_log);
    }
    ~Orca()
    {
        for (QProcess *p : {&m_orca, &m_spraak}) {
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished();
        }
    }
    // Every utterance so far.
    QStringList gese() const
    {
        QFile log(m_log);
        QStringList uit;
        if (!log.open(QIODevice::ReadOnly))
            return uit;
        for (const QByteArray &lyn : log.readAll().split('\n')) {
            const qsizetype i = lyn.indexOf("SPEECH OUTPUT: ");
            if (i >= 0)
                uit << QString::fromUtf8(lyn.mid(i + 15));
        }
        return uit;
    }
    // Waits until an utterance from the `vanaf`-th on holds `teks`; each new line of the
    // log wakes it, the deadline ends it.
    bool wagVir(const QString &teks, qsizetype vanaf, int ms = 60000) { return waar(teks, vanaf, ms) >= 0; }
    // The index of the first utterance from the `vanaf`-th on that holds `teks` (a no-break
    // space taken as a space), once it comes; -1 at the deadline.
    qsizetype waar(const QString &teks, qsizetype vanaf, int ms = 60000)
    {
        const brenvala::test::MetDieMuur muur;
        QEventLoop lus;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &lus, &QEventLoop::quit);
        QObject::connect(&m_wag, &QFileSystemWatcher::fileChanged, &lus, &QEventLoop::quit);
        QObject::connect(&m_orca, &QProcess::finished, &lus, &QEventLoop::quit);
        deadline.start(ms);
        const QString soek = QString(teks).replace(u'\u00a0', u' ');
        while (true) {
            const QStringList alles = gese();
            for (qsizetype i = vanaf; i < alles.size(); ++i) {
                if (QString(alles[i]).replace(u'\u00a0', u' ').contains(soek))
                    return i;
            }
            if (!deadline.isActive() || m_orca.state() != QProcess::Running)
                return -1;
            lus.exec();
        }
    }
    // Waits for the next utterance after the `vanaf`-th.
    bool wagVirNog(qsizetype vanaf, int ms = 60000)
    {
        const brenvala::test::MetDieMuur muur;
        QEventLoop lus;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &lus, &QEventLoop::quit);
        QObject::connect(&m_wag, &QFileSystemWatcher::fileChanged, &lus, &QEventLoop::quit);
        deadline.start(ms);
        while (gese().size() <= vanaf && deadline.isActive())
            lus.exec();
        return gese().size() > vanaf;
    }

private:
    QTemporaryDir m_gids;
    QString m_log;
    QProcess m_spraak, m_orca;
    QFileSystemWatcher m_wag;
};

// Keys pressed as a keyboard would, which the screen reader takes as its user's.
class Sleutels
{
public:
    Sleutels()
    {
        m_proses.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(SLEUTEL_SKRIP)});
        m_proses.waitForStarted();
    }
    ~Sleutels()
    {
        m_proses.closeWriteChannel();
        if (!m_proses.waitForFinished(5000))
            m_proses.kill();
    }
    // Presses the key with this X key code, once it is pressed.
    void druk(int kode)
    {
        m_proses.write(QByteArray::number(kode) + '\n');
        const brenvala::test::MetDieMuur muur;
        QEventLoop lus;
        QObject::connect(&m_proses, &QProcess::readyReadStandardOutput, &lus, &QEventLoop::quit);
        QTimer::singleShot(1min, &lus, &QEventLoop::quit);
        if (!m_proses.canReadLine())
            lus.exec();
        m_proses.readLine();
    }

private:
    QProcess m_proses;
};

// The numeric keypad's 8 and 9 under X: Orca's flat review reads the current line and the next.
constexpr int KP_8 = 80;
constexpr int KP_9 = 81;
constexpr int RETURN = 36;

// What a blind user hears, from Orca itself, in both languages: a new screen by its
// name as it opens with what it shows at its top (the table's code; the result's sums),
// the table code also reading on by flat review, a toast with its text, a field's label
// and value as it takes the focus, the guest's estimate as a pick changes it, and each
// dialog's title and then its focused first control as it opens.
TEST(Atspi, OrcaSpeaksWhatTheScreenShows)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X11 platform with the accessibility bridge";
    if (!Orca::daar())
        GTEST_SKIP() << "needs orca and speech-dispatcher (scripts/setup.sh)";
    using namespace brenvala;
    Orca orca;
    ASSERT_TRUE(orca.wagVir(QStringLiteral("Screen reader on"), 0, 60000)) << orca.gese().join(u'\n').toStdString();
    Sleutels sleutels;
    for (int taal : {int(Taal::AF), int(Taal::EN)}) {
        SCOPED_TRACE(taal);
        const bool af = taal == int(Taal::AF);
        Tafel tafel(taal);
        ASSERT_TRUE(tafel.gelaai);
        test::Foon &f = tafel.f;
        QmlVas &toets = tafel.toets;
        ASSERT_TRUE(orca.wagVir(af ? QStringLiteral("Uitleg") : QStringLiteral("Layout"), 0))
            << "the home screen's first control: " << orca.gese().join(u'\n').toStdString();

        // A new screen is spoken by its name as it opens, with the table code it shows at
        // its top, then the table code on reading on.
        qsizetype n = orca.gese().size();
        f.app->navigasie().stel({QStringLiteral("tip"), QStringLiteral("tafel")});
        const qsizetype titel = orca.waar(af ? QStringLiteral("Die tafel") : QStringLiteral("The table"), n);
        EXPECT_GE(titel, 0) << orca.gese().mid(n).join(u'\n').toStdString();
        const QString kode = toets.vind(QStringLiteral("kode"))->property("text").toString();
        ASSERT_FALSE(kode.isEmpty());
        EXPECT_TRUE(orca.wagVir(kode, std::max<qsizetype>(titel, n)))
            << kode.toStdString() << " on arrival: " << orca.gese().mid(n).join(u'\n').toStdString();
        n = orca.gese().size();
        sleutels.druk(KP_8);
        for (int lyn = 0; lyn < 8 && orca.gese().mid(n).filter(kode).isEmpty(); ++lyn) {
            const qsizetype voor = orca.gese().size();
            sleutels.druk(KP_9);
            // A loaded machine can hold a key for seconds on its way to Orca.
            orca.wagVirNog(voor, 15000);
        }
        EXPECT_TRUE(orca.wagVir(kode, n)) << kode.toStdString() << ": " << orca.gese().mid(n).join(u'\n').toStdString();

        // A toast is spoken without the focus moving.
        n = orca.gese().size();
        const QString gekopieer = af ? QStringLiteral("Gekopieer") : QStringLiteral("Copied");
        ui::melding::Meldings::instance()->toast(gekopieer);
        EXPECT_TRUE(orca.wagVir(gekopieer, n)) << orca.gese().mid(n).join(u'\n').toStdString();

        // The guest's pick screen: its name, the name field's label and value, the estimate.
        n = orca.gese().size();
        f.app->navigasie().stel({QStringLiteral("tip"), QStringLiteral("gas-kies")});
        EXPECT_TRUE(orca.wagVir(af ? QStringLiteral("Kies jou items") : QStringLiteral("Pick your items"), n))
            << orca.gese().mid(n).join(u'\n').toStdString();
        QQuickItem *blad = nullptr;
        ASSERT_TRUE(
            test::wagTot([&] { return (blad = toets.vind(QStringLiteral("skerm:gas-kies"))) != nullptr; }, 60000));
        QQuickItem *naam = blad->findChild<QQuickItem *>(QStringLiteral("naam"));
        if (naam && naam->isVisible()) {
            n = orca.gese().size();
            naam->findChild<QQuickItem *>(QStringLiteral("invoer"))->forceActiveFocus(Qt::TabFocusReason);
            const QString etiket = af ? QStringLiteral("Naam") : QStringLiteral("Name");
            EXPECT_TRUE(orca.wagVir(etiket, n)) << orca.gese().mid(n).join(u'\n').toStdString();
            EXPECT_FALSE(orca.gese().mid(n).filter(QStringLiteral("Thandi")).isEmpty())
                << orca.gese().mid(n).join(u'\n').toStdString();
        }
        n = orca.gese().size();
        QQuickItem *wissel = toets.vind(QStringLiteral("wissel"));
        ASSERT_TRUE(wissel);
        toets.klik(wissel);
        toets.wag(20);
        const QString skatting = toets.vind(QStringLiteral("skatting"))->property("text").toString();
        const QString bedrag = skatting.mid(skatting.indexOf(u'R'));
        EXPECT_TRUE(orca.wagVir(bedrag, n))
            << bedrag.toStdString() << ": " << orca.gese().mid(n).join(u'\n').toStdString();

        // The result screen: its name, and at its top each total with its amount.
        n = orca.gese().size();
        f.app->navigasie().stel({QStringLiteral("tip"), QStringLiteral("uitslag")});
        EXPECT_TRUE(orca.wagVir(af ? QStringLiteral("Wie betaal wat") : QStringLiteral("Who pays what"), n))
            << orca.gese().mid(n).join(u'\n').toStdString();
        ASSERT_TRUE(
            test::wagTot([&] { return (blad = toets.vind(QStringLiteral("skerm:uitslag"))) != nullptr; }, 60000));
        const QString saam = af ? QStringLiteral("Almal saam betaal") : QStringLiteral("Everyone pays together");
        QString som;
        ASSERT_TRUE(test::wagTot(
            [&] {
                for (QQuickItem *i : toets.items())
                    if (i->property("etiket").toString() == saam && i->isVisible())
                        som = i->property("bedrag").toString();
                return !som.isEmpty();
            },
            60000));
        EXPECT_TRUE(orca.wagVir(saam + u' ' + som, n))
            << (saam + u' ' + som).toStdString() << " on arrival: " << orca.gese().mid(n).join(u'\n').toStdString();

        // Each dialog, opened from the keyboard: its title, then the control it puts the
        // focus on.
        struct Dialoog {
            QString roete, opener, titel, eerste;
            Uitleg uitleg;
        };
        const Dialoog dialoe[] = {
            {QStringLiteral("uitslag"), QStringLiteral("afhandel"),
             af ? QStringLiteral("Merk as afgehandel?") : QStringLiteral("Mark as settled?"),
             af ? QStringLiteral("Nog nie") : QStringLiteral("Not yet"), Uitleg::STANDAARD},
            {QStringLiteral("uitslag"), QStringLiteral("deel"),
             af ? QStringLiteral("Hoe wil jy deel?") : QStringLiteral("How do you want to share?"),
             af ? QStringLiteral("Teks") : QStringLiteral("Text"), Uitleg::STANDAARD},
            {QStringLiteral("tip"), QStringLiteral("tipSkyfie"),
             af ? QStringLiteral("Hoeveel brenvala?") : QStringLiteral("How much tip?"), QStringLiteral("15%"),
             Uitleg::SAKREKENAAR},
            // The share panel, named as a dialog (its title is also a text on the table screen).
            {QStringLiteral("tafel"), QStringLiteral("deelRekening"),
             af ? QStringLiteral("Stuur die rekening dialog") : QStringLiteral("Send the bill dialog"),
             af ? QStringLiteral("Kopieer") : QStringLiteral("Copy"), Uitleg::STANDAARD},
        };
        // The app's own share panel takes what is shared, as on the desktop.
        ui::deel::DeelPaneel *paneel = ui::deel::DeelPaneel::instance();
        f.toestel.opDeelTeks = [paneel](const QString &teks, const QString &kop) { paneel->wysTeks(teks, kop); };
        for (const Dialoog &d : dialoe) {
            SCOPED_TRACE(d.titel.toStdString());
            f.app->instellings().stelUitleg(d.uitleg);
            f.app->navigasie().stel(d.roete == QLatin1String("tip") ? QStringList{d.roete}
                                                                    : QStringList{QStringLiteral("tip"), d.roete});
            QQuickItem *opener = nullptr;
            ASSERT_TRUE(test::wagTot(
                [&] {
                    blad = toets.vind(QStringLiteral("skerm:") + d.roete);
                    opener = blad && blad->property("status").toInt() == 1 ? blad->findChild<QQuickItem *>(d.opener)
                                                                           : nullptr;
                    return opener && opener->isVisible();
                },
                60000));
            // The screen places its own focus as it opens (the calculator's keypad, a turn
            // or two of the event loop later): the opener takes it once that is done.
            ASSERT_TRUE(test::wagTot(
                [&, stil = 0]() mutable {
                    if (toets.venster()->activeFocusItem() != opener) {
                        opener->forceActiveFocus(Qt::TabFocusReason);
                        stil = 0;
                        return false;
                    }
                    return ++stil >= 3;
                },
                60000));
            n = orca.gese().size();
            QTest::keyClick(toets.venster(), Qt::Key_Return);
            const qsizetype waar = orca.waar(d.titel, n);
            EXPECT_GE(waar, 0) << orca.gese().mid(n).join(u'\n').toStdString();
            EXPECT_TRUE(orca.wagVir(d.eerste, std::max<qsizetype>(waar, n)))
                << d.eerste.toStdString() << " after the title: " << orca.gese().mid(n).join(u'\n').toStdString();
            if (d.opener == QLatin1String("deel")) {
                // The text copied from the share panel, with the host's toast: the focus back
                // on the opener is spoken too.
                struct Kopieer final : ui::deel::DeelBediener {
                    QString gekopieer;
                    void kopieerTeks(const QString &) override { ui::melding::Meldings::instance()->toast(gekopieer); }
                    void stoorLeer(const QString &, const QByteArray &) override {}
                    void eposTeks(const QString &) override {}
                    void kopieerPrent(const QByteArray &) override {}
                } bediener;
                bediener.gekopieer = af ? QStringLiteral("Gekopieer.") : QStringLiteral("Copied.");
                QTest::keyClick(toets.venster(), Qt::Key_Return);
                ASSERT_TRUE(test::wagTot(
                    [&] {
                        const QQuickItem *fokus = toets.venster()->activeFocusItem();
                        return paneel->oop() && fokus && fokus->objectName() == QLatin1String("deelKopieer");
                    },
                    60000));
                n = orca.gese().size();
                paneel->setBediener(&bediener);
                sleutels.druk(RETURN);
                EXPECT_TRUE(orca.wagVir(af ? QStringLiteral("Deel uitslag") : QStringLiteral("Share result"), n))
                    << orca.gese().mid(n).join(u'\n').toStdString();
                paneel->setBediener(nullptr);
                continue;
            }
            QTest::keyClick(toets.venster(), Qt::Key_Escape);
        }
        // The panel is the app's one, over the next language's window too: closed for it.
        paneel->sluit();
        f.toestel.opDeelTeks = nullptr;
        f.app->instellings().stelUitleg(Uitleg::STANDAARD);
    }
    // Nothing empty is ever announced.
    EXPECT_TRUE(orca.gese().filter(QRegularExpression(QStringLiteral("^'notification\\.'"))).isEmpty())
        << orca.gese().join(u'\n').toStdString();
    ui::kit::TaalstaatQml::instance()->setHuidige(0);
}

// The settings screen after a switch of language, both ways: every radio, check box and
// text follows at once, as the screen made afresh in that language reads.
TEST(Atspi, TheSettingsFollowALanguageSwitch)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X11 platform with the accessibility bridge";
    using namespace brenvala;
    Tafel tafel{int(Taal::AF)};
    ASSERT_TRUE(tafel.gelaai);
    Leser leser;
    ASSERT_TRUE(leser.gereed());
    auto blad = [&] {
        QQuickItem *b = nullptr;
        EXPECT_TRUE(test::wagTot(
            [&] {
                b = tafel.toets.vind(QStringLiteral("skerm:instellings"));
                return b && b->property("status").toInt() == 1;
            },
            60000));
        tafel.toets.wag(20);
        return b;
    };
    for (int na : {int(Taal::EN), int(Taal::AF)}) {
        SCOPED_TRACE(na);
        tafel.f.app->navigasie().stel({QStringLiteral("tip"), QStringLiteral("instellings")});
        QQuickItem *b = blad();
        ASSERT_TRUE(b);
        ui::kit::TaalstaatQml::instance()->setHuidige(na);
        tafel.toets.wag(20);
        OpDieBlad nou;
        versamel(b, nou);
        // Made afresh in the new language.
        tafel.f.app->navigasie().stel({QStringLiteral("tip")});
        ASSERT_TRUE(test::wagTot([&] { return !tafel.toets.vind(QStringLiteral("skerm:instellings")); }, 60000));
        tafel.f.app->navigasie().stel({QStringLiteral("tip"), QStringLiteral("instellings")});
        b = blad();
        ASSERT_TRUE(b);
        OpDieBlad vars;
        versamel(b, vars);
        QStringList a = nou.knoppe, v = vars.knoppe;
        a.sort();
        v.sort();
        EXPECT_EQ(a, v);
        const QStringList foute = leser.vra(gevind(vars));
        EXPECT_TRUE(foute.isEmpty()) << foute.join(u'\n').toStdString();
    }
    ui::kit::TaalstaatQml::instance()->setHuidige(0);
}

// Every dialog puts the focus on its first control however it was opened: by a click, by
// Return on the control that opens it, and by a reader's press through AT-SPI. Esc closes
// it and the focus is back on that control.
TEST(Atspi, EveryDialogOpensOnItsFirstControl)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X11 platform with the accessibility bridge";
    using namespace brenvala;
    Tafel tafel{int(Taal::AF)};
    ASSERT_TRUE(tafel.gelaai);
    test::Foon &f = tafel.f;
    QmlVas &toets = tafel.toets;
    const QString sessie = f.split.hostBill()->sessionId;
    Leser leser;
    ASSERT_TRUE(leser.gereed());
    struct Geval {
        QString roete, opener, titel, eerste;
        std::function<void()> voor;
    };
    const QList<Geval> gevalle{
        {QStringLiteral("uitslag"),
         QStringLiteral("afhandel"),
         QStringLiteral("Merk as afgehandel?"),
         QStringLiteral("Nog nie"),
         {}},
        {QStringLiteral("uitslag"),
         QStringLiteral("deel"),
         QStringLiteral("Hoe wil jy deel?"),
         QStringLiteral("Teks"),
         {}},
        {QStringLiteral("skandeer"),
         QStringLiteral("gooiWeg"),
         QStringLiteral("Gooi die rekening weg?"),
         QStringLiteral("Kanselleer"),
         {}},
        {QStringLiteral("tip"), QStringLiteral("tipSkyfie"), QStringLiteral("Hoeveel brenvala?"), QStringLiteral("15%"),
         [&f] { f.app->instellings().stelUitleg(Uitleg::SAKREKENAAR); }},
        // The calculator's tape, with one sum on it.
        {QStringLiteral("tip"), QStringLiteral("lintKnoppie"), QStringLiteral("Lint"), QStringLiteral("1 + 2 = 3"),
         [&toets] {
             QQuickItem *inhoud = toets.vind(QStringLiteral("sakrekenaarInhoud"));
             QObject *model = inhoud ? inhoud->property("model").value<QObject *>() : nullptr;
             ASSERT_TRUE(model);
             for (const char *sleutel : {"AC", "1", "+", "2", "="})
                 QMetaObject::invokeMethod(model, "druk", Q_ARG(QString, QString::fromUtf8(sleutel)));
         }},
        {QStringLiteral("geskiedenis:GASHEER:") + sessie, QStringLiteral("verwyder"),
         QStringLiteral("Verwyder hierdie rekening?"), QStringLiteral("Kanselleer"),
         [&f, sessie] {
             f.app->instellings().stelUitleg(Uitleg::STANDAARD);
             f.app->gasheer().afgehandel(test::afhandeling(sessie));
         }},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.titel.toStdString());
        if (g.voor)
            g.voor();
        f.app->navigasie().stel(g.roete == QLatin1String("tip") ? QStringList{g.roete}
                                                                : QStringList{QStringLiteral("tip"), g.roete});
        QQuickItem *blad = nullptr;
        ASSERT_TRUE(test::wagTot(
            [&] {
                blad = toets.vind(QStringLiteral("skerm:") + g.roete);
                return blad && blad->property("status").toInt() == 1 && f.app->navigasie().roete() == g.roete;
            },
            60000));
        QQuickItem *opener = nullptr;
        ASSERT_TRUE(test::wagTot(
            [&] {
                opener = blad->findChild<QQuickItem *>(g.opener);
                return opener && opener->isVisible();
            },
            60000));
        toets.wag(700);
        for (const char *hoe : {"click", "Return", "AT-SPI"}) {
            SCOPED_TRACE(hoe);
            QJsonObject verwag{{QStringLiteral("dialoog"), g.titel}, {QStringLiteral("fokus"), g.eerste}};
            if (hoe == std::string("click")) {
                toets.klik(opener);
            } else if (hoe == std::string("Return")) {
                opener->forceActiveFocus(Qt::TabFocusReason);
                QTest::keyClick(toets.venster(), Qt::Key_Return);
            } else {
                verwag.insert(QStringLiteral("druk"), spraakNaam(opener));
            }
            QStringList foute = leser.vra(verwag);
            EXPECT_TRUE(foute.isEmpty()) << foute.join(u'\n').toStdString();
            QTest::keyClick(toets.venster(), Qt::Key_Escape);
            foute = leser.vra(QJsonObject{{QStringLiteral("fokus"), spraakNaam(opener)}});
            EXPECT_TRUE(foute.isEmpty()) << foute.join(u'\n').toStdString();
        }
    }
}

// Under the first-run tour a reader reaches the tour alone, a pane named by its page,
// the focus on its first control; skipped, the home screen comes back with the focus.
TEST(Atspi, TheTourAloneThenTheHomeScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X11 platform with the accessibility bridge";
    brenvala::test::FopKlok klok;
    brenvala::test::Foon f;
    f.maak(std::nullopt);
    f.toestand.setToer(true);
    auto skerms = std::make_unique<brenvala::ui::app::SkermTabel>(
        brenvala::ui::app::SkermTabel::standaard({*f.app, f.toestel, f.split, f.history, f.profiel}));
    QmlVas toets({390, 844});
    ASSERT_TRUE(brenvala::test::laaiVenster(toets, f, *skerms));
    toets.venster()->requestActivate();
    ASSERT_TRUE(brenvala::test::wagTot([&] { return toets.vind(QStringLiteral("slaanOor")) != nullptr; }, 60000));
    const QString titel = toets.vind(QStringLiteral("bladsy0"))
                              ->findChild<QQuickItem *>(QStringLiteral("titel"))
                              ->property("text")
                              .toString();
    Leser leser;
    ASSERT_TRUE(leser.gereed());
    QStringList foute = leser.vra(
        QJsonObject{{QStringLiteral("paneel"), titel},
                    {QStringLiteral("tekste"), QJsonArray{titel}},
                    {QStringLiteral("knoppe"), QJsonArray{QStringLiteral("Slaan oor")}},
                    {QStringLiteral("nie"),
                     QJsonArray{QStringLiteral("Wat staan op die rekening?"), QStringLiteral("Instellings")}}});
    EXPECT_TRUE(foute.isEmpty()) << foute.join(u'\n').toStdString();
    toets.klik(toets.vind(QStringLiteral("slaanOor")));
    foute = leser.vra(QJsonObject{{QStringLiteral("venster"), QStringLiteral("Brenvala")},
                                  {QStringLiteral("paneel"), QStringLiteral("Brenvala")},
                                  {QStringLiteral("tekste"), QJsonArray{QStringLiteral("Wat staan op die rekening?")}},
                                  {QStringLiteral("nie"), QJsonArray{titel, QStringLiteral("Slaan oor")}}});
    EXPECT_TRUE(foute.isEmpty()) << foute.join(u'\n').toStdString();
}

// Each change reaches a reader once: a button disabled, a toggle turned on, the slider
// moved, a status node's new text, the caret moved by typing in the field with the focus
// (from its start, where a text given to it leaves the caret). None comes for a field
// given a text without the focus (Orca takes that caret move for the focus, then says
// nothing as the field takes it), nor for a control disabled out of the tree (dozens at
// once, under the share panel, made Orca drop what came with them). (Qt 6.4's bridge
// carries no change of the selected state: a tab is heard selected as the arrow keys
// move the focus onto it.)
TEST(Atspi, EachChangeIsSentOnce)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X11 platform with the accessibility bridge";
    QmlVas toets({390, 400});
    QQuickItem *w = toets.laai(QStringLiteral(
        "Column { width: 300; property bool aan: true; property bool k: false; property bool einde: true; property string t: 'Een'\n"
        "  property string n: ''\n"
        "  Knoppie { teks: 'Stoor'; aan: parent.aan }\n"
        "  SkakelRy { aan: parent.k; contentItem: Text { text: 'Klank' } }\n"
        "  Skuifbalk { objectName: 's'; width: 200; height: 30; from: 0; to: 10; value: 5; Accessible.name: 'Glip'\n"
        "    onMoved: (v) => value = v }\n"
        "  Item { width: 200; height: 30; Kennis { teks: parent.parent.t } }\n"
        "  Item { objectName: 'o'; width: 200; height: 40; Knoppie { teks: 'Onder' } }\n"
        "  Veld { objectName: 'v'; width: 200; etiket: 'Naam'; waarde: parent.n; onChange: (t) => parent.n = t }\n"
        "  Knoppie { teks: 'Einde'; aan: parent.einde } }"));
    ASSERT_TRUE(w);
    QProcess teller;
    teller.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    teller.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(TEL_SKRIP), QString::number(QCoreApplication::applicationPid())});
    ASSERT_TRUE(teller.waitForStarted());
    auto lyn = [&teller] {
        const brenvala::test::MetDieMuur muur;
        QEventLoop lus;
        QObject::connect(&teller, &QProcess::readyReadStandardOutput, &lus, &QEventLoop::quit);
        QObject::connect(&teller, &QProcess::finished, &lus, &QEventLoop::quit);
        QTimer::singleShot(1min, &lus, &QEventLoop::quit);
        while (!teller.canReadLine() && teller.state() == QProcess::Running)
            lus.exec();
        return teller.readLine().trimmed();
    };
    ASSERT_EQ(lyn(), QByteArray("gereed"));
    w->setProperty("aan", false);
    w->setProperty("k", true);
    QMetaObject::invokeMethod(toets.vind(QStringLiteral("s")), "vra", Q_ARG(double, 7));
    w->setProperty("t", QStringLiteral("Twee"));
    w->setProperty("n", QStringLiteral("Sipho"));
    // Out of the tree (as a screen under the share panel), then disabled.
    QQuickItem *onder = toets.vind(QStringLiteral("o"));
    brenvala::ui::toegang::Toegang::instance()->verberg(onder, true);
    onder->setEnabled(false);
    toets.wag(20);
    toets.vind(QStringLiteral("v"))->findChild<QQuickItem *>(QStringLiteral("invoer"))->forceActiveFocus();
    QTest::keyClick(toets.venster(), Qt::Key_X);
    toets.wag(20);
    w->setProperty("einde", false);
    const QJsonObject tel = QJsonDocument::fromJson(lyn()).object();
    teller.waitForFinished();
    const QJsonObject verwag{{QStringLiteral("object:state-changed:enabled Stoor 0"), 1},
                             {QStringLiteral("object:state-changed:checked Klank 1"), 1},
                             {QStringLiteral("object:property-change:accessible-value Glip 0"), 1},
                             {QStringLiteral("object:state-changed:showing Twee 1"), 1},
                             {QStringLiteral("object:text-caret-moved Naam 1"), 1}};
    for (auto i = verwag.begin(); i != verwag.end(); ++i)
        EXPECT_EQ(tel.value(i.key()).toInt(), 1)
            << i.key().toStdString() << " in " << QJsonDocument(tel).toJson().toStdString();
    EXPECT_EQ(tel.value(QStringLiteral("object:state-changed:enabled Onder 0")).toInt(), 0)
        << QJsonDocument(tel).toJson().toStdString();
    brenvala::ui::toegang::Toegang::instance()->verberg(onder, false);
    for (const char *plek : {"0", "5"})
        EXPECT_EQ(tel.value(QStringLiteral("object:text-caret-moved Naam ") + QLatin1String(plek)).toInt(), 0)
            << plek << " in " << QJsonDocument(tel).toJson().toStdString();
}

} // namespace
