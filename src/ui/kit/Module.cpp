#include "ui/kit/Module.h"

#include <QQmlEngine>

namespace brenvala::ui {

void voorberei(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

} // namespace brenvala::ui
