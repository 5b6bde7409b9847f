/*
 * Takes in messages and quick actions, and routes each one to a store, a dialog or a screen.
 * Pasted and scanned text goes through verwerk, which tries it as a settlement, then a bill, then
 * a claim. Live-table messages go through hanteerLewendig, which queues them while a dialog holds
 * messages and otherwise splits on this device's role at the table; dreineer works the queue off
 * later. On both paths a guest's settlement needs a name from gasNaam and is checked against the
 * trusted payment details before it reaches the history. begin() has to run first, as dreineer
 * does nothing until then.
 */
#include "shell/Inname.h"

#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "core/lewendig/LewendigStore.h"
#include "core/platform/Toestel.h"
#include "core/platform/Voorkeure.h"
#include "core/split/Codec.h"
#include "core/split/SettledCodec.h"
#include "shell/AppToestand.h"
#include "shell/Boodskap.h"
#include "shell/DialoogRy.h"
#include "shell/Inskrywing.h"
#include "shell/Kortpad.h"
#include "shell/LewendigeKanaal.h"
#include "shell/NaamKeuse.h"
#include "shell/Navigasie.h"
#include "shell/OntvangKeuse.h"
#include "shell/WortelInstellings.h"
#include "stores/HistoryStore.h"
#include "stores/Profiel.h"
#include "stores/SplitStore.h"
#include "stores/StoorFout.h"

