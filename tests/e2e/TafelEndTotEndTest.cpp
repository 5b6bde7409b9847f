// A whole table, end to end: the loopback relay and two complete app instances, each a
// process of its own with its own data folder, preferences, history and keyring (a
// private D-Bus session with gnome-keyring), driven through their screens as a host and
// a guest would. The same binary runs an instance when given --instansie.
#include "Instansie.h"

#include "RelayProses.h"
#include "TekenBon.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>

using brenvala::relay::RelayProses;

namespace {

QString g_program;

// One app instance: the child process and its one-line answers.
class Kant
{
public:
    Kant(const QString &rol, const QString &oorsprong, const QString &skote) : m_rol(rol)
    {
        m_proses.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment omgewing = QProcessEnvironment::systemEnvironment();
        omgewing.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // One OpenMP thread for the photo reader: tests run side by side (see brenvala_test).
        omgewing.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
        omgewing.remove(QStringLiteral("BRENVALA_IN_SESSIE"));
        m_proses.setProcessEnvironment(omgewing);
        m_proses.start(QStringLiteral(E2E_MET_SLEUTELRING),
                       {g_program, QStringLiteral("--instansie"), rol, QStringLiteral("--oorsprong"), oorsprong,
                        QStringLiteral("--skote"), skote});
        m_begin = lees(60000);
    }
    ~Kant()
    {
        if (m_proses.state() != QProcess::NotRunning) {
            m_proses.write("{\"stap\":\"einde\"}\n");
            if (!m_proses.waitForFinished(15000)) {
                m_proses.terminate();
                m_proses.waitForFinished(5000);
            }
        }
    }

    // Does one step and returns its answer; a failed step fails the test here.
    QJsonObject vra(QJsonObject stap, int ms = 90000)
    {
        m_proses.write(QJsonDocument(stap).toJson(QJsonDocument::Compact) + '\n');
        m_proses.waitForBytesWritten(5000);
        QJsonObject uit = lees(ms);
        EXPECT_TRUE(uit[QStringLiteral("ok")].toBool())
            << m_rol.toStdString() << " " << stap[QStringLiteral("stap")].toString().toStdString() << ": "
            << uit[QStringLiteral("fout")].toString().toStdString();
        return uit;
    }

    bool begin() const { return m_begin[QStringLiteral("ok")].toBool(); }

private:
    QJsonObject lees(int ms)
    {
        QElapsedTimer tyd;
        tyd.start();
        for (;;) {
            while (m_proses.canReadLine()) {
                const QByteArray lyn = m_proses.readLine();
                if (lyn.startsWith("E2E "))
                    return QJsonDocument::fromJson(lyn.mid(4)).object();
                std::fputs(lyn.constData(), stderr);
            }
            if (m_proses.state() == QProcess::NotRunning || tyd.elapsed() > ms)
                return {{QStringLiteral("ok"), false},
                        {QStringLiteral("fout"), QStringLiteral("no answer (process %1)").arg(m_proses.state())}};
            m_proses.waitForReadyRead(200);
        }
    }

    QString m_rol;
    QProcess m_proses;
    QJsonObject m_begin;
};

// The bill as printed: a burger, four beers on one line, nachos, water, a pudding whose
// price the host corrects, a coffee nobody takes, and a discount.
brenvala::test::GetekendeBon bon()
{
    return brenvala::test::GetekendeBon{
        QStringLiteral("KAAPSE KOMBUIS"),
        {
            {QStringLiteral("Burger"), QStringLiteral("120,00")},
            {QStringLiteral("4 x Castle"), QStringLiteral("140,00")},
            {QStringLiteral("Nachos"), QStringLiteral("95,00")},
            {QStringLiteral("Water"), QStringLiteral("30,00")},
            {QStringLiteral("Malva poeding"), QStringLiteral("55,00")},
            {QStringLiteral("Koffie"), QStringLiteral("25,00")},
            {QStringLiteral("Afslag"), QStringLiteral("-20,00")},
        },
        QStringLiteral("R 445,00"),
    };
}

// The relay's messages per lane ("h" host, "g" guests).
std::map<std::string, int> bane(const QString &leer)
{
    std::map<std::string, int> uit;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(leer.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return uit;
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT baan, COUNT(*) FROM boodskap GROUP BY baan", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            uit[reinterpret_cast<const char *>(sqlite3_column_text(st, 0))] = sqlite3_column_int(st, 1);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return uit;
}

// Opens the CSV files in LibreOffice Calc (headless) and writes them out again as CSV:
// the rows as Calc read them, per file.
std::vector<QStringList> leesInLibreOffice(const QString &soffice, const QString &werk, const QStringList &leers)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arg{QStringLiteral("-env:UserInstallation=file://%1/profiel").arg(werk),
                    QStringLiteral("--headless"),
                    QStringLiteral("--norestore"),
                    QStringLiteral("--nolockcheck"),
                    QStringLiteral("--infilter=CSV:44,34,76,1,,1033,false,false,false,false,false,-1,true"),
                    QStringLiteral("--convert-to"),
                    QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false,false,false"),
                    QStringLiteral("--outdir"),
                    werk + QStringLiteral("/uit")};
    p.start(soffice, arg + leers);
    if (!p.waitForFinished(120000))
        p.kill();
    std::vector<QStringList> uit;
    for (const QString &l : leers) {
        QFile f(werk + QStringLiteral("/uit/") + QFileInfo(l).fileName());
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "LibreOffice wrote nothing: " << p.readAll().toStdString();
            continue;
        }
        uit.push_back(QString::fromUtf8(f.readAll()).remove(u'\r').split(u'\n', Qt::SkipEmptyParts));
    }
    return uit;
}

