/*
 * Plays key sequences into the calculator model and checks what it shows and what it hands to the
 * home model, tuis: expression, answer, bill, memory and tape. The bill flows both ways: a
 * calculated answer becomes the bill, and a bill set from outside replaces the expression. Memory,
 * tape and expression live in a kept state that outlasts a model, so several tests destroy one
 * model and build another on the same state. The set-up must therefore be done before the model is
 * made.
 */
#include "../TaalVas.h"
#include "SakrekenaarVas.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace brenvala;
using ui::tip::sakrekenaar::SakrekenaarModel;

// gtest finds PrintTo by argument-dependent lookup, so the overload has to stand in the namespace
// of QString. These macros open that namespace if Qt was built with one and expand to nothing
// otherwise.
QT_BEGIN_NAMESPACE
// Readable failures.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

const QString MIN = QStringLiteral("\u2212");
const QString MAAL = QStringLiteral("\u00d7");
const QString DEEL = QStringLiteral("\u00f7");
const QString NBSP = QStringLiteral("\u00a0");

// The keys of a sequence, one label per key; "5+3" style text splits into single keys
// except the two-letter memory keys and AC, written as "[M+]", "[MR]", "[MC]", "[AC]".
QStringList sleutels(const QString &reeks)
{
    QStringList uit;
    for (qsizetype i = 0; i < reeks.size(); ++i) {
        if (reeks.at(i) == QLatin1Char('[')) {
            const qsizetype einde = reeks.indexOf(QLatin1Char(']'), i);
            uit << reeks.mid(i + 1, einde - i - 1);
            // Moves to the closing bracket, and the loop's own step goes past it. "[M+]5" thus
            // gives "M+" and "5". The sequences must close each bracket they open.
            i = einde;
        } else {
            // One UTF-16 unit is enough for every single key, since signs such as ×, ÷, − and ⌫
            // lie in the basic plane.
            uit << reeks.mid(i, 1);
        }
    }
    return uit;
}

