#pragma once

#include "core/platform/Toestel.h"

namespace brenvala {

// Device services that do nothing: version "0", build 0, no description, no clipboard
// text, no link opens; over the preference store it was given. Test fakes derive from it and
// override only what they watch.
class NulToestel : public Toestel
{
public:
    explicit NulToestel(Voorkeure &voorkeure) : m_voorkeure(voorkeure) {}

    QString weergawe() const override { return QStringLiteral("0"); }
    qint32 weergaweKode() const override { return 0; }
    QString beskrywing() const override { return {}; }
    Voorkeure &voorkeure() const override { return m_voorkeure; }

    void toast(const QString &, bool = false) override {}
    void deelTeks(const QString &, const QString &) override {}
    void deelLeer(const QString &, const QString &, const QByteArray &, const QString &) override {}
    void deelStrokie(const Strokie &, const std::optional<QString> &, const QString &) override {}
    void kopieer(const QString &, const QString &) override {}
    std::optional<QString> leesKnipbord() override { return std::nullopt; }
    bool maakSkakelOop(const QString &) override { return false; }
    void epos(const QString &, const QString &, const QString &) override {}

private:
    Voorkeure &m_voorkeure;
};

// The device services a screen sees when no provider supplied any: one `NulToestel`
// over an in-memory store, made on first use and kept for the process.
Toestel &verstekToestel();

} // namespace brenvala
