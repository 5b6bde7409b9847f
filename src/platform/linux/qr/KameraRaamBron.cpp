#include "platform/linux/qr/KameraRaamBron.h"

#include <QCamera>
#include <QCameraDevice>
#include <QLoggingCategory>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMutex>
#include <QVideoSink>

#include <utility>

// Defined here: the camera is a library of its own, loaded when first needed.
Q_LOGGING_CATEGORY(lcKamera, "brenvala.kamera", QtInfoMsg)

namespace brenvala::linux_host {

// The newest frame on its way to the window's thread. Only one is ever under way: a
// frame that comes before the last one was taken replaces it, so none pile up (and the
// camera's buffers are handed back).
struct Posbus {
    QMutex slot;
    QVideoFrame raam;
    bool gepos = false;
};

// Lives on the camera thread; owns the camera while it runs.
class KameraWerker : public QObject
{
    Q_OBJECT

public:
    explicit KameraWerker(std::shared_ptr<Posbus> bus) : m_bus(std::move(bus)) {}

    void begin()
    {
        if (!m_kamera) {
            const QCameraDevice toestel = QMediaDevices::defaultVideoInput();
            if (toestel.isNull()) {
                qCDebug(lcKamera) << "no camera";
                emit misluk();
                return;
            }
            m_kamera = std::make_unique<QCamera>(toestel);
            m_sink = std::make_unique<QVideoSink>();
            m_sessie = std::make_unique<QMediaCaptureSession>();
            connect(m_kamera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error fout, const QString &teks) {
                if (fout == QCamera::NoError)
                    return;
                qCDebug(lcKamera) << "camera error" << teks;
                emit misluk();
            });
            // Frames come on the pipeline's own thread.
            connect(m_sink.get(), &QVideoSink::videoFrameChanged, this, &KameraWerker::stuur, Qt::DirectConnection);
            m_sessie->setCamera(m_kamera.get());
            m_sessie->setVideoSink(m_sink.get());
        }
        m_kamera->start();
    }

    void stop()
    {
        if (m_kamera)
            m_kamera->stop();
    }

signals:
    void gepos();
    void misluk();

private:
    void stuur(const QVideoFrame &raam)
    {
        QMutexLocker slot(&m_bus->slot);
        m_bus->raam = raam;
        if (m_bus->gepos)
            return;
        m_bus->gepos = true;
        slot.unlock();
        emit gepos();
    }

    std::shared_ptr<Posbus> m_bus;
    std::unique_ptr<QCamera> m_kamera;
    std::unique_ptr<QVideoSink> m_sink;
    std::unique_ptr<QMediaCaptureSession> m_sessie;
};

KameraDraad::KameraDraad()
{
    m_draad.setObjectName(QStringLiteral("kamera"));
    m_anker = new QObject;
    m_anker->moveToThread(&m_draad);
    // A thread that ends still deletes what is to be deleted later, but no longer runs queued
    // calls: a deleteLater asked for just before the end could be lost.
    QObject::connect(&m_draad, &QThread::finished, m_anker, &QObject::deleteLater);
    m_draad.start();
}

KameraDraad::~KameraDraad()
{
    // Everything asked of the thread before this runs first.
    QMetaObject::invokeMethod(
        m_anker, [] {}, Qt::BlockingQueuedConnection);
    m_draad.quit();
    m_draad.wait();
}

KameraRaamBron::KameraRaamBron(std::shared_ptr<KameraDraad> draad, QObject *parent)
    : RaamBron(parent), m_draad(std::move(draad)), m_bus(std::make_shared<Posbus>()), m_werker(new KameraWerker(m_bus))
{
    m_werker->moveToThread(m_draad->draad());
    connect(m_werker, &KameraWerker::gepos, this, [this] {
        QVideoFrame raam;
        {
            QMutexLocker slot(&m_bus->slot);
            raam = std::exchange(m_bus->raam, QVideoFrame());
            m_bus->gepos = false;
        }
        emit RaamBron::raam(raam);
    });
    connect(m_werker, &KameraWerker::misluk, this, &RaamBron::misluk);
}

KameraRaamBron::~KameraRaamBron()
{
    m_werker->disconnect(this);
    // The stop, then the camera's end, on the camera thread in that order.
    QMetaObject::invokeMethod(m_werker, &KameraWerker::stop);
    QMetaObject::invokeMethod(m_werker, &QObject::deleteLater);
}

void KameraRaamBron::begin()
{
    QMetaObject::invokeMethod(m_werker, &KameraWerker::begin);
}

void KameraRaamBron::stop()
{
    QMetaObject::invokeMethod(m_werker, &KameraWerker::stop);
}

} // namespace brenvala::linux_host

#include "KameraRaamBron.moc"
