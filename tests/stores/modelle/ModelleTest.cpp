// The list models over the real stores: every change of a store reaches the model as
// the smallest change of rows (no reset for one line), checked by Qt's model tester.
#include "Druk.h"

#include "core/platform/GeheueVoorkeure.h"
#include "stores/HistoryStore.h"
#include "stores/SplitStore.h"
#include "stores/modelle/ClaimsModel.h"
#include "stores/modelle/DraftModel.h"
#include "stores/modelle/HistoryModel.h"
#include "stores/modelle/HostItemsModel.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A plugin linked in statically is dropped unless something refers to it, so this reference is
// what lets `import Brenvala.Modelle` resolve in the last test of the file.
Q_IMPORT_QML_PLUGIN(Brenvala_ModellePlugin)

namespace brenvala {
namespace {

// What a model told its views, one line per signal.
class Opnemer
{
public:
    // Every connection has m_konteks as its context object. It is the last member, so it is
    // destroyed first and cuts the connections before `lyne`, which the lambdas write to, goes
    // away.
    explicit Opnemer(QAbstractItemModel &m) : m_model(m)
    {
        QObject::connect(&m, &QAbstractItemModel::rowsInserted, &m_konteks, [this](const QModelIndex &, int a, int b) {
            lyne << QStringLiteral("insert %1-%2").arg(a).arg(b);
        });
        QObject::connect(&m, &QAbstractItemModel::rowsRemoved, &m_konteks, [this](const QModelIndex &, int a, int b) {
            lyne << QStringLiteral("remove %1-%2").arg(a).arg(b);
        });
        // The target is in Qt's numbering from before the move, the row in front of which the
        // block lands: moving row 0 below row 1 of a two-row list reads "move 0->2".
        QObject::connect(&m, &QAbstractItemModel::rowsMoved, &m_konteks,
                         [this](const QModelIndex &, int a, int, const QModelIndex &, int na) {
                             lyne << QStringLiteral("move %1->%2").arg(a).arg(na);
                         });
        QObject::connect(&m, &QAbstractItemModel::modelReset, &m_konteks, [this] { lyne << QStringLiteral("reset"); });
        QObject::connect(&m, &QAbstractItemModel::dataChanged, &m_konteks,
                         [this](const QModelIndex &a, const QModelIndex &b, const QList<int> &rolle) {
                             // The roles are written by name and sorted, so an expectation lists
                             // them alphabetically and does not depend on the order in which the
                             // model names them. An empty role list, Qt's way to say that
                             // everything changed, leaves nothing after the row range and so fails
                             // a comparison that names roles.
                             QStringList name;
                             for (int r : rolle)
                                 name << QString::fromUtf8(m_model.roleNames().value(r));
                             name.sort();
                             lyne << QStringLiteral("data %1-%2 %3").arg(a.row()).arg(b.row()).arg(name.join(u','));
                         });
    }
    // Hands over the lines and empties the list in one step, so each case compares only the
    // signals since the previous call.
    QStringList neem() { return std::exchange(lyne, {}); }

