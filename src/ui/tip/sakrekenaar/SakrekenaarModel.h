#pragma once

#include "core/geld/Desimaal.h"
#include "ui/kit/PersentPille.h"
#include "ui/skerm/SkermStoor.h"
#include "ui/tip/TipModel.h"
#include "ui/tip/sakrekenaar/LintModel.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace brenvala::ui::tip::sakrekenaar {

// The calculator body of the home screen: the expression, the memory and the tape, the
// display texts, and the settings strip's tiles. The bill, tip, people, rounding and VAT
// are the home screen's (`tip`): every key that finishes an evaluation hands its answer
// over as the bill, and a bill changed elsewhere replaces the expression.
//
// The expression, memory, tape and the dialogs' flags are kept through the home route's
// screen state (see `bewaarBy`), so a new model over the same home screen takes them up.
class SakrekenaarModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(brenvala::ui::tip::TipModel *tip READ tip WRITE setTip NOTIFY tipChanged)
    Q_PROPERTY(QString uitdrukking READ uitdrukking NOTIFY veranderd)
    // The expression in display form while it holds an operation; else "".
    Q_PROPERTY(QString uitdrukkingLyn READ uitdrukkingLyn NOTIFY veranderd)
    Q_PROPERTY(QString antwoord READ antwoord NOTIFY veranderd)
    Q_PROPERTY(bool fout READ isFout NOTIFY veranderd)
    // The answer's base text size: 38, 26 for a long answer, 20 for an error.
    Q_PROPERTY(int antwoordGrootte READ antwoordGrootte NOTIFY veranderd)
    // "Too big" or "negative" in place of the result lines; else "".
    Q_PROPERTY(QString melding READ melding NOTIFY veranderd)
    Q_PROPERTY(QString tipLyn READ tipLyn NOTIFY veranderd)
    Q_PROPERTY(QString totaalLyn READ totaalLyn NOTIFY veranderd)
    Q_PROPERTY(QString persoonLyn READ persoonLyn NOTIFY veranderd)
    Q_PROPERTY(bool kanDeel READ kanDeel NOTIFY veranderd)
    Q_PROPERTY(bool heeftGeheue READ heeftGeheue NOTIFY veranderd)
    Q_PROPERTY(QString geheue READ geheue NOTIFY veranderd) // the plain decimal text, "" when empty
    Q_PROPERTY(QString geheueTeks READ geheueTeks NOTIFY veranderd)
    Q_PROPERTY(QString geheueSpraak READ geheueSpraak NOTIFY veranderd)
    Q_PROPERTY(brenvala::ui::tip::sakrekenaar::LintModel *lint READ lintModel CONSTANT)
    Q_PROPERTY(QString lintTeks READ lintTeks NOTIFY veranderd)
    Q_PROPERTY(bool heeftLint READ heeftLint NOTIFY veranderd)
    Q_PROPERTY(bool wysLint READ wysLint WRITE setWysLint NOTIFY veranderd)
    Q_PROPERTY(bool wysBrenvala READ wysBrenvala WRITE setWysBrenvala NOTIFY veranderd)
    // The strip.
    Q_PROPERTY(int tipBp READ tipBp NOTIFY veranderd)
    Q_PROPERTY(QString tipWaarde READ tipWaarde NOTIFY veranderd)
    Q_PROPERTY(int mense READ mense NOTIFY veranderd)
    Q_PROPERTY(bool kanMinder READ kanMinder NOTIFY veranderd)
    Q_PROPERTY(bool kanMeer READ kanMeer NOTIFY veranderd)
    // The tip dialog's slider: the home screen's step and last position.
    Q_PROPERTY(int tipStap READ tipStap CONSTANT)
    Q_PROPERTY(int skuifMaks READ skuifMaks CONSTANT)
    Q_PROPERTY(QString rondWaarde READ rondWaarde NOTIFY veranderd)
    Q_PROPERTY(bool btwSigbaar READ btwSigbaar NOTIFY veranderd)
    Q_PROPERTY(QString btwWaarde READ btwWaarde NOTIFY veranderd)
    // The tip dialog's pills: none, then the home screen's values, in order.
    Q_PROPERTY(brenvala::ui::kit::PersentPille *pille READ pille CONSTANT)

