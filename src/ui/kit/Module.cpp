/*
 * Adds the resource import path to an engine and calls the installer of Toegang.
 */
#include "ui/kit/Module.h"

#include "ui/toegang/Toegang.h"

#include <QQmlEngine>

namespace brenvala::ui::kit {

void voorberei(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    toegang::Toegang::installeer();
}

} // namespace brenvala::ui::kit
