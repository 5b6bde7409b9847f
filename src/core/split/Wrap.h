#pragma once

#include <QtGlobal>

// Two's-complement sums for amounts that the app's own stored data leaves unbounded:
// well defined where a plain signed sum would be undefined behaviour.
namespace brenvala::wrap {

inline qint64 plus(qint64 a, qint64 b)
{
    return qint64(quint64(a) + quint64(b));
}
inline qint64 minus(qint64 a, qint64 b)
{
    return qint64(quint64(a) - quint64(b));
}
inline qint64 neg(qint64 a)
{
    return qint64(quint64(0) - quint64(a));
}
inline qint64 maal(qint64 a, qint64 b)
{
    return qint64(quint64(a) * quint64(b));
}

} // namespace brenvala::wrap
