#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace brenvala::ui::oor {

// One release note: its version as shown and its bullets as (Afrikaans, English) pairs.
struct Vrystelling {
    QString weergawe;
    QList<QPair<QString, QString>> punte;

    // The bullets in the current language.
    QStringList punteNou() const;
    friend bool operator==(const Vrystelling &, const Vrystelling &) = default;
};

// The built-in release notes, newest first; the product web server is named by the
// origin in force.
const QList<Vrystelling> &vrystellings();

} // namespace brenvala::ui::oor
