/*
 * Holds one person's picks on a table bill and turns them into list rows, texts and an estimate.
 * The raw picks and unit pairs change in wissel and stelStuks, are stored by bewaar, and then
 * klaar refreshes both row models and emits veranderd. Readers go through geldigGekies and
 * geldigeStuks, which filter the raw lists against the current bill. Store changes come in through
 * herlees, which starts the state again only for another session. The card model holds line
 * indices alone and asks KiesModel for the rest, so m_bill must be set before klaar runs.
 */
#include "ui/gas/KiesModel.h"

#include "core/boodskappe/TafelBoodskappe.h"
#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "core/split/Utf8.h"
#include "stores/SplitStore.h"

#include <QVariantMap>

namespace brenvala::ui::gas {

namespace {

constexpr QLatin1String KIES{"kies"};
constexpr QLatin1String NAAM{"naam"};
constexpr QLatin1String SESSIE{"sessie"};
constexpr QLatin1String GEKIES{"gekies"};
constexpr QLatin1String STUKS{"stuks"};

// A name of only spaces counts as blank, because stuur sends it trimmed.
bool leeg(const QString &s)
{
    return s.trimmed().isEmpty();
}

QVariantList naLys(const QList<qint32> &l)
{
    QVariantList v;
    v.reserve(l.size());
    for (qint32 i : l)
        v << i;
    return v;
}

// A missing or non-list value gives an empty list, so kept state without one of the keys still
// loads.
QList<qint32> vanLys(const QVariant &v)
{
    QList<qint32> l;
    for (const QVariant &x : v.toList())
        l << x.toInt();
    return l;
}

// The line's title: "3× Castle" for several units.
QString titelVan(const BillItem &item)
{
    return item.qty >= 2 ? QString::number(item.qty) + QStringLiteral("\u00D7 ") + item.name : item.name;
}

} // namespace

// Runs inside KiesModel's initialiser list, before m_bill is constructed, so it may only store the
// reference and must not read through it.
KiesRyModel::KiesRyModel(const KiesModel &kies, QObject *parent) : QAbstractListModel(parent), m_kies(kies) {}

int KiesRyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant KiesRyModel::data(const QModelIndex &index, int role) const
{
    const auto &bill = m_kies.rekening();
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !bill)
        return {};
    const qint32 id = m_ids.at(index.row());
    // herlees replaces m_bill before herlaai brings m_ids up to date, so the line index is checked
    // against the present bill as well as the row against the list.
    if (id < 0 || id >= bill->items.size())
        return {};
    const BillItem &item = bill->items.at(id);
    const bool gekies = m_kies.isGekies(id);
    const qint32 stuks = m_kies.stuksVan(id);
    const qint32 ander = m_kies.anderVan(id);
    switch (role) {
    case IdRol:
        return id;
    case TitelRol:
        return titelVan(item);
    case OokRol: {
        const QStringList ook = m_kies.ookVan(id);
        return ook.isEmpty()
            ? QString()
            : brenvala::tr(QStringLiteral("ook: "), QStringLiteral("also: ")) + ook.join(QStringLiteral(", "));
    }
    case PrysRol:
        return Money::format(item.cents);
    case GekiesRol:
        return gekies;
    case StuksToonRol:
        return gekies && item.qty >= 2;
    case StuksRol:
        return stuks;
    case MaksRol:
        return item.qty;
    case StuksEtiketRol:
        // Zero means no count was chosen and the line is shared; otherwise the label reads like "2
        // of 3".
        if (stuks == 0)
            return brenvala::tr(QStringLiteral("Gedeel"), QStringLiteral("Shared"));
        return brenvala::tr(QString::number(stuks) + QStringLiteral(" van ") + QString::number(item.qty),
                            QString::number(stuks) + QStringLiteral(" of ") + QString::number(item.qty));
    case VerduidelikingRol: {
        QString t;
        if (stuks != 0 && item.qty >= 2) {
            // The product is formed in 128 bits so that it cannot overflow before the division. A
            // line of 10000 cents for 3 units with 2 taken gives 20000 / 3 = 6666, at 3333 each.
            // Both round down on their own: all 3 units give 10000, though 3 times 3333 is 9999.
            const QString a = Money::format(qint64((__int128(item.cents) * stuks) / item.qty));
            const QString b = Money::format(item.cents / item.qty);
            t = brenvala::tr(QStringLiteral("Jy betaal ") + a + QStringLiteral(" (") + b + QStringLiteral(" elk)."),
                             QStringLiteral("You pay ") + a + QStringLiteral(" (") + b + QStringLiteral(" each)."));
        } else {
            t = brenvala::tr(QStringLiteral("Gelykop gedeel met ander wat dit gekies het."),
                             QStringLiteral("Split equally with others who picked it."));
        }
        if (ander >= 1)
            t += brenvala::tr(QStringLiteral(" Ander het reeds ") + QString::number(ander) + QStringLiteral(" gekies."),
                              QStringLiteral(" Others already picked ") + QString::number(ander) + QStringLiteral("."));
        return t;
    }
    case OorgeeisRol:
        // Widened before adding so that two large counts cannot wrap. On a line of 3 units, 2 here
        // and 2 by others give 4 > 3, which is true; 2 and 1 give false.
        return qint64(stuks) + ander > item.qty;
    default:
        return {};
    }
}

