/*
 * Builds the show screen's content for one settled history entry. Each rerun of maak looks the
 * entry up again by id, so edits and removal are followed. The title, heading and button are
 * filled first, which leaves a usable screen without a code when the entry is missing or not
 * settled.
 */
#include "ui/qr/QrAfgehandelModel.h"

#include "core/boodskappe/TafelBoodskappe.h"
#include "core/geld/Taalstaat.h"
#include "core/split/SettledCodec.h"
#include "shell/GeskiedenisRoetes.h"
#include "stores/HistoryStore.h"

#include <exception>

namespace brenvala::ui::qr {

QrAfgehandelModel::QrAfgehandelModel(HistoryStore &history, const GeskiedenisRoetes &geskiedenis, QString id,
                                     QObject *parent)
    : QrWysModel(parent), m_history(history), m_geskiedenis(geskiedenis), m_id(std::move(id))
{
    connect(&m_history, &HistoryStore::entriesChanged, this, &QrAfgehandelModel::vulWeer);
    // The first fill belongs here: during the base constructor the virtual maak would not reach
    // this class.
    vulWeer();
}

QrWysInhoud QrAfgehandelModel::maak() const
{
    QrWysInhoud i;
    i.titel = brenvala::tr(QStringLiteral("Afgehandel ✓"), QStringLiteral("Settled ✓"));
    i.kop = brenvala::tr(QStringLiteral("Laat almal weet"), QStringLiteral("Let everyone know"));
    i.knoppie = klaar();
    const auto e = m_history.get(m_id);
    if (!e || !e->settled)
        return i;
    i.teks = m_geskiedenis.afgehandelTeks(m_id);
    i.pas = m_geskiedenis.afgehandelPas(m_id);
    try {
        // If encode throws, kode and deelTeks are still unset, while teks is already filled.
        i.kode = SettledCodec::encode(*e->settled);
        i.deelTeks = afhandelingBoodskap(*e->settled, Taalstaat::instance().huidige());
    } catch (const std::exception &) {
        // A settlement the codec cannot pack has no code: it is offered as text only.
        i.pas = false;
    }
    return i;
}

} // namespace brenvala::ui::qr
