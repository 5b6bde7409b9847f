/*
 * Lets the host go through the table person by person and tick what each one had. Two filter
 * models over the store's claims and bill items work out their roles from the claim of the person
 * on show. A tap writes a changed copy of that claim back through setLocalClaim. The store's
 * change signals lead to volg, which checks that the person still has a claim, refreshes both
 * lists and emits veranderd. The name on show is saved in the SkermStoor, so a later model given
 * the same storage opens on the same person.
 */
#include "ui/tafel/VinnigKiesModel.h"

#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "core/split/Claim.h"
#include "stores/SplitStore.h"
#include "stores/modelle/ClaimsModel.h"
#include "stores/modelle/HostItemsModel.h"
#include "ui/kit/SifModel.h"

#include <QTimer>

namespace brenvala::ui::tafel {

namespace {

constexpr QLatin1String HUIDIGE{"huidige"};

bool selfdeNaam(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

VinnigKiesModel::VinnigKiesModel(SplitStore &store, skerm::SkermStoor stoor, QObject *parent)
    : QObject(parent), m_store(store), m_stoor(std::move(stoor)), m_claims(std::make_unique<ClaimsModel>(store)),
      m_itemsBron(std::make_unique<HostItemsModel>(store))
{
    using R = kit::SifModel::Rol;
    m_persone = new kit::SifModel(
        m_claims.get(), {},
        {R{"etiket",
           [](const QModelIndex &i) {
               const QString p = i.data(ClaimsModel::PersonRol).toString();
               if (i.data(ClaimsModel::GeenKeusesRol).toBool())
                   return p + QStringLiteral(" •");
               return p + QStringLiteral(" (") + QString::number(i.data(ClaimsModel::ItemCountRol).toInt()) + u')';
           }},
         R{"gekies",
           [this](const QModelIndex &i) { return selfdeNaam(i.data(ClaimsModel::PersonRol).toString(), m_huidige); }}},
        this);

    // What a card shows depends on the current claim: each role reads it afresh.
    auto claim = [this] { return huidigeClaim(); };
    auto id = [](const QModelIndex &i) { return i.data(HostItemsModel::IdRol).toInt(); };
    // Zero means no unit count: either there is no claim on show or it records none for this item.
    auto stuks = [claim, id](const QModelIndex &i) {
        const auto c = claim();
        return c ? c->stuks(id(i)).value_or(0) : 0;
    };
    // The current person is passed along as the one to leave out, so teVeel can add stuks to this
    // figure without counting the same units twice.
    auto ander = [this, claim, id](const QModelIndex &i) {
        const auto c = claim();
        return m_store.stuksGekies(id(i), c ? std::optional<QString>(c->person) : std::nullopt);
    };
    auto gekies = [claim, id](const QModelIndex &i) {
        const auto c = claim();
        return c && c->itemIds.count(id(i)) > 0;
    };
    m_items = new kit::SifModel(
        m_itemsBron.get(), [](const QModelIndex &i) { return i.data(HostItemsModel::KiesbaarRol).toBool(); },
        {R{"itemId", [id](const QModelIndex &i) { return id(i); }}, R{"gekies", gekies},
         R{"itemTeks",
           [](const QModelIndex &i) {
               const qint32 qty = i.data(HostItemsModel::QtyRol).toInt();
               const QString naam = i.data(HostItemsModel::NameRol).toString();
               return qty >= 2 ? QString::number(qty) + QStringLiteral("× ") + naam : naam;
           }},
         R{"ook",
           [claim](const QModelIndex &i) {
               const auto c = claim();
               QStringList ook;
               for (const QString &p : i.data(HostItemsModel::GekiesDeurRol).toStringList())
                   if (!c || !selfdeNaam(p, c->person))
                       ook << p;
               if (ook.isEmpty())
                   return QString();
               const QString name = ook.join(QStringLiteral(", "));
               return brenvala::tr(QStringLiteral("ook: ") + name, QStringLiteral("also: ") + name);
           }},
         R{"bedrag",
           [](const QModelIndex &i) { return Money::format(i.data(HostItemsModel::CentsRol).toLongLong(), true); }},
         R{"toonStuks",
           [gekies](const QModelIndex &i) { return gekies(i) && i.data(HostItemsModel::QtyRol).toInt() >= 2; }},
         R{"stuks", stuks},
         R{"stuksEtiket",
           [stuks](const QModelIndex &i) {
               const int n = stuks(i);
               if (n == 0)
                   return brenvala::tr(QStringLiteral("Gedeel"), QStringLiteral("Shared"));
               const QString u = QString::number(n), q = QString::number(i.data(HostItemsModel::QtyRol).toInt());
               return brenvala::tr(u + QStringLiteral(" van ") + q, u + QStringLiteral(" of ") + q);
           }},
         R{"anderNota",
           [ander](const QModelIndex &i) {
               const QString n = QString::number(ander(i));
               if (ander(i) < 1)
                   return QString();
               return brenvala::tr(QStringLiteral("Ander het reeds ") + n + QStringLiteral(" gekies."),
                                   QStringLiteral("Others already picked ") + n + u'.');
           }},
         R{"teVeel",
           [stuks, ander](const QModelIndex &i) {
               // With 3 units on the line, 2 for the person on show and 2 for the others make 4
               // and set the flag; 2 and 1 fill the line exactly and do not.
               return stuks(i) + ander(i) > i.data(HostItemsModel::QtyRol).toInt();
           }}},
        this);

    // The first person who has picked nothing yet, else the first person.
    const QVariant gestoor = m_stoor(HUIDIGE);
    // A saved name wins over the search below, even if that person has picked something since. The
    // volg call that ends the constructor checks that the name still has a claim.
    if (gestoor.isValid()) {
        m_huidige = gestoor.toString();
    } else {
        const QList<Claim> &claims = m_store.claims();
        for (const Claim &c : claims)
            if (c.itemIds.empty()) {
                m_huidige = c.person;
                break;
            }
        if (m_huidige.isEmpty() && !claims.isEmpty())
            m_huidige = claims.first().person;
        // Saved right away, since the search would give another person once this one has picks.
        m_stoor.stoor(HUIDIGE, m_huidige);
    }

    connect(&store, &SplitStore::hostBillChanged, this, &VinnigKiesModel::volg);
    connect(&store, &SplitStore::claimsChanged, this, &VinnigKiesModel::volg);
    // The role texts are built by tr when they are read, so a change of language needs the same
    // refresh as a change in the store.
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &VinnigKiesModel::volg);
    volg();
}

// The filter models are children of this object, which QObject would delete only after the members
// are gone. Deleting them here takes them down while their sources, m_claims and m_itemsBron,
// still exist.
VinnigKiesModel::~VinnigKiesModel()
{
    delete m_persone;
    delete m_items;
}

std::optional<Claim> VinnigKiesModel::huidigeClaim() const
{
    return m_store.claimFor(m_huidige);
}

void VinnigKiesModel::volg()
{
    if (m_store.hostBill() && !huidigeClaim()) {
        const QList<Claim> &claims = m_store.claims();
        if (claims.isEmpty()) {
            // Nobody at the table: leave, once, after the screen is up.
            if (!m_weg) {
                // m_weg is not reset, so this path asks to leave at most once. The zero timer
                // emits from the event loop, when the constructor has returned and the signal can
                // have a listener; it is dropped if the model is destroyed first.
                m_weg = true;
                QTimer::singleShot(0, this, &VinnigKiesModel::terugGevra);
            }
        } else {
            stelHuidige(claims.first().person);
            // stelHuidige has called volg again, and that call did the refresh and sent the
            // signal.
            return;
        }
    }
    // The roles depend on m_huidige, which the source models are not told about, so a change of
    // person reaches the lists only through these calls.
    m_persone->verfris();
    m_items->verfris();
    emit veranderd();
}

void VinnigKiesModel::stelHuidige(const QString &naam)
{
    m_huidige = naam;
    m_stoor.stoor(HUIDIGE, m_huidige);
    volg();
}

bool VinnigKiesModel::heeftRekening() const
{
    return m_store.hostBill().has_value() && huidigeClaim().has_value();
}

QString VinnigKiesModel::wieKop() const
{
    const QString n = QString::number(m_store.claims().size());
    return brenvala::tr(QStringLiteral("Wie? (") + n + u')', QStringLiteral("Who? (") + n + u')');
}

QString VinnigKiesModel::watKop() const
{
    const auto c = huidigeClaim();
    const QString p = c ? c->person : m_huidige;
    return brenvala::tr(QStringLiteral("Wat het ") + p + QStringLiteral(" gehad?"),
                        QStringLiteral("What did ") + p + QStringLiteral(" have?"));
}

// With Anna, Ben and Carla at the table, Ben gives Carla and Carla gives none: the order does not
// wrap round. A name not in the list gives none as well.
std::optional<QString> VinnigKiesModel::volgende() const
{
    const QList<Claim> &claims = m_store.claims();
    for (qsizetype i = 0; i < claims.size(); ++i)
        if (selfdeNaam(claims[i].person, m_huidige))
            return i + 1 < claims.size() ? std::optional<QString>(claims[i + 1].person) : std::nullopt;
    return std::nullopt;
}

QString VinnigKiesModel::volgendeTeks() const
{
    const QString v = volgende().value_or(QString());
    return brenvala::tr(QStringLiteral("Volgende: ") + v + QStringLiteral(" →"),
                        QStringLiteral("Next: ") + v + QStringLiteral(" →"));
}

QString VinnigKiesModel::almalNota() const
{
    const auto &b = m_store.hostBill();
    const qsizetype n = b ? b->virAlmal().size() : 0;
    if (n == 0)
        return {};
    const QString t = QString::number(n);
    return brenvala::tr(QStringLiteral("👥 ") + t + QStringLiteral(" item(s) word reeds tussen almal gedeel."),
                        QStringLiteral("👥 ") + t + QStringLiteral(" item(s) are already shared between everyone."));
}

QAbstractItemModel *VinnigKiesModel::persone() const
{
    return m_persone;
}

QAbstractItemModel *VinnigKiesModel::items() const
{
    return m_items;
}

void VinnigKiesModel::kies(const QString &persoon)
{
    stelHuidige(persoon);
}

void VinnigKiesModel::volgendePersoon()
{
    if (const auto v = volgende())
        stelHuidige(*v);
}

// Changes copies of the picks and units and hands both back in one call. The unit count is dropped
// in both directions, so an item with 2 of 3 units that is unpicked and picked again starts as an
// equal share.
void VinnigKiesModel::wissel(int id)
{
    const auto c = huidigeClaim();
    if (!c)
        return;
    auto ids = c->itemIds;
    if (ids.count(id))
        ids.erase(id);
    else
        ids.insert(id);
    auto aantal = c->aantal;
    aantal.erase(id);
    m_store.setLocalClaim(c->person, ids, c->person, aantal);
}

// Changes the units and leaves the picks as they are. A value below 1 removes the entry instead of
// storing 0, so an equal share is the absence of a count. A total above the line's quantity is
// stored too, and teVeel reports it.
void VinnigKiesModel::stelStuks(int id, int n)
{
    const auto c = huidigeClaim();
    if (!c)
        return;
    auto aantal = c->aantal;
    if (n >= 1)
        aantal[id] = n;
    else
        aantal.erase(id);
    m_store.setLocalClaim(c->person, c->itemIds, c->person, aantal);
}

} // namespace brenvala::ui::tafel
