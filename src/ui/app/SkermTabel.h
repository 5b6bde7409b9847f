#pragma once

#include "shell/Roetes.h"
#include "ui/skerm/SkermBronne.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace brenvala::ui::app {

// Which screen each kind of route shows: its QML file in the module and the factory of
// its model (beside the model, in the screen's folder). A screen declares `required
// property <Model> model`; the root screen creates it from here with the model made for
// its own route. A kind without a row has no screen yet and falls back home.
class SkermTabel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

public:
    // Makes the model of a page showing `roete`, owned by `ouer` (the page).
    using Fabriek = std::function<QObject *(const RoeteTreffer &roete, QObject *ouer)>;
    struct Ry {
        roete::Soort soort;
        QString leer; // relative to the module, e.g. "tip/TipScreen.qml"
        Fabriek model;
    };

    explicit SkermTabel(QList<Ry> rye, QObject *parent = nullptr);

    // The app's screens, their models made from `bronne` by their factories.
    static QList<Ry> standaard(const skerm::SkermBronne &bronne);

    const QList<Ry> &rye() const { return m_rye; }
    const Ry *ry(roete::Soort soort) const;

    // The screen file of a route; empty when its kind has no screen.
    Q_INVOKABLE QUrl bron(const QString &roete) const;
    // A new model for a page showing `roete`, owned by `ouer`; null without a screen.
    Q_INVOKABLE QObject *maakModel(const QString &roete, QObject *ouer) const;

    // Where the module's files are.
    static QUrl moduleUrl(const QString &leer);

private:
    QList<Ry> m_rye;
};

} // namespace brenvala::ui::app
