/*
 * Checks a pocket calculator whose state is its expression text. druk takes that text and a key
 * and returns the new text, voegGetalBy does the same with a number, and bereken turns a text into
 * an Uitslag that is empty, a number or an error with a reason. The reasons follow the language
 * held by Taalstaat, which all tests share. The last test ties the parts together: after any of
 * its key presses, bereken must be able to read what druk leaves.
 */
#include "core/geld/Sakrekenaar.h"
#include "core/geld/Taalstaat.h"

#include "QStringDruk.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

namespace brenvala {
namespace {

using namespace Sakrekenaar;

// Tables write the operators as ASCII: - for U+2212, * for U+00D7, / for U+00F7, _ for U+00A0.
QString ex(const char *s)
{
    QString t = QString::fromUtf8(s);
    t.replace(u'-', MINUS).replace(u'*', MAAL).replace(u'/', DEEL).replace(u'_', QChar(0x00A0));
    return t;
}
Desimaal d(const char *s)
{
    return Desimaal::lees(QString::fromLatin1(s));
}

// Taalstaat outlives each test, so the fixture sets Afrikaans for the fixed texts below and puts
// the earlier language back afterwards, also when a test stops midway.
class SakrekenaarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        voor = Taalstaat::instance().huidige();
        Taalstaat::instance().setHuidige(Taal::AF);
    }
    void TearDown() override { Taalstaat::instance().setHuidige(voor); }
    Taal voor = Taal::AF;
};

const QString DEUR_NUL = QStringLiteral("Kan nie deur 0 deel nie");
const QString ONVOLTOOID = QStringLiteral("Onvoltooid");

TEST_F(SakrekenaarTest, EvaluatesExpressions)
{
    // A percentage that is the whole right side of + or - is taken of the left side: 200+10% is
    // 220, and 100+10%+10% is 110 plus 11. Elsewhere it only divides by 100, so 200-(10%)*2 is
    // 199.8. An unfinished end is forgiven: a last operator is dropped and open brackets are
    // closed, so 2*(3+4 is 14 and 3*( is 3.
    const std::pair<const char *, const char *> getalle[] = {
        {"12+", "12"},
        {"(5+3", "8"},
        {"((2", "2"},
        {"2*(3+4", "14"},
        {"-5+3", "-2"},
        {"5,5*2", "11"},
        {"200+10%", "220"},
        {"200-10%", "180"},
        {"200*10%", "20"},
        {"200/10%", "2000"},
        {"50%", "0.5"},
        {"5%%", "0.0005"},
        {"100+10%+10%", "121"},
        {"10%+5", "5.1"},
        {"100+(10%)", "110"},
        {"100+(5+5)%", "110"},
        {"3*(", "3"},
        {"12,", "12"},
        {"12.5+1", "13.5"},
        {",5+1", "1.5"},
        {"5--3", "8"},
        {"2*-3", "-6"},
        {"-(2+3)%", "-0.05"},
        {"---5", "-5"},
        {"2+3*4", "14"},
        {"8/4/2", "1"},
        {"10-2-3", "5"},
        {"(1+2)*(3+4)", "21"},
        {"200-(10%)*2", "199.8"},
        {"\u00A0 12+3 \u3000", "15"},
        {"12+\n", "12"},
        {"0,1+0,2", "0.3"},
    };
    for (const auto &[in, uit] : getalle) {
        SCOPED_TRACE(in);
        const Uitslag u = bereken(ex(in));
        ASSERT_NE(u.getal(), nullptr) << u.toString().toStdString();
        EXPECT_EQ(u.getal()->waarde, d(uit)) << u.toString().toStdString();
    }
    // A division by zero is reported ahead of a bracket fault further on, as in 1/0). Only the end
    // of the text is forgiven, so 5+% and +5 stay incomplete. Digits of other scripts are refused
    // here, though Money accepts them.
    const std::pair<const char *, QString> foute[] = {
        {"1/0", DEUR_NUL},    {"5/(2-2)", DEUR_NUL}, {"1/0)", DEUR_NUL},   {"2*(3/0)+(", DEUR_NUL},
        {")", ONVOLTOOID},    {"5)", ONVOLTOOID},    {"()", ONVOLTOOID},   {"1,2,3", ONVOLTOOID},
        {"2(3)", ONVOLTOOID}, {"5+%", ONVOLTOOID},   {"+5", ONVOLTOOID},   {"1.2,3", ONVOLTOOID},
        {"5 5", ONVOLTOOID},  {"x", ONVOLTOOID},     {"5-5x", ONVOLTOOID}, {"\u0663+1", ONVOLTOOID},
        {"(5))", ONVOLTOOID}, {"5+,+1", ONVOLTOOID}, {"%", ONVOLTOOID},
    };
    for (const auto &[in, rede] : foute) {
        SCOPED_TRACE(in);
        EXPECT_EQ(bereken(ex(in)), Uitslag(Uitslag::Fout{rede})) << bereken(ex(in)).toString().toStdString();
    }
    // Once the unfinished end is dropped nothing is left of these, so the result is empty and not
    // an error, even for a lone + although +5 is one.
    for (const char *in : {"", "   ", "(", "-", "+", "((((", "(-,"}) {
        SCOPED_TRACE(in);
        EXPECT_TRUE(bereken(ex(in)).isLeeg());
    }
}

