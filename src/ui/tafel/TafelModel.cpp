/*
 * Feeds the host's table screen from the split store. When the bill or the picks change,
 * herbereken settles them and keeps the outcome, the picked ids and the people without picks; the
 * getters combine these with live reads of the store. Three list models wrap the store's claims
 * and items for the people, the unpicked lines and the shared lines. The two name forms are
 * optionals, where no value means closed, and a change to one is also written to the route's kept
 * state. Steps to other screens leave through signals.
 */
#include "ui/tafel/TafelModel.h"

#include "core/boodskappe/TafelBoodskappe.h"
#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "core/platform/Toestel.h"
#include "core/split/Utf8.h"
#include "shell/AppToestand.h"
#include "shell/OntvangKeuse.h"
#include "stores/SplitStore.h"
#include "stores/modelle/ClaimsModel.h"
#include "stores/modelle/HostItemsModel.h"
#include "ui/kit/SifModel.h"

#include <QRegularExpression>

namespace brenvala::ui::tafel {

namespace {

// The first limits a single name, the second a whole typed list of names.
constexpr qsizetype NAAM_MAKS = 30;
constexpr qsizetype NAME_MAKS = 2000;

// The keys of the two forms in the route's kept state; the constructor reads back what the setters
// wrote under them.
constexpr QLatin1String KIES_VIR{"kiesVirNaam"};
constexpr QLatin1String NUWE_NAME{"nuweName"};

std::optional<QString> uitVariant(const QVariant &v)
{
    // An invalid or null variant means no value, so a closed form; anything else comes back as its
    // text.
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toString();
}

QVariant naVariant(const std::optional<QString> &v)
{
    // The reverse of uitVariant: no value becomes an invalid variant, which reads back as none.
    return v ? QVariant(*v) : QVariant();
}

Taal taal()
{
    return Taalstaat::instance().huidige();
}

} // namespace

QString afdelingReel(const QString &naam, qint32 qty, qint32 stuksGekies, bool metOor)
{
    // The count is shown from two units up. With 3 units of "Bier" and 1 picked this gives "3×
    // Bier (2 left)"; with none picked, or metOor false, the bracket is left out.
    QString reel = qty > 1 ? QString::number(qty) + QStringLiteral("× ") + naam : naam;
    if (metOor && stuksGekies >= 1) {
        const QString oor = QString::number(qty - stuksGekies);
        reel += brenvala::tr(QStringLiteral(" (") + oor + QStringLiteral(" oor)"),
                             QStringLiteral(" (") + oor + QStringLiteral(" left)"));
    }
    return reel;
}

TafelModel::TafelModel(SplitStore &store, Toestel &toestel, const AppToestand &toestand, skerm::SkermStoor stoor,
                       QObject *parent)
    : QObject(parent), m_store(store), m_toestel(toestel), m_toestand(toestand), m_stoor(std::move(stoor)),
      m_claims(std::make_unique<ClaimsModel>(store)), m_items(std::make_unique<HostItemsModel>(store))
{
    using R = kit::SifModel::Rol;
    // Each entry pairs a role name with a function that turns a source row into its value. The
    // lambdas translate when they are called, which is why a change of language has to refresh the
    // lists.
    m_persone = new kit::SifModel(
        m_claims.get(), {},
        {R{"voorletter", [](const QModelIndex &i) { return voorletter(i.data(ClaimsModel::PersonRol).toString()); }},
         R{"status",
           [](const QModelIndex &i) {
               if (i.data(ClaimsModel::GeenKeusesRol).toBool())
                   return brenvala::tr(QStringLiteral("Nog niks gekies nie · tik om vir hulle te kies"),
                                       QStringLiteral("Nothing picked yet · tap to pick for them"));
               const QString n = items(i.data(ClaimsModel::ItemCountRol).toLongLong());
               return brenvala::tr(n + QStringLiteral(" · tik om te wysig"), n + QStringLiteral(" · tap to edit"));
           }},
         R{"skatting",
           [](const QModelIndex &i) {
               return QStringLiteral("≈ ") + Money::format(i.data(ClaimsModel::SkattingCentsRol).toLongLong(), true);
           }}},
        this);
    // Used by both item lists, so a row in either carries the id that deelMetAlmal and
    // laatSelfKies take.
    const R itemId{"itemId", [](const QModelIndex &i) { return i.data(HostItemsModel::IdRol); }};
    const R bedrag{"bedrag", [](const QModelIndex &i) {
                       return Money::format(i.data(HostItemsModel::CentsRol).toLongLong(), true);
                   }};
    // Only the lines the store's model marks as unclaimed pass. metOor is true here, so a line
    // picked in part also tells how many units are left.
    m_ongekies = new kit::SifModel(
        m_items.get(), [](const QModelIndex &i) { return i.data(HostItemsModel::OnopgeeisRol).toBool(); },
        {R{"reel",
           [](const QModelIndex &i) {
               return afdelingReel(i.data(HostItemsModel::NameRol).toString(), i.data(HostItemsModel::QtyRol).toInt(),
                                   i.data(HostItemsModel::StuksGekiesRol).toInt(), true);
           }},
         itemId, bedrag},
        this);
    m_gedeel = new kit::SifModel(
        m_items.get(),
        [](const QModelIndex &i) {
            // A line shared by everyone shows only with an amount above zero. Its text below gets
            // 0 and false, which leave out the bracket with the units left.
            return i.data(HostItemsModel::AlmalRol).toBool() && i.data(HostItemsModel::CentsRol).toLongLong() > 0;
        },
        {R{"reel",
           [](const QModelIndex &i) {
               return afdelingReel(i.data(HostItemsModel::NameRol).toString(), i.data(HostItemsModel::QtyRol).toInt(),
                                   0, false);
           }},
         itemId, bedrag},
        this);

    // Read straight into the members and not through the setters, so nothing is written back and
    // no signal goes out. This must come before the first herbereken, which closes both forms
    // again when there is no bill.
    m_kiesVirNaam = uitVariant(m_stoor(KIES_VIR));
    m_nuweName = uitVariant(m_stoor(NUWE_NAME));

    connect(&store, &SplitStore::hostBillChanged, this, &TafelModel::herbereken);
    connect(&store, &SplitStore::claimsChanged, this, &TafelModel::herbereken);
    // The settlement does not take the host's own name, so a new name needs a fresh read but no
    // recount.
    connect(&store, &SplitStore::myNameChanged, this, &TafelModel::veranderd);
    // The rows hold translated texts and the settlement is given the language, so both must be
    // made again after a switch.
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, [this] {
        m_persone->verfris();
        m_ongekies->verfris();
        m_gedeel->verfris();
        herbereken();
    });
    herbereken();
}