    QStringList lyne;

private:
    QAbstractItemModel &m_model;
    QObject m_konteks;
};

// Finds the role number by searching the role names backwards. An unknown name gives 0, which is
// Qt::DisplayRole, so a misspelt role shows up as an unexpected value and not as an error of its
// own.
QVariant rol(const QAbstractItemModel &m, int ry, const char *naam)
{
    return m.data(m.index(ry, 0), m.roleNames().key(naam));
}

// One step of a scenario: a label for the failure trace, the change to the store, and the signals
// expected from it in their order. Steps share one store, so each starts from what the earlier
// ones left and their order matters.
struct Geval {
    const char *naam;
    std::function<void(SplitStore &)> doen;
    QStringList verwag;
};

TEST(DraftModel, EachDraftChangeIsTheSmallestRowChange)
{
    GeheueVoorkeure algemeen;
    GeheueVoorkeure privaat;
    SplitStore store(algemeen, privaat);
    // The scan comes before the model and the recorder, so the three rows are there from the start
    // and no insert is recorded for them.
    store.setScanned({{"Burger", 12000, 1, false}, {"Bier", 4000, 3, false}, {"Afslag", -500, 1, false}}, std::nullopt);
    DraftModel model(store);
    // In Fatal mode a breach of Qt's model rules, such as a row count that does not fit the
    // announced signals, ends the program at once.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Opnemer opnemer(model);
    // Looks the key up in the draft when it is called, not when the table of cases is built. That
    // is why key(3) works in the cases below: row 3 exists only after the first of them has run.
    const auto key = [&](int i) { return store.draft()[i].key; };

    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(rol(model, 0, "name"), QStringLiteral("Burger"));
    EXPECT_EQ(rol(model, 1, "priceText"), QStringLiteral("40,00"));
    EXPECT_EQ(rol(model, 1, "cents"), 4000);
    EXPECT_EQ(rol(model, 1, "qty"), 3);
    // Follows the quantity: the line of three units can be split, a line of one cannot. This is
    // why raising the burger to two units below reports this role together with qty.
    EXPECT_EQ(rol(model, 1, "verdeelbaar"), true);
    EXPECT_EQ(rol(model, 0, "verdeelbaar"), false);
    EXPECT_EQ(rol(model, 0, "deelbaar"), true);
    EXPECT_EQ(rol(model, 2, "deelbaar"), false); // a discount is never shared by everyone
    EXPECT_EQ(rol(model, 0, "key"), key(0));

    // The row numbers follow the list as it grows and shrinks. Adding makes four rows; removing
    // the discount at row 2 leaves burger, beer and coffee; splitting the three beers replaces row
    // 1 with rows 1-3, which makes five. The new scan therefore removes 0-4. Pricing the added
    // line also flips deelbaar, and setting a quantity that is already there must stay silent.
    const Geval gevalle[] = {
        {"add a line", [](SplitStore &s) { s.addItem(); }, {"insert 3-3"}},
        {"type a name",
         [&](SplitStore &s) { s.updateItem(key(3), QStringLiteral("Koffie"), std::nullopt); },
         {"data 3-3 name"}},
        {"type a price",
         [&](SplitStore &s) { s.updateItem(key(3), std::nullopt, QStringLiteral("25")); },
         {"data 3-3 cents,deelbaar,priceText"}},
        {"more units", [&](SplitStore &s) { s.setQty(key(0), 2); }, {"data 0-0 qty,verdeelbaar"}},
        {"share with everyone", [&](SplitStore &s) { s.toggleAlmal(key(0)); }, {"data 0-0 almal"}},
        {"remove a line", [&](SplitStore &s) { s.removeItem(key(2)); }, {"remove 2-2"}},
        {"split into units", [&](SplitStore &s) { s.splitUnits(key(1)); }, {"remove 1-1", "insert 1-3"}},
        {"nothing changes", [&](SplitStore &s) { s.setQty(key(0), 2); }, {}},
        {"a new scan",
         [](SplitStore &s) {
             s.setScanned({{"Pizza", 9000, 1, false}}, std::nullopt);
         },
         {"remove 0-4", "insert 0-0"}},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.naam);
        g.doen(store);
        EXPECT_EQ(opnemer.neem(), g.verwag);
        // An assertion that ends the test, since the loop below would otherwise index the draft
        // past its end when the model has too many rows.
        ASSERT_EQ(model.rowCount(), store.draft().size());
        for (int i = 0; i < model.rowCount(); ++i) {
            // Right signals do not prove right contents, so every row is also read back and
            // compared with the store.
            EXPECT_EQ(rol(model, i, "key"), store.draft()[i].key);
            EXPECT_EQ(rol(model, i, "name"), store.draft()[i].name);
            EXPECT_EQ(rol(model, i, "priceText"), store.draft()[i].priceText);
            EXPECT_EQ(rol(model, i, "qty"), store.draft()[i].qty);
            EXPECT_EQ(rol(model, i, "almal"), store.draft()[i].almal);
        }
    }
}

TEST(ClaimsModel, PeopleRowsFollowClaimsPicksAndPaidMarks)
{
    GeheueVoorkeure algemeen;
    GeheueVoorkeure privaat;
    SplitStore store(algemeen, privaat);
    ClaimsModel model(store);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Opnemer opnemer(model);
    EXPECT_EQ(model.rowCount(), 0);

    store.setScanned({{"Burger", 12000, 1, false}, {"Bier", 4000, 2, false}, {"Brood", 3000, 1, true}}, std::nullopt);
    // Sending creates the host bill, so it must come before hostBill() is dereferenced for the
    // session id. With no claims yet it must not signal anything either: the first case expects
    // only its own insert.
    store.sendToTable(BtwInstelling{}, {});
    const QString sessie = store.hostBill()->sessionId;
    // `ids` holds item positions on the bill, 0 for the burger and 1 for the beer, and `aantal`
    // maps such an id to the number of units taken.
    const auto claim = [&](const QString &wie, const std::set<qint32> &ids,
                           const std::map<qint32, qint32> &aantal = {}) {
        return Claim{sessie, wie, ids, QString(), aantal};
    };

    // The estimates move because the bread of 3000 is divided by the number of people: 3000 for
    // Ann alone, 1500 each with Ben, 750 each once Cas and Dee are named, and 1000 each after Dee
    // leaves. A person without picks counts too, so adding names alone already changes the rows of
    // the others.
    const Geval gevalle[] = {
        {"a first person", [&](SplitStore &s) { s.upsertClaim(claim("Ann", {0})); }, {"insert 0-0"}},
        // Bread is shared by everyone: each person's estimate carries a part of it.
        {"a second person",
         [&](SplitStore &s) {
             s.upsertClaim(claim("Ben", {1}, {{1, 1}}));
         },
         {"data 0-0 skattingCents", "insert 1-1"}},
        {"names only",
         [](SplitStore &s) {
             s.voegNameBy({"Cas", "Dee"});
         },
         {"data 0-0 skattingCents", "data 1-1 skattingCents", "insert 2-3"}},
        {"a person picks again",
         [&](SplitStore &s) {
             // Cas joins the burger, so Ann's part of it falls from 12000 to 6000. Ben's row must
             // not be reported: his beer and his quarter of the bread stay the same. For Cas
             // geenKeuses changes too, as the row had only a name before.
             s.upsertClaim(claim("Cas", {0, 1}, {{1, 1}}));
         },
         {"data 0-0 skattingCents", "data 2-2 aantal,geenKeuses,itemCount,itemIds,itemNames,skattingCents"}},
        {"marked as paid", [](SplitStore &s) { s.togglePaid("ann"); }, {"data 0-0 betaal"}},
        {"a person leaves",
         [](SplitStore &s) { s.removeClaim("Dee"); },
         {"remove 3-3", "data 0-0 skattingCents", "data 1-1 skattingCents", "data 2-2 skattingCents"}},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.naam);
        g.doen(store);
        EXPECT_EQ(opnemer.neem(), g.verwag);
        ASSERT_EQ(model.rowCount(), store.claims().size());
        for (int i = 0; i < model.rowCount(); ++i)
            EXPECT_EQ(rol(model, i, "person"), store.claims()[i].person);
    }

