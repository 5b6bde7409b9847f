#pragma once

#include "stores/Profiel.h"
#include "ui/melding/Meldings.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

namespace brenvala::linux_host {

// What the app on a full or read-only disk tells the user, as long toasts read in English.
inline const QString KAN_NIE_STOOR_NIE = QStringLiteral("long: Couldn't save. Try again.");
inline const QString IN_GEHEUE = QStringLiteral(
    "long: Brenvala can't write its files: what you change now is lost when the app closes.");

// The toasts raised while it lives, long ones marked "long: ".
class Toasts
{
public:
    Toasts()
    {
        QObject::connect(ui::melding::Meldings::instance(), &ui::melding::Meldings::meldingChanged, &m_konteks, [this] {
            const auto &m = ui::melding::Meldings::instance()->melding();
            if (m && m->id != m_laaste) {
                m_laaste = m->id;
                m_tekste << (m->lank ? QStringLiteral("long: ") : QString()) + m->teks;
            }
        });
    }

    // Those raised so far, once the queued ones have come.
    QStringList na()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return m_tekste;
    }

private:
    QStringList m_tekste;
    qint64 m_laaste = 0;
    QObject m_konteks; // last, so that the connection goes first
};

inline Profiel metNaam(const QString &naam)
{
    Profiel p;
    p.naam = naam;
    return p;
}

} // namespace brenvala::linux_host
