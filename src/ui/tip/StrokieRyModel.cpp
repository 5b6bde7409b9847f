/*
 * Serves the receipt rows to a list view and turns a change of input into insert, remove and
 * change signals instead of a reset. The setters share one path: drop an equal value, store and
 * signal a new one, then let herbou build fresh rows with strokie and match them to m_rye by kind.
 * rowCount and data read m_rye, so each change to it must be announced to the view.
 */
#include "ui/tip/StrokieRyModel.h"

namespace brenvala::ui::tip {

StrokieRyModel::StrokieRyModel(QObject *parent) : QAbstractListModel(parent)
{
    m_rye = strokie(m_uitslag.resultaat(), m_tip).rye;
}

int StrokieRyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rye.size());
}

QVariant StrokieRyModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const StrokieRy &ry = m_rye.at(index.row());
    switch (role) {
    case SoortRol:
        return ry.soort == StrokieRy::Soort::Lyn ? Lyn : ry.soort == StrokieRy::Soort::BtwNota ? Nota : Afrond;
    case EtiketRol:
    case Qt::DisplayRole:
        return ry.etiket;
    case BedragRol:
        return ry.bedrag;
    default:
        return {};
    }
}

QHash<int, QByteArray> StrokieRyModel::roleNames() const
{
    return {{SoortRol, "soort"}, {EtiketRol, "etiket"}, {BedragRol, "bedrag"}};
}

void StrokieRyModel::setUitslag(const TipUitslag &uitslag)
{
    if (uitslag == m_uitslag)
        return;
    m_uitslag = uitslag;
    emit uitslagChanged();
    herbou();
}

void StrokieRyModel::setTip(int tip)
{
    if (tip == m_tip)
        return;
    m_tip = tip;
    emit tipChanged();
    herbou();
}

// The value is not passed to strokie, whose texts come in the language current at the call; a new
// one only triggers the rebuild.
void StrokieRyModel::setTaal(int taal)
{
    if (taal == m_taal)
        return;
    m_taal = taal;
    emit taalChanged();
    herbou();
}

void StrokieRyModel::herbou()
{
    QList<StrokieRy> nuut = strokie(m_uitslag.resultaat(), m_tip).rye;
    // Rows of a kind that is not where it was are taken out and put in; the rest change in place.
    qsizetype gelyk = 0;
    while (gelyk < m_rye.size() && gelyk < nuut.size() && m_rye[gelyk].soort == nuut[gelyk].soort)
        ++gelyk;
    // The tail match stops short of the rows the head has claimed, so no row counts twice. From
    // kinds Lyn, Lyn to Lyn, BtwNota, Lyn: gelyk is 1 and agter is 1, so one row goes in at 1 and
    // the tip row stays.
    qsizetype agter = 0;
    while (agter < m_rye.size() - gelyk && agter < nuut.size() - gelyk
           && m_rye[m_rye.size() - 1 - agter].soort == nuut[nuut.size() - 1 - agter].soort)
        ++agter;
    // Joins neighbouring changed rows into one dataChanged: with rows 0, 1 and 3 changed and 2
    // equal, it reports 0 to 1, then 3.
    const auto verander = [this](qsizetype van, qsizetype tot, const QList<StrokieRy> &bron, qsizetype bronVan) {
        qsizetype eerste = -1;
        for (qsizetype i = van; i < tot; ++i) {
            const bool anders = !(m_rye[i] == bron[bronVan + i - van]);
            m_rye[i] = bron[bronVan + i - van];
            if (anders && eerste < 0)
                eerste = i;
            if (!anders && eerste >= 0) {
                emit dataChanged(index(int(eerste)), index(int(i - 1)));
                eerste = -1;
            }
        }
        if (eerste >= 0)
            emit dataChanged(index(int(eerste)), index(int(tot - 1)));
    };
    verander(0, gelyk, nuut, 0);
    const qsizetype oudMidde = m_rye.size() - gelyk - agter;
    const qsizetype nuutMidde = nuut.size() - gelyk - agter;
    if (oudMidde > 0) {
        beginRemoveRows({}, int(gelyk), int(gelyk + oudMidde - 1));
        m_rye.remove(gelyk, oudMidde);
        endRemoveRows();
    }
    if (nuutMidde > 0) {
        beginInsertRows({}, int(gelyk), int(gelyk + nuutMidde - 1));
        for (qsizetype i = 0; i < nuutMidde; ++i)
            m_rye.insert(gelyk + i, nuut[gelyk + i]);
        endInsertRows();
    }
    // Has to run last: only now is m_rye as long as nuut, so that one index fits both lists.
    verander(gelyk + nuutMidde, m_rye.size(), nuut, gelyk + nuutMidde);
}

} // namespace brenvala::ui::tip