QHash<int, QByteArray> KiesRyModel::roleNames() const
{
    // QML delegates bind to these names, so a change here has to be made there too.
    return {{IdRol, "id"},
            {TitelRol, "titel"},
            {OokRol, "ook"},
            {PrysRol, "prys"},
            {GekiesRol, "gekies"},
            {StuksToonRol, "stuksToon"},
            {StuksRol, "stuks"},
            {MaksRol, "maks"},
            {StuksEtiketRol, "stuksEtiket"},
            {VerduidelikingRol, "verduideliking"},
            {OorgeeisRol, "oorgeeis"}};
}

void KiesRyModel::herlaai()
{
    const auto &bill = m_kies.rekening();
    const QList<qint32> ids = bill ? bill->kiesbaar() : QList<qint32>();
    // A reset makes views rebuild their delegates, so it is kept for a changed set or order of
    // lines. With the same lines, dataChanged without a role list refreshes every role, as one
    // pick can alter several of them. An empty list has no last row to name, so nothing is
    // emitted.
    if (ids != m_ids) {
        beginResetModel();
        m_ids = ids;
        endResetModel();
    } else if (!m_ids.isEmpty()) {
        emit dataChanged(index(0), index(int(m_ids.size()) - 1));
    }
}

QHash<int, QByteArray> AlmalRyModel::roleNames() const
{
    return {{NaamRol, "naam"}, {BedragRol, "bedrag"}};
}

QVariant AlmalRyModel::waarde(const AlmalRy &ry, int rol) const
{
    switch (rol) {
    case Qt::DisplayRole:
    case NaamRol:
        return ry.naam;
    case BedragRol:
        return ry.bedrag;
    default:
        return {};
    }
}

KiesModel::KiesModel(SplitStore &split, Vir vir, QString persoon, skerm::SkermStoor stoor, QObject *parent)
    : QObject(parent), m_split(split), m_vir(vir), m_persoon(std::move(persoon)), m_stoor(std::move(stoor)),
      m_rye(new KiesRyModel(*this, this)), m_almal(new AlmalRyModel(this))
{
    // Kept state of this page, for the session it was made in.
    const QVariantMap k = m_stoor(KIES).toMap();
    // Restoring also sets m_begin, so the herlees at the end of the constructor keeps these values
    // when the bill has the same session and replaces them through begin when it has another.
    if (!k.isEmpty()) {
        m_begin = true;
        m_sessie = k.value(SESSIE).toString();
        m_naam = k.value(NAAM).toString();
        m_gekies = vanLys(k.value(GEKIES));
        m_stuks = vanLys(k.value(STUKS));
    }
    // A language change alters only texts, so the rows are rebuilt without reading the bill again.
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &KiesModel::klaar);
    for (auto sein : {&SplitStore::hostBillChanged, &SplitStore::guestBillChanged, &SplitStore::claimsChanged,
                      &SplitStore::myNameChanged})
        connect(&m_split, sein, this, &KiesModel::herlees);
    // Has to come last: it fills both row models and compares the bill with the restored session.
    herlees();
}

