/*
 * Starts the relay as a child process, learns its port from the line it prints, and ends it again.
 * The port and the gathered output outlive each process, so begin() after stop() resumes with
 * both.
 */
#include "RelayProses.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

namespace brenvala::relay {

RelayProses::RelayProses(QStringList ekstra) : m_ekstra(std::move(ekstra)) {}

RelayProses::~RelayProses()
{
    stop();
}

QString RelayProses::program()
{
    return QStringLiteral(BRENVALA_RELAY_PROGRAM);
}

QString RelayProses::dataLeer() const
{
    return m_gids.filePath(QStringLiteral("relay.sqlite"));
}

QString RelayProses::basis() const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(m_poort);
}

bool RelayProses::begin()
{
    if (m_proses)
        return true;
    m_proses = std::make_unique<QProcess>();
    m_proses->setProcessChannelMode(QProcess::MergedChannels);
    // The first start passes 0; once 8080, say, has been read from the output, later starts pass
    // 8080.
    QStringList args{QStringLiteral("--data"), dataLeer(), QStringLiteral("--poort"), QString::number(m_poort)};
    m_proses->start(program(), args + m_ekstra);
    if (!m_proses->waitForStarted(60000)) {
        m_proses.reset();
        return false;
    }
    static const QRegularExpression lyn(QStringLiteral("luister op [0-9.]+:(\\d+)"));
    QDeadlineTimer sperdatum(60000); // long enough for a busy machine
    QByteArray gelees;
    while (!sperdatum.hasExpired()) {
        m_proses->waitForReadyRead(100);
        gelees += m_proses->readAll();
        const auto m = lyn.match(QString::fromUtf8(gelees));
        if (m.hasMatch()) {
            m_uitvoer += gelees;
            m_poort = m.captured(1).toInt();
            return true;
        }
        // Tested after the read and match, so the last output of a process that just ended is
        // still searched.
        if (m_proses->state() == QProcess::NotRunning)
            break;
    }
    // Kept before stop() appends the remainder, so a failed start's output stays in order.
    m_uitvoer += gelees;
    stop(true);
    return false;
}

void RelayProses::stop(bool hard)
{
    if (!m_proses)
        return;
    if (hard)
        m_proses->kill();
    else
        m_proses->terminate();
    if (!m_proses->waitForFinished(5000)) {
        m_proses->kill();
        m_proses->waitForFinished(5000);
    }
    // Must precede the reset, which destroys the process object and its unread output.
    m_uitvoer += m_proses->readAll();
    m_proses.reset();
}

} // namespace brenvala::relay
