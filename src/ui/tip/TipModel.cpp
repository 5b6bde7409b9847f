/*
 * Holds the inputs of the tip calculation and keeps one TipResult in step with them. A control
 * calls an action, which limits the value where needed and passes it to a setter; the setter drops
 * an equal value, stores and signals a new one, and calls herbereken if the result depends on it.
 * Mode, layout and VAT take a longer way: picks leave as signals, and the private setters run when
 * WortelInstellings reports a change. The tip is saved after a wait through m_tipSkryf, the
 * rounding at once.
 */
#include "ui/tip/TipModel.h"

#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "core/platform/Toestel.h"
#include "shell/WortelInstellings.h"
#include "ui/kit/Ongedaan.h"
#include "ui/tip/TipTeks.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace brenvala::ui::tip {

TipModel::TipModel(Toestel &toestel, AlgemeneInstellings algemeen, const WortelInstellings &instellings,
                   const TafelStatusHouer &tafel, const TipBegin &begin, QObject *parent)
    : TipModel(toestel, algemeen, instellings, tafel, Tydbron::stelsel(), begin, parent)
{
}

TipModel::TipModel(Toestel &toestel, AlgemeneInstellings algemeen, const WortelInstellings &instellings,
                   const TafelStatusHouer &tafel, Tydbron &tyd, const TipBegin &begin, QObject *parent)
    : QObject(parent), m_toestel(toestel), m_algemeen(algemeen), m_instellings(instellings),
      m_hub(new tafel::TafelHubModel(tafel, this)), m_tyd(&tyd)
{
    connect(m_hub, &tafel::TafelHubModel::gasheer, this, &TipModel::gasheer);
    connect(m_hub, &tafel::TafelHubModel::gas, this, &TipModel::sluitAan);
    connect(m_hub, &tafel::TafelHubModel::gooiWeg, this, &TipModel::gooiWeg);
    connect(m_hub, &tafel::TafelHubModel::verlaat, this, &TipModel::verlaat);
    // Must come before begin, whose first calculation reads m_btw.
    volgInstellings();
    this->begin(begin);
}

void TipModel::volgInstellings()
{
    m_btw = m_instellings.btw();
    m_modus = int(m_instellings.modus());
    m_uitleg = int(m_instellings.tuisUitleg());
    connect(&m_instellings, &WortelInstellings::btwChanged, this, [this] { setBtw(m_instellings.btw()); });
    connect(&m_instellings, &WortelInstellings::modusChanged, this, [this] { setModus(int(m_instellings.modus())); });
    connect(&m_instellings, &WortelInstellings::uitlegChanged, this,
            [this] { setUitleg(int(m_instellings.tuisUitleg())); });
}

void TipModel::begin(const TipBegin &begin)
{
    m_rekening = begin.rekening;
    m_mense = begin.mense;
    m_tip = m_algemeen.tipBp();
    m_rond = begin.rond.value_or(m_algemeen.roundTo());
    m_tipSkryf = m_tyd->wekker([this] { skryfTip(); });
    m_tipSkryf->begin(TIP_WAG_MS); // the first run writes back the tip just read
    emit rekeningChanged();
    emit tipChanged();
    emit menseChanged();
    emit rondChanged();
    herbereken();
}

void TipModel::setRekening(const QString &teks)
{
    if (teks == m_rekening)
        return;
    m_rekening = teks;
    emit rekeningChanged();
    herbereken();
}

void TipModel::setBtw(const BtwInstelling &btw)
{
    if (btw == m_btw)
        return;
    m_btw = btw;
    emit btwChanged();
    herbereken();
}

void TipModel::setModus(int modus)
{
    if (modus == m_modus)
        return;
    m_modus = modus;
    emit modusChanged();
}

void TipModel::setUitleg(int uitleg)
{
    if (uitleg == m_uitleg)
        return;
    m_uitleg = uitleg;
    emit uitlegChanged();
}

void TipModel::setTip(int bp)
{
    if (bp == m_tip)
        return;
    m_tip = bp;
    if (m_tipSkryf)
        m_tipSkryf->begin(TIP_WAG_MS); // starts the wait anew
    emit tipChanged();
    herbereken();
}

void TipModel::kiesVooraf(int bp)
{
    emit haptiek(Haptiek::Keuse);
    setTip(bp);
}

