/*
 * Runs the keypad calculator on top of the home screen's TipModel. A key goes through druk to
 * stel, which evaluates the expression with bereken and, unless that fails, hands the answer over
 * as the bill; in the other direction effek turns a bill changed elsewhere into a new expression.
 * m_laasteRekening, the last bill written or seen here, keeps the two directions from feeding each
 * other. The start-up in begin runs once for each TipModel set. stel, bereken and stelLint do not
 * call bewaar or emit veranderd themselves, so the methods that use them must.
 */
#include "ui/tip/sakrekenaar/SakrekenaarModel.h"

#include "core/geld/Money.h"
#include "core/geld/RoundTo.h"
#include "core/geld/Sakrekenaar.h"
#include "core/geld/Taalstaat.h"
#include "ui/tip/TipModel.h"

#include <QRegularExpression>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brenvala::ui::tip::sakrekenaar {

namespace {

// Serves both as the key of the kept state and as the object name by which begin finds the
// Bewaarplek.
constexpr QLatin1String STAAT{"sakrekenaar"};
constexpr int TUIS_SAKREKENAAR = 2; // the home layout index of the calculator
// In hundredths, so the largest bill is 999 999 999,99.
constexpr qint64 MAKS_HONDERDSTES = 99'999'999'999;
constexpr qsizetype MAKS_LINT = 20;

// Holds the kept-state hook of one home screen, as a child of its model.
class Bewaarplek : public QObject
{
    Q_OBJECT

public:
    Bewaarplek(skerm::SkermStoor s, QObject *ouer) : QObject(ouer), stoor(std::move(s)) {}
    skerm::SkermStoor stoor;
};

// The expression after its first character holds an operation or a bracket.
bool heeftBewerking(const QString &u)
{
    // The search starts at index 1, so a leading sign does not count: "−5" holds no operation,
    // "−5+3" does.
    static const QString tekens = QStringLiteral("+\u2212\u00d7\u00f7%(");
    for (qsizetype i = 1; i < u.size(); ++i)
        if (tekens.contains(u.at(i)))
            return true;
    return false;
}

QStringList nieLeegLyne(const QString &lint)
{
    static const QRegularExpression skeier(QStringLiteral("\r\n|\n|\r"));
    QStringList uit;
    // Kept lines are not trimmed, because LintModel needs their tab. An empty tape splits into one
    // empty line, which is dropped here, so it gives no rows.
    for (const QString &lyn : lint.split(skeier))
        if (!lyn.trimmed().isEmpty())
            uit << lyn;
    return uit;
}

} // namespace

SakrekenaarModel::SakrekenaarModel(QObject *parent)
    : QObject(parent), m_pille(new kit::PersentPille(QList<qint32>{0} + tip::VoorafPersente, this))
{
    // A stored error reason is text too, so the expression is evaluated again before the display
    // texts are read anew.
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, [this] {
        bereken();
        emit veranderd();
    });
}

SakrekenaarModel::SakrekenaarModel(tip::TipModel &tip, skerm::SkermStoor stoor, QObject *parent)
    : SakrekenaarModel(parent)
{
    // The hook must be in place before setTip, which runs begin at once and reads the kept state.
    // m_klaar is set by hand because componentComplete is only called for objects made by QML.
    m_stoor = std::move(stoor);
    m_klaar = true;
    setTip(&tip);
}

void SakrekenaarModel::componentComplete()
{
    m_klaar = true;
    begin();
}

void SakrekenaarModel::bewaarBy(tip::TipModel &tip, skerm::SkermStoor stoor)
{
    // As a child of the TipModel the hook lives exactly as long as that home screen's model, and
    // outlasts any one calculator.
    auto *plek = new Bewaarplek(std::move(stoor), &tip);
    plek->setObjectName(STAAT);
    QObject::connect(&tip, &tip::TipModel::uitlegChanged, plek, [plek, &tip] {
        // Leaving the calculator layout overwrites the state with an invalid value. That reads as
        // an empty map in begin, so a later calculator starts from the bill.
        if (tip.uitleg() != TUIS_SAKREKENAAR)
            plek->stoor.stoor(STAAT, QVariant());
    });
}

