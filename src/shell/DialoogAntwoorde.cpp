/*
 * Carries each dialog answer through to the stores, the live channel and the navigation. A method
 * copies the pending value out of AppToestand, DialoogRy or NaamKeuse, clears it there, and only
 * then hands the copy on, mostly to Inname. An answer with nothing pending changes no history and
 * opens no screen.
 */
#include "shell/DialoogAntwoorde.h"

#include "core/platform/Toestel.h"
#include "core/split/SettledCodec.h"
#include "shell/AppToestand.h"
#include "shell/Boodskap.h"
#include "shell/DialoogRy.h"
#include "shell/Inname.h"
#include "shell/LewendigeKanaal.h"
#include "shell/NaamKeuse.h"
#include "shell/Navigasie.h"
#include "stores/HistoryStore.h"
#include "stores/SplitStore.h"

namespace brenvala {

using roete::Soort;

DialoogAntwoorde::DialoogAntwoorde(AppToestand &toestand, Toestel &toestel, SplitStore &split, HistoryStore &history,
                                   Navigasie &navigasie, DialoogRy &dialoe, const LewendigeKanaal &lewendig,
                                   NaamKeuse &naamKeuse, Inname &inname, QObject *parent)
    : QObject(parent), m_toestand(toestand), m_toestel(toestel), m_split(split), m_history(history),
      m_navigasie(navigasie), m_dialoe(dialoe), m_lewendig(lewendig), m_naamKeuse(naamKeuse), m_inname(inname)
{
}

void DialoogAntwoorde::voorstelMaakOop()
{
    // The copy must be taken before the next line clears the offer; the dialog is closed first, so
    // an offer that verwerk may set is not wiped afterwards.
    const auto teks = m_toestand.knipbordVoorstel();
    m_toestand.setKnipbordVoorstel(std::nullopt);
    m_toestand.setVoorstelGedeel(false);
    if (teks)
        m_inname.verwerk(teks);
}

void DialoogAntwoorde::voorstelNieNou()
{
    // Unlike opening, this keeps the code in the settings before the offer goes. A text without a
    // known prefix leaves the settings as they were.
    if (const auto teks = m_toestand.knipbordVoorstel())
        onthouKode(m_toestel.voorkeure(), *teks);
    m_toestand.setKnipbordVoorstel(std::nullopt);
    m_toestand.setVoorstelGedeel(false);
}

void DialoogAntwoorde::betaalHouVorige()
{
    const auto b = m_dialoe.betaal();
    if (!b)
        return;
    // Only the payment details are swapped; amounts and people stay those of the new settlement.
    // betaalVroeer works from the pending value, so it has to be read before stelBetaal clears it,
    // or the list would come back empty.
    SettledBill kopie = b->rekening;
    kopie.betaalInfo = m_dialoe.betaalVroeer();
    m_dialoe.stelBetaal(std::nullopt);
    m_inname.stoorGas(kopie, b->naam, false);
}

void DialoogAntwoorde::betaalNuwesReg()
{
    const auto b = m_dialoe.betaal();
    if (!b)
        return;
    m_dialoe.stelBetaal(std::nullopt);
    m_inname.stoorGas(b->rekening, b->naam, true);
}

void DialoogAntwoorde::betaalWeg()
{
    m_dialoe.stelBetaal(std::nullopt);
}

void DialoogAntwoorde::merkAsBetaal()
{
    const auto s = m_dialoe.merkBetaal();
    if (!s)
        return;
    m_dialoe.stelMerkBetaal(std::nullopt);
    const QString id = m_history.settle(*s, Rol::GASHEER, m_split.myName(), true, false);
    // What goes out is the entry as the history holds it after settling, read back by its id, not
    // the message that asked for the mark. Nothing is sent when no settled entry is found.
    if (const auto e = m_history.get(id); e && e->settled)
        m_lewendig.stuur(e->settled->sessionId, SettledCodec::encode(*e->settled));
    m_navigasie.tuis({Roetes::roete(Soort::GESKIEDENIS), Roetes::roete(Soort::GESKIEDENIS_ITEM, id)});
}

void DialoogAntwoorde::merkNieNou()
{
    m_dialoe.stelMerkBetaal(std::nullopt);
}

void DialoogAntwoorde::kiesNaam(const QString &naam)
{
    const auto s = m_naamKeuse.rekening();
    if (!s)
        return;
    // A name picked for one settlement becomes the user's own name only when none is set yet; the
    // settlement itself is handled under the picked name either way.
    if (m_split.myName().trimmed().isEmpty())
        m_split.setName(naam);
    m_naamKeuse.stel(std::nullopt);
    m_inname.gasAfhandeling(*s, naam);
}

} // namespace brenvala
