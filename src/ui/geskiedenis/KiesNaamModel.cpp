/*
 * Shows the people of a received settlement so that the user can pick a name. The constructor
 * copies the host's name and the rows once, and later changes to the bill don't reach the model.
 */
#include "ui/geskiedenis/KiesNaamModel.h"

#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "ui/geskiedenis/RyLys.h"

namespace brenvala::ui::geskiedenis {

KiesNaamModel::KiesNaamModel(const std::optional<SettledBill> &rekening, QObject *parent)
    : QObject(parent), m_mense(new RyLys({"naam", "bedrag"}, this))
{
    // Without a bill the host's name stays empty and the list has no rows.
    if (!rekening)
        return;
    m_gasheer = rekening->hostName;
    QList<RyLys::Ry> rye;
    for (const SettledPerson &p : rekening->people)
        rye.append({p.name, Money::format(p.totalCents)});
    m_mense->stel(std::move(rye));
}

QString KiesNaamModel::instruksie() const
{
    return brenvala::tr(
        m_gasheer
            + QStringLiteral(" het die rekening afgehandel. Tik op jou naam om jou deel in jou geskiedenis te stoor."),
        m_gasheer + QStringLiteral(" settled the bill. Tap your name to save your share in your history."));
}

QAbstractItemModel *KiesNaamModel::mense() const
{
    return m_mense;
}

} // namespace brenvala::ui::geskiedenis
