/*
 * Holds the pending payment change, paid mark and update as optional values, where a filled value
 * means an open dialog; the offer and the crash report stay in AppToestand and are read from
 * there. Setters emit a dialog's own signal, each of which runs kykBo to work out the top dialog
 * again. begin() must be called once for changes in the app state, the stores and the language to
 * come through. Texts are built when read, so a signal is all a view needs to fetch them again.
 */
#include "shell/DialoogRy.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/Toestel.h"
#include "shell/AppToestand.h"
#include "shell/Boodskap.h"
#include "shell/Inskrywing.h"
#include "stores/HistoryStore.h"
#include "stores/SplitStore.h"
#include "stores/Teks.h"
#include "stores/instellings/AlgemeneInstellings.h"

#include <QUrl>

namespace brenvala {

DialoogRy::DialoogRy(AppToestand &toestand, Toestel &toestel, HistoryStore &history, SplitStore &split,
                     QString oorsprong, QString ontwikkelaarEpos, QObject *parent)
    : QObject(parent), m_toestand(toestand), m_toestel(toestel), m_history(history), m_split(split),
      m_oorsprong(std::move(oorsprong)), m_ontwikkelaarEpos(std::move(ontwikkelaarEpos))
{
    // Connected here and not in begin(), so a dialog set before begin() already counts for the top
    // one. watsNuutChanged is left out because the what's-new note has no place in the stack.
    for (auto sein : {&DialoogRy::foutverslagChanged, &DialoogRy::voorstelChanged, &DialoogRy::betaalChanged,
                      &DialoogRy::merkBetaalChanged, &DialoogRy::opdateringChanged})
        connect(this, sein, this, &DialoogRy::kykBo);
}

void DialoogRy::begin()
{
    // A second call would connect everything again and make each change signal fire twice.
    if (m_begin)
        return;
    m_begin = true;
    // Every text follows the language.
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, [this] {
        emit voorstelChanged();
        emit betaalChanged();
        emit merkBetaalChanged();
        emit opdateringChanged();
    });
    // This one goes through voorstelBeskryf, not straight to the signal: the new text has to be
    // decoded before voorstelOop can become true.
    connect(&m_toestand, &AppToestand::knipbordVoorstelChanged, this, &DialoogRy::voorstelBeskryf);
    connect(&m_toestand, &AppToestand::voorstelGedeelChanged, this, &DialoogRy::voorstelChanged);
    // watsNuutOop depends on the crash report too, so a change in the report has to announce both.
    connect(&m_toestand, &AppToestand::foutverslagChanged, this, [this] {
        emit foutverslagChanged();
        emit watsNuutChanged();
    });
    connect(&m_toestand, &AppToestand::watsNuutChanged, this, &DialoogRy::watsNuutChanged);
    // The trusted details and the names already marked come from the history.
    connect(&m_history, &HistoryStore::entriesChanged, this, [this] {
        // betaalVroeer is looked up in the history at each read, so a changed history can change
        // an open dialog's text. Closed dialogs stay quiet.
        if (m_betaal)
            emit betaalChanged();
        if (m_merkBetaal)
            emit merkBetaalChanged();
    });
    // The guest bill is the other source betaalVroeer passes to the history.
    connect(&m_split, &SplitStore::guestBillChanged, this, [this] {
        if (m_betaal)
            emit betaalChanged();
    });
}

// Tests from the top of the stack down, the reverse of the enum's order. With an update and an
// offer both open the result is Opdatering, and Voorstel shows once the update is answered. A new
// dialog needs its place here, in the enum and in the constructor's signal list.
DialoogRy::Dialoog DialoogRy::bo() const
{
    if (opdateringOop())
        return Dialoog::Opdatering;
    if (merkBetaalOop())
        return Dialoog::MerkBetaal;
    if (betaalOop())
        return Dialoog::Betaal;
    if (voorstelOop())
        return Dialoog::Voorstel;
    if (foutverslagOop())
        return Dialoog::Foutverslag;
    return Dialoog::Geen;
}

void DialoogRy::kykBo()
{
    // Compares with the last announced value, so a dialog opening underneath stays silent: an
    // offer that arrives while Betaal is on top leaves bo at Betaal.
    const Dialoog b = bo();
    if (b == m_bo)
        return;
    m_bo = b;
    emit boChanged();
}

bool DialoogRy::foutverslagOop() const
{
    return m_toestand.foutverslag().has_value();
}

