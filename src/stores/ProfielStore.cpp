/*
 * Keeps the user's profile in memory and spreads it over two preference stores. The constructor
 * first moves bank details left in the general store and then reads all fields, so moved values
 * are seen at once. Later changes go through stel, which signals only a real difference. stoor
 * cleans, publishes and then writes both stores, while syncNaam stops at memory.
 */
#include "stores/ProfielStore.h"

#include "stores/Logboek.h"
#include "stores/Teks.h"
#include "stores/VeiligLees.h"
#include "stores/instellings/AlgemeneInstellings.h"
#include "stores/instellings/BankInstellings.h"

namespace brenvala {

namespace {

constexpr QLatin1String NAAM = AlgemeneInstellings::MY_NAME;
constexpr QLatin1String VAN = AlgemeneInstellings::PROFIEL_VAN;
constexpr QLatin1String DEEL_BANK = AlgemeneInstellings::PROFIEL_DEEL_BANK;
constexpr QLatin1String SELFOON = BankInstellings::SELFOON;
constexpr QLatin1String BANK = BankInstellings::BANK;
constexpr QLatin1String HOUER = BankInstellings::HOUER;
constexpr QLatin1String REK = BankInstellings::REK;
constexpr QLatin1String TAK = BankInstellings::TAK;
constexpr QLatin1String PAYSHAP = BankInstellings::PAYSHAP;
constexpr QLatin1String SKAKEL = BankInstellings::SKAKEL;

// Kept in the general store by older installations.
const QStringList &geskuifdeSleutels()
{
    // PAYSHAP and SKAKEL are not in this list, so they are looked for in the bank store only.
    static const QStringList s = {SELFOON, BANK, HOUER, REK, TAK};
    return s;
}

QString skoon(const QString &s, qsizetype n)
{
    // Trimmed before it is cut, so that leading blanks do not use up the limit.
    return teks::sny(teks::trim(s), n);
}

QString syfers(const QString &s, qsizetype n)
{
    QString uit;
    // Spaces, dashes and letters fall away before the cut: "62 123-456" becomes "62123456".
    for (QChar c : s)
        if (c.category() == QChar::Number_DecimalDigit)
            uit += c;
    return teks::sny(uit, n);
}

} // namespace

ProfielStore::ProfielStore(Voorkeure &prefs, Voorkeure &bankPrefs, QObject *parent)
    : QObject(parent), m_prefs(prefs), m_bankPrefs(bankPrefs)
{
    // When both references are the same store the keys are already in place, and the removal below
    // would delete the only copy.
    if (&prefs != &bankPrefs) {
        bool iets = false;
        for (const QString &k : geskuifdeSleutels())
            iets = iets || veilig::contains(prefs, k);
        if (iets) {
            auto kopie = bankPrefs.edit();
            // A key that yields no text is skipped, which leaves the bank store's own value for it
            // as it was.
            for (const QString &k : geskuifdeSleutels())
                if (const auto v = veilig::teksVorm(prefs, k))
                    kopie.putString(k, *v);
            // The old keys go only once the copy is safely written; else the next start tries again.
            if (kopie.commit()) {
                auto weg = prefs.edit();
                for (const QString &k : geskuifdeSleutels())
                    weg.remove(k);
                if (!weg.apply())
                    qCDebug(lcStoor) << "bank details copied, but not removed from the general suite";
            }
        }
    }

    // A missing value becomes an empty text, the same as a field never filled in.
    const auto lees = [](const Voorkeure &v, const QString &k) { return veilig::string(v, k).value_or(QString()); };
    m_profiel = Profiel{
        .naam = lees(prefs, NAAM),
        .van = lees(prefs, VAN),
        .selfoon = lees(bankPrefs, SELFOON),
        .bank = lees(bankPrefs, BANK),
        .rekeninghouer = lees(bankPrefs, HOUER),
        .rekeningnommer = lees(bankPrefs, REK),
        .takkode = lees(bankPrefs, TAK),
        .deelBank = veilig::boolean(prefs, DEEL_BANK, AlgemeneInstellings::VERSTEK_PROFIEL_DEEL_BANK),
        .payshap = lees(bankPrefs, PAYSHAP),
        .betaalskakel = lees(bankPrefs, SKAKEL),
    };
}

void ProfielStore::stel(const Profiel &p)
{
    // Saving an unchanged profile sends no signal. On a change the member is set first, so that a
    // slot reads the new profile.
    if (p == m_profiel)
        return;
    m_profiel = p;
    emit profielChanged();
}

bool ProfielStore::stoor(const Profiel &p)
{
    // 51 is the longest name geldigePayShap accepts. The link is trimmed but not cut, since a
    // shortened link would point elsewhere; one that is too long fails its check and is stored
    // empty, as is a refused PayShap name.
    const QString payshap = skoon(p.payshap, 51);
    const QString skakel = teks::trim(p.betaalskakel);
    const Profiel skoonP{
        .naam = skoon(p.naam, 30),
        .van = skoon(p.van, 40),
        .selfoon = skoon(p.selfoon, 20),
        .bank = skoon(p.bank, 30),
        .rekeninghouer = skoon(p.rekeninghouer, 50),
        .rekeningnommer = syfers(p.rekeningnommer, 20),
        .takkode = syfers(p.takkode, 10),
        .deelBank = p.deelBank,
        .payshap = Profiel::geldigePayShap(payshap) ? payshap : QString(),
        .betaalskakel = Profiel::geldigeBetaalskakel(skakel) ? skakel : QString(),
    };
    stel(skoonP);

    // The writes follow even when stel found no difference, so calling again repeats a write that
    // failed before.
    auto r = m_prefs.edit();
    r.putString(NAAM, m_profiel.naam);
    r.putString(VAN, m_profiel.van);
    r.putBoolean(DEEL_BANK, m_profiel.deelBank);
    const bool algemeen = r.apply();

    auto b = m_bankPrefs.edit();
    b.putString(SELFOON, m_profiel.selfoon);
    b.putString(BANK, m_profiel.bank);
    b.putString(HOUER, m_profiel.rekeninghouer);
    b.putString(REK, m_profiel.rekeningnommer);
    b.putString(TAK, m_profiel.takkode);
    b.putString(PAYSHAP, m_profiel.payshap);
    b.putString(SKAKEL, m_profiel.betaalskakel);
    // Both results are taken before they are combined, so a failed general write does not keep the
    // bank details from being written.
    const bool bank = b.apply();
    if (!algemeen || !bank)
        qCDebug(lcStoor) << "profile not written; general suite:" << algemeen << "bank suite:" << bank;
    return algemeen && bank;
}

bool ProfielStore::veeUit()
{
    // The keys stay, with empty texts, and the share switch goes back to true.
    return stoor(Profiel{});
}

void ProfielStore::syncNaam(const QString &naam)
{
    // The name is taken as given, without the trimming and cutting that stoor does.
    Profiel p = m_profiel;
    p.naam = naam;
    stel(p);
}

} // namespace brenvala
