#pragma once

#include "ui/oor/Vrystellings.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace brenvala::pakket {

// The head of the package's changelog entry.
struct VeranderingeKop {
    QString pakket; // the package's name
    QString weergawe; // the version packaged
    QString onderhouer; // "Name <address>"
    QDateTime datum; // when the package was made
};

// The Debian changelog of the package, from the app's own release notes: one entry for
// the version packaged, its release's notes first and those of every other release after
// them, each under its version; in English, every line within 79 columns.
QString debianVeranderinge(const QList<ui::oor::Vrystelling> &vrystellings, const VeranderingeKop &kop);

} // namespace brenvala::pakket
