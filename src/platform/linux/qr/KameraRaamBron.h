#pragma once

#include "platform/linux/qr/RaamBron.h"

#include <QThread>

#include <memory>

namespace brenvala::linux_host {

// The thread the cameras start and stop on, so that the window never waits for one.
// Its end waits for the stops already asked for.
class KameraDraad
{
public:
    KameraDraad();
    ~KameraDraad();
    KameraDraad(const KameraDraad &) = delete;
    KameraDraad &operator=(const KameraDraad &) = delete;

    QThread *draad() { return &m_draad; }

private:
    QThread m_draad;
    QObject *m_anker = nullptr;
};

class KameraWerker;
struct Posbus;

// The desktop's default camera (Qt Multimedia), started and stopped on a KameraDraad.
// Frames arrive on this object's thread, only the newest one at a time. With no camera,
// or one that reports an error, it sends misluk.
class KameraRaamBron final : public RaamBron
{
    Q_OBJECT

public:
    explicit KameraRaamBron(std::shared_ptr<KameraDraad> draad, QObject *parent = nullptr);
    ~KameraRaamBron() override;

    void begin() override;
    void stop() override;

private:
    std::shared_ptr<KameraDraad> m_draad;
    std::shared_ptr<Posbus> m_bus;
    KameraWerker *m_werker = nullptr;
};

} // namespace brenvala::linux_host
