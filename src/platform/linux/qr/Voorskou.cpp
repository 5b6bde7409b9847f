/*
 * Hands each frame to the target set last: a sink gets the frame itself, while an item gets a
 * converted picture through a queued call, so its slot runs on the item's own thread.
 */
#include "platform/linux/qr/Voorskou.h"

#include <QImage>
#include <QMetaObject>

namespace brenvala::linux_host {

bool Voorskou::neemPrente(const QObject *doel)
{
    return doel && doel->metaObject()->indexOfMethod("wys(QImage)") >= 0;
}

void Voorskou::stel(QObject *doel)
{
    m_sink = qobject_cast<QVideoSink *>(doel);
    m_beeld = neemPrente(doel) ? doel : nullptr;
}

void Voorskou::stuur(const QVideoFrame &raam) const
{
    if (m_sink)
        m_sink->setVideoFrame(raam);
    else if (QObject *beeld = m_beeld.data())
        QMetaObject::invokeMethod(beeld, "wys", Qt::QueuedConnection, Q_ARG(QImage, raam.toImage()));
}

} // namespace brenvala::linux_host
