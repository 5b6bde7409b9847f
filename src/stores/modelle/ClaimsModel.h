#pragma once

#include "core/split/Claim.h"
#include "stores/modelle/SleutelLysModel.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace brenvala {

class SplitStore;

// One person row: the claim and what the row shows of it besides.
struct PersoonRy {
    Claim claim;
    QStringList itemNames;
    qint64 skattingCents = 0;
    bool betaal = false;
    bool operator==(const PersoonRy &) const = default;
};

// One person row of the hosted table per claim, in the store's order: who picked what,
// what their items come to and whether they are marked as paid. Follows the claims, the
// hosted bill and the paid marks of the split store.
class ClaimsModel : public SleutelLysModel<PersoonRy, QString>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A claims model follows the app's split store.")

public:
    enum Rol {
        PersonRol = Qt::UserRole + 1,
        // Picked item ids (positions in the hosted bill), ascending.
        ItemIdsRol,
        // The names of the picked items, in the same order.
        ItemNamesRol,
        ItemCountRol,
        // Nothing picked yet (a person added by name only).
        GeenKeusesRol,
        // Units taken per item id, for items of several units: a map of id text to units.
        AantalRol,
        // The estimate of the person's items as the table's settlement (no tip, no
        // rounding, no VAT added) computes it, in cents; 0 without a hosted bill.
        SkattingCentsRol,
        BetaalRol,
    };
    Q_ENUM(Rol)

    // The store must outlive the model.
    explicit ClaimsModel(SplitStore &store, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QString sleutel(const PersoonRy &ry) const override { return ry.claim.person; }
    QVariant waarde(const PersoonRy &ry, int rol) const override;

private:
    void herlaai();
    SplitStore &m_store;
};

} // namespace brenvala
