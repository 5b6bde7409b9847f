/*
 * Forwards TCP between loopback clients and a port on the same machine, adding a fixed delay each
 * way. The server and its sockets live on the class's own thread, so construction and teardown
 * hand their work to that thread and block until it is done. Each accepted connection gets a
 * partner socket to the target, and timers pass chunks and closings from one to the other.
 */
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <stdexcept>

namespace brenvala::bench {

// A TCP forwarder on loopback that holds every chunk back by half a round trip in each
// direction, so that a request to the relay behind it costs one round trip more. It runs
// on a thread of its own.
class VertraagProxy
{
public:
    VertraagProxy(quint16 doel, std::chrono::milliseconds rondte)
    {
        m_bediener.moveToThread(&m_draad);
        m_draad.start();
        // Whole milliseconds: 10 gives 5 each way, while 5 gives 2 and so adds 4 in all.
        const int half = static_cast<int>(rondte.count() / 2);
        // Blocks until the lambda has run, so m_poort is final before it is read below.
        QMetaObject::invokeMethod(
            &m_bediener,
            [this, doel, half] {
                QObject::connect(&m_bediener, &QTcpServer::newConnection, &m_bediener, [this, doel, half] {
                    while (QTcpSocket *kant = m_bediener.nextPendingConnection())
                        verbind(kant, doel, half);
                });
                // Port 0 lets the system choose a free port.
                if (m_bediener.listen(QHostAddress::LocalHost, 0))
                    m_poort = m_bediener.serverPort();
            },
            Qt::BlockingQueuedConnection);
        // A throwing constructor gets no destructor call, so the thread is stopped here;
        // destroying a running QThread aborts the program.
        if (m_poort == 0) {
            m_draad.quit();
            m_draad.wait();
            throw std::runtime_error("the delaying proxy cannot listen on loopback");
        }
    }
    ~VertraagProxy()
    {
        QMetaObject::invokeMethod(
            &m_bediener,
            [this] {
                m_bediener.close();
                // Only the accepted sockets: each takes its relay socket along as its child.
                qDeleteAll(m_bediener.findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly));
            },
            Qt::BlockingQueuedConnection);
        m_draad.quit();
        m_draad.wait();
    }
    VertraagProxy(const VertraagProxy &) = delete;
    VertraagProxy &operator=(const VertraagProxy &) = delete;

    QString basis() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_poort); }

private:
    static void verbind(QTcpSocket *kant, quint16 doel, int half)
    {
        auto *relay = new QTcpSocket(kant);
        relay->connectToHost(QHostAddress::LocalHost, doel);
        relay->waitForConnected(2000);
        auto aan = [half](QTcpSocket *van, QTcpSocket *na) {
            QObject::connect(van, &QTcpSocket::readyRead, na, [van, na, half] {
                const QByteArray data = van->readAll();
                // With `na` as context, the write is dropped if that socket is gone by then.
                QTimer::singleShot(half, Qt::PreciseTimer, na, [na, data] { na->write(data); });
            });
            // The closing waits just as long, so it does not overtake the last chunk.
            QObject::connect(van, &QTcpSocket::disconnected, na, [na, half] {
                QTimer::singleShot(half, Qt::PreciseTimer, na, [na] { na->disconnectFromHost(); });
            });
        };
        aan(kant, relay);
        aan(relay, kant);
        // deleteLater, because the socket is still emitting its signal.
        QObject::connect(kant, &QTcpSocket::disconnected, kant, &QObject::deleteLater);
    }

    QThread m_draad;
    QTcpServer m_bediener;
    quint16 m_poort = 0;
};

} // namespace brenvala::bench
