// The callbacks the route switch hands to each screen.
#include "shell/AppBeheer.h"

#include "core/geld/Taalstaat.h"
#include "core/geld/Tip.h"
#include "core/lewendig/LewendigStore.h"
#include "core/platform/Klok.h"
#include "core/platform/Toestel.h"
#include "core/platform/Voorkeure.h"
#include "core/split/Codec.h"
#include "core/split/SettledCodec.h"
#include "shell/AppToestand.h"
#include "shell/Boodskap.h"
#include "shell/OntvangKeuse.h"
#include "stores/HistoryStore.h"
#include "stores/ProfielStore.h"
#include "stores/SplitStore.h"

#include <QCoroTask>

namespace brenvala {

using roete::Soort;

namespace {

// Largest size() of an encoded settlement that afgehandelPas still accepts for a QR code. The
// limit is inclusive: 1800 passes, 1801 does not.
constexpr int QR_MAKS = 1800;

} // namespace

// --- home

QVariantMap AppBeheer::tafelStatus() const
{
    // Without a host bill the item count and total come from the draft, and gasheerKode stays an
    // invalid QVariant, so that key tells a draft from a bill. The guest fields work the same way:
    // no guest bill leaves gasVan and gasKode invalid.
    const auto &h = m_split.hostBill();
    const auto &g = m_split.guestBill();
    return {
        {QStringLiteral("gasheerItems"), h ? int(h->items.size()) : int(m_split.draft().size())},
        {QStringLiteral("gasheerTotaal"), h ? h->totalCents() : m_split.draftTotal()},
        {QStringLiteral("gasheerKode"), h ? QVariant(h->sessionId) : QVariant()},
        {QStringLiteral("keuses"), int(m_split.claims().size())},
        {QStringLiteral("gasVan"), g ? QVariant(g->hostName) : QVariant()},
        {QStringLiteral("gasKode"), g ? QVariant(g->sessionId) : QVariant()},
        {QStringLiteral("gasGekies"), int(m_split.guestPicks().size())},
    };
}

void AppBeheer::gasheer()
{
    // A host bill that already exists is reopened at the table instead of starting a new scan.
    metProfiel(m_split.hostBill() ? QStringLiteral("tafel") : QStringLiteral("skandeer"));
}

void AppBeheer::sluitAan()
{
    metProfiel(QStringLiteral("sluitaan"));
}

void AppBeheer::btwIngesluitGekies(bool ingesluit)
{
    // Only the inclusive flag changes; the current rate in m_btw is carried over. btwGekies sets
    // both at once.
    stelBtw(BtwInstelling{m_btw.bp, ingesluit});
}

void AppBeheer::modusGekies(int modus)
{
    // Any number other than TAFEL becomes PRIVAAT, so an unknown value never ends up as a Modus.
    stelModus(modus == int(Modus::TAFEL) ? Modus::TAFEL : Modus::PRIVAAT);
}

void AppBeheer::uitlegGekies(int uitleg)
{
    // The range is checked before the cast, and a number outside it leaves the current choice
    // alone. The test leans on STANDAARD and SAKREKENAAR being the lowest and highest values, so a
    // new value beyond either end is refused until the bound moves with it.
    if (uitleg >= int(Uitleg::STANDAARD) && uitleg <= int(Uitleg::SAKREKENAAR))
        stelUitleg(Uitleg(uitleg));
}

void AppBeheer::btwGekies(int bp, bool ingesluit)
{
    stelBtw(BtwInstelling{bp, ingesluit});
}

void AppBeheer::gooiWeg()
{
    m_split.resetHost();
}

void AppBeheer::verlaat()
{
    m_split.leaveTable();
}

// --- settings, about and profile

void AppBeheer::taalGekies(int taal)
{
    // Any number other than EN falls back to Afrikaans. The preference holds the text code of the
    // language, not the number.
    const Taal t = taal == int(Taal::EN) ? Taal::EN : Taal::AF;
    Taalstaat::instansie().setHuidige(t);
    skryf(QStringLiteral("taal"), kode(t));
}

void AppBeheer::aflaaiGekies(const QString &teks)
{
    // The trim only decides whether the text is blank, in which case the state holds no link. A
    // text that isn't blank is kept exactly as typed, spaces included.
    m_toestand.setAflaai(teks.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(teks));
    skryf(QStringLiteral("aflaaiSkakel"), teks);
}

void AppBeheer::kykNou()
{
    kykVirOpdatering(true);
}

void AppBeheer::wysToer()
{
    m_toestand.setToer(true);
}

QString AppBeheer::weergaweOor() const
{
    return m_toestel.weergawe() + QStringLiteral(" (") + QString::number(m_toestel.weergaweKode()) + u')';
}

bool AppBeheer::profielEersteKeer() const
{
    const RoeteTreffer t = Roetes::pas(roete());
    // A profile route can carry the route to continue to as its argument. That argument marks the
    // first-time visit, and stoorProfiel follows it after saving.
    return t.soort == Soort::PROFIEL && !t.argument.trimmed().isEmpty();
}

void AppBeheer::stoorProfiel(const Profiel &p)
{
    const RoeteTreffer t = Roetes::pas(roete());
    const QString volgende = t.soort == Soort::PROFIEL ? t.argument : QString();
    const bool gehou = m_profiel.stoor(p);
    // The name is read back from the profile store rather than taken from p, so the split store
    // follows what the profile store actually holds.
    m_split.syncName(m_profiel.profiel().naam);
    if (gehou)
        m_toestel.toast(brenvala::tr(QStringLiteral("Profiel gestoor ✓"), QStringLiteral("Profile saved ✓")));
    else
        m_toestel.toast(brenvala::tr(QStringLiteral("Kon nie stoor nie. Probeer weer."), QStringLiteral("Couldn't save. Try again.")), true);
    // The next route takes the place of the profile screen instead of going on top of it, so going
    // back does not land on the form again. A stack of [a, profile] with next route b becomes [a,
    // b]. Without a next route this is an ordinary step back.
    if (!volgende.trimmed().isEmpty())
        stel(m_stapel.mid(0, m_stapel.size() - 1) + QStringList{volgende});
    else
        terug();
}

void AppBeheer::veeProfielUit()
{
    // The profile's details live in more places than the profile store, so the payment details in
    // the history and the name in the split store are cleared as well. A new place that keeps a
    // copy must be added here.
    m_profiel.veeUit();
    m_history.veeEieBetaalInfoUit();
    m_split.syncName(QString());
    // The last bill code copied may carry a live-table secret and payment lines.
    prefs().edit().remove(QStringLiteral("knipbordKode")).apply();
    terug();
}

// --- host

void AppBeheer::skandeerGestuur()
{
    // With the table already on the stack, one step back is enough, and a second table entry is
    // avoided. Otherwise the table replaces the top screen, so back does not return to the
    // scanner.
    if (m_stapel.contains(QStringLiteral("tafel")))
        terug();
    else
        stel(m_stapel.mid(0, m_stapel.size() - 1) + QStringList{QStringLiteral("tafel")});
}

QStringList AppBeheer::betaalReels(const QString &verwysing) const
{
    return m_profiel.profiel().betaalReels(verwysing);
}

void AppBeheer::gooiTafelWeg()
{
    m_split.resetHost();
    tuis({QStringLiteral("skandeer")});
}

void AppBeheer::deelRekening(const QString &teks)
{
    m_toestel.deelTeks(teks, brenvala::tr(QStringLiteral("Stuur die rekening"), QStringLiteral("Send the bill")));
}

void AppBeheer::keuseGeplak()
{
    const auto teks = m_toestel.leesKnipbord();
    // The pasted code is passed to onthouKode whatever ontvangKeuse decides about it. An empty
    // clipboard skips this but still reaches ontvangKeuse, and the screen closes only when that
    // returns true.
    if (teks)
        onthouKode(prefs(), *teks);
    if (ontvangKeuse(m_toestel, m_split, teks))
        terug();
}

void AppBeheer::keuseGeskandeer(const QString &kode)
{
    // Unlike pasting, the result is not looked at: the scan screen closes after one code, accepted
    // or not.
    ontvangKeuse(m_toestel, m_split, kode);
    terug();
}

QString AppBeheer::qrRekeningTeks() const
{
    QString af = QStringLiteral("Elkeen maak Brenvala oop, tik \"Sluit aan by 'n tafel\" en skandeer hierdie kode.");
    QString en = QStringLiteral("Everyone opens Brenvala, taps \"Join a table\" and scans this code.");
    const auto &b = m_split.hostBill();
    if (b && isLewendig(b->sessionId)) {
        af += QStringLiteral(" Lewendige tafel: hul keuses kom vanself hier in.");
        en += QStringLiteral(" Live table: their picks arrive here by themselves.");
    }
    return brenvala::tr(af, en);
}

std::optional<QString> AppBeheer::kiesVirNaam() const
{
    // The route argument is the one source for the person being picked for, and the other kiesVir
    // methods all read it through here. On any other route there is no name, which differs from a
    // name that is empty.
    const RoeteTreffer t = Roetes::pas(roete());
    if (t.soort != Soort::KIES_VIR)
        return std::nullopt;
    return t.argument;
}

QString AppBeheer::kiesVirTitel() const
{
    const QString naam = kiesVirNaam().value_or(QString());
    if (naam.compare(m_split.myName(), Qt::CaseInsensitive) == 0)
        return QStringLiteral("My items");
    return brenvala::tr(QStringLiteral("Kies vir ") + naam, QStringLiteral("Pick for ") + naam);
}

QStringList AppBeheer::ookGekies(int item) const
{
    const QString naam = kiesVirNaam().value_or(QString());
    QStringList uit;
    // Names are compared without regard to case, so a claim by "Anna" is left out while picking
    // for "anna".
    for (const Claim &c : m_split.claims())
        if (c.itemIds.count(item) && c.person.compare(naam, Qt::CaseInsensitive) != 0)
            uit << c.person;
    return uit;
}

int AppBeheer::stuksAnder(int item) const
{
    return m_split.stuksGekies(item, kiesVirNaam().value_or(QString()));
}

int AppBeheer::kiesVirMense() const
{
    const QString naam = kiesVirNaam().value_or(QString());
    // Counts the person on screen once, whether or not they have a claim yet. With three claims, a
    // new name gives 4 and a name that already has one gives 3.
    return int(m_split.claims().size()) + (m_split.claimFor(naam) ? 0 : 1);
}

bool AppBeheer::kiesVirKanVerwyder() const
{
    const auto naam = kiesVirNaam();
    return naam && m_split.claimFor(*naam).has_value();
}

void AppBeheer::kiesVirVerwyder()
{
    // This check also proves that the route has a name, which makes the dereference below valid.
    if (!kiesVirKanVerwyder())
        return;
    m_split.removeClaim(*kiesVirNaam());
    terug();
}

bool AppBeheer::naamGeneem(const QString &getik) const
{
    const auto naam = kiesVirNaam();
    // The route's name is passed along only if it has a claim, which marks this as editing an
    // existing person. For a new person nothing is passed. kiesVirStuur makes the same
    // distinction, so keep the two alike.
    const bool bestaande = naam && m_split.claimFor(*naam);
    return m_split.naamGeneem(getik, bestaande ? naam : std::nullopt);
}

bool AppBeheer::kiesVirStuur(const QString &persoon, const Ids &ids, const Aantal &aantal)
{
    const auto naam = kiesVirNaam();
    const bool bestaande = naam && m_split.claimFor(*naam);
    // A refused claim returns false and leaves the screen open with the picks still on it.
    if (!m_split.setLocalClaim(persoon, ids, bestaande ? naam : std::nullopt, aantal))
        return false;
    terug();
    return true;
}

// --- result, hand-over and history

void AppBeheer::afgehandel(const SettledBill &s)
{
    // The history entry comes first because its id forms the route below, and the settlement is
    // recorded and sent before resetHost drops the table.
    const QString id = m_history.settle(s, Rol::GASHEER, m_split.myName(), false, false);
    stuurLewendig(s.sessionId, SettledCodec::encode(s));
    m_split.resetHost();
    tuis({QStringLiteral("afgehandel:") + id});
}

std::optional<QString> AppBeheer::geskiedenisId() const
{
    const RoeteTreffer t = Roetes::pas(roete());
    // Both routes carry a history id as argument; afgehandel builds the second kind itself.
    if (t.soort != Soort::GESKIEDENIS_ITEM && t.soort != Soort::AFGEHANDEL)
        return std::nullopt;
    return t.argument;
}

bool AppBeheer::afgehandelPas() const
{
    const auto id = geskiedenisId();
    const auto e = id ? m_history.get(*id) : std::nullopt;
    return e && e->settled && SettledCodec::encode(*e->settled).size() <= QR_MAKS;
}

QString AppBeheer::afgehandelTeks() const
{
    const auto id = geskiedenisId();
    const auto e = id ? m_history.get(*id) : std::nullopt;
    if (!e || !e->settled)
        return {};
    QString af, en;
    if (isLewendig(e->settled->sessionId)) {
        af = QStringLiteral("Lewendige tafel: wie met internet by jou tafel aangesluit het, kry dit vanself. Stuur dit soos "
                            "gewoonlik vir die res (sonder sein, lewendige tafels af, of 'n ouer weergawe).");
        en = QStringLiteral("Live table: whoever joined your table online gets it by themselves. Send it as usual to the "
                            "rest (no signal, live tables off, or an older version).");
    } else {
        af = QStringLiteral("Stuur die afhandeling na die tafel. Elkeen wat Brenvala het, kry dan hul finale bedrag in hul "
                            "geskiedenis.");
        en = QStringLiteral("Send the settlement to the table. Everyone with Brenvala then gets their final amount in their "
                            "history.");
    }
    // Uses the same test as the QR code itself, so the text mentions scanning only when the
    // settlement fits.
    if (afgehandelPas()) {
        af += QStringLiteral(" Mense by jou kan ook die QR-kode skandeer (\"Sluit aan by 'n tafel\" → \"Skandeer QR-kode\").");
        en += QStringLiteral(" People with you can also scan the QR code (\"Join a table\" → \"Scan QR code\").");
    }
    return brenvala::tr(af, en);
}

void AppBeheer::deelAfhandeling(const QString &teks)
{
    m_toestel.deelTeks(teks, brenvala::tr(QStringLiteral("Stuur die afhandeling"), QStringLiteral("Send the settlement")));
}

void AppBeheer::eieBetaal(bool betaal)
{
    const auto id = geskiedenisId();
    const auto e = id ? m_history.get(*id) : std::nullopt;
    if (!e)
        return;
    m_history.setPaid(e->id(), betaal);
    // Only a guest marking their own share as paid sends anything to the live table. Taking the
    // mark away stays local, as does an entry without a settlement.
    if (!betaal || e->rol != Rol::GAS || !e->settled)
        return;
    // The mark is set on a copy meant for sending; the stored settlement is not touched here.
    SettledBill kopie = *e->settled;
    for (SettledPerson &p : kopie.people)
        if (p.name.compare(e->myName, Qt::CaseInsensitive) == 0)
            p.paid = true;
    stuurLewendig(e->sessionId, SettledCodec::encode(kopie));
}

void AppBeheer::persoonBetaal(const QString &naam)
{
    const auto id = geskiedenisId();
    const auto e = id ? m_history.get(*id) : std::nullopt;
    if (!e)
        return;
    m_history.togglePersonPaid(e->id(), naam);
    if (e->rol != Rol::GASHEER)
        return;
    // The entry is fetched again because e is a snapshot from before the toggle and would send the
    // old paid state.
    const auto nuut = m_history.get(e->id());
    if (nuut && nuut->settled)
        stuurLewendig(e->sessionId, SettledCodec::encode(*nuut->settled));
}

void AppBeheer::deelGeskiedenis(const QString &teks)
{
    m_toestel.deelTeks(teks, brenvala::tr(QStringLiteral("Deel die afhandeling"), QStringLiteral("Share the settlement")));
}

void AppBeheer::verwyderInskrywing()
{
    const auto id = geskiedenisId();
    const auto e = id ? m_history.get(*id) : std::nullopt;
    if (!e)
        return;
    m_history.remove(e->id());
    terug();
    HistoryStore *h = &m_history;
    // The undo action runs after this method has returned, so it captures the whole entry by
    // value. The store is captured by pointer and must outlive the offer.
    const HistoryEntry soos = *e;
    biedOngedaan(brenvala::tr(QStringLiteral("Verwyder uit die geskiedenis"), QStringLiteral("Removed from history")),
                 [h, soos] { h->upsert(soos); });
}

// --- guest

void AppBeheer::gasPlak()
{
    verwerk(m_toestel.leesKnipbord());
}

void AppBeheer::rekeningGeskandeer(const QString &kode)
{
    // Steps back only when verwerk refuses the code; after a success the navigation is left as
    // verwerk set it.
    if (!verwerk(kode))
        terug();
}

void AppBeheer::gasStuur(const QString &naam, const Ids &ids, const Aantal &aantal)
{
    // Takes its own copy of the bill, so the estimate and the claim keep working from the same
    // bill while the store is changed below.
    const auto bill = m_split.guestBill();
    if (!bill)
        return;
    m_split.setName(naam);
    m_split.saveGuestPicks(ids, aantal);
    qint64 som = 0;
    for (qint32 i : ids) {
        // Picks are indexes into the bill's items, and one outside the list adds nothing to the
        // estimate.
        if (i < 0 || i >= bill->items.size())
            continue;
        const BillItem &item = bill->items.at(i);
        const auto u = aantal.find(i);
        // cents is the price of the whole line, so a pick of some pieces takes its share, rounded
        // down: 2 of 3 pieces on a line of 1000 gives 666. The 128-bit product cannot overflow
        // before the division. A line without a piece count, or with a quantity of zero, counts in
        // full.
        if (u != aantal.end() && item.qty > 0)
            som += qint64((__int128(u->second) * item.cents) / item.qty);
        else
            som += item.cents;
    }
    const qint64 g = Vat::split(som, bill->vatBp, bill->vatInclusive).grossCents;
    // The tip is worked out on the amount including VAT, and adding 5000 before dividing rounds
    // halves up. With g at 1235 and a tip of 1000 basis points, 123.5 becomes 124 and the estimate
    // is 1359.
    const qint64 skatting = g + qint64((__int128(g) * bill->tipBp + 5000) / 10000);
    m_history.startGuest(*bill, naam, skatting, nouMillis());
    // The claim is read back from the store, so it must be built after setName and saveGuestPicks.
    const Claim claim{bill->sessionId, m_split.myName(), m_split.guestPicks(), m_split.toestelId(), m_split.guestAantal()};
    stuurLewendig(bill->sessionId, Codec::encodeClaim(claim));
    push(QStringLiteral("gas-stuur"));
}

QString AppBeheer::gasStuurTeks() const
{
    const auto &bill = m_split.guestBill();
    if (!bill)
        return {};
    const QString host = bill->hostName;
    // The delivered message needs a live store and a confirmed delivery for this session. A live
    // table without either gets the waiting message below, and an ordinary table gets the last
    // one.
    if (isLewendig(bill->sessionId) && m_lewendigStore && m_lewendigStore->afgelewer(bill->sessionId))
        return brenvala::tr(QStringLiteral("✓ Lewendige tafel: jou keuse is na ") + host
                                + QStringLiteral(" gestuur, en jy kry die afhandeling vanself."),
                            QStringLiteral("✓ Live table: your picks were sent to ") + host
                                + QStringLiteral(", and you'll get the settlement by itself."));
    if (isLewendig(bill->sessionId))
        return brenvala::tr(QStringLiteral("⏳ Lewendige tafel: jou keuse word gestuur sodra daar sein is. Haastig? Wys "
                                           "hierdie kode vir ")
                                + host + QStringLiteral(" of stuur dit op WhatsApp."),
                            QStringLiteral("⏳ Live table: your picks will be sent as soon as there's signal. In a hurry? "
                                           "Show this code to ")
                                + host + QStringLiteral(" or send it on WhatsApp."));
    return brenvala::tr(host + QStringLiteral(" tik \"Skandeer QR\" op die tafel-skerm. Of stuur dit op WhatsApp."),
                        host + QStringLiteral(" taps \"Scan QR\" on the table screen. Or send it on WhatsApp."));
}

void AppBeheer::deelKeuse(const QString &teks)
{
    m_toestel.deelTeks(teks, brenvala::tr(QStringLiteral("Stuur jou keuse"), QStringLiteral("Send your picks")));
}

std::optional<SettledBill> AppBeheer::kiesNaamRekening() const
{
    if (!m_kiesNaamKode)
        return std::nullopt;
    return SettledCodec::decode(*m_kiesNaamKode, false);
}

void AppBeheer::kiesNaam(const QString &naam)
{
    const auto s = kiesNaamRekening();
    if (!s)
        return;
    // The chosen name fills in an empty profile name but never replaces an existing one. The
    // settlement is handled under the chosen name either way.
    if (m_split.myName().trimmed().isEmpty())
        m_split.setName(naam);
    // The bill was decoded into s above, so clearing the code here does not affect the call that
    // follows.
    setKiesNaamKode(std::nullopt);
    gasAfhandeling(*s, naam);
}

} // namespace brenvala