// Position 30.4 gives 30 and a tip of 1500, 30.5 gives 31 and 1550; a position beyond 60 ends at
// 3000.
int TipModel::tipVanSkuif(double p)
{
    return int(std::floor(std::clamp(p, 0.0, double(skuifMaks())) + 0.5)) * TIP_STAP;
}

void TipModel::skuif(double p)
{
    // NaN would pass through the clamp in tipVanSkuif, and converting it to int is undefined, so
    // it has to stop here.
    if (!std::isfinite(p))
        return;
    const int n = tipVanSkuif(p);
    if (n != m_tip)
        emit haptiek(Haptiek::Keuse);
    setTip(n);
}

void TipModel::setTipBeperk(int bp)
{
    setTip(std::clamp(bp, TIP_MIN, TIP_MAKS));
}

// Ticks even when the limit leaves the tip as it was. From 2980, meerTip asks for 3030 and gets
// 3000.
void TipModel::stapTip(int bp)
{
    emit haptiek(Haptiek::Keuse);
    setTipBeperk(bp);
}

void TipModel::kiesUitleg(int uitleg)
{
    emit haptiek(Haptiek::Keuse);
    emit uitlegGekies(uitleg);
}

void TipModel::stelMense(int n)
{
    emit haptiek(Haptiek::Keuse);
    setMense(std::clamp(n, MENSE_MIN, MENSE_MAKS));
}

void TipModel::setMenseBeperk(int n)
{
    setMense(std::clamp(n, MENSE_MIN, MENSE_MAKS));
}

// Sets no limits itself: stelMense and setMenseBeperk clamp first, and beginOor passes 1 or, on
// undo, a count the model already held.
void TipModel::setMense(int n)
{
    if (n == m_mense)
        return;
    m_mense = n;
    emit menseChanged();
    herbereken();
}

// An index outside the list, such as -1, is ignored. rondIndeks returns int(m_rond), so
// ALLE_ROUNDTO has to keep the enum's order for both to mean the same choice.
void TipModel::kiesRond(int indeks)
{
    if (indeks < 0 || indeks >= int(ALLE_ROUNDTO.size()))
        return;
    kiesRond(ALLE_ROUNDTO[size_t(indeks)]);
}

void TipModel::kiesRond(RoundTo rond)
{
    // The write below stays outside this check: begin may have taken a rounding from the caller
    // that differs from the stored one, and picking it again must still store it.
    if (rond != m_rond) {
        m_rond = rond;
        emit rondChanged();
        herbereken();
    }
    // A failed write leaves a trace; nothing here depends on it.
    (void)m_algemeen.setRoundTo(rond);
}

void TipModel::kiesModus(int modus)
{
    emit haptiek(Haptiek::Keuse);
    emit maakFokusSkoon();
    emit modusGekies(modus);
}

void TipModel::beginOor()
{
    // Copied before the setters below clear them. The undo puts back these two alone, since tip
    // and rounding are not touched here. A bill of "250" for one person offers an undo, an empty
    // bill for one person does not.
    const QString rekening = m_rekening;
    const int mense = m_mense;
    setRekening(QString());
    setMense(1);
    emit maakFokusSkoon();
    emit haptiek(Haptiek::LangDruk);
    if (!rekening.isEmpty() || mense >= 2) {
        kit::LocalOngedaan::instance()->bied(
            new kit::Ongedaan(brenvala::tr(QStringLiteral("Begin oor"), QStringLiteral("Started over")),
                              [self = QPointer<TipModel>(this), rekening, mense] {
                                  if (!self)
                                      return; // the screen is gone; nothing to restore
                                  self->setRekening(rekening);
                                  self->setMense(mense);
                              }));
    }
}

void TipModel::klaar()
{
    emit maakFokusSkoon();
}

void TipModel::deel()
{
    m_toestel.deelTeks(deelTeks(m_uitslag), deelTitel());
}

void TipModel::herbereken()
{
    const TipInput invoer{Money::parseToCents(m_rekening), m_tip, m_mense, m_rond, m_btw.bp, m_btw.ingesluit};
    const TipResult uitslag = TipCalculator::calculate(invoer);
    if (uitslag == m_uitslag)
        return;
    m_uitslag = uitslag;
    emit uitslagChanged();
}

// Writes m_tip as it stands when the wait ends: 1500, 1550 and 1600 set within 400 ms cost one
// write, of 1600.
void TipModel::skryfTip()
{
    // A failed write leaves a trace; nothing here depends on it.
    (void)m_algemeen.setTipBp(m_tip);
}

} // namespace brenvala::ui::tip
