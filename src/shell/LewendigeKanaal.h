#pragma once

#include "core/lewendig/LewendigStore.h"

#include <QPointer>
#include <QString>

#include <optional>

namespace brenvala {

class WortelInstellings;

// The way to the live tables for the shell's parts: a table counts as live, and a
// message goes out, only while live tables are switched on and a store exists.
class LewendigeKanaal
{
public:
    LewendigeKanaal(LewendigStore *store, const WortelInstellings &instellings);

    LewendigStore *store() const { return m_store; }
    bool aan() const;
    bool isLewendig(const std::optional<QString> &sessionId) const;
    void stuur(const QString &sessionId, const QString &kode) const;

private:
    QPointer<LewendigStore> m_store;
    const WortelInstellings &m_instellings;
};

} // namespace brenvala
