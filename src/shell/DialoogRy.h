#pragma once

#include "core/split/SettledBill.h"
#include "shell/Opdatering.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace brenvala {

class AppToestand;
class HistoryStore;
class SplitStore;
class Toestel;

// The app-level dialogs: what each shows, held as decoded values, and which lies on top.
// They stack in one order (crash report, offered message, changed payment details, mark
// as paid, update): a later one lies above the earlier ones. The what's-new note waits
// for the crash report. Each dialog has its own change signal.
class DialoogRy : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Dialoog bo READ bo NOTIFY boChanged)
    Q_PROPERTY(bool foutverslagOop READ foutverslagOop NOTIFY foutverslagChanged)
    Q_PROPERTY(bool watsNuutOop READ watsNuutOop NOTIFY watsNuutChanged)
    Q_PROPERTY(bool voorstelOop READ voorstelOop NOTIFY voorstelChanged)
    Q_PROPERTY(QString voorstelTitel READ voorstelTitel NOTIFY voorstelChanged)
    Q_PROPERTY(QString voorstelTeks READ voorstelTeks NOTIFY voorstelChanged)
    Q_PROPERTY(bool betaalOop READ betaalOop NOTIFY betaalChanged)
    Q_PROPERTY(QString betaalWaarskuwing READ betaalWaarskuwing NOTIFY betaalChanged)
    Q_PROPERTY(QStringList betaalVroeer READ betaalVroeer NOTIFY betaalChanged)
    Q_PROPERTY(QStringList betaalNuut READ betaalNuut NOTIFY betaalChanged)
    Q_PROPERTY(bool merkBetaalOop READ merkBetaalOop NOTIFY merkBetaalChanged)
    Q_PROPERTY(QString merkBetaalTeks READ merkBetaalTeks NOTIFY merkBetaalChanged)
    Q_PROPERTY(bool opdateringOop READ opdateringOop NOTIFY opdateringChanged)
    Q_PROPERTY(QString opdateringTitel READ opdateringTitel NOTIFY opdateringChanged)
    Q_PROPERTY(QString opdateringTeks READ opdateringTeks NOTIFY opdateringChanged)

public:
    // In stacking order, lowest first.
    enum class Dialoog { Geen, Foutverslag, Voorstel, Betaal, MerkBetaal, Opdatering };
    Q_ENUM(Dialoog)

    // A settlement whose payment details differ from the trusted ones, for `naam`.
    struct BetaalVerander {
        SettledBill rekening;
        QString naam;
        bool operator==(const BetaalVerander &) const = default;
    };

    DialoogRy(AppToestand &toestand, Toestel &toestel, HistoryStore &history, SplitStore &split, QString oorsprong,
              QString ontwikkelaarEpos, QObject *parent = nullptr);

    // Follows the app state and the stores from now on.
    void begin();
    // Describes the offered text again (or drops it when nothing in it decodes).
    void voorstelBeskryf();

    Dialoog bo() const;
    bool foutverslagOop() const;
    bool watsNuutOop() const;
    bool voorstelOop() const;
    QString voorstelTitel() const;
    QString voorstelTeks() const;
    bool betaalOop() const { return m_betaal.has_value(); }
    const std::optional<BetaalVerander> &betaal() const { return m_betaal; }
    QString betaalWaarskuwing() const;
    QStringList betaalVroeer() const;
    QStringList betaalNuut() const;
    bool merkBetaalOop() const { return m_merkBetaal.has_value(); }
    const std::optional<SettledBill> &merkBetaal() const { return m_merkBetaal; }
    QStringList merkBetaalName() const;
    QString merkBetaalTeks() const;
    bool opdateringOop() const { return m_nuweWeergawe.has_value(); }
    const std::optional<NuweWeergawe> &nuweWeergawe() const { return m_nuweWeergawe; }
    QString opdateringTitel() const;
    QString opdateringTeks() const;
    // A settlement dialog (offer, payment details, mark as paid) is open: live-table
    // messages wait until it closes.
    bool houBoodskappe() const;

    void stelBetaal(std::optional<BetaalVerander> v);
    void stelMerkBetaal(std::optional<SettledBill> v);
    void stelNuweWeergawe(std::optional<NuweWeergawe> v);

    // The names a settlement marks as paid that the stored one `h` does not.
    static QStringList nuutBetaal(const SettledBill &s, const SettledBill &h);

    Q_INVOKABLE void foutverslagStuur();
    Q_INVOKABLE void foutverslagNee();
    Q_INVOKABLE void foutverslagWeg();
    Q_INVOKABLE void watsNuutKlaar();
    Q_INVOKABLE void opdateringLaaiAf();
    Q_INVOKABLE void opdateringLater();

signals:
    // The user has answered the crash report (sent or declined).
    void verslagKlaar();
    void boChanged();
    void foutverslagChanged();
    void watsNuutChanged();
    void voorstelChanged();
    void betaalChanged();
    void merkBetaalChanged();
    void opdateringChanged();

private:
    void kykBo();

    AppToestand &m_toestand;
    Toestel &m_toestel;
    HistoryStore &m_history;
    SplitStore &m_split;
    QString m_oorsprong;
    QString m_ontwikkelaarEpos;
    std::optional<BetaalVerander> m_betaal;
    std::optional<SettledBill> m_merkBetaal;
    std::optional<NuweWeergawe> m_nuweWeergawe;
    // The remembered description of the offered text.
    std::optional<QString> m_voorstelVir;
    std::optional<QString> m_voorstelBeskrywing;
    Dialoog m_bo = Dialoog::Geen;
    bool m_begin = false;
};

} // namespace brenvala
