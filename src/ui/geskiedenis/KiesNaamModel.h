#pragma once

#include "core/split/SettledBill.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace brenvala::ui::geskiedenis {

class RyLys;

// "Who are you?": a received settlement names nobody the app knows as the user; one row
// per person, and a tap reports that person's name as the settlement spells it.
class KiesNaamModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")

    Q_PROPERTY(QString instruksie READ instruksie CONSTANT)
    Q_PROPERTY(QAbstractItemModel *mense READ mense CONSTANT)

public:
    explicit KiesNaamModel(const std::optional<SettledBill> &rekening, QObject *parent = nullptr);

    QString instruksie() const;
    QAbstractItemModel *mense() const;

    Q_INVOKABLE void terug() { emit terugGevra(); }
    Q_INVOKABLE void kies(const QString &naam) { emit gekies(naam); }

signals:
    void terugGevra();
    void gekies(const QString &naam);

private:
    QString m_gasheer;
    RyLys *m_mense;
};

} // namespace brenvala::ui::geskiedenis
