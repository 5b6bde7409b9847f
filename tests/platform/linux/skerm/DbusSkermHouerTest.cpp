/*
 * Runs the D-Bus screen holder against fake desktop services that live on the session bus in this
 * same process and thread. Each test registers the services it wants present, calls hou and los,
 * and then waits in an event loop, because both the holder's calls and the fakes' replies are
 * handled there. The fakes record what they were asked, so a test can compare the holder's own vas
 * with the holds really open on the other side. The fixture withdraws names and objects after each
 * test, which lets the next one start with no service at all.
 */
#include "../../../ui/QmlVas.h"

#include "platform/linux/skerm/DbusSkermHouer.h"
#include "ui/kit/TaalQml.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using brenvala::linux_host::DbusSkermHouer;
using brenvala::test::QmlVas;

namespace {

// Serves both as the portal's own object path and as the start of the request paths, so the first
// hold is at /org/freedesktop/portal/desktop/request/toets/h0.
const QString DESKTOP = u"/org/freedesktop/portal/desktop"_qs;

// One hold handed out by the fake portal. Close only sets a flag: the object stays registered and
// in the list, so a test can still tell closed holds from ones never made.
class NepVersoek : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    bool toe = false;

public slots:
    void Close() { toe = true; }
};

// A stand-in for the desktop portal's Inhibit: every hold is a request object until closed.
class NepPortaal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

public:
    explicit NepPortaal(QDBusConnection bus) : m_bus(std::move(bus)) {}
    ~NepPortaal() override
    {
        // The paths go first, while the request objects still exist. They have no QObject parent,
        // so the list owns them and deletes them here.
        for (int i = 0; i < versoeke.size(); ++i)
            m_bus.unregisterObject(pad(i));
        qDeleteAll(versoeke);
    }
    // Counts holds not yet closed. It is also 0 when nothing was ever asked, so a test that waits
    // for a release must know that a request was made.
    int oop() const
    {
        return int(std::count_if(versoeke.begin(), versoeke.end(), [](const NepVersoek *v) { return !v->toe; }));
    }
    QList<NepVersoek *> versoeke;
    QList<uint> vlae;
    QStringList redes;

public slots:
    QDBusObjectPath Inhibit(const QString &, uint vlag, const QVariantMap &opsies)
    {
        vlae.append(vlag);
        redes.append(opsies.value(u"reason"_qs).toString());
        auto *versoek = new NepVersoek;
        versoeke.append(versoek);
        // The index in versoeke is the number in the path, which the destructor relies on. The
        // object is exported before the reply leaves, so a Close sent on receipt of the path finds
        // it.
        EXPECT_TRUE(m_bus.registerObject(pad(int(versoeke.size()) - 1), versoek, QDBusConnection::ExportAllSlots));
        return QDBusObjectPath(pad(int(versoeke.size()) - 1));
    }

private:
    static QString pad(int i) { return DESKTOP + u"/request/toets/h"_qs + QString::number(i); }
    QDBusConnection m_bus;
};

// The older service, which hands out number cookies instead of objects. oop shrinks on release,
// while apps keeps one entry per call and so counts all holds ever asked for.
class NepSkermbeveiliger : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QList<uint> oop;
    QStringList apps;

public slots:
    uint Inhibit(const QString &app, const QString &)
    {
        apps.append(app);
        oop.append(m_volgende);
        return m_volgende++;
    }
    void UnInhibit(uint koekie) { oop.removeAll(koekie); }

private:
    // The first cookie is 41 and the next 42. A holder that sent back a default 0 would leave oop
    // filled and fail the test.
    uint m_volgende = 41;
};