bool DialoogRy::watsNuutOop() const
{
    return !m_toestand.foutverslag() && m_toestand.watsNuut();
}

bool DialoogRy::houBoodskappe() const
{
    // Tests the raw offered text and not voorstelOop, so messages are held back even before the
    // offer is described. The crash report and the update do not hold them.
    return m_merkBetaal || m_betaal || m_toestand.knipbordVoorstel();
}

// --- the offered message

void DialoogRy::voorstelBeskryf()
{
    const auto &t = m_toestand.knipbordVoorstel();
    // Decodes once for each new text and remembers the outcome, a failure included; a repeated
    // call with the same text reuses it.
    if (t != m_voorstelVir) {
        m_voorstelVir = t;
        m_voorstelBeskrywing = t ? beskryfBoodskap(*t) : std::nullopt;
    }
    if (t && !m_voorstelBeskrywing) {
        // Text that decodes to nothing is withdrawn without being shown. The reference t may point
        // into the state being cleared here, so it must not be used after this call.
        m_toestand.setKnipbordVoorstel(std::nullopt);
        return;
    }
    emit voorstelChanged();
}

bool DialoogRy::voorstelOop() const
{
    // The description must belong to the text on offer now. Between a new text arriving and
    // voorstelBeskryf running, the old description is still held, and this comparison keeps it
    // from being shown for the wrong message.
    return m_toestand.knipbordVoorstel() && m_voorstelVir == m_toestand.knipbordVoorstel() && m_voorstelBeskrywing;
}

QString DialoogRy::voorstelTitel() const
{
    return m_toestand.voorstelGedeel()
        ? brenvala::tr(QStringLiteral("Brenvala-boodskap ontvang"), QStringLiteral("Brenvala message received"))
        : brenvala::tr(QStringLiteral("Brenvala-boodskap gekopieer"), QStringLiteral("Brenvala message copied"));
}

QString DialoogRy::voorstelTeks() const
{
    // Also guards the dereferences below: an open offer is what guarantees a description.
    if (!voorstelOop())
        return {};
    return brenvala::tr(*m_voorstelBeskrywing + QStringLiteral(". Wil jy dit oopmaak?"),
                        *m_voorstelBeskrywing + QStringLiteral(". Do you want to open it?"));
}

// --- changed payment details

void DialoogRy::stelBetaal(std::optional<BetaalVerander> v)
{
    // Equality covers the whole settlement and the name, so setting the same value again, or
    // closing a closed dialog, emits nothing.
    if (v == m_betaal)
        return;
    m_betaal = std::move(v);
    emit betaalChanged();
}

QString DialoogRy::betaalWaarskuwing() const
{
    if (!m_betaal)
        return {};
    const QString &h = m_betaal->rekening.hostName;
    return brenvala::tr(
        QStringLiteral("Hierdie afhandeling van ") + h
            + QStringLiteral(" se rekening sê jy moet aan iemand anders betaal as wat jy vroeër gekry het. "
                             "Enigiemand wat die tafel-kode ken, kan so 'n boodskap stuur. Vra ")
            + h + QStringLiteral(" self voordat jy betaal."),
        QStringLiteral("This settlement of ") + h
            + QStringLiteral("'s bill says to pay someone other than what you got before. Anyone who knows "
                             "the table code can send such a message. Ask ")
            + h + QStringLiteral(" in person before you pay."));
}

QStringList DialoogRy::betaalVroeer() const
{
    // Not stored with the pending value, so it is gone as soon as stelBetaal clears that; callers
    // that need the earlier details read them first.
    return m_betaal ? m_history.vertroudeBetaal(m_betaal->rekening.sessionId, m_split.guestBill()) : QStringList();
}

QStringList DialoogRy::betaalNuut() const
{
    return m_betaal ? m_betaal->rekening.betaalInfo : QStringList();
}

// --- mark as paid

void DialoogRy::stelMerkBetaal(std::optional<SettledBill> v)
{
    if (v == m_merkBetaal)
        return;
    m_merkBetaal = std::move(v);
    emit merkBetaalChanged();
}

