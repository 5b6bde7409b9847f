/*
 * Gives the stores one shared idea of white space, cutting and equal names, with the white space
 * rules taken from Codec.
 */
#include "stores/Teks.h"

#include "core/split/Codec.h"
#include "core/split/Utf8.h"

namespace brenvala::teks {

bool isWit(QChar c)
{
    return Codec::isWitspasie(c.unicode());
}

QString trim(const QString &s)
{
    return Codec::trimWit(s).toString();
}

bool isBlank(const QString &s)
{
    // An empty text counts as blank.
    for (QChar c : s)
        if (!isWit(c))
            return false;
    return true;
}

QString sny(const QString &s, qsizetype n)
{
    return s.size() <= n ? s : snyUtf16(s, n);
}

bool naamGelyk(const QString &a, const QString &b)
{
    // Characters are compared one by one, so "ß" and "SS" are different names.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QChar x = a[i];
        const QChar y = b[i];
        if (x == y)
            continue;
        const QChar xu = x.toUpper();
        const QChar yu = y.toUpper();
        if (xu == yu || xu.toLower() == yu.toLower())
            continue;
        return false;
    }
    return true;
}

} // namespace brenvala::teks
