/*
 * Keeps the route stack and the per-route screen state, and goes home when the top route can no
 * longer be shown. Stack changes go through stel, which drops the state of routes that left and
 * emits stapelChanged. After begin, that signal and the stores' signals lead to kykTerugval, which
 * judges the top route once control is back in the event loop. Whether a route can be shown is
 * worked out afresh from the stores, not cached.
 */
#include "shell/Navigasie.h"

#include "shell/NaamKeuse.h"
#include "stores/HistoryStore.h"
#include "stores/ProfielStore.h"
#include "stores/SplitStore.h"

#include <QSet>
#include <QTimer>

namespace brenvala {

using roete::Soort;

Navigasie::Navigasie(SplitStore &split, HistoryStore &history, ProfielStore &profiel, const NaamKeuse &naamKeuse,
                     QObject *parent)
    : QObject(parent), m_split(split), m_history(history), m_profiel(profiel), m_naamKeuse(naamKeuse)
{
    // A signal that comes before begin has no effect, since kykTerugval returns while m_begin is
    // false.
    connect(&m_naamKeuse, &NaamKeuse::rekeningChanged, this, &Navigasie::kykTerugval);
}

void Navigasie::begin()
{
    if (m_begin)
        return;
    m_begin = true;
    connect(this, &Navigasie::stapelChanged, this, &Navigasie::kykTerugval);
    connect(&m_split, &SplitStore::hostBillChanged, this, &Navigasie::kykTerugval);
    connect(&m_split, &SplitStore::guestBillChanged, this, &Navigasie::kykTerugval);
    connect(&m_history, &HistoryStore::entriesChanged, this, &Navigasie::kykTerugval);
}

QVariant Navigasie::gestoor(const QString &roete, const QString &sleutel) const
{
    // An unknown route or key gives an invalid QVariant and adds nothing to the hash.
    return m_skermHouer.value(roete).value(sleutel);
}

void Navigasie::stoorSkerm(const QString &roete, const QString &sleutel, const QVariant &waarde)
{
    // State saved for a route already off the stack would miss the clean-up in stel and turn up on
    // a later visit.
    if (m_stapel.contains(roete))
        m_skermHouer[roete].insert(sleutel, waarde);
}

QString Navigasie::roeteSoort() const
{
    const QString r = roete();
    if (!vertoonbaar(r))
        return {};
    return Roetes::naam(Roetes::pas(r).soort);
}

bool Navigasie::vertoonbaar(const QString &r) const
{
    const RoeteTreffer t = Roetes::pas(r);
    const bool gasheer = m_split.hostBill().has_value();
    const bool gas = m_split.guestBill().has_value();
    switch (t.soort) {
    case Soort::TAFEL:
    case Soort::VINNIG_KIES:
    case Soort::QR_REKENING:
    case Soort::KIES_VIR:
    case Soort::UITSLAG:
        return gasheer;
    case Soort::AFGEHANDEL: {
        // An entry that exists but is not settled fails here, while the plain history item route
        // accepts it.
        const auto e = m_history.get(t.argument);
        return e && e->settled;
    }
    case Soort::GESKIEDENIS_ITEM:
        return m_history.get(t.argument).has_value();
    case Soort::KIES_NAAM:
        return m_naamKeuse.wag();
    case Soort::GAS_KIES:
    case Soort::GAS_STUUR:
        return gas;
    case Soort::ONBEKEND:
        return false;
    default:
        return true;
    }
}

void Navigasie::stel(const QStringList &nuut)
{
    // State is keyed by route string, so a route that still occurs anywhere in the new stack keeps
    // it.
    const QSet<QString> oud(m_stapel.cbegin(), m_stapel.cend());
    for (const QString &r : oud)
        if (!nuut.contains(r))
            m_skermHouer.remove(r);
    m_stapel = nuut.isEmpty() ? QStringList{Roetes::roete(Soort::TIP)} : nuut;
    emit stapelChanged();
}

void Navigasie::push(const QString &r)
{
    stel(m_stapel + QStringList{r});
}

void Navigasie::terug()
{
    if (m_stapel.size() >= 2)
        stel(m_stapel.mid(0, m_stapel.size() - 1));
}

void Navigasie::tuis(const QStringList &roetes)
{
    stel(QStringList{Roetes::roete(Soort::TIP)} + roetes);
}

void Navigasie::metProfiel(const QString &r)
{
    // While the name is blank, "tafel" is pushed as "profiel:tafel", and the part after the colon
    // tells the profile screen where to go next.
    push(m_profiel.profiel().naam.trimmed().isEmpty() ? Roetes::roete(Soort::PROFIEL, r) : r);
}

void Navigasie::vervang(const QString &r)
{
    stel(m_stapel.mid(0, m_stapel.size() - 1) + QStringList{r});
}

void Navigasie::gasheer()
{
    metProfiel(Roetes::roete(m_split.hostBill() ? Soort::TAFEL : Soort::SKANDEER));
}

void Navigasie::sluitAan()
{
    metProfiel(Roetes::roete(Soort::SLUITAAN));
}

void Navigasie::skandeerGestuur()
{
    const QString tafel = Roetes::roete(Soort::TAFEL);
    // With tip, tafel, skandeer on the stack, going back shows the table; with tip, skandeer the
    // scan is replaced, so the table is not stacked twice.
    if (m_stapel.contains(tafel))
        terug();
    else
        vervang(tafel);
}

void Navigasie::kykTerugval()
{
    if (!m_begin || m_terugvalGeskeduleer || vertoonbaar(roete()))
        return;
    // Like an effect keyed on the route: after this event, once.
    m_terugvalGeskeduleer = true;
    // Several signals in one event share this check, which judges the state they end in. With this
    // object as context, the call is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_terugvalGeskeduleer = false;
        if (!vertoonbaar(roete()))
            tuis();
    });
}

} // namespace brenvala
