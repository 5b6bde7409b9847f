/*
 * Filters a source model and appends computed roles to it. Numbers from m_eersteRol upward are
 * answered here by calling the matching entry of m_rolle with the source index; every other role
 * goes to the base proxy. The role numbers are fixed once, from the names the source has at
 * construction.
 */
#include "ui/kit/SifModel.h"

#include <algorithm>

namespace brenvala::ui::kit {

SifModel::SifModel(QAbstractItemModel *bron, Toets toets, QList<Rol> rolle, QObject *parent)
    : QSortFilterProxyModel(parent), m_toets(std::move(toets)), m_rolle(std::move(rolle))
{
    const auto name = bron->roleNames();
    int hoogste = Qt::UserRole;
    for (auto i = name.cbegin(); i != name.cend(); ++i)
        hoogste = std::max(hoogste, i.key());
    m_eersteRol = hoogste + 1;
    // Before the connect below, so that the proxy's own handler runs first and the mapping is
    // already refiltered when the lambda uses it.
    setSourceModel(bron);
    // The extra roles are worked out from the source's roles: whatever changed there may
    // change them too, so they are named in every change of a row.
    connect(bron, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &links, const QModelIndex &regs, const QList<int> &bronRolle) {
                // An empty list means every role, and the proxy passes that on itself.
                if (bronRolle.isEmpty() || m_rolle.isEmpty())
                    return;
                QList<int> ekstra;
                for (qsizetype i = 0; i < m_rolle.size(); ++i)
                    ekstra << m_eersteRol + int(i);
                // Row by row, since neighbours in the source may be filtered out or lie apart
                // here.
                for (int r = links.row(); r <= regs.row(); ++r) {
                    const QModelIndex i = mapFromSource(sourceModel()->index(r, 0));
                    if (i.isValid())
                        emit dataChanged(i, i, ekstra);
                }
            });
}

QHash<int, QByteArray> SifModel::roleNames() const
{
    QHash<int, QByteArray> name = sourceModel()->roleNames();
    for (qsizetype i = 0; i < m_rolle.size(); ++i)
        name.insert(m_eersteRol + int(i), m_rolle[i].naam);
    return name;
}

QVariant SifModel::data(const QModelIndex &indeks, int rol) const
{
    const qsizetype ekstra = rol - m_eersteRol;
    if (ekstra >= 0 && ekstra < m_rolle.size()) {
        if (!checkIndex(indeks, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        // Called without a check, so each Rol needs a callable `waarde`.
        return m_rolle[ekstra].waarde(mapToSource(indeks));
    }
    return QSortFilterProxyModel::data(indeks, rol);
}

void SifModel::verfris()
{
    invalidateFilter();
    // After the filter, so the range fits the rows that are left; with none, the last index would
    // be row -1.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

bool SifModel::filterAcceptsRow(int ry, const QModelIndex &ouer) const
{
    return !m_toets || m_toets(sourceModel()->index(ry, 0, ouer));
}

} // namespace brenvala::ui::kit
