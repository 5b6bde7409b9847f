#include "core/split/StrokieLeser.h"
#include "platform/linux/fotoleser/Lees.h"
#include "platform/linux/fotoleser/LinuxStrokieLeser.h"
#include "platform/linux/fotoleser/Telling.h"
#include "platform/linux/fotoleser/TesseractHerkenner.h"
#include "platform/linux/fotoleser/Voorbereiding.h"

#include "TekenBon.h"
#include "TestSupport.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/GeheueVoorkeure.h"
#include "core/platform/NulToestel.h"
#include "stores/SplitStore.h"
#include "stores/StrokieUitslag.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTimer>
#include <QTransform>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

using namespace brenvala;
using namespace brenvala::linux_host;
using namespace std::chrono_literals;

namespace {

// A picker that answers with a prepared picture, as the dialog would, from the event loop.
class VasteBron final : public FotoBron
{
public:
    std::optional<Foto> antwoord;
    int oopgemaak = 0;
    Antwoord wagtend; // kept instead of answered when `hou` is set
    bool hou = false;

    void kies(Antwoord a) override
    {
        ++oopgemaak;
        if (hou) {
            wagtend = std::move(a);
            return;
        }
        QTimer::singleShot(0, QCoreApplication::instance(), [a = std::move(a), f = antwoord] { a(f); });
    }
};

struct Opgeneem {
    QList<bool> besig;
    QList<LeesUitslag> klaar;

    // Waits until the outcome arrives (or the deadline passes).
    bool wag(int ms = 120000)
    {
        QEventLoop lus;
        QTimer klok;
        klok.setInterval(5ms);
        QObject::connect(&klok, &QTimer::timeout, &lus, [&] {
            if (!klaar.isEmpty())
                lus.quit();
        });
        QTimer::singleShot(ms, &lus, &QEventLoop::quit);
        klok.start();
        lus.exec();
        return !klaar.isEmpty();
    }
};

// The reader over one source, recording its callbacks.
struct Toets {
    VasteBron kamera;
    VasteBron galery;
    Opgeneem op;
    LinuxStrokieLeser leser{kamera, galery, [this](bool b) { op.besig << b; },
                            [this](const LeesUitslag &u) { op.klaar << u; }};

    bool wag(int ms = 120000) { return op.wag(ms); }
};

ParsedReceipt verwag(const test::GetekendeBon &bon)
{
    ParsedReceipt r;
    for (const auto &[naam, prys] : bon.reels) {
        QString n = naam;
        qint32 q = 1;
        if (n.startsWith(QStringLiteral("2 x "))) {
            q = 2;
            n = n.mid(4);
        }
        QString p = prys;
        p.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
        r.items.append(BillItem{n, p.toLongLong(), q, false});
    }
    QString t = bon.totaal;
    t.remove(QLatin1Char(',')).remove(QLatin1Char(' ')).remove(QLatin1Char('R'));
    r.totalCents = t.toLongLong();
    return r;
}

QString tydelikLeer(const QTemporaryDir &gids, const QString &naam, const QByteArray &data)
{
    QString pad = gids.filePath(naam);
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(f.write(data), data.size());
    return pad;
}

// Device services that keep the toasts.
class OpneemToestel final : public NulToestel
{
public:
    using NulToestel::NulToestel;
    QList<QPair<QString, bool>> toasts;
    void toast(const QString &teks, bool lank) override { toasts.append({teks, lank}); }
};

// A whole JPEG whose header says it is `breedte` × `hoogte` pixels.
QByteArray metGrootte(QByteArray jpegData, quint16 breedte, quint16 hoogte)
{
    const qsizetype sof = jpegData.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0 || sof + 9 > jpegData.size())
        return {};
    jpegData[sof + 5] = char(hoogte >> 8);
    jpegData[sof + 6] = char(hoogte & 0xFF);
    jpegData[sof + 7] = char(breedte >> 8);
    jpegData[sof + 8] = char(breedte & 0xFF);
    return jpegData;
}

QByteArray jpeg(const QImage &beeld, int kwaliteit = 90)
{
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(beeld.save(&b, "JPEG", kwaliteit));
    return data;
}

} // namespace

