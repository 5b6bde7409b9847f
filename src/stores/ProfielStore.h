#pragma once

#include "core/platform/Voorkeure.h"
#include "stores/Profiel.h"

#include <QObject>
#include <QString>

namespace brenvala {

// The user's profile: name, surname and the share switch in the general store, the
// payment details in the bank-details store.
class ProfielStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(brenvala::Profiel profiel READ profiel NOTIFY profielChanged)

public:
    ProfielStore(Voorkeure &prefs, Voorkeure &bankPrefs, QObject *parent = nullptr);

    const Profiel &profiel() const { return m_profiel; }

    // Cleans the fields, makes the result the profile and writes every key; false when
    // a write did not hold (the profile is kept in memory either way).
    Q_INVOKABLE bool stoor(const brenvala::Profiel &p);
    Q_INVOKABLE bool veeUit();
    // The first name from the split store, in memory only.
    void syncNaam(const QString &naam);

signals:
    void profielChanged();

private:
    void stel(const Profiel &p);

    Voorkeure &m_prefs;
    Voorkeure &m_bankPrefs;
    Profiel m_profiel;
};

} // namespace brenvala
