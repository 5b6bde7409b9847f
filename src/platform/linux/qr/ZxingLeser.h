#pragma once

#include "platform/linux/qr/RaamBron.h"
#include "ui/platform/QrKamera.h"

#include <QFutureWatcher>
#include <QPointer>

#include <memory>
#include <optional>

class QVideoSink;

namespace brenvala::linux_host {

class KameraDraad;

// One scanner appearance over a frame source: every frame goes to the picture, and one
// at a time to ZXing on a worker thread; frames that come while it reads are dropped.
// The first code is delivered once; nothing after stop.
class ZxingSessie final : public ui::QrSessie
{
    Q_OBJECT

public:
    explicit ZxingSessie(std::unique_ptr<RaamBron> bron, QObject *parent = nullptr);
    ~ZxingSessie() override;

    void begin() override;
    void stop() override;
    void stelVoorskou(QObject *sink) override;

private:
    void raam(const QVideoFrame &raam);
    void gelees();

    std::unique_ptr<RaamBron> m_bron;
    QPointer<QVideoSink> m_voorskou;
    QFutureWatcher<std::optional<QString>> m_leser;
    bool m_loop = false;
    bool m_gelewer = false;
    bool m_besig = false;
};

// The Linux host's QR reader: the default camera and pictures, both read by ZXing-cpp.
class ZxingLeser final : public ui::QrLeser
{
public:
    ZxingLeser();
    ~ZxingLeser() override;

    std::unique_ptr<ui::QrSessie> maakSessie() const override;
    std::optional<QString> leesPrent(const QImage &beeld) const override;

private:
    // Made with the first camera session.
    mutable std::shared_ptr<KameraDraad> m_draad;
};

} // namespace brenvala::linux_host
