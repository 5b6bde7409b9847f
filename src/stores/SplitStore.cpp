/*
 * Holds the state of a split, loads it from two preference stores and writes it back whole. The
 * hosted and joined bills belong in the private store, the rest in the general one. The
 * constructor sets the fallbacks and then calls load. After that, operations change members
 * through the small setters, which signal real changes but write nothing, and end with one save().
 * The text forms that save writes and load reads must be changed together.
 */
#include "stores/SplitStore.h"

#include "core/geld/Money.h"
#include "core/split/Codec.h"
#include "core/split/SessionId.h"
#include "stores/Logboek.h"
#include "stores/Teks.h"
#include "stores/VeiligLees.h"
#include "stores/instellings/AlgemeneInstellings.h"
#include "stores/instellings/PrivaatInstellings.h"

#include <QRegularExpression>

namespace brenvala {

namespace {

using A = AlgemeneInstellings;
using P = PrivaatInstellings;
constexpr QLatin1String DRAFT = A::SPLIT_DRAFT;
constexpr QLatin1String DETECTED_TOTAL = A::SPLIT_DETECTED_TOTAL;
constexpr QLatin1String HOST_BILL = P::SPLIT_HOST_BILL;
constexpr QLatin1String CLAIMS = A::SPLIT_CLAIMS;
constexpr QLatin1String TIP_BP = A::SPLIT_TIP_BP;
constexpr QLatin1String ROUND = A::SPLIT_ROUND;
constexpr QLatin1String SPLIT_UNCLAIMED = A::SPLIT_UNCLAIMED;
constexpr QLatin1String GELYK = A::SPLIT_GELYK;
constexpr QLatin1String PAID = A::SPLIT_PAID;
constexpr QLatin1String GUEST_BILL = P::SPLIT_GUEST_BILL;
constexpr QLatin1String GUEST_PICKS = A::SPLIT_GUEST_PICKS;
constexpr QLatin1String GUEST_AANTAL = A::SPLIT_GUEST_AANTAL;

// ASCII's unit separator parts the paid names, because a comma or a space may be part of a name.
const QChar EENHEID(0x1F);

// Sets `veld` to `v`; true when that changed it.
template <typename T>
bool stel(T &veld, T v)
{
    // The result tells the setters whether to signal, so that setting an equal value stays silent.
    if (v == veld)
        return false;
    veld = std::move(v);
    return true;
}

} // namespace

SplitStore::SplitStore(Voorkeure &prefs, Voorkeure &sessie, QObject *parent)
    : QObject(parent), m_prefs(prefs), m_sessie(sessie)
{
    const AlgemeneInstellings instellings(prefs);
    // Must come before load(), which falls back on this tip when the split has none stored of its
    // own.
    m_resultTipBp = instellings.tipBp();
    m_myName = instellings.myName();
    m_nextKey = 1;

    if (const auto id = instellings.toestelId()) {
        m_toestelId = *id;
    } else {
        // Made when none is stored and then kept, so that later starts read the same id. If the
        // write fails, this one still serves for the current run.
        m_toestelId = newSessionId();
        (void)AlgemeneInstellings(prefs).setToestelId(m_toestelId); // a failed write leaves a trace
    }
    load();
}

std::optional<TableBill> SplitStore::rekening(const QString &sleutel) const
{
    // The private store wins when it has the key. Falling back on the general store is how load()
    // still finds the bills of an older installation before it moves them.
    const Voorkeure &bron = veilig::contains(m_sessie, sleutel) ? m_sessie : m_prefs;
    const auto s = veilig::string(bron, sleutel);
    if (!s)
        return std::nullopt;
    return Codec::decodeBill(*s, true);
}

void SplitStore::load()
{
    // Draft
    if (const auto s = veilig::string(m_prefs, DRAFT))
        if (const auto bill = Codec::decodeBill(*s, true)) {
            // Lines get new keys at each load, as keys are not stored. A price of 0 cents becomes
            // an empty text, so the field shows as not filled in.
            QList<DraftItem> d;
            for (const BillItem &it : bill->items)
                d << nuweLyn(it.name, it.cents != 0 ? Money::format(it.cents, false) : QString(), it.qty, it.almal);
            m_draft = d;
        }

    const qint64 totaal = veilig::int64(m_prefs, DETECTED_TOTAL, A::VERSTEK_SPLIT_DETECTED_TOTAL);
    // Any negative number means no detected total (save writes -1), while a stored 0 remains a
    // real total of 0.
    m_detectedTotal = totaal < 0 ? std::nullopt : std::optional<qint64>(totaal);

    m_hostBill = rekening(HOST_BILL);

    // "\r\n" comes first in the pattern, so that it counts as one break and not as two with an
    // empty line between.
    static const QRegularExpression lynEinde(QStringLiteral("\r\n|\r|\n"));
    for (const QString &lyn : veilig::string(m_prefs, CLAIMS).value_or(QString()).split(lynEinde))
        if (auto c = Codec::decodeClaim(lyn))
            m_claims << *c;

    m_resultTipBp = veilig::int32(m_prefs, TIP_BP, m_resultTipBp);
    // Two fallbacks: a missing value takes the default's name, and a name that is not recognised
    // takes the default itself.
    m_resultRound = roundToVanNaam(veilig::string(m_prefs, ROUND).value_or(naam(A::VERSTEK_ROUND_TO)))
                        .value_or(A::VERSTEK_ROUND_TO);
    m_splitUnclaimed = veilig::boolean(m_prefs, SPLIT_UNCLAIMED, A::VERSTEK_SPLIT_UNCLAIMED);
    m_gelyk = veilig::boolean(m_prefs, GELYK, A::VERSTEK_SPLIT_GELYK);

    for (const QString &n : veilig::string(m_prefs, PAID).value_or(QString()).split(EENHEID))
        if (!n.isEmpty() && !m_paid.contains(n))
            m_paid << n;

    m_guestBill = rekening(GUEST_BILL);

    for (const QString &deel : veilig::string(m_prefs, GUEST_PICKS).value_or(QString()).split(u','))
        if (const auto i = Codec::leesInt(deel))
            m_guestPicks.insert(*i);

    for (const QString &deel : veilig::string(m_prefs, GUEST_AANTAL).value_or(QString()).split(u',')) {
        // Each piece is "id:count": "3:2" sets 2 units for item 3, while "3", "3:0" and "3:1000"
        // are skipped. When an id occurs twice the later count stands.
        const QStringList stukke = deel.split(u':');
        if (stukke.size() != 2)
            continue;
        const auto id = Codec::leesInt(stukke[0]);
        const auto n = Codec::leesInt(stukke[1]);
        if (!id || !n || *n < 1 || *n > 999)
            continue;
        m_guestAantal[*id] = *n;
    }

    // Older installations kept the bills in the general store.
    if (&m_prefs != &m_sessie && (veilig::contains(m_prefs, HOST_BILL) || veilig::contains(m_prefs, GUEST_BILL))) {
        // Has to come after all the reads above: save() writes every key, so an earlier call would
        // replace values not yet read with defaults.
        save();
        auto r = m_prefs.edit();
        r.remove(HOST_BILL);
        r.remove(GUEST_BILL);
        if (!r.apply())
            qCDebug(lcStoor) << "split bills copied, but not removed from the general suite";
    }
}

void SplitStore::save()
{
    // The draft borrows the bill format. Only its items matter, as load() ignores the other fields
    // set here.
    TableBill draftBill;
    draftBill.sessionId = QString();
    draftBill.hostName = QString();
    draftBill.tipBp = 0;
    // The amount is stored and not the typed text, so after a restart the price is formatted anew
    // from its cents.
    for (const DraftItem &d : m_draft)
        draftBill.items << BillItem{d.name, d.cents(), d.qty, d.almal};
    draftBill.vatBp = 0;
    draftBill.vatInclusive = true;

    QStringList claims;
    for (const Claim &c : m_claims)
        claims << Codec::encodeClaim(c);
    QStringList picks;
    // The set and the map run in ascending id order, so equal picks give equal text.
    for (qint32 i : m_guestPicks)
        picks << QString::number(i);
    QStringList aantal;
    for (const auto &[k, v] : m_guestAantal)
        aantal << QString::number(k) + u':' + QString::number(v);

    auto r = m_prefs.edit();
    r.putString(DRAFT, Codec::encodeBill(draftBill));
    r.putLong(DETECTED_TOTAL, m_detectedTotal.value_or(-1));
    r.putString(CLAIMS, claims.join(u'\n'));
    r.putInt(TIP_BP, m_resultTipBp);
    r.putString(ROUND, naam(m_resultRound));
    r.putBoolean(SPLIT_UNCLAIMED, m_splitUnclaimed);
    r.putBoolean(GELYK, m_gelyk);
    r.putString(PAID, m_paid.join(EENHEID));
    r.putString(GUEST_PICKS, picks.join(u','));
    r.putString(GUEST_AANTAL, aantal.join(u','));
    if (!r.apply())
        qCDebug(lcStoor) << "split not written to the general suite";

    // A separate edit for the other store: it goes ahead even if the first failed, and either
    // failure is only logged.
    auto s = m_sessie.edit();
    if (m_hostBill)
        s.putString(HOST_BILL, Codec::encodeBill(*m_hostBill));
    else
        s.remove(HOST_BILL);
    if (m_guestBill)
        s.putString(GUEST_BILL, Codec::encodeBill(*m_guestBill));
    else
        s.remove(GUEST_BILL);
    if (!s.apply())
        qCDebug(lcStoor) << "split bills not written to the private suite";
}

void SplitStore::unlock()
{
    // Drops the hosted bill with all that hangs on it: picks, paid marks and the equal split. The
    // draft, tip, rounding and guest side stay. Each setter signals at once, so a slot on
    // hostBillChanged still sees the old claims.
    stelHostBill(std::nullopt);
    stelClaims({});
    stelPaid({});
    stelGelyk(false);
    save();
}

void SplitStore::setResultOptions(qint32 tipBp, RoundTo round, bool split, bool gelyk)
{
    // Four setters and a single write at the end; the write happens even if none of the values
    // changed.
    stelResultTipBp(tipBp);
    stelResultRound(round);
    stelSplitUnclaimed(split);
    stelGelyk(gelyk);
    save();
}

void SplitStore::syncName(const QString &name)
{
    stelMyName(name);
}

void SplitStore::setLeesBesig(bool b)
{
    if (b == m_leesBesig)
        return;
    // Not among the values that save() writes, so it is false again after a restart.
    m_leesBesig = b;
    emit leesBesigChanged();
}

DraftItem SplitStore::nuweLyn(const QString &name, const QString &priceText, qint32 qty, bool almal)
{
    // Takes the next number as the line's key, so that two lines with the same name and price can
    // still be told apart.
    return DraftItem{m_nextKey++, name, priceText, qty, almal};
}

void SplitStore::stelDraft(QList<DraftItem> v)
{
    // Like the setters below, this changes memory and signals only; the caller runs save() once
    // its last change is made.
    if (stel(m_draft, std::move(v)))
        emit draftChanged();
}

void SplitStore::stelDetectedTotal(std::optional<qint64> v)
{
    if (stel(m_detectedTotal, v))
        emit detectedTotalChanged();
}

void SplitStore::stelHostBill(std::optional<TableBill> v)
{
    if (stel(m_hostBill, std::move(v)))
        emit hostBillChanged();
}

void SplitStore::stelClaims(QList<Claim> v)
{
    // The lists are compared in order, so the same claims in another order count as a change.
    if (stel(m_claims, std::move(v)))
        emit claimsChanged();
}

void SplitStore::stelResultTipBp(qint32 v)
{
    if (stel(m_resultTipBp, v))
        emit resultTipBpChanged();
}

void SplitStore::stelResultRound(RoundTo v)
{
    if (stel(m_resultRound, v))
        emit resultRoundChanged();
}

void SplitStore::stelSplitUnclaimed(bool v)
{
    if (stel(m_splitUnclaimed, v))
        emit splitUnclaimedChanged();
}

void SplitStore::stelGelyk(bool v)
{
    if (stel(m_gelyk, v))
        emit gelykChanged();
}

void SplitStore::stelPaid(QStringList v)
{
    if (stel(m_paid, std::move(v)))
        emit paidChanged();
}

void SplitStore::stelGuestBill(std::optional<TableBill> v)
{
    if (stel(m_guestBill, std::move(v)))
        emit guestBillChanged();
}

void SplitStore::stelGuestPicks(Ids v)
{
    if (stel(m_guestPicks, std::move(v)))
        emit guestPicksChanged();
}

void SplitStore::stelGuestAantal(Aantal v)
{
    if (stel(m_guestAantal, std::move(v)))
        emit guestAantalChanged();
}

void SplitStore::stelMyName(QString v)
{
    // save() does not write the name, so a change made here alone lasts only as long as the store
    // object.
    if (stel(m_myName, std::move(v)))
        emit myNameChanged();
}

} // namespace brenvala
