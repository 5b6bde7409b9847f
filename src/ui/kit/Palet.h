/*
 * Declares a value of nine colours and a flag that QML can read, and the two palettes made from
 * it. Code that holds a palette by reference shares the one static object, while a copy stands on
 * its own.
 */
#pragma once

#include <QColor>
#include <QHashFunctions>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brenvala::ui::kit {

// One palette of the app's named colours; a value, compared field by field.
class Palet
{
    Q_GADGET
    QML_VALUE_TYPE(palet)
    Q_PROPERTY(QColor papier MEMBER papier CONSTANT)
    Q_PROPERTY(QColor strokie MEMBER strokie CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor grys MEMBER grys CONSTANT)
    Q_PROPERTY(QColor lyn MEMBER lyn CONSTANT)
    Q_PROPERTY(QColor tamatie MEMBER tamatie CONSTANT)
    Q_PROPERTY(QColor tamatieSag MEMBER tamatieSag CONSTANT)
    Q_PROPERTY(QColor mosterd MEMBER mosterd CONSTANT)
    Q_PROPERTY(bool isDonker MEMBER isDonker CONSTANT)
    Q_PROPERTY(QColor opTamatie MEMBER opTamatie CONSTANT)

public:
    QColor papier;
    QColor strokie;
    QColor ink;
    QColor grys;
    QColor lyn;
    QColor tamatie;
    QColor tamatieSag;
    QColor mosterd;
    bool isDonker = false;
    // Stands after the flag, so an initialiser has the bool in ninth place and this colour last.
    QColor opTamatie;

    // Takes in a new field by itself, whereas toString and qHash name each field by hand.
    friend bool operator==(const Palet &, const Palet &) = default;

    // "Palet(papier=#fffbf6ee, ..., isDonker=false, opTamatie=#ffffffff)", for diagnostics.
    Q_INVOKABLE QString toString() const;
};

size_t qHash(const Palet &palet, size_t seed = 0) noexcept;

const Palet &ligPalet();
const Palet &donkerPalet();

} // namespace brenvala::ui::kit
