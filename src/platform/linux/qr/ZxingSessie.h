#pragma once

#include "platform/linux/qr/RaamBron.h"
#include "platform/linux/qr/Voorskou.h"

#include <QFutureWatcher>
#include <QPointer>

#include <memory>
#include <optional>

namespace brenvala::linux_host {

// One scanner appearance over a frame source: every frame goes to the picture, and one
// at a time to ZXing on a worker thread; frames that come while it reads are dropped.
// The first code is delivered once; nothing after stop.
class ZxingSessie final : public QObject
{
    Q_OBJECT

public:
    explicit ZxingSessie(std::unique_ptr<RaamBron> bron, QObject *parent = nullptr);
    ~ZxingSessie() override;

    void begin();
    void stop();
    // Where the live picture goes (see Voorskou), or nullptr.
    void stelVoorskou(QObject *doel);

signals:
    void gelees(const QString &kode);
    // There is no camera, or it failed to start.
    void misluk();

private:
    void raam(const QVideoFrame &raam);
    void klaarGelees();

    std::unique_ptr<RaamBron> m_bron;
    Voorskou m_voorskou;
    QFutureWatcher<std::optional<QString>> m_leser;
    bool m_loop = false;
    bool m_gelewer = false;
    bool m_besig = false;
};

} // namespace brenvala::linux_host
