#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace brenvala::ui::oor {

// The privacy policy and terms of use as this build practises them: twelve titled
// sections, chosen for the current language on every call.
namespace Voorwaardes {

inline constexpr char DATUM[] = "2026-12-15";

// (title, text) pairs; bullets are "• " lines. `web` names the product web server (its
// host as the origin setting gives it), `epos` the developer's address, `maker` the
// developer's name.
QList<QPair<QString, QString>> afdelings(const QString &web, const QString &maker, const QString &epos);

} // namespace Voorwaardes

} // namespace brenvala::ui::oor
