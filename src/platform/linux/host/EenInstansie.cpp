#include "platform/linux/host/EenInstansie.h"

#include "platform/linux/Logboek.h"
#include "shell/Kortpad.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSysInfo>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brenvala::linux_host {

namespace {

constexpr int KOPPEL_MS = 1000;
// A copy that is still building its window answers once its event loop runs.
constexpr int ANTWOORD_MS = 3000;
// A connection that has not sent its whole frame by then is dropped.
constexpr int BEDIEN_MS = 2000;
constexpr qsizetype KOP = 4;

constexpr QByteArrayView KOM{"kom"};
constexpr QByteArrayView KORTPAD{"kortpad "};
constexpr QByteArrayView JA{"ja"};

// The user at the other end of a connected local socket is this process's user.
bool eieGebruiker(qintptr sok)
{
    ucred wie{};
    socklen_t lengte = sizeof wie;
    return sok >= 0 && ::getsockopt(static_cast<int>(sok), SOL_SOCKET, SO_PEERCRED, &wie, &lengte) == 0
        && wie.uid == ::geteuid();
}

// The frame at the start of `data`: its content once it is all there, nothing while it is
// not; `sleg` when it can never become a frame (another start, or longer than allowed).
std::optional<QByteArray> leesRaam(const QByteArray &data, bool &sleg)
{
    sleg = false;
    if (data.size() >= 2 && !data.startsWith("BV")) {
        sleg = true;
        return std::nullopt;
    }
    if (data.size() < KOP)
        return std::nullopt;
    const int lengte = (static_cast<uchar>(data[2]) << 8) | static_cast<uchar>(data[3]);
    if (lengte > EenInstansie::MAKS_BOODSKAP || data.size() > KOP + lengte) {
        sleg = true;
        return std::nullopt;
    }
    if (data.size() < KOP + lengte)
        return std::nullopt;
    return data.mid(KOP);
}

} // namespace

QByteArray EenInstansie::raam(const QByteArray &inhoud)
{
    const auto lengte = static_cast<quint16>(inhoud.size());
    QByteArray uit = QByteArrayLiteral("BV");
    uit.append(static_cast<char>(lengte >> 8)).append(static_cast<char>(lengte & 0xff)).append(inhoud);
    return uit;
}

EenInstansie::EenInstansie(const QString &dataGids, QObject *parent)
    : QObject(parent), m_slotPad(dataGids + QStringLiteral("/.brenvala.lock"))
{
    const QString naam = QStringLiteral("brenvala-")
        + QString::fromLatin1(QCryptographicHash::hash(QDir(dataGids).absolutePath().toUtf8(),
                                                       QCryptographicHash::Sha256)
                                  .toHex()
                                  .left(24));
    // In the user's own run-time folder when there is one; else the name alone puts the
    // socket in the temporary folder, where the peer check keeps other users out.
    const QString looptyd = qEnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat st {};
    const bool eie = !looptyd.isEmpty() && ::stat(QFile::encodeName(looptyd).constData(), &st) == 0
        && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
    m_naam = eie ? looptyd + QLatin1Char('/') + naam : naam;
}

EenInstansie::~EenInstansie()
{
    m_bediener.reset();
    // The file stays: the lock is the kernel's, and goes with its descriptor.
    if (m_slot >= 0)
        ::close(m_slot);
}

EenInstansie::Uitslag EenInstansie::neem(const std::optional<QString> &kortpad)
{
    const QByteArray versoek = raam(kortpad ? KORTPAD.toByteArray() + kortpad->toUtf8() : KOM.toByteArray());
    Antwoord antwoord = vra(versoek);
    if (antwoord == Antwoord::Ja)
        return Uitslag::Oorgegee;
    const Slot slot = sluit();
    if (slot == Slot::Geneem) {
        luister();
        return Uitslag::Eienaar;
    }
    // Held: by a copy that came up since it was asked, or by one that does not answer
    // (on another computer with the same home folder, or stuck).
    if (slot == Slot::Beset) {
        antwoord = vra(versoek);
        if (antwoord == Antwoord::Ja)
            return Uitslag::Oorgegee;
    }
    qCDebug(lcHost) << "data folder lock"
                    << (slot == Slot::Beset ? "held by a copy that does not answer" : "cannot be written")
                    << "; running in memory";
    // Later starts come here, unless a copy that does not answer still holds the socket.
    if (antwoord == Antwoord::Niemand)
        luister();
    return Uitslag::InGeheue;
}

