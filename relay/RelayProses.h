#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace brenvala::relay {

// Runs the relay executable on a loopback port with a data file in a temporary folder,
// for tests and benchmarks. Restarting keeps the data file and the port.
class RelayProses
{
public:
    // `ekstra`: further command-line options (for example "--bladsy", "2").
    explicit RelayProses(QStringList ekstra = {});
    ~RelayProses();

    // Starts the relay and waits until it listens; `poort` 0 takes a free port the first
    // time and the same port again after a stop.
    [[nodiscard]] bool begin();
    // Stops it with SIGTERM (or SIGKILL when `hard`) and waits for it to end.
    void stop(bool hard = false);

    int poort() const { return m_poort; }
    // "http://127.0.0.1:<port>"
    QString basis() const;
    QString dataLeer() const;
    // Everything the relay wrote to stdout and stderr so far.
    QByteArray uitvoer() const { return m_uitvoer; }

    static QString program();

private:
    QStringList m_ekstra;
    QTemporaryDir m_gids;
    std::unique_ptr<QProcess> m_proses;
    int m_poort = 0;
    QByteArray m_uitvoer;
};

} // namespace brenvala::relay
