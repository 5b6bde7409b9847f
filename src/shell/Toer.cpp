/*
 * Opens and closes the tour through one flag in the app state; only closing it also writes the
 * seen mark, after the flag is cleared.
 */
#include "shell/Toer.h"

#include "core/platform/Toestel.h"
#include "shell/AppToestand.h"
#include "stores/instellings/AlgemeneInstellings.h"

namespace brenvala {

Toer::Toer(AppToestand &toestand, Toestel &toestel, QObject *parent)
    : QObject(parent), m_toestand(toestand), m_toestel(toestel)
{
}

void Toer::wys()
{
    m_toestand.setToer(true);
}

void Toer::klaar()
{
    m_toestand.setToer(false);
    (void)AlgemeneInstellings(m_toestel.voorkeure()).setToerGesien(true); // a failed write leaves a trace
}

} // namespace brenvala