// The lists are children of this object, and QObject deletes its children only after the members
// are gone, when m_claims and m_items no longer exist. Deleting them here also takes them off the
// list of children, so they are not deleted twice.
TafelModel::~TafelModel()
{
    // The lists before the store's models they show.
    delete m_persone;
    delete m_ongekies;
    delete m_gedeel;
}

// Rebuilds the derived members whole from the store, so nothing of an earlier result lingers, and
// emits veranderd on both paths.
void TafelModel::herbereken()
{
    const auto &bill = m_store.hostBill();
    const QList<Claim> &claims = m_store.claims();
    if (!bill) {
        // No hosted bill: nothing kept; a new one starts with both forms closed.
        m_heeftRekening = false;
        m_verdeling = {};
        m_alGekies.clear();
        m_nogNiks.clear();
        m_gooiWegOop = false;
        // These two come after the clearing above because they emit veranderd themselves when a
        // form was open, and a listener must not read the old sums then.
        stelKiesVir(std::nullopt);
        stelNuweName(std::nullopt);
        emit veranderd();
        return;
    }
    m_heeftRekening = true;
    m_verdeling = m_memo.settle({*bill, claims, 0, RoundTo::NONE, false, 0, true, false, taal()});
    // A line that can be picked and is not listed as unclaimed counts as picked. With pickable ids
    // 1, 2 and 3 and only 2 unclaimed, this holds 1 and 3, and tellerTeks gives "2/3 items".
    m_alGekies.clear();
    for (qint32 id : bill->kiesbaar())
        if (!m_verdeling.unclaimedIds.contains(id))
            m_alGekies << id;
    // People whose claim holds no items, kept by name for the reminder.
    m_nogNiks.clear();
    for (const Claim &c : claims)
        if (c.itemIds.empty())
            m_nogNiks << c.person;
    emit veranderd();
}

