/*
 * Reads and writes the general settings in one preference suite, each under its own key. Reads go
 * through veilig, so a value that is missing or unreadable gives a default or no value and does
 * not throw. Writes go through gehou, directly or by way of skryf, and return whether they held; a
 * caller that ignores the result still gets a log line.
 */
#include "stores/instellings/AlgemeneInstellings.h"

#include "stores/Logboek.h"
#include "stores/VeiligLees.h"

namespace brenvala {

namespace {

// Whether a write held; a failed one leaves a trace with its key.
bool gehou(Voorkeure::Redigeerder r, QLatin1String sleutel)
{
    // The edit takes effect only with apply(); until then the put calls have merely gathered
    // changes.
    const bool goed = r.apply();
    if (!goed)
        qCDebug(lcStoor) << "preference" << sleutel << "not written";
    return goed;
}

} // namespace

bool AlgemeneInstellings::skryf(QLatin1String sleutel, const QString &waarde)
{
    return gehou(std::move(m_suite->edit().putString(sleutel, waarde)), sleutel);
}

// No value means the setting is missing or unreadable; the choice of a default is left to the
// caller, as with tema, modus and uitleg.
std::optional<QString> AlgemeneInstellings::taal() const
{
    return veilig::string(*m_suite, TAAL);
}
bool AlgemeneInstellings::setTaal(const QString &kode)
{
    return skryf(TAAL, kode);
}
std::optional<QString> AlgemeneInstellings::tema() const
{
    return veilig::string(*m_suite, TEMA);
}
bool AlgemeneInstellings::setTema(const QString &naam)
{
    return skryf(TEMA, naam);
}
std::optional<QString> AlgemeneInstellings::modus() const
{
    return veilig::string(*m_suite, MODUS);
}
bool AlgemeneInstellings::setModus(const QString &naam)
{
    return skryf(MODUS, naam);
}
std::optional<QString> AlgemeneInstellings::uitleg() const
{
    return veilig::string(*m_suite, UITLEG);
}
bool AlgemeneInstellings::setUitleg(const QString &naam)
{
    return skryf(UITLEG, naam);
}

qint32 AlgemeneInstellings::btwBp() const
{
    return veilig::int32(*m_suite, BTW_BP, VERSTEK_BTW_BP);
}
bool AlgemeneInstellings::btwIngesluit() const
{
    return veilig::boolean(*m_suite, BTW_INGESLUIT, VERSTEK_BTW_INGESLUIT);
}
bool AlgemeneInstellings::setBtw(qint32 bp, bool ingesluit)
{
    // Rate and inclusive flag go in one edit, so one apply() covers both. A failure is logged
    // under the rate's key alone.
    return gehou(std::move(m_suite->edit().putInt(BTW_BP, bp).putBoolean(BTW_INGESLUIT, ingesluit)), BTW_BP);
}

bool AlgemeneInstellings::lewendig() const
{
    return veilig::boolean(*m_suite, LEWENDIG, VERSTEK_LEWENDIG);
}
bool AlgemeneInstellings::setLewendig(bool aan)
{
    return gehou(std::move(m_suite->edit().putBoolean(LEWENDIG, aan)), LEWENDIG);
}

bool AlgemeneInstellings::opdateringKyk() const
{
    return veilig::boolean(*m_suite, OPDATERING_KYK, VERSTEK_OPDATERING_KYK);
}
bool AlgemeneInstellings::setOpdateringKyk(bool aan)
{
    return gehou(std::move(m_suite->edit().putBoolean(OPDATERING_KYK, aan)), OPDATERING_KYK);
}
qint64 AlgemeneInstellings::opdateringLaas() const
{
    return veilig::int64(*m_suite, OPDATERING_LAAS, VERSTEK_OPDATERING_LAAS);
}
bool AlgemeneInstellings::setOpdateringLaas(qint64 millis)
{
    return gehou(std::move(m_suite->edit().putLong(OPDATERING_LAAS, millis)), OPDATERING_LAAS);
}

std::optional<QString> AlgemeneInstellings::knipbordKode() const
{
    return veilig::string(*m_suite, KNIPBORD_KODE);
}
bool AlgemeneInstellings::setKnipbordKode(const QString &kode)
{
    return skryf(KNIPBORD_KODE, kode);
}
// Removes the key itself, so that knipbordKode gives no value afterwards rather than an empty
// text.
bool AlgemeneInstellings::vergeetKnipbordKode()
{
    return gehou(std::move(m_suite->edit().remove(KNIPBORD_KODE)), KNIPBORD_KODE);
}

bool AlgemeneInstellings::toerGesien() const
{
    return veilig::boolean(*m_suite, TOER_GESIEN, VERSTEK_TOER_GESIEN);
}
bool AlgemeneInstellings::setToerGesien(bool gesien)
{
    return gehou(std::move(m_suite->edit().putBoolean(TOER_GESIEN, gesien)), TOER_GESIEN);
}

std::optional<qint32> AlgemeneInstellings::watsNuutGesien() const
{
    // The key is checked first so that never stored can be told from a stored 0. A value that is
    // present but unreadable as a number gives 0, not none.
    if (!veilig::contains(*m_suite, WATS_NUUT_GESIEN))
        return std::nullopt;
    return veilig::int32(*m_suite, WATS_NUUT_GESIEN, 0);
}
bool AlgemeneInstellings::setWatsNuutGesien(qint32 bouNommer)
{
    return gehou(std::move(m_suite->edit().putInt(WATS_NUUT_GESIEN, bouNommer)), WATS_NUUT_GESIEN);
}

std::optional<QString> AlgemeneInstellings::aflaaiSkakel(const QString &verstek) const
{
    const auto skakel = veilig::string(*m_suite, AFLAAI_SKAKEL);
    // The default stands in only when no text can be read; a stored empty text is returned as it
    // is. The result therefore always holds a value.
    return skakel ? skakel : std::optional<QString>(verstek);
}
bool AlgemeneInstellings::setAflaaiSkakel(const QString &skakel)
{
    return skryf(AFLAAI_SKAKEL, skakel);
}

qint32 AlgemeneInstellings::tipBp() const
{
    return veilig::int32(*m_suite, TIP_BP, VERSTEK_TIP_BP);
}
bool AlgemeneInstellings::setTipBp(qint32 bp)
{
    return gehou(std::move(m_suite->edit().putInt(TIP_BP, bp)), TIP_BP);
}

RoundTo AlgemeneInstellings::roundTo() const
{
    // There are two fallbacks: the first covers a missing or unreadable setting, the second a
    // stored name that roundToVanNaam does not recognise.
    return roundToVanNaam(veilig::string(*m_suite, ROUND_TO).value_or(naam(VERSTEK_ROUND_TO)))
        .value_or(VERSTEK_ROUND_TO);
}
bool AlgemeneInstellings::setRoundTo(RoundTo r)
{
    // Stored by name, so changing what naam() gives for a value would make roundTo() fall back to
    // the default for settings already saved.
    return skryf(ROUND_TO, naam(r));
}

QString AlgemeneInstellings::myName() const
{
    // A missing name reads as empty text, so callers cannot tell it from a name stored empty.
    return veilig::string(*m_suite, MY_NAME).value_or(QString());
}
bool AlgemeneInstellings::setMyName(const QString &naam)
{
    return skryf(MY_NAME, naam);
}

// Gives no value when there is no readable id; nothing is created here.
std::optional<QString> AlgemeneInstellings::toestelId() const
{
    return veilig::string(*m_suite, TOESTEL_ID);
}
bool AlgemeneInstellings::setToestelId(const QString &id)
{
    return skryf(TOESTEL_ID, id);
}

} // namespace brenvala