void SakrekenaarModel::setTip(tip::TipModel *tip)
{
    if (tip == m_tip)
        return;
    // Drops every connection from the old model, the one to destroyed included, so that its later
    // end cannot clear the new pointer.
    if (m_tip)
        disconnect(m_tip, nullptr, this, nullptr);
    m_tip = tip;
    // Lets begin run again for the new model.
    m_begin = false;
    if (m_tip)
        connect(m_tip, &QObject::destroyed, this, [this] { m_tip = nullptr; });
    emit tipChanged();
    begin();
}

void SakrekenaarModel::begin()
{
    // QML may set the tip before or after the component completes, so both setTip and
    // componentComplete call this, and the work is done by whichever comes last.
    if (!m_klaar || !m_tip || m_begin)
        return;
    m_begin = true;
    // A hook given to the constructor wins; only without one is the hook left by bewaarBy looked
    // up.
    if (!m_stoor.lees && !m_stoor.skryf) {
        const auto plekke = m_tip->findChildren<QObject *>(STAAT, Qt::FindDirectChildrenOnly);
        for (QObject *o : plekke)
            if (auto *plek = qobject_cast<Bewaarplek *>(o))
                m_stoor = plek->stoor;
    }
    const QVariantMap staat = m_stoor(STAAT).toMap();
    if (!staat.isEmpty()) {
        m_uitdrukking = staat.value(QStringLiteral("uitdrukking")).toString();
        m_laasteRekening = staat.value(QStringLiteral("laasteRekening")).toString();
        const QVariant g = staat.value(QStringLiteral("geheue"));
        // bewaar writes an empty memory as "", so an empty text is read back as no memory.
        m_geheue = g.isValid() && !g.toString().isEmpty() ? std::optional<QString>(g.toString()) : std::nullopt;
        m_lint = staat.value(QStringLiteral("lint")).toString();
        m_wysLint = staat.value(QStringLiteral("wysLint")).toBool();
        m_wysBrenvala = staat.value(QStringLiteral("wysBrenvala")).toBool();
    } else {
        m_uitdrukking = rekeningNaUitdrukking(m_tip->rekening());
        m_laasteRekening = m_tip->rekening();
    }
    m_lintModel.stel(nieLeegLyne(m_lint));
    bereken();

    tip::TipModel *t = m_tip;
    // Connected only once the state is loaded, so a bill signal cannot replace a half-restored
    // expression.
    connect(t, &tip::TipModel::rekeningChanged, this, &SakrekenaarModel::effek);
    for (auto sein : {&tip::TipModel::uitslagChanged, &tip::TipModel::tipChanged, &tip::TipModel::menseChanged,
                      &tip::TipModel::rondChanged, &tip::TipModel::btwChanged})
        connect(t, sein, this, &SakrekenaarModel::veranderd);
    // Catches a bill that changed while no calculator was open: with "100,00" kept as the last
    // bill and "250,00" now in the model, the restored expression gives way to the new bill.
    effek();
    bewaar();
    emit veranderd();
}

// A bill changed from outside the calculator replaces the expression.
void SakrekenaarModel::effek()
{
    // An equal text means that the bill came from this calculator or was already taken in. Without
    // this test, typing "100+20" would set the bill to 120 and the expression would at once
    // collapse into its own answer.
    if (!m_tip || m_tip->rekening() == m_laasteRekening)
        return;
    m_uitdrukking = rekeningNaUitdrukking(m_tip->rekening());
    m_laasteRekening = m_tip->rekening();
    bereken();
    bewaar();
    emit veranderd();
}

