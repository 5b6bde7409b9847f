/*
 * Finds the window a new one must open over: hoofVenster picks the root, boonsteVenster climbs
 * from it through visible transient children, and wys hangs the new window on the end of that
 * chain.
 */
#include "platform/linux/fotoleser/Vensters.h"

#include <QGuiApplication>

namespace brenvala::linux_host {

QWindow *hoofVenster()
{
    if (QWindow *fokus = QGuiApplication::focusWindow()) {
        while (fokus->transientParent())
            fokus = fokus->transientParent();
        if (fokus->isVisible())
            return fokus;
    }
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && !w->transientParent() && w->type() != Qt::Popup && w->type() != Qt::ToolTip)
            return w;
    return nullptr;
}

QWindow *boonsteVenster()
{
    QWindow *bo = hoofVenster();
    // Each step up starts the search over on the new window: with B over A and C over B it goes
    // from A to C, then stops.
    for (bool verder = bo != nullptr; verder;) {
        verder = false;
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (w != bo && w->isVisible() && w->transientParent() == bo) {
                bo = w;
                verder = true;
                break;
            }
        }
    }
    return bo;
}

bool wys(QWindow *venster)
{
    QWindow *bo = boonsteVenster();
    if (!bo || !venster)
        return false;
    // Parent and modality come before show, because modality takes effect as the window is shown.
    venster->setTransientParent(bo);
    venster->setModality(Qt::ApplicationModal);
    venster->show();
    venster->requestActivate();
    return true;
}

} // namespace brenvala::linux_host
