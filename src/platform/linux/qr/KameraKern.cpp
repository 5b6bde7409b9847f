/*
 * Connects Qt Multimedia and the code reader to the camera interfaces the app uses. One path reads
 * codes from a stream of frames, the other shows a preview and takes a still; both report through
 * callbacks given at creation, which are connected before the camera is started. The reading
 * sessions share one camera thread, while each still capture has its own camera and capture
 * session.
 */
#include "platform/linux/qr/KameraKern.h"

#include "platform/linux/qr/KameraRaamBron.h"
#include "platform/linux/qr/Voorskou.h"
#include "platform/linux/qr/ZxingSessie.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>

namespace brenvala::linux_host {

namespace {

class Sessie final : public KameraSessie
{
public:
    Sessie(std::unique_ptr<RaamBron> bron, Terug terug) : m_sessie(std::move(bron))
    {
        // The session is also the context object, so the connections end with it and the callbacks
        // run in its thread.
        QObject::connect(&m_sessie, &ZxingSessie::gelees, &m_sessie, std::move(terug.gelees));
        QObject::connect(&m_sessie, &ZxingSessie::misluk, &m_sessie, std::move(terug.misluk));
    }
    void begin() override { m_sessie.begin(); }
    void stop() override { m_sessie.stop(); }
    void stelVoorskou(QObject *sink) override { m_sessie.stelVoorskou(sink); }

private:
    ZxingSessie m_sessie;
};

class Vang final : public KameraVang
{
public:
    Vang(QObject *uitset, Terug terug)
        : m_sessie(std::make_unique<QMediaCaptureSession>()),
          m_kamera(std::make_unique<QCamera>(QMediaDevices::defaultVideoInput())),
          m_vang(std::make_unique<QImageCapture>())
    {
        m_sessie->setCamera(m_kamera.get());
        m_sessie->setImageCapture(m_vang.get());
        if (Voorskou::neemPrente(uitset)) {
            // An item that takes pictures: the frames go through a sink of our own.
            m_sink = std::make_unique<QVideoSink>();
            m_voorskou.stel(uitset);
            // Direct, so each frame is passed on in the thread that emits it, without waiting in
            // an event queue.
            QObject::connect(
                m_sink.get(), &QVideoSink::videoFrameChanged, m_sink.get(),
                [this](const QVideoFrame &raam) { m_voorskou.stuur(raam); }, Qt::DirectConnection);
            m_sessie->setVideoSink(m_sink.get());
        } else {
            m_sessie->setVideoOutput(uitset);
        }
        QObject::connect(m_vang.get(), &QImageCapture::readyForCaptureChanged, m_vang.get(), std::move(terug.gereed));
        // The still arrives as a picture in memory; nothing is saved.
        QObject::connect(m_vang.get(), &QImageCapture::imageCaptured, m_vang.get(),
                         [beeld = std::move(terug.beeld)](int, const QImage &b) { beeld(b); });
        // The error callback serves two signals: it is copied here and moved into the camera's
        // handler below. In the other order this copy would come from a moved-from callback.
        QObject::connect(m_vang.get(), &QImageCapture::errorOccurred, m_vang.get(), [fout = terug.fout] { fout(); });
        QObject::connect(m_kamera.get(), &QCamera::errorOccurred, m_kamera.get(),
                         [fout = std::move(terug.fout)](QCamera::Error f) {
                             if (f != QCamera::NoError)
                                 fout();
                         });
    }
    // Left to member order, the session would be destroyed after the camera and capture it points
    // to. After weg these pointers are already null and the resets do nothing.
    ~Vang() override
    {
        // The session lets go of the camera and the picture first.
        m_sessie.reset();
        m_vang.reset();
        m_kamera.reset();
    }
    void begin() override { m_kamera->start(); }
    void neem() override
    {
        // A request made while the camera is not ready is dropped: no picture and no error follows
        // from it.
        if (m_vang->isReadyForCapture())
            m_vang->capture();
    }
    void stop() override { m_kamera->stop(); }
    // Ends the object itself, so a holder must give up its pointer without deleting it, and may
    // not use it afterwards. Deferring the parts' deletion lets this run from within one of their
    // signals.
    void weg() override
    {
        // Nothing more is reported; the parts go after this turn of the loop.
        m_vang->disconnect();
        m_kamera->disconnect();
        const auto later = [](auto &p) {
            if (p)
                p.release()->deleteLater();
        };
        // The frame handler uses this object's preview, which dies at once below while the sink
        // lives on until the event loop deletes it; a frame arriving in between must not reach the
        // handler.
        if (m_sink)
            m_sink->disconnect();
        later(m_sessie);
        later(m_vang);
        later(m_kamera);
        later(m_sink);
        delete this;
    }

private:
    std::unique_ptr<QMediaCaptureSession> m_sessie;
    std::unique_ptr<QCamera> m_kamera;
    std::unique_ptr<QImageCapture> m_vang;
    std::unique_ptr<QVideoSink> m_sink; // only for an item that takes pictures
    Voorskou m_voorskou;
};

class Kern final : public KameraKern
{
public:
    bool kameraDaar() const override { return !QMediaDevices::videoInputs().isEmpty(); }
    std::unique_ptr<KameraSessie> maakSessie(KameraSessie::Terug terug) override
    {
        // Kept here as well as handed to the source, so the thread object outlasts a session and
        // serves the next one.
        if (!m_draad)
            m_draad = std::make_shared<KameraDraad>();
        return std::make_unique<Sessie>(std::make_unique<KameraRaamBron>(m_draad), std::move(terug));
    }
    std::unique_ptr<KameraVang> maakVang(QObject *uitset, KameraVang::Terug terug) override
    {
        return std::make_unique<Vang>(uitset, std::move(terug));
    }

private:
    // Made with the first camera session.
    std::shared_ptr<KameraDraad> m_draad;
};

} // namespace

// The caller owns the returned object; nothing here keeps a pointer to it.
KameraKern *brenvala_maak_kamera()
{
    return new Kern;
}

} // namespace brenvala::linux_host
