/*
 * Connects the app's QR reader interface to the camera library and to the still picture reader.
 * Each session wraps one of the library's and turns its callbacks into signals.
 */
#include "platform/linux/qr/ZxingLeser.h"

#include "platform/linux/qr/KameraKern.h"
#include "platform/linux/qr/QrLees.h"

#include <utility>

namespace brenvala::linux_host {

namespace {

// The scanner's session over the camera library's; without that library it fails at
// its begin, as without a camera.
class KameraQrSessie final : public ui::platform::QrSessie
{
    Q_OBJECT

public:
    explicit KameraQrSessie(KameraKern *kern)
    {
        if (kern)
            m_sessie = kern->maakSessie(
                {[this](const QString &kode) { emit gelees(kode); }, [this] { emit misluk(); }});
    }
    // Ends the inner session while this object is still whole, because its callbacks emit on it.
    ~KameraQrSessie() override { m_sessie.reset(); }

    void begin() override
    {
        // Without an inner session, the first begin reports misluk from the event loop, after
        // begin has returned; later ones report nothing.
        if (m_sessie)
            m_sessie->begin();
        else if (!std::exchange(m_geweier, true))
            QMetaObject::invokeMethod(
                this, [this] { emit misluk(); }, Qt::QueuedConnection);
    }
    void stop() override
    {
        if (m_sessie)
            m_sessie->stop();
    }
    void stelVoorskou(QObject *sink) override
    {
        if (m_sessie)
            m_sessie->stelVoorskou(sink);
    }

private:
    std::unique_ptr<KameraSessie> m_sessie;
    bool m_geweier = false;
};

} // namespace

ZxingLeser::ZxingLeser() = default;
ZxingLeser::~ZxingLeser() = default;

std::unique_ptr<ui::platform::QrSessie> ZxingLeser::maakSessie() const
{
    // The flag also remembers a failed load, which a null m_kern alone could not tell from one not
    // yet tried.
    if (!std::exchange(m_kernGelaai, true))
        m_kern = laaiKamera();
    return std::make_unique<KameraQrSessie>(m_kern.get());
}

std::optional<QString> ZxingLeser::leesPrent(const QImage &beeld) const
{
    return QrLees::leesBeeld(beeld);
}

} // namespace brenvala::linux_host

#include "ZxingLeser.moc"
