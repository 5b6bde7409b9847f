#pragma once

#include "shell/Keuses.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The shell's home choices as QML enums: Modus.PRIVAAT, Modus.TAFEL; Uitleg.STANDAARD,
// Uitleg.KOMPAK, Uitleg.SAKREKENAAR (Qt 6.4 cannot register the shell's own enum
// namespace as a foreign one).
namespace brenvala::ui::tip {

namespace ModusQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(Modus)
enum Waarde { PRIVAAT = int(Modus::PRIVAAT), TAFEL = int(Modus::TAFEL) };
Q_ENUM_NS(Waarde)
} // namespace ModusQml

namespace UitlegQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(Uitleg)
enum Waarde {
    STANDAARD = int(Uitleg::STANDAARD),
    KOMPAK = int(Uitleg::KOMPAK),
    SAKREKENAAR = int(Uitleg::SAKREKENAAR),
};
Q_ENUM_NS(Waarde)
} // namespace UitlegQml

} // namespace brenvala::ui::tip
