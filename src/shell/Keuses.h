#pragma once

#include <QObject>
#include <QString>

#include <optional>

// The home settings the shell keeps: the home mode and the private-mode layout. QML
// names them as Modus and Uitleg (ui/tip/TuisKeuseQml.h).
namespace brenvala::tuiskeuse {
Q_NAMESPACE
enum class Modus { PRIVAAT, TAFEL };
Q_ENUM_NS(Modus)
enum class Uitleg { STANDAARD, KOMPAK, SAKREKENAAR };
Q_ENUM_NS(Uitleg)
} // namespace brenvala::tuiskeuse

namespace brenvala {

using tuiskeuse::Modus;
using tuiskeuse::Uitleg;

// The constant's name, as stored.
QString naam(Modus m);
QString naam(Uitleg u);
// The constant whose name equals the text exactly; none for anything else.
[[nodiscard]] std::optional<Modus> modusVanNaam(const std::optional<QString> &naam);
[[nodiscard]] std::optional<Uitleg> uitlegVanNaam(const std::optional<QString> &naam);
// The constants the general settings name as their defaults.
Modus verstekModus();
Uitleg verstekUitleg();

// Theme choices, stored by name in the general settings (the kit turns the name into its
// palette).
inline const QString TEMA_STELSEL = QStringLiteral("STELSEL");
inline const QString TEMA_LIG = QStringLiteral("LIG");
inline const QString TEMA_DONKER = QStringLiteral("DONKER");
// The stored name when it names a theme choice; the settings' default otherwise.
QString temaVanNaam(const std::optional<QString> &naam);

} // namespace brenvala