// Receipts as a user photographs them, read by Tesseract and the parser end to end.
TEST(StrokieLeser, LeesGetekendeBonneSoosGedruk)
{
    const auto bon = test::restaurantBon();
    const ParsedReceipt verwagting = verwag(bon);
    struct Geval {
        const char *naam;
        test::Opname opname;
    };
    const Geval gevalle[] = {
        {"skoon", {}},
        {"effens gedraai", {.draai = 1.5}},
        {"vaag", {.vaag = 1}},
        {"korrelrig", {.geraas = 45}},
        {"min kontras", {.ink = 150, .papier = 215}},
        {"klein druk", {.breedte = 420, .letter = 14}},
        {"foonfoto",
         {.breedte = 1700, .letter = 52, .draai = -1.0, .vaag = 1, .geraas = 12, .foto = QSize(3000, 4000)}},
    };
    QTemporaryDir gids;
    ASSERT_TRUE(gids.isValid());
    TesseractHerkenner herkenner;
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        const QImage beeld = test::tekenBon(bon, g.opname);
        // Saved and read back as a camera's JPEG would be.
        const QString pad = tydelikLeer(gids, QStringLiteral("bon.jpg"), jpeg(beeld));
        const LeesUitslag uitslag = fotoleser::leesFoto(Foto(pad), herkenner);
        ASSERT_TRUE(std::holds_alternative<ParsedReceipt>(uitslag))
            << std::get<LeesFout>(uitslag).boodskap.toStdString();
        const auto &r = std::get<ParsedReceipt>(uitslag);
        EXPECT_EQ(toString(r).toStdString(), toString(verwagting).toStdString());
    }
}

// The boxes are in pixels of the picture that was read: the photo levelled, cut to the
// print and scaled so that its characters are about 30 pixels high, whatever the photo's.
TEST(StrokieLeser, KasteInDieGeleesdePrent)
{
    const auto bon = test::restaurantBon();
    TesseractHerkenner herkenner;
    struct Geval {
        const char *naam;
        test::Opname opname;
    };
    const Geval gevalle[] = {
        {"klein, vergroot", {.breedte = 420, .letter = 14}},
        {"op 'n tafel, uitgesny", {.breedte = 1200, .letter = 40, .draai = 3, .foto = QSize(2400, 3000)}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        const QImage beeld = test::tekenBon(bon, g.opname);
        const fotoleser::Voorbereid v = fotoleser::voorberei(beeld);
        const QList<OcrLine> lyne = fotoleser::herkenFoto(Foto(beeld), herkenner);
        const auto totaal = std::find_if(lyne.begin(), lyne.end(),
                                         [](const OcrLine &l) { return l.text.startsWith(QStringLiteral("TOTAAL")); });
        ASSERT_NE(totaal, lyne.end());
        EXPECT_NEAR(totaal->height(), 30, 8);
        EXPECT_GT(totaal->right - totaal->left, v.grys.width() / 2);
        for (const OcrLine &l : lyne) {
            EXPECT_GE(l.left, 0);
            EXPECT_GE(l.top, 0);
            EXPECT_LE(l.right, v.grys.width());
            EXPECT_LE(l.bottom, v.grys.height());
        }
    }
}

// Pictures that cannot be read, and pickers that hand over none, through the reader
// the app owns and into the split store: busy goes up and down around a reading, every
// way out ends it, and the host sees the failure's toast.
TEST(StrokieLeser, FouteGeeDieMislukkingEnBesigGaanAf)
{
    QTemporaryDir gids;
    ASSERT_TRUE(gids.isValid());
    const QByteArray heel = jpeg(test::tekenBon(test::restaurantBon(), {}));
    const QByteArray reus = metGrootte(jpeg(QImage(64, 64, QImage::Format_RGB32)), 30000, 30000);
    ASSERT_FALSE(reus.isEmpty());
    QImage leeg;
    struct Geval {
        const char *naam;
        Foto foto;
        QString boodskap;
        QList<bool> besig;
    };
    const QList<bool> opAf{true, false};
    const QList<Geval> gevalle = {
        {"nie 'n prent nie", tydelikLeer(gids, QStringLiteral("bon.jpg"), "Hierdie is teks, nie 'n foto nie.\n"),
         leesFoute::kanNieOopmaak(), opAf},
        {"leë leer", tydelikLeer(gids, QStringLiteral("leeg.png"), {}), leesFoute::kanNieOopmaak(), opAf},
        {"afgekapte JPEG", tydelikLeer(gids, QStringLiteral("kort.jpg"), heel.left(heel.size() / 2)),
         leesFoute::kanNieOopmaak(), opAf},
        {"30 000 × 30 000 pixels", tydelikLeer(gids, QStringLiteral("reus.jpg"), reus), leesFoute::kanNieOopmaak(),
         opAf},
        {"geen leer", gids.filePath(QStringLiteral("weg.jpg")), leesFoute::kanNieOopmaak(), opAf},
        {"leë prent", leeg, leesFoute::kanNieOopmaak(), opAf},
        {"geen foto van die kieser", GeenFoto{}, leesFoute::geenFoto(), {}},
    };
    Taalstaat::instance().setHuidige(Taal::EN);
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        GeheueVoorkeure prefs, sessie;
        SplitStore store(prefs, sessie);
        OpneemToestel toestel(prefs);
        const auto besig = strokieBesig(store);
        const auto klaar = strokieKlaar(store, toestel);
        VasteBron kamera, galery;
        Opgeneem op;
        LinuxStrokieLeser leser(
            kamera, galery,
            [&](bool b) {
                op.besig << b;
                besig(b);
            },
            [&](const LeesUitslag &u) {
                op.klaar << u;
                klaar(u);
            });
        galery.antwoord = g.foto;
        leser.galery();
        ASSERT_TRUE(op.wag());
        EXPECT_EQ(op.besig, g.besig);
        ASSERT_EQ(op.klaar.size(), 1);
        ASSERT_TRUE(std::holds_alternative<LeesFout>(op.klaar[0]));
        EXPECT_EQ(std::get<LeesFout>(op.klaar[0]).boodskap, g.boodskap);
        EXPECT_FALSE(leser.besig());
        EXPECT_FALSE(store.leesBesig());
        ASSERT_EQ(toestel.toasts.size(), 1);
        EXPECT_EQ(
            toestel.toasts[0],
            qMakePair(QStringLiteral("Couldn't read the photo. Try again, or type the items in yourself."), true));
    }
    Taalstaat::instance().setHuidige(Taal::AF);
}