TEST_F(SakrekenaarTest, KeepsThirtyFourSignificantDigits)
{
    const Uitslag derde = bereken(ex("1/3"));
    ASSERT_NE(derde.getal(), nullptr);
    EXPECT_EQ(derde.getal()->waarde.plat(), QStringLiteral("0.") + QString(34, u'3'));
    const Uitslag een = bereken(ex("1/3*3"));
    ASSERT_NE(een.getal(), nullptr);
    // 1/3 is held as 34 threes, so times 3 it gives 34 nines and not 1. Only teks and mooi, which
    // round to 6 decimals, show 1.
    EXPECT_EQ(een.getal()->waarde.plat(), QStringLiteral("0.") + QString(34, u'9'));
    EXPECT_EQ(teks(een.getal()->waarde), QStringLiteral("1"));
    EXPECT_EQ(mooi(een.getal()->waarde), QStringLiteral("1"));
}

TEST_F(SakrekenaarTest, ErrorTextsFollowTheLanguage)
{
    Taalstaat::instance().setHuidige(Taal::EN);
    EXPECT_EQ(bereken(ex("1/0")), Uitslag(Uitslag::Fout{QStringLiteral("Can't divide by 0")}));
    EXPECT_EQ(bereken(ex(")")), Uitslag(Uitslag::Fout{QStringLiteral("Incomplete")}));
    Taalstaat::instance().setHuidige(Taal::AF);
    EXPECT_EQ(bereken(ex("1/0")), Uitslag(Uitslag::Fout{DEUR_NUL}));
}

TEST_F(SakrekenaarTest, OverflowIsAnArithmeticError)
{
    const QString reus = QStringLiteral("1") + QString(6000, u'0');
    // 10^12000 is out of range, and that is reported with the same reason as a division by zero.
    // In the next case the number itself, 10^7000, is already too large.
    EXPECT_EQ(bereken(reus + MAAL + reus), Uitslag(Uitslag::Fout{DEUR_NUL}));
    EXPECT_EQ(bereken(QStringLiteral("1") + QString(7000, u'0')), Uitslag(Uitslag::Fout{DEUR_NUL}));
    // Underflow is accepted as 0.
    const QString klein = QStringLiteral("0,") + QString(5999, u'0') + u'1';
    const Uitslag nul = bereken(klein + MAAL + klein);
    ASSERT_NE(nul.getal(), nullptr);
    EXPECT_TRUE(nul.getal()->waarde.isNul());
}

TEST_F(SakrekenaarTest, DeepNestingParsesWithoutRecursion)
{
    // Deep enough that a parser calling itself for each bracket or minus could run out of stack.
    const int diep = 200000;
    const Uitslag hakies = bereken(QString(diep, u'(') + u'5');
    ASSERT_NE(hakies.getal(), nullptr);
    EXPECT_EQ(hakies.getal()->waarde, d("5"));
    // An odd number of signs, so the result must be negative; with an even number, a parser that
    // lost them all would still give the right answer.
    const Uitslag minusse = bereken(QString(diep + 1, MINUS) + u'5');
    ASSERT_NE(minusse.getal(), nullptr);
    EXPECT_EQ(minusse.getal()->waarde, d("-5"));
    // The brackets hold -2, the % after the last one makes it -0.02, and times 2 that is -0.04.
    const Uitslag gemeng = bereken(ex("2*") + QString(diep, u'(') + ex("-3+1") + QString(diep, u')') + u'%');
    ASSERT_NE(gemeng.getal(), nullptr);
    EXPECT_EQ(gemeng.getal()->waarde, d("-0.04"));
    EXPECT_EQ(bereken(QString(diep, u'(') + QString(diep + 1, u')')), Uitslag(Uitslag::Fout{ONVOLTOOID}));
}

