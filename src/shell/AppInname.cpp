// Message intake: texts the user hands over, live-table messages, and the dialogs that
// guard a settlement before it changes the history.
#include "shell/AppBeheer.h"

#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "core/lewendig/LewendigStore.h"
#include "core/platform/Toestel.h"
#include "core/platform/Voorkeure.h"
#include "core/split/Codec.h"
#include "core/split/SettledCodec.h"
#include "shell/AppToestand.h"
#include "shell/Boodskap.h"
#include "shell/OntvangKeuse.h"
#include "stores/HistoryStore.h"
#include "stores/SplitStore.h"
#include "stores/Teks.h"

#include <QUrl>

namespace brenvala {

namespace {

// The history id of a table this user hosts. The prefix keeps it apart from a guest entry of the
// same session.
QString gasheerId(const QString &sessionId)
{
    return QStringLiteral("GASHEER:") + sessionId;
}

QString gasId(const QString &sessionId)
{
    return QStringLiteral("GAS:") + sessionId;
}

void eieTafelToast(Toestel &t)
{
    t.toast(brenvala::tr(QStringLiteral("Dis jou eie tafel. Handel dit self af op die uitslag-skerm."),
                         QStringLiteral("That's your own table. Settle it yourself on the result screen.")),
            true);
}

} // namespace

// The people `s` marks as paid who are still unpaid in `h`, by the names in `s`. If `s` has Anna
// and Ben paid and `h` has Anna unpaid and Ben paid, the result is Anna alone. Someone `h` does
// not list is skipped, and a payment that `h` has but `s` lacks gives nothing, so an older message
// never asks to take a payment back.
QStringList AppBeheer::nuutBetaal(const SettledBill &s, const SettledBill &h) const
{
    QStringList name;
    for (const SettledPerson &p : s.people) {
        if (!p.paid)
            continue;
        for (const SettledPerson &q : h.people)
            if (!q.paid && teks::naamGelyk(q.name, p.name)) {
                name << p.name;
                // One match is enough: a second entry in `h` with an equal name must not add this
                // person twice.
                break;
            }
    }
    return name;
}

// The name saved with the guest entry goes before the user's present name, so a later change of
// name does not lose the person chosen for this table. Either one counts only if the bill lists
// it; with no match the caller has to ask the user.
std::optional<QString> AppBeheer::gasNaam(const SettledBill &s) const
{
    if (const auto e = m_history.get(gasId(s.sessionId)); e && s.personNamed(e->myName))
        return e->myName;
    if (s.personNamed(m_split.myName()))
        return m_split.myName();
    return std::nullopt;
}

// Tries the text as a settlement, then as a bill, then as a claim; the first that decodes decides.
// True means the message was dealt with, even if that was only the toast about the user's own
// table. False means empty input, no message found, or a claim that `ontvangKeuse` turned down.
bool AppBeheer::verwerk(const std::optional<QString> &teks)
{
    if (!teks) {
        m_toestel.toast(brenvala::tr(QStringLiteral("Die knipbord is leeg. Kopieer eers die hele boodskap."),
                                     QStringLiteral("The clipboard is empty. Copy the whole message first.")),
                        true);
        return false;
    }
    // Done before decoding, so that a text without a message in it is recorded too.
    onthouKode(prefs(), *teks);

    if (const auto s = SettledCodec::decode(*teks, false)) {
        const auto host = m_history.get(gasheerId(s->sessionId));
        if (host && !host->settled) {
            eieTafelToast(m_toestel);
        } else if (host) {
            // The user's own settled table: ask only if the message brings new payments, otherwise
            // just show the entry.
            if (!nuutBetaal(*s, *host->settled).isEmpty())
                setMerkBetaalKode(SettledCodec::encode(*s));
            else
                tuis({QStringLiteral("geskiedenis"), QStringLiteral("geskiedenis:") + host->id()});
        } else if (m_split.hostBill() && m_split.hostBill()->sessionId == s->sessionId) {
            // The history has no host entry for this session, but the open host bill is the same
            // table, so it is still the user's own.
            eieTafelToast(m_toestel);
        } else if (const auto naam = gasNaam(*s)) {
            gasAfhandeling(*s, *naam);
        } else {
            // Nobody in the bill could be matched to the user, so the settlement is kept as a code
            // while the user picks a name.
            setKiesNaamKode(SettledCodec::encode(*s));
            tuis({QStringLiteral("kies-naam")});
        }
        return true;
    }
    if (const auto b = Codec::decodeBill(*teks, false)) {
        m_split.joinTable(*b);
        stelModus(Modus::TAFEL);
        tuis({QStringLiteral("sluitaan"), QStringLiteral("gas-kies")});
        return true;
    }
    if (Codec::decodeClaim(*teks)) {
        // On refusal the mode and the screen stay as they are.
        if (!ontvangKeuse(m_toestel, m_split, teks))
            return false;
        stelModus(Modus::TAFEL);
        tuis({QStringLiteral("tafel")});
        return true;
    }
    m_toestel.toast(brenvala::tr(QStringLiteral("Geen Brenvala-boodskap gevind nie. Kopieer die hele boodskap en probeer weer."),
                                 QStringLiteral("No Brenvala message found. Copy the whole message and try again.")),
                    true);
    return false;
}

// Guards against changed payment details. With nothing known from before, or the same details, the
// bill is stored as it came. If the message has none, the known ones are filled in. If it has
// different ones, nothing is stored until the user answers: known "A" and received "B" opens the
// question. The lists are compared in order, so the same lines in another order count as
// different.
void AppBeheer::gasAfhandeling(const SettledBill &s, const QString &naam)
{
    const QStringList vertrou = m_history.vertroudeBetaal(s.sessionId, m_split.guestBill());
    if (vertrou.isEmpty() || s.betaalInfo == vertrou) {
        stoorGas(s, naam, false);
    } else if (s.betaalInfo.isEmpty()) {
        SettledBill kopie = s;
        kopie.betaalInfo = vertrou;
        stoorGas(kopie, naam, false);
    } else {
        // Kept beside the code because the answer comes later, and `stoorGas` then needs the name
        // this settlement was meant for.
        m_betaalVeranderNaam = naam;
        setBetaalVeranderKode(SettledCodec::encode(s));
    }
}

// Stores a guest settlement and opens its entry. `skryfGehou` is asked after `settle`, so the
// toast tells how this write went; the entry is opened either way. Of the callers here, only
// `betaalNuwesReg` passes true for `vertrouNuut`.
void AppBeheer::stoorGas(const SettledBill &s, const QString &naam, bool vertrouNuut)
{
    const QString id = m_history.settle(s, Rol::GAS, naam, false, vertrouNuut);
    if (m_history.skryfGehou())
        m_toestel.toast(brenvala::tr(QStringLiteral("In jou geskiedenis gestoor ✓"), QStringLiteral("Saved in your history ✓")));
    else
        m_toestel.toast(brenvala::tr(QStringLiteral("Kon nie stoor nie. Probeer weer."), QStringLiteral("Couldn't save. Try again.")), true);
    tuis({QStringLiteral("geskiedenis"), QStringLiteral("geskiedenis:") + id});
}

// --- live-table messages

void AppBeheer::hanteerLewendig(const LewendigeBoodskap &m)
{
    // While a question is open the message waits in `m_lewendigeRy`, since handling it now could
    // replace what the user is being asked about. A message equal to one already waiting is not
    // added again. `dreineer` hands the waiting ones back to this method.
    if (m_merkBetaalKode || m_betaalVeranderKode || m_toestand.knipbordVoorstel()) {
        // Held whole: the store has already counted these as delivered.
        if (!m_lewendigeRy.contains(m))
            setLewendigeRy(m_lewendigeRy + QList<LewendigeBoodskap>{m});
        return;
    }
    if (!m_lewendigStore)
        return;
    // A message for a table the store does not have is dropped.
    const auto tafel = m_lewendigStore->get(m.sessionId);
    if (!tafel)
        return;
    if (tafel->isGasheer())
        hanteerGasheer(m);
    else
        hanteerGas(m);
}

// As host, takes two kinds of message from guests: a claim for the open bill, and a settlement
// that says someone has paid. The host's own messages are skipped.
void AppBeheer::hanteerGasheer(const LewendigeBoodskap &m)
{
    if (m.vanGasheer)
        return;
    if (const auto c = Codec::decodeClaim(m.kode)) {
        const auto &b = m_split.hostBill();
        // Three session ids must agree: the one inside the claim, the table it came in on, and the
        // open host bill. A claim copied from another table therefore changes nothing.
        if (c->sessionId == m.sessionId && b && b->sessionId == m.sessionId)
            ontvangKeuse(m_toestel, m_split, m.kode);
        // A claim ends here whether it was used or not, so it is not tried as a settlement.
        return;
    }
    const auto s = SettledCodec::decode(m.kode, false);
    if (!s || s->sessionId != m.sessionId)
        return;
    const auto host = m_history.get(gasheerId(s->sessionId));
    // This only opens the question; the history changes when the user confirms in `merkAsBetaal`.
    if (host && host->settled && !nuutBetaal(*s, *host->settled).isEmpty())
        setMerkBetaalKode(SettledCodec::encode(*s));
}

// As guest, takes settlements from the host and stores them without leaving the current screen,
// unlike `gasAfhandeling`. The user is asked only when the name is unknown or the payment details
// differ from the known ones.
void AppBeheer::hanteerGas(const LewendigeBoodskap &m)
{
    if (!m.vanGasheer)
        return;
    const auto s = SettledCodec::decode(m.kode, false);
    if (!s || s->sessionId != m.sessionId)
        return;
    const auto naam = gasNaam(*s);
    if (!naam) {
        // With no known name the message becomes an offer, marked as shared so that its title says
        // "received" and not "copied". Accepting it runs `verwerk`, which leads to the choice of a
        // name.
        m_toestand.setVoorstelGedeel(true);
        m_toestand.setKnipbordVoorstel(m.kode);
        return;
    }
    const auto e = m_history.get(gasId(s->sessionId));
    const bool eerste = !e || !e->settled;
    if (!eerste) {
        // Compared without payment details, so a repeat that differs in nothing else is dropped:
        // no write, no toast and no question.
        SettledBill a = *e->settled, b = *s;
        a.betaalInfo.clear();
        b.betaalInfo.clear();
        if (a == b)
            return;
    }
    const QStringList vertrou = m_history.vertroudeBetaal(s->sessionId, m_split.guestBill());
    SettledBill stoor = *s;
    // The same three cases as in `gasAfhandeling`: store as is, fill in the known details, or ask
    // first.
    if (!vertrou.isEmpty() && s->betaalInfo != vertrou) {
        if (!s->betaalInfo.isEmpty()) {
            m_betaalVeranderNaam = *naam;
            setBetaalVeranderKode(SettledCodec::encode(*s));
            return;
        }
        stoor.betaalInfo = vertrou;
    }
    m_history.settle(stoor, Rol::GAS, *naam, false, false);
    const QString host = s->hostName;
    if (eerste) {
        const auto p = s->personNamed(*naam);
        // `gasNaam` returns only names the bill lists, so the person is expected here; the 0 just
        // avoids reading an empty optional.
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

// Handles the waiting messages in order until the queue is empty or one of them opens a question.
// With two waiting, if the first asks about payment details, the second stays queued until a later
// call finds that question closed.
void AppBeheer::dreineer()
{
    if (!m_begin)
        return;
    // A call that arrives while the loop is running only asks for another round. Without this, a
    // nested call would handle later messages in the middle of an earlier one.
    if (m_dreineer) {
        m_dreineerWeer = true;
        return;
    }
    m_dreineer = true;
    do {
        // Cleared before the round, so that a request made during it is seen by the outer
        // condition.
        m_dreineerWeer = false;
        while (!m_merkBetaalKode && !m_betaalVeranderKode && !m_toestand.knipbordVoorstel() && !m_lewendigeRy.isEmpty()) {
            const LewendigeBoodskap eerste = m_lewendigeRy.first();
            // Taken off the queue before it is handled, so that no message is handled twice if
            // handling changes the queue.
            setLewendigeRy(m_lewendigeRy.mid(1));
            hanteerLewendig(eerste);
        }
    } while (m_dreineerWeer);
    m_dreineer = false;
}

// --- dialogs

bool AppBeheer::foutverslagOop() const
{
    return m_toestand.foutverslag().has_value();
}

// An error report goes first: the news waits until the report is gone, so the two dialogs are not
// open together.
bool AppBeheer::watsNuutOop() const
{
    return !m_toestand.foutverslag() && m_toestand.watsNuut();
}

// The description must have been made for the very text on offer now. When a new offer replaces an
// old one, the dialog stays shut until the matching description is there, so it cannot show the
// old words for the new message.
bool AppBeheer::voorstelOop() const
{
    return m_toestand.knipbordVoorstel() && m_voorstelVir == m_toestand.knipbordVoorstel() && m_voorstelBeskrywing;
}

QString AppBeheer::voorstelTitel() const
{
    return m_toestand.voorstelGedeel()
               ? brenvala::tr(QStringLiteral("Brenvala-boodskap ontvang"), QStringLiteral("Brenvala message received"))
               : brenvala::tr(QStringLiteral("Brenvala-boodskap gekopieer"), QStringLiteral("Brenvala message copied"));
}

QString AppBeheer::voorstelTeks() const
{
    // Also protects the reads below: an open offer has a description.
    if (!voorstelOop())
        return {};
    return brenvala::tr(*m_voorstelBeskrywing + QStringLiteral(". Wil jy dit oopmaak?"),
                        *m_voorstelBeskrywing + QStringLiteral(". Do you want to open it?"));
}

// The text is copied first because clearing the offer empties it. The offer is cleared before
// `verwerk`, which may open a screen or a question of its own.
void AppBeheer::voorstelMaakOop()
{
    const auto teks = m_toestand.knipbordVoorstel();
    m_toestand.setKnipbordVoorstel(std::nullopt);
    m_toestand.setVoorstelGedeel(false);
    if (teks)
        verwerk(teks);
}

void AppBeheer::voorstelNieNou()
{
    // Recorded here as `verwerk` does on acceptance, so both answers leave the code remembered.
    if (const auto teks = m_toestand.knipbordVoorstel())
        onthouKode(prefs(), *teks);
    m_toestand.setKnipbordVoorstel(std::nullopt);
    m_toestand.setVoorstelGedeel(false);
}

// Decoded again from the kept code on each call. Empty when no question is open or the code cannot
// be read, and then `betaalOop` is false and both answers do nothing.
std::optional<SettledBill> AppBeheer::betaalRekening() const
{
    return m_betaalVeranderKode ? SettledCodec::decode(*m_betaalVeranderKode, false) : std::nullopt;
}

bool AppBeheer::betaalOop() const
{
    return betaalRekening().has_value();
}

QString AppBeheer::betaalWaarskuwing() const
{
    const auto s = betaalRekening();
    if (!s)
        return {};
    const QString &h = s->hostName;
    return brenvala::tr(QStringLiteral("Hierdie afhandeling van ") + h
                            + QStringLiteral(" se rekening sê jy moet aan iemand anders betaal as wat jy vroeër gekry het. "
                                             "Enigiemand wat die tafel-kode ken, kan so 'n boodskap stuur. Vra ")
                            + h + QStringLiteral(" self voordat jy betaal."),
                        QStringLiteral("This settlement of ") + h
                            + QStringLiteral("'s bill says to pay someone other than what you got before. Anyone who knows "
                                             "the table code can send such a message. Ask ")
                            + h + QStringLiteral(" in person before you pay."));
}

// Asked from the history each time, not kept from when the question opened.
QStringList AppBeheer::betaalVroeer() const
{
    const auto s = betaalRekening();
    return s ? m_history.vertroudeBetaal(s->sessionId, m_split.guestBill()) : QStringList();
}

QStringList AppBeheer::betaalNuut() const
{
    const auto s = betaalRekening();
    return s ? s->betaalInfo : QStringList();
}

void AppBeheer::betaalHouVorige()
{
    const auto s = betaalRekening();
    if (!s)
        return;
    SettledBill kopie = *s;
    // Must come before the code is cleared: `betaalVroeer` finds the bill through that code and
    // would return an empty list afterwards, which would store the settlement without payment
    // details.
    kopie.betaalInfo = betaalVroeer();
    setBetaalVeranderKode(std::nullopt);
    stoorGas(kopie, m_betaalVeranderNaam, false);
}

// Stores the bill with the details it came with; the final true is what sets this answer apart
// from `betaalHouVorige`.
void AppBeheer::betaalNuwesReg()
{
    const auto s = betaalRekening();
    if (!s)
        return;
    setBetaalVeranderKode(std::nullopt);
    stoorGas(*s, m_betaalVeranderNaam, true);
}

// Closes the question without storing, so the settlement is dropped and the history stays as it
// was.
void AppBeheer::betaalWeg()
{
    setBetaalVeranderKode(std::nullopt);
}

std::optional<SettledBill> AppBeheer::merkBetaalRekening() const
{
    return m_merkBetaalKode ? SettledCodec::decode(*m_merkBetaalKode, false) : std::nullopt;
}

bool AppBeheer::merkBetaalOop() const
{
    return merkBetaalRekening().has_value();
}

// Worked out against the history as it is now, so someone marked as paid since the message came is
// no longer listed. Empty when there is no settled host entry to compare with.
QStringList AppBeheer::merkBetaalName() const
{
    const auto s = merkBetaalRekening();
    if (!s)
        return {};
    const auto e = m_history.get(gasheerId(s->sessionId));
    if (!e || !e->settled)
        return {};
    return nuutBetaal(*s, *e->settled);
}

QString AppBeheer::merkBetaalTeks() const
{
    const QString n = merkBetaalName().join(QStringLiteral(", "));
    return brenvala::tr(QStringLiteral("Die boodskap sê dié mense het betaal: ") + n
                            + QStringLiteral(". Merk hulle net as jy die geld gekry het. Die res van jou rekord bly soos dit is."),
                        QStringLiteral("The message says these people have paid: ") + n
                            + QStringLiteral(". Only mark them if you received the money. The rest of your record stays as it is."));
}

// The user's confirmation that the money came in. The bill is decoded before the code is cleared,
// because the code is its only source.
void AppBeheer::merkAsBetaal()
{
    const auto s = merkBetaalRekening();
    if (!s)
        return;
    setMerkBetaalKode(std::nullopt);
    const QString id = m_history.settle(*s, Rol::GASHEER, m_split.myName(), true, false);
    // Sends the entry as read back from the history, not the message received, so the guests get
    // the host's own record.
    if (const auto e = m_history.get(id); e && e->settled)
        stuurLewendig(e->settled->sessionId, SettledCodec::encode(*e->settled));
    tuis({QStringLiteral("geskiedenis"), QStringLiteral("geskiedenis:") + id});
}

// Closes the question and leaves the entry as it is.
void AppBeheer::merkNieNou()
{
    setMerkBetaalKode(std::nullopt);
}

QString AppBeheer::opdateringTitel() const
{
    if (!m_nuweWeergawe)
        return {};
    const QString &v = m_nuweWeergawe->naam;
    return brenvala::tr(QStringLiteral("Brenvala ") + v + QStringLiteral(" is hier"), QStringLiteral("Brenvala ") + v + QStringLiteral(" is here"));
}

QString AppBeheer::opdateringTeks() const
{
    const QString d = QUrl(m_opstelling.oorsprong).host();
    return brenvala::tr(QStringLiteral("Daar is 'n nuwer weergawe van Brenvala. Tik \"Laai af\" om die aflaaiblad op ") + d
                            + QStringLiteral(" oop te maak. Jou instellings en geskiedenis bly behoue."),
                        QStringLiteral("There's a newer version of Brenvala. Tap \"Download\" to open the download page on ")
                            + d + QStringLiteral(". Your settings and history are kept."));
}

void AppBeheer::opdateringLaaiAf()
{
    // Copied before the clearing below, which closes the dialog and would take the link with it.
    const auto nuut = m_nuweWeergawe;
    setNuweWeergawe(std::nullopt);
    // If the link cannot be opened, it is shown as text so that the user can still get to the
    // page.
    if (nuut && !m_toestel.maakSkakelOop(nuut->skakel))
        m_toestel.toast(nuut->skakel, true);
}

// Clears only the version held in memory; nothing about the choice is stored here.
void AppBeheer::opdateringLater()
{
    setNuweWeergawe(std::nullopt);
}

// Prepares the mail first, then calls `opVerslagKlaar` if one is set, and clears the report last,
// which closes the dialog.
void AppBeheer::foutverslagStuur()
{
    const auto verslag = m_toestand.foutverslag();
    m_toestel.epos(m_opstelling.ontwikkelaarEpos,
                   brenvala::tr(QStringLiteral("Foutverslag: Brenvala ") + m_toestel.weergawe(),
                                QStringLiteral("Error report: Brenvala ") + m_toestel.weergawe()),
                   verslag.value_or(QString()));
    if (opVerslagKlaar)
        opVerslagKlaar();
    m_toestand.setFoutverslag(std::nullopt);
}

// Declining also calls `opVerslagKlaar`: the report is finished with, just not sent.
void AppBeheer::foutverslagNee()
{
    if (opVerslagKlaar)
        opVerslagKlaar();
    m_toestand.setFoutverslag(std::nullopt);
}

// Closes the dialog without calling `opVerslagKlaar`, unlike the two answers above.
void AppBeheer::foutverslagWeg()
{
    m_toestand.setFoutverslag(std::nullopt);
}

void AppBeheer::watsNuutKlaar()
{
    // Stores the version code and not a plain yes, so that the news of a later version can be told
    // from this one.
    prefs().edit().putInt(QStringLiteral("watsNuutGesien"), m_toestel.weergaweKode()).apply();
    m_toestand.setWatsNuut(false);
}

void AppBeheer::toerKlaar()
{
    m_toestand.setToer(false);
    prefs().edit().putBoolean(QStringLiteral("toerGesien"), true).apply();
}

} // namespace brenvala
