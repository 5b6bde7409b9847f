/*
 * Stands in for the device in the model tests: text shares and toasts are recorded in public lists
 * for the test to read, while the other actions do nothing or report an empty or failed result.
 * The store is the caller's and has to outlive this object.
 */
#pragma once

#include "core/platform/Toestel.h"

#include <QStringList>

namespace brenvala::test {

// Device services that keep what was shared and toasted, over a given store.
class OpnameToestel final : public Toestel
{
public:
    explicit OpnameToestel(Voorkeure &voorkeure) : m_voorkeure(voorkeure) {}
    QString weergawe() const override { return QStringLiteral("0"); }
    qint32 weergaweKode() const override { return 0; }
    QString beskrywing() const override { return {}; }
    Voorkeure &voorkeure() const override { return m_voorkeure; }
    void toast(const QString &teks, bool) override { toasts << teks; }
    // Adds two entries per share, the text and then the title, so one share leaves a list of size
    // 2.
    void deelTeks(const QString &teks, const QString &titel) override { gedeel << teks << titel; }
    void deelLeer(const QString &, const QString &, const QByteArray &, const QString &) override {}
    void deelStrokie(const Strokie &, const std::optional<QString> &, const QString &) override {}
    void kopieer(const QString &, const QString &) override {}
    std::optional<QString> leesKnipbord() override { return std::nullopt; }
    bool maakSkakelOop(const QString &) override { return false; }
    void epos(const QString &, const QString &, const QString &) override {}

    QStringList gedeel;
    QStringList toasts;

private:
    Voorkeure &m_voorkeure;
};

} // namespace brenvala::test
