#pragma once

#include "core/platform/Toestel.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace brenvala::ui::kit {

// The device services screens reach, set by the composition root; without one they are
// the core's default NulToestel over in-memory preferences.
class LocalToestel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString weergawe READ weergawe NOTIFY toestelChanged)
    Q_PROPERTY(int weergaweKode READ weergaweKode NOTIFY toestelChanged)
    Q_PROPERTY(QString beskrywing READ beskrywing NOTIFY toestelChanged)

public:
    static LocalToestel *instance();
    static LocalToestel *create(QQmlEngine *, QJSEngine *);

    // The services in force; `nuut` must outlive its use (nullptr restores the default).
    static void stel(Toestel *nuut);
    static Toestel &toestel();

    QString weergawe() const { return toestel().weergawe(); }
    int weergaweKode() const { return toestel().weergaweKode(); }
    QString beskrywing() const { return toestel().beskrywing(); }

    Q_INVOKABLE void toast(const QString &teks, bool lank = false) { toestel().toast(teks, lank); }
    Q_INVOKABLE void deelTeks(const QString &teks, const QString &titel) { toestel().deelTeks(teks, titel); }
    Q_INVOKABLE void kopieer(const QString &etiket, const QString &teks) { toestel().kopieer(etiket, teks); }
    // The clipboard's text, or null; call it only inside a paste action.
    Q_INVOKABLE QVariant leesKnipbord();
    Q_INVOKABLE bool maakSkakelOop(const QString &url) { return toestel().maakSkakelOop(url); }
    Q_INVOKABLE void epos(const QString &aan, const QString &onderwerp, const QString &teks)
    {
        toestel().epos(aan, onderwerp, teks);
    }

signals:
    void toestelChanged();

private:
    LocalToestel() = default;
};

} // namespace brenvala::ui::kit
