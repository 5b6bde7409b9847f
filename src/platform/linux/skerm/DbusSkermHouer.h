#pragma once

#include "ui/platform/HouSkerm.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>

#include <optional>

class QDBusPendingCallWatcher;

namespace brenvala::linux_host {

// Holds off the desktop's screensaver and idle lock over D-Bus: the freedesktop portal's
// Inhibit (idle) first, org.freedesktop.ScreenSaver where there is no portal. No call
// waits; a los that comes before the desktop's answer lets go as soon as it arrives.
// Brightness is left alone. Without either service nothing is held.
class DbusSkermHouer final : public QObject, public ui::platform::SkermHouer
{
    Q_OBJECT

public:
    explicit DbusSkermHouer(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    ~DbusSkermHouer() override;

    void hou() override;
    void los() override;

    // True while the desktop holds for us (an answer has come and not been let go).
    bool vas() const { return m_portaal.has_value() || m_koekie.has_value(); }

signals:
    // After every answer of the desktop, for whoever waits on it.
    void beantwoord();

private:
    void vraPortaal();
    void vraSkermbeveiliger();
    void antwoord(QDBusPendingCallWatcher *wag, bool portaal);
    void laatLos();

    QDBusConnection m_bus;
    bool m_wil = false;
    bool m_besig = false;
    std::optional<QDBusObjectPath> m_portaal;
    std::optional<uint> m_koekie;
};

} // namespace brenvala::linux_host
