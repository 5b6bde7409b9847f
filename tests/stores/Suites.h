#pragma once

#include "core/platform/GeheueVoorkeure.h"
#include "core/platform/Voorkeure.h"

#include <QString>

#include <functional>
#include <memory>

namespace brenvala::test {

// The three preference stores of the app, which a test can "restart": the in-memory kind
// keeps its objects, the SQLite kind closes its files and opens them again.
class Suites
{
public:
    virtual ~Suites() = default;
    virtual Voorkeure &algemeen() = 0;
    virtual Voorkeure &privaat() = 0;
    virtual Voorkeure &bank() = 0;
    virtual void herbegin() = 0;
    virtual QString naam() const = 0;
};

class GeheueSuites final : public Suites
{
public:
    Voorkeure &algemeen() override { return m_a; }
    Voorkeure &privaat() override { return m_p; }
    Voorkeure &bank() override { return m_b; }
    void herbegin() override {}
    QString naam() const override { return QStringLiteral("memory"); }

private:
    GeheueVoorkeure m_a;
    GeheueVoorkeure m_p;
    GeheueVoorkeure m_b;
};

using SuiteMaker = std::function<std::unique_ptr<Suites>()>;
// Every kind this build can test against.
QList<std::pair<QString, SuiteMaker>> alleSuites();

} // namespace brenvala::test
