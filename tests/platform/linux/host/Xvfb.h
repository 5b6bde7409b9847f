#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace brenvala::linux_host {

// An X server of the test's own (Xvfb), for what only a real X11 window shows; its
// display is empty when Xvfb is not there or did not start.
class Xvfb
{
public:
    Xvfb()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty())
            return;
        m_bediener.start(program,
                         {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("640x900x24")});
        if (!m_bediener.waitForStarted(60000))
            return;
        QByteArray nommer;
        while (!nommer.contains('\n') && m_bediener.waitForReadyRead(60000))
            nommer += m_bediener.readAllStandardOutput();
        if (!nommer.trimmed().isEmpty())
            m_vertoon = QStringLiteral(":") + QString::fromLatin1(nommer.trimmed());
    }
    ~Xvfb()
    {
        m_bediener.terminate();
        m_bediener.waitForFinished(60000);
    }
    Xvfb(const Xvfb &) = delete;
    Xvfb &operator=(const Xvfb &) = delete;

    // ":N", or empty.
    QString vertoon() const { return m_vertoon; }

private:
    QProcess m_bediener;
    QString m_vertoon;
};

} // namespace brenvala::linux_host
