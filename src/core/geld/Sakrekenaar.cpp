/*
 * Edits calculator expressions one key at a time and evaluates them. druk passes a key to pasToe,
 * which returns the text unchanged when the key does not fit at the end. bereken tidies the
 * finished text, closes open brackets and hands it to ontleed, which reads it once with a stack of
 * Vlak levels. The parser reports trouble by throwing, and bereken turns that into an
 * Uitslag::Fout. teks writes a number back in the expression's own notation, which voegGetalBy
 * relies on.
 */
#include "core/geld/Sakrekenaar.h"

#include "core/Logboek.h"
#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"

#include <QHashFunctions>

#include <vector>

namespace brenvala::Sakrekenaar {

namespace {

// ASCII digits only, so a digit of another script ends a number instead of reaching
// Desimaal::lees.
bool isSyfer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString deurNul()
{
    return brenvala::tr(QStringLiteral("Kan nie deur 0 deel nie"), QStringLiteral("Can't divide by 0"));
}
QString onvoltooid()
{
    return brenvala::tr(QStringLiteral("Onvoltooid"), QStringLiteral("Incomplete"));
}

// Thrown for a malformed expression. It does not derive from std::exception, so bereken needs a
// separate handler for it.
struct Onvoltooid {};

// One bracket level of the expression being read: the sum so far, the product so far, the
// operators waiting for their right side and the parity of the minus signs before the
// factor being read. Keeping the levels on a heap stack lets any depth of brackets and
// minus signs parse without recursion, in the same order of evaluation as a recursive
// descent (sum of products of factors).
struct Vlak {
    Desimaal som;
    bool somPersent = false;
    bool somBegin = false;
    QChar somOp;
    Desimaal produk;
    bool produkPersent = false;
    bool produkBegin = false;
    QChar produkOp;
    bool negeer = false;
};

// Reads the number at i and leaves i just behind it. Either mark may be the decimal one but only
// one may occur: ",5" is read as 0.5, while "1,2,3", a lone "," and an operator where a number
// should stand all throw.
Desimaal leesGetal(const QString &t, qsizetype &i)
{
    const qsizetype begin = i;
    int punte = 0;
    while (i < t.size() && (isSyfer(t[i]) || t[i] == u',' || t[i] == u'.')) {
        if (!isSyfer(t[i]))
            ++punte;
        ++i;
    }
    const qsizetype lengte = i - begin;
    if (lengte == 0 || punte > 1 || (lengte == 1 && punte == 1))
        throw Onvoltooid{};
    QString run = t.mid(begin, lengte);
    run.replace(u',', u'.');
    if (run.startsWith(u'.'))
        run.prepend(u'0');
    return Desimaal::lees(run);
}

// The outer loop reads the start of a factor; the inner loop folds a finished value into the
// product and the sum. In "200+10%" the 10% is still marked as a percentage when it reaches the
// sum, so it becomes 200 × 0.1 and the result is 220. In "200+10%×2" the product clears the mark,
// and the result is 200.2.
Desimaal ontleed(const QString &t)
{
    std::vector<Vlak> stapel(1);
    qsizetype i = 0;
    const qsizetype n = t.size();
    for (;;) {
        // A factor: minus signs, then "(" (a new level) or a number.
        Vlak *v = &stapel.back();
        // Only the parity is kept. For "−(" it waits in this level while the bracket is read, and
        // is applied once the bracket's value comes back.
        while (i < n && t[i] == MINUS) {
            v->negeer = !v->negeer;
            ++i;
        }
        if (i < n && t[i] == u'(') {
            ++i;
            // Growing the vector can move the levels, so v is invalid from here; the next round
            // fetches it again.
            stapel.emplace_back();
            continue;
        }
        Desimaal waarde = leesGetal(t, i);
        bool persent = false;
        // Each round works on the level now on top. After a ")" the bracket's sum goes round again
        // as a plain value, so a "%" behind it, a waiting minus and the outer product treat it
        // like a number just read.
        for (;;) {
            while (i < n && t[i] == u'%') {
                waarde = waarde.skuif(-2);
                persent = true;
                ++i;
            }
            v = &stapel.back();
            if (v->negeer) {
                waarde = -waarde;
                v->negeer = false;
            }
            if (!v->produkBegin) {
                v->produk = waarde;
                v->produkPersent = persent;
                v->produkBegin = true;
            } else {
                // A percentage inside a product is just its value.
                v->produk = v->produkOp == MAAL ? v->produk * waarde : v->produk / waarde;
                v->produkPersent = false;
            }
            if (i < n && (t[i] == MAAL || t[i] == DEEL)) {
                v->produkOp = t[i++];
                break;
            }
            // No × or ÷ follows, so the product is complete and moves into the sum. This is what
            // makes × and ÷ bind tighter than + and −.
            Desimaal produk = v->produk;
            v->produkBegin = false;
            if (!v->somBegin) {
                v->som = produk;
                v->somPersent = v->produkPersent;
                v->somBegin = true;
            } else {
                // A percentage added or taken off is that share of the total so far.
                if (v->produkPersent)
                    produk = v->som * produk;
                v->som = v->somOp == PLUS ? v->som + produk : v->som - produk;
                v->somPersent = false;
            }
            if (i < n && (t[i] == PLUS || t[i] == MINUS)) {
                v->somOp = t[i++];
                break;
            }
            if (stapel.size() == 1) {
                // Text left over at the outermost level, such as an unmatched ")" or the "(" in
                // "2(3)", makes the expression malformed.
                if (i != n)
                    throw Onvoltooid{};
                return v->som;
            }
            if (i >= n || t[i] != u')')
                throw Onvoltooid{};
            ++i;
            // The percentage mark leaves the bracket with the value: "200+(10%)" is 220, just as
            // without brackets. Both are copied out before pop_back destroys the level.
            waarde = v->som;
            persent = v->somPersent;
            stapel.pop_back();
        }
    }
}

bool isWit(QChar c)
{
    return Money::isWitspasie(c.unicode());
}

QString sonderWitEindes(const QString &s)
{
    qsizetype begin = 0;
    qsizetype einde = s.size();
    while (begin < einde && isWit(s[begin]))
        ++begin;
    while (einde > begin && isWit(s[einde - 1]))
        --einde;
    return s.mid(begin, einde - begin);
}

// Counts "(" minus ")" without looking at their order; the result is negative when there are more
// closing brackets.
qsizetype oopHakies(const QString &u)
{
    qsizetype oop = 0;
    for (QChar c : u)
        oop += c == u'(' ? 1 : c == u')' ? -1 : 0;
    return oop;
}

// The run of digits and "," at the end of the text.
QString huidigeGetal(const QString &u)
{
    qsizetype i = u.size();
    while (i > 0 && (isSyfer(u[i - 1]) || u[i - 1] == u','))
        --i;
    return u.mid(i);
}

// Adds a digit to the number being typed, up to 12 whole digits or 6 decimals. A lone "0" is
// replaced, so "5+0" and 7 give "5+7", and after ")" or "%" a × is put in between.
QString syfer(const QString &u, QChar d)
{
    if (!u.isEmpty() && (u.back() == u')' || u.back() == u'%'))
        return u + MAAL + d;
    const QString n = huidigeGetal(u);
    if (n == QStringLiteral("0"))
        return u.left(u.size() - 1) + d;
    const qsizetype komma = n.indexOf(u',');
    if (komma >= 0)
        return n.size() - komma - 1 > 5 ? u : u + d;
    return n.size() >= 12 ? u : u + d;
}

// Switches the sign of the last number: "5+3" becomes "5+(−3)" and back again, while "−3" becomes
// "3". The brackets keep the sign apart from the operator before it. Without a number at the end,
// as in "5+", nothing changes.
QString plusMinus(const QString &u)
{
    if (u.isEmpty())
        return QString(MINUS);
    // A negated number in brackets at the end, "(−12,5)", loses its sign and brackets.
    if (u.endsWith(u')')) {
        const QString binne = huidigeGetal(u.left(u.size() - 1));
        const qsizetype voor = u.size() - 1 - binne.size();
        if (!binne.isEmpty() && voor >= 2 && u[voor - 1] == MINUS && u[voor - 2] == u'(')
            return u.left(voor - 2) + binne;
    }
    QString n = huidigeGetal(u);
    if (n.isEmpty())
        return u;
    const QString p = u.left(u.size() - n.size());
    if (p == QString(MINUS))
        return n;
    return p + u'(' + MINUS + n + u')';
}

QString pasToe(const QString &u, const QString &sleutel)
{
    const QChar laaste = u.isEmpty() ? QChar() : u.back();
    const bool leeg = u.isEmpty();

    if (sleutel == QStringLiteral("AC"))
        return {};
    if (sleutel == QStringLiteral("\u232B")) {
        QString uit = u;
        if (!uit.isEmpty())
            uit.chop(uit.size() >= 2 && uit.back().isLowSurrogate() && uit[uit.size() - 2].isHighSurrogate() ? 2 : 1);
        // Deleting a character can expose white space before it, which goes too, so the next key
        // sees a real symbol at the end.
        while (!uit.isEmpty() && isWit(uit.back()))
            uit.chop(1);
        return uit;
    }
    if (sleutel == QStringLiteral("\u00B1"))
        return plusMinus(u);
    if (sleutel.size() != 1)
        return u;

    const QChar k = sleutel[0];
    if (k == u',') {
        if (huidigeGetal(u).contains(u','))
            return u;
        if (leeg || isOperator(laaste) || laaste == u'(')
            return u + QStringLiteral("0,");
        if (laaste == u')' || laaste == u'%')
            return u + MAAL + QStringLiteral("0,");
        return u + u',';
    }
    if (isOperator(k)) {
        if (leeg)
            return k == MINUS ? QString(MINUS) : u;
        if (laaste == u'(')
            return k == MINUS ? u + k : u;
        // A second operator replaces the first: "5+" and × give "5×". A minus that opens the text
        // or a bracket stays, because another operator there would have no left side.
        if (isOperator(laaste)) {
            const QString rest = u.left(u.size() - 1);
            if (rest.isEmpty() || rest.back() == u'(')
                return u;
            return rest + k;
        }
        if (laaste == u',')
            return u.left(u.size() - 1) + k;
        return u + k;
    }
    if (k == u'(') {
        if (leeg || isOperator(laaste) || laaste == u'(')
            return u + u'(';
        return u + MAAL + u'(';
    }
    if (k == u')') {
        // Needs an open bracket and a finished operand before it, so neither "()" nor "(5+)" can
        // be typed.
        if (oopHakies(u) >= 1 && !leeg && (isSyfer(laaste) || laaste == u')' || laaste == u'%'))
            return u + u')';
        return u;
    }
    if (k == u'%') {
        if (!leeg && (isSyfer(laaste) || laaste == u')'))
            return u + u'%';
        return u;
    }
    if (isSyfer(k))
        return syfer(u, k);
    return u;
}

} // namespace

bool isOperator(QChar c)
{
    return c == PLUS || c == MINUS || c == MAAL || c == DEEL;
}

// Rounding comes before the shift so that presies64 meets no fraction: 2.345 becomes 2.35, then
// 235.
qint64 Uitslag::Getal::sente() const
{
    return waarde.afgerond(2).skuif(2).presies64();
}

QString Uitslag::Getal::toString() const
{
    return QStringLiteral("Getal(waarde=%1)").arg(waarde.plat());
}
QString Uitslag::Fout::toString() const
{
    return QStringLiteral("Fout(rede=%1)").arg(rede);
}
QString Uitslag::Leeg::toString() const
{
    return QStringLiteral("Leeg");
}

QString Uitslag::toString() const
{
    return std::visit([](const auto &s) { return s.toString(); }, m_soort);
}

// The tags 0, 1 and 2 keep the three alternatives apart in the hash.
size_t qHash(const Uitslag &u, size_t seed)
{
    if (const auto *g = u.getal())
        return qHashMulti(seed, 0, g->waarde);
    if (const auto *f = u.fout())
        return qHashMulti(seed, 1, f->rede);
    return qHashMulti(seed, 2);
}

// Cuts unfinished symbols off the end before counting brackets, so a dangling "(" is not closed:
// "12+(" is evaluated as "12", and "5×(2+3" as "5×(2+3)". Text with nothing else in it, such as a
// lone "−", gives Leeg.
Uitslag bereken(const QString &invoer)
{
    QString t = sonderWitEindes(invoer);
    qsizetype einde = t.size();
    while (einde > 0 && (isOperator(t[einde - 1]) || t[einde - 1] == u'(' || t[einde - 1] == u','))
        --einde;
    t.truncate(einde);
    if (t.isEmpty())
        return Uitslag::Leeg{};
    const qsizetype oop = oopHakies(t);
    if (oop > 0)
        t += QString(oop, u')');
    // RekenFout derives from std::exception, so its handler must stay ahead of the general one to
    // keep its own message.
    try {
        return Uitslag::Getal{ontleed(t)};
    } catch (const RekenFout &) {
        return Uitslag::Fout{deurNul()};
    } catch (const Onvoltooid &) {
        return Uitslag::Fout{onvoltooid()};
    } catch (const std::exception &e) {
        qCDebug(lcKern) << "calculation left unfinished:" << e.what();
        return Uitslag::Fout{onvoltooid()};
    }
}

// Zero is tested after rounding, so −0.0000001 gives "0" without a sign. Trailing zeros are cut
// only behind a point; otherwise 100 would shrink to 1.
QString teks(const Desimaal &g)
{
    const Desimaal r = g.afgerond(6);
    if (r.isNul())
        return QStringLiteral("0");
    QString s = r.plat();
    if (s.contains(u'.')) {
        qsizetype einde = s.size();
        while (s[einde - 1] == u'0')
            --einde;
        if (s[einde - 1] == u'.')
            --einde;
        s.truncate(einde);
    }
    s.replace(u'.', u',');
    if (s.startsWith(u'-'))
        s[0] = MINUS;
    return s;
}

// The sign is taken off first so that it does not count as a digit. A space goes in wherever a
// multiple of three digits remains: 1234567 breaks with 6 and with 3 digits left.
QString mooi(const Desimaal &g)
{
    QString t = teks(g);
    const bool negatief = t.startsWith(MINUS);
    if (negatief)
        t.remove(0, 1);
    const qsizetype komma = t.indexOf(u',');
    const QString heel = komma < 0 ? t : t.left(komma);
    QString uit;
    uit.reserve(t.size() + t.size() / 3 + 1);
    if (negatief)
        uit += MINUS;
    for (qsizetype i = 0; i < heel.size(); ++i) {
        if (i > 0 && (heel.size() - i) % 3 == 0)
            uit += Money::NBSP;
        uit += heel[i];
    }
    if (komma >= 0)
        uit += QStringView(t).sliced(komma);
    return uit;
}

Desimaal uitSente(qint64 c)
{
    return Desimaal::vanInt(c).skuif(-2);
}

Desimaal getal(const QString &s)
{
    return Desimaal::lees(s);
}

// A key is taken whole or not at all: at 119 characters ending in ")", a digit would bring a ×
// along and make 121, so the text stays as it was.
QString druk(const QString &u, const QString &sleutel)
{
    const QString uit = pasToe(u, sleutel);
    // Only a key that lengthens the text is refused at the limit, so a longer text put in
    // by voegGetalBy can still be shortened.
    return uit.size() > MAKS_LENGTE && uit.size() > u.size() ? u : uit;
}

// A negative number goes in with brackets, so "5−" and −3 give "5−(−3)". After a finished operand
// the number replaces the whole text, without brackets.
QString voegGetalBy(const QString &u, const Desimaal &g)
{
    QString t = teks(g);
    const QString w = g.teken() < 0 ? u'(' + t + u')' : t;
    if (u.isEmpty() || isOperator(u.back()) || u.back() == u'(')
        return u + w;
    return t;
}

} // namespace brenvala::Sakrekenaar
