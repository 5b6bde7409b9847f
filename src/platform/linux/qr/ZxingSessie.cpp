/*
 * Runs one scan: frames go to the live picture and, while no read is running and no code has been
 * delivered, to ZXing on the global thread pool. The watcher brings each answer back to this
 * object's thread, where klaarGelees allows the next read or sends the code.
 */
#include "platform/linux/qr/ZxingSessie.h"

#include "core/platform/Oorhandig.h"
#include "platform/linux/qr/QrRaam.h"
#include "platform/linux/qr/ZxingKern.h"

#include <QPromise>
#include <QThreadPool>
#include <QVideoSink>

namespace brenvala::linux_host {

namespace {

// This library links brenvala_zxing; a frame that ZXing fails on is no code, and the
// next frame is another try.
const ZxingKern &leser()
{
    static const std::unique_ptr<const ZxingKern> kern(brenvala_maak_zxing());
    return *kern;
}

} // namespace

ZxingSessie::ZxingSessie(std::unique_ptr<RaamBron> bron, QObject *parent) : QObject(parent), m_bron(std::move(bron))
{
    connect(m_bron.get(), &RaamBron::raam, this, &ZxingSessie::raam);
    connect(m_bron.get(), &RaamBron::misluk, this, [this] {
        if (m_loop)
            emit misluk();
    });
    connect(&m_leser, &QFutureWatcher<std::optional<QString>>::finished, this, &ZxingSessie::klaarGelees);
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

void ZxingSessie::stelVoorskou(QObject *doel)
{
    m_voorskou.stel(doel);
}

void ZxingSessie::raam(const QVideoFrame &raam)
{
    if (!m_loop)
        return;
    m_voorskou.stuur(raam);
    if (m_gelewer || m_besig)
        return;
    m_besig = true;
    // The job holds the promise and the frame but nothing of this session, so it can finish after
    // the session is gone.
    auto belofte = std::make_shared<QPromise<std::optional<QString>>>();
    m_leser.setFuture(belofte->future());
    belofte->start();
    QThreadPool::globalInstance()->start(oorhandig::werk([belofte, raam] {
        QString fout;
        belofte->addResult(leser().lees(QrLees::grys(raam), false, fout));
        oorhandig::gee();
        belofte->finish();
    }));
}

void ZxingSessie::klaarGelees()
{
    oorhandig::neem();
    // Cleared before the checks, or an answer without a code would block all later reads.
    m_besig = false;
    const std::optional<QString> kode = m_leser.result();
    if (!m_loop || m_gelewer || !kode)
        return;
    // Not reset by begin: a session started again after its code shows the picture but reads no
    // more.
    m_gelewer = true;
    emit gelees(*kode);
}

} // namespace brenvala::linux_host