void SakrekenaarModel::bereken()
{
    // On an error or an empty expression m_waarde keeps its former number, so m_soort must be
    // checked before m_waarde is used.
    const Sakrekenaar::Uitslag u = Sakrekenaar::bereken(m_uitdrukking);
    m_teGroot = false;
    if (const auto *g = u.getal()) {
        m_soort = Soort::Getal;
        m_waarde = g->waarde;
        try {
            // The limit itself still fits, and the size counts whatever the sign. A number that
            // cannot even be shifted by two places throws, and is taken as too big.
            m_teGroot = Desimaal::vanInt(MAKS_HONDERDSTES) < m_waarde.skuif(2).abs();
        } catch (const RekenFout &) {
            m_teGroot = true;
        }
    } else if (const auto *f = u.fout()) {
        m_soort = Soort::Fout;
        m_rede = f->rede;
    } else {
        m_soort = Soort::Leeg;
    }
}

void SakrekenaarModel::stel(const QString &nuwe)
{
    m_uitdrukking = nuwe;
    bereken();
    // While the expression is in error the bill keeps its last value. An empty expression, an
    // answer below one cent, a negative one or one that is too big clears the bill.
    if (m_soort != Soort::Fout) {
        QString t;
        if (m_soort == Soort::Getal && !m_teGroot) {
            const Sakrekenaar::Uitslag::Getal g{m_waarde};
            const qint64 c = g.sente();
            // Always writes two decimals: 12345 cents give "123,45" and 5 cents give "0,05".
            if (c >= 1)
                t = QString::number(c / 100) + QLatin1Char(',')
                    + QStringLiteral("%1").arg(c % 100, 2, 10, QLatin1Char('0'));
        }
        // Must come before setRekening: the rekeningChanged it sets off runs effek, which has to
        // find this text already noted.
        m_laasteRekening = t;
        if (m_tip && t != m_tip->rekening())
            m_tip->setRekening(t);
    }
}

void SakrekenaarModel::druk(const QString &sleutel)
{
    emit haptiek();
    const bool getal = m_soort == Soort::Getal;
    if (sleutel == QLatin1String("=")) {
        if (!getal)
            return;
        // A bare number makes no tape entry, so pressing "=" again on an answer does not fill the
        // tape.
        if (heeftBewerking(m_uitdrukking)) {
            // The newest entry goes first and the list is cut to MAKS_LINT, so a 21st entry pushes
            // out the oldest.
            QStringList lyne{mooiUitdrukking(m_uitdrukking) + QLatin1Char('\t') + Sakrekenaar::teks(m_waarde)};
            lyne << nieLeegLyne(m_lint);
            stelLint(lyne.mid(0, MAKS_LINT).join(QLatin1Char('\n')));
        }
        stel(Sakrekenaar::teks(m_waarde));
    } else if (sleutel == QLatin1String("M+")) {
        if (!getal)
            return;
        try {
            // No memory counts as zero, so the first M+ stores the answer itself.
            const Desimaal ou = m_geheue ? Desimaal::lees(*m_geheue) : Desimaal();
            m_geheue = (ou + m_waarde).plat();
        } catch (const std::exception &) {
            return; // a sum beyond the number format leaves the memory as it was
        }
    } else if (sleutel == QLatin1String("MR")) {
        if (!m_geheue)
            return;
        // The memory is added to the expression in hand by voegGetalBy; the memory itself stays.
        stel(Sakrekenaar::voegGetalBy(m_uitdrukking, Desimaal::lees(*m_geheue)));
    } else if (sleutel == QLatin1String("MC")) {
        m_geheue.reset();
    } else {
        stel(Sakrekenaar::druk(m_uitdrukking, sleutel));
    }
    bewaar();
    emit veranderd();
}

