#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace brenvala::ui::oor {

// One open-source component of this build: name, maker, licence, and the start of the
// shared-library names by which the app links it (none: compiled in, or data).
struct Komponent {
    QString naam;
    QString maker;
    QString lisensie;
    QStringList biblioteke;
};

// A licence notice the components above require, shown in full.
struct Kennisgewing {
    QString titel;
    QString teks;
};

const QList<Komponent> &komponente();
const QList<Kennisgewing> &kennisgewings();

} // namespace brenvala::ui::oor
