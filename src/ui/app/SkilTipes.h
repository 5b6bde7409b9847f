#pragma once

#include "shell/AppBeheer.h"
#include "shell/AppToestand.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

// The shell's types as the module's QML sees them: real types for qmllint and the QML
// compiler. The composition root makes the objects; QML only receives them.
namespace brenvala::ui {

struct AppBeheerQml {
    Q_GADGET
    QML_FOREIGN(brenvala::AppBeheer)
    QML_NAMED_ELEMENT(AppBeheer)
    QML_UNCREATABLE("made by the composition root")
};

struct AppToestandQml {
    Q_GADGET
    QML_FOREIGN(brenvala::AppToestand)
    QML_NAMED_ELEMENT(AppToestand)
    QML_UNCREATABLE("made by the composition root")
};

} // namespace brenvala::ui
