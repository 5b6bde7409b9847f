/*
 * Fills its members once from the general settings and then serves the screens from memory. A
 * setter updates its member, signals a real change and then writes to the store. The methods
 * ending in Gekies first turn raw numbers or text into valid values. Language and download link
 * have no member here and go to Taalstaat and the app state.
 */
#include "shell/WortelInstellings.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/Toestel.h"
#include "shell/AppToestand.h"

namespace brenvala {

WortelInstellings::WortelInstellings(Toestel &toestel, AppToestand &toestand, QObject *parent)
    : QObject(parent), m_toestel(toestel), m_toestand(toestand)
{
    // A stored name that gives no value falls back to the default.
    const AlgemeneInstellings a = algemeen();
    m_tema = temaVanNaam(a.tema()).value_or(verstekTema());
    m_modus = modusVanNaam(a.modus()).value_or(verstekModus());
    m_uitleg = uitlegVanNaam(a.uitleg()).value_or(verstekUitleg());
    m_btw = BtwInstelling{a.btwBp(), a.btwIngesluit()};
    m_lewendig = a.lewendig();
    m_opdateringKyk = a.opdateringKyk();
}

AlgemeneInstellings WortelInstellings::algemeen() const
{
    return AlgemeneInstellings(m_toestel.voorkeure());
}

// Each choice holds for this run whether or not its write does; a failed write leaves a
// trace in the general settings.

void WortelInstellings::stelModus(Modus m)
{
    // The write below also runs for an equal mode: wysSakrekenaar may have set PRIVAAT without
    // storing it, and picking PRIVAAT must then still be stored.
    if (m != m_modus) {
        m_modus = m;
        emit modusChanged();
    }
    (void)algemeen().setModus(naam(m));
}

void WortelInstellings::stelUitleg(Uitleg u)
{
    // Read before the members change, as tuisUitleg() depends on both of them.
    const Uitleg voor = tuisUitleg();
    const bool was = m_uitleg != u || m_tydelikeUitleg;
    m_uitleg = u;
    m_tydelikeUitleg.reset();
    if (was || voor != u)
        emit uitlegChanged();
    (void)algemeen().setUitleg(naam(u));
}

void WortelInstellings::stelBtw(BtwInstelling b)
{
    if (b != m_btw) {
        m_btw = b;
        emit btwChanged();
    }
    (void)algemeen().setBtw(b.bp, b.ingesluit);
}

void WortelInstellings::wysSakrekenaar()
{
    if (m_modus != Modus::PRIVAAT) {
        m_modus = Modus::PRIVAAT;
        emit modusChanged();
    }
    // An empty optional differs from SAKREKENAAR, so the first call signals even if the chosen
    // layout is already the calculator.
    if (m_tydelikeUitleg != Uitleg::SAKREKENAAR) {
        m_tydelikeUitleg = Uitleg::SAKREKENAAR;
        emit uitlegChanged();
    }
}

void WortelInstellings::stelLewendig(bool aan)
{
    if (aan != m_lewendig) {
        m_lewendig = aan;
        emit lewendigChanged();
    }
    (void)algemeen().setLewendig(aan);
}

void WortelInstellings::stelTema(TemaKeuse tema)
{
    if (tema != m_tema) {
        m_tema = tema;
        emit temaChanged();
    }
    (void)algemeen().setTema(naam(tema));
}

void WortelInstellings::stelOpdateringKyk(bool aan)
{
    if (aan != m_opdateringKyk) {
        m_opdateringKyk = aan;
        emit opdateringKykChanged();
    }
    (void)algemeen().setOpdateringKyk(aan);
}

void WortelInstellings::btwIngesluitGekies(bool ingesluit)
{
    stelBtw(BtwInstelling{m_btw.bp, ingesluit});
}

void WortelInstellings::modusGekies(int modus)
{
    stelModus(modus == int(Modus::TAFEL) ? Modus::TAFEL : Modus::PRIVAAT);
}

void WortelInstellings::uitlegGekies(int uitleg)
{
    // A number outside this range is dropped, leaving member and store as they were.
    if (uitleg >= int(Uitleg::STANDAARD) && uitleg <= int(Uitleg::SAKREKENAAR))
        stelUitleg(Uitleg(uitleg));
}

void WortelInstellings::btwGekies(int bp, bool ingesluit)
{
    stelBtw(BtwInstelling{bp, ingesluit});
}

void WortelInstellings::taalGekies(int taal)
{
    const Taal t = taal == int(Taal::EN) ? Taal::EN : Taal::AF;
    Taalstaat::instance().setHuidige(t);
    (void)algemeen().setTaal(kode(t));
}

void WortelInstellings::aflaaiGekies(const QString &teks)
{
    // Blank text clears the link in the app state, while the store gets the text as typed.
    m_toestand.setAflaai(teks.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(teks));
    (void)algemeen().setAflaaiSkakel(teks);
}

} // namespace brenvala