    // The mark was set with "ann" and lands on the row of "Ann", so the store matches names
    // without regard to case.
    EXPECT_EQ(rol(model, 0, "betaal"), true);
    EXPECT_EQ(rol(model, 1, "betaal"), false);
    EXPECT_EQ(rol(model, 2, "itemIds"), (QVariantList{0, 1}));
    EXPECT_EQ(rol(model, 2, "itemNames"), (QStringList{"Burger", "Bier"}));
    EXPECT_EQ(rol(model, 2, "itemCount"), 2);
    // The keys are item ids written as strings, because a QVariantMap has no other kind of key.
    EXPECT_EQ(rol(model, 2, "aantal"), (QVariantMap{{"1", 1}}));
    EXPECT_EQ(rol(model, 2, "geenKeuses"), false);
    // Ann: the burger and a third of the bread; Cas: half the burger, a beer, a third of the bread.
    EXPECT_EQ(rol(model, 0, "skattingCents"), 6000 + 1000);
    EXPECT_EQ(rol(model, 2, "skattingCents"), 6000 + 2000 + 1000);

    store.resetHost();
    // Three neighbouring rows must leave as one range, with no estimate changes reported on the
    // way out.
    EXPECT_EQ(opnemer.neem(), QStringList{"remove 0-2"});
}

