/*
 * Builds the export as one text: maak writes the header and then the sorted entries, each row
 * passing through ry, which escapes its cells with sel. The words follow the language at the time
 * of the call, while dates are formatted with Taal::EN. bytes then encodes the finished text for
 * sharing.
 */
#include "stores/GeskiedenisCsv.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/DatumTeks.h"
#include "core/split/Utf8.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace brenvala::GeskiedenisCsv {

namespace {

// Amount text: sign, whole rands, "." and two digits of cents.
QString rand(qint64 c)
{
    // Through unsigned so that the most negative amount has a magnitude.
    const quint64 abs = c < 0 ? 0 - static_cast<quint64>(c) : static_cast<quint64>(c);
    // Cents are padded to two digits: -1205 gives "-12.05", where an unpadded 5 would read as
    // fifty cents.
    return (c < 0 ? QStringLiteral("-") : QString()) + QString::number(abs / 100) + u'.'
        + QStringLiteral("%1").arg(abs % 100, 2, 10, QLatin1Char('0'));
}

// Basis points as a percentage without trailing zeros: 1000 gives "10", 1250 gives "12.5" and 1205
// gives "12.05".
QString persentasie(qint32 bp)
{
    // Widened first, because negating the lowest qint32 would overflow in 32 bits.
    const qint64 b = bp;
    const quint64 abs = b < 0 ? static_cast<quint64>(-b) : static_cast<quint64>(b);
    const QString teken = b < 0 ? QStringLiteral("-") : QString();
    if (abs % 100 == 0)
        return teken + QString::number(abs / 100);
    QString breuk = QStringLiteral("%1").arg(abs % 100, 2, 10, QLatin1Char('0'));
    // Whole percentages have returned above, so a digit other than zero remains and stops the
    // loop.
    while (breuk.endsWith(u'0'))
        breuk.chop(1);
    return teken + QString::number(abs / 100) + u'.' + breuk;
}

// The whole text must be a number: "-12.50", ".5" and "1e3" pass, "-1+2" does not.
bool isGetal(const QString &s)
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?")));
    return re.match(s).hasMatch();
}

QString sel(QString s)
{
    // A spreadsheet runs a cell that starts with one of these as a formula.
    if (!s.isEmpty()) {
        const QChar c = s[0];
        // Negative amounts start with "-" too; the number test keeps "-12.05" numeric, while
        // "=1+1" becomes "'=1+1".
        if ((c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r') && !isGetal(s))
            s.prepend(u'\'');
    }
    // Runs after the apostrophe is added, so that it lands inside the quotes. Inner quotes are
    // doubled before the outer pair goes on, or the outer pair would be doubled as well.
    if (s.contains(u',') || s.contains(u'"') || s.contains(u'\n') || s.contains(u'\r')) {
        s.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        s = u'"' + s + u'"';
    }
    return s;
}

QString ry(const QStringList &selle)
{
    QStringList uit;
    uit.reserve(selle.size());
    for (const QString &s : selle)
        uit << sel(s);
    return uit.join(u',');
}

QString jaNee(bool b)
{
    return b ? brenvala::tr(QStringLiteral("ja"), QStringLiteral("yes"))
             : brenvala::tr(QStringLiteral("nee"), QStringLiteral("no"));
}

} // namespace

QString maak(const QList<HistoryEntry> &entries, const std::optional<QString> &tydsone)
{
    const QString crlf = QStringLiteral("\r\n");
    QString uit;
    // Spreadsheet programs use this mark to recognise the file as UTF-8.
    uit += QChar(0xFEFF);
    // The order of these cells must match the row cells in the loop below.
    uit += ry({
        brenvala::tr(QStringLiteral("Datum"), QStringLiteral("Date")),
        brenvala::tr(QStringLiteral("Rol"), QStringLiteral("Role")),
        brenvala::tr(QStringLiteral("Gasheer"), QStringLiteral("Host")),
        brenvala::tr(QStringLiteral("My naam"), QStringLiteral("My name")),
        brenvala::tr(QStringLiteral("My deel (R)"), QStringLiteral("My share (R)")),
        brenvala::tr(QStringLiteral("Rekening (R)"), QStringLiteral("Bill (R)")),
        brenvala::tr(QStringLiteral("Brenvala %"), QStringLiteral("Tip %")),
        brenvala::tr(QStringLiteral("Mense"), QStringLiteral("People")),
        brenvala::tr(QStringLiteral("Afgehandel"), QStringLiteral("Settled")),
        brenvala::tr(QStringLiteral("Ek het betaal"), QStringLiteral("I paid")),
        brenvala::tr(QStringLiteral("Tafel-kode"), QStringLiteral("Table code")),
    });
    uit += crlf;

    // Sorts a copy, so the caller's list keeps its order; entries with equal dates stay in the
    // order they came.
    QList<HistoryEntry> gesorteer = entries;
    std::stable_sort(gesorteer.begin(), gesorteer.end(),
                     [](const HistoryEntry &a, const HistoryEntry &b) { return a.dateMillis > b.dateMillis; });
    const QString gasheer = brenvala::tr(QStringLiteral("gasheer"), QStringLiteral("host"));
    const QString gas = brenvala::tr(QStringLiteral("gas"), QStringLiteral("guest"));
    for (const HistoryEntry &e : gesorteer) {
        // An entry without a settlement gets empty tip and people cells, which keeps the later
        // columns in place.
        uit += ry({
            datumTeks(e.dateMillis, QStringLiteral("yyyy-MM-dd HH:mm"), Taal::EN, tydsone),
            e.rol == Rol::GASHEER ? gasheer : gas,
            e.hostName,
            e.myName,
            rand(e.myTotalCents),
            rand(e.billCents),
            e.settled ? persentasie(e.settled->tipBp) : QString(),
            e.settled ? QString::number(e.settled->people.size()) : QString(),
            jaNee(e.afgehandel),
            jaNee(e.ekBetaal),
            e.sessionId,
        });
        uit += crlf;
    }
    return uit;
}

QByteArray bytes(const QString &csv)
{
    return naUtf8(csv);
}

QString leerNaam()
{
    return brenvala::tr(QStringLiteral("brenvala-geskiedenis.csv"), QStringLiteral("brenvala-history.csv"));
}

QString titel()
{
    return brenvala::tr(QStringLiteral("Voer geskiedenis uit"), QStringLiteral("Export history"));
}

} // namespace brenvala::GeskiedenisCsv
