/*
 * Turns a profile into the payment lines shown to a table, and reads such lines back to compare
 * them. Both directions share one set of labels: betaalReels writes them in the current language,
 * while waardes strips either language's label, so that selfdeBetaal can match lists written in
 * different languages. A change to the labels, the separator or the place of the payee line
 * therefore has to suit both sides. The rest checks PayShap names and payment links and lists the
 * banks.
 */
#include "stores/Profiel.h"

#include "core/geld/Taalstaat.h"
#include "stores/Teks.h"

#include <QHashFunctions>
#include <QRegularExpression>

namespace brenvala {

QString Profiel::volleNaam() const
{
    // A blank part is left out whole, so no stray space remains; with both blank the result is
    // empty, which betaalReels takes as a sign to use the host label.
    QStringList dele;
    if (!teks::isBlank(naam))
        dele << naam;
    if (!teks::isBlank(van))
        dele << van;
    return dele.join(u' ');
}

bool Profiel::hetBank() const
{
    return !teks::isBlank(rekeningnommer);
}

namespace {

// The labels of the payment lines, in both languages.
struct Etiket {
    QStringView af;
    QStringView en;
    // The language is chosen at each call, so the labels can be constants and still follow a
    // change of language.
    QString vir() const { return brenvala::tr(af.toString(), en.toString()); }
};
constexpr Etiket GASHEER{u"Betaal die gasheer", u"Pay the host"};
constexpr Etiket AAN{u"Betaal aan ", u"Pay "};
constexpr Etiket REK{u"Rek ", u"Acc "};
constexpr Etiket TAK{u"Tak ", u"Branch "};
constexpr Etiket VERWYSING{u"Verwysing: jou naam + ", u"Reference: your name + "};
constexpr Etiket PAYSHAP{u"PayShap: ", u"PayShap: "};
constexpr Etiket SELFOON{u"Selfoon (PayShap/e-Wallet): ", u"Cell (PayShap/e-Wallet): "};
constexpr Etiket AANLYN{u"Betaal aanlyn: ", u"Pay online: "};
constexpr QStringView SKEI = u" \u00B7 ";

// What follows the label at the start of `reel`, in either language.
std::optional<QString> naEtiket(const QString &reel, const Etiket &e)
{
    for (const QStringView etiket : {e.af, e.en}) {
        if (reel.startsWith(etiket))
            return reel.mid(etiket.size());
    }
    return std::nullopt;
}

// A payment line as what it says, whatever the language of its labels: its kind and
// values. The first line is the payee's; a line of no known shape stays as it is.
QStringList waardes(const QString &reel, bool eerste)
{
    if (eerste) {
        // Tested whole before AAN: "Pay the host" also starts with "Pay " and would otherwise be
        // read as a payee called "the host".
        if (reel == GASHEER.af || reel == GASHEER.en)
            return {QStringLiteral("aan"), QString()};
        if (const auto aan = naEtiket(reel, AAN))
            return {QStringLiteral("aan"), *aan};
        return {QStringLiteral("reel"), reel};
    }
    // These are tried only after the first line, because "Pay online: " also begins with the payee
    // label "Pay ".
    const std::pair<const Etiket *, const char *> soorte[] = {
        {&VERWYSING, "verwysing"}, {&PAYSHAP, "payshap"}, {&SELFOON, "selfoon"}, {&AANLYN, "skakel"}};
    for (const auto &[etiket, soort] : soorte) {
        if (const auto waarde = naEtiket(reel, *etiket))
            return {QString::fromLatin1(soort), *waarde};
    }
    // The bank line: [bank · ]Rek nommer[ · Tak kode].
    const QStringList dele = reel.split(SKEI.toString());
    // With a bank name in front the number is the second piece, without one the first: "FNB · Rek
    // 123 · Tak 250655" gives rek 1 and the values FNB, 123 and 250655.
    const qsizetype rek = naEtiket(dele.value(0), REK) ? 0 : 1;
    const auto nommer = naEtiket(dele.value(rek), REK);
    // No third piece means an empty branch, which is valid; a piece without the branch label gives
    // nullopt and the whole line is kept as plain text.
    const auto tak = dele.size() > rek + 1 ? naEtiket(dele[rek + 1], TAK) : std::optional<QString>(QString());
    if (nommer && tak && dele.size() <= rek + 2)
        return {QStringLiteral("bank"), rek == 1 ? dele[0] : QString(), *nommer, *tak};
    return {QStringLiteral("reel"), reel};
}

} // namespace

QStringList Profiel::betaalReels(const QString &verwysing) const
{
    const QString bankNaam = bank == QStringLiteral("Ander") ? QString() : bank;
    if (!deelBank)
        return {};
    // A name alone is no way to pay, so at least one of these four must be filled in before there
    // are lines.
    if (teks::isBlank(rekeningnommer) && teks::isBlank(selfoon) && teks::isBlank(payshap)
        && teks::isBlank(betaalskakel))
        return {};

    QStringList reels;
    const QString ontvanger = teks::isBlank(rekeninghouer) ? volleNaam() : rekeninghouer;
    if (teks::isBlank(ontvanger))
        reels << GASHEER.vir();
    else
        reels << AAN.vir() + ontvanger;

    if (!teks::isBlank(rekeningnommer)) {
        QStringList dele;
        if (!teks::isBlank(bankNaam))
            dele << bankNaam;
        dele << REK.vir() + rekeningnommer;
        if (!teks::isBlank(takkode))
            dele << TAK.vir() + takkode;
        reels << dele.join(SKEI);
        // The reference belongs to a bank transfer, so it appears only together with an account
        // number.
        reels << VERWYSING.vir() + verwysing;
    }
    if (!teks::isBlank(payshap))
        reels << PAYSHAP.vir() + payshap;
    if (!teks::isBlank(selfoon))
        reels << SELFOON.vir() + selfoon;
    if (!teks::isBlank(betaalskakel))
        reels << AANLYN.vir() + betaalskakel;
    return reels;
}

bool Profiel::selfdeBetaal(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Lines are taken apart only when their text differs. "Pay the host" and "Betaal die
        // gasheer" both become "aan" with an empty value, and so count as equal.
        if (a[i] != b[i] && waardes(a[i], i == 0) != waardes(b[i], i == 0))
            return false;
    }
    return true;
}

