#include "platform/linux/qr/ZxingLeser.h"

#include "platform/linux/qr/KameraRaamBron.h"
#include "platform/linux/qr/QrLees.h"

#include <QVideoSink>
#include <QPromise>
#include <QThreadPool>

namespace brenvala::linux_host {

ZxingSessie::ZxingSessie(std::unique_ptr<RaamBron> bron, QObject *parent)
    : ui::QrSessie(parent), m_bron(std::move(bron))
{
    connect(m_bron.get(), &RaamBron::raam, this, &ZxingSessie::raam);
    connect(m_bron.get(), &RaamBron::misluk, this, [this] {
        if (m_loop)
            emit misluk();
    });
    connect(&m_leser, &QFutureWatcher<std::optional<QString>>::finished, this, &ZxingSessie::gelees);
}

ZxingSessie::~ZxingSessie()
{
    stop();
    // A read still running finishes on its own; its answer goes nowhere.
    m_leser.disconnect(this);
}

void ZxingSessie::begin()
{
    if (m_loop)
        return;
    m_loop = true;
    m_bron->begin();
}

void ZxingSessie::stop()
{
    if (!m_loop)
        return;
    m_loop = false;
    m_bron->stop();
}

void ZxingSessie::stelVoorskou(QObject *sink)
{
    m_voorskou = qobject_cast<QVideoSink *>(sink);
}

void ZxingSessie::raam(const QVideoFrame &raam)
{
    if (!m_loop)
        return;
    if (m_voorskou)
        m_voorskou->setVideoFrame(raam);
    if (m_gelewer || m_besig)
        return;
    m_besig = true;
    auto belofte = std::make_shared<QPromise<std::optional<QString>>>();
    m_leser.setFuture(belofte->future());
    belofte->start();
    QThreadPool::globalInstance()->start([belofte, raam] {
        belofte->addResult(QrLees::lees(QrLees::grys(raam), false));
        belofte->finish();
    });
}

void ZxingSessie::gelees()
{
    m_besig = false;
    const std::optional<QString> kode = m_leser.result();
    if (!m_loop || m_gelewer || !kode)
        return;
    m_gelewer = true;
    emit ui::QrSessie::gelees(*kode);
}

ZxingLeser::ZxingLeser() = default;
ZxingLeser::~ZxingLeser() = default;

std::unique_ptr<ui::QrSessie> ZxingLeser::maakSessie() const
{
    if (!m_draad)
        m_draad = std::make_shared<KameraDraad>();
    return std::make_unique<ZxingSessie>(std::make_unique<KameraRaamBron>(m_draad));
}

std::optional<QString> ZxingLeser::leesPrent(const QImage &beeld) const
{
    return QrLees::leesBeeld(beeld);
}

} // namespace brenvala::linux_host
