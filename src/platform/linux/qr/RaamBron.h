#pragma once

#include <QObject>
#include <QVideoFrame>

namespace brenvala::linux_host {

// Where camera frames come from: the default camera, or frames a test pushes itself.
// begin and stop return at once; a stop is handled after the begin before it. `raam`
// may come from any thread.
class RaamBron : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void begin() = 0;
    virtual void stop() = 0;

signals:
    void raam(const QVideoFrame &raam);
    // There is no camera, or it failed to start.
    void misluk();
};

} // namespace brenvala::linux_host