std::optional<Claim> KiesModel::claim() const
{
    return gasheer() ? m_split.claimFor(m_persoon) : std::nullopt;
}

qint32 KiesModel::mense() const
{
    // The guest does not know who else is at the table.
    return gasheer() ? m_split.menseMet(m_persoon) : 0;
}

void KiesModel::herlees()
{
    m_bill = gasheer() ? m_split.hostBill() : m_split.guestBill();
    // Without a bill the picks are left alone, so the same session coming back finds them again. A
    // changed bill within the session keeps them too, and the filters leave out what no longer
    // applies.
    if (m_bill && (!m_begin || m_bill->sessionId != m_sessie))
        begin(m_bill->sessionId);
    klaar();
}

// Overwrites the name, picks and units with the store's starting values and stores them at once. A
// host picking for a person without a claim starts with empty lists.
void KiesModel::begin(const QString &sessie)
{
    m_begin = true;
    m_sessie = sessie;
    m_naam = snyUtf16(gasheer() ? m_persoon : m_split.myName(), 30);
    m_gekies.clear();
    m_stuks.clear();
    if (gasheer()) {
        if (const auto c = claim()) {
            for (qint32 i : c->itemIds)
                m_gekies << i;
            for (const auto &[i, n] : c->aantal)
                m_stuks << i << n;
        }
    } else {
        for (qint32 i : m_split.guestPicks())
            m_gekies << i;
        for (const auto &[i, n] : m_split.guestAantal())
            m_stuks << i << n;
    }
    bewaar();
}

void KiesModel::bewaar()
{
    // The session is stored beside the picks because herlees needs it to tell whether restored
    // values belong to the bill.
    m_stoor.stoor(KIES,
                  QVariantMap{{SESSIE, m_sessie}, {NAAM, m_naam}, {GEKIES, naLys(m_gekies)}, {STUKS, naLys(m_stuks)}});
}

// Ends each change of bill, picks, units or language. Both row models are updated before veranderd
// goes out, so a handler of that signal reads rows that agree with the other properties.
void KiesModel::klaar()
{
    m_rye->herlaai();
    QList<AlmalRy> almal;
    if (m_bill)
        for (qint32 i : m_bill->virAlmal()) {
            const BillItem &item = m_bill->items.at(i);
            almal.append({i, QStringLiteral("\U0001F465 ") + titelVan(item), Money::format(item.cents)});
        }
    m_almal->stel(almal);
    emit veranderd();
}

KiesModel::Aantal KiesModel::alleStuks() const
{
    Aantal a;
    for (qsizetype i = 0; i + 1 < m_stuks.size(); i += 2)
        a[m_stuks[i]] = m_stuks[i + 1];
    return a;
}

// Filters on reading instead of cutting m_gekies, so a pick whose line stops being pickable counts
// again if the line becomes pickable later. A repeated line counts once, at its first place.
QList<qint32> KiesModel::geldigGekies() const
{
    QList<qint32> l;
    if (!m_bill)
        return l;
    const QList<qint32> kiesbaar = m_bill->kiesbaar();
    for (qint32 i : m_gekies)
        if (kiesbaar.contains(i) && !l.contains(i))
            l << i;
    return l;
}

KiesModel::Aantal KiesModel::geldigeStuks() const
{
    Aantal a;
    if (!m_bill)
        return a;
    const QList<qint32> gekies = geldigGekies();
    // A count stands only while its line is picked and still has 2 or more units. The quantity
    // test also keeps skatting from dividing by zero on the lines it finds here.
    for (const auto &[i, n] : alleStuks())
        if (n >= 1 && gekies.contains(i) && m_bill->items.at(i).qty >= 2)
            a[i] = n;
    return a;
}

