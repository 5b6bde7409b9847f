#pragma once

#include <QHashFunctions>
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

// The receipt as plain text, for sharing when no picture can be made: the headings, an
// empty line, one line per person ("name: amount", " ✓" when paid), the total row and,
// when there are any, an empty line and the payment lines; white space at the very end
// trimmed. Summary and item rows are left out.
QString alsTeks(const Strokie &s);

size_t qHash(const StrokiePersoon &p, size_t seed = 0) noexcept;
size_t qHash(const Strokie &s, size_t seed = 0) noexcept;
QString toString(const StrokiePersoon &p);
QString toString(const Strokie &s);

} // namespace brenvala
