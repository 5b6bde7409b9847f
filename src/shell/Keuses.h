#pragma once

#include <QObject>
#include <QString>

#include <optional>

// The root screen's choices the shell keeps: the home mode, the private-mode layout and
// the theme. QML names them as Modus and Uitleg (ui/tip/TuisKeuseQml.h) and TemaKeuse
// (ui/kit/TemaStaat.h).
namespace brenvala::tuiskeuse {
Q_NAMESPACE
enum class Modus { PRIVAAT, TAFEL };
Q_ENUM_NS(Modus)
enum class Uitleg { STANDAARD, KOMPAK, SAKREKENAAR };
Q_ENUM_NS(Uitleg)
// The theme: follow the desktop, always light, always dark.
enum class TemaKeuse { STELSEL, LIG, DONKER };
Q_ENUM_NS(TemaKeuse)
} // namespace brenvala::tuiskeuse

namespace brenvala {

using tuiskeuse::Modus;
using tuiskeuse::TemaKeuse;
using tuiskeuse::Uitleg;

// The constant's name, as stored.
QString naam(Modus m);
QString naam(Uitleg u);
QString naam(TemaKeuse t);
// The constant whose name equals the text exactly; none for anything else.
[[nodiscard]] std::optional<Modus> modusVanNaam(const std::optional<QString> &naam);
[[nodiscard]] std::optional<Uitleg> uitlegVanNaam(const std::optional<QString> &naam);
[[nodiscard]] std::optional<TemaKeuse> temaVanNaam(const std::optional<QString> &naam);
// The constants the general settings name as their defaults.
Modus verstekModus();
Uitleg verstekUitleg();
TemaKeuse verstekTema();

} // namespace brenvala
