/*
 * Presents one stored history entry: the person's own share line by line, everyone's totals and
 * paid marks, and the payment and sharing actions. herlees is the centre: it fetches the entry by
 * its id, finds the own person in the settlement, refills both row lists and then emits veranderd.
 * The text getters work from the m_e and m_eie it leaves behind and fall back to neutral or empty
 * values without an entry. Changes to payment marks are only requested through signals, and they
 * show here once the store reports entriesChanged.
 */
#include "ui/geskiedenis/GeskiedenisDetailModel.h"

#include "core/boodskappe/StrokieBou.h"
#include "core/boodskappe/TafelBoodskappe.h"
#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "core/platform/Toestel.h"
#include "stores/HistoryStore.h"
#include "stores/Profiel.h"
#include "ui/geskiedenis/RyLys.h"

namespace brenvala::ui::geskiedenis {

namespace {

Taal taal()
{
    return Taalstaat::instance().huidige();
}

QString kies(const QString &af, const QString &en)
{
    return brenvala::tr(af, en);
}

} // namespace

// Decides for both the label and the link itself, so a button text and its target appear or stay
// away together.
bool betaalSkakelWys(const QString &url)
{
    return !url.isEmpty() && Profiel::geldigeBetaalskakel(url);
}

QString betaalSkakelEtiket(const QString &url)
{
    if (!betaalSkakelWys(url))
        return {};
    QString gasheer = url;
    // Drops the 8 characters of the scheme and then everything from the first slash, so the label
    // shows where the link leads without its path.
    if (gasheer.startsWith(QStringLiteral("https://")))
        gasheer.remove(0, 8);
    const qsizetype skuins = gasheer.indexOf(u'/');
    if (skuins >= 0)
        gasheer.truncate(skuins);
    return kies(QStringLiteral("💳 Betaal by ") + gasheer + QStringLiteral(" \u2197"),
                QStringLiteral("💳 Pay at ") + gasheer + QStringLiteral(" \u2197"));
}

GeskiedenisDetailModel::GeskiedenisDetailModel(HistoryStore &store, Toestel &toestel, QString id, QObject *parent)
    : QObject(parent), m_store(store), m_toestel(toestel), m_id(std::move(id)),
      m_lyne(new RyLys({"etiket", "bedrag", "vet", "grys"}, this)),
      m_mense(new RyLys({"naam", "bedrag", "betaal", "sleutel"}, this))
{
    // Both row lists have to exist by now, since this first call fills them.
    herlees();
    connect(&store, &HistoryStore::entriesChanged, this, &GeskiedenisDetailModel::herlees);
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &GeskiedenisDetailModel::herlees);
}

GeskiedenisDetailModel::~GeskiedenisDetailModel() = default;

QAbstractItemModel *GeskiedenisDetailModel::lyne() const
{
    return m_lyne;
}

QAbstractItemModel *GeskiedenisDetailModel::mense() const
{
    return m_mense;
}

void GeskiedenisDetailModel::herlees()
{
    m_e = m_store.get(m_id);
    // The own person is found by the name stored in the entry. Without a settlement, or with no
    // person of that name in it, m_eie is empty: the share lines stay empty, while the people of a
    // settlement are still listed.
    m_eie = m_e && m_e->settled ? m_e->settled->personNamed(m_e->myName) : std::nullopt;

    QList<RyLys::Ry> lyne;
    if (m_eie) {
        const SettledBill &s = *m_e->settled;
        auto ry = [&lyne](const QString &etiket, qint64 sent, bool vet, bool grys) {
            lyne.append({etiket, Money::format(sent), vet, grys});
        };
        for (const SettledLine &l : m_eie->lines)
            ry(l.sharedWith >= 2 ? l.name + QStringLiteral("  \u00f7") + QString::number(l.sharedWith) : l.name,
               l.shareCents, false, false);
        // An empty label marks the 6 dp gap before the totals.
        lyne.append({QString(), QString(), false, false});
        ry(kies(QStringLiteral("Subtotaal"), QStringLiteral("Subtotal")), m_eie->subtotalCents, false, true);
        // A rate of 0 gives no VAT row. VAT already included in the prices is labelled as a part
        // of the subtotal and without its rate, so that it does not read as an amount to add.
        if (s.vatBp >= 1) {
            const QString koers = Money::formatPercent(s.vatBp);
            ry(s.vatInclusive ? kies(QStringLiteral("  waarvan BTW"), QStringLiteral("  incl. VAT"))
                              : kies(QStringLiteral("BTW ") + koers, QStringLiteral("VAT ") + koers),
               m_eie->vatCents, false, true);
        }
        const QString tip = Money::formatPercent(s.tipBp);
        ry(kies(QStringLiteral("Brenvala ") + tip, QStringLiteral("Tip ") + tip), m_eie->tipCents, false, true);
        ry(kies(QStringLiteral("TOTAAL"), QStringLiteral("TOTAL")), m_eie->totalCents, true, false);
    }
    m_lyne->stel(std::move(lyne));

    QList<RyLys::Ry> mense;
    if (m_e && m_e->settled) {
        for (const SettledPerson &p : m_e->settled->people) {
            // The mark goes into the shown name only; the last cell keeps the name as settled.
            const bool eie = m_eie && p.name == m_eie->name;
            mense.append({eie ? p.name + kies(QStringLiteral(" (jy)"), QStringLiteral(" (you)")) : p.name,
                          Money::format(p.totalCents), p.paid, p.name});
        }
    }
    m_mense->stel(std::move(mense));
    // Emitted after both lists are filled, so a handler sees rows and texts from the same entry.
    emit veranderd();
}

