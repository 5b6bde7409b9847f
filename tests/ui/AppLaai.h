#pragma once

#include "QmlVas.h"
#include "ShellToets.h"

#include "ui/app/SkermTabel.h"

#include <QVariant>

namespace brenvala::test {

// Loads the app's root over the shell and stores of `f`, with the route table `skerms`; null
// where it did not load.
inline QQuickItem *laaiApp(QmlVas &toets, Foon &f, ui::app::SkermTabel &skerms)
{
    return toets.laai(QStringLiteral("App { anchors.fill: parent }"),
                      {{QStringLiteral("beheer"), QVariant::fromValue<QObject *>(f.app.get())},
                       {QStringLiteral("toestand"), QVariant::fromValue<QObject *>(&f.toestand)},
                       {QStringLiteral("skerms"), QVariant::fromValue<QObject *>(&skerms)}});
}

// The app's window content as the host lays it out: the root with its routes and the tour,
// the share panel and the toasts over it.
inline QQuickItem *laaiVenster(QmlVas &toets, Foon &f, ui::app::SkermTabel &skerms)
{
    return toets.laai(
        QStringLiteral(
            "Item { id: w; anchors.fill: parent\n"
            "  required property AppBeheer beheer; required property AppToestand toestand\n"
            "  required property SkermTabel skerms\n"
            "  App { id: app; anchors.fill: parent; beheer: w.beheer; toestand: w.toestand; skerms: w.skerms\n"
            "    toer: Component { EersteToer {} } }\n"
            "  DeelPaneelStrook { anchors.fill: parent; onder: app }\n"
            "  MeldingStrook { anchors.fill: parent } }"),
        {{QStringLiteral("beheer"), QVariant::fromValue<QObject *>(f.app.get())},
         {QStringLiteral("toestand"), QVariant::fromValue<QObject *>(&f.toestand)},
         {QStringLiteral("skerms"), QVariant::fromValue<QObject *>(&skerms)}});
}

} // namespace brenvala::test
