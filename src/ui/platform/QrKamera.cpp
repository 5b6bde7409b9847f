/*
 * Runs one camera session for each scanner item and reads codes from still pictures, both through
 * the reader kept in a static. Completion makes the session, connects it, gives it the preview
 * sink and begins it; leaving the window or destruction ends it. Only completion makes a session,
 * so a stopped item does not scan again.
 */
#include "ui/platform/QrKamera.h"

#include <QImageReader>

namespace brenvala::ui::platform {

namespace {
std::shared_ptr<const QrLeser> &leser()
{
    static std::shared_ptr<const QrLeser> l;
    return l;
}

// Larger pictures are refused rather than decoded (a phone photo is far below this).
constexpr int PRENT_GRENS_MB = 256;
} // namespace

void stelQrLeser(std::shared_ptr<const QrLeser> nuut)
{
    leser() = std::move(nuut);
}

std::optional<QString> leesQrPrent(const QImage &beeld)
{
    if (beeld.isNull() || !leser())
        return std::nullopt;
    return leser()->leesPrent(beeld);
}

std::optional<QString> leesQrLeer(const QString &pad)
{
    if (pad.isEmpty())
        return std::nullopt;
    QImageReader leser(pad);
    // Both settings must come before read. At 4 bytes a pixel, 8000 x 8000 needs about 244 MB and
    // passes, while 9000 x 9000 needs about 309 MB and gives a null image, which leesQrPrent turns
    // into nullopt.
    leser.setAutoTransform(true);
    leser.setAllocationLimit(PRENT_GRENS_MB);
    const QImage beeld = leser.read();
    return leesQrPrent(beeld);
}

QrKamera::QrKamera(QQuickItem *parent) : QQuickItem(parent) {}

QrKamera::~QrKamera()
{
    stop();
}

void QrKamera::setVoorskou(QObject *sink)
{
    if (m_voorskou == sink)
        return;
    m_voorskou = sink;
    if (m_sessie)
        m_sessie->stelVoorskou(sink);
    emit voorskouChanged();
}

void QrKamera::componentComplete()
{
    QQuickItem::componentComplete();
    if (!leser()) {
        weier();
        return;
    }
    m_sessie = leser()->maakSessie();
    if (!m_sessie) {
        weier();
        return;
    }
    // Connected before begin, so that a failure reported from inside that call is heard too.
    connect(m_sessie.get(), &QrSessie::misluk, this, &QrKamera::weier);
    connect(m_sessie.get(), &QrSessie::gelees, this, [this](const QString &kode) {
        if (m_gelewer)
            return;
        // Set before the signal, so a code arriving while receivers run is dropped.
        m_gelewer = true;
        emit gelees(kode);
    });
    m_sessie->stelVoorskou(m_voorskou);
    m_sessie->begin();
}

void QrKamera::itemChange(ItemChange verandering, const ItemChangeData &data)
{
    // Out of the window is gone for good: the screen has left.
    if (verandering == ItemSceneChange && !data.window)
        stop();
    QQuickItem::itemChange(verandering, data);
}

void QrKamera::weier()
{
    if (m_geweier)
        return;
    m_geweier = true;
    emit geweierChanged();
}

void QrKamera::stop()
{
    if (!m_sessie)
        return;
    // Signals are cut first, so nothing emitted while stopping reaches this item.
    m_sessie->disconnect(this);
    m_sessie->stelVoorskou(nullptr);
    m_sessie->stop();
    m_sessie.reset();
}

} // namespace brenvala::ui::platform
