/*
 * Registers the shell's classes with the QML module from outside, so their own headers need no QML
 * macros for it. Each struct is a carrier for registration macros and has no data or behaviour of
 * its own.
 */
#pragma once

#include "shell/AppBeheer.h"
#include "shell/AppToestand.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

// The shell's types as the module's QML sees them: real types for qmllint and the QML
// compiler. The shell makes the objects; QML only receives them.
namespace brenvala::ui::app {

// Q_GADGET makes moc process the struct, and QML_FOREIGN points the registration at the real
// class. QML knows it by the named element, without the Qml ending.
struct AppBeheerQml {
    Q_GADGET
    QML_FOREIGN(brenvala::AppBeheer)
    QML_NAMED_ELEMENT(AppBeheer)
    QML_UNCREATABLE("made by the shell")
};

struct AppToestandQml {
    Q_GADGET
    QML_FOREIGN(brenvala::AppToestand)
    QML_NAMED_ELEMENT(AppToestand)
    QML_UNCREATABLE("made by the shell")
};

struct DialoogRyQml {
    Q_GADGET
    QML_FOREIGN(brenvala::DialoogRy)
    QML_NAMED_ELEMENT(DialoogRy)
    QML_UNCREATABLE("made by the shell")
};

struct DialoogAntwoordeQml {
    Q_GADGET
    QML_FOREIGN(brenvala::DialoogAntwoorde)
    QML_NAMED_ELEMENT(DialoogAntwoorde)
    QML_UNCREATABLE("made by the shell")
};

struct NavigasieQml {
    Q_GADGET
    QML_FOREIGN(brenvala::Navigasie)
    QML_NAMED_ELEMENT(Navigasie)
    QML_UNCREATABLE("made by the shell")
};

struct OngedaanAanbodQml {
    Q_GADGET
    QML_FOREIGN(brenvala::OngedaanAanbod)
    QML_NAMED_ELEMENT(OngedaanAanbod)
    QML_UNCREATABLE("made by the shell")
};

struct ToerQml {
    Q_GADGET
    QML_FOREIGN(brenvala::Toer)
    QML_NAMED_ELEMENT(Toer)
    QML_UNCREATABLE("made by the shell")
};

// As with the other types here, creating one in QML fails with the given text, while properties
// and parameters may still use the type.
struct WortelInstellingsQml {
    Q_GADGET
    QML_FOREIGN(brenvala::WortelInstellings)
    QML_NAMED_ELEMENT(WortelInstellings)
    QML_UNCREATABLE("made by the shell")
};

} // namespace brenvala::ui::app