TEST_F(SakrekenaarTest, AgreesWithAReferenceEvaluator)
{
    // Random and grammar-built expressions, evaluated by an independent recursive evaluator.
    QFile leer(QStringLiteral(GELD_TOETSDATA "/bereken.tsv"));
    ASSERT_TRUE(leer.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&leer);
    int gevalle = 0;
    while (!in.atEnd()) {
        const QString reel = in.readLine();
        if (reel.startsWith(u'#') || reel.isEmpty())
            continue;
        // Empty fields are kept, so a row with an empty expression still has two. The second is G
        // and a number, F D for a division by zero or F O for incomplete; anything else is taken
        // to mean empty.
        const QStringList dele = reel.split(u'\t');
        ASSERT_EQ(dele.size(), 2) << reel.toStdString();
        SCOPED_TRACE(reel.toStdString());
        const Uitslag u = bereken(dele[0]);
        const QString &verwag = dele[1];
        if (verwag.startsWith(QStringLiteral("G "))) {
            ASSERT_NE(u.getal(), nullptr) << u.toString().toStdString();
            EXPECT_EQ(u.getal()->waarde, Desimaal::lees(verwag.mid(2))) << u.toString().toStdString();
        } else if (verwag == QStringLiteral("F D")) {
            EXPECT_EQ(u, Uitslag(Uitslag::Fout{DEUR_NUL}));
        } else if (verwag == QStringLiteral("F O")) {
            EXPECT_EQ(u, Uitslag(Uitslag::Fout{ONVOLTOOID}));
        } else {
            EXPECT_TRUE(u.isLeeg());
        }
        ++gevalle;
    }
    // Catches a data file that was cut short, which would otherwise pass unnoticed. Change the
    // count together with the rows.
    EXPECT_EQ(gevalle, 1500);
}

TEST(SakrekenaarTeks, ExpressionAndDisplayTexts)
{
    struct Geval {
        Desimaal g;
        const char *teks;
        const char *mooi;
    };
    // Both round to 6 decimals and drop zeros at the end of the fraction only, so 12.500000 is
    // 12,5 while 100 stays 100. What rounds to zero loses its minus. mooi differs only in grouping
    // the thousands.
    const Geval gevalle[] = {
        {d("1234.5"), "1234,5", "1_234,5"},
        {d("-2"), "-2", "-2"},
        {d("100"), "100", "100"},
        {d("1") / d("3"), "0,333333", "0,333333"},
        {d("2") / d("3"), "0,666667", "0,666667"},
        {d("0.0000004"), "0", "0"},
        {d("-0.0000004"), "0", "0"},
        {d("-0"), "0", "0"},
        {d("1234567.5"), "1234567,5", "1_234_567,5"},
        {d("-1000"), "-1000", "-1_000"},
        {d("999"), "999", "999"},
        {d("0.1234567"), "0,123457", "0,123457"},
        {d("-1234.5"), "-1234,5", "-1_234,5"},
        {d("100000000000000000000"), "100000000000000000000", "100_000_000_000_000_000_000"},
        {d("12.500000"), "12,5", "12,5"},
        {d("1000000000000000000000000000000"), "1000000000000000000000000000000",
         "1_000_000_000_000_000_000_000_000_000_000"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.teks);
        EXPECT_EQ(teks(g.g), ex(g.teks));
        EXPECT_EQ(mooi(g.g), ex(g.mooi));
    }
}

TEST(SakrekenaarTeks, CentsAndPlainText)
{
    EXPECT_EQ(uitSente(12345), d("123.45"));
    EXPECT_EQ(uitSente(-5), d("-0.05"));
    EXPECT_EQ(teks(uitSente(12345)), QStringLiteral("123,45"));
    EXPECT_EQ(teks(uitSente(std::numeric_limits<qint64>::min())), ex("-92233720368547758,08"));

    // sente rounds half away from zero, 12.345 to 1235, whereas Money cuts the typed text 12,345
    // to 1234.
    const std::pair<const char *, qint64> sente[] = {
        {"0.005", 1}, {"-0.005", -1}, {"12.344", 1234}, {"12.345", 1235}, {"999999999.99", 99999999999}, {"0", 0},
    };
    for (const auto &[waarde, c] : sente)
        EXPECT_EQ(Uitslag::Getal{d(waarde)}.sente(), c) << waarde;
    // 10^17 is 10^19 in cents, past the qint64 maximum of about 9.2 times 10^18.
    EXPECT_THROW(Uitslag::Getal{d("100000000000000000")}.sente(), RekenFout);

    EXPECT_EQ(getal(QStringLiteral("-12.50")), d("-12.5"));
    // getal reads the form with a point that plat writes, not the comma form of teks; only plat
    // keeps all 34 digits, as the round trip below needs.
    EXPECT_THROW(getal(QStringLiteral("12,5")), std::invalid_argument);
    EXPECT_THROW(getal(QStringLiteral("1E5")), std::invalid_argument);
    const Desimaal derde = d("1") / d("3");
    EXPECT_EQ(getal(derde.plat()), derde);
}

