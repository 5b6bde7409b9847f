#include "platform/linux/qr/KameraRaamBron.h"

#include <QCamera>
#include <QCameraDevice>
#include <QLoggingCategory>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>

Q_LOGGING_CATEGORY(lcKamera, "brenvala.kamera", QtInfoMsg)

namespace brenvala::linux_host {

// Lives on the camera thread; owns the camera while it runs.
class KameraWerker : public QObject
{
    Q_OBJECT

public:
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
            // Frames come on the pipeline's own thread; the receiver queues them.
            connect(m_sink.get(), &QVideoSink::videoFrameChanged, this, &KameraWerker::raam, Qt::DirectConnection);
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
    void raam(const QVideoFrame &raam);
    void misluk();

private:
    std::unique_ptr<QCamera> m_kamera;
    std::unique_ptr<QVideoSink> m_sink;
    std::unique_ptr<QMediaCaptureSession> m_sessie;
};

KameraDraad::KameraDraad()
{
    m_draad.setObjectName(QStringLiteral("kamera"));
    m_anker = new QObject;
    m_anker->moveToThread(&m_draad);
    m_draad.start();
}

KameraDraad::~KameraDraad()
{
    // Everything asked of the thread before this runs first.
    QMetaObject::invokeMethod(m_anker, [] {}, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(m_anker, &QObject::deleteLater);
    m_draad.quit();
    m_draad.wait();
}

KameraRaamBron::KameraRaamBron(std::shared_ptr<KameraDraad> draad, QObject *parent)
    : RaamBron(parent), m_draad(std::move(draad)), m_werker(new KameraWerker)
{
    m_werker->moveToThread(m_draad->draad());
    connect(m_werker, &KameraWerker::raam, this, &RaamBron::raam);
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