QStringList DialoogRy::nuutBetaal(const SettledBill &s, const SettledBill &h)
{
    QStringList name;
    // Example: s has Ana and Ben paid and Cas unpaid, h has Ana paid and Ben unpaid; the result is
    // just Ben. Someone paid in s but absent from h is left out, since there is no one in the
    // record to mark.
    for (const SettledPerson &p : s.people) {
        if (!p.paid)
            continue;
        for (const SettledPerson &q : h.people)
            if (!q.paid && teks::naamGelyk(q.name, p.name)) {
                // Takes the spelling of the incoming settlement. The break keeps a person from
                // being listed twice when h holds several unpaid people of that name.
                name << p.name;
                break;
            }
    }
    return name;
}

QStringList DialoogRy::merkBetaalName() const
{
    if (!m_merkBetaal)
        return {};
    // Compares against the host's own entry for this session; without a settled one there is
    // nothing to mark and the list is empty.
    const auto e = m_history.get(inskrywing::gasheer(m_merkBetaal->sessionId));
    if (!e || !e->settled)
        return {};
    return nuutBetaal(*m_merkBetaal, *e->settled);
}

QString DialoogRy::merkBetaalTeks() const
{
    const QString n = merkBetaalName().join(QStringLiteral(", "));
    return brenvala::tr(
        QStringLiteral("Die boodskap sê dié mense het betaal: ") + n
            + QStringLiteral(". Merk hulle net as jy die geld gekry het. Die res van jou rekord bly soos dit is."),
        QStringLiteral("The message says these people have paid: ") + n
            + QStringLiteral(". Only mark them if you received the money. The rest of your record stays as it is."));
}

// --- update

void DialoogRy::stelNuweWeergawe(std::optional<NuweWeergawe> v)
{
    if (v == m_nuweWeergawe)
        return;
    m_nuweWeergawe = std::move(v);
    emit opdateringChanged();
}

QString DialoogRy::opdateringTitel() const
{
    if (!m_nuweWeergawe)
        return {};
    const QString &v = m_nuweWeergawe->naam;
    return brenvala::tr(QStringLiteral("Brenvala ") + v + QStringLiteral(" is hier"),
                        QStringLiteral("Brenvala ") + v + QStringLiteral(" is here"));
}

QString DialoogRy::opdateringTeks() const
{
    // Only the host of the origin is shown, without scheme or path.
    const QString d = QUrl(m_oorsprong).host();
    return brenvala::tr(
        QStringLiteral("Daar is 'n nuwer weergawe van Brenvala. Tik \"Laai af\" om die aflaaiblad op ") + d
            + QStringLiteral(" oop te maak. Jou instellings en geskiedenis bly behoue."),
        QStringLiteral("There's a newer version of Brenvala. Tap \"Download\" to open the download page on ") + d
            + QStringLiteral(". Your settings and history are kept."));
}

void DialoogRy::opdateringLaaiAf()
{
    // Copied first, because the next line empties the member that holds the link. When the link
    // cannot be opened, the toast shows it so the user can still reach the page.
    const auto nuut = m_nuweWeergawe;
    stelNuweWeergawe(std::nullopt);
    if (nuut && !m_toestel.maakSkakelOop(nuut->skakel))
        m_toestel.toast(nuut->skakel, true);
}

void DialoogRy::opdateringLater()
{
    stelNuweWeergawe(std::nullopt);
}

// --- crash report, what's new and the tour

void DialoogRy::foutverslagStuur()
{
    const auto verslag = m_toestand.foutverslag();
    m_toestel.epos(m_ontwikkelaarEpos,
                   brenvala::tr(QStringLiteral("Foutverslag: Brenvala ") + m_toestel.weergawe(),
                                QStringLiteral("Error report: Brenvala ") + m_toestel.weergawe()),
                   verslag.value_or(QString()));
    // Emitted while the report is still in the app state; clearing it first would leave listeners
    // nothing to read. foutverslagWeg skips this signal, so merely closing the dialog does not
    // count as an answer.
    emit verslagKlaar();
    m_toestand.setFoutverslag(std::nullopt);
}

void DialoogRy::foutverslagNee()
{
    emit verslagKlaar();
    m_toestand.setFoutverslag(std::nullopt);
}

void DialoogRy::foutverslagWeg()
{
    m_toestand.setFoutverslag(std::nullopt);
}

void DialoogRy::watsNuutKlaar()
{
    (void)AlgemeneInstellings(m_toestel.voorkeure())
        .setWatsNuutGesien(m_toestel.weergaweKode()); // a failed write leaves a trace
    // Lowered after the version code is written, and also when that write fails, so the note
    // closes either way.
    m_toestand.setWatsNuut(false);
}

} // namespace brenvala
