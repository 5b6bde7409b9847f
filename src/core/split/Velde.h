#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <stdexcept>

// Reading and writing the fields of a share-message record.
namespace brenvala::velde {

// Field i of a split record; a missing one fails the decode.
inline QStringView veld(const QList<QStringView> &velde, qsizetype i)
{
    if (i >= velde.size())
        throw std::out_of_range("veld");
    return velde[i];
}

// A number as the codes write it: plain decimal digits.
inline QString getal(qint64 v)
{
    return QString::number(v);
}

} // namespace brenvala::velde
