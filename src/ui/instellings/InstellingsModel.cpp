/*
 * Backs the settings screen: it reads current values from the shell and sends each wish to change
 * one back as a signal. The rate and link fields also keep their raw text and a verdict on it,
 * because what is typed may be refused and so differ from what is stored. Each edit of these
 * fields is written to m_stoor, from which the constructor restores it. A rate edit is framed by
 * koersBegin and koersKlaar, so that a rate that ends too high can be rolled back.
 */
#include "ui/instellings/InstellingsModel.h"

#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "core/platform/Toestel.h"
#include "core/split/Utf8.h"
#include "shell/AppToestand.h"
#include "shell/WortelInstellings.h"
#include "stores/ProfielStore.h"
#include "stores/Teks.h"
#include "ui/instellings/AflaaiSkakel.h"
#include "ui/instellings/ProfielModel.h"

#include <QUrl>

namespace brenvala::ui::instellings {

namespace {
// The constructor reads under the same keys that bewaar writes; a key changed in one place only
// would lose the kept input.
constexpr QLatin1String KOERS{"koersTeks"};
constexpr QLatin1String TE_HOOG{"teHoog"};
constexpr QLatin1String SKAKEL{"skakelTeks"};
constexpr QLatin1String OORDEEL{"skakelOordeel"};
} // namespace

InstellingsModel::InstellingsModel(const WortelInstellings &instellings, const ProfielStore &profiel,
                                   const Toestel &toestel, const QString &oorsprong, skerm::SkermStoor stoor,
                                   QObject *parent)
    : QObject(parent), m_instellings(instellings), m_profiel(profiel), m_toestel(toestel),
      m_gasheer(QUrl(oorsprong).host()), m_stoor(std::move(stoor))
{
    QString koers = Money::formatPercent(btw().bp);
    // Cuts the last character, the sign after the number, so the field starts as "15" rather than
    // "15%".
    koers.chop(1);
    const QString aflaai = m_instellings.toestand().aflaai().value_or(QString());
    // Kept input wins over the stored setting. isValid tells an emptied field, which must stay
    // empty, from one that was never kept.
    m_koersTeks = m_stoor(KOERS).isValid() ? m_stoor(KOERS).toString() : koers;
    m_teHoog = m_stoor(TE_HOOG).toBool();
    m_skakelTeks = m_stoor(SKAKEL).isValid() ? m_stoor(SKAKEL).toString() : aflaai;
    m_skakelOordeel = m_stoor(OORDEEL).isValid() ? m_stoor(OORDEEL).toString() : teks::trim(aflaai);
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &InstellingsModel::veranderd);
    // The five signals share one signature, which is what lets them stand in one list.
    for (auto sein :
         {&WortelInstellings::temaChanged, &WortelInstellings::uitlegChanged, &WortelInstellings::btwChanged,
          &WortelInstellings::lewendigChanged, &WortelInstellings::opdateringKykChanged})
        connect(&m_instellings, sein, this, &InstellingsModel::veranderd);
    connect(&m_profiel, &ProfielStore::profielChanged, this, &InstellingsModel::veranderd);
}

InstellingsModel::~InstellingsModel()
{
    // Leaving the screen in the middle of an edit counts as finishing it. The signal still
    // arrives, as QObject cuts the connections only after this body has run.
    koersKlaar();
}

void InstellingsModel::bewaar()
{
    m_stoor.stoor(KOERS, m_koersTeks);
    m_stoor.stoor(TE_HOOG, m_teHoog);
    m_stoor.stoor(SKAKEL, m_skakelTeks);
    m_stoor.stoor(OORDEEL, m_skakelOordeel);
}

BtwInstelling InstellingsModel::btw() const
{
    return m_instellings.btw();
}

int InstellingsModel::taal() const
{
    return int(Taalstaat::instance().huidige());
}

int InstellingsModel::tema() const
{
    return int(m_instellings.tema());
}

int InstellingsModel::uitleg() const
{
    return m_instellings.uitlegInt();
}

bool InstellingsModel::btwIngesluit() const
{
    return btw().ingesluit;
}

bool InstellingsModel::lewendig() const
{
    return m_instellings.lewendig();
}

bool InstellingsModel::opdateringKyk() const
{
    return m_instellings.opdateringKyk();
}

QString InstellingsModel::verstekAflaai()
{
    // The namespace is needed: the bare name would find this method again and recurse without end.
    return instellings::verstekAflaai();
}

QString InstellingsModel::weergaweReel() const
{
    return QStringLiteral("Brenvala ") + m_toestel.weergawe();
}

void InstellingsModel::koersBegin()
{
    // The rate to return to if the edit ends too high.
    m_koersVoor = btw().bp;
}

void InstellingsModel::kiesIngesluit(bool ingesluit)
{
    emit btwGekies(btw().bp, ingesluit);
}

void InstellingsModel::kiesTema(int tema)
{
    // QML passes a plain number, so it is checked before the cast; one outside the range is
    // ignored.
    if (tema >= int(TemaKeuse::STELSEL) && tema <= int(TemaKeuse::DONKER))
        emit temaGekies(TemaKeuse(tema));
}

