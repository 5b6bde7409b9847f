#include "ui/oor/TeksRyeModel.h"

#include "core/geld/Taalstaat.h"

namespace brenvala::ui::oor {

// The rows come from the member m_bron, not from the parameter, which has already been moved from.
// This relies on m_bron being declared before m_rye in the class, as members are initialised in
// declaration order. An empty `bron` throws here.
TeksRyeModel::TeksRyeModel(QByteArrayList rolle, Bron bron, QObject *parent)
    : QAbstractListModel(parent), m_rolle(std::move(rolle)), m_bron(std::move(bron)), m_rye(m_bron())
{
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &TeksRyeModel::herlees);
}

void TeksRyeModel::herlees()
{
    // The old size is kept so that countChanged goes out only when the number of rows differs, and
    // only after the reset has ended, when count() already gives the new value.
    const qsizetype voor = m_rye.size();
    beginResetModel();
    m_rye = m_bron();
    endResetModel();
    if (m_rye.size() != voor)
        emit countChanged();
}

int TeksRyeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rye.size());
}

QVariant TeksRyeModel::data(const QModelIndex &index, int role) const
{
    // Rejects a row beyond the end as well as a child index, so the at() below is reached only
    // with an existing row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int kolom = role - Qt::UserRole;
    const QStringList &ry = m_rye.at(index.row());
    // Qt::DisplayRole lies below Qt::UserRole and would give a negative column, so it is answered
    // before the range check. It yields the first text, or an empty string for an empty row.
    if (role == Qt::DisplayRole)
        return ry.value(0);
    // A row may be shorter than the list of roles: with two texts, role Qt::UserRole + 2 gives
    // column 2 and an invalid QVariant.
    if (kolom < 0 || kolom >= ry.size())
        return {};
    return ry.at(kolom);
}

// This replaces Qt's default names, so QML sees only the names from m_rolle. The numbering must
// stay the mirror of the subtraction in data().
QHash<int, QByteArray> TeksRyeModel::roleNames() const
{
    QHash<int, QByteArray> uit;
    for (int i = 0; i < m_rolle.size(); ++i)
        uit.insert(Qt::UserRole + i, m_rolle.at(i));
    return uit;
}

} // namespace brenvala::ui::oor