QString SakrekenaarModel::sleutelVir(int sleutel, const QString &teks, Qt::KeyboardModifiers wysigers)
{
    // An empty result makes tik return false, which leaves shortcuts to the rest of the
    // application.
    if (wysigers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    switch (sleutel) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("=");
    case Qt::Key_Backspace:
        return QStringLiteral("\u232B");
    case Qt::Key_Delete:
        return QStringLiteral("AC");
    default:
        break;
    }
    // By the character typed, whatever the keyboard's layout (the number pad's too).
    if (teks.size() != 1)
        return {};
    const QChar c = teks.front();
    // Only 0 to 9 match; digits of other scripts give no key.
    if (c >= u'0' && c <= u'9')
        return teks;
    switch (c.unicode()) {
    case u',':
    case u'.':
        return QStringLiteral(",");
    case u'+':
    case u'%':
    case u'(':
    case u')':
    case u'=':
        return teks;
    // The hyphen of a keyboard and the true minus sign both become U+2212, the sign the expression
    // uses. The multiply and divide signs below are unified in the same way.
    case u'-':
    case 0x2212:
        return QStringLiteral("\u2212");
    case u'*':
    case 0x00D7:
        return QStringLiteral("\u00D7");
    case u'/':
    case 0x00F7:
        return QStringLiteral("\u00F7");
    default:
        return {};
    }
}

bool SakrekenaarModel::tik(int sleutel, const QString &teks, int wysigers)
{
    const QString s = sleutelVir(sleutel, teks, Qt::KeyboardModifiers(wysigers));
    // False tells the caller that the key was not used. True means only that it stands for a
    // keypad key, even where druk then changes nothing, as with "=" on an error.
    if (s.isEmpty())
        return false;
    druk(s);
    return true;
}

void SakrekenaarModel::kiesLint(const QString &antwoord)
{
    // The dialog closes even when the answer cannot be read as a number; the expression then stays
    // as it was.
    m_wysLint = false;
    if (const auto g = leesAntwoord(antwoord))
        stel(Sakrekenaar::voegGetalBy(m_uitdrukking, *g));
    bewaar();
    emit veranderd();
}

void SakrekenaarModel::veeLintUit()
{
    stelLint(QString());
    m_wysLint = false;
    bewaar();
    emit veranderd();
}

void SakrekenaarModel::stelLint(const QString &lint)
{
    // The text and its rows must change together: heeftLint looks at the rows, while bewaar keeps
    // the text.
    m_lint = lint;
    m_lintModel.stel(nieLeegLyne(m_lint));
}

void SakrekenaarModel::setWysLint(bool wys)
{
    if (wys == m_wysLint)
        return;
    m_wysLint = wys;
    bewaar();
    emit veranderd();
}

void SakrekenaarModel::setWysBrenvala(bool wys)
{
    if (wys == m_wysBrenvala)
        return;
    m_wysBrenvala = wys;
    bewaar();
    emit veranderd();
}

void SakrekenaarModel::bewaar()
{
    // The whole state is written each time. The map always has its keys, even with an empty
    // expression, which is how begin tells kept state from none.
    QVariantMap staat;
    staat.insert(QStringLiteral("uitdrukking"), m_uitdrukking);
    staat.insert(QStringLiteral("laasteRekening"), m_laasteRekening);
    staat.insert(QStringLiteral("geheue"), m_geheue.value_or(QString()));
    staat.insert(QStringLiteral("lint"), m_lint);
    staat.insert(QStringLiteral("wysLint"), m_wysLint);
    staat.insert(QStringLiteral("wysBrenvala"), m_wysBrenvala);
    m_stoor.stoor(STAAT, staat);
}

// The tip handlers keep the tip within 0..3000 whatever the stored tip was.
void SakrekenaarModel::kiesTip(int bp)
{
    if (m_tip)
        m_tip->setTipBeperk(bp);
}

void SakrekenaarModel::skuif(double p)
{
    // NaN and infinity have no slider position, so they are dropped before the conversion to basis
    // points.
    if (!std::isfinite(p))
        return;
    kiesTip(tip::TipModel::tipVanSkuif(p));
}

