#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace brenvala::ui::kit {

// The spoken form of a label: pictographs, emoji and their joiners removed, and the
// words joined by single spaces.
QString sonderEmoji(const QString &s);

class Spraak : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Spraak *create(QQmlEngine *, QJSEngine *);
    Q_INVOKABLE QString sonderEmoji(const QString &s) const { return brenvala::ui::kit::sonderEmoji(s); }
};

} // namespace brenvala::ui::kit
