/*
 * Gives QML the tip screen's texts by passing calls on to the money, rounding and text functions
 * and wrapping their results in value types. It keeps no state but the pills built at
 * construction.
 */
#include "ui/tip/TipTeksBron.h"

#include "core/geld/Money.h"
#include "core/geld/RoundTo.h"
#include "ui/tip/TipModel.h"
#include "ui/tip/TipTeks.h"

#include <QQmlEngine>

namespace brenvala::ui::tip {

TipTeksBron *TipTeksBron::create(QQmlEngine *, QJSEngine *)
{
    static TipTeksBron *const bron = new TipTeksBron; // lives for the whole process
    // create hands every engine this same object. Under JavaScript ownership an engine could
    // delete it while the static pointer still refers to it.
    QQmlEngine::setObjectOwnership(bron, QQmlEngine::CppOwnership);
    return bron;
}

TipTeksBron::TipTeksBron() : m_vooraf(new kit::PersentPille(VoorafPersente, this)) {}

QString TipTeksBron::persent(int bp) const
{
    return Money::formatPercent(bp);
}

QString TipTeksBron::bedrag(qint64 cents) const
{
    return Money::format(cents, true);
}

QString TipTeksBron::rondLabel(int indeks, int) const
{
    // An index outside the list gives an empty text.
    if (indeks < 0 || indeks >= int(ALLE_ROUNDTO.size()))
        return {};
    return label(ALLE_ROUNDTO[size_t(indeks)]);
}

TipStrokie TipTeksBron::strokie(const TipUitslag &uitslag, int gekoseTip, int) const
{
    return TipStrokie(tip::strokie(uitslag.resultaat(), gekoseTip));
}

QString TipTeksBron::deelTeks(const TipUitslag &uitslag) const
{
    return tip::deelTeks(uitslag.resultaat());
}

RekeningFilter TipTeksBron::filtreer(const QString &teks, int kursor) const
{
    return RekeningFilter(filtreerRekening(teks, kursor));
}

} // namespace brenvala::ui::tip
