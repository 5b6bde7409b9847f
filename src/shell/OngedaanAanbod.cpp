/*
 * Keeps one undo action, numbered from a running counter to tell offers apart.
 */
#include "shell/OngedaanAanbod.h"

namespace brenvala {

void OngedaanAanbod::bied(const QString &teks, std::function<void()> aksie)
{
    m_teks = teks;
    m_aksie = std::move(aksie);
    m_id = ++m_teller;
    emit ongedaanChanged();
}

void OngedaanAanbod::voerUit()
{
    // Copied first, because sluit clears the member and the action may make a new offer.
    auto aksie = m_aksie;
    sluit();
    if (aksie)
        aksie();
}

void OngedaanAanbod::sluit()
{
    if (m_id == 0)
        return;
    m_teks.clear();
    m_aksie = nullptr;
    m_id = 0;
    emit ongedaanChanged();
}

} // namespace brenvala