// An entry that cannot be found gets the host's title, as there is no host name to show.
QString GeskiedenisDetailModel::titel() const
{
    if (!m_e || m_e->gasheer())
        return kies(QStringLiteral("Jou tafel"), QStringLiteral("Your table"));
    return kies(m_e->hostName + QStringLiteral(" se tafel"), m_e->hostName + QStringLiteral("'s table"));
}

QString GeskiedenisDetailModel::datum() const
{
    return m_e ? brenvala::datum(m_e->dateMillis, taal()) : QString();
}

QString GeskiedenisDetailModel::rolTeks() const
{
    return gasheer() ? kies(QStringLiteral("Jy was gasheer"), QStringLiteral("You hosted"))
                     : kies(QStringLiteral("Jy was gas"), QStringLiteral("You were a guest"));
}

// Uses the name as it stands in the settlement, and leaves it out when the own person was not
// found there.
QString GeskiedenisDetailModel::eieEtiket() const
{
    if (m_eie)
        return kies(QStringLiteral("Jou deel: ") + m_eie->name, QStringLiteral("Your share: ") + m_eie->name);
    return kies(QStringLiteral("Jou deel"), QStringLiteral("Your share"));
}

QString GeskiedenisDetailModel::wagKop() const
{
    const QString h = m_e ? m_e->hostName : QString();
    return kies(QStringLiteral("Wag vir ") + h + QStringLiteral(" om die rekening af te handel"),
                QStringLiteral("Waiting for ") + h + QStringLiteral(" to settle the bill"));
}

// The amount is the entry's own stored total, which the text presents as an estimate until the
// settlement arrives. A missing entry shows zero.
QString GeskiedenisDetailModel::wagTeks() const
{
    const QString h = m_e ? m_e->hostName : QString();
    const QString b = Money::format(m_e ? m_e->myTotalCents : 0);
    return kies(
        QStringLiteral("Jou skatting is ") + b + QStringLiteral(" (insl. brenvala). Wanneer ") + h
            + QStringLiteral(
                " die afhandeling stuur, kopieer die boodskap en maak Brenvala oop. Dan kom jou finale bedrag hier."),
        QStringLiteral("Your estimate is ") + b + QStringLiteral(" (incl. tip). When ") + h
            + QStringLiteral(
                " sends the settlement, copy the message and open Brenvala. Your final amount will then appear here."));
}

// Needs a settlement with payment lines and an entry in the guest's role, so a host does not see
// the card.
bool GeskiedenisDetailModel::toonBetaalKaart() const
{
    return m_e && m_e->settled && !m_e->settled->betaalInfo.isEmpty() && m_e->rol == Rol::GAS;
}

QString GeskiedenisDetailModel::betaalKop() const
{
    const QString h = m_e ? m_e->hostName : QString();
    return kies(QStringLiteral("💳 Waarheen om ") + h + QStringLiteral(" te betaal"),
                QStringLiteral("💳 Where to pay ") + h);
}

QStringList GeskiedenisDetailModel::betaalReels() const
{
    return m_e && m_e->settled ? m_e->settled->betaalInfo : QStringList();
}

// Empty unless the card shows and the payment lines hold a link that passes betaalSkakelWys.
// betaalOop takes its address from here, so it opens nothing that failed that check.
QString GeskiedenisDetailModel::betaalSkakel() const
{
    if (!toonBetaalKaart())
        return {};
    const QString s = Profiel::skakelUit(m_e->settled->betaalInfo).value_or(QString());
    return betaalSkakelWys(s) ? s : QString();
}