const QList<std::pair<QString, QString>> &Profiel::BANKE()
{
    // The codes are text, not numbers, so that a leading zero as in 051001 is kept.
    static const QList<std::pair<QString, QString>> banke = {
        {QStringLiteral("ABSA"), QStringLiteral("632005")},
        {QStringLiteral("Capitec"), QStringLiteral("470010")},
        {QStringLiteral("FNB"), QStringLiteral("250655")},
        {QStringLiteral("Nedbank"), QStringLiteral("198765")},
        {QStringLiteral("Standard Bank"), QStringLiteral("051001")},
        {QStringLiteral("TymeBank"), QStringLiteral("678910")},
        {QStringLiteral("Discovery Bank"), QStringLiteral("679000")},
        {QStringLiteral("Investec"), QStringLiteral("580105")},
        {QStringLiteral("African Bank"), QStringLiteral("430000")},
    };
    return banke;
}

bool Profiel::geldigePayShap(const QString &s)
{
    if (s.isEmpty())
        return true;
    // The whole text must match. The longest match is 30 + 1 + 20 = 51 characters, the length to
    // which ProfielStore::stoor cuts; a change here needs one there.
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9._+-]{3,30}(@[A-Za-z0-9.-]{2,20})?")));
    return re.match(s).hasMatch();
}

bool Profiel::geldigeBetaalskakel(const QString &s)
{
    if (s.isEmpty())
        return true;
    if (s.size() > 180)
        return false;
    // [^ \t\n\v\f\r]: ASCII white space only, whatever PCRE's \s would include.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(
        QStringLiteral("https://[A-Za-z0-9.-]+\\.[A-Za-z]{2,}(/[^ \\t\\n\\x0B\\f\\r]*)?")));
    // The host must end in a dot and at least two letters, and only a path may follow: a port, or
    // a query straight after the host, is refused.
    return re.match(s).hasMatch();
}

std::optional<QString> Profiel::skakelUit(const QStringList &reels)
{
    static const QRegularExpression re(QStringLiteral("https://[^ \\t\\n\\x0B\\f\\r]+"));
    for (const QString &reel : reels) {
        const auto m = re.match(reel);
        if (!m.hasMatch())
            continue;
        const QString skakel = m.captured(0);
        if (geldigeBetaalskakel(skakel))
            return skakel;
        // The first link found decides: when it is refused the search ends, and a link in a later
        // line does not take its place.
        return std::nullopt;
    }
    return std::nullopt;
}

size_t qHash(const Profiel &p, size_t seed)
{
    // Uses the same ten fields that operator== compares, so equal profiles hash alike.
    return qHashMulti(seed, p.naam, p.van, p.selfoon, p.bank, p.rekeninghouer, p.rekeningnommer, p.takkode, p.deelBank,
                      p.payshap, p.betaalskakel);
}

} // namespace brenvala
