/*
 * Keeps at most one toast on offer: toast() starts the timer, whose callback clears the toast
 * through maakSkoon().
 */
#include "ui/melding/Meldings.h"

#include <QQmlEngine>

namespace brenvala::ui::melding {

Meldings::Meldings(QObject *parent) : Meldings(parent, Tydbron::stelsel()) {}

Meldings::Meldings(QObject *parent, Tydbron &tyd) : QObject(parent)
{
    setTyd(tyd);
}

void Meldings::setTyd(Tydbron &tyd)
{
    // Assigning m_tyd destroys the previous timer, so a toast on offer must be started again
    // below.
    m_tyd = tyd.wekker([this] {
        if (m_melding)
            maakSkoon(m_melding->id);
    });
    if (m_melding)
        m_tyd->begin(m_melding->lank ? LANK_MS : KORT_MS);
}

Meldings *Meldings::instance()
{
    static Meldings *const meldings = new Meldings(nullptr); // lives for the whole process
    return meldings;
}

Meldings *Meldings::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void Meldings::toast(const QString &teks, bool lank)
{
    // Ids start at 1, so the 0 that id() returns without a toast matches none.
    m_melding = Melding{teks, lank, ++m_teller};
    m_teks = teks;
    m_tyd->begin(lank ? LANK_MS : KORT_MS);
    emit meldingChanged();
}

void Meldings::maakSkoon(qint64 id)
{
    // A stale id changes nothing and emits nothing.
    if (!m_melding || m_melding->id != id)
        return;
    m_melding.reset();
    m_tyd->stop();
    emit meldingChanged();
}

} // namespace brenvala::ui::melding
