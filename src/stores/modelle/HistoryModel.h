#pragma once

#include "stores/HistoryEntry.h"
#include "stores/modelle/SleutelLysModel.h"

#include <QtQml/qqmlregistration.h>

namespace brenvala {

class HistoryStore;

// The bills of the history, newest first as the store keeps them, one row per entry
// with what its card shows; follows the history store.
class HistoryModel : public SleutelLysModel<HistoryEntry, QString>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A history model follows the app's history store.")

public:
    enum Rol {
        IdRol = Qt::UserRole + 1,
        SessionIdRol,
        GasheerRol,
        HostNameRol,
        // The avatar letter: the host name's first code point upper-cased; empty for none.
        VoorletterRol,
        DateMillisRol,
        MyNameRol,
        MyTotalCentsRol,
        BillCentsRol,
        AfgehandelRol,
        EkBetaalRol,
    };
    Q_ENUM(Rol)

    // The store must outlive the model.
    explicit HistoryModel(HistoryStore &store, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QString sleutel(const HistoryEntry &ry) const override { return ry.id(); }
    QVariant waarde(const HistoryEntry &ry, int rol) const override;
};

} // namespace brenvala
