#pragma once

#include "Klok.h"
#include "Relay.h"

#include "core/platform/Klok.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace brenvala::test {

// What a test waits at most for something that must come: long enough for a machine busy
// with other work, so that only a hang ends it.
inline constexpr int HANG_MS = 60000;

// The relay in this process, on a free loopback port, over a data file in a temporary
// folder. The test holds its clocks: deadlines and the wall clock stand still (20 s into
// a minute) until the test moves them on with verskuif().
class RelayHier
{
public:
    explicit RelayHier(relay::Opsies o = {}) : m_o(std::move(o))
    {
        using namespace std::chrono;
        const qint64 nou = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        m_muur = nou - nou % 60000 + 20000;
        m_vorige = stelKlok([this] { return m_muur.load(); });
        relay::RelayKlok::beheer(true);
        m_o.data = m_gids.filePath(QStringLiteral("relay.sqlite")).toStdString();
        m_o.poort = 0;
        m_o.drade = 2;
    }
    ~RelayHier()
    {
        stop();
        relay::RelayKlok::beheer(false);
        stelKlok(m_vorige);
    }
    RelayHier(const RelayHier &) = delete;
    RelayHier &operator=(const RelayHier &) = delete;

    relay::Begin begin()
    {
        m_relay = std::make_unique<relay::Relay>(m_o);
        const relay::Begin b = m_relay->begin(m_fout);
        if (b == relay::Begin::Reg) {
            m_o.poort = m_relay->poort(); // a restart listens where its clients know it
            m_draad = std::thread([this] { m_relay->luister(); });
        } else {
            m_relay.reset();
        }
        return b;
    }
    void stop()
    {
        if (!m_relay)
            return;
        m_relay->stop();
        if (m_draad.joinable())
            m_draad.join();
        m_relay.reset();
    }

    void verskuif(std::chrono::milliseconds d)
    {
        m_muur += d.count();
        relay::RelayKlok::verskuif(d);
    }
    int poort() const { return m_relay ? m_relay->poort() : 0; }
    relay::Verbindings::Stand stand() const { return m_relay->stand(); }
    QString dataLeer() const { return QString::fromStdString(m_o.data); }
    const std::string &fout() const { return m_fout; }

