/*
 * Counts the items now shown in a window and turns that count into single hou and los calls on the
 * host. Completion, scene changes and visibility changes run through pas, which reaches neem or
 * gee only when the wish differs from m_hou. The count and the host share one static without a
 * lock.
 */
#include "ui/platform/HouSkerm.h"

#include <QQuickWindow>

namespace brenvala::ui::platform {

namespace {
// The helpers that hold, counted whether or not a host is set; the host hears only the
// first and the last.
struct Hou {
    std::shared_ptr<SkermHouer> houer;
    int helpers = 0;
};

Hou &staat()
{
    static Hou h;
    return h;
}

void neem()
{
    Hou &h = staat();
    if (h.helpers++ == 0 && h.houer)
        h.houer->hou();
}

void gee()
{
    Hou &h = staat();
    // With two holders the count goes 2, 1, 0, and only the last step calls los.
    if (--h.helpers == 0 && h.houer)
        h.houer->los();
}
} // namespace

void stelSkermHouer(std::shared_ptr<SkermHouer> nuut)
{
    Hou &h = staat();
    if (h.helpers > 0 && h.houer)
        h.houer->los();
    h.houer = std::move(nuut);
    if (h.helpers > 0 && h.houer)
        h.houer->hou();
}

HouSkermHelder::HouSkermHelder(QQuickItem *parent) : QQuickItem(parent) {}

HouSkermHelder::~HouSkermHelder()
{
    if (m_hou)
        gee();
}

void HouSkermHelder::componentComplete()
{
    QQuickItem::componentComplete();
    pas(window() && isVisible());
}

void HouSkermHelder::itemChange(ItemChange verandering, const ItemChangeData &data)
{
    QQuickItem::itemChange(verandering, data);
    // Earlier changes can be skipped, because componentComplete reads the window and the
    // visibility as they then stand.
    if (!isComponentComplete())
        return;
    if (verandering == ItemSceneChange)
        pas(data.window && isVisible());
    else if (verandering == ItemVisibleHasChanged)
        pas(window() && data.boolValue);
}

void HouSkermHelder::pas(bool wil)
{
    if (wil == m_hou)
        return;
    m_hou = wil;
    if (wil)
        neem();
    else
        gee();
    emit houChanged();
}

} // namespace brenvala::ui::platform
