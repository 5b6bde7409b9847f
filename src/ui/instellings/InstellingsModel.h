#pragma once

#include "core/geld/BtwInstelling.h"
#include "shell/Keuses.h"
#include "ui/skerm/SkermStoor.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace brenvala {
class ProfielStore;
class Toestel;
class WortelInstellings;
} // namespace brenvala

namespace brenvala::ui::instellings {

// The settings screen: every current value read from the root screen's settings and the
// profile store, and followed; the VAT rate field and the download-link field with their
// checks, and one signal per choice. It stores nothing; each accepted edit leaves at once
// through its signal, and the screen shows it once the settings' owner has taken it.
class InstellingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")

    Q_PROPERTY(int taal READ taal NOTIFY veranderd)
    Q_PROPERTY(int tema READ tema NOTIFY veranderd) // a TemaKeuse
    Q_PROPERTY(int uitleg READ uitleg NOTIFY veranderd)
    Q_PROPERTY(bool btwIngesluit READ btwIngesluit NOTIFY veranderd)
    Q_PROPERTY(QString koersTeks READ koersTeks NOTIFY veranderd)
    Q_PROPERTY(bool teHoog READ teHoog NOTIFY veranderd)
    Q_PROPERTY(bool lewendig READ lewendig NOTIFY veranderd)
    Q_PROPERTY(bool opdateringKyk READ opdateringKyk NOTIFY veranderd)
    Q_PROPERTY(QString skakelTeks READ skakelTeks NOTIFY veranderd)
    Q_PROPERTY(QString terugvoer READ terugvoer NOTIFY veranderd)
    Q_PROPERTY(bool terugvoerFout READ terugvoerFout NOTIFY veranderd)
    Q_PROPERTY(QString verstekAflaai READ verstekAflaai CONSTANT)
    Q_PROPERTY(QString aflaaiUitleg READ aflaaiUitleg NOTIFY veranderd)
    Q_PROPERTY(QString lewendigTeks READ lewendigTeks NOTIFY veranderd)
    Q_PROPERTY(QString opdateringTeks READ opdateringTeks NOTIFY veranderd)
    Q_PROPERTY(QString avatar READ avatar NOTIFY veranderd)
    Q_PROPERTY(QString profielNaam READ profielNaam NOTIFY veranderd)
    Q_PROPERTY(QString profielTweede READ profielTweede NOTIFY veranderd)
    Q_PROPERTY(QString weergaweReel READ weergaweReel CONSTANT)
    Q_PROPERTY(QString voetTeks READ voetTeks NOTIFY veranderd)

public:
    // The longest download link kept; a longer one is never valid.
    static constexpr qsizetype MAKS_SKAKEL = 300;
    static constexpr qint32 MAKS_BTW_BP = 5000;

    // The settings, the profile store and the device services (the app's version) must
    // outlive the model; `oorsprong` is the product web origin the texts name. The link
    // field starts from the link in force.
    InstellingsModel(const WortelInstellings &instellings, const ProfielStore &profiel, const Toestel &toestel,
                     const QString &oorsprong, skerm::SkermStoor stoor = {}, QObject *parent = nullptr);
    // A refused rate still standing when the screen goes puts back the rate in force
    // when the field was entered, as the end of the edit would.
    ~InstellingsModel() override;

    int taal() const;
    int tema() const;
    int uitleg() const;
    bool btwIngesluit() const;
    QString koersTeks() const { return m_koersTeks; }
    bool teHoog() const { return m_teHoog; }
    bool lewendig() const;
    bool opdateringKyk() const;
    QString skakelTeks() const { return m_skakelTeks; }
    QString terugvoer() const;
    bool terugvoerFout() const;
    static QString verstekAflaai();
    QString aflaaiUitleg() const;
    QString lewendigTeks() const;
    QString opdateringTeks() const;
    QString avatar() const;
    QString profielNaam() const;
    QString profielTweede() const;
    QString weergaweReel() const;
    QString voetTeks() const;

    // The rate field's whole new text: cleaned, cut to five characters, and handed on
    // unless it asks for more than 50 %.
    Q_INVOKABLE void koersGeredigeer(const QString &t);
    // The rate field takes the focus: the rate in force now is the one a refused edit
    // goes back to.
    Q_INVOKABLE void koersBegin();
    // The edit ends (the field lets go of the focus, or Enter): when the text stands
    // refused, the rate in force when the field was entered is handed on again, so that
    // no keystroke on the way (the 7 of 75) stays in force. The text and the error line
    // stay.
    Q_INVOKABLE void koersKlaar();
    // The link field's whole new text: judged trimmed and whole, handed on when valid.
    Q_INVOKABLE void aflaaiGeredigeer(const QString &t);
    Q_INVOKABLE void kiesIngesluit(bool ingesluit);
    Q_INVOKABLE void kiesTaal(int taal) { emit taalGekies(taal); }
    // A TemaKeuse; any other number chooses nothing.
    Q_INVOKABLE void kiesTema(int tema);
    Q_INVOKABLE void kiesUitleg(int uitleg) { emit uitlegGekies(uitleg); }
    Q_INVOKABLE void wisselLewendig(bool aan) { emit lewendigGekies(aan); }
    Q_INVOKABLE void wisselOpdateringKyk(bool aan) { emit opdateringKykGekies(aan); }
    Q_INVOKABLE void kykNou() { emit kykNouGevra(); }
    Q_INVOKABLE void profiel() { emit profielGevra(); }
    Q_INVOKABLE void privaatheid() { emit privaatheidGevra(); }
    Q_INVOKABLE void oor() { emit oorGevra(); }
    Q_INVOKABLE void terug() { emit terugGevra(); }

signals:
    void veranderd();
    void btwGekies(int bp, bool ingesluit);
    void aflaaiGekies(const QString &skakel);
    void taalGekies(int taal);
    void temaGekies(brenvala::TemaKeuse tema);
    void uitlegGekies(int uitleg);
    void lewendigGekies(bool aan);
    void opdateringKykGekies(bool aan);
    void kykNouGevra();
    void profielGevra();
    void privaatheidGevra();
    void oorGevra();
    void terugGevra();

private:
    void bewaar();
    BtwInstelling btw() const;

    const WortelInstellings &m_instellings;
    const ProfielStore &m_profiel;
    const Toestel &m_toestel;
    // The product web host the texts name.
    QString m_gasheer;
    skerm::SkermStoor m_stoor;
    // The rate in force when the rate field was last entered.
    std::optional<qint32> m_koersVoor;
    QString m_koersTeks;
    bool m_teHoog = false;
    QString m_skakelTeks;
    // The last edit of the link field, trimmed and whole: what the feedback line judges.
    QString m_skakelOordeel;
};

} // namespace brenvala::ui::instellings
