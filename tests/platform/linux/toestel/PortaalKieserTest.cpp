#include "platform/linux/toestel/PortaalKieser.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using brenvala::linux_host::PortaalKieser;
using brenvala::ui::deel::LeerKieser;
using brenvala::ui::deel::LeerVraag;

namespace {

// A request of the stand-in portal: its Close ends the desktop's dialog.
class NepVersoek : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    NepVersoek(QString pad, QStringList &gesluit, QObject *ouer)
        : QObject(ouer), m_pad(std::move(pad)), m_gesluit(gesluit)
    {
    }

public slots:
    void Close() { m_gesluit << m_pad; }

private:
    QString m_pad;
    QStringList &m_gesluit;
};

// A stand-in for the desktop portal's file chooser, on a connection of its own: it keeps
// what it was asked and answers on the request's path as the desktop would.
class NepKieser : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    explicit NepKieser(QDBusConnection bus) : m_bus(std::move(bus)) {}

    struct Vraag {
        QString metode;
        QString venster;
        QString titel;
        QVariantMap opsies;
        QString versoek;
    };
    QList<Vraag> vrae;
    QStringList gesluit;
    // What the next answer is: the response code and the file chosen.
    uint kode = 0;
    QString leer;

public slots:
    QDBusObjectPath SaveFile(const QString &venster, const QString &titel, const QVariantMap &opsies,
                             const QDBusMessage &boodskap)
    {
        return vra(QStringLiteral("SaveFile"), venster, titel, opsies, boodskap);
    }
    QDBusObjectPath OpenFile(const QString &venster, const QString &titel, const QVariantMap &opsies,
                             const QDBusMessage &boodskap)
    {
        return vra(QStringLiteral("OpenFile"), venster, titel, opsies, boodskap);
    }
    void antwoord()
    {
        const Vraag &v = vrae.constLast();
        QDBusMessage sein = QDBusMessage::createSignal(v.versoek, QStringLiteral("org.freedesktop.portal.Request"),
                                                       QStringLiteral("Response"));
        QVariantMap uitslae;
        if (kode == 0)
            uitslae.insert(QStringLiteral("uris"), QStringList{QUrl::fromLocalFile(leer).toString()});
        sein << kode << uitslae;
        m_bus.send(sein);
    }

private:
    QDBusObjectPath vra(const QString &metode, const QString &venster, const QString &titel, const QVariantMap &opsies,
                        const QDBusMessage &boodskap)
    {
        QString afsender = boodskap.service().mid(1);
        afsender.replace(u'.', u'_');
        const QString versoek = QStringLiteral("/org/freedesktop/portal/desktop/request/") + afsender + u'/'
            + opsies.value(QStringLiteral("handle_token")).toString();
        vrae << Vraag{metode, venster, titel, opsies, versoek};
        EXPECT_TRUE(
            m_bus.registerObject(versoek, new NepVersoek(versoek, gesluit, this), QDBusConnection::ExportAllSlots));
        return QDBusObjectPath(versoek);
    }

    QDBusConnection m_bus;
};

// Records the questions that reach the app's own dialog.
class Terugval final : public LeerKieser
{
public:
    QList<LeerVraag> vrae;
    int gestaak = 0;
    void kies(const LeerVraag &vraag, Antwoord klaar) override
    {
        vrae << vraag;
        klaar(QStringLiteral("/terugval"));
    }
    void staak() override { ++gestaak; }
};

struct Antwoorde {
    QStringList lys;
    LeerKieser::Antwoord terug()
    {
        return [this](const std::optional<QString> &pad) { lys << pad.value_or(QStringLiteral("-")); };
    }
};

QString teks(const QVariant &v)
{
    return v.toString();
}

// The filters option, read back as name and patterns.
QStringList filters(const QVariant &v)
{
    QStringList uit;
    const QDBusArgument arg = v.value<QDBusArgument>();
    arg.beginArray();
    while (!arg.atEnd()) {
        QString naam;
        arg.beginStructure();
        arg >> naam;
        arg.beginArray();
        while (!arg.atEnd()) {
            uint soort = 0;
            QString patroon;
            arg.beginStructure();
            arg >> soort >> patroon;
            arg.endStructure();
            naam += u' ' + patroon;
        }
        arg.endArray();
        arg.endStructure();
        uit << naam;
    }
    arg.endArray();
    return uit;
}

} // namespace

