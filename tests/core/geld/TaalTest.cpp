/*
 * Checks that one process-wide language setting decides which of two texts tr returns, that
 * changing it emits a signal and works through the Qt property system, and how languages map to
 * codes and names. The tests that switch language share a singleton, so their fixture puts the old
 * value back. Skerm carries Q_OBJECT inside a .cpp, which is why the generated .moc is included at
 * the end.
 */
#include "core/geld/Taalstaat.h"

#include <QObject>
#include <QSignalSpy>

#include "QStringDruk.h"

#include <gtest/gtest.h>

namespace brenvala {
namespace {

class TaalTest : public ::testing::Test
{
protected:
    // The instance outlives each test, so the language is saved here and restored in TearDown,
    // which runs even after a fatal assertion.
    void SetUp() override { voor = Taalstaat::instance().huidige(); }
    void TearDown() override { Taalstaat::instance().setHuidige(voor); }
    Taal voor = Taal::AF;
};

// A QObject class, where an unqualified tr would be QObject::tr.
class Skerm : public QObject
{
    Q_OBJECT
public:
    QString opskrif() const { return brenvala::tr(QStringLiteral("Geen"), QStringLiteral("None")); }
};

TEST_F(TaalTest, TrPicksTheCurrentLanguage)
{
    auto &staat = Taalstaat::instance();
    staat.setHuidige(Taal::EN);
    EXPECT_EQ(tr(QStringLiteral("Geen"), QStringLiteral("None")), QStringLiteral("None"));
    EXPECT_EQ(Skerm().opskrif(), QStringLiteral("None"));
    staat.setHuidige(Taal::AF);
    EXPECT_EQ(tr(QStringLiteral("Geen"), QStringLiteral("None")), QStringLiteral("Geen"));
    EXPECT_EQ(Skerm().opskrif(), QStringLiteral("Geen"));
}

TEST_F(TaalTest, HuidigeIsObservable)
{
    auto &staat = Taalstaat::instance();
    staat.setHuidige(Taal::AF);
    QSignalSpy spy(&staat, &Taalstaat::huidigeChanged);
    staat.setHuidige(Taal::EN);
    staat.setHuidige(Taal::EN); // no change, no signal
    // Has to be fatal, since spy.at(0) below needs a recorded signal.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<Taal>(), Taal::EN);

    // Through the meta-object, as a QML binding reads and writes it.
    EXPECT_EQ(staat.property("huidige").value<Taal>(), Taal::EN);
    // setProperty returns true only for a declared property that accepts the value; an undeclared
    // name would become a dynamic property and return false.
    EXPECT_TRUE(staat.setProperty("huidige", QVariant::fromValue(Taal::AF)));
    EXPECT_EQ(staat.huidige(), Taal::AF);
    EXPECT_EQ(spy.count(), 2);
}

TEST(Taal, CodesAndNames)
{
    EXPECT_EQ(kode(Taal::AF), QStringLiteral("af"));
    EXPECT_EQ(kode(Taal::EN), QStringLiteral("en"));
    EXPECT_EQ(naam(Taal::AF), QStringLiteral("Afrikaans"));
    EXPECT_EQ(naam(Taal::EN), QStringLiteral("English"));
    EXPECT_EQ(taalVanKode(QStringLiteral("en")), Taal::EN);
    EXPECT_EQ(taalVanKode(QStringLiteral("af")), Taal::AF);
    // Matching is exact, without trimming or case folding, so each of these falls back to AF.
    for (const char *k : {"EN", "", " en", "en\n", "fr"})
        EXPECT_EQ(taalVanKode(QString::fromUtf8(k)), Taal::AF) << k;
    EXPECT_EQ(taalVanKode(std::nullopt), Taal::AF);
    EXPECT_EQ(static_cast<int>(Taal::EN), 1);
    EXPECT_EQ(static_cast<int>(Stelsel::IOS), 1);
    EXPECT_EQ(naam(Stelsel::LINUX), QStringLiteral("LINUX"));
}

} // namespace
} // namespace brenvala

#include "TaalTest.moc"
