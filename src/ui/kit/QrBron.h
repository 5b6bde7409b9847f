#pragma once

#include "core/split/Qr.h"

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace brenvala::ui::kit {

// The longest text that gets a QR picture: the split domain's limit.
inline constexpr qsizetype QR_MAKS_TEKS = Qr::MAX_TEKS;

// The host's QR generator. qrBeeld gives the code of `teks` as a square bitmap with one
// pixel per module, a white quiet zone two modules wide, black modules on white; a
// null image when the text cannot be encoded. The same text gives the same picture.
class QrBron
{
public:
    virtual ~QrBron() = default;
    virtual QImage qrBeeld(const QString &teks) const = 0;
};

// Set by the composition root; without one no text gets a picture.
void stelQrBron(std::shared_ptr<const QrBron> bron);
// The installed generator's picture, or a null image (also for texts over 1800 characters).
QImage qrBeeld(const QString &teks);

// Draws the picture of `teks`, made once per distinct text and enlarged without
// filtering so that every module keeps sharp edges.
class QrTeken : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString teks READ teks WRITE setTeks NOTIFY beeldChanged)
    Q_PROPERTY(bool heeftBeeld READ heeftBeeld NOTIFY beeldChanged)

public:
    explicit QrTeken(QQuickItem *parent = nullptr);

    QString teks() const { return m_teks; }
    void setTeks(const QString &teks);
    bool heeftBeeld() const { return !m_beeld.isNull(); }
    const QImage &beeld() const { return m_beeld; }

    void paint(QPainter *painter) override;

signals:
    void beeldChanged();

private:
    QString m_teks;
    bool m_gemaak = false;
    QImage m_beeld;
};

} // namespace brenvala::ui::kit
