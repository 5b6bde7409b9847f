#pragma once

#include <QObject>
#include <QString>

#include <optional>

// The two interface languages and the platforms the shared code tells apart.
// They live in a small meta namespace so that QML can read them as enums.
namespace brenvala::geld {
Q_NAMESPACE

enum class Taal { AF, EN };
Q_ENUM_NS(Taal)

// LINUX is the desktop host this build runs on.
enum class Stelsel { ANDROID, IOS, LINUX };
Q_ENUM_NS(Stelsel)

} // namespace brenvala::geld

namespace brenvala {

using geld::Stelsel;
using geld::Taal;

inline constexpr Taal ALLE_TALE[] = {Taal::AF, Taal::EN};

// The code stored under "taal" and used as the language part of a locale.
QString kode(Taal taal);
// The language's own name, the same in both languages.
QString naam(Taal taal);
// The entry whose code equals k exactly; AF for anything else.
Taal taalVanKode(const std::optional<QString> &k);

QString naam(Stelsel stelsel);

} // namespace brenvala
