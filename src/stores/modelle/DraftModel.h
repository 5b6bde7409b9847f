#pragma once

#include "stores/DraftItem.h"
#include "stores/modelle/SleutelLysModel.h"

#include <QtQml/qqmlregistration.h>

namespace brenvala {

class SplitStore;

// The lines of the host's draft, one row per DraftItem in the draft's order, following
// the split store. A row's role says what the line's row shows and offers.
class DraftModel : public SleutelLysModel<DraftItem, qint64>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A draft model follows the app's split store.")

public:
    enum Rol {
        KeyRol = Qt::UserRole + 1,
        NameRol,
        PriceTextRol,
        QtyRol,
        AlmalRol,
        CentsRol,
        // The share-with-everyone switch is offered: the line is a positive amount.
        DeelbaarRol,
        // The line may be split into single units: two units or more.
        VerdeelbaarRol,
    };
    Q_ENUM(Rol)

    // The store must outlive the model.
    explicit DraftModel(SplitStore &store, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    qint64 sleutel(const DraftItem &ry) const override { return ry.key; }
    QVariant waarde(const DraftItem &ry, int rol) const override;
};

} // namespace brenvala
