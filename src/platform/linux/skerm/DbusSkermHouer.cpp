/*
 * Keeps the screen awake by asking the desktop over D-Bus, and gives that hold back later. hou and
 * los record the wish in m_wil and go further at once if no request is under way; m_besig marks
 * one that is, so two requests never overlap. The answer comes to antwoord, which turns from the
 * portal to the screensaver service on an error and then weighs the result against the wish as it
 * stands by then.
 */
#include "platform/linux/skerm/DbusSkermHouer.h"

#include "platform/linux/Logboek.h"
#include "ui/kit/TaalQml.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
namespace brenvala::linux_host {

namespace {
constexpr QLatin1String PORTAAL{"org.freedesktop.portal.Desktop"};
constexpr QLatin1String PORTAAL_PAD{"/org/freedesktop/portal/desktop"};
constexpr QLatin1String PORTAAL_INHIBIT{"org.freedesktop.portal.Inhibit"};
constexpr QLatin1String PORTAAL_VERSOEK{"org.freedesktop.portal.Request"};
constexpr QLatin1String SKERM{"org.freedesktop.ScreenSaver"};
constexpr QLatin1String SKERM_PAD{"/org/freedesktop/ScreenSaver"};
// The portal's flag for "idle": blanking and the idle lock, not logout or suspend.
constexpr uint PORTAAL_LEDIG = 8;

QString rede()
{
    return ui::kit::vertaal(u"'n QR-kode word gewys", u"A QR code is being shown");
}
} // namespace

DbusSkermHouer::DbusSkermHouer(QDBusConnection bus, QObject *parent) : QObject(parent), m_bus(std::move(bus)) {}

DbusSkermHouer::~DbusSkermHouer()
{
    m_wil = false;
    laatLos();
}

void DbusSkermHouer::hou()
{
    m_wil = true;
    // With a request under way nothing more is sent: antwoord reads m_wil when it arrives, so hou,
    // los, hou during one call still costs one request.
    if (!m_besig && !vas())
        vraPortaal();
}

void DbusSkermHouer::los()
{
    m_wil = false;
    if (!m_besig)
        laatLos();
}

void DbusSkermHouer::vraPortaal()
{
    QDBusMessage boodskap = QDBusMessage::createMethodCall(PORTAAL, PORTAAL_PAD, PORTAAL_INHIBIT,
                                                           QStringLiteral("Inhibit"));
    // QtDBus builds the call's signature from these C++ types, so the flag has to stay a uint and
    // the options a QVariantMap.
    boodskap << QString() << PORTAAL_LEDIG << QVariantMap{{QStringLiteral("reason"), rede()}};
    m_besig = true;
    auto *wag = new QDBusPendingCallWatcher(m_bus.asyncCall(boodskap), this);
    connect(wag, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) { antwoord(w, true); });
}

void DbusSkermHouer::vraSkermbeveiliger()
{
    QDBusMessage boodskap = QDBusMessage::createMethodCall(SKERM, SKERM_PAD, SKERM, QStringLiteral("Inhibit"));
    boodskap << QStringLiteral("Brenvala") << rede();
    m_besig = true;
    auto *wag = new QDBusPendingCallWatcher(m_bus.asyncCall(boodskap), this);
    connect(wag, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) { antwoord(w, false); });
}

void DbusSkermHouer::antwoord(QDBusPendingCallWatcher *wag, bool portaal)
{
    // This runs inside the watcher's own signal and its reply is still read below, so it may not
    // be deleted on the spot.
    wag->deleteLater();
    m_besig = false;
    if (portaal) {
        const QDBusPendingReply<QDBusObjectPath> antwoord = *wag;
        if (antwoord.isError()) {
            qCDebug(lcSkerm) << "portal inhibit refused:" << antwoord.error().name();
            if (m_wil) {
                vraSkermbeveiliger();
                // No beantwoord yet: the second service's answer will emit it.
                return;
            }
        } else {
            m_portaal = antwoord.value();
        }
    } else {
        const QDBusPendingReply<uint> antwoord = *wag;
        if (antwoord.isError())
            qCDebug(lcSkerm) << "screensaver inhibit refused:" << antwoord.error().name();
        else
            m_koekie = antwoord.value();
    }
    if (!m_wil)
        laatLos();
    // Emitted last, so that vas() already reflects both the answer and a release made just above.
    emit beantwoord();
}

void DbusSkermHouer::laatLos()
{
    // Nobody waits for these answers.
    if (m_portaal) {
        m_bus.send(
            QDBusMessage::createMethodCall(PORTAAL, m_portaal->path(), PORTAAL_VERSOEK, QStringLiteral("Close")));
        m_portaal.reset();
    }
    if (m_koekie) {
        QDBusMessage boodskap = QDBusMessage::createMethodCall(SKERM, SKERM_PAD, SKERM, QStringLiteral("UnInhibit"));
        // The cookie from Inhibit names the hold to end; clearing it afterwards makes a second
        // laatLos do nothing.
        boodskap << *m_koekie;
        m_bus.send(boodskap);
        m_koekie.reset();
    }
}

} // namespace brenvala::linux_host
