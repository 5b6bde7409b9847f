/*
 * Runs a helper program in separate processes to check that preferences written by one process are
 * there for the next, and that each XDG_DATA_HOME has its own set. A write run takes a folder and
 * a language; a later read run on the same folder prints one line, which is compared whole or by
 * its start. The write runs come first, because the checks on the suite files and the folder mode
 * look at what those runs left behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace brenvala::test {
namespace {

// The variable goes into a copy of the environment that only the child gets, so two calls with
// different folders do not affect each other or the test process.
QString loop(const QString &xdg, const QStringList &argumente)
{
    QProcess proses;
    QProcessEnvironment omgewing = QProcessEnvironment::systemEnvironment();
    omgewing.insert(QStringLiteral("XDG_DATA_HOME"), xdg);
    proses.setProcessEnvironment(omgewing);
    proses.start(QStringLiteral(VOORKEURE_HULP), argumente);
    EXPECT_TRUE(proses.waitForFinished(60000));
    EXPECT_EQ(proses.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(proses.exitCode(), 0) << proses.readAllStandardError().toStdString();
    return QString::fromUtf8(proses.readAllStandardOutput()).trimmed();
}

TEST(Herbegin, WaardesOorleefNuweProsesPerDataGids)
{
    QTemporaryDir tuis;
    ASSERT_TRUE(tuis.isValid());
    const QString een = tuis.filePath(QStringLiteral("een"));
    const QString twee = tuis.filePath(QStringLiteral("twee"));

    loop(een, {QStringLiteral("skryf"), QStringLiteral("en")});
    loop(twee, {QStringLiteral("skryf"), QStringLiteral("af")});

    const QString leer = een + QStringLiteral("/brenvala/brenvala.sqlite");
    EXPECT_EQ(loop(een, {QStringLiteral("lees")}), QStringLiteral("en|1250|ja|1700000000123|Ë 62000000000|") + leer);
    EXPECT_TRUE(loop(twee, {QStringLiteral("lees")}).startsWith(QStringLiteral("af|1250|ja|")));
    for (const char *suite : {"brenvala", "brenvala_privaat", "brenvala_bank"}) {
        SCOPED_TRACE(suite);
        EXPECT_TRUE(
            QFileInfo::exists(een + QStringLiteral("/brenvala/") + QLatin1String(suite) + QStringLiteral(".sqlite")));
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(een + QStringLiteral("/brenvala")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // An empty data folder starts empty.
    EXPECT_TRUE(loop(tuis.filePath(QStringLiteral("drie")), {QStringLiteral("lees")})
                    .startsWith(QStringLiteral("-|-1|nee|-1|-|")));
}

} // namespace
} // namespace brenvala::test
