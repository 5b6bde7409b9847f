#pragma once

#include "QmlVas.h"
#include "ShellToets.h"

#include "ui/app/SkermTabel.h"

#include <QVariant>

namespace brenvala::test {

// Loads the app's root over the shell and stores of `f`, with the route table `skerms`; null
// where it did not load.
inline QQuickItem *laaiApp(QmlVas &toets, Foon &f, ui::SkermTabel &skerms)
{
    return toets.laai(QStringLiteral("App { anchors.fill: parent }"),
                      {{QStringLiteral("beheer"), QVariant::fromValue<QObject *>(f.app.get())},
                       {QStringLiteral("toestand"), QVariant::fromValue<QObject *>(&f.toestand)},
                       {QStringLiteral("skerms"), QVariant::fromValue<QObject *>(&skerms)}});
}

} // namespace brenvala::test
