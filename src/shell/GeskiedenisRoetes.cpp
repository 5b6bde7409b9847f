/*
 * Serves the history screens: wording and sharing a settlement, changing paid marks and removing
 * an entry. A paid mark is stored in the history first and then, where the role allows it, sent to
 * the table as a full encoded settlement. Entries are fetched by id at each call, and an unknown
 * id changes nothing.
 */
#include "shell/GeskiedenisRoetes.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/Toestel.h"
#include "core/split/SettledCodec.h"
#include "shell/LewendigeKanaal.h"
#include "shell/Navigasie.h"
#include "shell/OngedaanAanbod.h"
#include "stores/HistoryStore.h"
#include "stores/Teks.h"

namespace brenvala {

namespace {

// Largest encoded settlement still offered as a QR code, limit included: a size of 1800 passes and
// 1801 does not.
constexpr int QR_MAKS = 1800;

} // namespace

GeskiedenisRoetes::GeskiedenisRoetes(Toestel &toestel, HistoryStore &history, Navigasie &navigasie,
                                     const LewendigeKanaal &lewendig, OngedaanAanbod &ongedaan, QObject *parent)
    : QObject(parent), m_toestel(toestel), m_history(history), m_navigasie(navigasie), m_lewendig(lewendig),
      m_ongedaan(ongedaan)
{
}

bool GeskiedenisRoetes::afgehandelPas(const QString &id) const
{
    const auto e = m_history.get(id);
    // Encodes the whole settlement just to measure it, so the answer follows the entry's present
    // content, such as its number of people.
    return e && e->settled && SettledCodec::encode(*e->settled).size() <= QR_MAKS;
}

QString GeskiedenisRoetes::afgehandelTeks(const QString &id) const
{
    const auto e = m_history.get(id);
    if (!e || !e->settled)
        return {};
    QString af, en;
    // Being live changes only the advice; the text still asks to send it to those whom the live
    // table does not reach.
    if (m_lewendig.isLewendig(e->settled->sessionId)) {
        af = QStringLiteral(
            "Lewendige tafel: wie met internet by jou tafel aangesluit het, kry dit vanself. Stuur dit soos "
            "gewoonlik vir die res (sonder sein, lewendige tafels af, of 'n ouer weergawe).");
        en = QStringLiteral(
            "Live table: whoever joined your table online gets it by themselves. Send it as usual to the "
            "rest (no signal, live tables off, or an older version).");
    } else {
        af = QStringLiteral(
            "Stuur die afhandeling na die tafel. Elkeen wat Brenvala het, kry dan hul finale bedrag in hul "
            "geskiedenis.");
        en = QStringLiteral(
            "Send the settlement to the table. Everyone with Brenvala then gets their final amount in their "
            "history.");
    }
    // Uses the same size test, so the text mentions scanning only when the settlement is small
    // enough.
    if (afgehandelPas(id)) {
        af += QStringLiteral(
            " Mense by jou kan ook die QR-kode skandeer (\"Sluit aan by 'n tafel\" → \"Skandeer QR-kode\").");
        en += QStringLiteral(" People with you can also scan the QR code (\"Join a table\" → \"Scan QR code\").");
    }
    return brenvala::tr(af, en);
}

void GeskiedenisRoetes::deelAfhandeling(const QString &teks)
{
    m_toestel.deelTeks(teks,
                       brenvala::tr(QStringLiteral("Stuur die afhandeling"), QStringLiteral("Send the settlement")));
}

void GeskiedenisRoetes::eieBetaal(const QString &id, bool betaal)
{
    const auto e = m_history.get(id);
    if (!e)
        return;
    m_history.setPaid(e->id(), betaal);
    // Only a guest's own mark, and only when set, goes to the table. Taking the mark back, or
    // marking an entry without a settlement, stays on this device.
    if (!betaal || e->rol != Rol::GAS || !e->settled)
        return;
    // Names as a table compares them: trimmed, letter case aside.
    const QString eie = teks::trim(e->myName);
    // The mark is put on a copy made for sending; the stored settlement is not touched here, as
    // setPaid has already done the local part.
    SettledBill kopie = *e->settled;
    // Everyone whose name matches is marked, so " Ana" and "ana" both count for Ana. The empty
    // check keeps a guest without a name from marking nameless people as paid.
    for (SettledPerson &p : kopie.people)
        if (!eie.isEmpty() && teks::naamGelyk(teks::trim(p.name), eie))
            p.paid = true;
    m_lewendig.stuur(e->sessionId, SettledCodec::encode(kopie));
}

void GeskiedenisRoetes::persoonBetaal(const QString &id, const QString &naam)
{
    const auto e = m_history.get(id);
    if (!e)
        return;
    m_history.togglePersonPaid(e->id(), naam);
    // Only the host passes on marks for other people; in other roles the change stays local.
    if (e->rol != Rol::GASHEER)
        return;
    // Read again because e was fetched before the toggle and still shows the old mark. Sending e
    // would spread the state from before the tap.
    const auto nuut = m_history.get(e->id());
    if (nuut && nuut->settled)
        m_lewendig.stuur(e->sessionId, SettledCodec::encode(*nuut->settled));
}

void GeskiedenisRoetes::deelGeskiedenis(const QString &teks)
{
    m_toestel.deelTeks(teks,
                       brenvala::tr(QStringLiteral("Deel die afhandeling"), QStringLiteral("Share the settlement")));
}

void GeskiedenisRoetes::verwyderInskrywing(const QString &id)
{
    const auto e = m_history.get(id);
    if (!e)
        return;
    m_history.remove(e->id());
    m_navigasie.terug();
    // The undo step holds a full copy of the entry, since the history no longer has it, and upsert
    // puts that copy back. It reaches the history through a plain pointer, so the store must
    // outlive the offer.
    HistoryStore *h = &m_history;
    m_ongedaan.bied(
        brenvala::tr(QStringLiteral("Verwyder uit die geskiedenis"), QStringLiteral("Removed from history")),
        [h, soos = *e] { h->upsert(soos); });
}

} // namespace brenvala
