/*
 * Takes camera frames through wys and draws the newest as one textured node. wys stores the frame,
 * raises m_nuut and asks for a repaint; updatePaintNode uploads a texture only when that flag is
 * up, but sets the rectangle on each drawn pass. Frames arriving faster than repaints simply
 * replace one another.
 */
#include "ui/platform/RaamBeeld.h"

#include <QMetaObject>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThread>

#include <memory>

namespace brenvala::ui::platform {

RaamBeeld::RaamBeeld(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph would not call updatePaintNode. The clip cuts off what a
    // covering picture puts outside the item.
    setFlag(ItemHasContents);
    setClip(true);
}

void RaamBeeld::setSny(bool sny)
{
    if (sny == m_sny)
        return;
    m_sny = sny;
    emit snyChanged();
    update();
}

QRectF RaamBeeld::plek(QSizeF beeld, QSizeF vlak, bool sny)
{
    if (beeld.isEmpty() || vlak.isEmpty())
        return {};
    // A 1920 x 1080 picture in a 400 x 400 item fits as 400 x 225 at (0, 87.5), or covers as about
    // 711 x 400 at (-155.6, 0).
    const QSizeF grootte = beeld.scaled(vlak, sny ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    return {(vlak.width() - grootte.width()) / 2, (vlak.height() - grootte.height()) / 2, grootte.width(),
            grootte.height()};
}

void RaamBeeld::wys(const QImage &beeld)
{
    if (QThread::currentThread() != thread()) {
        // The lambda carries its own QImage, and m_beeld is written only on the item's thread.
        QMetaObject::invokeMethod(
            this, [this, beeld] { wys(beeld); }, Qt::QueuedConnection);
        return;
    }
    m_beeld = beeld;
    m_nuut = true;
    update();
}

namespace {

// The picture's node, which keeps its texture: the newest frame's replaces the last.
struct BeeldNodus : QSGNode {
    std::unique_ptr<QSGTexture> tekstuur;
    QSGImageNode *beeld = nullptr;
};

} // namespace

// Qt holds the GUI thread while this runs, so m_beeld and m_nuut need no lock.
QSGNode *RaamBeeld::updatePaintNode(QSGNode *ou, UpdatePaintNodeData *)
{
    const QRectF waar = plek(m_beeld.size(), size(), m_sny);
    if (m_beeld.isNull() || waar.isEmpty() || !window()) {
        delete ou;
        return nullptr;
    }
    auto *nodus = static_cast<BeeldNodus *>(ou);
    if (!nodus) {
        nodus = new BeeldNodus;
        nodus->beeld = window()->createImageNode();
        nodus->beeld->setFiltering(QSGTexture::Linear);
        nodus->appendChildNode(nodus->beeld);
        // A new node has no texture, even if this frame was already uploaded for an earlier node.
        m_nuut = true;
    }
    if (m_nuut) {
        std::unique_ptr<QSGTexture> nuwe(window()->createTextureFromImage(m_beeld));
        // The node gets the new texture before the move frees the old one.
        nodus->beeld->setTexture(nuwe.get());
        nodus->tekstuur = std::move(nuwe);
        m_nuut = false;
    }
    nodus->beeld->setRect(waar);
    nodus->beeld->setSourceRect(QRectF(QPointF(0, 0), m_beeld.size()));
    return nodus;
}

} // namespace brenvala::ui::platform
