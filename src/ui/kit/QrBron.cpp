/*
 * Keeps one generator for the whole process and draws its pictures. An item asks for its picture
 * when its text is set and keeps the result, so the generator has to be installed before the texts
 * are.
 */
#include "ui/kit/QrBron.h"

#include <QPainter>

namespace brenvala::ui::kit {

namespace {
std::shared_ptr<const QrBron> &bron()
{
    static std::shared_ptr<const QrBron> b;
    return b;
}
} // namespace

void stelQrBron(std::shared_ptr<const QrBron> nuut)
{
    bron() = std::move(nuut);
}

QImage qrBeeld(const QString &teks)
{
    if (!Qr::pas(teks) || !bron())
        return {};
    return bron()->qrBeeld(teks);
}

QrTeken::QrTeken(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
    // Nearest-pixel sampling wherever the painted texture ends up scaled.
    setSmooth(false);
}

void QrTeken::setTeks(const QString &teks)
{
    // The text starts out empty, so without m_gemaak a first set of an empty text would pass for a
    // repeat.
    if (m_gemaak && teks == m_teks)
        return;
    m_teks = teks;
    m_gemaak = true;
    m_beeld = qrBeeld(teks);
    emit beeldChanged();
    update();
}

void QrTeken::paint(QPainter *painter)
{
    if (m_beeld.isNull())
        return;
    // A 29 by 29 picture in a 300 by 200 item grows to 200 by 200 and starts at x 50, y 0.
    const QSizeF grootte = QSizeF(m_beeld.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF doel((width() - grootte.width()) / 2, (height() - grootte.height()) / 2, grootte.width(),
                      grootte.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawImage(doel, m_beeld);
}

} // namespace brenvala::ui::kit
