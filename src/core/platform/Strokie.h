#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace brenvala {

// One person on the receipt: display texts only.
struct StrokiePersoon {
    QString naam;
    QString bedrag;
    bool betaal = false;
    QList<QPair<QString, QString>> items;

    friend bool operator==(const StrokiePersoon &, const StrokiePersoon &) = default;
};

// The receipt of a settled bill as shared in a picture: display texts only, already
// formatted in the language of the moment it was built.
struct Strokie {
    QString titel;
    QString onderskrif;
    QList<QPair<QString, QString>> opsomming;
    QPair<QString, QString> totaal;
    QList<StrokiePersoon> mense;
    QList<QString> betaal;

    friend bool operator==(const Strokie &, const Strokie &) = default;
};

} // namespace brenvala