public:
    // For QML: set `tip`; the kept state is the one `bewaarBy` gave that home model.
    explicit SakrekenaarModel(QObject *parent = nullptr);
    SakrekenaarModel(tip::TipModel &tip, skerm::SkermStoor stoor, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    // Keeps the calculator's state of `tip`'s screen in `stoor`, dropped when another
    // layout is chosen.
    static void bewaarBy(tip::TipModel &tip, skerm::SkermStoor stoor);

    tip::TipModel *tip() const { return m_tip; }
    void setTip(tip::TipModel *tip);

    QString uitdrukking() const { return m_uitdrukking; }
    QString uitdrukkingLyn() const;
    QString antwoord() const;
    bool isFout() const;
    int antwoordGrootte() const;
    QString melding() const;
    QString tipLyn() const;
    QString totaalLyn() const;
    QString persoonLyn() const;
    bool kanDeel() const;
    bool heeftGeheue() const { return m_geheue.has_value(); }
    QString geheue() const { return m_geheue.value_or(QString()); }
    QString geheueTeks() const;
    QString geheueSpraak() const;
    LintModel *lintModel() { return &m_lintModel; }
    QString lintTeks() const { return m_lint; }
    bool heeftLint() const { return m_lintModel.rowCount() > 0; }
    bool wysLint() const { return m_wysLint; }
    bool wysBrenvala() const { return m_wysBrenvala; }
    void setWysLint(bool wys);
    void setWysBrenvala(bool wys);
    int tipBp() const;
    QString tipWaarde() const;
    int mense() const;
    // A person fewer or more is left within the home screen's range.
    bool kanMinder() const { return m_tip && m_tip->kanMinderMense(); }
    bool kanMeer() const { return m_tip && m_tip->kanMeerMense(); }
    static int tipStap() { return tip::TipModel::tipStap(); }
    static int skuifMaks() { return tip::TipModel::skuifMaks(); }
    QString rondWaarde() const;
    bool btwSigbaar() const;
    QString btwWaarde() const;
    kit::PersentPille *pille() const { return m_pille; }

    // One keypad key, by its label.
    Q_INVOKABLE void druk(const QString &sleutel);
    // The keypad key a key of the keyboard stands for, "" for none: the digits, "," and
    // ".", + - * /, %, the brackets, Enter and "=", Backspace, and Delete for AC. With
    // Ctrl, Alt or Meta held a key is the desktop's, not the calculator's; Esc stays the
    // app's.
    static QString sleutelVir(int sleutel, const QString &teks, Qt::KeyboardModifiers wysigers);
    // A key of the keyboard: presses the keypad key it stands for; false when none.
    Q_INVOKABLE bool tik(int sleutel, const QString &teks, int wysigers);
    // A tapped tape entry's answer (calculator notation): put in, the dialog closed.
    Q_INVOKABLE void kiesLint(const QString &antwoord);
    // Empties the tape and closes its dialog.
    Q_INVOKABLE void veeLintUit();
    // The tip dialog: a pill (basis points), or the slider at position p (as the home
    // screen's slider).
    Q_INVOKABLE void kiesTip(int bp);
    Q_INVOKABLE void skuif(double p);
    Q_INVOKABLE void minder();
    Q_INVOKABLE void meer();
    Q_INVOKABLE void volgendeRond();
    Q_INVOKABLE void wisselBtw();
    Q_INVOKABLE void deel();

    // Text helpers of the display.
    static QString rekeningNaUitdrukking(const QString &rekening);
    static QString geldMooi(const Desimaal &g);
    static QString mooiUitdrukking(const QString &u);
    // A tape answer (calculator notation) grouped for reading; "" when it is no number.
    static QString mooiVanTeks(const QString &antwoord);
    // The answer text of the calculator notation as a number.
    static std::optional<Desimaal> leesAntwoord(const QString &antwoord);
    // The memory's plain decimal text grouped for reading.
    static QString mooiVanPlat(const QString &plat);

signals:
    void tipChanged();
    void veranderd();
    // A light tick, on every key press.
    void haptiek();

private:
    void begin();
    void effek();
    void stel(const QString &nuwe);
    void bereken();
    void bewaar();
    void stelLint(const QString &lint);

    tip::TipModel *m_tip = nullptr;
    kit::PersentPille *m_pille;
    skerm::SkermStoor m_stoor;
    bool m_klaar = false;
    bool m_begin = false;

    QString m_uitdrukking;
    QString m_laasteRekening;
    std::optional<QString> m_geheue;
    QString m_lint;
    bool m_wysLint = false;
    bool m_wysBrenvala = false;
    LintModel m_lintModel;

    // The evaluation of m_uitdrukking.
    enum class Soort { Getal, Fout, Leeg };
    Soort m_soort = Soort::Leeg;
    Desimaal m_waarde;
    QString m_rede;
    bool m_teGroot = false;
};

} // namespace brenvala::ui::tip::sakrekenaar