// Chosen units are charged by unit: 2 of 3 on a line of 9000 cents is 6000. A picked line without
// a count is split with the people ookVan names: 5000 with one other is 2500. The guest's form has
// no such names, so there the whole 5000 counts. Each division drops the fraction of a cent.
KiesModel::Skatting KiesModel::skatting() const
{
    Skatting s;
    if (!m_bill)
        return s;
    const Aantal stuks = geldigeStuks();
    for (qint32 i : geldigGekies()) {
        const BillItem &item = m_bill->items.at(i);
        const auto u = stuks.find(i);
        if (u != stuks.end())
            s.eie += qint64((__int128(u->second) * item.cents) / item.qty);
        else
            s.eie += item.cents / (qint64(ookVan(i).size()) + 1);
    }
    const qint32 mense = this->mense();
    // The lines for everyone are summed first and divided once, so only one fraction is dropped:
    // 10000 over 4 people adds 2500. At 0 people, as in the guest's form, this part stays 0 and
    // ingesluit mentions the share in words instead.
    if (mense >= 1) {
        qint64 almal = 0;
        for (qint32 i : m_bill->virAlmal())
            almal += m_bill->items.at(i).cents;
        s.almal = almal / mense;
    }
    s.subtotaal = s.eie + s.almal;
    s.skatting = m_bill->skatting(s.subtotaal);
    return s;
}

bool KiesModel::isGekies(qint32 id) const
{
    return geldigGekies().contains(id);
}

qint32 KiesModel::stuksVan(qint32 id) const
{
    const Aantal a = geldigeStuks();
    const auto u = a.find(id);
    return u == a.end() ? 0 : u->second;
}

QStringList KiesModel::ookVan(qint32 id) const
{
    return gasheer() ? m_split.ookGekies(id, m_persoon) : QStringList();
}

qint32 KiesModel::anderVan(qint32 id) const
{
    return gasheer() ? m_split.stuksGekies(id, m_persoon) : 0;
}

QString KiesModel::titel() const
{
    if (!gasheer())
        return brenvala::tr(QStringLiteral("Kies jou items"), QStringLiteral("Pick your items"));
    if (m_split.isEieNaam(m_persoon))
        return QStringLiteral("My items");
    return brenvala::tr(QStringLiteral("Kies vir ") + m_persoon, QStringLiteral("Pick for ") + m_persoon);
}

QString KiesModel::knoppie() const
{
    return gasheer()
        ? brenvala::tr(QStringLiteral("Stoor"), QStringLiteral("Save"))
        : brenvala::tr(QStringLiteral("Klaar: stuur terug \u2192"), QStringLiteral("Done: send back \u2192"));
}

QString KiesModel::kop() const
{
    if (!m_bill)
        return {};
    // Counts every line of the bill, those for everyone included, whereas telling counts only this
    // person's valid picks.
    const QString res = QString::number(m_bill->items.size()) + QStringLiteral(" items · ")
        + Money::format(m_bill->totalCents());
    return brenvala::tr(m_bill->hostName + QStringLiteral(" se tafel · ") + res,
                        m_bill->hostName + QStringLiteral("'s table · ") + res);
}

bool KiesModel::naamGeneem() const
{
    // The person's own claim does not take their name.
    return gasheer() && m_split.naamGeneem(m_naam, claim() ? std::optional<QString>(m_persoon) : std::nullopt);
}

// An empty pick list does not stop sending; a missing bill, a blank name or a taken name does.
bool KiesModel::kanStuur() const
{
    return m_bill && !leeg(m_naam) && !naamGeneem();
}

// In the guest's form claim() is empty, so this is false there.
bool KiesModel::kanVerwyder() const
{
    return claim().has_value();
}

QString KiesModel::verwyderTitel() const
{
    const QString n = leeg(m_naam) ? brenvala::tr(QStringLiteral("hierdie persoon"), QStringLiteral("this person"))
                                   : m_naam;
    return brenvala::tr(QStringLiteral("Verwyder ") + n + QStringLiteral("?"),
                        QStringLiteral("Remove ") + n + QStringLiteral("?"));
}

