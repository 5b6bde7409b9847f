/*
 * Turns a receipt into plain text for sharing, and supplies the hashes and diagnostic texts of the
 * receipt types. The text is built row by row and trimmed at its end. The hashes pass a running
 * seed from field to field, with each person's hash folded into that of the receipt.
 */
#include "core/platform/Strokie.h"

#include "core/split/Diagnose.h"

namespace brenvala {

namespace {

// Space, line and paragraph separators and the controls tab to carriage return and
// U+001C to U+001F.
bool isWit(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= 0x09 && u <= 0x0D) || (u >= 0x1C && u <= 0x1F))
        return true;
    // The category also covers spaces outside ASCII, such as the no-break space U+00A0.
    const auto k = c.category();
    return k == QChar::Separator_Space || k == QChar::Separator_Line || k == QChar::Separator_Paragraph;
}

size_t hashPare(const QList<QPair<QString, QString>> &pare, size_t seed)
{
    // Each pair's hash seeds the next, so order counts; an empty list returns the seed unchanged.
    for (const auto &p : pare)
        seed = qHashMulti(seed, p.first, p.second);
    return seed;
}

} // namespace

QString alsTeks(const Strokie &s)
{
    QString t;
    const auto reel = [&t](const QString &r) { t += r + QLatin1Char('\n'); };
    reel(s.titel);
    reel(s.onderskrif);
    reel(QString());
    // A paid person "Ana" with amount "12.50" gives "Ana: 12.50 ✓".
    for (const StrokiePersoon &p : s.mense)
        reel(p.naam + QStringLiteral(": ") + p.bedrag + (p.betaal ? QStringLiteral(" \u2713") : QString()));
    reel(s.totaal.first + QStringLiteral(": ") + s.totaal.second);
    if (!s.betaal.isEmpty()) {
        reel(QString());
        for (const QString &b : s.betaal)
            reel(b);
    }
    // Every row ends in a newline, so at least the last one goes; blank payment rows at the end go
    // with it.
    qsizetype einde = t.size();
    while (einde > 0 && isWit(t[einde - 1]))
        --einde;
    t.truncate(einde);
    return t;
}

size_t qHash(const StrokiePersoon &p, size_t seed) noexcept
{
    return hashPare(p.items, qHashMulti(seed, p.naam, p.bedrag, p.betaal));
}

size_t qHash(const Strokie &s, size_t seed) noexcept
{
    // Only fields that the defaulted equality compares go in, so equal receipts hash equally.
    size_t h = hashPare(s.opsomming, qHashMulti(seed, s.titel, s.onderskrif));
    h = qHashMulti(h, s.totaal.first, s.totaal.second);
    for (const StrokiePersoon &p : s.mense)
        h = qHash(p, h);
    for (const QString &b : s.betaal)
        h = qHashMulti(h, b);
    return h;
}

QString toString(const StrokiePersoon &p)
{
    return diagnose::Rekord("StrokiePersoon")
        .veld("naam", p.naam)
        .veld("bedrag", p.bedrag)
        .veld("betaal", p.betaal)
        .veld("items", p.items)
        .klaar();
}

QString toString(const Strokie &s)
{
    return diagnose::Rekord("Strokie")
        .veld("titel", s.titel)
        .veld("onderskrif", s.onderskrif)
        .veld("opsomming", s.opsomming)
        .veld("totaal", s.totaal)
        .veld("mense", s.mense)
        .veld("betaal", s.betaal)
        .klaar();
}

} // namespace brenvala