void SakrekenaarModel::minder()
{
    if (m_tip && m_tip->kanMinderMense())
        m_tip->setMenseBeperk(m_tip->mense() - 1);
}

void SakrekenaarModel::meer()
{
    if (m_tip && m_tip->kanMeerMense())
        m_tip->setMenseBeperk(m_tip->mense() + 1);
}

void SakrekenaarModel::volgendeRond()
{
    // Steps through the rounding choices in a circle: with four entries, index 3 goes to (3 + 1) %
    // 4 = 0.
    if (m_tip)
        m_tip->kiesRond((m_tip->rondIndeks() + 1) % int(ALLE_ROUNDTO.size()));
}

void SakrekenaarModel::wisselBtw()
{
    // Only announces the opposite choice through the home model's own signal; nothing is set here.
    if (m_tip)
        emit m_tip->btwIngesluitGekies(!m_tip->btwIngesluit());
}

void SakrekenaarModel::deel()
{
    if (m_tip)
        m_tip->deel();
}

QString SakrekenaarModel::uitdrukkingLyn() const
{
    // A bare number gives no line here, since antwoord already shows it.
    return heeftBewerking(m_uitdrukking) ? mooiUitdrukking(m_uitdrukking) : QString();
}

QString SakrekenaarModel::antwoord() const
{
    switch (m_soort) {
    case Soort::Getal:
        return QStringLiteral("R ") + geldMooi(m_waarde);
    case Soort::Fout:
        return m_rede;
    case Soort::Leeg:
        break;
    }
    return QStringLiteral("R 0,00");
}

bool SakrekenaarModel::isFout() const
{
    return m_soort == Soort::Fout;
}

int SakrekenaarModel::antwoordGrootte() const
{
    if (m_soort == Soort::Fout)
        return 20;
    // The 14 characters include the leading "R ", which leaves 12 for the number with its
    // separators.
    return antwoord().size() <= 14 ? 38 : 26;
}

QString SakrekenaarModel::melding() const
{
    if (m_soort != Soort::Getal)
        return {};
    // Tested before the sign, so a huge negative answer is reported as too big.
    if (m_teGroot)
        return brenvala::tr(QStringLiteral("Te groot vir 'n rekening"), QStringLiteral("Too big for a bill"));
    if (m_waarde.teken() < 0)
        return brenvala::tr(QStringLiteral("'n Rekening kan nie negatief wees nie"),
                            QStringLiteral("A bill can't be negative"));
    return {};
}

QString SakrekenaarModel::tipLyn() const
{
    if (!m_tip)
        return {};
    // Uses the percentage of the result, which can differ from the chosen tip that tipWaarde
    // shows.
    const TipResult &u = m_tip->uitslag();
    return brenvala::tr(QStringLiteral("Brenvala "), QStringLiteral("Tip "))
        + Money::formatPercent(u.effectiveBasisPoints) + QStringLiteral(": ") + Money::format(u.tipCents);
}

QString SakrekenaarModel::totaalLyn() const
{
    if (!m_tip)
        return {};
    return brenvala::tr(QStringLiteral("Totaal "), QStringLiteral("Total "))
        + Money::format(m_tip->uitslag().totalCents);
}

QString SakrekenaarModel::persoonLyn() const
{
    if (!m_tip)
        return {};
    const TipResult &u = m_tip->uitslag();
    const QString a = Money::format(u.perPersonCents);
    if (u.people < 2)
        return brenvala::tr(QStringLiteral("Jy betaal: "), QStringLiteral("You pay: ")) + a;
    return brenvala::tr(QStringLiteral("Elkeen van "), QStringLiteral("Each of ")) + QString::number(u.people)
        + QStringLiteral(": ") + a;
}

bool SakrekenaarModel::kanDeel() const
{
    return m_tip && m_tip->uitslag().billCents >= 1;
}