namespace brenvala {

using roete::Soort;

namespace {

void eieTafelToast(Toestel &t)
{
    t.toast(brenvala::tr(QStringLiteral("Dis jou eie tafel. Handel dit self af op die uitslag-skerm."),
                         QStringLiteral("That's your own table. Settle it yourself on the result screen.")),
            true);
}

} // namespace

Inname::Inname(AppToestand &toestand, Toestel &toestel, SplitStore &split, HistoryStore &history, Navigasie &navigasie,
               WortelInstellings &instellings, DialoogRy &dialoe, const LewendigeKanaal &lewendig, NaamKeuse &naamKeuse,
               QObject *parent)
    : QObject(parent), m_toestand(toestand), m_toestel(toestel), m_split(split), m_history(history),
      m_navigasie(navigasie), m_instellings(instellings), m_dialoe(dialoe), m_lewendig(lewendig), m_naamKeuse(naamKeuse)
{
}

void Inname::begin()
{
    // A second round of connects would make Qt run each slot twice for one signal.
    if (m_begin)
        return;
    m_begin = true;
    connect(&m_toestand, &AppToestand::kortpadChanged, this, &Inname::kortpadEffek);
    connect(&m_toestand, &AppToestand::inkomendChanged, this, &Inname::inkomendEffek);
    // Held messages go on once the dialog that held them closes.
    for (auto sein : {&DialoogRy::voorstelChanged, &DialoogRy::betaalChanged, &DialoogRy::merkBetaalChanged})
        connect(&m_dialoe, sein, this, &Inname::dreineer);
    // Taking a message off the queue in dreineer also emits this signal, so the slot is entered
    // again from inside its own loop; its flags deal with that.
    connect(this, &Inname::lewendigeRyChanged, this, &Inname::dreineer);
}

void Inname::kortpadEffek()
{
    const auto id = m_toestand.kortpad();
    if (!id)
        return;
    emit kortpad(*id);
    if (*id == Kortpad::SAKREKENAAR) {
        m_instellings.wysSakrekenaar();
        m_navigasie.tuis();
    } else if (*id == Kortpad::SKANDEER) {
        m_navigasie.tuis();
        m_navigasie.gasheer();
    } else if (*id == Kortpad::SLUIT_AAN) {
        m_navigasie.tuis();
        m_navigasie.sluitAan();
    }
    // The same slot may run again on this reset; it then finds no value and stops at the top.
    m_toestand.setKortpad(std::nullopt);
}

void Inname::inkomendEffek()
{
    const auto teks = m_toestand.inkomend();
    if (!teks)
        return;
    // teks is a copy, so the state can be emptied before the text is used.
    m_toestand.setInkomend(std::nullopt);
    if (vindBrenvalaKode(*teks)) {
        // Shared text is only put forward as a suggestion here, not decoded into the stores. The
        // flag is set first, so whatever reacts to the suggestion already finds it marked as
        // shared.
        m_toestand.setVoorstelGedeel(true);
        m_toestand.setKnipbordVoorstel(*teks);
    } else {
        m_toestel.toast(brenvala::tr(QStringLiteral("Geen Brenvala-boodskap in wat gedeel is nie."),
                                     QStringLiteral("No Brenvala message in what was shared.")),
                        true);
    }
}

void Inname::setLewendigeRy(QList<LewendigeBoodskap> v)
{
    if (v == m_lewendigeRy)
        return;
    m_lewendigeRy = std::move(v);
    emit lewendigeRyChanged();
}

std::optional<QString> Inname::gasNaam(const SettledBill &s) const
{
    // The name in the guest's history entry goes before the current one, and either counts only if
    // the settlement has a person by that name. With "Anna" in the entry, "Ben" in the split store
    // and only Ben on the settlement, the answer is Ben.
    if (const auto e = m_history.get(inskrywing::gas(s.sessionId)); e && s.personNamed(e->myName))
        return e->myName;
    if (s.personNamed(m_split.myName()))
        return m_split.myName();
    return std::nullopt;
}

bool Inname::verwerk(const std::optional<QString> &teks)
{
    // Only a missing text gets this toast; an empty string goes on to the decoders.
    if (!teks) {
        m_toestel.toast(brenvala::tr(QStringLiteral("Die knipbord is leeg. Kopieer eers die hele boodskap."),
                                     QStringLiteral("The clipboard is empty. Copy the whole message first.")),
                        true);
        return false;
    }
    onthouKode(m_toestel.voorkeure(), *teks);

    if (const auto s = SettledCodec::decode(*teks, false)) {
        const auto host = m_history.get(inskrywing::gasheer(s->sessionId));
        if (host && host->settled) {
            // The host's stored settlement is not changed here: a non-empty nuutBetaal puts the
            // question to the dialog, an empty one just opens the stored entry.
            if (!DialoogRy::nuutBetaal(*s, *host->settled).isEmpty())
                m_dialoe.stelMerkBetaal(*s);
            else
                m_navigasie.tuis(
                    {Roetes::roete(Soort::GESKIEDENIS), Roetes::roete(Soort::GESKIEDENIS_ITEM, host->id())});
        } else if (host || (m_split.hostBill() && m_split.hostBill()->sessionId == s->sessionId)) {
            // A table of our own that this device has not settled yet.
            eieTafelToast(m_toestel);
        } else if (const auto naam = gasNaam(*s)) {
            gasAfhandeling(*s, *naam);
        } else {
            m_naamKeuse.stel(*s);
            m_navigasie.tuis({Roetes::roete(Soort::KIES_NAAM)});
        }
        // True even when the settlement was not stored, as with our own table or a guest still to
        // pick a name. rekeningGeskandeer would otherwise navigate back over the screen just set.
        return true;
    }
    if (const auto b = Codec::decodeBill(*teks, false)) {
        // The bill is joined before the navigation, so the guest screens open with it in place.
        m_split.joinTable(*b);
        m_instellings.stelModus(Modus::TAFEL);
        m_navigasie.tuis({Roetes::roete(Soort::SLUITAAN), Roetes::roete(Soort::GAS_KIES)});
        return true;
    }
    // Decoding only tests the kind of message; ontvangKeuse gets the raw text, and its refusal
    // becomes the result here.
    if (Codec::decodeClaim(*teks)) {
        if (!ontvangKeuse(m_toestel, m_split, teks))
            return false;
        m_instellings.stelModus(Modus::TAFEL);
        m_navigasie.tuis({Roetes::roete(Soort::TAFEL)});
        return true;
    }
    m_toestel.toast(
        brenvala::tr(QStringLiteral("Geen Brenvala-boodskap gevind nie. Kopieer die hele boodskap en probeer weer."),
                     QStringLiteral("No Brenvala message found. Copy the whole message and try again.")),
        true);
    return false;
}

void Inname::gasAfhandeling(const SettledBill &s, const QString &naam)
{
    // With trusted details {"A"}, a settlement carrying {"A"} is stored as it came, one carrying
    // none is stored with {"A"} filled in, and one carrying {"B"} is not stored but goes to the
    // dialog. With nothing trusted yet, the settlement is stored as it is.
    const QStringList vertrou = m_history.vertroudeBetaal(s.sessionId, m_split.guestBill());
    // The same details in the other language of the labels are the same details.
    if (vertrou.isEmpty() || Profiel::selfdeBetaal(s.betaalInfo, vertrou)) {
        stoorGas(s, naam, false);
    } else if (s.betaalInfo.isEmpty()) {
        SettledBill kopie = s;
        kopie.betaalInfo = vertrou;
        stoorGas(kopie, naam, false);
    } else {
        m_dialoe.stelBetaal(DialoogRy::BetaalVerander{s, naam});
    }
}

void Inname::stoorGas(const SettledBill &s, const QString &naam, bool vertrouNuut)
{
    // The entry's screen opens whether or not the write held; only the toast tells the two apart.
    const QString id = m_history.settle(s, Rol::GAS, naam, false, vertrouNuut);
    if (m_history.skryfGehou())
        m_toestel.toast(
            brenvala::tr(QStringLiteral("In jou geskiedenis gestoor ✓"), QStringLiteral("Saved in your history ✓")));
    else
        m_toestel.toast(kanNieStoorNie(), true);
    m_navigasie.tuis({Roetes::roete(Soort::GESKIEDENIS), Roetes::roete(Soort::GESKIEDENIS_ITEM, id)});
}

// --- live-table messages

bool Inname::houBoodskappe() const
{
    return m_dialoe.houBoodskappe();
}

void Inname::hanteerLewendig(const LewendigeBoodskap &m)
{
    // An equal message that already waits is not queued twice.
    if (m_dialoe.houBoodskappe()) {
        // Held whole: the store has already counted these as delivered.
        if (!m_lewendigeRy.contains(m))
            setLewendigeRy(m_lewendigeRy + QList<LewendigeBoodskap>{m});
        return;
    }
    LewendigStore *store = m_lewendig.store();
    if (!store)
        return;
    // The role is looked up when the message is handled, not when it was queued, so one whose
    // table has gone by then is dropped.
    const auto tafel = store->get(m.sessionId);
    if (!tafel)
        return;
    if (tafel->isGasheer())
        hanteerGasheer(m);
    else
        hanteerGas(m);
}

void Inname::hanteerGasheer(const LewendigeBoodskap &m)
{
    // A host table listens only to its guests, and a guest table only to the host.
    if (m.vanGasheer)
        return;
    if (const auto c = Codec::decodeClaim(m.kode)) {
        const auto &b = m_split.hostBill();
        // The claim must name the table it arrived on, and that must still be the open host bill;
        // otherwise it is dropped without a toast.
        if (c->sessionId == m.sessionId && b && b->sessionId == m.sessionId)
            ontvangKeuse(m_toestel, m_split, m.kode);
        return;
    }
    const auto s = SettledCodec::decode(m.kode, false);
    if (!s || s->sessionId != m.sessionId)
        return;
    const auto host = m_history.get(inskrywing::gasheer(s->sessionId));
    if (host && host->settled && !DialoogRy::nuutBetaal(*s, *host->settled).isEmpty())
        m_dialoe.stelMerkBetaal(*s);
}

void Inname::hanteerGas(const LewendigeBoodskap &m)
{
    if (!m.vanGasheer)
        return;
    const auto s = SettledCodec::decode(m.kode, false);
    if (!s || s->sessionId != m.sessionId)
        return;
    const auto naam = gasNaam(*s);
    // Unlike verwerk, this opens no name picker; the code becomes a suggestion, as shared text
    // does.
    if (!naam) {
        m_toestand.setVoorstelGedeel(true);
        m_toestand.setKnipbordVoorstel(m.kode);
        return;
    }
    const auto e = m_history.get(inskrywing::gas(s->sessionId));
    // Fixed before settle writes the entry, since it decides between the first-time and the update
    // toast below.
    const bool eerste = !e || !e->settled;
    if (!eerste) {
        // Payment details are left out of the comparison, so a repeat that differs only in them is
        // dropped here, before the dialog could open.
        SettledBill a = *e->settled, b = *s;
        a.betaalInfo.clear();
        b.betaalInfo.clear();
        if (a == b)
            return;
    }
    const QStringList vertrou = m_history.vertroudeBetaal(s->sessionId, m_split.guestBill());
    SettledBill stoor = *s;
    // The same guard as in gasAfhandeling, but without a change of screen.
    if (!vertrou.isEmpty() && !Profiel::selfdeBetaal(s->betaalInfo, vertrou)) {
        if (!s->betaalInfo.isEmpty()) {
            m_dialoe.stelBetaal(DialoogRy::BetaalVerander{*s, *naam});
            return;
        }
        stoor.betaalInfo = vertrou;
    }
    m_history.settle(stoor, Rol::GAS, *naam, false, false);
    const QString host = s->hostName;
    if (eerste) {
        // gasNaam already found this person in the same settlement, so the 0 is only a fallback.
        const auto p = s->personNamed(*naam);
        const QString bedrag = Money::format(p ? p->totalCents : 0, true);
        m_toestel.toast(brenvala::tr(host + QStringLiteral(" het afgehandel: jy betaal ") + bedrag
                                         + QStringLiteral(". Dis in jou geskiedenis ✓"),
                                     host + QStringLiteral(" settled up: you pay ") + bedrag
                                         + QStringLiteral(". It's in your history ✓")),
                        true);
    } else {
        m_toestel.toast(brenvala::tr(host + QStringLiteral(" se afhandeling is bygewerk ✓"),
                                     host + QStringLiteral("'s settlement was updated ✓")));
    }
}

void Inname::dreineer()
{
    if (!m_begin)
        return;
    // A nested call only leaves a note for the running loop. With A and B queued, removing each
    // one re-enters here and sets the flag; after B the outer loop makes one more round, finds the
    // queue empty and ends.
    if (m_dreineer) {
        m_dreineerWeer = true;
        return;
    }
    m_dreineer = true;
    do {
        m_dreineerWeer = false;
        while (!m_dialoe.houBoodskappe() && !m_lewendigeRy.isEmpty()) {
            const LewendigeBoodskap eerste = m_lewendigeRy.first();
            // Removed before it is handled, so a nested change cannot bring it up again. If
            // handling it opens a dialog, the loop stops and the rest keep their order.
            setLewendigeRy(m_lewendigeRy.mid(1));
            hanteerLewendig(eerste);
        }
    } while (m_dreineerWeer);
    m_dreineer = false;
}

// --- guest routes that take a message in

void Inname::gasPlak()
{
    verwerk(m_toestel.leesKnipbord());
}

void Inname::rekeningGeskandeer(const QString &kode)
{
    // On success verwerk has already answered with a screen, dialog or toast of its own.
    if (!verwerk(kode))
        m_navigasie.terug();
}

} // namespace brenvala
