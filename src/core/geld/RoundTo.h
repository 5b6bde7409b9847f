#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace brenvala {

// Step to which the amount per person is rounded up. The entry names are persisted.
enum class RoundTo { NONE, R1, R5, R10 };

inline constexpr std::array<RoundTo, 4> ALLE_ROUNDTO = {RoundTo::NONE, RoundTo::R1, RoundTo::R5, RoundTo::R10};

qint64 cents(RoundTo r);
// "Geen"/"None", "R1", "R5", "R10" in the current language.
QString label(RoundTo r);
// The entry name: "NONE", "R1", "R5", "R10".
QString naam(RoundTo r);
[[nodiscard]] std::optional<RoundTo> roundToVanNaam(const QString &naam);

} // namespace brenvala