    // Whether the relay's connections come to stand as `klaar` asks; the bound only
    // catches a relay that never does.
    bool wordTot(const std::function<bool(const relay::Verbindings::Stand &)> &klaar) const
    {
        QDeadlineTimer sperdatum(HANG_MS);
        while (!klaar(stand())) {
            if (sperdatum.hasExpired())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    QTemporaryDir m_gids;
    relay::Opsies m_o;
    std::unique_ptr<relay::Relay> m_relay;
    std::thread m_draad;
    std::atomic<qint64> m_muur{0};
    Klok m_vorige;
    std::string m_fout;
};

// A keep-alive HTTP/1.1 client from a source address of its own, as an app behind that
// address holds its connection. A connection the relay closed while idle is opened afresh
// and the request sent once more, as the app's network layer does.
class Kliënt
{
public:
    struct Antwoord {
        int status = 0; // 0: no answer
        QByteArray liggaam;
    };

    Kliënt(int poort, QString bron) : m_poort(poort), m_bron(std::move(bron)) {}

    Antwoord stuur(const QByteArray &metode, const std::string &pad,
                   const std::vector<std::pair<std::string, std::string>> &koppe, const QByteArray &liggaam = {})
    {
        QByteArray versoek = metode + ' ' + QByteArray::fromStdString(pad) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (const auto &[k, w] : koppe)
            versoek += QByteArray::fromStdString(k) + ": " + QByteArray::fromStdString(w) + "\r\n";
        if (!liggaam.isEmpty() || metode == "POST" || metode == "PUT")
            versoek += "Content-Length: " + QByteArray::number(liggaam.size()) + "\r\n";
        versoek += "\r\n" + liggaam;
        const bool hergebruik = m_sok && m_sok->state() == QAbstractSocket::ConnectedState;
        Antwoord a = probeer(versoek);
        if (a.status == 0 && hergebruik && !m_iets)
            a = probeer(versoek);
        return a;
    }

    Antwoord get(const std::string &pad, const std::vector<std::pair<std::string, std::string>> &koppe)
    {
        return stuur("GET", pad, koppe);
    }
    Antwoord post(const std::string &pad, const std::vector<std::pair<std::string, std::string>> &koppe,
                  const QByteArray &liggaam)
    {
        return stuur("POST", pad, koppe, liggaam);
    }

    // Connections opened so far.
    int verbindings() const { return m_verbindings; }

private:
    Antwoord probeer(const QByteArray &versoek)
    {
        m_iets = false;
        if (!m_sok || m_sok->state() != QAbstractSocket::ConnectedState) {
            m_sok = std::make_unique<QTcpSocket>();
            m_sok->bind(QHostAddress(m_bron));
            m_sok->connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(m_poort));
            if (!m_sok->waitForConnected(HANG_MS))
                return {};
            ++m_verbindings;
            m_buffer.clear();
        }
        m_sok->write(versoek);
        QDeadlineTimer sperdatum(HANG_MS);
        qsizetype einde = -1;
        qint64 lengte = -1;
        while (!sperdatum.hasExpired()) {
            m_buffer += m_sok->readAll();
            m_iets = m_iets || !m_buffer.isEmpty();
            if (einde < 0 && (einde = m_buffer.indexOf("\r\n\r\n")) >= 0) {
                const QByteArray kop = m_buffer.left(einde).toLower();
                const qsizetype p = kop.indexOf("\r\ncontent-length:");
                lengte = p < 0 ? 0 : kop.mid(p + 17, kop.indexOf('\r', p + 2) - p - 17).trimmed().toLongLong();
            }
            if (einde >= 0 && m_buffer.size() >= einde + 4 + lengte) {
                Antwoord a{m_buffer.mid(9, 3).toInt(), m_buffer.mid(einde + 4, lengte)};
                m_buffer.remove(0, einde + 4 + lengte);
                return a;
            }
            if (m_sok->state() != QAbstractSocket::ConnectedState && m_sok->bytesAvailable() == 0)
                break;
            m_sok->waitForReadyRead(static_cast<int>(std::max<qint64>(1, sperdatum.remainingTime())));
        }
        m_sok.reset();
        return {};
    }

    int m_poort;
    QString m_bron;
    std::unique_ptr<QTcpSocket> m_sok;
    QByteArray m_buffer;
    bool m_iets = false; // some of an answer came
    int m_verbindings = 0;
};

// A bare connection from a source address of its own, for clients that hold a connection
// open, drip a request or send part of one. `ontvangBuffer` (bytes) shrinks what the system
// takes in for it while it does not read.
class RouSok
{
public:
    RouSok(int poort, const std::string &bron, int ontvangBuffer = 0)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd >= 0 && ontvangBuffer > 0)
            ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &ontvangBuffer, sizeof ontvangBuffer);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        ::inet_pton(AF_INET, bron.c_str(), &a.sin_addr);
        sockaddr_in na{};
        na.sin_family = AF_INET;
        na.sin_port = htons(static_cast<uint16_t>(poort));
        na.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0
            || ::connect(m_fd, reinterpret_cast<sockaddr *>(&na), sizeof na) != 0) {
            if (m_fd >= 0)
                ::close(m_fd);
            m_fd = -1;
        }
    }
    ~RouSok()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RouSok(const RouSok &) = delete;
    RouSok &operator=(const RouSok &) = delete;

    bool verbind() const { return m_fd >= 0; }
    bool stuur(std::string_view s) const
    {
        return m_fd >= 0 && ::send(m_fd, s.data(), s.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(s.size());
    }
    // Whether the relay closes the connection within `ms`; what it sent before is kept.
    bool wordGesluit(int ms = HANG_MS)
    {
        QDeadlineTimer sperdatum(ms);
        while (m_fd >= 0) {
            pollfd p{m_fd, POLLIN, 0};
            const int n = ::poll(&p, 1, static_cast<int>(sperdatum.remainingTime()));
            if (n <= 0)
                return false;
            char buf[4096];
            const ssize_t r = ::recv(m_fd, buf, sizeof buf, 0);
            if (r <= 0)
                return true;
            ontvang.append(buf, static_cast<size_t>(r));
        }
        return true;
    }
    // Whether the relay has closed it already (looks without waiting).
    bool isGesluit() { return wordGesluit(0); }
    // Whether the relay closes or resets the connection within `ms`, seen without reading
    // anything it sent, as a client that does not read would see it.
    bool wordAfgesny(int ms = HANG_MS) const
    {
        pollfd p{m_fd, POLLRDHUP, 0};
        return m_fd >= 0 && ::poll(&p, 1, ms) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR));
    }

    std::string ontvang;

private:
    int m_fd = -1;
};

} // namespace brenvala::test
