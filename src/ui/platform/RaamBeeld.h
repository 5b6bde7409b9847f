#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace brenvala::ui::platform {

// A live camera picture drawn as a plain image, for Qt Quick's software renderer, which
// cannot draw a VideoOutput (its video material needs the GPU path). The host's camera
// hands it each frame as a picture through `wys`, from any thread; the newest one shows,
// filling the item and cropped (`sny`) or whole inside it.
class RaamBeeld : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool sny READ sny WRITE setSny NOTIFY snyChanged FINAL)

public:
    explicit RaamBeeld(QQuickItem *parent = nullptr);

    bool sny() const { return m_sny; }
    void setSny(bool sny);
    const QImage &beeld() const { return m_beeld; }

    // The rectangle the picture of size `beeld` takes in an item of size `vlak`: centred,
    // scaled to cover it (`sny`) or to fit in it.
    static QRectF plek(QSizeF beeld, QSizeF vlak, bool sny);

public slots:
    void wys(const QImage &beeld);

signals:
    void snyChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *ou, UpdatePaintNodeData *) override;

private:
    QImage m_beeld;
    bool m_sny = true;
    bool m_nuut = false;
};

} // namespace brenvala::ui::platform
