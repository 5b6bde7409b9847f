/*
 * Tests how the desktop's colour scheme and text scale get from the settings portal into the app's
 * theme state. The first test feeds raw values to the two conversion functions, the second runs
 * with no portal, and the third starts a fake portal and checks both the first read and later
 * change signals. The theme state is one object for the whole process, so herstel puts it back to
 * light and scale 1 around the tests that touch it.
 */
#include "platform/linux/tema/PortaalTema.h"

#include "ui/kit/TemaStaat.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using brenvala::linux_host::PortaalTema;
using brenvala::ui::kit::TemaStaat;

namespace {

// A stand-in for the desktop's settings portal, on its own connection.
class NepPortaal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Keyed as namespace, slash, key. A key that is absent is answered with an invalid value.
    QVariantMap waardes;

public slots:
    // The portal's Read wraps the value in a second variant.
    QDBusVariant Read(const QString &naamruimte, const QString &sleutel)
    {
        return QDBusVariant(QVariant::fromValue(QDBusVariant(waardes.value(naamruimte + u'/' + sleutel))));
    }

signals:
    void SettingChanged(const QString &naamruimte, const QString &sleutel, const QDBusVariant &waarde);
};

void herstel()
{
    TemaStaat::instance()->setStelselDonker(false);
    TemaStaat::instance()->setStelselLetterskaal(1.0);
}

// Only 1 means dark; 0, 2 and a missing value mean light, and a value still wrapped in a variant
// is unpacked first. Zero, negative, NaN or text scales fall back to 1.0.
TEST(PortaalWaardes, KleurskemaEnFaktor)
{
    EXPECT_TRUE(PortaalTema::isDonker(QVariant(1u)));
    EXPECT_FALSE(PortaalTema::isDonker(QVariant(0u)));
    EXPECT_FALSE(PortaalTema::isDonker(QVariant(2u)));
    EXPECT_FALSE(PortaalTema::isDonker(QVariant()));
    EXPECT_TRUE(PortaalTema::isDonker(QVariant::fromValue(QDBusVariant(QVariant(1u)))));
    EXPECT_DOUBLE_EQ(PortaalTema::letterskaal(QVariant(1.25)), 1.25);
    EXPECT_DOUBLE_EQ(PortaalTema::letterskaal(QVariant(0.0)), 1.0);
    EXPECT_DOUBLE_EQ(PortaalTema::letterskaal(QVariant(-2.0)), 1.0);
    EXPECT_DOUBLE_EQ(PortaalTema::letterskaal(QVariant(std::nan(""))), 1.0);
    EXPECT_DOUBLE_EQ(PortaalTema::letterskaal(QVariant(u"groot"_qs)), 1.0);
}

TEST(GeenPortaal, BlyLigEnSkaalEen)
{
    herstel();
    PortaalTema tema;
    EXPECT_FALSE(TemaStaat::instance()->stelselDonker());
    EXPECT_DOUBLE_EQ(TemaStaat::instance()->stelselLetterskaal(), 1.0);
}

TEST(Portaal, LeesEnVolgVeranderings)
{
    herstel();
    QDBusConnection diens = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"neg-portaal"_qs);
    ASSERT_TRUE(diens.isConnected());
    // The reader blocks on its first read, as with a real portal in another process:
    // the stand-in answers from a thread of its own.
    QThread draad;
    auto *eie = new NepPortaal;
    NepPortaal &portaal = *eie;
    portaal.moveToThread(&draad);
    draad.start();
    // Runs on every way out, including a failed assertion. The portal is deleted in its own
    // thread, and the thread must have ended before the QThread object is destroyed.
    const auto stop = qScopeGuard([&] {
        QMetaObject::invokeMethod(eie, &QObject::deleteLater);
        draad.quit();
        draad.wait();
    });
    // The values are filled in before the object is exported, so no Read can run in the other
    // thread at the same time.
    portaal.waardes[u"org.freedesktop.appearance/color-scheme"_qs] = QVariant(1u);
    portaal.waardes[u"org.gnome.desktop.interface/text-scaling-factor"_qs] = QVariant(1.25);
    bool geregistreer = false;
    // Blocking makes the result ready for the check below and keeps the captured references valid.
    // It would deadlock if the portal lived on this thread.
    QMetaObject::invokeMethod(
        &portaal,
        [&] {
            geregistreer = diens.registerObject(u"/org/freedesktop/portal/desktop"_qs, &portaal,
                                                QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        },
        Qt::BlockingQueuedConnection);
    EXPECT_TRUE(geregistreer);
    EXPECT_TRUE(diens.registerService(u"org.freedesktop.portal.Desktop"_qs));

    // The constructor reads both settings before it returns, so they can be checked without
    // waiting.
    PortaalTema tema;
    auto *staat = TemaStaat::instance();
    EXPECT_TRUE(staat->stelselDonker());
    EXPECT_DOUBLE_EQ(staat->stelselLetterskaal(), 1.25);

    const auto stuur = [&](const QString &naamruimte, const QString &sleutel, const QVariant &waarde) {
        // The call is queued and stuur returns at once, so the arguments are captured by copy.
        QMetaObject::invokeMethod(&portaal, [&portaal, naamruimte, sleutel, waarde] {
            emit portaal.SettingChanged(naamruimte, sleutel, QDBusVariant(waarde));
        });
    };
    stuur(u"org.freedesktop.appearance"_qs, u"color-scheme"_qs, QVariant(2u));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !staat->stelselDonker(); }, 60000));
    stuur(u"org.gnome.desktop.interface"_qs, u"text-scaling-factor"_qs, QVariant(2.0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return staat->stelselLetterskaal() == 2.0; }, 60000));
    // The system's 2.0 is stored as it came, but the scale the app uses comes out as 1.6.
    EXPECT_DOUBLE_EQ(staat->letterskaal(), 1.6);
    // The object is withdrawn in the portal's thread, and finished before the connection is
    // closed.
    QMetaObject::invokeMethod(
        &portaal, [&] { diens.unregisterObject(u"/org/freedesktop/portal/desktop"_qs); }, Qt::BlockingQueuedConnection);
    QDBusConnection::disconnectFromBus(u"neg-portaal"_qs);
    herstel();
}

} // namespace

#include "PortaalTemaTest.moc"
