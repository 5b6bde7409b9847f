#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace brenvala::ui::kit {

// The three looks of an enabled Knoppie.
namespace KnoppieStyl {
Q_NAMESPACE
QML_ELEMENT
enum Waarde { Ink, Tamatie, Lyn };
Q_ENUM_NS(Waarde)
} // namespace KnoppieStyl

} // namespace brenvala::ui::kit
