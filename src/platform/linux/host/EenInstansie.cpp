#include "platform/linux/host/EenInstansie.h"

#include "platform/linux/host/Logboek.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace brenvala::linux_host {

namespace {

constexpr int WAG_MS = 1000;
const QByteArray KOM = QByteArrayLiteral("kom\n");

} // namespace

EenInstansie::EenInstansie(const QString &dataGids, QObject *parent)
    : QObject(parent)
    , m_naam(QStringLiteral("brenvala-")
             + QString::fromLatin1(QCryptographicHash::hash(QDir(dataGids).absolutePath().toUtf8(),
                                                            QCryptographicHash::Sha256)
                                       .toHex()
                                       .left(24)))
    , m_slot(dataGids + QStringLiteral("/.brenvala.lock"))
{
    m_slot.setStaleLockTime(0); // a lock is stale only when its process is gone
}

bool EenInstansie::neem()
{
    if (!m_slot.tryLock(0)) {
        QLocalSocket sok;
        sok.connectToServer(m_naam);
        if (sok.waitForConnected(WAG_MS)) {
            sok.write(KOM);
            sok.waitForBytesWritten(WAG_MS);
            sok.disconnectFromServer();
        }
        return false;
    }

    m_bediener = std::make_unique<QLocalServer>();
    m_bediener->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_naam); // a socket left by a process that died
    if (!m_bediener->listen(m_naam))
        qCDebug(lcHost) << "a second start cannot reach this one:" << m_bediener->errorString();
    connect(m_bediener.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *sok = m_bediener->nextPendingConnection()) {
            connect(sok, &QLocalSocket::readyRead, this, [this, sok] {
                if (sok->readAll().contains(KOM.trimmed()))
                    emit kom();
                sok->disconnectFromServer();
            });
            connect(sok, &QLocalSocket::disconnected, sok, &QObject::deleteLater);
        }
    });
    return true;
}

} // namespace brenvala::linux_host
