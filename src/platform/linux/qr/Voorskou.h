#pragma once

#include <QObject>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

namespace brenvala::linux_host {

// Where a camera's live picture goes: a QVideoSink (a VideoOutput's, which Qt Quick draws
// on the GPU path), or an item that takes each frame as a picture through a slot
// `wys(QImage)` (RaamBeeld, for the software renderer). Frames may come on any thread.
class Voorskou
{
public:
    // `doel`: either kind, or nullptr for none.
    void stel(QObject *doel);
    void stuur(const QVideoFrame &raam) const;
    // An item that takes pictures: a capture session gives its frames to a sink of its
    // own and hands them on with stuur.
    static bool neemPrente(const QObject *doel);

private:
    QPointer<QVideoSink> m_sink;
    QPointer<QObject> m_beeld;
};

} // namespace brenvala::linux_host
