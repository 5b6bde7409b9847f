#pragma once

#include "core/lewendig/GeheimeStoor.h"
#include "core/lewendig/LewendigKlient.h"
#include "core/lewendig/LewendigStore.h"
#include "core/platform/GeheueVoorkeure.h"
#include "core/platform/Klok.h"

#include <memory>

namespace brenvala::test {

// A settable clock behind nouMillis for the life of the object.
class VasteKlok
{
public:
    explicit VasteKlok(qint64 begin = 1700000000000) : m_nou(begin)
    {
        stelKlok([this] { return m_nou; });
    }
    ~VasteKlok() { stelKlok({}); }
    VasteKlok(const VasteKlok &) = delete;
    VasteKlok &operator=(const VasteKlok &) = delete;
    qint64 nou() const { return m_nou; }
    void stel(qint64 t) { m_nou = t; }
    void skuif(qint64 ms) { m_nou += ms; }

private:
    qint64 m_nou;
};

// The host public key inside a live code.
inline QByteArray publiekVan(const QString &kode)
{
    LewendigeTafel t;
    t.lewendig = kode;
    return t.gasheerPubliek().value_or(QByteArray());
}

// One device: its private preferences, its credential store and a store over them;
// `herbegin` builds the store afresh over the same preferences, as after a restart.
struct Toestel {
    explicit Toestel(const QString &basis) : klient(basis) { herbegin(); }
    void herbegin()
    {
        store.reset();
        store = std::make_unique<LewendigStore>(prefs, klient, geheime);
    }
    // The only token this device keeps.
    QString token() const
    {
        for (const QString &t : geheime.items)
            return t;
        return {};
    }
    QString gestoor() const { return prefs.getString(LewendigStore::SLEUTEL, QString()).value_or(QString()); }

    GeheueVoorkeure prefs;
    GeheueGeheimeStoor geheime;
    LewendigKlient klient;
    std::unique_ptr<LewendigStore> store;
};

} // namespace brenvala::test
