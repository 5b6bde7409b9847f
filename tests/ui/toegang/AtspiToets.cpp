/*
 * Drives the tip screen and the share panel through the platform's accessibility bridge, as a
 * screen reader in another process would see them. Each test loads a QML scene, brings it to a
 * known state, and passes the reader script a JSON object of expectations. The script runs against
 * this process's id while a nested event loop answers it. Exit code 0 means success, and the
 * script's output becomes the failure message.
 */
#include "../QmlToets.h"

#include "ui/deel/DeelPaneel.h"
#include "ui/kit/Taal.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

using brenvala::test::QmlToets;

namespace {

// Expected texts are typed with a plain blank after R, while the screen has a no-break space
// there. "TOTAAL R 385,00" gets one between R and 385,00; a text without "R " passes unchanged.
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
    QEventLoop lus;
    QObject::connect(&leser, &QProcess::finished, &lus, &QEventLoop::quit);
    // A process that fails to start emits no finished signal, so the error signal must end the
    // wait too.
    QObject::connect(&leser, &QProcess::errorOccurred, &lus, &QEventLoop::quit);
    // Bounds the wait at 90 seconds. With the loop as context, the timer does nothing once this
    // function has returned.
    QTimer::singleShot(90000, &lus, &QEventLoop::quit);
    leser.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(LEES_SKRIP), QString::number(QCoreApplication::applicationPid()),
                 QString::fromUtf8(QJsonDocument(verwag).toJson(QJsonDocument::Compact))});
    // A blocking wait on the process would stop this thread from answering the bridge, and the
    // reader would hang.
    lus.exec();
    // Still running here means the timer ended the loop. The process is killed and waited for
    // before its remaining output is read.
    if (leser.state() != QProcess::NotRunning) {
        leser.kill();
        leser.waitForFinished();
        return {-1, QString::fromUtf8(leser.readAll()) + QStringLiteral("(timed out)")};
    }
    // An exit code has meaning only after a normal exit, so a crash becomes -1.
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
    // A bill of 350,00 with a 10% tip of 35,00 gives 385,00; at 15% the tip is 52,50 and the total
    // 402,50. The amount to pay equals the total in both.
    const Geval gevalle[] = {
        {brenvala::Taal::AF,
         {"Rekening R 350,00", "Brenvala 10% R 35,00", "TOTAAL R 385,00", "JY BETAAL", "R 385,00"},
         "Een persoon minder", "Brenvala", {"Brenvala 15% R 52,50", "TOTAAL R 402,50", "R 402,50"}},
        {brenvala::Taal::EN,
         {"Bill R 350,00", "Tip 10% R 35,00", "TOTAL R 385,00", "YOU PAY", "R 385,00"},
         "One person fewer", "Tip", {"Tip 15% R 52,50", "TOTAL R 402,50", "R 402,50"}},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(int(g.taal));
        QmlToets toets({390, 1900});
        brenvala::ui::Taalstaat::instance()->setHuidige(int(g.taal));
        ASSERT_TRUE(toets.laai(QStringLiteral("BrenvalaTheme { width: 390; height: 1900\n"
                                              "  TipScreen { objectName: 'skerm'; anchors.fill: parent; model: TipModel {} } }")));
        toets.tik(toets.vind(QStringLiteral("rekeningInvoer")), QStringLiteral("350"));
        // This preset gives the 10% rows expected first, so the later 15% can only come from the
        // reader.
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
        // The tip is held in hundredths of a percent, so 15% reads 1500. This shows that the
        // slider changed the model and not just the text.
        EXPECT_EQ(model->property("tip").toInt(), 1500);
    }
    // The language state is shared by the whole process and would otherwise carry over into later
    // tests.
    brenvala::ui::Taalstaat::instance()->setHuidige(0);
}

// While the share panel is open a screen reader reaches the panel and nothing of the
// screen under it; closed, the screen is back.
TEST(Atspi, ScreenReaderReachesOnlyTheOpenSharePanel)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X11 platform with the accessibility bridge";
    QmlToets toets({390, 1900});
    ASSERT_TRUE(toets.laai(QStringLiteral("BrenvalaTheme { width: 390; height: 1900\n"
                                          "  TipScreen { id: skerm; anchors.fill: parent; model: TipModel {} }\n"
                                          "  DeelPaneelStrook { onder: skerm } }")));
    toets.tik(toets.vind(QStringLiteral("rekeningInvoer")), QStringLiteral("350"));
    auto *paneel = brenvala::ui::DeelPaneel::instance();
    paneel->wysTeks(QStringLiteral("Ons rekening"), QStringLiteral("Deel via"));
    toets.wag(400);
    auto [kode, uitvoer] = leesDeurAtspi(QJsonObject{
        {QStringLiteral("tekste"), QJsonArray{QStringLiteral("Deel via")}},
        {QStringLiteral("knoppe"), QJsonArray{QStringLiteral("Kopieer"), QStringLiteral("Maak toe")}},
        {QStringLiteral("nie"), lys({"Rekening R 350,00", "JY BETAAL", "Een persoon minder"})},
    });
    EXPECT_EQ(kode, 0) << uitvoer.toStdString();

    paneel->sluit();
    toets.wag(400);
    // The expectations are turned round: the screen's texts and button must be found again, and
    // the panel's title and close button must be gone.
    std::tie(kode, uitvoer) = leesDeurAtspi(QJsonObject{
        {QStringLiteral("tekste"), lys({"Rekening R 350,00", "JY BETAAL"})},
        {QStringLiteral("knoppe"), QJsonArray{QStringLiteral("Een persoon minder")}},
        {QStringLiteral("nie"), QJsonArray{QStringLiteral("Deel via"), QStringLiteral("Maak toe")}},
    });
    EXPECT_EQ(kode, 0) << uitvoer.toStdString();
}

} // namespace
