#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>

// Share links: "https://" + host of the product web origin + "/t#" + a message code.
namespace brenvala::Skakel {

inline constexpr QLatin1String PAD{"/t"};

// The host (and port, when not the scheme's own) of the product web origin in force.
QString gasheer();

// The share link for a code; the code goes unchanged into the fragment.
QString van(QStringView kode);

// True when uri begins with "https://" + gasheer() + PAD, an optional "/", then "#",
// ignoring case. What follows "#" is not looked at.
bool isOns(QStringView uri);

} // namespace brenvala::Skakel