// With a portal on the bus the desktop's chooser asks: the save question with its name,
// folder, title, button and filter (the patterns in both letter cases), the picture
// question with its folder; its answer is the file chosen, a cancel nothing, a second
// question cancels the first, and a question dropped closes the desktop's dialog.
TEST(Portaal, DieLessenaarSeKieserVra)
{
    QDBusConnection diens = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("nep-kieser"));
    ASSERT_TRUE(diens.isConnected());
    NepKieser nep(diens);
    ASSERT_TRUE(
        diens.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &nep, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(diens.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

    Terugval terugval;
    PortaalKieser kieser(terugval);
    kieser.setVenster([] { return QStringLiteral("x11:2a"); });
    Antwoorde a;

    LeerVraag stoor = LeerVraag::stoor(QStringLiteral("/home/a/Documents"), QStringLiteral("brenvala-history.csv"));
    nep.leer = QStringLiteral("/home/a/Documents/uitvoer.csv");
    kieser.kies(stoor, a.terug());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !nep.vrae.isEmpty(); }, 60000));
    const NepKieser::Vraag v = nep.vrae.constFirst();
    EXPECT_EQ(v.metode, QStringLiteral("SaveFile"));
    EXPECT_EQ(v.venster, QStringLiteral("x11:2a"));
    EXPECT_EQ(v.titel, stoor.titel);
    EXPECT_EQ(teks(v.opsies.value(QStringLiteral("current_name"))), QStringLiteral("brenvala-history.csv"));
    EXPECT_EQ(v.opsies.value(QStringLiteral("current_folder")).toByteArray(), QByteArray("/home/a/Documents\0", 18));
    EXPECT_EQ(teks(v.opsies.value(QStringLiteral("accept_label"))), stoor.aanvaar);
    EXPECT_TRUE(v.opsies.value(QStringLiteral("modal")).toBool());
    EXPECT_EQ(filters(v.opsies.value(QStringLiteral("filters"))),
              QStringList{stoor.filterNaam + QStringLiteral(" *.csv *.CSV")});
    QMetaObject::invokeMethod(&nep, &NepKieser::antwoord);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a.lys.isEmpty(); }, 60000));
    EXPECT_EQ(a.lys, QStringList{QStringLiteral("/home/a/Documents/uitvoer.csv")});

    // Opening: the folder to start in; a cancel answers nothing.
    LeerVraag oop;
    oop.titel = QStringLiteral("Kies 'n foto");
    oop.voorstel = QStringLiteral("/home/a/Pictures");
    oop.filterNaam = QStringLiteral("Foto's");
    oop.patrone = {QStringLiteral("*.jpg")};
    nep.kode = 1;
    kieser.kies(oop, a.terug());
    ASSERT_TRUE(QTest::qWaitFor([&] { return nep.vrae.size() == 2; }, 60000));
    EXPECT_EQ(nep.vrae[1].metode, QStringLiteral("OpenFile"));
    EXPECT_EQ(nep.vrae[1].opsies.value(QStringLiteral("current_folder")).toByteArray(),
              QByteArray("/home/a/Pictures\0", 17));
    QMetaObject::invokeMethod(&nep, &NepKieser::antwoord);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.lys.size() == 2; }, 60000));
    EXPECT_EQ(a.lys.last(), QStringLiteral("-"));

    // A second question cancels the first; its late answer is not heard.
    nep.kode = 0;
    kieser.kies(oop, a.terug());
    ASSERT_TRUE(QTest::qWaitFor([&] { return nep.vrae.size() == 3; }, 60000));
    kieser.kies(stoor, a.terug());
    EXPECT_EQ(a.lys.last(), QStringLiteral("-"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return nep.vrae.size() == 4; }, 60000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return nep.gesluit == QStringList{nep.vrae[2].versoek}; }, 60000));
    QMetaObject::invokeMethod(&nep, &NepKieser::antwoord);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.lys.size() == 4; }, 60000));
    EXPECT_EQ(a.lys.last(), nep.leer);
    EXPECT_TRUE(terugval.vrae.isEmpty());

    // A question dropped (its asker gone) closes the desktop's dialog, unanswered.
    kieser.kies(oop, a.terug());
    ASSERT_TRUE(QTest::qWaitFor([&] { return nep.vrae.size() == 5; }, 60000));
    kieser.staak();
    EXPECT_TRUE(QTest::qWaitFor([&] { return nep.gesluit.size() == 2; }, 60000));
    EXPECT_EQ(a.lys.size(), 4);

    diens.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    diens.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    QDBusConnection::disconnectFromBus(QStringLiteral("nep-kieser"));
}

// Without a portal on the bus, or without a bus, the app's own dialog asks.
TEST(Portaal, SonderPortaalVraDieAppSeEieDialoog)
{
    Terugval terugval;
    Antwoorde a;
    const LeerVraag stoor = LeerVraag::stoor(QStringLiteral("/home/a"), QStringLiteral("x.csv"));
    {
        PortaalKieser kieser(terugval);
        kieser.kies(stoor, a.terug());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !a.lys.isEmpty(); }, 60000));
    }
    PortaalKieser sonderBus(terugval, QDBusConnection(QStringLiteral("geen-bus")));
    sonderBus.kies(stoor, a.terug());
    EXPECT_EQ(a.lys, (QStringList{QStringLiteral("/terugval"), QStringLiteral("/terugval")}));
    ASSERT_EQ(terugval.vrae.size(), 2);
    EXPECT_EQ(terugval.vrae[0].voorstel, QStringLiteral("/home/a/x.csv"));
}

#include "PortaalKieserTest.moc"
