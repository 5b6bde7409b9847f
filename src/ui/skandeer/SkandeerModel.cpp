/*
 * Drives the host's scan screen straight from the split store: the getters compute from the store
 * at each call, and the edits are passed on to it. The store's signals come back as
 * toestandChanged, which also raises tekseChanged, so QML reads the panel, the sums and the labels
 * again. Sending goes through stuur, which checks the draft and the name, sends the bill unless
 * one is already hosted, and then emits gestuur.
 */
#include "ui/skandeer/SkandeerModel.h"

#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "core/platform/Toestel.h"
#include "shell/WortelInstellings.h"
#include "stores/ProfielStore.h"
#include "stores/SplitStore.h"
#include "stores/Teks.h"
#include "stores/modelle/DraftModel.h"

namespace brenvala::ui::skandeer {

namespace totaalstrook {

QString som(qint64 som)
{
    return Money::format(som);
}

QString waarskuwing(qint64 som, std::optional<qint64> gelees)
{
    // No printed total, or one equal to the cent, gives an empty string. With items adding up to
    // 12000 cents and 12500 read from the bill, the warning names the 12500.
    if (!gelees || *gelees == som)
        return {};
    const QString totaal = Money::format(*gelees);
    return brenvala::tr(QStringLiteral("Die rekening sê ") + totaal
                            + QStringLiteral(". Kyk of 'n item uitgelaat of verkeerd gelees is."),
                        QStringLiteral("The bill says ") + totaal
                            + QStringLiteral(". Check whether an item was missed or misread."));
}

} // namespace totaalstrook

SkandeerModel::SkandeerModel(SplitStore &store, Toestel &toestel, StrokieLeser *leser,
                             const WortelInstellings &instellings, const ProfielStore &profiel, QObject *parent)
    : QObject(parent), m_store(store), m_toestel(toestel), m_leser(leser), m_instellings(instellings),
      m_profiel(profiel), m_items(new DraftModel(store, this))
{
    // The braced list has one element type, so a signal added here must have the same signature as
    // the others.
    for (auto sein : {&SplitStore::draftChanged, &SplitStore::detectedTotalChanged, &SplitStore::hostBillChanged,
                      &SplitStore::leesBesigChanged})
        connect(&m_store, sein, this, &SkandeerModel::toestandChanged);
    connect(&m_store, &SplitStore::myNameChanged, this, &SkandeerModel::naamChanged);
    connect(this, &SkandeerModel::toestandChanged, this, &SkandeerModel::tekseChanged);
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &SkandeerModel::tekseChanged);
}

SkandeerModel::~SkandeerModel() = default;

QAbstractItemModel *SkandeerModel::qmlItems() const
{
    return m_items;
}

SkandeerModel::Paneel SkandeerModel::paneel() const
{
    // Reading is tested before the draft, so the reading panel also shows when the draft already
    // has lines.
    if (m_store.leesBesig())
        return Paneel::Lees;
    return m_store.draft().isEmpty() ? Paneel::Begin : Paneel::Items;
}

bool SkandeerModel::besig() const
{
    return m_store.leesBesig();
}

bool SkandeerModel::gesluit() const
{
    // The list counts as locked for as long as the store holds a hosted bill.
    return m_store.hostBill().has_value();
}

bool SkandeerModel::metVoet() const
{
    return !m_store.draft().isEmpty() && !m_store.leesBesig();
}

QString SkandeerModel::naam() const
{
    return m_store.myName();
}

QString SkandeerModel::itemsOpskrif() const
{
    return QStringLiteral("Items (%1)").arg(m_store.draft().size());
}

QString SkandeerModel::somTeks() const
{
    return totaalstrook::som(m_store.draftTotal());
}

QString SkandeerModel::waarskuwing() const
{
    return totaalstrook::waarskuwing(m_store.draftTotal(), m_store.detectedTotal());
}

bool SkandeerModel::kanStuur() const
{
    // Only the draft decides. A blank name leaves this true and is caught in stuur, which can then
    // tell the host what is missing.
    return m_store.draftValid();
}

QString SkandeerModel::stuurEtiket() const
{
    return gesluit()
        ? brenvala::tr(QStringLiteral("Terug na die tafel \u2192"), QStringLiteral("Back to the table \u2192"))
        : brenvala::tr(QStringLiteral("Stuur na die tafel \u2192"), QStringLiteral("Send to the table \u2192"));
}

void SkandeerModel::kamera()
{
    // A second reading would race the first on the draft.
    if (m_leser && !m_store.leesBesig())
        m_leser->kamera();
}

void SkandeerModel::galery()
{
    if (m_leser && !m_store.leesBesig())
        m_leser->galery();
}

void SkandeerModel::voegBy()
{
    m_store.addItem();
}

void SkandeerModel::stelNaam(const QString &naam)
{
    m_store.setName(naam);
    // A refused or cut edit still tells the field to show the stored name again.
    emit naamChanged();
}

void SkandeerModel::ontsluit()
{
    m_store.unlock();
}

void SkandeerModel::stelItemNaam(qint64 key, const QString &naam)
{
    // The nullopt marks the field this edit does not carry, here the price; stelItemPrys does the
    // reverse.
    m_store.updateItem(key, naam, std::nullopt);
}

void SkandeerModel::stelItemPrys(qint64 key, const QString &prys)
{
    m_store.updateItem(key, std::nullopt, prys);
}

void SkandeerModel::verwyder(qint64 key)
{
    m_store.removeItem(key);
}

void SkandeerModel::verdeel(qint64 key)
{
    m_store.splitUnits(key);
}

void SkandeerModel::stelStuks(qint64 key, int stuks)
{
    m_store.setQty(key, stuks);
}

void SkandeerModel::wisselAlmal(qint64 key)
{
    m_store.toggleAlmal(key);
}

void SkandeerModel::vraGooiWeg()
{
    m_toonGooiWeg = true;
    emit toonGooiWegChanged();
}

void SkandeerModel::gooiWegKanselleer()
{
    m_toonGooiWeg = false;
    emit toonGooiWegChanged();
}

void SkandeerModel::gooiWeg()
{
    // The question closes before the store is reset, so whatever the reset sets off finds no open
    // dialog.
    gooiWegKanselleer();
    m_store.resetHost();
}

void SkandeerModel::stuur()
{
    // Checked here as well as in kanStuur, since QML can call this whatever state the button is
    // in.
    if (!m_store.draftValid())
        return;
    // This comes before the test for a locked list, so a blank name also holds back the return to
    // a bill that is already at the table.
    if (teks::isBlank(m_store.myName())) {
        m_toestel.toast(brenvala::tr(QStringLiteral("Tik eers jou naam bo-aan in."),
                                     QStringLiteral("First type your name at the top.")));
        return;
    }
    // With a bill already hosted nothing is sent again and only gestuur follows. Otherwise the VAT
    // setting is read now, and the lambda asks the profile for the payment lines that go with the
    // reference it is given.
    if (!gesluit())
        m_store.sendToTable(m_instellings.btw(),
                            [this](const QString &verwysing) { return m_profiel.profiel().betaalReels(verwysing); });
    emit gestuur();
}

} // namespace brenvala::ui::skandeer
