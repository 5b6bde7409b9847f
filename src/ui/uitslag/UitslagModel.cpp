/*
 * Turns the host's bill and the claims on it into what the result screen shows: a card per person,
 * the totals and the texts around them. Store and language changes lead to herbereken, which
 * replaces m_settlement; the cards, totals, reminder and shared texts are then derived from it.
 * Choices made on the screen are written to the store and come back through its change signals, so
 * the getters read them there. Sharing and settling take the bill and settlement as they stand at
 * the call.
 */
#include "ui/uitslag/UitslagModel.h"

#include "core/boodskappe/StrokieBou.h"
#include "core/boodskappe/TafelBoodskappe.h"
#include "core/boodskappe/UitslagTeks.h"
#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "core/platform/Klok.h"
#include "core/platform/Strokie.h"
#include "core/platform/Toestel.h"
#include "core/split/Qr.h"
#include "stores/ProfielStore.h"
#include "stores/SplitStore.h"
#include "stores/Teks.h"

#include <QSet>

namespace brenvala::ui::uitslag {

namespace {

Taal taal()
{
    return Taalstaat::instance().huidige();
}

QString deelTitel()
{
    return brenvala::tr(QStringLiteral("Deel die uitslag"), QStringLiteral("Share the result"));
}

} // namespace

QHash<int, QByteArray> UitslagRyModel::roleNames() const
{
    return {{EtiketRol, "etiket"}, {BedragRol, "bedrag"}, {SoortRol, "soort"}};
}

// An unknown role gives an invalid QVariant; the kind goes out as a plain int.
QVariant UitslagRyModel::waarde(const UitslagRy &ry, int rol) const
{
    switch (rol) {
    case Qt::DisplayRole:
    case EtiketRol:
        return ry.etiket;
    case BedragRol:
        return ry.bedrag;
    case SoortRol:
        return int(ry.soort);
    default:
        return {};
    }
}

// A flat list: a valid parent is a card, which has no child rows.
int PersoonKaartModel::rowCount(const QModelIndex &ouer) const
{
    return ouer.isValid() ? 0 : int(m_rye.size());
}

QVariant PersoonKaartModel::data(const QModelIndex &indeks, int rol) const
{
    // Turns away an index that is out of range, has a parent or belongs to another model, so the
    // row read below exists.
    if (!checkIndex(indeks, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Ry &r = m_rye.at(indeks.row());
    switch (rol) {
    case Qt::DisplayRole:
    case Naam:
        return r.kaart.naam;
    case Totaal:
        return r.kaart.totaal;
    case Betaal:
        return r.kaart.betaal;
    case Lyne:
        return QVariant::fromValue(r.lyne);
    case Leeg:
        return r.kaart.lyne.isEmpty();
    case Somme:
        return QVariant::fromValue(r.somme);
    default:
        return {};
    }
}

QHash<int, QByteArray> PersoonKaartModel::roleNames() const
{
    return {{Naam, "naam"}, {Totaal, "totaal"}, {Betaal, "betaal"}, {Lyne, "lyne"}, {Leeg, "leeg"}, {Somme, "somme"}};
}

// Both row models are children of this model and are filled before the card enters m_rye, so a
// view never meets a half-built card.
PersoonKaartModel::Ry PersoonKaartModel::maakRy(const Kaart &k)
{
    Ry r{k, new UitslagRyModel(this), new UitslagRyModel(this)};
    r.lyne->stel(k.lyne);
    r.somme->stel(k.somme);
    return r;
}

// The same names in the same order are updated in place, so delegates survive; anything else
// resets the list. From A, B to B, A is a reset, while a new total for A alone sends dataChanged
// for row 0 with Totaal.
void PersoonKaartModel::stel(const QList<Kaart> &kaarte)
{
    bool dieselfde = kaarte.size() == m_rye.size();
    for (qsizetype i = 0; dieselfde && i < kaarte.size(); ++i)
        dieselfde = m_rye.at(i).kaart.naam == kaarte.at(i).naam;
    if (!dieselfde) {
        QList<Ry> nuut;
        nuut.reserve(kaarte.size());
        for (const Kaart &k : kaarte)
            nuut.append(maakRy(k));
        beginResetModel();
        // After the swap `nuut` holds the old cards, whose row models are released below.
        std::swap(m_rye, nuut);
        endResetModel();
        // The old cards' delegates may still hold their row models until they go.
        for (const Ry &r : std::as_const(nuut)) {
            r.lyne->deleteLater();
            r.somme->deleteLater();
        }
        return;
    }
    for (qsizetype i = 0; i < kaarte.size(); ++i) {
        Ry &r = m_rye[i];
        const Kaart &k = kaarte.at(i);
        if (r.kaart == k)
            continue;
        QList<int> rolle;
        if (r.kaart.totaal != k.totaal)
            rolle << Totaal;
        if (r.kaart.betaal != k.betaal)
            rolle << Betaal;
        // Leeg turns only between no lines and some: going from 2 lines to 3 does not report it,
        // going from 0 to 1 does.
        if (r.kaart.lyne.isEmpty() != k.lyne.isEmpty())
            rolle << Leeg;
        // Stored before dataChanged goes out, because views call data() while handling it.
        r.kaart = k;
        // The card keeps its two row models and only their contents are replaced, so Lyne and
        // Somme are not among the changed roles.
        r.lyne->stel(k.lyne);
        r.somme->stel(k.somme);
        // Qt reads an empty role list as every role changed, so a card with only new lines or sums
        // sends nothing here.
        if (!rolle.isEmpty()) {
            const QModelIndex ix = index(int(i));
            emit dataChanged(ix, ix, rolle);
        }
    }
}

UitslagModel::UitslagModel(SplitStore &store, const ProfielStore &profiel, Toestel &toestel, QObject *parent)
    : QObject(parent), m_store(store), m_profiel(profiel), m_toestel(toestel), m_persone(new PersoonKaartModel(this)),
      m_tipPille(new kit::PersentPille(UitslagPersente, this)), m_totale(new UitslagRyModel(this))
{
    // paidChanged and myNameChanged alter no input of the settlement; they are here for the paid
    // marks on the cards and for the list of who still owes.
    for (auto sein : {&SplitStore::hostBillChanged, &SplitStore::claimsChanged, &SplitStore::resultTipBpChanged,
                      &SplitStore::resultRoundChanged, &SplitStore::splitUnclaimedChanged, &SplitStore::gelykChanged,
                      &SplitStore::paidChanged, &SplitStore::myNameChanged})
        connect(&m_store, sein, this, &UitslagModel::herbereken);
    // The language is an input of the settlement too, and the labels and amounts in the cards are
    // stored as finished text, so they must be built again.
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &UitslagModel::herbereken);
    // The payment link and lines are read when asked for; the settlement stays.
    connect(&m_profiel, &ProfielStore::profielChanged, this, &UitslagModel::veranderd);
    herbereken();
}

// The order matters: the cards, the totals and the getters that QML reads again on veranderd all
// use m_settlement, so it is replaced first and the signal comes last.
void UitslagModel::herbereken()
{
    const auto &bill = m_store.hostBill();
    if (bill) {
        SettleMemo::Invoer in;
        in.bill = *bill;
        in.claims = m_store.claims();
        in.tipBp = m_store.resultTipBp();
        in.roundTo = m_store.resultRound();
        in.splitUnclaimed = m_store.splitUnclaimed();
        in.vatBp = bill->vatBp;
        in.vatInclusive = bill->vatInclusive;
        in.gelyk = m_store.gelyk();
        in.taal = taal();
        m_settlement = m_memo.settle(in);
    } else {
        // Without a bill an empty settlement clears the cards, so no amounts of an earlier bill
        // stay on the screen.
        m_settlement = {};
    }
    stelKaarte();
    m_totale->stel(uitslag::totaalRye(m_settlement, btw(), m_store.gelyk(), m_store.splitUnclaimed(), taal()));
    emit veranderd();
}

// Cards follow the order of m_settlement.people, one for one; wisselBetaal relies on this to turn
// a card's row into a person.
void UitslagModel::stelKaarte()
{
    QList<PersoonKaartModel::Kaart> kaarte;
    const Taal t = taal();
    for (const PersonBill &p : std::as_const(m_settlement.people)) {
        PersoonKaartModel::Kaart k;
        k.naam = p.name;
        k.totaal = Money::format(p.totalCents, true);
        k.betaal = isBetaal(p.name);
        for (const PersonLine &l : p.lines)
            k.lyne.append(UitslagRy{itemEtiket(l), Money::format(l.shareCents, true)});
        k.somme = persoonSomme(p, m_store.resultTipBp(), btw(), t);
        kaarte.append(std::move(k));
    }
    m_persone->stel(kaarte);
}

bool UitslagModel::heeftRekening() const
{
    return m_store.hostBill().has_value();
}

QString UitslagModel::titel() const
{
    return uitslag::titel(taal());
}

bool UitslagModel::gelyk() const
{
    return m_store.gelyk();
}

int UitslagModel::tipBp() const
{
    return m_store.resultTipBp();
}

int UitslagModel::rond() const
{
    return int(m_store.resultRound());
}

bool UitslagModel::verdeelOngekies() const
{
    return m_store.splitUnclaimed();
}

// In the order of ALLE_ROUNDTO, so that a pill's position is the index kiesRond expects.
QStringList UitslagModel::rondPille() const
{
    QStringList uit;
    for (RoundTo r : ALLE_ROUNDTO)
        uit.append(r == RoundTo::NONE ? brenvala::tr(QStringLiteral("Geen"), QStringLiteral("None")) : label(r));
    return uit;
}

QString UitslagModel::gelykWenk() const
{
    return m_store.gelyk() ? uitslag::gelykWenk(m_settlement.people.size(), taal()) : QString();
}

// Empty without a bill or with an equal split. The settlement names items by position in the bill:
// with 3 items, positions 0 to 2 give a name and 3 is skipped.
QString UitslagModel::oorWaarskuwing() const
{
    const auto &bill = m_store.hostBill();
    if (!bill || m_store.gelyk())
        return {};
    QStringList name;
    for (qint32 i : m_settlement.oorgekies)
        if (i >= 0 && i < bill->items.size()) // a stale position names nothing
            name.append(bill->items.at(i).name);
    return uitslag::oorWaarskuwing(name, taal());
}

bool UitslagModel::toonOngekies() const
{
    return !m_settlement.unclaimedIds.isEmpty() && !m_store.gelyk();
}

QString UitslagModel::ongekiesTitel() const
{
    return uitslag::ongekiesTitel(m_settlement.unclaimedIds.size(), m_settlement.unclaimedCents, taal());
}

QString UitslagModel::ongekiesSub() const
{
    return uitslag::ongekiesSub(m_store.splitUnclaimed(), taal());
}

QString UitslagModel::perPersoonKop() const
{
    return uitslag::perPersoonKop(m_settlement.people.size(), taal());
}

QString UitslagModel::betaalTelling() const
{
    return uitslag::betaalTelling(betaalTal(), taal());
}

// Counts those who still owe, not everyone without a paid mark, and is empty once nobody is left
// to remind.
QString UitslagModel::herinnerTeks() const
{
    const auto u = uitstaande();
    return u.isEmpty() ? QString() : herinnerKnoppie(u.size(), taal());
}

QString UitslagModel::betaalskakel() const
{
    return m_profiel.profiel().betaalskakel;
}

bool UitslagModel::toonBetaalQr() const
{
    return !teks::isBlank(betaalskakel());
}

QString UitslagModel::betaalskakelKort() const
{
    return sonderSkema(betaalskakel());
}

bool UitslagModel::betaalQrPas() const
{
    return Qr::pas(betaalskakel());
}

// An unchanged value sends nothing; the three dialogs share one change signal, so each real change
// makes QML read all three again.
void UitslagModel::setDeelOop(bool oop)
{
    if (m_deelOop == oop)
        return;
    m_deelOop = oop;
    emit dialoeChanged();
}

void UitslagModel::setAfhandelOop(bool oop)
{
    if (m_afhandelOop == oop)
        return;
    m_afhandelOop = oop;
    emit dialoeChanged();
}

void UitslagModel::setBetaalQrOop(bool oop)
{
    if (m_betaalQrOop == oop)
        return;
    m_betaalQrOop = oop;
    emit dialoeChanged();
}

QString UitslagModel::afhandelTeks() const
{
    return uitslag::afhandelTeks(betaalTal(), m_settlement.people.size(), m_store.gelyk(), m_store.splitUnclaimed(),
                                 m_settlement.unclaimedCents, taal());
}

BtwInstelling UitslagModel::btw() const
{
    const auto &bill = m_store.hostBill();
    return bill ? BtwInstelling{bill->vatBp, bill->vatInclusive} : BtwInstelling{};
}

// The lookup is in lower case and so relies on the store keeping its paid names that way; names
// that differ only in case share one mark.
bool UitslagModel::isBetaal(const QString &naam) const
{
    return m_store.paid().contains(naam.toLower());
}

// Leaves out who has paid, the user's own name and totals below 1 cent: a total of 0 is skipped, a
// total of 1 is listed.
QList<QPair<QString, qint64>> UitslagModel::uitstaande() const
{
    QList<QPair<QString, qint64>> uit;
    for (const PersonBill &p : m_settlement.people)
        if (!isBetaal(p.name) && p.totalCents >= 1 && !m_store.isEieNaam(p.name))
            uit.append({p.name, p.totalCents});
    return uit;
}

// Counts paid marks alone, so it and uitstaande need not add up to everyone: of 4 people with one
// paid, the user unpaid and one owing 0, this gives 1 and uitstaande lists 1.
qsizetype UitslagModel::betaalTal() const
{
    qsizetype k = 0;
    for (const PersonBill &p : m_settlement.people)
        k += isBetaal(p.name) ? 1 : 0;
    return k;
}

// The payment lines depend on the bill's session id, so without a bill there are none.
QStringList UitslagModel::betaalReels() const
{
    const auto &bill = m_store.hostBill();
    return bill ? m_profiel.profiel().betaalReels(bill->sessionId) : QStringList();
}

QString UitslagModel::uitslagTeks() const
{
    const auto &bill = m_store.hostBill();
    if (!bill)
        return {};
    // The namespace is needed: inside the class the bare name finds this method, which hides the
    // free function.
    return brenvala::uitslagTeks(*bill, m_settlement, btw(), m_store.resultTipBp(), betaalReels(), taal());
}

Strokie UitslagModel::strokie() const
{
    const auto &bill = m_store.hostBill();
    if (!bill)
        return {};
    return StrokieBou::van(*bill, m_settlement, m_store.resultTipBp(), m_store.paid(), betaalReels(), taal());
}

// The store takes the four result options together, so each of these setters passes the other
// three back as they stand.
void UitslagModel::kiesGelyk(bool gelyk)
{
    m_store.setResultOptions(m_store.resultTipBp(), m_store.resultRound(), m_store.splitUnclaimed(), gelyk);
}

void UitslagModel::kiesTip(int bp)
{
    m_store.setResultOptions(bp, m_store.resultRound(), m_store.splitUnclaimed(), m_store.gelyk());
}

void UitslagModel::kiesRond(int indeks)
{
    // Checked before the cast to size_t, which would turn -1 into a huge position.
    if (indeks < 0 || indeks >= int(ALLE_ROUNDTO.size()))
        return;
    m_store.setResultOptions(m_store.resultTipBp(), ALLE_ROUNDTO.at(size_t(indeks)), m_store.splitUnclaimed(),
                             m_store.gelyk());
}

void UitslagModel::stelVerdeelOngekies(bool aan)
{
    m_store.setResultOptions(m_store.resultTipBp(), m_store.resultRound(), aan, m_store.gelyk());
}

void UitslagModel::wisselBetaal(int ry)
{
    if (ry < 0 || ry >= m_settlement.people.size())
        return;
    // The store gets the name, not the row, so a mark stays with its person when the order of the
    // cards changes.
    m_store.togglePaid(m_settlement.people.at(ry).name);
}

void UitslagModel::deelPrent()
{
    // The dialog closes first, so it also goes away when there is no bill to share.
    setDeelOop(false);
    if (!heeftRekening())
        return;
    m_toestel.deelStrokie(strokie(), std::nullopt, deelTitel());
}

void UitslagModel::deelTeks()
{
    setDeelOop(false);
    if (!heeftRekening())
        return;
    m_toestel.deelTeks(uitslagTeks(), deelTitel());
}

void UitslagModel::herinner()
{
    const auto &bill = m_store.hostBill();
    if (!bill)
        return;
    m_toestel.deelTeks(
        herinnerBetaalBoodskap(bill->hostName, uitstaande(), betaalReels(), taal()),
        brenvala::tr(QStringLiteral("Herinner wie nog moet betaal"), QStringLiteral("Remind who still has to pay")));
}

// Hands over a finished record of the settlement, the paid names and the current time; the store
// is not changed here, which leaves the next step to the receiver of the signal.
void UitslagModel::afhandel()
{
    setAfhandelOop(false);
    const auto &bill = m_store.hostBill();
    if (!bill)
        return;
    const QStringList &paid = m_store.paid();
    SettledBill s = toSettled(m_settlement, *bill, m_store.resultTipBp(), bill->vatBp,
                              QSet<QString>(paid.begin(), paid.end()), nouMillis());
    // Filled in before the signal, since receivers get the record as it is at that moment.
    s.betaalInfo = betaalReels();
    emit afgehandelGevra(s);
}

} // namespace brenvala::ui::uitslag
