#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace brenvala::ui::kit {

// The on-screen keyboard as the screens need it, typed for the QML compiler (Qt 6.4
// gives Qt.inputMethod no type): the height it covers at the window's foot while it
// shows, and a way to put it away.
class Sleutelbord : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double hoogte READ hoogte NOTIFY hoogteChanged FINAL)

public:
    static Sleutelbord *create(QQmlEngine *, QJSEngine *);

    // 0 while the keyboard is hidden.
    double hoogte() const;
    Q_INVOKABLE void versteek() const;

signals:
    void hoogteChanged();

private:
    Sleutelbord();
};

} // namespace brenvala::ui::kit
