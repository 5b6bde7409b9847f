/*
 * Holds the payment profile being edited as one working copy, `m_vorm`, beside the stored
 * `m_gestoor`. Each setter copies the form, cleans one field and passes the copy to `werk`, which
 * replaces the form, keeps it as a draft and tells the view. Checks, bank choice and preview are
 * worked out from the form when read, and `stoor` hands on the cleaned profile only when the
 * checks pass.
 */
#include "ui/instellings/ProfielModel.h"

#include "core/geld/Taalstaat.h"
#include "core/split/Utf8.h"
#include "stores/Teks.h"

#include <functional>

namespace brenvala::ui::instellings {

namespace {

constexpr QLatin1String VORM_SLEUTEL{"vorm"};

// The code points of `t` that `hou` keeps, in order.
QString filter(const QString &t, const std::function<bool(char32_t)> &hou)
{
    QString uit;
    uit.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // A surrogate pair is judged as one code point and kept or dropped whole; a lone surrogate
        // fits neither branch and is dropped.
        if (c.isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate()) {
            const char32_t kp = QChar::surrogateToUcs4(c, t.at(i + 1));
            if (hou(kp))
                uit.append(c).append(t.at(i + 1));
            ++i;
        } else if (!c.isSurrogate() && hou(c.unicode())) {
            uit.append(c);
        }
    }
    return uit;
}

bool isSyfer(char32_t kp)
{
    return QChar::isDigit(kp);
}

QString syfers(const QString &t)
{
    return filter(t, isSyfer);
}

bool isLysBank(const QString &b)
{
    for (const auto &[naam, kode] : Profiel::BANKE())
        if (naam == b)
            return true;
    return false;
}

} // namespace

const QString ProfielModel::ANDER = QStringLiteral("Ander");
const QString ProfielModel::VOORBEELD_VERWYSING = QStringLiteral("K7PM2Q");

// `m_vorm` copies the member, not the parameter, which has been moved from by then; this needs
// `m_gestoor` to stay declared before it.
ProfielModel::ProfielModel(Profiel gestoor, bool eersteKeer, skerm::SkermStoor stoor, QObject *parent)
    : QObject(parent), m_gestoor(std::move(gestoor)), m_vorm(m_gestoor), m_eersteKeer(eersteKeer),
      m_stoor(std::move(stoor))
{
    const QVariant bewaar = m_stoor(VORM_SLEUTEL);
    // A draft under this key wins over the stored profile; an empty variant does not convert, and
    // the form then keeps the stored values.
    if (bewaar.canConvert<Profiel>())
        m_vorm = bewaar.value<Profiel>();
    // The translated texts depend on the language, so a switch makes the view read them again.
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &ProfielModel::veranderd);
}

void ProfielModel::werk(Profiel nuut)
{
    // Always told, so a field whose rule dropped a character shows the kept text again.
    m_vorm = std::move(nuut);
    m_stoor.stoor(VORM_SLEUTEL, QVariant::fromValue(m_vorm));
    emit veranderd();
}

bool ProfielModel::payshapGeldig() const
{
    const QString s = teks::trim(m_vorm.payshap);
    return s.isEmpty() || Profiel::geldigePayShap(s);
}

bool ProfielModel::skakelGeldig() const
{
    const QString s = teks::trim(m_vorm.betaalskakel);
    return s.isEmpty() || Profiel::geldigeBetaalskakel(s);
}

bool ProfielModel::kanStoor() const
{
    return !teks::isBlank(m_vorm.naam) && payshapGeldig() && skakelGeldig();
}

Profiel ProfielModel::konsep() const
{
    Profiel p;
    p.naam = teks::trim(m_vorm.naam);
    p.van = teks::trim(m_vorm.van);
    p.selfoon = teks::trim(m_vorm.selfoon);
    p.bank = m_vorm.bank;
    p.rekeninghouer = teks::trim(m_vorm.rekeninghouer);
    p.rekeningnommer = syfers(m_vorm.rekeningnommer);
    p.takkode = syfers(m_vorm.takkode);
    p.deelBank = m_vorm.deelBank;
    // `stoor` gets here only with both checks passed; the empty fallback keeps a half-typed ID or
    // link out of the preview.
    p.payshap = payshapGeldig() ? teks::trim(m_vorm.payshap) : QString();
    p.betaalskakel = skakelGeldig() ? teks::trim(m_vorm.betaalskakel) : QString();
    return p;
}

QStringList ProfielModel::banke() const
{
    QStringList uit;
    for (const auto &[naam, kode] : Profiel::BANKE())
        uit << naam;
    // `ANDER` must stay last: `kiesBank` takes the index equal to the number of listed banks for
    // it, and `gekiesBank` returns the last index for an unlisted name.
    uit << ANDER;
    return uit;
}

int ProfielModel::gekiesBank() const
{
    const QStringList lys = banke();
    const qsizetype i = lys.indexOf(m_vorm.bank);
    if (i >= 0)
        return int(i);
    return vryBank() ? int(lys.size() - 1) : -1;
}

bool ProfielModel::vryBank() const
{
    // `bank` holds either the placeholder `ANDER` or the typed name itself, and both count as a
    // free choice; a blank bank does not.
    return m_vorm.bank == ANDER || (!teks::isBlank(m_vorm.bank) && !isLysBank(m_vorm.bank));
}

QString ProfielModel::vryBankTeks() const
{
    return m_vorm.bank == ANDER ? QString() : m_vorm.bank;
}

