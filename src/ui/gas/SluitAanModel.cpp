/*
 * Shows the joined table straight from the split store and guards leaving it with a confirmation.
 * Nothing of the bill is kept here, so a changed bill or language needs only veranderd for the
 * texts to be read again.
 */
#include "ui/gas/SluitAanModel.h"

#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "stores/SplitStore.h"

namespace brenvala::ui::gas {

SluitAanModel::SluitAanModel(SplitStore &split, QObject *parent) : QObject(parent), m_split(split)
{
    connect(&m_split, &SplitStore::guestBillChanged, this, &SluitAanModel::veranderd);
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &SluitAanModel::veranderd);
}

bool SluitAanModel::aangesluit() const
{
    return m_split.guestBill().has_value();
}

QString SluitAanModel::kaartTitel() const
{
    const auto &b = m_split.guestBill();
    if (!b)
        return {};
    return brenvala::tr(QStringLiteral("Jy is by ") + b->hostName + QStringLiteral(" se tafel"),
                        QStringLiteral("You're at ") + b->hostName + QStringLiteral("'s table"));
}

QString SluitAanModel::kaartReel() const
{
    const auto &b = m_split.guestBill();
    if (!b)
        return {};
    const QString res = QString::number(b->items.size()) + QStringLiteral(" items · ") + Money::format(b->totalCents());
    return brenvala::tr(res + QStringLiteral(" · kode ") + b->sessionId,
                        res + QStringLiteral(" · code ") + b->sessionId);
}

// Only opens the confirmation; the table is left in bevestigVerlaat.
void SluitAanModel::verlaat()
{
    stelOop(true);
}

// The confirmation closes before the store is told, so the changes that follow from leaving find
// it already shut.
void SluitAanModel::bevestigVerlaat()
{
    stelOop(false);
    m_split.leaveTable();
}

void SluitAanModel::kanselleer()
{
    stelOop(false);
}

// Opening twice, or cancelling when nothing is open, emits nothing.
void SluitAanModel::stelOop(bool oop)
{
    if (oop == m_bevestigOop)
        return;
    m_bevestigOop = oop;
    emit bevestigOopChanged();
}

} // namespace brenvala::ui::gas
