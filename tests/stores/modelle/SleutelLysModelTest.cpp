// The row diff under every list model: any old list becomes any new list through
// removals, moves, insertions and role-exact data changes that a view can follow.
#include "Druk.h"

#include "stores/modelle/SleutelLysModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

struct Ry {
    int sleutel;
    QString teks;
    bool operator==(const Ry &) const = default;
};

// The smallest concrete model: an int key and one text role. Naming `stel` in the public part lets
// the test call it directly.
class ToetsModel final : public SleutelLysModel<Ry, int>
{
    Q_OBJECT

public:
    using SleutelLysModel::SleutelLysModel;
    using SleutelLysModel::stel;
    QHash<int, QByteArray> roleNames() const override
    {
        return {{Qt::UserRole, "sleutel"}, {Qt::UserRole + 1, "teks"}};
    }

protected:
    int sleutel(const Ry &ry) const override { return ry.sleutel; }
    QVariant waarde(const Ry &ry, int rol) const override
    {
        return rol == Qt::UserRole ? QVariant(ry.sleutel) : rol == Qt::UserRole + 1 ? QVariant(ry.teks) : QVariant();
    }
};

QList<Ry> rye(const QString &beskrywing)
{
    // "1a 2b" is key 1 with text a, key 2 with text b.
    QList<Ry> uit;
    // Only the first character is the key, so keys are single digits and the rest is text. Empty
    // parts are skipped, so "" gives an empty list.
    for (const QString &d : beskrywing.split(u' ', Qt::SkipEmptyParts))
        uit << Ry{QStringView(d).first(1).toInt(), d.mid(1)};
    return uit;
}

TEST(SleutelLysModel, AnyListBecomesAnyOtherWithoutAResetForUniqueKeys)
{
    // A key that occurs twice, in the old list or in the new one, costs exactly one reset. In the
    // row with "4D" key 4 stays and only its text changes.
    const struct {
        const char *van;
        const char *na;
        int resets;
    } gevalle[] = {
        {"", "1a 2b", 0},
        {"1a 2b 3c", "", 0},
        {"1a 2b 3c", "3c 1a 2b", 0},
        {"1a 2b 3c 4d", "4d 3c 2b 1a", 0},
        {"1a 2b 3c", "2x 5e 1a", 0},
        {"1a 2b 3c 4d 5e", "6f 2b 7g 4D 8h", 0},
        {"1a 1b", "1a", 1},
        {"1a", "2b 2c", 1},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(std::string(g.van) + " -> " + g.na);
        ToetsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.stel(rye(QString::fromLatin1(g.van)));
        // The spies start after the first fill, so they count only the step from `van` to `na`.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
        model.stel(rye(QString::fromLatin1(g.na)));
        EXPECT_EQ(model.rye(), rye(QString::fromLatin1(g.na)));
        EXPECT_EQ(resets.count(), g.resets);
        // A kept row has the same key by definition, so only the text role may ever be named.
        for (const auto &sein : data)
            EXPECT_EQ(sein.at(2).value<QList<int>>(), QList<int>{Qt::UserRole + 1});
    }
}

} // namespace

#include "SleutelLysModelTest.moc"
