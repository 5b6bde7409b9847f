#pragma once

#include "core/geld/RoundTo.h"
#include "core/platform/Voorkeure.h"

#include <QLatin1String>
#include <QString>

#include <optional>

namespace brenvala {

// The general preference suite ("brenvala"): every key it holds and its default, with
// typed reads and writes. Reads never throw (a value of another kind reads as the
// default); a write returns whether it held. Keys of values a store encodes itself are
// listed for that store to use.
class AlgemeneInstellings
{
public:
    // The suite's name.
    static constexpr QLatin1String SUITE{"brenvala"};

    // The app and its screens.
    static constexpr QLatin1String TAAL{"taal"};
    static constexpr QLatin1String TEMA{"tema"};
    static constexpr QLatin1String MODUS{"modus"};
    static constexpr QLatin1String UITLEG{"uitleg"};
    static constexpr QLatin1String BTW_BP{"btwBp"};
    static constexpr QLatin1String BTW_INGESLUIT{"btwIngesluit"};
    static constexpr QLatin1String LEWENDIG{"lewendig"};
    static constexpr QLatin1String OPDATERING_KYK{"opdateringKyk"};
    static constexpr QLatin1String OPDATERING_LAAS{"opdateringLaas"};
    static constexpr QLatin1String KNIPBORD_KODE{"knipbordKode"};
    static constexpr QLatin1String TOER_GESIEN{"toerGesien"};
    static constexpr QLatin1String WATS_NUUT_GESIEN{"watsNuutGesien"};
    static constexpr QLatin1String AFLAAI_SKAKEL{"aflaaiSkakel"};
    static constexpr QLatin1String TIP_BP{"tipBp"};
    static constexpr QLatin1String ROUND_TO{"roundTo"};
    static constexpr QLatin1String MY_NAME{"myName"};
    static constexpr QLatin1String TOESTEL_ID{"toestelId"};

    // The split store's session.
    static constexpr QLatin1String SPLIT_DRAFT{"split.draft"};
    static constexpr QLatin1String SPLIT_DETECTED_TOTAL{"split.detectedTotal"};
    static constexpr QLatin1String SPLIT_CLAIMS{"split.claims"};
    static constexpr QLatin1String SPLIT_TIP_BP{"split.tipBp"};
    static constexpr QLatin1String SPLIT_ROUND{"split.round"};
    static constexpr QLatin1String SPLIT_UNCLAIMED{"split.splitUnclaimed"};
    static constexpr QLatin1String SPLIT_GELYK{"split.gelyk"};
    static constexpr QLatin1String SPLIT_PAID{"split.paid"};
    static constexpr QLatin1String SPLIT_GUEST_PICKS{"split.guestPicks"};
    static constexpr QLatin1String SPLIT_GUEST_AANTAL{"split.guestAantal"};

    // The profile fields that are not bank details.
    static constexpr QLatin1String PROFIEL_VAN{"profiel.van"};
    static constexpr QLatin1String PROFIEL_DEEL_BANK{"profiel.deelBank"};

    // Defaults. The theme, home mode and layout are stored by name; a missing or unknown
    // name reads as these.
    static constexpr QLatin1String VERSTEK_TEMA{"STELSEL"};
    static constexpr QLatin1String VERSTEK_MODUS{"PRIVAAT"};
    static constexpr QLatin1String VERSTEK_UITLEG{"STANDAARD"};
    static constexpr qint32 VERSTEK_BTW_BP = 1500;
    static constexpr bool VERSTEK_BTW_INGESLUIT = true;
    static constexpr bool VERSTEK_LEWENDIG = true;
    static constexpr bool VERSTEK_OPDATERING_KYK = true;
    static constexpr qint64 VERSTEK_OPDATERING_LAAS = 0;
    static constexpr bool VERSTEK_TOER_GESIEN = false;
    static constexpr qint32 VERSTEK_TIP_BP = 1500;
    static constexpr RoundTo VERSTEK_ROUND_TO = RoundTo::NONE;
    static constexpr qint64 VERSTEK_SPLIT_DETECTED_TOTAL = -1; // none detected
    static constexpr bool VERSTEK_SPLIT_UNCLAIMED = false;
    static constexpr bool VERSTEK_SPLIT_GELYK = false;
    static constexpr bool VERSTEK_PROFIEL_DEEL_BANK = true;

    // The suite must outlive this object.
    explicit AlgemeneInstellings(Voorkeure &suite) : m_suite(&suite) {}

    Voorkeure &suite() const { return *m_suite; }

    // Texts with no default: none when unset (the reader picks, e.g. the system language).
    std::optional<QString> taal() const;
    [[nodiscard]] bool setTaal(const QString &kode);
    std::optional<QString> tema() const;
    [[nodiscard]] bool setTema(const QString &naam);
    std::optional<QString> modus() const;
    [[nodiscard]] bool setModus(const QString &naam);
    std::optional<QString> uitleg() const;
    [[nodiscard]] bool setUitleg(const QString &naam);

    qint32 btwBp() const;
    bool btwIngesluit() const;
    [[nodiscard]] bool setBtw(qint32 bp, bool ingesluit);
    bool lewendig() const;
    [[nodiscard]] bool setLewendig(bool aan);
    bool opdateringKyk() const;
    [[nodiscard]] bool setOpdateringKyk(bool aan);
    qint64 opdateringLaas() const;
    [[nodiscard]] bool setOpdateringLaas(qint64 millis);

    std::optional<QString> knipbordKode() const;
    [[nodiscard]] bool setKnipbordKode(const QString &kode);
    [[nodiscard]] bool vergeetKnipbordKode();

    bool toerGesien() const;
    [[nodiscard]] bool setToerGesien(bool gesien);
    // The build whose news was last shown; none on a first start.
    std::optional<qint32> watsNuutGesien() const;
    [[nodiscard]] bool setWatsNuutGesien(qint32 bouNommer);
    // The stored link, or `verstek` (the build's own site) when none is stored.
    std::optional<QString> aflaaiSkakel(const QString &verstek) const;
    [[nodiscard]] bool setAflaaiSkakel(const QString &skakel);

    qint32 tipBp() const;
    [[nodiscard]] bool setTipBp(qint32 bp);
    RoundTo roundTo() const;
    [[nodiscard]] bool setRoundTo(RoundTo r);

    QString myName() const;
    [[nodiscard]] bool setMyName(const QString &naam);
    std::optional<QString> toestelId() const;
    [[nodiscard]] bool setToestelId(const QString &id);

private:
    bool skryf(QLatin1String sleutel, const QString &waarde);
    Voorkeure *m_suite;
};

} // namespace brenvala
