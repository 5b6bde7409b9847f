/*
 * Renders values as short text for diagnostics. The waarde overloads call one another for the
 * parts of a value, so nested containers come out in one string. A record type joins in through
 * its own toString, which can build the text with Rekord: one veld call per field, then klaar.
 */
#pragma once

// The diagnostic text form of records: Name(field=value, field=value).

#include "core/split/Plat.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <set>
#include <type_traits>

namespace brenvala::diagnose {

// Strings go in without quotes or escapes, so the output is for reading and cannot be parsed back
// reliably.
inline QString waarde(const QString &s)
{
    return s;
}
// As a plain function this wins over the integral template below, which would print 1 or 0.
inline QString waarde(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}
template <typename T>
requires std::is_integral_v<T> QString waarde(T v)
{
    return QString::number(v);
}
template <typename T>
QString waarde(const std::optional<T> &v)
{
    return v ? waarde(*v) : QStringLiteral("null");
}
// Declared ahead of the definitions because a template body sees only the overloads named before
// it, and argument lookup does not search this namespace for Qt or std types. Without these, a
// list of maps would not compile.
template <typename A, typename B>
QString waarde(const QPair<A, B> &paar);
template <typename T>
QString waarde(const QList<T> &lys);
template <typename T>
QString waarde(const std::set<T> &stel);
template <typename K, typename V>
QString waarde(const std::map<K, V> &kaart);
template <typename T>
QString waarde(const PlatStel<T> &stel);
template <typename K, typename V>
QString waarde(const PlatKaart<K, V> &kaart);

// Records provide toString(const T&) found by argument lookup.
template <typename T>
requires requires(const T &t)
{
    toString(t);
}
QString waarde(const T &t)
{
    return toString(t);
}

template <typename A, typename B>
QString waarde(const QPair<A, B> &paar)
{
    return QLatin1Char('(') + waarde(paar.first) + QStringLiteral(", ") + waarde(paar.second) + QLatin1Char(')');
}
template <typename T>
QString waarde(const QList<T> &lys)
{
    QStringList dele;
    for (const auto &v : lys)
        dele << waarde(v);
    return QLatin1Char('[') + dele.join(QStringLiteral(", ")) + QLatin1Char(']');
}
// Walks in key order, so equal sets give equal text.
template <typename T>
QString waarde(const std::set<T> &stel)
{
    QStringList dele;
    for (const auto &v : stel)
        dele << waarde(v);
    return QLatin1Char('[') + dele.join(QStringLiteral(", ")) + QLatin1Char(']');
}
template <typename K, typename V>
QString waarde(const std::map<K, V> &kaart)
{
    QStringList dele;
    for (const auto &[k, v] : kaart)
        dele << waarde(k) + QLatin1Char('=') + waarde(v);
    return QLatin1Char('{') + dele.join(QStringLiteral(", ")) + QLatin1Char('}');
}
// Same form as for std::set, so the text does not show which container a record uses.
template <typename T>
QString waarde(const PlatStel<T> &stel)
{
    QStringList dele;
    for (const auto &v : stel)
        dele << waarde(v);
    return QLatin1Char('[') + dele.join(QStringLiteral(", ")) + QLatin1Char(']');
}
template <typename K, typename V>
QString waarde(const PlatKaart<K, V> &kaart)
{
    QStringList dele;
    for (const auto &[k, v] : kaart)
        dele << waarde(k) + QLatin1Char('=') + waarde(v);
    return QLatin1Char('{') + dele.join(QStringLiteral(", ")) + QLatin1Char('}');
}

// Collects one record's text through chained calls: Rekord("P").veld("a", 1).veld("b",
// true).klaar() gives "P(a=1, b=true)".
class Rekord
{
public:
    explicit Rekord(const char *naam) : teks_(QLatin1String(naam) + QLatin1Char('(')) {}
    template <typename T>
    Rekord &veld(const char *naam, const T &v)
    {
        // The separator goes before every field but the first, so no trailing one needs removing
        // and a record without fields reads "P()".
        if (!eerste_)
            teks_ += QStringLiteral(", ");
        eerste_ = false;
        teks_ += QLatin1String(naam) + QLatin1Char('=') + waarde(v);
        return *this;
    }
    // Returns a closed copy and leaves teks_ open, so the object itself is unchanged.
    QString klaar() const { return teks_ + QLatin1Char(')'); }

private:
    QString teks_;
    bool eerste_ = true;
};

} // namespace brenvala::diagnose