// A recogniser that throws something unexpected still ends the reading.
TEST(StrokieLeser, UitsonderingInDieHerkennerEindigDieLesing)
{
    struct Gooi final : Herkenner {
        QList<HerkendeWoord> herken(const QImage &, Bladuitleg) override { throw std::runtime_error("boom"); }
    };
    VasteBron kamera, galery;
    Opgeneem op;
    LinuxStrokieLeser leser(
        kamera, galery, [&](bool b) { op.besig << b; }, [&](const LeesUitslag &u) { op.klaar << u; },
        [] { return std::make_unique<Gooi>(); });
    kamera.antwoord = Foto(test::tekenBon(test::restaurantBon(), {}));
    leser.kamera();
    QEventLoop lus;
    QTimer::singleShot(10s, &lus, &QEventLoop::quit);
    QObject::connect(&leser, &LinuxStrokieLeser::besigChanged, &lus, [&] {
        if (!leser.besig())
            lus.quit();
    });
    lus.exec();
    EXPECT_EQ(op.besig, (QList<bool>{true, false}));
    ASSERT_EQ(op.klaar.size(), 1);
    EXPECT_EQ(std::get<LeesFout>(op.klaar[0]).boodskap, leesFoute::herkenningMisluk());
}

// Cancel calls neither callback; a second start while a picker is open, or while a
// picture is read, opens nothing and reads nothing.
TEST(StrokieLeser, KanselleerEnTweedeBeginWordGeïgnoreer)
{
    Toets t;
    t.galery.hou = true;
    t.leser.galery();
    EXPECT_TRUE(t.leser.besig());
    t.leser.galery();
    t.leser.kamera();
    EXPECT_EQ(t.galery.oopgemaak, 1);
    EXPECT_EQ(t.kamera.oopgemaak, 0);
    t.galery.wagtend(std::nullopt);
    EXPECT_FALSE(t.leser.besig());
    EXPECT_TRUE(t.op.besig.isEmpty());
    EXPECT_TRUE(t.op.klaar.isEmpty());

    // A picture: while it is read, launches are ignored; then one outcome arrives.
    t.galery.hou = false;
    t.galery.antwoord = Foto(test::tekenBon(test::restaurantBon(), {}));
    t.leser.galery();
    QElapsedTimer klok;
    klok.start();
    while (t.op.besig.isEmpty() && klok.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(t.op.besig, QList<bool>{true});
    t.leser.kamera();
    t.leser.galery();
    EXPECT_EQ(t.kamera.oopgemaak, 0);
    EXPECT_EQ(t.galery.oopgemaak, 2);
    ASSERT_TRUE(t.wag());
    EXPECT_EQ(t.op.besig, (QList<bool>{true, false}));
    ASSERT_EQ(t.op.klaar.size(), 1);
    EXPECT_EQ(std::get<ParsedReceipt>(t.op.klaar[0]).items.size(), 8);
}

// The app-level reader's outcome reaches the split store and the toasts, not a screen:
// items replace the draft, no items or a failure leave it with a long toast.
TEST(StrokieLeser, UitslagBereikDieStoor)
{
    GeheueVoorkeure prefs, sessie;
    SplitStore store(prefs, sessie);
    OpneemToestel toestel(prefs);
    Taalstaat::instance().setHuidige(Taal::EN);
    VasteBron kamera, galery;
    LinuxStrokieLeser leser(kamera, galery, strokieBesig(store), strokieKlaar(store, toestel));
    QList<bool> besig;
    QObject::connect(&store, &SplitStore::leesBesigChanged, [&] { besig << store.leesBesig(); });
    const auto wag = [&] {
        QEventLoop lus;
        QTimer::singleShot(2min, &lus, &QEventLoop::quit);
        QObject::connect(&leser, &LinuxStrokieLeser::besigChanged, &lus, [&] {
            if (!leser.besig())
                lus.quit();
        });
        lus.exec();
    };

    store.addItem();
    const auto getik = store.draft();
    // A picture without any print: no items.
    QImage wit(600, 800, QImage::Format_RGB32);
    wit.fill(Qt::white);
    galery.antwoord = Foto(wit);
    leser.galery();
    wag();
    EXPECT_EQ(besig, (QList<bool>{true, false}));
    EXPECT_EQ(store.draft(), getik);
    ASSERT_EQ(toestel.toasts.size(), 1);
    EXPECT_EQ(toestel.toasts[0],
              qMakePair(QStringLiteral("Couldn't read any items. Try again in better light, or type them in yourself."),
                        true));

    galery.antwoord = Foto(GeenFoto{});
    leser.galery();
    wag();
    ASSERT_EQ(toestel.toasts.size(), 2);
    EXPECT_EQ(toestel.toasts[1],
              qMakePair(QStringLiteral("Couldn't read the photo. Try again, or type the items in yourself."), true));
    EXPECT_EQ(store.draft(), getik);

    kamera.antwoord = Foto(test::tekenBon(test::restaurantBon(), {.draai = -1.0}));
    leser.kamera();
    wag();
    EXPECT_EQ(toestel.toasts.size(), 2);
    ASSERT_EQ(store.draft().size(), 8);
    EXPECT_EQ(store.draft()[1].name, QStringLiteral("Skaaptjops"));
    EXPECT_EQ(store.draftTotal(), 107650);
    EXPECT_EQ(store.detectedTotal(), std::optional<qint64>(107650));
    EXPECT_FALSE(store.leesBesig());
    Taalstaat::instance().setHuidige(Taal::AF);
}

// The real receipts: a change that reads them worse fails here. The pictures are not in
// rand; amounts are compared as numbers.
TEST(StrokieLeser, EgteBonneHaalDieVloer)
{
    const QString gids = test::gedeeldeGids();
    ASSERT_FALSE(gids.isEmpty()) << "the shared folder beside the repository is missing";
    ASSERT_TRUE(QDir(gids + QStringLiteral("/receipts")).exists()) << "shared/receipts is missing";
    TesseractHerkenner herkenner;
    const auto t = fotoleser::telBonne(gids + QStringLiteral("/receipts"), herkenner);
    SCOPED_TRACE(fotoleser::verslag(t).toStdString());
    EXPECT_GE(t.leser.bonne, 12);
    EXPECT_GE(t.leser.bedrae, 40);
    EXPECT_GE(t.leser.pare, 33);
    EXPECT_GE(t.leser.som, 1);
}

// The four formats of the file dialog are read, and a camera's orientation tag turns
// the picture upright.
TEST(StrokieLeser, FormateEnOrientasie)
{
    QTemporaryDir gids;
    ASSERT_TRUE(gids.isValid());
    const QImage beeld = test::tekenBon(test::restaurantBon(), {.breedte = 300, .letter = 12});
    for (const char *formaat : {"jpg", "png", "webp", "bmp"}) {
        SCOPED_TRACE(formaat);
        const QString pad = gids.filePath(QStringLiteral("bon.") + QLatin1String(formaat));
        ASSERT_TRUE(beeld.save(pad, formaat));
        EXPECT_EQ(fotoleser::leesLeer(pad).size(), beeld.size());
    }
    // Stored on its side with the tag "turn 90°", as a phone held upright writes it.
    const QString pad = gids.filePath(QStringLiteral("gedraai.jpg"));
    QImageWriter skrywer(pad, "jpeg");
    skrywer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(skrywer.write(beeld.transformed(QTransform().rotate(-90))));
    EXPECT_EQ(fotoleser::leesLeer(pad).size(), beeld.size());
}