// The desktop's services on a connection of their own, on this thread (nothing here blocks).
class Lessenaar : public testing::Test
{
protected:
    void SetUp() override
    {
        bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"nep-lessenaar"_qs));
        ASSERT_TRUE(bus->isConnected());
    }
    void TearDown() override
    {
        // Objects and names are withdrawn while the connection is open, and the portal fake must
        // go before the disconnect because its destructor still uses its copy of the connection.
        // Both fakes are null when a test did not start them.
        if (portaal) {
            bus->unregisterObject(DESKTOP);
            bus->unregisterService(u"org.freedesktop.portal.Desktop"_qs);
        }
        if (skerm) {
            bus->unregisterObject(u"/org/freedesktop/ScreenSaver"_qs);
            bus->unregisterService(u"org.freedesktop.ScreenSaver"_qs);
        }
        portaal.reset();
        skerm.reset();
        bus.reset();
        QDBusConnection::disconnectFromBus(u"nep-lessenaar"_qs);
    }
    void metPortaal()
    {
        portaal = std::make_unique<NepPortaal>(*bus);
        // The object is exported before the name is claimed, so a caller that sees the name finds
        // the object behind it.
        ASSERT_TRUE(bus->registerObject(DESKTOP, portaal.get(), QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(bus->registerService(u"org.freedesktop.portal.Desktop"_qs));
    }
    void metSkermbeveiliger()
    {
        skerm = std::make_unique<NepSkermbeveiliger>();
        ASSERT_TRUE(
            bus->registerObject(u"/org/freedesktop/ScreenSaver"_qs, skerm.get(), QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(bus->registerService(u"org.freedesktop.ScreenSaver"_qs));
    }
    std::unique_ptr<QDBusConnection> bus;
    std::unique_ptr<NepPortaal> portaal;
    std::unique_ptr<NepSkermbeveiliger> skerm;
};

TEST_F(Lessenaar, PortaalHouEnLos)
{
    metPortaal();
    metSkermbeveiliger();
    DbusSkermHouer houer;
    houer.hou();
    // A blocking wait would hang here, since the fake can only answer when this thread runs its
    // event loop. The minute is an upper limit, not a delay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return houer.vas(); }, 60000));
    EXPECT_EQ(portaal->oop(), 1);
    EXPECT_EQ(portaal->vlae, QList<uint>{8u});
    EXPECT_EQ(portaal->redes,
              QStringList{brenvala::ui::kit::vertaal(u"'n QR-kode word gewys", u"A QR code is being shown")});
    // The portal answered: the screensaver is not asked as well.
    EXPECT_TRUE(skerm->apps.isEmpty());
    houer.los();
    // The holder reports itself free at once; the Close reaches the portal only when events run,
    // hence the separate wait.
    EXPECT_FALSE(houer.vas());
    ASSERT_TRUE(QTest::qWaitFor([&] { return portaal->oop() == 0; }, 60000));
    EXPECT_EQ(portaal->versoeke.size(), 1);
}

TEST_F(Lessenaar, LosVoorDieAntwoord)
{
    metPortaal();
    DbusSkermHouer houer;
    QSignalSpy antwoord(&houer, &DbusSkermHouer::beantwoord);
    houer.hou();
    // No events have run since hou, so the portal's reply cannot have arrived yet. The hold it
    // later brings must be closed again instead of kept.
    houer.los();
    ASSERT_TRUE(antwoord.wait(60000));
    EXPECT_FALSE(houer.vas());
    // Both conditions are needed: oop is 0 before the request arrives as well as after it is
    // closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !portaal->versoeke.isEmpty() && portaal->oop() == 0; }, 60000));
    // Held again while the answer is on its way: it stays held, with one hold.
    houer.hou();
    houer.los();
    houer.hou();
    ASSERT_TRUE(antwoord.wait(60000));
    EXPECT_TRUE(houer.vas());
    EXPECT_EQ(portaal->oop(), 1);
}

TEST_F(Lessenaar, SkermbeveiligerSonderPortaal)
{
    metSkermbeveiliger();
    {
        DbusSkermHouer houer;
        houer.hou();
        ASSERT_TRUE(QTest::qWaitFor([&] { return houer.vas(); }, 60000));
        // The cookie from the first call is still open; los must send the same 41 back to empty
        // the list.
        EXPECT_EQ(skerm->oop, QList<uint>{41u});
        EXPECT_EQ(skerm->apps, QStringList{u"Brenvala"_qs});
        houer.los();
        ASSERT_TRUE(QTest::qWaitFor([&] { return skerm->oop.isEmpty(); }, 60000));
        houer.hou();
        ASSERT_TRUE(QTest::qWaitFor([&] { return houer.vas(); }, 60000));
    }
    // The app closing while held lets go too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return skerm->oop.isEmpty(); }, 60000));
    // Two calls in all, one per hou, even though the second hold ended through the destructor.
    EXPECT_EQ(skerm->apps.size(), 2);
}

// With neither service on the bus the answer signal still comes, so a waiting caller is not left
// hanging, and los without a hold must do no harm.
TEST_F(Lessenaar, GeenDiensHouNiks)
{
    DbusSkermHouer houer;
    QSignalSpy antwoord(&houer, &DbusSkermHouer::beantwoord);
    houer.hou();
    ASSERT_TRUE(antwoord.wait(60000));
    EXPECT_FALSE(houer.vas());
    houer.los();
}

// The QR show screen's helper, through the real D-Bus holder: in on entry, out on leaving.
TEST_F(Lessenaar, SkermKomEnGaan)
{
    metPortaal();
    auto houer = std::make_shared<DbusSkermHouer>();
    // The holder is installed for the whole process, so it is taken out again at the end and later
    // tests do not reach it.
    brenvala::ui::platform::stelSkermHouer(houer);
    {
        QmlVas toets;
        // The Loader creates the helper when qr turns true and destroys it when qr turns false,
        // which imitates entering and leaving the screen.
        QQuickItem *wortel = toets.laai(u"Item { property bool qr: false\n"
                                        "  Loader { active: parent.qr; sourceComponent: HouSkermHelder {} } }"_qs);
        ASSERT_TRUE(wortel);
        // Nothing held yet; a hold asked for too early would also show in the count at the end.
        QCoreApplication::processEvents();
        EXPECT_TRUE(portaal->versoeke.isEmpty());
        wortel->setProperty("qr", true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return portaal->oop() == 1; }, 60000));
        wortel->setProperty("qr", false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return portaal->oop() == 0; }, 60000));
        wortel->setProperty("qr", true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return portaal->oop() == 1; }, 60000));
    }
    // qr was still true when the scene was destroyed, so this release comes from tearing down the
    // QML and not from the property.
    ASSERT_TRUE(QTest::qWaitFor([&] { return portaal->oop() == 0; }, 60000));
    EXPECT_EQ(portaal->versoeke.size(), 2);
    brenvala::ui::platform::stelSkermHouer(nullptr);
}

} // namespace

#include "DbusSkermHouerTest.moc"
