/*
 * Checks the picker with which people at a table say, one after another, what they had from the
 * bill. The fixture scans a bill, sends it to the table and gives the same split to the model, so
 * a test can act from both sides: through the model's calls or by changing claims on the split.
 * Results are read back by role name from the people and item lists, and from the stored claims.
 * Claims need the session id, so it is taken after the bill is sent.
 */
#include "ShellToets.h"

#include "ui/tafel/VinnigKiesModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;
using ui::tafel::VinnigKiesModel;

namespace {

// One role of each row as text, so bools compare as "true" and "false". A name the model lacks
// gives key 0, which is Qt::DisplayRole, and not an error.
QStringList rol(QAbstractItemModel *m, const QByteArray &naam)
{
    QStringList uit;
    for (int r = 0; r < m->rowCount(); ++r)
        uit << m->index(r, 0).data(m->roleNames().key(naam)).toString();
    return uit;
}

class VinnigKiesModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        f.maak(std::nullopt);
        // Brood is marked as shared by everyone, so it gets no row to pick and only counts in
        // almalNota. Row 0 is Burger and row 1 is the four Bier.
        f.split.setScanned(
            {{u"Burger"_qs, 12000, 1, false}, {u"Bier"_qs, 9000, 4, false}, {u"Brood"_qs, 3000, 1, true}},
            std::nullopt);
        f.split.sendToTable(BtwInstelling{1500, true}, {});
        id = f.split.hostBill()->sessionId;
    }
    std::unique_ptr<VinnigKiesModel> maak()
    {
        auto m = std::make_unique<VinnigKiesModel>(f.split);
        // The testers watch both lists for broken model signals during everything the test does
        // afterwards.
        toetsers.push_back(std::make_unique<QAbstractItemModelTester>(m->persone()));
        toetsers.push_back(std::make_unique<QAbstractItemModelTester>(m->items()));
        return m;
    }
    FopKlok klok;
    Foon f;
    QString id;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> toetsers;
};

TEST_F(VinnigKiesModelTest, KiesVirTweeMenseNaMekaar)
{
    f.split.upsertClaim(keuse(id, u"Sipho"_qs, {0}));
    f.split.voegNameBy({u"Ann"_qs, u"Ben"_qs});
    auto m = maak();
    // Opens on the first person who has picked nothing.
    EXPECT_EQ(m->huidige(), u"Ann"_qs);
    EXPECT_EQ(m->wieKop(), u"Wie? (3)"_qs);
    EXPECT_EQ(m->watKop(), u"Wat het Ann gehad?"_qs);
    EXPECT_EQ(m->volgendeTeks(), u"Volgende: Ben →"_qs);
    EXPECT_EQ(rol(m->persone(), "etiket"), (QStringList{u"Sipho (1)"_qs, u"Ann •"_qs, u"Ben •"_qs}));
    EXPECT_EQ(rol(m->persone(), "gekies"), (QStringList{u"false"_qs, u"true"_qs, u"false"_qs}));
    EXPECT_EQ(rol(m->items(), "itemTeks"), (QStringList{u"Burger"_qs, u"4× Bier"_qs}));
    EXPECT_EQ(rol(m->items(), "ook"), (QStringList{u"ook: Sipho"_qs, QString()}));
    EXPECT_EQ(m->almalNota(), u"👥 1 item(s) word reeds tussen almal gedeel."_qs);

    m->wissel(1);
    m->wissel(0);
    EXPECT_EQ(rol(m->persone(), "etiket"), (QStringList{u"Sipho (1)"_qs, u"Ann (2)"_qs, u"Ben •"_qs}));
    EXPECT_EQ(rol(m->items(), "gekies"), (QStringList{u"true"_qs, u"true"_qs}));
    EXPECT_EQ(rol(m->items(), "toonStuks"), (QStringList{u"false"_qs, u"true"_qs}));
    EXPECT_EQ(rol(m->items(), "stuksEtiket").at(1), u"Gedeel"_qs);
    m->stelStuks(1, 3);
    EXPECT_EQ(rol(m->items(), "stuksEtiket").at(1), u"3 van 4"_qs);

    m->volgendePersoon();
    EXPECT_EQ(m->huidige(), u"Ben"_qs);
    EXPECT_FALSE(m->heeftVolgende());
    EXPECT_EQ(rol(m->items(), "gekies"), (QStringList{u"false"_qs, u"false"_qs}));
    EXPECT_EQ(rol(m->items(), "anderNota").at(1), u"Ander het reeds 3 gekies."_qs);
    m->wissel(1);
    m->stelStuks(1, 2);
    // Ann's 3 and Ben's 2 make 5 of the 4 beers; with 1 for Ben it is exactly 4, which is allowed.
    EXPECT_EQ(rol(m->items(), "teVeel").at(1), u"true"_qs);
    m->stelStuks(1, 1);
    EXPECT_EQ(rol(m->items(), "teVeel").at(1), u"false"_qs);
    EXPECT_EQ(rol(m->persone(), "etiket"), (QStringList{u"Sipho (1)"_qs, u"Ann (2)"_qs, u"Ben (1)"_qs}));
    EXPECT_EQ(f.split.claimFor(u"Ben"_qs)->aantal, (std::map<qint32, qint32>{{1, 1}}));
    // Unpicking drops the units; picking again starts shared.
    m->wissel(1);
    m->wissel(1);
    EXPECT_TRUE(f.split.claimFor(u"Ben"_qs)->aantal.empty());

    // A chip in another case picks that claim; the heading keeps the stored name.
    m->kies(u"sipho"_qs);
    EXPECT_EQ(m->watKop(), u"Wat het Sipho gehad?"_qs);
    // Next follows the list order, so Ann comes after Sipho although she has already picked.
    EXPECT_EQ(m->volgende(), u"Ann"_qs);
}

TEST_F(VinnigKiesModelTest, SonderMenseTerugEnWeggeneemdeNaEersteEen)
{
    {
        auto m = maak();
        QSignalSpy terug(m.get(), &VinnigKiesModel::terugGevra);
        // The spy is attached after the model is made, so the signal has to come from the event
        // loop that wait() runs.
        EXPECT_TRUE(terug.wait(60000));
        EXPECT_EQ(terug.size(), 1);
        EXPECT_TRUE(f.split.claims().isEmpty());
    }
    f.split.voegNameBy({u"Ann"_qs, u"Ben"_qs});
    f.split.upsertClaim(keuse(id, u"Ann"_qs, {0}));
    f.split.upsertClaim(keuse(id, u"Ben"_qs, {0}));
    auto m = maak();
    EXPECT_EQ(m->huidige(), u"Ann"_qs);
    m->kies(u"Ben"_qs);
    // The claim goes away behind the model's back while Ben is the current person.
    f.split.removeClaim(u"Ben"_qs);
    EXPECT_EQ(m->huidige(), u"Ann"_qs);
}

} // namespace
