/*
 * Holds one optional bill and signals only when a different value replaces it.
 */
#include "shell/NaamKeuse.h"

namespace brenvala {

void NaamKeuse::stel(std::optional<SettledBill> rekening)
{
    if (rekening == m_rekening)
        return;
    m_rekening = std::move(rekening);
    emit rekeningChanged();
}

} // namespace brenvala