// Builds models on the home model and kept state of its base class, and types whole sequences into
// them. Models made one after another in a test share that state.
class Sakrekenaar : public test::SakrekenaarVas
{
protected:
    std::unique_ptr<SakrekenaarModel> maak()
    {
        auto m = std::make_unique<SakrekenaarModel>(tuis, stoor());
        // The tester listens to the tape while keys are pressed and aborts the run as soon as a
        // change breaks the rules for item models. Each call replaces the previous tester.
        tester = std::make_unique<QAbstractItemModelTester>(m->lintModel(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        return m;
    }
    void druk(SakrekenaarModel &m, const QString &reeks)
    {
        for (const QString &s : sleutels(reeks))
            m.druk(s);
    }

    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

TEST_F(Sakrekenaar, KeySequencesSetExpressionAnswerBillAndTape)
{
    struct Geval {
        QString sleutels;
        QString uitdrukking;
        QString lyn; // the expression line, "" for none
        QString antwoord;
        QString rekening;
        // Tape entries are joined by line breaks, newest first, each with its expression, a tab
        // and its answer.
        QString lint;
        QString melding;
    };
    const QString negatief = QStringLiteral("'n Rekening kan nie negatief wees nie");
    const QString teGroot = QStringLiteral("Te groot vir 'n rekening");
    // In the memory case 10 and 2,5 add up to 12,5, and 7 × 12,5 gives 87,50. A negative memory is
    // put in with brackets after an operator, so 10+(−3) gives 7. A bill may reach 999999999,99:
    // one with ,994 is refused with a message, while 0,004 comes to no whole cent and leaves the
    // bill empty without one.
    const Geval gevalle[] = {
        {"", "", "", "R 0,00", "", "", ""},
        {"5", "5", "", "R 5,00", "5,00", "", ""},
        {"5+3", "5+3", "5 + 3", "R 8,00", "8,00", "", ""},
        {"12+3,5=", "15,5", "", "R 15,50", "15,50", "12 + 3,5\t15,5", ""},
        {"15,5=", "15,5", "", "R 15,50", "15,50", "", ""},
        {"1234" + MAAL + "1000", "1234" + MAAL + "1000", "1234 × 1000", "R 1" + NBSP + "234" + NBSP + "000,00",
         "1234000,00", "", ""},
        {"2" + MAAL + "4=[AC]12+3,5=", "15,5", "", "R 15,50", "15,50", "12 + 3,5\t15,5\n2 × 4\t8", ""},
        // An error keeps the bill the expression last gave.
        {"7" + DEEL + "0", "7" + DEEL + "0", "7 ÷ 0", "Kan nie deur 0 deel nie", "7,00", "", ""},
        {"7" + DEEL + "0=", "7" + DEEL + "0", "7 ÷ 0", "Kan nie deur 0 deel nie", "7,00", "", ""},
        // The engine completes a trailing operator.
        {"12+", "12+", "12 + ", "R 12,00", "12,00", "", ""},
        // A leading minus is no operation: no tape entry, and no bill.
        {MIN + "5=", MIN + "5", "", "R " + MIN + "5,00", "", "", negatief},
        {"(5=", "5", "", "R 5,00", "5,00", "", ""},
        {"((5=", "5", "", "R 5,00", "5,00", "((5\t5", ""},
        {"200%=", "2", "", "R 2,00", "2,00", "200%\t2", ""},
        {"999999999,99", "999999999,99", "", "R 999" + NBSP + "999" + NBSP + "999,99", "999999999,99", "", ""},
        {"999999999,994", "999999999,994", "", "R 999" + NBSP + "999" + NBSP + "999,994", "", "", teGroot},
        {"0,004", "0,004", "", "R 0,004", "", "", ""},
        {"12⌫", "1", "", "R 1,00", "1,00", "", ""},
        {"12+3[AC]", "", "", "R 0,00", "", "", ""},
        // Memory: M+ adds the answer, MR puts it in after an operator or in place.
        {"10[M+][AC]2,5[M+][AC]7" + MAAL + "[MR]", "7" + MAAL + "12,5", "7 × 12,5", "R 87,50", "87,50", "", ""},
        {"10[M+]7[MR]", "10", "", "R 10,00", "10,00", "", ""},
        {"3±[M+][AC]10+[MR]", "10+(" + MIN + "3)", "10 + (−3)", "R 7,00", "7,00", "", ""},
        {"[MR][MC]=4", "4", "", "R 4,00", "4,00", "", ""},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.sleutels.toStdString());
        // A new model takes over the kept state and the bill, so both are emptied before maak() or
        // one case would show in the next.
        gestoor.clear();
        tuis.setRekening(QString());
        auto m = maak();
        druk(*m, g.sleutels);
        EXPECT_EQ(m->uitdrukking(), g.uitdrukking);
        EXPECT_EQ(m->uitdrukkingLyn(), g.lyn);
        EXPECT_EQ(m->antwoord(), g.antwoord);
        EXPECT_EQ(tuis.rekening(), g.rekening);
        EXPECT_EQ(m->lintTeks(), g.lint);
        EXPECT_EQ(m->melding(), g.melding);
    }
}

// The keyboard stands for the keypad's own keys; what it has no key for, and whatever
// is typed with Ctrl, Alt or Meta, is left to the rest of the app (Esc goes back).
TEST_F(Sakrekenaar, KeyboardKeysStandForTheKeypad)
{
    struct Geval {
        int sleutel;
        QString teks;
        Qt::KeyboardModifiers wysigers;
        QString druk;
    };
    // Shift and keypad modifiers make no difference, as many of these signs need them. Characters
    // are turned into the keypad's own signs: a full stop becomes a comma, a hyphen the real minus
    // and an asterisk ×. An empty result means that the key is not the calculator's.
    const Geval gevalle[] = {
        {Qt::Key_7, "7", {}, "7"},
        {Qt::Key_0, "0", Qt::KeypadModifier, "0"},
        {Qt::Key_Comma, ",", {}, ","},
        {Qt::Key_Period, ".", Qt::KeypadModifier, ","},
        {Qt::Key_Plus, "+", Qt::ShiftModifier, "+"},
        {Qt::Key_Minus, "-", {}, MIN},
        {Qt::Key_Asterisk, "*", Qt::ShiftModifier, MAAL},
        {Qt::Key_Slash, "/", Qt::KeypadModifier, DEEL},
        {Qt::Key_Percent, "%", Qt::ShiftModifier, "%"},
        {Qt::Key_ParenLeft, "(", Qt::ShiftModifier, "("},
        {Qt::Key_ParenRight, ")", Qt::ShiftModifier, ")"},
        {Qt::Key_Equal, "=", {}, "="},
        {Qt::Key_Return, "\r", {}, "="},
        {Qt::Key_Enter, "\r", Qt::KeypadModifier, "="},
        {Qt::Key_Backspace, "\b", {}, "\u232b"},
        {Qt::Key_Delete, "\x7f", {}, "AC"},
        {Qt::Key_Escape, "\x1b", {}, ""},
        {Qt::Key_Tab, "\t", {}, ""},
        {Qt::Key_A, "a", {}, ""},
        {Qt::Key_Space, " ", {}, ""},
        {Qt::Key_C, "c", Qt::ControlModifier, ""},
        {Qt::Key_1, "1", Qt::AltModifier, ""},
        {Qt::Key_Return, "\r", Qt::ControlModifier, ""},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.teks.toStdString());
        EXPECT_EQ(SakrekenaarModel::sleutelVir(g.sleutel, g.teks, g.wysigers), g.druk);
    }
    // Typed as a user types a sum: the sum, Enter, a slip, Backspace, Delete.
    auto m = maak();
    // The key code is 0 here, so characters must be recognised by their text alone. Backspace and
    // Delete further on come without text and must be recognised by their code.
    for (const QChar c : QStringView(u"1200+350*2"))
        EXPECT_TRUE(m->tik(0, QString(c), 0));
    EXPECT_TRUE(m->tik(Qt::Key_Return, QStringLiteral("\r"), 0));
    // Multiplication goes first: 1200 + 700 = 1900. The bill always has two decimals here, while
    // the expression keeps the short form.
    EXPECT_EQ(tuis.rekening(), QStringLiteral("1900,00"));
    EXPECT_EQ(m->uitdrukking(), QStringLiteral("1900"));
    EXPECT_TRUE(m->tik(Qt::Key_Backspace, {}, 0));
    EXPECT_EQ(m->uitdrukking(), QStringLiteral("190"));
    EXPECT_TRUE(m->tik(Qt::Key_Delete, {}, 0));
    EXPECT_EQ(m->uitdrukking(), QString());
    // False tells the caller that the key was not used and may go on to the rest of the app.
    EXPECT_FALSE(m->tik(Qt::Key_Escape, {}, 0));
}

TEST_F(Sakrekenaar, MemoryIndicatorKeysAndHandOver)
{
    auto m = maak();
    EXPECT_FALSE(m->heeftGeheue());
    druk(*m, QStringLiteral("10[M+][AC]2,5[M+]"));
    // The stored value has a decimal point, whatever the display does; the texts below turn it
    // into a comma.
    EXPECT_EQ(m->geheue(), QStringLiteral("12.5"));
    EXPECT_EQ(m->geheueTeks(), QStringLiteral("M 12,5"));
    EXPECT_EQ(m->geheueSpraak(), QStringLiteral("In die geheue: 12,5"));
    {
        // The same memory is read again in English: the words change but the decimal comma stays.
        test::TaalVas en(Taal::EN);
        EXPECT_EQ(m->geheueSpraak(), QStringLiteral("In memory: 12,5"));
    }
    // Large memories stay in grouped plain digits, never in exponent form.
    druk(*m, QStringLiteral("[MC][AC]123456789") + MAAL + "1000000000=[M+]");
    EXPECT_EQ(m->geheueTeks(),
              QStringLiteral("M 123") + NBSP + "456" + NBSP + "789" + NBSP + "000" + NBSP + "000" + NBSP + "000");
    druk(*m, QStringLiteral("[MC]"));
    EXPECT_FALSE(m->heeftGeheue());
    EXPECT_EQ(m->geheueTeks(), QString());
    // Each key ticks, also one that changes nothing.
    QSignalSpy tik(m.get(), &SakrekenaarModel::haptiek);
    druk(*m, QStringLiteral("[MR]="));
    EXPECT_EQ(tik.size(), 2);
}

TEST_F(Sakrekenaar, TapeKeepsTwentyNewestAndHandsAnswersBack)
{
    auto m = maak();
    // Of the 21 sums the first, 1 + 1, must drop out. The newest comes in at row 0, so row 19
    // holds 2 + 1.
    for (int i = 1; i <= 21; ++i)
        druk(*m, QString::number(i) + QStringLiteral("+1=[AC]"));
    ASSERT_EQ(m->lintModel()->rowCount(), 20);
    auto rol = [&](int ry, int r) { return m->lintModel()->index(ry).data(r).toString(); };
    EXPECT_EQ(rol(0, ui::tip::sakrekenaar::LintModel::UitdrukkingRol), QStringLiteral("21 + 1"));
    EXPECT_EQ(rol(19, ui::tip::sakrekenaar::LintModel::UitdrukkingRol), QStringLiteral("2 + 1"));

    // A tapped answer goes after an operator, or in place of a lone number.
    druk(*m, QStringLiteral("10+"));
    m->setWysLint(true);
    // Choosing an answer also closes the tape, and the new expression sets the bill at once: 10 +
    // 15,5 = 25,50.
    m->kiesLint(QStringLiteral("15,5"));
    EXPECT_FALSE(m->wysLint());
    EXPECT_EQ(m->uitdrukking(), QStringLiteral("10+15,5"));
    EXPECT_EQ(tuis.rekening(), QStringLiteral("25,50"));
    druk(*m, QStringLiteral("[AC]7"));
    m->kiesLint(QStringLiteral("15,5"));
    EXPECT_EQ(m->uitdrukking(), QStringLiteral("15,5"));
    druk(*m, QStringLiteral("[AC]10") + MIN);
    m->kiesLint(MIN + QStringLiteral("3"));
    // Brackets keep the minus sign of the answer apart from the operator before it.
    EXPECT_EQ(m->uitdrukking(), QStringLiteral("10") + MIN + "(" + MIN + "3)");

    // Grouped for reading, handed back plain.
    druk(*m, QStringLiteral("[AC]1234567+0,25="));
    EXPECT_EQ(rol(0, ui::tip::sakrekenaar::LintModel::AntwoordRol), QStringLiteral("1234567,25"));
    EXPECT_EQ(rol(0, ui::tip::sakrekenaar::LintModel::AntwoordMooiRol),
              QStringLiteral("1") + NBSP + "234" + NBSP + "567,25");

    m->setWysLint(true);
    // Clearing closes the tape as well, so that no empty list stays open.
    m->veeLintUit();
    EXPECT_EQ(m->lintModel()->rowCount(), 0);
    EXPECT_FALSE(m->heeftLint());
    EXPECT_FALSE(m->wysLint());
}

TEST_F(Sakrekenaar, BillFromOutsideReplacesTheExpressionButNotItsOwn)
{
    // Set before the model exists, so this tests what it picks up at its start: the bill 150,50 is
    // shown as 150,5, without the trailing zero.
    tuis.setRekening(QStringLiteral("150,50"));
    auto m = maak();
    EXPECT_EQ(m->uitdrukking(), QStringLiteral("150,5"));
    EXPECT_EQ(tuis.rekening(), QStringLiteral("150,50")); // showing the calculator leaves the bill alone
    druk(*m, QStringLiteral("+3"));
    EXPECT_EQ(m->uitdrukking(), QStringLiteral("150,5+3")); // its own bill does not overwrite it
    EXPECT_EQ(tuis.rekening(), QStringLiteral("153,50"));
    druk(*m, QStringLiteral("[M+]"));
    // Starting over clears the bill from outside, and the expression follows it. The memory, 153,5
    // by now, does not belong to the bill and stays.
    tuis.beginOor();
    EXPECT_EQ(m->uitdrukking(), QString());
    EXPECT_EQ(m->antwoord(), QStringLiteral("R 0,00"));
    EXPECT_TRUE(m->heeftGeheue());
    tuis.setRekening(QStringLiteral("99"));
    EXPECT_EQ(m->uitdrukking(), QStringLiteral("99"));
}

TEST_F(Sakrekenaar, MemoryAndTapeSurviveANewModelFromTheKeptState)
{
    {
        auto m = maak();
        // After "=" the expression is the answer 15,5, and a digit typed next is added to it. The
        // 2 and × therefore leave "15,52×", an unfinished expression that the next model must show
        // unchanged.
        druk(*m, QStringLiteral("12+3,5=[M+]2") + MAAL);
        m->setWysBrenvala(true);
    }
    auto m = maak();
    EXPECT_EQ(m->uitdrukking(), QStringLiteral("15,52") + MAAL);
    EXPECT_EQ(m->geheueTeks(), QStringLiteral("M 15,5"));
    EXPECT_EQ(m->lintTeks(), QStringLiteral("12 + 3,5\t15,5"));
    EXPECT_EQ(m->lintModel()->rowCount(), 1);
    EXPECT_TRUE(m->wysBrenvala());

    // A bill cleared while the calculator was away empties the expression only.
    m.reset();
    tuis.beginOor();
    m = maak();
    EXPECT_EQ(m->uitdrukking(), QString());
    EXPECT_TRUE(m->heeftGeheue());
    EXPECT_TRUE(m->heeftLint());
}

TEST_F(Sakrekenaar, KeptStateFollowsTheHomeModelAndIsDroppedWithTheLayout)
{
    instellings.stelUitleg(Uitleg::SAKREKENAAR);
    // Ties the kept state to the home model. The models below get only tuis, through setTip(), and
    // must find the state from there.
    SakrekenaarModel::bewaarBy(tuis, stoor());
    {
        SakrekenaarModel m;
        m.setTip(&tuis);
        // Stands for the end of creation from QML, so it comes after the property has been set.
        m.componentComplete();
        druk(m, QStringLiteral("4+4=[M+]"));
    }
    {
        SakrekenaarModel m;
        m.setTip(&tuis);
        m.componentComplete();
        EXPECT_EQ(m.geheueTeks(), QStringLiteral("M 8"));
        EXPECT_TRUE(m.heeftLint());
    }
    // Leaving the calculator layout drops the kept state, and coming back does not restore it.
    instellings.stelUitleg(Uitleg::KOMPAK);
    instellings.stelUitleg(Uitleg::SAKREKENAAR);
    SakrekenaarModel m;
    m.setTip(&tuis);
    m.componentComplete();
    EXPECT_FALSE(m.heeftGeheue());
    EXPECT_FALSE(m.heeftLint());
    // This comes from the bill, which the home model still holds after 4 + 4, and not from the
    // dropped state.
    EXPECT_EQ(m.uitdrukking(), QStringLiteral("8"));
}

TEST_F(Sakrekenaar, StripTilesAndTipDialogClampToTheirRanges)
{
    auto m = maak();
    EXPECT_EQ(m->tipWaarde(), QStringLiteral("15%"));
    EXPECT_EQ(m->rondWaarde(), QStringLiteral("Geen"));
    QStringList rond;
    // Four steps go once round the choices and end where they began.
    for (int i = 0; i < 4; ++i) {
        m->volgendeRond();
        rond << m->rondWaarde();
    }
    EXPECT_EQ(rond.join(QLatin1Char('|')), QStringLiteral("R1|R5|R10|Geen"));

    EXPECT_TRUE(m->btwSigbaar());
    EXPECT_EQ(m->btwWaarde(), QStringLiteral("in"));
    instellings.stelBtw({1500, false});
    EXPECT_EQ(m->btwWaarde(), QStringLiteral("+15%"));
    instellings.stelBtw({1250, false});
    EXPECT_EQ(m->btwWaarde(), QStringLiteral("+12,5%"));
    instellings.stelBtw({0, false});
    EXPECT_FALSE(m->btwSigbaar());
    QSignalSpy wissel(&tuis, &ui::tip::TipModel::btwIngesluitGekies);
    // The setting was "not included", so the choice that is signalled must be true.
    m->wisselBtw();
    ASSERT_EQ(wissel.size(), 1);
    EXPECT_TRUE(wissel.at(0).at(0).toBool());

    m->minder();
    EXPECT_EQ(m->mense(), 1);
    // More clicks than there is room for: from 1 they would reach 121, but the count stops at 99.
    for (int i = 0; i < 120; ++i)
        m->meer();
    EXPECT_EQ(m->mense(), 99);

    QAbstractItemModelTester pilToets(m->pille(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QStringList pille;
    for (int i = 0; i < m->pille()->rowCount(); ++i) {
        const QModelIndex ix = m->pille()->index(i);
        pille << ix.data(ui::kit::PersentPille::BpRol).toString() + u':'
                + ix.data(ui::kit::PersentPille::TeksRol).toString();
    }
    EXPECT_EQ(pille.join(QLatin1Char('|')), QStringLiteral("0:0%|1000:10%|1250:12,5%|1500:15%|1800:18%|2000:20%"));

    // A stored tip outside the range or off the 50 grid: the handlers bring it back.
    struct Geval {
        int begin;
        int kies;
        double skuif;
        int naKies;
        int naSkuif;
    };
    // The slider counts in steps of 50 basis points: 45 gives 2250, and 29,5 rounds to 30 steps,
    // so 1500. Choosing and sliding both keep the tip between 0 and 3000: 70 steps would be 3500
    // and becomes 3000, while −25 and −3 steps become 0.
    const Geval gevalle[] = {{25, 1250, 45.0, 1250, 2250},
                             {5000, -25, 70.0, 0, 3000},
                             {-300, 4000, 29.5, 3000, 1500},
                             {1500, 0, -3.0, 0, 0}};
    for (const Geval &g : gevalle) {
        // Each case starts from a stored tip that may itself be out of range, to show that the
        // result depends only on the new choice.
        tuis.setTip(g.begin);
        m->kiesTip(g.kies);
        EXPECT_EQ(tuis.tip(), g.naKies);
        m->skuif(g.skuif);
        EXPECT_EQ(tuis.tip(), g.naSkuif);
    }
    tuis.setTip(1250);
    EXPECT_EQ(m->tipWaarde(), QStringLiteral("12,5%"));
}

TEST_F(Sakrekenaar, ResultLinesFollowTheHomeScreensResult)
{
    auto m = maak();
    druk(*m, QStringLiteral("100"));
    // 10% of the typed 100 is 10, so one person pays 110. With two more people it is 110 / 3,
    // shown as 36,67.
    tuis.setTipBeperk(1000);
    EXPECT_EQ(m->tipLyn(), QStringLiteral("Brenvala 10%: R") + NBSP + "10,00");
    EXPECT_EQ(m->totaalLyn(), QStringLiteral("Totaal R") + NBSP + "110,00");
    EXPECT_EQ(m->persoonLyn(), QStringLiteral("Jy betaal: R") + NBSP + "110,00");
    m->meer();
    m->meer();
    test::TaalVas en(Taal::EN);
    EXPECT_EQ(m->persoonLyn(), QStringLiteral("Each of 3: R") + NBSP + "36,67");
    EXPECT_TRUE(m->kanDeel());
    // AC empties the bill too, and without a bill there is nothing to share.
    druk(*m, QStringLiteral("[AC]"));
    EXPECT_FALSE(m->kanDeel());
}
