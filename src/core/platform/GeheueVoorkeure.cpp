/*
 * Keeps preferences in a map in memory, each key holding one value of several possible types. The
 * typed getters read through `lees`, which returns the default for a missing or empty entry and
 * throws TipeFout for a value of another type. Changes go in through `voerUit`.
 */
#include "core/platform/GeheueVoorkeure.h"

namespace brenvala {

template <typename T>
T GeheueVoorkeure::lees(const QString &sleutel, T verstek) const
{
    const auto it = m_inskrywings.constFind(sleutel);
    if (it == m_inskrywings.cend() || std::holds_alternative<std::monostate>(*it))
        return verstek;
    // The type must match exactly: a value stored as qint32 is not widened for `getLong` but
    // throws.
    if (const T *waarde = std::get_if<T>(&*it))
        return *waarde;
    throw TipeFout("voorkeur van 'n ander soort: " + sleutel.toStdString());
}

std::optional<QString> GeheueVoorkeure::getString(const QString &sleutel, const std::optional<QString> &verstek) const
{
    const auto it = m_inskrywings.constFind(sleutel);
    // Absence is tested here because the default may itself be nothing, which `lees<QString>`
    // cannot return. The empty string passed below is therefore not used as a result.
    if (it == m_inskrywings.cend() || std::holds_alternative<std::monostate>(*it))
        return verstek;
    return lees<QString>(sleutel, QString());
}

bool GeheueVoorkeure::getBoolean(const QString &sleutel, bool verstek) const
{
    return lees(sleutel, verstek);
}
qint32 GeheueVoorkeure::getInt(const QString &sleutel, qint32 verstek) const
{
    return lees(sleutel, verstek);
}
qint64 GeheueVoorkeure::getLong(const QString &sleutel, qint64 verstek) const
{
    return lees(sleutel, verstek);
}

bool GeheueVoorkeure::contains(const QString &sleutel) const
{
    // An entry without a value counts as present here, although the getters return their default
    // for it.
    return m_inskrywings.contains(sleutel);
}

QSet<QString> GeheueVoorkeure::sleutels() const
{
    QSet<QString> stel;
    stel.reserve(m_inskrywings.size());
    for (auto it = m_inskrywings.cbegin(); it != m_inskrywings.cend(); ++it)
        stel.insert(it.key());
    return stel;
}

bool GeheueVoorkeure::voerUit(const QList<Verandering> &veranderings)
{
    // Changes apply in list order, so the last one for a key wins.
    for (const Verandering &v : veranderings) {
        if (v.soort == Verandering::Soort::Verwyder)
            m_inskrywings.remove(v.sleutel);
        else
            m_inskrywings.insert(v.sleutel, v.waarde);
    }
    return true;
}

} // namespace brenvala