QString TafelModel::kode() const
{
    const auto &b = m_store.hostBill();
    return b ? b->sessionId : QString();
}

QString TafelModel::itemsTeks() const
{
    const auto &b = m_store.hostBill();
    return items(b ? b->items.size() : 0);
}

QString TafelModel::totaalTeks() const
{
    const auto &b = m_store.hostBill();
    return Money::format(b ? b->totalCents() : 0, true);
}

int TafelModel::mense() const
{
    // Without a bill this is 0, even if the store still had claims.
    return m_heeftRekening ? int(m_store.claims().size()) : 0;
}

QString TafelModel::wieKop() const
{
    const QString n = QString::number(mense());
    return brenvala::tr(QStringLiteral("Wie het gekies (") + n + u')', QStringLiteral("Who has picked (") + n + u')');
}

QString TafelModel::tellerTeks() const
{
    const auto &b = m_store.hostBill();
    const qsizetype kiesbaar = b ? b->kiesbaar().size() : 0;
    return QString::number(m_alGekies.size()) + u'/' + QString::number(kiesbaar) + QStringLiteral(" items");
}

double TafelModel::kiesVordering() const
{
    const auto &b = m_store.hostBill();
    const qsizetype kiesbaar = b ? b->kiesbaar().size() : 0;
    // No bill, or nothing to pick, gives 0 instead of a division by zero; 2 of 4 picked gives 0.5.
    return kiesbaar == 0 ? 0.0 : double(float(m_alGekies.size()) / float(kiesbaar));
}

QString TafelModel::eieNaam() const
{
    return m_store.eieNaam();
}

bool TafelModel::isEie(const QString &persoon) const
{
    return m_store.isEieNaam(persoon);
}

bool TafelModel::toonEie() const
{
    // Shows only while there is a bill and the store has no claim of the host's own.
    return m_heeftRekening && !m_store.eieClaim();
}

QAbstractItemModel *TafelModel::persone() const
{
    return m_persone;
}

bool TafelModel::toonOngekies() const
{
    // Before anyone is in the list, unpicked lines say nothing about the table, so the section
    // waits for the first person.
    return !m_verdeling.unclaimedIds.isEmpty() && mense() > 0;
}

QString TafelModel::ongekiesKop() const
{
    const QString n = QString::number(m_verdeling.unclaimedIds.size());
    return brenvala::tr(QStringLiteral("Nog nie gekies nie (") + n + u')',
                        QStringLiteral("Not picked yet (") + n + u')');
}

QAbstractItemModel *TafelModel::ongekies() const
{
    return m_ongekies;
}

bool TafelModel::toonGedeel() const
{
    const auto &b = m_store.hostBill();
    return b && !b->virAlmal().isEmpty();
}

QString TafelModel::gedeelKop() const
{
    const auto &b = m_store.hostBill();
    const QString n = QString::number(b ? b->virAlmal().size() : 0);
    return brenvala::tr(QStringLiteral("Gedeel tussen almal (") + n + u')',
                        QStringLiteral("Shared between everyone (") + n + u')');
}

QAbstractItemModel *TafelModel::gedeel() const
{
    return m_gedeel;
}

bool TafelModel::toonHerinner() const
{
    // There are two reasons to remind: someone has an empty claim, or lines are left over while at
    // least one person is in the list.
    return m_heeftRekening && (!m_nogNiks.isEmpty() || toonOngekies());
}

void TafelModel::deelRekening()
{
    const auto &b = m_store.hostBill();
    if (!b)
        return;
    m_toestel.deelTeks(rekeningBoodskap(*b, m_toestand.aflaai(), taal()),
                       brenvala::tr(QStringLiteral("Stuur die rekening"), QStringLiteral("Send the bill")));
}

void TafelModel::plakKeuse()
{
    ontvangKeuse(m_toestel, m_store, m_toestel.leesKnipbord());
}

