/*
 * Offers the palette in force to QML and C++, one property for each colour. The getters read
 * through a single pointer, so a switch changes all colours together, and the shared signal
 * paletChanged makes the bindings on them evaluate again. Both fixed palettes can also be read,
 * whichever is in force.
 */
#pragma once

#include "ui/kit/Palet.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace brenvala::ui::kit {

// The colours of the palette in force. The theme root sets `donker`; without one
// everything sees the light palette.
class Kleur : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool donker READ donker WRITE setDonker NOTIFY paletChanged)
    Q_PROPERTY(brenvala::ui::kit::Palet palet READ palet NOTIFY paletChanged)
    Q_PROPERTY(QColor papier READ papier NOTIFY paletChanged)
    Q_PROPERTY(QColor strokie READ strokie NOTIFY paletChanged)
    Q_PROPERTY(QColor ink READ ink NOTIFY paletChanged)
    Q_PROPERTY(QColor grys READ grys NOTIFY paletChanged)
    Q_PROPERTY(QColor opTamatie READ opTamatie NOTIFY paletChanged)
    Q_PROPERTY(QColor lyn READ lyn NOTIFY paletChanged)
    Q_PROPERTY(QColor tamatie READ tamatie NOTIFY paletChanged)
    Q_PROPERTY(QColor tamatieSag READ tamatieSag NOTIFY paletChanged)
    Q_PROPERTY(QColor mosterd READ mosterd NOTIFY paletChanged)
    Q_PROPERTY(brenvala::ui::kit::Palet ligPalet READ ligPalet CONSTANT)
    Q_PROPERTY(brenvala::ui::kit::Palet donkerPalet READ donkerPalet CONSTANT)

public:
    // Made on the first call and never deleted, so the pointer may be kept.
    static Kleur *instance();
    static Kleur *create(QQmlEngine *, QJSEngine *);

    // Read from the palette itself, so the flag cannot disagree with the colours.
    bool donker() const { return m_palet->isDonker; }
    void setDonker(bool donker);
    // The reference stays with the palette in force at the call; it does not follow a later
    // switch.
    const Palet &palet() const { return *m_palet; }

    QColor papier() const { return m_palet->papier; }
    QColor strokie() const { return m_palet->strokie; }
    QColor ink() const { return m_palet->ink; }
    QColor grys() const { return m_palet->grys; }
    QColor opTamatie() const { return m_palet->opTamatie; }
    QColor lyn() const { return m_palet->lyn; }
    QColor tamatie() const { return m_palet->tamatie; }
    QColor tamatieSag() const { return m_palet->tamatieSag; }
    QColor mosterd() const { return m_palet->mosterd; }

    // The full qualification is needed: a bare ligPalet() would find this method and call itself
    // without end.
    static Palet ligPalet() { return brenvala::ui::kit::ligPalet(); }
    static Palet donkerPalet() { return brenvala::ui::kit::donkerPalet(); }

signals:
    void paletChanged();

private:
    Kleur() = default;
    // Never null, since setDonker stores only the addresses of the two palettes; the getters rely
    // on this.
    const Palet *m_palet = &brenvala::ui::kit::ligPalet();
};

} // namespace brenvala::ui::kit