qint64 sent(const QJsonValue &v)
{
    return qint64(v.toDouble());
}

// One message over the live table: pressed at `gedruk`; the sender's answer when the
// relay took it, the receiver's when it arrived (each with its loop's passes).
struct Aflewering {
    qint64 gedruk;
    QJsonObject weg;
    QJsonObject aangekom;

    int stuurPasse() const { return weg[QStringLiteral("passe")].toInt(); }
    int ontvangPasse() const { return aangekom[QStringLiteral("passe")].toInt(); }
    void druk(const char *wat) const
    {
        const qint64 w = sent(weg[QStringLiteral("afgelewer")]), a = sent(aangekom[QStringLiteral("aangekom")]);
        std::printf("[ e2e ] %s: %lld ms from the button to the other app (relay took it after %lld ms, %d sender "
                    "passes; arrived %lld ms later, %d receiver passes)\n",
                    wat, static_cast<long long>(a - gedruk), static_cast<long long>(w - gedruk), stuurPasse(),
                    static_cast<long long>(a - w), ontvangPasse());
    }
};

// How the guest joins, and whether the relay goes down mid-table.
enum class Wyse { Plak, Qr, Herbegin };

void PrintTo(Wyse w, std::ostream *os)
{
    *os << (w == Wyse::Plak ? "pasted bill" : w == Wyse::Qr ? "QR picture" : "relay restarted");
}

class TafelEndTotEnd : public ::testing::TestWithParam<Wyse>
{};

