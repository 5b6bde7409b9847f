#pragma once

#include <QObject>
#include <QString>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace brenvala::ui {

// The text of the current language, through the core's tr.
QString vertaal(QStringView af, QStringView en);

// The two languages, as QML sees them (Taal.AF, Taal.EN).
namespace Taal {
Q_NAMESPACE
QML_ELEMENT
enum Waarde { AF, EN };
Q_ENUM_NS(Waarde)
} // namespace Taal

// The current language for QML (Taal.AF or Taal.EN). Bindings take their texts from
// Kit.tr, which reads `huidige` so that they follow a change.
class Taalstaat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int huidige READ huidige WRITE setHuidige NOTIFY huidigeChanged)

public:
    static Taalstaat *instance();
    static Taalstaat *create(QQmlEngine *, QJSEngine *);

    int huidige() const;
    void setHuidige(int taal);

    Q_INVOKABLE QString tr(const QString &af, const QString &en) const;
    Q_INVOKABLE QString kode(int taal) const;

signals:
    void huidigeChanged();

private:
    Taalstaat();
};

} // namespace brenvala::ui