void InstellingsModel::koersGeredigeer(const QString &t)
{
    // Cleaned first and cut to five characters after, so refused characters don't use up the room.
    const QString s = snyUtf16(Money::sanitizeInput(t, false), 5);
    // Cents serve as basis points, since both are hundredths: "15" becomes 1500, which is 15%.
    const qint64 bp = Money::parseToCents(s);
    // Compared as 64 bits, so the cast to int below only happens for a value within the limit.
    m_teHoog = bp > MAKS_BTW_BP;
    m_koersTeks = s;
    bewaar();
    // Told even when nothing changed, so the field drops what the cleaning refused.
    emit veranderd();
    // Each acceptable step is sent at once. Typing "155" sends 100 and then 1500; if 15500 is over
    // the limit, 1500 stays in force until koersKlaar puts the earlier rate back.
    if (!m_teHoog)
        emit btwGekies(int(bp), btw().ingesluit);
}

void InstellingsModel::koersKlaar()
{
    const BtwInstelling b = btw();
    // Only an edit that ended too high is rolled back. Once the old rate is in force again the
    // values match, so a second call, such as the one from the destructor, sends nothing.
    if (m_teHoog && m_koersVoor && *m_koersVoor != b.bp)
        emit btwGekies(*m_koersVoor, b.ingesluit);
}

void InstellingsModel::aflaaiGeredigeer(const QString &t)
{
    m_skakelTeks = snyUtf16(t, MAKS_SKAKEL);
    // The whole edit, not the cut one: a long paste is refused, never saved in part.
    m_skakelOordeel = teks::trim(t);
    bewaar();
    emit veranderd();
    // Empty text passes too, so clearing the field sends an empty link. While the text is refused
    // nothing is sent, and the last accepted link stays.
    if (geldigeAflaaiSkakel(m_skakelOordeel))
        emit aflaaiGekies(m_skakelOordeel);
}

QString InstellingsModel::terugvoer() const
{
    // The order matters: a link that is too long also fails the next check and would get the
    // vaguer message, while an empty one passes it and must be caught before "Saved".
    if (m_skakelOordeel.size() > MAKS_SKAKEL)
        return brenvala::tr(QStringLiteral("Die skakel is langer as 300 tekens. Dit word nie gestoor nie."),
                            QStringLiteral("The link is longer than 300 characters. It isn't saved."));
    if (!geldigeAflaaiSkakel(m_skakelOordeel))
        return brenvala::tr(QStringLiteral("Dit lyk nie soos 'n https-skakel nie. Dit word nie gestoor nie."),
                            QStringLiteral("That doesn't look like an https link. It isn't saved."));
    if (m_skakelOordeel.isEmpty())
        return brenvala::tr(QStringLiteral("Geen skakel nie."), QStringLiteral("No link."));
    return brenvala::tr(QStringLiteral("Gestoor ✓"), QStringLiteral("Saved ✓"));
}

bool InstellingsModel::terugvoerFout() const
{
    // The same check that decides whether an edit is sent, so the error mark and the saving agree.
    return !geldigeAflaaiSkakel(m_skakelOordeel);
}

QString InstellingsModel::aflaaiUitleg() const
{
    // Only the host name, taken from the origin in the constructor, so the text shows no scheme or
    // path.
    const QString &h = m_gasheer;
    return brenvala::tr(
        QStringLiteral("Die skakel waar mense Brenvala kan aflaai (verstek: ") + h
            + QStringLiteral(", vir Android en iPhone). Dit kom onderaan rekening-boodskappe, en die QR-skerm "
                             "kan 'n aflaai-QR wys. Maak dit leeg vir geen skakel nie."),
        QStringLiteral("The link where people can download Brenvala (default: ") + h
            + QStringLiteral(", for Android and iPhone). It appears at the bottom of bill messages, and the "
                             "QR screen can show a download QR. Clear it for no link."));
}

QString InstellingsModel::lewendigTeks() const
{
    const QString &h = m_gasheer;
    return brenvala::tr(
        QStringLiteral("Keuses en \"afgehandel\" gaan vanself tussen die fone by die tafel, via ") + h
            + QStringLiteral(
                ". End-tot-end versleutel: die bediener kan nie name, bedrae of bankbesonderhede lees nie, "
                "en alles word n\u00e1 14 dae uitgevee. Af = net QR-kodes en boodskappe, soos voorheen."),
        QStringLiteral("Picks and \"settled\" go between the phones at the table by themselves, via ") + h
            + QStringLiteral(". End-to-end encrypted: the server can't read names, amounts or bank details, and "
                             "everything is deleted after 14 days. Off = only QR codes and messages, like before."));
}

QString InstellingsModel::opdateringTeks() const
{
    const QString &h = m_gasheer;
    return brenvala::tr(
        QStringLiteral("Een keer per dag kyk Brenvala op ") + h
            + QStringLiteral(
                " of daar 'n nuwe weergawe is, en vra dan of jy dit wil aflaai. Niks oor jou word gestuur nie."),
        QStringLiteral("Once a day Brenvala checks ") + h
            + QStringLiteral(" for a new version, then asks if you want to download it. Nothing about you is sent."));
}

QString InstellingsModel::avatar() const
{
    // Worked out from the store on each read, so the profile signal connected in the constructor
    // is enough to bring the letter, name and second line up to date.
    return profielRy(m_profiel.profiel()).letter;
}
QString InstellingsModel::profielNaam() const
{
    return profielRy(m_profiel.profiel()).naam;
}
QString InstellingsModel::profielTweede() const
{
    return profielRy(m_profiel.profiel()).tweede;
}

QString InstellingsModel::voetTeks() const
{
    // This build runs on a computer, not a phone.
    return brenvala::tr(QStringLiteral("Geen rekening, geen advertensies nie. Jou data bly op jou rekenaar."),
                        QStringLiteral("No account, no ads. Your data stays on your computer."));
}

} // namespace brenvala::ui::instellings
