#pragma once

#include "core/geld/Taal.h"
#include "core/platform/Slaap.h"
#include "shell/Opdatering.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <chrono>

namespace brenvala {

class AppToestand;
class DialoogRy;
class Toestel;
class WortelInstellings;

// The update check: once a day, a few seconds after the app comes to the foreground
// (while the setting allows it), and on demand from the about screen. A newer version
// opens the update dialog.
class OpdateringKyk : public QObject
{
    Q_OBJECT

public:
    // The wait before the daily check is timed by `tyd`.
    OpdateringKyk(AppToestand &toestand, Toestel &toestel, WortelInstellings &instellings, DialoogRy &dialoe,
                  QString oorsprong, Stelsel stelsel, Tydbron &tyd, QObject *parent = nullptr);
    ~OpdateringKyk() override;

    static constexpr std::chrono::milliseconds HEK_WAG{3000};

    // Follows the foreground and the setting from now on.
    void begin();
    void herbeginHek();

    QCoro::Task<> kykVirOpdatering(bool handmatig);
    // The manifest check against the origin, and what its answer changes.
    QCoro::Task<OpdateringUitslag> vraManifes();
    void neemOpdatering(const OpdateringUitslag &u);

    // The about screen: check now, with a toast for the outcome.
    Q_INVOKABLE void kykNou();
    // The version line of the about screen: name and build number.
    QString weergaweOor() const;
    // The product web origin it asks (the host the settings texts name).
    const QString &oorsprong() const { return m_oorsprong; }

signals:
    // The daily check asks the server now (tests).
    void hekVra();

private:
    QCoro::Task<> hek(quint64 gen);

    AppToestand &m_toestand;
    Toestel &m_toestel;
    WortelInstellings &m_instellings;
    DialoogRy &m_dialoe;
    QString m_oorsprong;
    Stelsel m_stelsel;
    quint64 m_hekGen = 0;
    bool m_begin = false;
    Slaap m_wag; // last: a gate waiting in it ends first
};

} // namespace brenvala