QString GeskiedenisDetailModel::betaalTitel() const
{
    if (gasheer())
        return kies(QStringLiteral("Ek het die restaurant betaal"), QStringLiteral("I paid the restaurant"));
    const QString h = m_e ? m_e->hostName : QString();
    return kies(QStringLiteral("Ek het ") + h + QStringLiteral(" betaal"), QStringLiteral("I paid ") + h);
}

QString GeskiedenisDetailModel::tellingTeks() const
{
    if (!heeftAfhandeling())
        return {};
    const auto &mense = m_e->settled->people;
    // Counts over everyone, the own person and people with a zero total included, which uitstaande
    // leaves out.
    const auto betaal = std::count_if(mense.begin(), mense.end(), [](const SettledPerson &p) { return p.paid; });
    const QString t = QString::number(betaal) + u'/' + QString::number(mense.size());
    return kies(t + QStringLiteral(" betaal"), t + QStringLiteral(" paid"));
}

// Lists who still owes something, without the own person. With yourself unpaid at 12000 cents, one
// person paid, one at 0 and one unpaid at 5000, only the last is listed, while tellingTeks reads
// "1/4 paid".
QList<QPair<QString, qint64>> GeskiedenisDetailModel::uitstaande() const
{
    QList<QPair<QString, qint64>> uit;
    if (!heeftAfhandeling())
        return uit;
    for (const SettledPerson &p : m_e->settled->people)
        if (!p.paid && p.totalCents >= 1 && !(m_eie && p.name == m_eie->name))
            uit.append({p.name, p.totalCents});
    return uit;
}

// The number comes from the same list that herinner puts in its message, so the two agree.
QString GeskiedenisDetailModel::herinnerEtiket() const
{
    const QString n = QString::number(uitstaande().size());
    return kies(QStringLiteral("💸 Herinner wie nog moet betaal (") + n + u')',
                QStringLiteral("💸 Remind who still has to pay (") + n + u')');
}

QString GeskiedenisDetailModel::stuurEtiket() const
{
    return gasheer() ? kies(QStringLiteral("Stuur afhandeling weer na die tafel"),
                            QStringLiteral("Send settlement to the table again"))
                     : kies(QStringLiteral("Deel"), QStringLiteral("Share"));
}

// Sends the wanted new value and leaves m_e as it is; the screen follows when herlees reads the
// entry again.
void GeskiedenisDetailModel::wisselBetaal()
{
    if (m_e)
        emit betaalGevra(!m_e->ekBetaal);
}

// The list can pass on a tap in either role, so the host and settlement conditions are checked
// here.
void GeskiedenisDetailModel::persoon(const QString &naam)
{
    if (gasheer() && heeftAfhandeling())
        emit persoonGevra(naam);
}

void GeskiedenisDetailModel::kopieer()
{
    m_toestel.kopieer(kies(QStringLiteral("Bankbesonderhede"), QStringLiteral("Bank details")),
                      betaalReels().join(u'\n'));
    m_toestel.toast(kies(QStringLiteral("Gekopieer"), QStringLiteral("Copied")));
}

void GeskiedenisDetailModel::betaalOop()
{
    const QString url = betaalSkakel();
    if (url.isEmpty())
        return;
    // The toast appears only when the device reports that the link could not be opened.
    if (!m_toestel.maakSkakelOop(url))
        m_toestel.toast(kies(QStringLiteral("Geen blaaier gevind nie"), QStringLiteral("No browser found")));
}

void GeskiedenisDetailModel::deelStrokie()
{
    // The slip is built from the settlement at the moment of sharing, so it comes out in the
    // current language.
    if (heeftAfhandeling())
        m_toestel.deelStrokie(StrokieBou::van(*m_e->settled, taal()), std::nullopt,
                              kies(QStringLiteral("Deel die afhandeling"), QStringLiteral("Share the settlement")));
}

void GeskiedenisDetailModel::herinner()
{
    // The body reads m_e->settled without a check of its own, so toonHerinner() may be true only
    // when there is a settlement.
    if (toonHerinner())
        emit deelTeksGevra(
            herinnerBetaalBoodskap(m_e->settled->hostName, uitstaande(), m_e->settled->betaalInfo, taal()));
}

// Makes the message again from the stored settlement, in the language now set, and leaves the
// sending to the receiver of the signal.
void GeskiedenisDetailModel::stuurWeer()
{
    if (heeftAfhandeling())
        emit deelTeksGevra(afhandelingBoodskap(*m_e->settled, taal()));
}

} // namespace brenvala::ui::geskiedenis
