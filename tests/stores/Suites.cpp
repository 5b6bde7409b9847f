/*
 * Provides the sets of preference stores that tests can run against, one in memory and one on
 * SQLite files. alleSuites pairs each name with a maker, so a caller builds a new set whenever it
 * needs one.
 */
#include "Suites.h"

#include "platform/linux/voorkeure/LinuxVoorkeure.h"

#include <QTemporaryDir>

namespace brenvala::test {

namespace {

// The real suites of the Linux host, as SQLite files in a folder of their own.
class SqliteSuites final : public Suites
{
public:
    SqliteSuites() { maakOop(); }
    Voorkeure &algemeen() override { return *m_a; }
    Voorkeure &privaat() override { return *m_p; }
    Voorkeure &bank() override { return *m_b; }
    // Plays a restart: all stores are closed before any is opened again on the same folder, so
    // later reads come from the files.
    void herbegin() override
    {
        m_a.reset();
        m_p.reset();
        m_b.reset();
        maakOop();
    }
    QString naam() const override { return QStringLiteral("sqlite"); }

private:
    void maakOop()
    {
        m_a = std::make_unique<linux_host::LinuxVoorkeure>(QStringLiteral("brenvala"), m_gids.path());
        m_p = std::make_unique<linux_host::LinuxVoorkeure>(QStringLiteral("brenvala_privaat"), m_gids.path());
        m_b = std::make_unique<linux_host::LinuxVoorkeure>(QStringLiteral("brenvala_bank"), m_gids.path());
    }

    // Declared before the stores so that it is destroyed after them; the folder is removed only
    // once they are closed.
    QTemporaryDir m_gids;
    std::unique_ptr<Voorkeure> m_a;
    std::unique_ptr<Voorkeure> m_p;
    std::unique_ptr<Voorkeure> m_b;
};

} // namespace

QList<std::pair<QString, SuiteMaker>> alleSuites()
{
    return {
        {QStringLiteral("memory"), [] { return std::make_unique<GeheueSuites>(); }},
        {QStringLiteral("sqlite"), [] { return std::make_unique<SqliteSuites>(); }},
    };
}

} // namespace brenvala::test