EenInstansie::Antwoord EenInstansie::vra(const QByteArray &versoek) const
{
    QLocalSocket sok;
    sok.connectToServer(m_naam);
    if (!sok.waitForConnected(KOPPEL_MS)) {
        const auto fout = sok.error();
        return fout == QLocalSocket::ServerNotFoundError || fout == QLocalSocket::ConnectionRefusedError
            ? Antwoord::Niemand
            : Antwoord::Stil;
    }
    if (!eieGebruiker(sok.socketDescriptor())) {
        qCDebug(lcHost) << "the single-instance socket belongs to another user";
        return Antwoord::Stil;
    }
    sok.write(versoek);
    if (!sok.waitForBytesWritten(KOPPEL_MS))
        return Antwoord::Stil;
    QByteArray data;
    while (sok.waitForReadyRead(ANTWOORD_MS)) {
        data += sok.read(KOP + MAKS_BOODSKAP + 1 - data.size());
        bool sleg = false;
        if (const auto inhoud = leesRaam(data, sleg))
            return *inhoud == JA ? Antwoord::Ja : Antwoord::Stil;
        if (sleg)
            break;
    }
    return Antwoord::Stil;
}

EenInstansie::Slot EenInstansie::sluit()
{
    const int fd = ::open(QFile::encodeName(m_slotPad).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Slot::KanNie;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int fout = errno;
        ::close(fd);
        return fout == EWOULDBLOCK ? Slot::Beset : Slot::KanNie;
    }
    m_slot = fd;
    // A lock an older build left may be readable by others. Who holds it, for a person
    // who looks: a full disk may keep this from being written, and the lock holds anyway.
    ::fchmod(fd, 0600);
    const QByteArray inhoud = QByteArray::number(QCoreApplication::applicationPid()) + "\nbrenvala\n"
        + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) != 0
        || ::pwrite(fd, inhoud.constData(), static_cast<size_t>(inhoud.size()), 0)
            != static_cast<ssize_t>(inhoud.size()))
        qCDebug(lcHost) << "the data folder lock is held, but who holds it could not be written";
    return Slot::Geneem;
}

void EenInstansie::luister()
{
    m_bediener = std::make_unique<QLocalServer>();
    m_bediener->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_naam); // a socket left by a copy that is gone
    if (!m_bediener->listen(m_naam))
        qCDebug(lcHost) << "single-instance socket not listening:" << m_bediener->errorString();
    connect(m_bediener.get(), &QLocalServer::newConnection, this, &EenInstansie::bedien);
}

void EenInstansie::bedien()
{
    while (QLocalSocket *sok = m_bediener->nextPendingConnection()) {
        const auto weg = [sok] {
            sok->abort();
            sok->deleteLater();
        };
        connect(sok, &QLocalSocket::disconnected, sok, &QObject::deleteLater);
        if (!eieGebruiker(sok->socketDescriptor())) {
            weg();
            continue;
        }
        QTimer::singleShot(BEDIEN_MS, sok, weg);
        connect(sok, &QLocalSocket::readyRead, sok, [this, sok, weg, data = std::make_shared<QByteArray>()] {
            // Never more than one frame and the byte that shows it is too long.
            *data += sok->read(KOP + MAKS_BOODSKAP + 1 - data->size());
            bool sleg = false;
            const auto inhoud = leesRaam(*data, sleg);
            if (!inhoud) {
                if (sleg)
                    weg();
                return;
            }
            std::optional<QString> id;
            if (inhoud->startsWith(KORTPAD)) {
                id = QString::fromUtf8(inhoud->mid(KORTPAD.size()));
                if (!Kortpad::ALMAL.contains(*id)) {
                    weg();
                    return;
                }
            } else if (*inhoud != KOM) {
                weg();
                return;
            }
            sok->write(raam(JA.toByteArray()));
            sok->flush();
            sok->disconnectFromServer();
            vertel(id);
        });
    }
}

void EenInstansie::vertel(const std::optional<QString> &id)
{
    if (!m_begin) {
        m_wagKom = true;
        if (id)
            m_wagKortpad = id;
        return;
    }
    emit kom();
    if (id)
        emit kortpad(*id);
}

void EenInstansie::begin()
{
    if (m_begin)
        return;
    m_begin = true;
    if (std::exchange(m_wagKom, false))
        vertel(std::exchange(m_wagKortpad, std::nullopt));
}

} // namespace brenvala::linux_host
