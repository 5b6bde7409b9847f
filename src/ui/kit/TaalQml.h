#pragma once

#include "core/geld/Taal.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace brenvala::ui::kit {

// The text of the current language, through the core's tr.
QString vertaal(QStringView af, QStringView en);

// The core's languages as QML enums: Taal.AF, Taal.EN (Qt 6.4 cannot register the
// core's own enum namespace as a foreign one).
namespace TaalQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(Taal)
enum Waarde { AF = int(geld::Taal::AF), EN = int(geld::Taal::EN) };
Q_ENUM_NS(Waarde)
} // namespace TaalQml

// The core's current language (brenvala::Taalstaat) for QML, as the singleton Taalstaat:
// `huidige` is Taal.AF or Taal.EN. Bindings take their texts from Kit.tr, which reads
// `huidige` so that they follow a change.
class TaalstaatQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Taalstaat)
    QML_SINGLETON
    Q_PROPERTY(int huidige READ huidige WRITE setHuidige NOTIFY huidigeChanged)

public:
    static TaalstaatQml *instance();
    static TaalstaatQml *create(QQmlEngine *, QJSEngine *);

    int huidige() const;
    void setHuidige(int taal);

    Q_INVOKABLE QString tr(const QString &af, const QString &en) const;
    Q_INVOKABLE QString kode(int taal) const;

signals:
    void huidigeChanged();

private:
    TaalstaatQml();
};

} // namespace brenvala::ui::kit