QString KiesModel::virAlmalNota() const
{
    if (!m_bill)
        return {};
    return brenvala::tr(m_bill->hostName
                            + QStringLiteral(" het dié items gemerk vir almal. Jy hoef dit nie te kies nie."),
                        m_bill->hostName + QStringLiteral(" marked these for everyone. You don't need to pick them."));
}

QString KiesModel::afslag() const
{
    if (!m_bill || m_bill->afslagCents() <= 0)
        return {};
    // The settlement shares a discount in proportion to what each person picked.
    const QString b = Money::format(m_bill->afslagCents());
    return brenvala::tr(QStringLiteral("Afslag van ") + b
                            + QStringLiteral(" op die rekening word volgens elkeen se items verdeel."),
                        QStringLiteral("A discount of ") + b
                            + QStringLiteral(" on the bill is shared in proportion to what each person picked."));
}

QString KiesModel::telling() const
{
    return items(geldigGekies().size()) + brenvala::tr(QStringLiteral(" gekies"), QStringLiteral(" picked"));
}

QString KiesModel::skattingTeks() const
{
    return QStringLiteral("\u2248 ") + Money::format(skatting().skatting);
}

QString KiesModel::ingesluit() const
{
    if (!m_bill)
        return {};
    const QString p = Money::formatPercent(m_bill->tipBp);
    // VAT is named only when it comes on top of the prices. A rate of 0, or prices that already
    // include it, leave just the tip in the text.
    QString t = m_bill->vatBp < 1 || m_bill->vatInclusive
        ? brenvala::tr(QStringLiteral("insl. ") + p + QStringLiteral(" brenvala"),
                       QStringLiteral("incl. ") + p + QStringLiteral(" tip"))
        : brenvala::tr(QStringLiteral("insl. BTW en ") + p + QStringLiteral(" brenvala"),
                       QStringLiteral("incl. VAT and ") + p + QStringLiteral(" tip"));
    if (mense() == 0 && !m_bill->virAlmal().isEmpty())
        t += brenvala::tr(QStringLiteral("\n+ jou deel van items vir almal"),
                          QStringLiteral("\n+ your share of items for everyone"));
    return t;
}

// Spaces at the end stay while the person types, as only stuur trims them. No row depends on the
// name, so klaar is not needed here.
void KiesModel::stelNaam(const QString &teks)
{
    const QString nuut = snyUtf16(teks, 30);
    if (nuut == m_naam) {
        emit veranderd(); // the field shows the cut text again
        return;
    }
    m_naam = nuut;
    bewaar();
    emit veranderd();
}

// Unpicking leaves the line's units in m_stuks, where geldigeStuks passes over them, so picking it
// again brings the old count back.
void KiesModel::wissel(int id)
{
    if (geldigGekies().contains(id))
        m_gekies.removeOne(id);
    else
        m_gekies << id;
    bewaar();
    klaar();
}

// Goes through the map so that every old pair for the line is gone before the new one is added. A
// count below 1 adds no pair, which returns the line to being shared equally.
void KiesModel::stelStuks(int id, int n)
{
    Aantal a = alleStuks();
    a.erase(id);
    m_stuks.clear();
    for (const auto &[i, u] : a)
        m_stuks << i << u;
    if (n >= 1)
        m_stuks << id << n;
    bewaar();
    klaar();
}

// Checks kanStuur itself, since QML can call this whatever the button shows. The picks leave as a
// set, so they are sorted by line and the pick order is lost.
void KiesModel::stuur()
{
    if (!kanStuur())
        return;
    const QList<qint32> l = geldigGekies();
    emit stuurGevra(m_naam.trimmed(), Ids(l.begin(), l.end()), geldigeStuks());
}

void KiesModel::verwyder()
{
    if (kanVerwyder())
        emit verwyderGevra();
}

void KiesModel::terug()
{
    emit terugGevra();
}

} // namespace brenvala::ui::gas
