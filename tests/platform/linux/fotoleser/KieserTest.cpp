#include "core/geld/Taalstaat.h"
#include "platform/linux/fotoleser/Kiesers.h"
#include "platform/linux/fotoleser/Vensters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QQuickWindow>
#include <QStandardPaths>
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

class GeteldeBron final : public FotoBron {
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

TEST(Kiesers, SonderVensterIsDieKeuseGekanselleer)
{
    GaleryKieser galery;
    Antwoorde a;
    galery.kies(a.terug());
    ASSERT_TRUE(a.wag());
    ASSERT_EQ(a.lys.size(), 1);
    EXPECT_FALSE(a.lys[0].has_value());
}

// The file dialog opens over the app on the Pictures folder, for the four formats, in
// the app's language; choosing hands over the file, cancelling nothing.
TEST(Kiesers, GaleryDialoogKiesEnKanselleer)
{
    HoofVenster hoof;
    EXPECT_EQ(boonsteVenster(), &hoof.venster);
    Taalstaat::instansie().setHuidige(Taal::AF);
    GaleryKieser galery;

    Antwoorde a;
    galery.kies(a.terug());
    QObject *d = galery.dialoog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->property("title").toString(), QStringLiteral("Kies 'n foto van die rekening"));
    EXPECT_EQ(d->property("acceptLabel").toString(), QStringLiteral("Maak oop"));
    EXPECT_EQ(d->property("rejectLabel").toString(), QStringLiteral("Kanselleer"));
    const QString filter = d->property("nameFilters").toStringList().join(QLatin1Char(';'));
    for (const char *s : {"*.jpg", "*.jpeg", "*.png", "*.webp", "*.bmp"})
        EXPECT_TRUE(filter.contains(QLatin1String(s))) << s;
    QString prente = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir(prente).exists())
        prente = QDir::homePath();
    EXPECT_EQ(d->property("currentFolder").toUrl(), QUrl::fromLocalFile(prente));
    EXPECT_EQ(d->property("parentWindow").value<QObject *>(), &hoof.venster);

    QTemporaryDir gids;
    ASSERT_TRUE(gids.isValid());
    const QUrl leer = QUrl::fromLocalFile(gids.filePath(QStringLiteral("bon.webp")));
    {
        QFile f(leer.toLocalFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // As the dialog ends when the user opens a file: the choice set, then accepted.
    d->setProperty("selectedFile", leer);
    QMetaObject::invokeMethod(d, "accepted");
    ASSERT_TRUE(a.wag());
    ASSERT_EQ(a.lys.size(), 1);
    ASSERT_TRUE(a.lys[0].has_value());
    EXPECT_EQ(std::get<QString>(*a.lys[0]), leer.toLocalFile());

    Antwoorde b;
    Taalstaat::instansie().setHuidige(Taal::EN);
    galery.kies(b.terug());
    ASSERT_NE(galery.dialoog(), nullptr);
    EXPECT_EQ(galery.dialoog()->property("title").toString(), QStringLiteral("Choose a photo of the bill"));
    EXPECT_EQ(galery.dialoog()->property("acceptLabel").toString(), QStringLiteral("Open"));
    QMetaObject::invokeMethod(galery.dialoog(), "reject");
    ASSERT_TRUE(b.wag());
    ASSERT_EQ(b.lys.size(), 1);
    EXPECT_FALSE(b.lys[0].has_value());
    Taalstaat::instansie().setHuidige(Taal::AF);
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