TEST(HistoryModel, EntriesFollowTheHistoryNewestFirst)
{
    GeheueVoorkeure privaat;
    GeheueVoorkeure oud;
    HistoryStore store(privaat, oud);
    HistoryModel model(store);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Opnemer opnemer(model);

    // Both bills are alike except for session and date, so the order of the rows can come only
    // from how the history places them.
    const auto afhandeling = [](const QString &sessie, qint64 datum) {
        const SettledPerson ben{"Ben", 1000, 1000, 0, 0, false, {SettledLine{"Burger", 1000, 1}}};
        return SettledBill{sessie, "ann", datum, 1000, 1500, true, 4000, {ben}, {}};
    };
    store.settle(afhandeling("s1", 1'000), Rol::GAS, "Ben", false, false);
    store.settle(afhandeling("s2", 2'000), Rol::GASHEER, "Ben", false, false);
    // Newest first means that the second bill also goes in at row 0 and pushes the first one down
    // to row 1.
    EXPECT_EQ(opnemer.neem(), (QStringList{"insert 0-0", "insert 0-0"}));
    ASSERT_EQ(model.rowCount(), 2);
    // An entry's id joins the role and the session, and setPaid and remove below take the same
    // form.
    EXPECT_EQ(rol(model, 0, "id"), QStringLiteral("GASHEER:s2"));
    EXPECT_EQ(rol(model, 0, "gasheer"), true);
    EXPECT_EQ(rol(model, 1, "gasheer"), false);
    // The initial is upper case although the host's name is stored as "ann".
    EXPECT_EQ(rol(model, 0, "voorletter"), QStringLiteral("A"));
    EXPECT_EQ(rol(model, 0, "hostName"), QStringLiteral("ann"));
    EXPECT_EQ(rol(model, 0, "myTotalCents"), 1000);
    EXPECT_EQ(rol(model, 0, "billCents"), 4000);
    EXPECT_EQ(rol(model, 0, "dateMillis"), 2'000);
    EXPECT_EQ(rol(model, 0, "afgehandel"), true);
    EXPECT_EQ(rol(model, 0, "ekBetaal"), false);

    store.setPaid("GAS:s1", true);
    EXPECT_EQ(opnemer.neem(), QStringList{"data 1-1 ekBetaal"});
    store.remove("GASHEER:s2");
    EXPECT_EQ(opnemer.neem(), QStringList{"remove 0-0"});
    EXPECT_EQ(rol(model, 0, "id"), QStringLiteral("GAS:s1"));
}

TEST(HostItemsModel, ItemRowsSayWhoPickedWhatAndWhatIsLeft)
{
    GeheueVoorkeure algemeen;
    GeheueVoorkeure privaat;
    SplitStore store(algemeen, privaat);
    HostItemsModel model(store);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Opnemer opnemer(model);
    EXPECT_EQ(model.rowCount(), 0);

    store.setScanned(
        {{"Burger", 12000, 1, false}, {"Bier", 4000, 3, false}, {"Brood", 3000, 1, true}, {"Afslag", -500, 1, false}},
        std::nullopt);
    store.sendToTable(BtwInstelling{}, {});
    // The whole bill must arrive as one range of four rows, not as four separate inserts.
    EXPECT_EQ(opnemer.neem(), QStringList{"insert 0-3"});
    const QString sessie = store.hostBill()->sessionId;
    EXPECT_EQ(rol(model, 0, "kiesbaar"), true);
    EXPECT_EQ(rol(model, 2, "kiesbaar"), false); // shared by everyone
    EXPECT_EQ(rol(model, 3, "kiesbaar"), false); // a discount
    EXPECT_EQ(rol(model, 0, "onopgeeis"), true);
    EXPECT_EQ(rol(model, 1, "stuksOor"), 3);

    // Beer starts with 3 units; Ben takes 2 and 1 is left. Sharing it with everyone ends both
    // kiesbaar and onopgeeis, while the unit counts stay as they were. When Ann leaves, the burger
    // still has Ben, so only gekiesDeur changes.
    const Geval gevalle[] = {
        {"a person picks the burger",
         [&](SplitStore &s) {
             s.upsertClaim(Claim{sessie, "Ann", {0}, QString(), {}});
         },
         {"data 0-0 gekiesDeur,onopgeeis"}},
        {"two units of beer",
         [&](SplitStore &s) {
             s.upsertClaim(Claim{sessie, "Ben", {0, 1}, QString(), {{1, 2}}});
         },
         // One unit is left, so the settlement still counts the beer as nobody's.
         {"data 0-0 gekiesDeur", "data 1-1 gekiesDeur,stuksGekies,stuksOor"}},
        {"beer shared by everyone", [](SplitStore &s) { s.stelAlmal(1, true); }, {"data 1-1 almal,kiesbaar,onopgeeis"}},
        {"a person leaves", [](SplitStore &s) { s.removeClaim("Ann"); }, {"data 0-0 gekiesDeur"}},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.naam);
        g.doen(store);
        EXPECT_EQ(opnemer.neem(), g.verwag);
    }
    EXPECT_EQ(rol(model, 0, "gekiesDeur"), QStringList{"Ben"});
    EXPECT_EQ(rol(model, 1, "stuksGekies"), 2);
    EXPECT_EQ(rol(model, 1, "stuksOor"), 1);
    EXPECT_EQ(rol(model, 1, "name"), QStringLiteral("Bier"));
    EXPECT_EQ(rol(model, 1, "cents"), 4000);
    EXPECT_EQ(rol(model, 1, "qty"), 3);

    // The claims go first, then the bill.
    store.resetHost();
    // Losing Ben makes the burger unclaimed again, so onopgeeis is reported for row 0. The beer's
    // row does not report it, because that line is still shared by everyone.
    EXPECT_EQ(opnemer.neem(),
              (QStringList{"data 0-0 gekiesDeur,onopgeeis", "data 1-1 gekiesDeur,stuksGekies,stuksOor", "remove 0-3"}));
}

// QML sees the four as types of their module (so a screen can declare a required
// property of that type), and cannot make one without its store.
TEST(Modelle, AreTypesOfTheirQmlModuleThatQmlCannotCreate)
{
    QQmlEngine engine;
    QQmlComponent tipes(&engine);
    // Null properties need the type names to resolve but no instance, which is just what a
    // screen's required property asks of them.
    tipes.setData("import QtQuick\nimport Brenvala.Modelle\nItem {\n"
                  "    property DraftModel draft: null\n    property ClaimsModel claims: null\n"
                  "    property HistoryModel history: null\n    property HostItemsModel items: null\n}\n",
                  QUrl::fromLocalFile(QStringLiteral("/brenvala/Tipes.qml")));
    std::unique_ptr<QObject> ding(tipes.create());
    EXPECT_TRUE(ding) << tipes.status() << tipes.errorString().toStdString();

    for (const char *tipe : {"DraftModel", "ClaimsModel", "HistoryModel", "HostItemsModel"}) {
        SCOPED_TRACE(tipe);
        QQmlComponent maak(&engine);
        maak.setData(QByteArray("import Brenvala.Modelle\n") + tipe + " {}\n",
                     QUrl::fromLocalFile(QStringLiteral("/brenvala/Maak.qml")));
        EXPECT_TRUE(maak.isError());
        // Checks the reason and not just the failure: a type name that does not resolve would be
        // an error as well, but without this text.
        EXPECT_TRUE(maak.errorString().contains(QStringLiteral("follows the app's")))
            << maak.errorString().toStdString();
    }
}

} // namespace
} // namespace brenvala
