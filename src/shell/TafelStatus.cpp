#include "shell/TafelStatus.h"

namespace brenvala {

namespace {

QString ofNull(const std::optional<QString> &s)
{
    return s ? *s : QStringLiteral("null");
}

QVariant ofNullWaarde(const std::optional<QString> &s)
{
    return s ? QVariant(*s) : QVariant();
}

std::optional<QString> teksOfNiks(const QVariantMap &kaart, const QString &sleutel)
{
    const QVariant w = kaart.value(sleutel);
    if (!w.isValid() || w.isNull())
        return std::nullopt;
    return w.toString();
}

} // namespace

QString TafelStatus::teks() const
{
    return QStringLiteral("TafelStatus(gasheerItems=%1, gasheerTotaal=%2, gasheerKode=%3, keuses=%4, gasVan=%5, "
                          "gasKode=%6, gasGekies=%7)")
        .arg(gasheerItems)
        .arg(gasheerTotaal)
        .arg(ofNull(gasheerKode))
        .arg(keuses)
        .arg(ofNull(gasVan), ofNull(gasKode))
        .arg(gasGekies);
}

QVariantMap TafelStatus::kaart() const
{
    return {
        {QStringLiteral("gasheerItems"), gasheerItems},
        {QStringLiteral("gasheerTotaal"), gasheerTotaal},
        {QStringLiteral("gasheerKode"), ofNullWaarde(gasheerKode)},
        {QStringLiteral("keuses"), keuses},
        {QStringLiteral("gasVan"), ofNullWaarde(gasVan)},
        {QStringLiteral("gasKode"), ofNullWaarde(gasKode)},
        {QStringLiteral("gasGekies"), gasGekies},
    };
}

TafelStatus TafelStatus::vanKaart(const QVariantMap &kaart)
{
    TafelStatus s;
    s.gasheerItems = kaart.value(QStringLiteral("gasheerItems"), 0).toInt();
    s.gasheerTotaal = kaart.value(QStringLiteral("gasheerTotaal"), 0).toLongLong();
    s.gasheerKode = teksOfNiks(kaart, QStringLiteral("gasheerKode"));
    s.keuses = kaart.value(QStringLiteral("keuses"), 0).toInt();
    s.gasVan = teksOfNiks(kaart, QStringLiteral("gasVan"));
    s.gasKode = teksOfNiks(kaart, QStringLiteral("gasKode"));
    s.gasGekies = kaart.value(QStringLiteral("gasGekies"), 0).toInt();
    return s;
}

} // namespace brenvala
