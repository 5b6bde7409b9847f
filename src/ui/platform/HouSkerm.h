#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace brenvala::ui::platform {

// The host's way of keeping the display on: hou when the first screen asks, los when
// the last one lets go. Neither call waits.
class SkermHouer
{
public:
    virtual ~SkermHouer() = default;
    virtual void hou() = 0;
    virtual void los() = 0;
};

// Set by the composition root; without one nothing is held. Replacing the host while a
// screen holds lets go of the old one and holds with the new one.
void stelSkermHouer(std::shared_ptr<SkermHouer> houer);

// Keeps the display awake while it is shown in a window: placed on the QR show screen,
// it holds from the screen's entry until it leaves, however it leaves.
class HouSkermHelder : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hou READ hou NOTIFY houChanged)

public:
    explicit HouSkermHelder(QQuickItem *parent = nullptr);
    ~HouSkermHelder() override;

    bool hou() const { return m_hou; }
    void componentComplete() override;

signals:
    void houChanged();

protected:
    void itemChange(ItemChange verandering, const ItemChangeData &data) override;

private:
    void pas(bool wil);

    bool m_hou = false;
};

} // namespace brenvala::ui::platform
