#pragma once

#include <QString>
#include <QStringList>

namespace brenvala::Kortpad {

// The reverse-domain namespace in front of every quick-action id.
inline const QString NAAMRUIMTE = QStringLiteral("za.brenvala");

inline const QString SAKREKENAAR = NAAMRUIMTE + QStringLiteral(".kortpad.SAKREKENAAR");
inline const QString SKANDEER = NAAMRUIMTE + QStringLiteral(".kortpad.SKANDEER");
inline const QString SLUIT_AAN = NAAMRUIMTE + QStringLiteral(".kortpad.SLUIT_AAN");
inline const QStringList ALMAL = {SAKREKENAAR, SKANDEER, SLUIT_AAN};

} // namespace brenvala::Kortpad
