#pragma once

#include "ui/tip/TipUitslag.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace brenvala::tip {

// The tip screen's texts for QML. Calls that give language-dependent text take the
// current language (Taalstaat.huidige) as an argument, so that a binding follows it.
class TipTeksBron : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TipTeks)
    QML_SINGLETON
    Q_PROPERTY(QVariantList vooraf READ vooraf CONSTANT)

public:
    static TipTeksBron *create(QQmlEngine *, QJSEngine *);

    QVariantList vooraf() const;

    Q_INVOKABLE QString persent(int bp) const;
    Q_INVOKABLE QString bedrag(qint64 cents) const;
    // The label of the rounding entry at `indeks` (0..3).
    Q_INVOKABLE QString rondLabel(int indeks, int taal) const;
    // {titel, totaalEtiket, totaalBedrag, meerMense, betaalKop, elkeen, tipPerPersoon};
    // the rows above the total are a StrokieRyModel.
    Q_INVOKABLE QVariantMap strokie(const brenvala::tip::TipUitslag &uitslag, int gekoseTip, int taal) const;
    Q_INVOKABLE QString deelTeks(const brenvala::tip::TipUitslag &uitslag) const;
    // The bill field's filter: {aanvaar, teks, kursor}.
    Q_INVOKABLE QVariantMap filtreer(const QString &teks, int kursor) const;

private:
    TipTeksBron() = default;
};

} // namespace brenvala::tip
