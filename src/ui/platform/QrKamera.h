#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace brenvala::ui::platform {

// One appearance of the camera scanner. begin and stop return at once; the host handles
// a stop after the begin before it. gelees carries the text of the first QR code seen,
// at most once; misluk says there is no camera or it could not start.
class QrSessie : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void begin() = 0;
    virtual void stop() = 0;
    // Where the live picture goes: a QVideoSink (VideoOutput.videoSink), or nullptr.
    virtual void stelVoorskou(QObject *sink) = 0;

signals:
    void gelees(const QString &kode);
    void misluk();
};

// The host's QR reader: camera sessions and codes read from pictures.
class QrLeser
{
public:
    virtual ~QrLeser() = default;
    virtual std::unique_ptr<QrSessie> maakSessie() const = 0;
    // The text of the first QR code in `beeld`, or nothing.
    virtual std::optional<QString> leesPrent(const QImage &beeld) const = 0;
};

// Set by the composition root; without one the camera is refused and no picture is read.
void stelQrLeser(std::shared_ptr<const QrLeser> leser);
std::optional<QString> leesQrPrent(const QImage &beeld);
// A picture file: EXIF orientation applied, oversized pictures refused.
std::optional<QString> leesQrLeer(const QString &pad);

// The camera part of the scanner: starts a session when it is created and stops it
// when it goes. `gelees` fires at most once; `geweier` turns true when there is no
// camera or it failed to start.
class QrKamera : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool geweier READ geweier NOTIFY geweierChanged)
    Q_PROPERTY(QObject *voorskou READ voorskou WRITE setVoorskou NOTIFY voorskouChanged)

public:
    explicit QrKamera(QQuickItem *parent = nullptr);
    ~QrKamera() override;

    bool geweier() const { return m_geweier; }
    QObject *voorskou() const { return m_voorskou; }
    void setVoorskou(QObject *sink);

    void componentComplete() override;

signals:
    void gelees(const QString &kode);
    void geweierChanged();
    void voorskouChanged();

protected:
    void itemChange(ItemChange verandering, const ItemChangeData &data) override;

private:
    void weier();
    void stop();

    std::unique_ptr<QrSessie> m_sessie;
    QPointer<QObject> m_voorskou;
    bool m_geweier = false;
    bool m_gelewer = false;
};

} // namespace brenvala::ui::platform
