#pragma once

#include <QByteArray>
#include <QList>
#include <QSortFilterProxyModel>

#include <functional>

namespace brenvala::ui::kit {

// The rows of a list model that pass a test, with extra roles worked out from each row:
// the texts a screen shows of a store's list model, without changing that model.
class SifModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using Toets = std::function<bool(const QModelIndex &bron)>;
    using Waarde = std::function<QVariant(const QModelIndex &bron)>;
    struct Rol {
        QByteArray naam;
        Waarde waarde;
    };

    // Extra roles get numbers above every role of `bron`; `toets` empty lets every row through.
    SifModel(QAbstractItemModel *bron, Toets toets, QList<Rol> rolle, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &indeks, int rol) const override;

    // The test or the extra roles read something else that changed: filter and tell again.
    void verfris();

protected:
    bool filterAcceptsRow(int ry, const QModelIndex &ouer) const override;

private:
    int m_eersteRol;
    Toets m_toets;
    QList<Rol> m_rolle;
};

} // namespace brenvala::ui::kit
