/*
 * Checks that StrokieRyModel keeps its rows equal to what strokie gives for the same result and
 * tip, and that it gets there through insert, remove and change signals without a model reset. One
 * model is taken through a chain of inputs, so each step's expected signals depend on the rows
 * left by the step before; reordering the steps changes the counts.
 */
#include "ui/tip/StrokieRyModel.h"
#include "core/geld/Taalstaat.h"
#include "core/geld/Tip.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::ui::tip;

namespace {

// Always three people, so that rounding to R 5 has something to do: R 350 at 10 % is 38500, a
// share of about 12833 goes up to 13000, and the tip grows from 3500 to 4000.
TipUitslag uitslag(qint64 cents, int tipBp, RoundTo rond = RoundTo::NONE, int btwBp = 1500, bool ingesluit = true)
{
    return TipUitslag(TipCalculator::calculate({cents, tipBp, 3, rond, btwBp, ingesluit}));
}

// Reads the rows back through index and roles, as a view would, so the comparison also covers
// data(). A kind that is neither Lyn nor Nota is taken as Afrond.
QList<StrokieRy> rye(const StrokieRyModel &m)
{
    QList<StrokieRy> uit;
    for (int i = 0; i < m.rowCount(); ++i) {
        const QModelIndex ix = m.index(i);
        const int soort = m.data(ix, StrokieRyModel::SoortRol).toInt();
        uit.append({soort == StrokieRyModel::Lyn        ? StrokieRy::Soort::Lyn
                        : soort == StrokieRyModel::Nota ? StrokieRy::Soort::BtwNota
                                                        : StrokieRy::Soort::Afrond,
                    m.data(ix, StrokieRyModel::EtiketRol).toString(),
                    m.data(ix, StrokieRyModel::BedragRol).toString()});
    }
    return uit;
}

// The rows follow the receipt text for every change of input, each change reported as
// the rows it touched.
TEST(StrokieRyModel, RowsFollowTheReceiptWithFineGrainedChanges)
{
    StrokieRyModel m;
    // Follows each signal and aborts the test as soon as the model's rows and its signals
    // disagree.
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy herstel(&m, &QAbstractItemModel::modelReset);
    QSignalSpy verander(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy in(&m, &QAbstractItemModel::rowsInserted);
    QSignalSpy uit(&m, &QAbstractItemModel::rowsRemoved);

    // -1: not counted. A change of tip touches the tip row alone (rows 0 and 1 are the
    // bill and the VAT note).
    struct Stap {
        const char *naam;
        TipUitslag u;
        int tip;
        int verander, in, uit;
    };
    const Stap stappe[] = {
        {"a bill with VAT included", uitslag(35000, 1500), 1500, -1, -1, -1},
        {"another tip: only the tip row (amount, then label)", uitslag(35000, 1000), 1000, 2, 0, 0},
        {"rounded: a note comes after the tip", uitslag(35000, 1000, RoundTo::R5), 1000, -1, 1, 0},
        {"VAT added: the note becomes a line", uitslag(35000, 1000, RoundTo::R5, 1500, false), 1000, -1, -1, -1},
        {"no VAT: one bill line", uitslag(35000, 1000, RoundTo::NONE, 0), 1000, -1, -1, -1},
        {"the same again: nothing", uitslag(35000, 1000, RoundTo::NONE, 0), 1000, 0, 0, 0},
    };
    for (const Stap &s : stappe) {
        SCOPED_TRACE(s.naam);
        // The spies add up over the whole chain; clearing them leaves only this step's signals to
        // count. The reset spy is left alone and checked once at the end.
        verander.clear();
        in.clear();
        uit.clear();
        m.setUitslag(s.u);
        m.setTip(s.tip);
        EXPECT_EQ(rye(m), strokie(s.u.resultaat(), s.tip).rye);
        if (s.verander >= 0) {
            ASSERT_EQ(verander.size(), s.verander);
            for (const auto &sein : verander) {
                EXPECT_EQ(sein.at(0).toModelIndex().row(), 2);
                EXPECT_EQ(sein.at(1).toModelIndex().row(), 2);
            }
        }
        if (s.in >= 0) {
            EXPECT_EQ(in.size(), s.in);
        }
        if (s.uit >= 0) {
            EXPECT_EQ(uit.size(), s.uit);
        }
    }
    EXPECT_EQ(herstel.size(), 0);
}

TEST(StrokieRyModel, ALanguageChangeRewritesTheLabels)
{
    StrokieRyModel m;
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    m.setUitslag(uitslag(35000, 1500));
    const auto af = rye(m);
    // The labels follow the current language, so it is switched before setTaal makes the model
    // rewrite its rows.
    Taalstaat::instance().setHuidige(Taal::EN);
    m.setTaal(int(Taal::EN));
    EXPECT_NE(rye(m), af);
    EXPECT_EQ(rye(m), strokie(m.uitslag().resultaat(), m.tip()).rye);
    EXPECT_EQ(m.roleNames().value(StrokieRyModel::EtiketRol), QByteArray("etiket"));
    Taalstaat::instance().setHuidige(Taal::AF);
}

} // namespace
