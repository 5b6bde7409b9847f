#include "stores/Profiel.h"

#include "core/geld/Taalstaat.h"
#include "stores/Teks.h"

#include <QHashFunctions>
#include <QRegularExpression>

namespace brenvala {

QString Profiel::volleNaam() const
{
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

QStringList Profiel::betaalReels(const QString& verwysing) const
{
    const QString bankNaam = bank == QStringLiteral("Ander") ? QString() : bank;
    if (!deelBank)
        return {};
    if (teks::isBlank(rekeningnommer) && teks::isBlank(selfoon) && teks::isBlank(payshap)
        && teks::isBlank(betaalskakel))
        return {};

    QStringList reels;
    const QString ontvanger = teks::isBlank(rekeninghouer) ? volleNaam() : rekeninghouer;
    if (teks::isBlank(ontvanger))
        reels << brenvala::tr(QStringLiteral("Betaal die gasheer"), QStringLiteral("Pay the host"));
    else
        reels << brenvala::tr(QStringLiteral("Betaal aan "), QStringLiteral("Pay ")) + ontvanger;

    if (!teks::isBlank(rekeningnommer)) {
        QStringList dele;
        if (!teks::isBlank(bankNaam))
            dele << bankNaam;
        dele << brenvala::tr(QStringLiteral("Rek "), QStringLiteral("Acc ")) + rekeningnommer;
        if (!teks::isBlank(takkode))
            dele << brenvala::tr(QStringLiteral("Tak "), QStringLiteral("Branch ")) + takkode;
        reels << dele.join(QStringLiteral(" \u00B7 "));
        reels << brenvala::tr(QStringLiteral("Verwysing: jou naam + "), QStringLiteral("Reference: your name + "))
                + verwysing;
    }
    if (!teks::isBlank(payshap))
        reels << QStringLiteral("PayShap: ") + payshap;
    if (!teks::isBlank(selfoon))
        reels << brenvala::tr(QStringLiteral("Selfoon (PayShap/e-Wallet): "), QStringLiteral("Cell (PayShap/e-Wallet): "))
                + selfoon;
    if (!teks::isBlank(betaalskakel))
        reels << brenvala::tr(QStringLiteral("Betaal aanlyn: "), QStringLiteral("Pay online: ")) + betaalskakel;
    return reels;
}

const QList<std::pair<QString, QString>>& Profiel::BANKE()
{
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

bool Profiel::geldigePayShap(const QString& s)
{
    if (s.isEmpty())
        return true;
    static const QRegularExpression re(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9._+-]{3,30}(@[A-Za-z0-9.-]{2,20})?")));
    return re.match(s).hasMatch();
}

bool Profiel::geldigeBetaalskakel(const QString& s)
{
    if (s.isEmpty())
        return true;
    if (s.size() > 180)
        return false;
    // [^ \t\n\v\f\r]: ASCII white space only, whatever PCRE's \s would include.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(
        QStringLiteral("https://[A-Za-z0-9.-]+\\.[A-Za-z]{2,}(/[^ \\t\\n\\x0B\\f\\r]*)?")));
    return re.match(s).hasMatch();
}

std::optional<QString> Profiel::skakelUit(const QStringList& reels)
{
    static const QRegularExpression re(QStringLiteral("https://[^ \\t\\n\\x0B\\f\\r]+"));
    for (const QString& reel : reels) {
        const auto m = re.match(reel);
        if (!m.hasMatch())
            continue;
        const QString skakel = m.captured(0);
        if (geldigeBetaalskakel(skakel))
            return skakel;
        return std::nullopt;
    }
    return std::nullopt;
}

size_t qHash(const Profiel& p, size_t seed)
{
    return qHashMulti(seed, p.naam, p.van, p.selfoon, p.bank, p.rekeninghouer, p.rekeningnommer,
                      p.takkode, p.deelBank, p.payshap, p.betaalskakel);
}

} // namespace brenvala
