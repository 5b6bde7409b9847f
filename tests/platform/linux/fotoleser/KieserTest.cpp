#include "core/geld/Taalstaat.h"
#include "platform/linux/fotoleser/Kiesers.h"
#include "platform/linux/fotoleser/Vensters.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

// The camera window draws with the kit's types.
Q_IMPORT_QML_PLUGIN(BrenvalaPlugin)

using namespace brenvala;
using namespace brenvala::linux_host;

namespace {

struct Antwoorde {
    QList<std::optional<Foto>> lys;
    FotoBron::Antwoord terug()
    {
        return [this](std::optional<Foto> f) { lys << std::move(f); };
    }
    bool wag(int ms = 5000)
    {
        for (int i = 0; i < ms / 10 && lys.isEmpty(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return !lys.isEmpty();
    }
};

class GeteldeBron final : public FotoBron
{
public:
    int keer = 0;
    void kies(Antwoord a) override
    {
        ++keer;
        a(Foto(QStringLiteral("/pad/na/bon.jpg")));
    }
};

struct HoofVenster {
    QQuickWindow venster;
    HoofVenster()
    {
        venster.resize(390, 844);
        venster.show();
    }
};

} // namespace

// The gallery asks the file chooser it is given for a picture of the Pictures folder, in
// the four formats and the app's language; the file chosen is handed over, a cancel
// hands over nothing.
TEST(Kiesers, GaleryVraDieLeerkieser)
{
    struct Kieser final : ui::deel::LeerKieser {
        QList<ui::deel::LeerVraag> vrae;
        Antwoord klaar;
        int gestaak = 0;
        void kies(const ui::deel::LeerVraag &vraag, Antwoord k) override
        {
            vrae << vraag;
            klaar = std::move(k);
        }
        void staak() override { ++gestaak; }
    } kieser;
    Taalstaat::instance().setHuidige(Taal::AF);
    Antwoorde a;
    {
        GaleryKieser galery(&kieser);
        galery.kies(a.terug());
        ASSERT_EQ(kieser.vrae.size(), 1);
        const ui::deel::LeerVraag &v = kieser.vrae[0];
        EXPECT_EQ(v.soort, ui::deel::LeerVraag::Soort::Oop);
        EXPECT_EQ(v.titel, QStringLiteral("Kies 'n foto van die rekening"));
        EXPECT_EQ(v.aanvaar, QStringLiteral("Maak oop"));
        EXPECT_EQ(v.filterTeks(), QStringLiteral("Foto's (*.jpg *.jpeg *.png *.webp *.bmp)"));
        EXPECT_EQ(v.voorstel, ui::deel::LeerVraag::gids(QStandardPaths::PicturesLocation));
        kieser.klaar(QStringLiteral("/pad/bon.webp"));
        ASSERT_EQ(a.lys.size(), 1);
        ASSERT_TRUE(a.lys[0].has_value());
        EXPECT_EQ(std::get<QString>(*a.lys[0]), QStringLiteral("/pad/bon.webp"));

        Taalstaat::instance().setHuidige(Taal::EN);
        galery.kies(a.terug());
        EXPECT_EQ(kieser.vrae.last().titel, QStringLiteral("Choose a photo of the bill"));
        EXPECT_EQ(kieser.vrae.last().aanvaar, QStringLiteral("Open"));
        kieser.klaar(std::nullopt);
        ASSERT_EQ(a.lys.size(), 2);
        EXPECT_FALSE(a.lys[1].has_value());
        // A question still open when the gallery goes is dropped.
        galery.kies(a.terug());
    }
    EXPECT_EQ(kieser.gestaak, 1);
    Taalstaat::instance().setHuidige(Taal::AF);
}

// Without a camera, "Neem 'n foto" opens the gallery, asked at the moment it runs.
TEST(Kiesers, SonderKameraDieGalery)
{
    GeteldeBron galery;
    bool daar = false;
    KameraKieser kamera(galery, [&] { return daar; });
    Antwoorde a;
    kamera.kies(a.terug());
    EXPECT_EQ(galery.keer, 1);
    ASSERT_EQ(a.lys.size(), 1);
    EXPECT_EQ(std::get<QString>(*a.lys[0]), QStringLiteral("/pad/na/bon.jpg"));
}

// With a camera the window opens over the app with its two buttons; it answers once,
// whether the camera fails or the user cancels, and then closes.
TEST(Kiesers, KameraVensterAntwoordEenKeer)
{
    HoofVenster hoof;
    GeteldeBron galery;
    KameraKieser kamera(galery, [] { return true; });
    Antwoorde a;
    kamera.kies(a.terug());
    EXPECT_EQ(galery.keer, 0);
    if (QQuickWindow *v = kamera.venster(); v && a.lys.isEmpty()) {
        EXPECT_EQ(v->title(), QStringLiteral("Neem 'n foto van die rekening"));
        EXPECT_EQ(v->transientParent(), &hoof.venster);
        QObject *neem = v->findChild<QObject *>(QStringLiteral("neem"));
        ASSERT_NE(neem, nullptr);
        EXPECT_EQ(neem->property("text").toString(), QStringLiteral("Neem"));
        EXPECT_EQ(v->findChild<QObject *>(QStringLiteral("kanselleer"))->property("text").toString(),
                  QStringLiteral("Kanselleer"));
        QMetaObject::invokeMethod(v, "kanselleer");
    }
    ASSERT_TRUE(a.wag());
    QCoreApplication::processEvents();
    EXPECT_EQ(a.lys.size(), 1);
    if (a.lys[0]) {
        EXPECT_TRUE(std::holds_alternative<GeenFoto>(*a.lys[0]));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(kamera.venster(), nullptr);
}
