#pragma once

#include "core/split/BillItem.h"
#include "stores/modelle/SleutelLysModel.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace brenvala {

class SplitStore;

// One item row of the hosted bill: the item and who has picked it.
struct TafelItemRy {
    qint32 id = 0;
    BillItem item;
    QStringList gekiesDeur;
    qint32 stuksGekies = 0;
    bool kiesbaar = false;
    bool onopgeeis = false;
    bool operator==(const TafelItemRy &) const = default;
};

// The items of the hosted bill in the bill's order, with who has picked each: the host
// table's sections of items not picked yet and items shared by everyone read it. Empty
// while no bill is hosted. Follows the hosted bill and the claims of the split store.
class HostItemsModel : public SleutelLysModel<TafelItemRy, qint32>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A host items model follows the app's split store.")

public:
    enum Rol {
        // The item's position in the hosted bill.
        IdRol = Qt::UserRole + 1,
        NameRol,
        CentsRol,
        QtyRol,
        AlmalRol,
        // Can be picked by one person: a positive amount, not shared by everyone.
        KiesbaarRol,
        // The people whose claims hold the item, in the claims' order.
        GekiesDeurRol,
        // Units of the item picked by all claims together.
        StuksGekiesRol,
        // Units not picked yet (the quantity less the units picked, never below 0).
        StuksOorRol,
        // The table's settlement counts the item as nobody's yet.
        OnopgeeisRol,
    };
    Q_ENUM(Rol)

    // The store must outlive the model.
    explicit HostItemsModel(SplitStore &store, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    qint32 sleutel(const TafelItemRy &ry) const override { return ry.id; }
    QVariant waarde(const TafelItemRy &ry, int rol) const override;

private:
    void herlaai();
    SplitStore &m_store;
};

} // namespace brenvala
