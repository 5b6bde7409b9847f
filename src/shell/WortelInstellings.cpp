#include "shell/WortelInstellings.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/Toestel.h"
#include "core/platform/Voorkeure.h"
#include "shell/AppToestand.h"

namespace brenvala {

WortelInstellings::WortelInstellings(Toestel &toestel, AppToestand &toestand, QObject *parent)
    : QObject(parent), m_toestel(toestel), m_toestand(toestand)
{
    Voorkeure &p = prefs();
    m_tema = temaVanNaam(p.getString(QStringLiteral("tema"), std::nullopt));
    m_modus = modusVanNaam(p.getString(QStringLiteral("modus"), std::nullopt)).value_or(Modus::PRIVAAT);
    m_uitleg = uitlegVanNaam(p.getString(QStringLiteral("uitleg"), std::nullopt)).value_or(Uitleg::STANDAARD);
    m_btw = BtwInstelling{p.getInt(QStringLiteral("btwBp"), 1500), p.getBoolean(QStringLiteral("btwIngesluit"), true)};
    m_lewendig = p.getBoolean(QStringLiteral("lewendig"), true);
    m_opdateringKyk = p.getBoolean(QStringLiteral("opdateringKyk"), true);
}

Voorkeure &WortelInstellings::prefs() const
{
    return m_toestel.voorkeure();
}

void WortelInstellings::skryf(const QString &sleutel, const QString &waarde)
{
    prefs().edit().putString(sleutel, waarde).apply();
}

void WortelInstellings::stelModus(Modus m)
{
    if (m != m_modus) {
        m_modus = m;
        emit modusChanged();
    }
    skryf(QStringLiteral("modus"), naam(m));
}

void WortelInstellings::stelUitleg(Uitleg u)
{
    const Uitleg voor = tuisUitleg();
    const bool was = m_uitleg != u || m_tydelikeUitleg;
    m_uitleg = u;
    m_tydelikeUitleg.reset();
    if (was || voor != u)
        emit uitlegChanged();
    skryf(QStringLiteral("uitleg"), naam(u));
}

void WortelInstellings::stelBtw(BtwInstelling b)
{
    if (b != m_btw) {
        m_btw = b;
        emit btwChanged();
    }
    prefs().edit().putInt(QStringLiteral("btwBp"), b.bp).putBoolean(QStringLiteral("btwIngesluit"), b.ingesluit).apply();
}

void WortelInstellings::wysSakrekenaar()
{
    if (m_modus != Modus::PRIVAAT) {
        m_modus = Modus::PRIVAAT;
        emit modusChanged();
    }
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
    prefs().edit().putBoolean(QStringLiteral("lewendig"), aan).apply();
}

void WortelInstellings::stelTema(const QString &tema)
{
    const QString t = temaVanNaam(tema);
    if (t != m_tema) {
        m_tema = t;
        emit temaChanged();
    }
    skryf(QStringLiteral("tema"), t);
}

void WortelInstellings::stelOpdateringKyk(bool aan)
{
    if (aan != m_opdateringKyk) {
        m_opdateringKyk = aan;
        emit opdateringKykChanged();
    }
    prefs().edit().putBoolean(QStringLiteral("opdateringKyk"), aan).apply();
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
    Taalstaat::instansie().setHuidige(t);
    skryf(QStringLiteral("taal"), kode(t));
}

void WortelInstellings::aflaaiGekies(const QString &teks)
{
    m_toestand.setAflaai(teks.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(teks));
    skryf(QStringLiteral("aflaaiSkakel"), teks);
}

} // namespace brenvala