TEST(SakrekenaarUitslag, EqualityAndTextForms)
{
    EXPECT_EQ(Uitslag(Uitslag::Leeg{}), Uitslag(Uitslag::Leeg{}));
    EXPECT_EQ(Uitslag(Uitslag::Leeg{}).toString(), QStringLiteral("Leeg"));
    EXPECT_EQ(Uitslag(Uitslag::Getal{d("12.5")}).toString(), QStringLiteral("Getal(waarde=12.5)"));
    EXPECT_EQ(Uitslag(Uitslag::Fout{QStringLiteral("Onvoltooid")}).toString(), QStringLiteral("Fout(rede=Onvoltooid)"));
    EXPECT_EQ(Uitslag(Uitslag::Getal{d("2")}), Uitslag(Uitslag::Getal{d("2.0")}));
    EXPECT_EQ(qHash(Uitslag(Uitslag::Getal{d("2")})), qHash(Uitslag(Uitslag::Getal{d("2.0")})));
    EXPECT_NE(Uitslag(Uitslag::Getal{d("2")}), Uitslag(Uitslag::Leeg{}));
}

struct Druk {
    const char *voor;
    const char *sleutel;
    const char *na;
};

TEST(SakrekenaarDruk, KeysEditTheExpression)
{
    // An operator replaces the one before it, but not a minus that starts the text or a bracket,
    // where + or * would have no left side. A number or bracket after a finished part gets a * in
    // between, since bereken refuses 2(3). ± wraps the last number, 3+5 to 3+(-5), and a second
    // press unwraps it; if the bracket is still open it wraps once more. A key that is unknown or
    // does not fit leaves the text as it was.
    const Druk gevalle[] = {
        {"", "+", ""},
        {"", "-", "-"},
        {"-", "+", "-"},
        {"5+", "*", "5*"},
        {"(", "*", "("},
        {"(", "-", "(-"},
        {"(-", "*", "(-"},
        {"5,", "+", "5+"},
        {"", ",", "0,"},
        {"5+", ",", "5+0,"},
        {"(5)", ",", "(5)*0,"},
        {"5%", ",", "5%*0,"},
        {"1,5", ",", "1,5"},
        {"", "0", "0"},
        {"0", "0", "0"},
        {"0", "7", "7"},
        {"12+0", "5", "12+5"},
        {"0,", "0", "0,0"},
        {"1,12345", "6", "1,123456"},
        {"1,123456", "7", "1,123456"},
        {"(5)", "2", "(5)*2"},
        {"50%", "3", "50%*3"},
        {"5", "(", "5*("},
        {"5+", "(", "5+("},
        {"(5", ")", "(5)"},
        {"5", ")", "5"},
        {"(5+", ")", "(5+"},
        {"5", "%", "5%"},
        {"5+", "%", "5+"},
        {"(5)", "%", "(5)%"},
        {"5", "±", "(-5)"},
        {"(-5)", "±", "5"},
        {"3+5", "±", "3+(-5)"},
        {"3+(-5)", "±", "3+5"},
        {"-5", "±", "5"},
        {"3+", "±", "3+"},
        {"", "±", "-"},
        {"12", "⌫", "1"},
        {"5", "=", "5"},
        // Beyond the table.
        {"5+", "-", "5-"},
        {"-", "-", "-"},
        {"(-", "+", "(-"},
        {"5", "AC", ""},
        {"", "⌫", ""},
        {"5+ 3", "⌫", "5+"},
        {"5", "M+", "5"},
        {"5", "x", "5"},
        {"5", "55", "5"},
        {"5", "", "5"},
        {"", "(", "("},
        {"5,", "(", "5,*("},
        {"((5", ")", "((5)"},
        {"(5%", ")", "(5%)"},
        {"5,", "%", "5,"},
        {"", "%", ""},
        {"", ")", ""},
        {"5", "\u0663", "5"},
        {"2*(-3)", "±", "2*3"},
        {"(-3)+1", "±", "(-3)+(-1)"},
        {"(-)", "±", "(-)"},
        {"1,5", "±", "(-1,5)"},
        {"3+(-5", "±", "3+(-(-5)"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(std::string(g.voor) + " [" + g.sleutel + "]");
        EXPECT_EQ(druk(ex(g.voor), ex(g.sleutel)), ex(g.na));
    }
}

TEST(SakrekenaarDruk, DigitAndLengthLimits)
{
    EXPECT_EQ(druk(QStringLiteral("12345678901"), QStringLiteral("2")), QStringLiteral("123456789012"));
    EXPECT_EQ(druk(QStringLiteral("123456789012"), QStringLiteral("3")), QStringLiteral("123456789012"));
    EXPECT_EQ(druk(QStringLiteral("123456789012,12345"), QStringLiteral("6")), QStringLiteral("123456789012,123456"));

    QString vol;
    // Each pass adds two characters, so the full text ends in + only if MAKS_LENGTE is even, and
    // the operator swap below needs that ending.
    while (vol.size() < MAKS_LENGTE)
        vol = druk(druk(vol, QStringLiteral("1")), ex("+"));
    ASSERT_EQ(vol.size(), MAKS_LENGTE);
    for (const char *k : {"1", ",", "(", "±", "%", "+", "0"})
        EXPECT_EQ(druk(vol, ex(k)), vol) << k;
    // The operator at the end may still be swapped, and the text shortened.
    EXPECT_EQ(druk(vol, ex("*")), vol.left(MAKS_LENGTE - 1) + MAAL);
    EXPECT_EQ(druk(vol, QStringLiteral("⌫")), vol.left(MAKS_LENGTE - 1));

    // A longer text from voegGetalBy can still be shortened, but not lengthened.
    const QString lank = voegGetalBy(vol, d("123456789012345678901234567890"));
    ASSERT_GT(lank.size(), MAKS_LENGTE);
    EXPECT_EQ(druk(lank, QStringLiteral("⌫")), lank.left(lank.size() - 1));
    EXPECT_EQ(druk(lank, QStringLiteral("5")), lank);
}

TEST(SakrekenaarDruk, NumbersPutIn)
{
    struct Geval {
        const char *voor;
        Desimaal g;
        const char *na;
    };
    // After an operator or an open bracket the number is added, in brackets if negative; after a
    // finished part it replaces the whole text, so 7 and then 3 gives 3, not 73. It goes in as
    // rounded to 6 decimals, not with its full digits.
    const Geval gevalle[] = {
        {"", d("12.5"), "12,5"}, {"5+", d("-3"), "5+(-3)"}, {"", d("-3"), "(-3)"},
        {"(", d("2"), "(2"},     {"7", d("3"), "3"},        {"5*", d("1") / d("3"), "5*0,333333"},
        {"5)", d("-1"), "-1"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.voor);
        EXPECT_EQ(voegGetalBy(ex(g.voor), g.g), ex(g.na));
    }
}

TEST(SakrekenaarDruk, EveryKeyLeavesAnEvaluableText)
{
    // Walk many key sequences: the text stays within the limit and never reads as incomplete.
    const char *sleutels[] = {"0", "1", "5", "9", ",", "+", "-", "*", "/", "(", ")", "%", "±", "⌫"};
    const int aantal = sizeof(sleutels) / sizeof(sleutels[0]);
    // A fixed seed, so a failure comes back at the same step. The unsigned product may overflow,
    // as it wraps by definition.
    quint32 saad = 12345;
    QString u;
    for (int stap = 0; stap < 20000; ++stap) {
        saad = saad * 1103515245u + 12345u;
        // Takes the higher bits, because the lowest bits of such a generator repeat after a very
        // short cycle.
        const char *k = sleutels[(saad >> 16) % aantal];
        // Empties the text about once in 97 steps, so that short texts keep being tried and not
        // only those near the limit.
        if ((saad >> 8) % 97 == 0)
            u.clear();
        u = druk(u, ex(k));
        ASSERT_LE(u.size(), MAKS_LENGTE);
        const Uitslag r = bereken(u);
        if (const auto *f = r.fout()) {
            // Typing 1/0 is possible, so this one error is allowed. The reason is compared in
            // Afrikaans while this test sets no language itself, so Taalstaat must stand at
            // Afrikaans on entry; the fixture above has to leave it as it found it.
            ASSERT_EQ(f->rede, DEUR_NUL) << u.toStdString();
        }
    }
}

} // namespace
} // namespace brenvala