QString ProfielModel::houerWenk() const
{
    QString w = teks::isBlank(m_vorm.naam)
        ? brenvala::tr(QStringLiteral("Naam op die rekening"), QStringLiteral("Name on the account"))
        : m_vorm.naam;
    if (!teks::isBlank(m_vorm.van))
        w += u' ' + m_vorm.van;
    return w;
}

QStringList ProfielModel::voorskou() const
{
    // Goes through `konsep`, so the lines show what a save would hand on and not the raw input.
    return konsep().betaalReels(VOORBEELD_VERWYSING);
}

bool ProfielModel::wysUitvee() const
{
    // Asks the stored profile, not the form, so emptying the name field does not turn this false.
    return !m_eersteKeer && !teks::isBlank(m_gestoor.naam);
}

void ProfielModel::stelNaam(const QString &t)
{
    Profiel p = m_vorm;
    // Outer spaces stay while typing, or the space between two first names would be lost as soon
    // as it was typed; `konsep` trims them.
    p.naam = snyUtf16(t, 30);
    werk(p);
}

void ProfielModel::stelVan(const QString &t)
{
    Profiel p = m_vorm;
    p.van = snyUtf16(t, 40);
    werk(p);
}

void ProfielModel::stelSelfoon(const QString &t)
{
    Profiel p = m_vorm;
    // Filtered before the cut, so dropped characters do not use up the limit of 20.
    p.selfoon = snyUtf16(filter(t, [](char32_t k) { return isSyfer(k) || k == U'+' || k == U' '; }), 20);
    werk(p);
}

void ProfielModel::stelVryBank(const QString &t)
{
    Profiel p = m_vorm;
    // An emptied field falls back to `ANDER`; a blank bank would make `vryBank` false and deselect
    // the last chip.
    p.bank = teks::isBlank(t) ? ANDER : t;
    werk(p);
}

void ProfielModel::stelRekeninghouer(const QString &t)
{
    Profiel p = m_vorm;
    p.rekeninghouer = snyUtf16(t, 50);
    werk(p);
}

void ProfielModel::stelRekeningnommer(const QString &t)
{
    Profiel p = m_vorm;
    p.rekeningnommer = snyUtf16(filter(t, [](char32_t k) { return isSyfer(k) || k == U' '; }), 24);
    werk(p);
}

void ProfielModel::stelTakkode(const QString &t)
{
    Profiel p = m_vorm;
    p.takkode = snyUtf16(syfers(t), 10);
    werk(p);
}

void ProfielModel::stelDeelBank(bool aan)
{
    Profiel p = m_vorm;
    p.deelBank = aan;
    werk(p);
}

void ProfielModel::stelPayshap(const QString &t)
{
    QString sonder;
    for (const QChar c : t)
        if (!teks::isWit(c))
            sonder.append(c);
    Profiel p = m_vorm;
    p.payshap = snyUtf16(sonder, 51);
    werk(p);
}

void ProfielModel::stelBetaalskakel(const QString &t)
{
    Profiel p = m_vorm;
    p.betaalskakel = snyUtf16(teks::trim(t), 180);
    werk(p);
}

void ProfielModel::kiesBank(int indeks)
{
    const auto &lys = Profiel::BANKE();
    Profiel p = m_vorm;
    // With five listed banks, 0 to 4 take the bank and its branch code, 5 is `ANDER`, and 6 or -1
    // returns without a change or a signal.
    if (indeks >= 0 && indeks < lys.size()) {
        p.bank = lys[indeks].first;
        p.takkode = lys[indeks].second;
    } else if (indeks == lys.size()) {
        p.bank = ANDER;
        p.takkode.clear();
    } else {
        return;
    }
    werk(p);
}

void ProfielModel::stoor()
{
    if (kanStoor())
        emit stoorGevra(konsep());
}

ProfielRyTekste profielRy(const Profiel &p)
{
    ProfielRyTekste t;
    const QString letter = voorletter(p.naam);
    t.letter = teks::isBlank(letter) ? QStringLiteral("?") : letter;
    const QString volle = p.volleNaam();
    t.naam = teks::isBlank(volle)
        ? brenvala::tr(QStringLiteral("Stel jou profiel op"), QStringLiteral("Set up your profile"))
        : volle;
    if (teks::isBlank(p.naam)) {
        t.tweede = brenvala::tr(QStringLiteral("Naam, selfoon en bank"), QStringLiteral("Name, cellphone and bank"));
    } else if (!p.hetBank()) {
        t.tweede = brenvala::tr(QStringLiteral("Geen bankbesonderhede nie"), QStringLiteral("No bank details"));
    } else {
        const QString &rek = p.rekeningnommer;
        QString laaste = rek.right(4);
        // Four UTF-16 units can begin with the second half of a surrogate pair; a fifth then
        // brings in the first half. Account 62123456789 ends the line with 6789 after the dots.
        if (!laaste.isEmpty() && laaste.front().isLowSurrogate() && rek.size() > 4)
            laaste = rek.right(5);
        t.tweede = (teks::isBlank(p.bank) ? QStringLiteral("Bank") : p.bank) + QStringLiteral(" \u00b7 ")
            + brenvala::tr(QStringLiteral("rek"), QStringLiteral("acc")) + QStringLiteral(" \u2022\u2022\u2022\u2022")
            + laaste;
    }
    return t;
}

} // namespace brenvala::ui::instellings
