/*
 * Wraps each kind of preference read so that an exception becomes a logged line and a fallback:
 * the caller's default, false or no value. teksVorm instead tries one kind after another and logs
 * nothing.
 */
#include "stores/VeiligLees.h"

#include "stores/Logboek.h"

#include <exception>

namespace brenvala::veilig {

namespace {

void meld(const QString &sleutel, const std::exception &e)
{
    qCDebug(lcStoor) << "preference" << sleutel << "unreadable:" << e.what();
}

} // namespace

std::optional<QString> string(const Voorkeure &v, const QString &sleutel)
{
    try {
        return v.getString(sleutel, std::nullopt);
    } catch (const std::exception &e) {
        meld(sleutel, e);
        return std::nullopt;
    }
}

bool boolean(const Voorkeure &v, const QString &sleutel, bool verstek)
{
    try {
        return v.getBoolean(sleutel, verstek);
    } catch (const std::exception &e) {
        meld(sleutel, e);
        return verstek;
    }
}

qint32 int32(const Voorkeure &v, const QString &sleutel, qint32 verstek)
{
    try {
        return v.getInt(sleutel, verstek);
    } catch (const std::exception &e) {
        meld(sleutel, e);
        return verstek;
    }
}

qint64 int64(const Voorkeure &v, const QString &sleutel, qint64 verstek)
{
    try {
        return v.getLong(sleutel, verstek);
    } catch (const std::exception &e) {
        meld(sleutel, e);
        return verstek;
    }
}

// A failed lookup counts as absent.
bool contains(const Voorkeure &v, const QString &sleutel)
{
    try {
        return v.contains(sleutel);
    } catch (const std::exception &e) {
        meld(sleutel, e);
        return false;
    }
}

// Each read that throws hands over to the next kind, so a stored number 5 fails as text and comes
// back as "5".
std::optional<QString> teksVorm(const Voorkeure &v, const QString &sleutel)
{
    try {
        if (auto s = v.getString(sleutel, std::nullopt))
            return s;
        // An absent key must end here. Going on would reach the number reads, whose default of 0
        // would be written out as if it had been stored.
        return std::nullopt;
    } catch (const std::exception &) {
    }
    try {
        return QString::number(v.getLong(sleutel, 0));
    } catch (const std::exception &) {
    }
    try {
        return QString::number(v.getInt(sleutel, 0));
    } catch (const std::exception &) {
    }
    try {
        return v.getBoolean(sleutel, false) ? QStringLiteral("true") : QStringLiteral("false");
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

} // namespace brenvala::veilig
