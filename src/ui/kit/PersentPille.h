#pragma once

#include "stores/modelle/SleutelLysModel.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace brenvala::ui::kit {

// A fixed row of percentage pills: each row a value in basis points (role `bp`) and its
// text (role `teks`, "12,5%").
class PersentPille : public SleutelLysModel<qint32, qint32>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the screen's model")

public:
    enum Rol { BpRol = Qt::UserRole + 1, TeksRol };
    Q_ENUM(Rol)

    explicit PersentPille(const QList<qint32> &bp, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    qint32 sleutel(const qint32 &bp) const override { return bp; }
    QVariant waarde(const qint32 &bp, int rol) const override;
};

} // namespace brenvala::ui::kit