TEST_P(TafelEndTotEnd, GasheerEnGasTotAfgehandel)
{
    const Wyse wyse = GetParam();
    QElapsedTimer klok;
    klok.start();
    QTemporaryDir werk;
    ASSERT_TRUE(werk.isValid());
    const QString prent = werk.filePath(QStringLiteral("rekening.png"));
    ASSERT_TRUE(brenvala::test::tekenBon(bon(), {}).save(prent));

    RelayProses relay;
    ASSERT_TRUE(relay.begin()) << relay.uitvoer().toStdString();
    const QString skote = QStringLiteral(E2E_SKOTE "/%1")
                              .arg(QString::fromStdString(
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name())
                                       .section(u'/', -1));
    ASSERT_TRUE(QDir(skote).removeRecursively());
    Kant gasheer(QStringLiteral("gasheer"), relay.basis(), skote);
    Kant gas(QStringLiteral("gas"), relay.basis(), skote);
    ASSERT_TRUE(gasheer.begin());
    ASSERT_TRUE(gas.begin());
    const auto stap = [](const char *naam, QJsonObject o = {}) {
        o.insert(QStringLiteral("stap"), QString::fromLatin1(naam));
        return o;
    };

    // 1. The host: table mode, the bill's picture, one price corrected, the water for
    // everyone, a name, and the bill to the table.
    ASSERT_TRUE(gasheer.vra(stap("begin"))[QStringLiteral("ok")].toBool());
    // The guest's app speaks English: the table's codes are the same in either language.
    ASSERT_TRUE(
        gas.vra(stap("begin", {{QStringLiteral("taal"), QStringLiteral("en")}}))[QStringLiteral("ok")].toBool());
    const QJsonObject gelees = gasheer.vra(stap(
        "gasheerSkandeer", {{QStringLiteral("prent"), prent}, {QStringLiteral("naam"), QStringLiteral("Thandi")}}));
    const QJsonArray lyne = gelees[QStringLiteral("items")].toArray();
    ASSERT_EQ(lyne.size(), 7) << QJsonDocument(lyne).toJson().toStdString();
    EXPECT_EQ(lyne[1].toObject()[QStringLiteral("stuks")].toInt(), 4);
    EXPECT_EQ(sent(lyne[6].toObject()[QStringLiteral("sent")]), -2000);
    const QJsonObject gestuur = gasheer.vra(
        stap("gasheerStuur",
             {{QStringLiteral("korrigeer"),
               QJsonObject{{QStringLiteral("ry"), 4}, {QStringLiteral("prys"), QStringLiteral("65,00")}}},
              {QStringLiteral("almal"), 3},
              {QStringLiteral("naam"), QStringLiteral("Thandi")}}));
    const QString kode = gestuur[QStringLiteral("kode")].toString();
    ASSERT_FALSE(kode.isEmpty());
    const QJsonArray items = gestuur[QStringLiteral("items")].toArray();
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(sent(items[4].toObject()[QStringLiteral("sent")]), 6500);
    EXPECT_TRUE(items[3].toObject()[QStringLiteral("almal")].toBool());

    // 2. The guest joins: the message pasted, or the QR code's picture opened.
    const QJsonObject aangesluit = gas.vra(
        wyse == Wyse::Qr ? stap(
            "gasSluitAan",
            {{QStringLiteral("qr"), gestuur[QStringLiteral("qr")]}, {QStringLiteral("naam"), QStringLiteral("Sipho")}})
                         : stap("gasSluitAan",
                                {{QStringLiteral("boodskap"), gestuur[QStringLiteral("boodskap")]},
                                 {QStringLiteral("naam"), QStringLiteral("Sipho")}}));
    ASSERT_EQ(aangesluit[QStringLiteral("kode")].toString(), kode);
    EXPECT_EQ(aangesluit[QStringLiteral("items")].toArray(), items);

    // 3. The guest's picks: the burger, two of the four beers, the nachos (shared with
    // Bongani); sent over the live table, arriving on the host with nothing pasted.
    if (wyse == Wyse::Herbegin)
        relay.stop(true); // killed, as a crash would
    const QJsonObject gekies = gas.vra(
        stap("gasKies",
             {{QStringLiteral("naam"), QStringLiteral("Sipho")},
              {QStringLiteral("keuses"),
               QJsonArray{QJsonObject{{QStringLiteral("id"), 0}},
                          QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("stuks"), 2}},
                          QJsonObject{{QStringLiteral("id"), 2}}}}}));
    EXPECT_EQ(gekies[QStringLiteral("telling")].toString(), QStringLiteral("3 items picked"));
    if (wyse == Wyse::Herbegin) {
        QThread::msleep(1500);
        ASSERT_TRUE(relay.begin()) << relay.uitvoer().toStdString();
    }
    const QJsonObject keuseWeg = gas.vra(
        stap("wagAfgelewer", {{QStringLiteral("sedert"), gekies[QStringLiteral("gestuur")]}}));
    const QJsonObject ontvang = gasheer.vra(stap("gasheerWagKeuse",
                                                 {{QStringLiteral("persoon"), QStringLiteral("Sipho")},
                                                  {QStringLiteral("sedert"), keuseWeg[QStringLiteral("afgelewer")]}}));
    EXPECT_EQ(ontvang[QStringLiteral("ids")].toArray(), (QJsonArray{0, 1, 2}));
    EXPECT_EQ(ontvang[QStringLiteral("stuks")].toObject(), (QJsonObject{{QStringLiteral("1"), 2}}));
    const Aflewering keuse{sent(gekies[QStringLiteral("gestuur")]), keuseWeg, ontvang};

    // 4. The host picks for Bongani (no phone): the nachos and the pudding; settles with
    // a 10 % tip rounded up to the rand, and hands it over.
    gasheer.vra(stap("gasheerKiesVir",
                     {{QStringLiteral("persoon"), QStringLiteral("Bongani")},
                      {QStringLiteral("keuses"),
                       QJsonArray{QJsonObject{{QStringLiteral("id"), 2}}, QJsonObject{{QStringLiteral("id"), 4}}}}}));
    const QJsonObject afgehandel = gasheer.vra(
        stap("gasheerAfhandel", {{QStringLiteral("tipBp"), 1000}, {QStringLiteral("rond"), 1}}));

    // 5. The guest's app takes the signed settlement in over the live table.
    const QJsonObject afhWeg = gasheer.vra(
        stap("wagAfgelewer", {{QStringLiteral("sedert"), afgehandel[QStringLiteral("gestuur")]}}));
    const QJsonObject afh = gas.vra(
        stap("gasWagAfhandeling", {{QStringLiteral("sedert"), afhWeg[QStringLiteral("afgelewer")]}}));
    const Aflewering afhandeling{sent(afgehandel[QStringLiteral("gestuur")]), afhWeg, afh};
    gasheer.vra(stap("gasheerMerkBetaal",
                     {{QStringLiteral("persoon"), QStringLiteral("Sipho")}, {QStringLiteral("kode"), kode}}));

    // 6. Both sides' sums, to the cent.
    const QJsonObject h = gasheer.vra(stap("kontroleer", {{QStringLiteral("kode"), kode}}));
    const QJsonObject g = gas.vra(stap("kontroleer", {{QStringLiteral("kode"), kode}}));
    // Unclaimed: the coffee, and two of the four beers.
    const qint64 ongekies = sent(items[5].toObject()[QStringLiteral("sent")])
        + sent(items[1].toObject()[QStringLiteral("sent")]) / 2;
    for (const QJsonObject *kant : {&h, &g}) {
        SCOPED_TRACE(kant == &h ? "host" : "guest");
        EXPECT_EQ(sent((*kant)[QStringLiteral("billCents")]), 45500);
        EXPECT_EQ(sent((*kant)[QStringLiteral("dele")]), 45500 - ongekies);
        EXPECT_EQ(sent((*kant)[QStringLiteral("totale")]), sent(h[QStringLiteral("totale")]));
        EXPECT_EQ((*kant)[QStringLiteral("mense")].toObject().keys(),
                  (QStringList{QStringLiteral("Bongani"), QStringLiteral("Sipho")}));
    }
    EXPECT_EQ(sent(h[QStringLiteral("totale")]), sent(g[QStringLiteral("totale")]));
    const QJsonObject sipho = h[QStringLiteral("mense")].toObject()[QStringLiteral("Sipho")].toObject();
    EXPECT_TRUE(sipho[QStringLiteral("betaal")].toBool());
    EXPECT_EQ(sent(g[QStringLiteral("eie")]), sent(sipho[QStringLiteral("totaal")]));
    EXPECT_TRUE(h[QStringLiteral("inskrywings")].toArray().contains(QStringLiteral("GASHEER:") + kode));
    EXPECT_TRUE(g[QStringLiteral("inskrywings")].toArray().contains(QStringLiteral("GAS:") + kode));
    // What the screens showed: the guest's own total on its history, what all pay together
    // on the host's result.
    const auto bedrag = [](qint64 c) {
        return QStringLiteral("R\u00A0%1,%2").arg(c / 100).arg(c % 100, 2, 10, QLatin1Char('0'));
    };
    EXPECT_TRUE(afh[QStringLiteral("eie")].toString().endsWith(g[QStringLiteral("eieTeks")].toString()
                                                               + QStringLiteral("\nTOTAL")))
        << afh[QStringLiteral("eie")].toString().toStdString() << " / "
        << g[QStringLiteral("eieTeks")].toString().toStdString();
    EXPECT_TRUE(afgehandel[QStringLiteral("totale")].toString().contains(bedrag(sent(h[QStringLiteral("totale")]))
                                                                         + QStringLiteral("\nAlmal saam betaal")))
        << afgehandel[QStringLiteral("totale")].toString().toStdString();
    std::printf(
        "[ e2e ] paid %.2f: Sipho %.2f, Bongani %.2f; guest's screen: %s\n",
        double(sent(h[QStringLiteral("totale")])) / 100, double(sent(sipho[QStringLiteral("totaal")])) / 100,
        double(
            sent(h[QStringLiteral("mense")].toObject()[QStringLiteral("Bongani")].toObject()[QStringLiteral("totaal")]))
            / 100,
        qPrintable(afh[QStringLiteral("eie")].toString().replace(u'\n', u' ')));

    // Nothing sent twice: one guest message (the picks), and two of the host (the
    // settlement, and again with the paid mark).
    const auto tel = bane(relay.dataLeer());
    EXPECT_EQ(tel.count("g") ? tel.at("g") : 0, 1);
    EXPECT_EQ(tel.count("h") ? tel.at("h") : 0, 2);
    std::printf("[ e2e ] relay messages: host lane %d, guest lane %d\n", tel.count("h") ? tel.at("h") : 0,
                tel.count("g") ? tel.at("g") : 0);

    // Each message leaves within two passes of the sender's loop (the relay down aside) and
    // arrives within two passes of the receiver's.
    keuse.druk("picks");
    afhandeling.druk("settlement");
    if (wyse != Wyse::Herbegin) {
        EXPECT_LE(keuse.stuurPasse(), 2);
    }
    EXPECT_LE(keuse.ontvangPasse(), 2);
    EXPECT_LE(afhandeling.stuurPasse(), 2);
    EXPECT_LE(afhandeling.ontvangPasse(), 2);

    // The CSV export of each side, saved through its save dialog, opened by LibreOffice.
    const QString uitGasheer = werk.filePath(QStringLiteral("gasheer.csv")),
                  uitGas = werk.filePath(QStringLiteral("gas.csv"));
    ASSERT_TRUE(QFile::copy(gasheer.vra(stap("voerUit"))[QStringLiteral("pad")].toString(), uitGasheer));
    ASSERT_TRUE(QFile::copy(gas.vra(stap("voerUit"))[QStringLiteral("pad")].toString(), uitGas));
    std::printf("[ e2e ] relay, two apps and the table: %lld ms before LibreOffice\n",
                static_cast<long long>(klok.elapsed()));
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: the CSV exports were not opened. "
                        "scripts/setup.sh installs libreoffice-calc-nogui.";
    const auto rye = leesInLibreOffice(soffice, werk.path(), {uitGasheer, uitGas});
    ASSERT_EQ(rye.size(), 2u);
    const auto ry = [&](const QStringList &tabel, const QString &rol) {
        for (const QString &l : tabel) {
            QStringList selle = l.split(u',');
            if (selle.size() >= 11 && selle[1] == rol && selle[10] == kode)
                return selle;
        }
        return QStringList{};
    };
    // Datum,Rol,Gasheer,My naam,My deel (R),Rekening (R),Brenvala %,Mense,Afgehandel,Ek het betaal,Tafel-kode
    // and in English Date,Role,Host,My name,My share (R),Bill (R),Tip %,People,Settled,I paid,Table code
    const QStringList r1 = ry(rye[0], QStringLiteral("gasheer")), r2 = ry(rye[1], QStringLiteral("guest"));
    EXPECT_TRUE(rye[1].value(0).startsWith(QStringLiteral("Date,Role,Host,My name,My share (R)")))
        << rye[1].value(0).toStdString();
    ASSERT_FALSE(r1.isEmpty()) << rye[0].join(u'\n').toStdString();
    ASSERT_FALSE(r2.isEmpty()) << rye[1].join(u'\n').toStdString();
    const auto rand = [](const QString &s) { return std::llround(s.toDouble() * 100); };
    EXPECT_EQ(r1[2], QStringLiteral("Thandi"));
    EXPECT_EQ(rand(r1[5]), sent(h[QStringLiteral("billCents")]));
    EXPECT_EQ(r2[2], QStringLiteral("Thandi"));
    EXPECT_EQ(r2[3], QStringLiteral("Sipho"));
    EXPECT_EQ(rand(r2[4]), sent(sipho[QStringLiteral("totaal")]));
    EXPECT_EQ(rand(r2[5]), sent(g[QStringLiteral("billCents")]));
    EXPECT_EQ(r2[6], QStringLiteral("10"));
    std::printf("[ e2e ] with LibreOffice %lld ms\n", static_cast<long long>(klok.elapsed()));
}

INSTANTIATE_TEST_SUITE_P(Wyses, TafelEndTotEnd, ::testing::Values(Wyse::Plak, Wyse::Qr, Wyse::Herbegin),
                         [](const ::testing::TestParamInfo<Wyse> &i) {
                             return i.param == Wyse::Plak ? "Geplak"
                                 : i.param == Wyse::Qr    ? "QrPrent"
                                                          : "RelayHerbegin";
                         });

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--instansie") == 0) {
            QString rol = QString::fromLocal8Bit(argv[i + 1]), oorsprong, skote;
            for (int j = 1; j + 1 < argc; ++j) {
                if (qstrcmp(argv[j], "--oorsprong") == 0)
                    oorsprong = QString::fromLocal8Bit(argv[j + 1]);
                if (qstrcmp(argv[j], "--skote") == 0)
                    skote = QString::fromLocal8Bit(argv[j + 1]);
            }
            return brenvala::e2e::speelInstansie(argc, argv, rol, oorsprong, skote);
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the test draws the bill
    g_program = QCoreApplication::applicationFilePath();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
