#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace brenvala::test {

// A loopback web server that answers every request with one fixed reply (`status`, and
// `liggaam` as JSON) and counts the requests it answered.
class WebBediener
{
public:
    WebBediener()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (!s->readAll().contains("\r\n\r\n"))
                        return;
                    ++versoeke;
                    const QByteArray l = liggaam.toUtf8();
                    s->write("HTTP/1.1 " + QByteArray::number(status)
                             + " X\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(l.size())
                             + "\r\nConnection: close\r\n\r\n" + l);
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    WebBediener(const WebBediener &) = delete;
    WebBediener &operator=(const WebBediener &) = delete;

    QString oorsprong() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // An https link on the server's host and port.
    QString skakel() const { return QStringLiteral("https://127.0.0.1:%1/aflaai").arg(m_server.serverPort()); }

    int status = 200;
    QString liggaam;
    int versoeke = 0;

private:
    QTcpServer m_server;
};

} // namespace brenvala::test