QString SakrekenaarModel::geheueTeks() const
{
    return m_geheue ? QStringLiteral("M ") + mooiVanPlat(*m_geheue) : QString();
}

QString SakrekenaarModel::geheueSpraak() const
{
    return m_geheue ? brenvala::tr(QStringLiteral("In die geheue"), QStringLiteral("In memory")) + QStringLiteral(": ")
            + mooiVanPlat(*m_geheue)
                    : QString();
}

int SakrekenaarModel::tipBp() const
{
    return m_tip ? m_tip->tip() : 0;
}

QString SakrekenaarModel::tipWaarde() const
{
    return Money::formatPercent(tipBp());
}

int SakrekenaarModel::mense() const
{
    return m_tip ? m_tip->mense() : 1;
}

QString SakrekenaarModel::rondWaarde() const
{
    return label(m_tip ? m_tip->rond() : RoundTo::NONE);
}

bool SakrekenaarModel::btwSigbaar() const
{
    return m_tip && m_tip->btwBp() >= 1;
}

QString SakrekenaarModel::btwWaarde() const
{
    if (!m_tip)
        return {};
    if (m_tip->btwIngesluit())
        return brenvala::tr(QStringLiteral("in"), QStringLiteral("incl."));
    return QLatin1Char('+') + Money::formatPercent(m_tip->btwBp());
}

QString SakrekenaarModel::rekeningNaUitdrukking(const QString &rekening)
{
    const qint64 c = Money::parseToCents(rekening);
    // A bill below one cent gives an empty expression rather than a zero.
    return c < 1 ? QString() : Sakrekenaar::teks(Sakrekenaar::uitSente(c));
}

QString SakrekenaarModel::geldMooi(const Desimaal &g)
{
    QString s = Sakrekenaar::mooi(g);
    const qsizetype komma = s.indexOf(QLatin1Char(','));
    // Pads to two decimals but never cuts: "12" becomes "12,00", "12,5" becomes "12,50", and
    // "12,345" stays.
    if (komma < 0)
        return s + QStringLiteral(",00");
    if (s.size() - komma - 1 == 1)
        return s + QLatin1Char('0');
    return s;
}

QString SakrekenaarModel::mooiUitdrukking(const QString &u)
{
    QString uit;
    uit.reserve(u.size() * 2);
    for (qsizetype i = 0; i < u.size(); ++i) {
        const QChar c = u.at(i);
        // A minus at the start or just after an opening bracket is a sign and gets no spaces:
        // "−5+3" becomes "−5 + 3", and "(−2)×4" becomes "(−2) × 4".
        const bool spasie = c == Sakrekenaar::PLUS || c == Sakrekenaar::MAAL || c == Sakrekenaar::DEEL
            || (c == Sakrekenaar::MINUS && i > 0 && u.at(i - 1) != QLatin1Char('('));
        if (spasie) {
            uit += QLatin1Char(' ');
            uit += c;
            uit += QLatin1Char(' ');
        } else {
            uit += c;
        }
    }
    return uit;
}

std::optional<Desimaal> SakrekenaarModel::leesAntwoord(const QString &antwoord)
{
    QString s = antwoord;
    // Changes the calculator's notation into the plain form for reading: "−12,5" becomes "-12.5".
    s.replace(Sakrekenaar::MINUS, QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('.'));
    try {
        return Desimaal::lees(s);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QString SakrekenaarModel::mooiVanTeks(const QString &antwoord)
{
    const auto g = leesAntwoord(antwoord);
    return g ? Sakrekenaar::mooi(*g) : QString();
}

QString SakrekenaarModel::mooiVanPlat(const QString &plat)
{
    try {
        return Sakrekenaar::mooi(Desimaal::lees(plat));
    } catch (const std::exception &) {
        // A memory text that cannot be read is shown as it stands, so the display never fails on
        // it.
        return plat;
    }
}

} // namespace brenvala::ui::tip::sakrekenaar

#include "SakrekenaarModel.moc"