void TafelModel::kiesMyEie()
{
    // The host's own picks take the same road as anyone else's, a kiesVir with a name.
    emit kiesVir(eieNaam());
}

void TafelModel::stelKiesVir(std::optional<QString> v)
{
    // An unchanged value is neither stored nor signalled. Otherwise the member and the kept state
    // are both set before veranderd, so a listener finds them in step.
    if (v == m_kiesVirNaam)
        return;
    m_kiesVirNaam = std::move(v);
    // Writes from the member, as v has been moved from by now.
    m_stoor.stoor(KIES_VIR, naVariant(m_kiesVirNaam));
    emit veranderd();
}

void TafelModel::stelNuweName(std::optional<QString> v)
{
    if (v == m_nuweName)
        return;
    m_nuweName = std::move(v);
    m_stoor.stoor(NUWE_NAME, naVariant(m_nuweName));
    emit veranderd();
}

void TafelModel::maakKiesVirOop()
{
    // Having a value at all is what opens the form; nullopt would close it.
    stelKiesVir(QString(u""_qs));
}

void TafelModel::kiesVirNaamVerander(const QString &teks)
{
    stelKiesVir(snyUtf16(teks, NAAM_MAKS));
}

void TafelModel::kiesVirBevestig()
{
    // Copied first, because closing the form empties the member. The form closes for a blank name
    // too, but then no one is picked for; " Ella " goes on as "Ella".
    const auto naam = m_kiesVirNaam;
    stelKiesVir(std::nullopt);
    if (naam && !naam->trimmed().isEmpty())
        emit kiesVir(naam->trimmed());
}

void TafelModel::maakNuweNameOop()
{
    stelNuweName(QString(u""_qs));
}

void TafelModel::nuweNameVerander(const QString &teks)
{
    stelNuweName(snyUtf16(teks, NAME_MAKS));
}

void TafelModel::nuweNameKanselleer()
{
    stelNuweName(std::nullopt);
}

void TafelModel::nuweNameVoegBy()
{
    // Commas, semicolons and line breaks all separate names, so "Ben, Ella;Tom" gives three parts.
    // The parts go to the store as they are, the second still with its leading space.
    static const QRegularExpression skei(QStringLiteral("[,;\n]"));
    const QString teks = m_nuweName.value_or(QString());
    const QStringList bygevoeg = m_store.voegNameBy(teks.split(skei));
    // Counts the names the store returned as added, not the parts that were typed.
    const QString n = QString::number(bygevoeg.size());
    m_toestel.toast(brenvala::tr(n + QStringLiteral(" name bygevoeg"), n + QStringLiteral(" names added")));
    stelNuweName(std::nullopt);
}

void TafelModel::deelMetAlmal(int id)
{
    m_store.stelAlmal(id, true);
}

void TafelModel::laatSelfKies(int id)
{
    m_store.stelAlmal(id, false);
}

void TafelModel::herinnerTafel()
{
    const auto &b = m_store.hostBill();
    if (!b)
        return;
    // Uses the people with empty claims and the unclaimed ids as the last herbereken left them, so
    // the reminder matches what the screen shows.
    m_toestel.deelTeks(herinnerKiesBoodskap(*b, m_nogNiks, m_verdeling.unclaimedIds, m_toestand.aflaai(), taal()),
                       brenvala::tr(QStringLiteral("Herinner die tafel"), QStringLiteral("Remind the table")));
}

void TafelModel::gooiWegVra()
{
    m_gooiWegOop = true;
    emit veranderd();
}

void TafelModel::gooiWegKanselleer()
{
    m_gooiWegOop = false;
    emit veranderd();
}

void TafelModel::gooiWegBevestig()
{
    // The question is closed and signalled before the request goes out, because a listener may
    // change the hosted bill and so run herbereken from within that emit.
    m_gooiWegOop = false;
    emit veranderd();
    emit gooiWegGevra();
}

void TafelModel::uitslag()
{
    // A call while uitslagAan is false does nothing.
    if (uitslagAan())
        emit uitslagGevra();
}

} // namespace brenvala::ui::tafel
