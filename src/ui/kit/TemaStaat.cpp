/*
 * Keeps what the host reports of darkness, font scale and window size, and answers the theme's
 * questions from it. A setter ignores an equal value, stores a new one and then signals; those
 * that feed minPlek also compare its answer before and after, so that minPlekChanged comes only
 * when the answer turns.
 */
#include "ui/kit/TemaStaat.h"

#include "core/geld/Taalstaat.h"
#include "ui/kit/TaalQml.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace brenvala::ui::kit {

namespace temareels {

double kapLetterskaal(double stelsel)
{
    return stelsel > MAKS_LETTERSKAAL ? MAKS_LETTERSKAAL : stelsel;
}

bool minPlek(double letterskaal, double breedteDp, double hoogteDp)
{
    // At scale 1.0 a width of 320 gives 1.23 and is wide enough, while 300 gives 1.31 and counts
    // as little room. The floor of 1 keeps a zero width from dividing by zero.
    if (letterskaal * 393.0 / std::max(breedteDp, 1.0) > 1.25)
        return true;
    return hoogteDp < 560.0;
}

double grootSp(double basis, double maks, double letterskaal)
{
    // With a NaN `maks`, std::min would return `letterskaal` and the result would look like a
    // plain `basis`.
    if (std::isnan(letterskaal) || std::isnan(maks))
        return std::nan("");
    // With basis 20, maks 1.3 and scale 1.6 this gives 16.25, which drawn at 1.6 comes to 26, that
    // is 20 times 1.3.
    return std::min(letterskaal, maks) * basis / letterskaal;
}

} // namespace temareels

TemaStaat *TemaStaat::instance()
{
    static TemaStaat *const staat = new TemaStaat;
    return staat;
}

TemaStaat *TemaStaat::create(QQmlEngine *, QJSEngine *)
{
    // Keeps the engine from deleting the object that instance() goes on returning.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void TemaStaat::setStelselDonker(bool donker)
{
    if (donker == m_stelselDonker)
        return;
    m_stelselDonker = donker;
    emit stelselDonkerChanged();
}

void TemaStaat::setStelselLetterskaal(double skaal)
{
    if (skaal == m_stelselLetterskaal)
        return;
    // Taken before the store, since minPlek works from the members.
    const bool voor = minPlek();
    m_stelselLetterskaal = skaal;
    // Also sent when only the uncapped value moves, as from 1.7 to 1.8, because stelselLetterskaal
    // shares this signal.
    emit letterskaalChanged();
    meldMinPlek(voor);
}

void TemaStaat::setSkermBreedte(double breedte)
{
    if (breedte == m_breedte)
        return;
    const bool voor = minPlek();
    m_breedte = breedte;
    emit skermChanged();
    meldMinPlek(voor);
}

void TemaStaat::setSkermHoogte(double hoogte)
{
    if (hoogte == m_hoogte)
        return;
    const bool voor = minPlek();
    m_hoogte = hoogte;
    emit skermChanged();
    meldMinPlek(voor);
}

void TemaStaat::meldMinPlek(bool voor)
{
    if (minPlek() != voor)
        emit minPlekChanged();
}

bool TemaStaat::isDonker(int keuse, bool stelselDonker) const
{
    switch (TemaKeuse(keuse)) {
    case TemaKeuse::LIG:
        return false;
    case TemaKeuse::DONKER:
        return true;
    // STELSEL lands here, and so does a number that is no choice at all.
    default:
        return stelselDonker;
    }
}

double TemaStaat::grootSp(double basis, double maks, double letterskaal) const
{
    return temareels::grootSp(basis, maks, letterskaal);
}

QString TemaStaat::naam(int keuse) const
{
    return brenvala::naam(TemaKeuse(keuse));
}

int TemaStaat::vanNaam(const QString &naam) const
{
    const auto k = temaVanNaam(naam);
    return k ? int(*k) : -1;
}

QString TemaStaat::label(int keuse, int taal) const
{
    switch (TemaKeuse(keuse)) {
    case TemaKeuse::LIG:
        return brenvala::tr(Taal(taal), QStringLiteral("Lig"), QStringLiteral("Light"));
    case TemaKeuse::DONKER:
        return brenvala::tr(Taal(taal), QStringLiteral("Donker"), QStringLiteral("Dark"));
    default:
        return brenvala::tr(Taal(taal), QStringLiteral("Stelsel"), QStringLiteral("System"));
    }
}

QString TemaStaat::beskrywing(int keuse, int taal) const
{
    switch (TemaKeuse(keuse)) {
    case TemaKeuse::LIG:
        return brenvala::tr(Taal(taal), QStringLiteral("Altyd lig"), QStringLiteral("Always light"));
    case TemaKeuse::DONKER:
        return brenvala::tr(Taal(taal), QStringLiteral("Altyd donker"), QStringLiteral("Always dark"));
    default:
        return brenvala::tr(Taal(taal), QStringLiteral("Volg die rekenaar se instelling"),
                            QStringLiteral("Follows your computer"));
    }
}

} // namespace brenvala::ui::kit
