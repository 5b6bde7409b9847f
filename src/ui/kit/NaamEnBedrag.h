#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace brenvala::ui::kit {

// The measuring rule of the name-and-amount layout, in logical pixels.
struct NaamEnBedragPlan {
    bool saam = false; // name and amount share one line
    double naamBreedte = 0; // the width the name is measured with
    double bedragBreedte = 0;
};

namespace naamenbedrag {
// W bounded: the amount is A wide; the name is nMax wide on one line and nMin at its
// widest unbreakable part. They share a line when the room R = W - s - A is at least 1
// and the name fits on one line in it, or the room is at least 45 % of W and the
// name's widest unbreakable part fits.
bool deelLyn(double w, double s, double a, double nMax, double nMin);
} // namespace naamenbedrag

// A name with an amount at the right edge; the amount moves below the name when the
// name would be squeezed too much. Without a width of its own it is as wide as both
// side by side.
class NaamEnBedrag : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double spasie READ spasie WRITE setSpasie NOTIFY spasieChanged)
    Q_PROPERTY(QQuickItem *naam READ naam WRITE setNaam NOTIFY naamChanged)
    Q_PROPERTY(QQuickItem *bedrag READ bedrag WRITE setBedrag NOTIFY bedragChanged)
    Q_PROPERTY(bool saam READ saam NOTIFY saamChanged)

public:
    explicit NaamEnBedrag(QQuickItem *parent = nullptr);

    double spasie() const { return m_spasie; }
    void setSpasie(double spasie);
    QQuickItem *naam() const { return m_naam; }
    void setNaam(QQuickItem *naam);
    QQuickItem *bedrag() const { return m_bedrag; }
    void setBedrag(QQuickItem *bedrag);
    bool saam() const { return m_saam; }

    // The widest unbreakable part of an item: for a text its longest word, for an item
    // that says so its `minBreedte`, else its implicit width.
    static double minIntrinsiek(QQuickItem *item);

signals:
    void spasieChanged();
    void naamChanged();
    void bedragChanged();
    void saamChanged();

protected:
    void updatePolish() override;
    void geometryChange(const QRectF &nuut, const QRectF &oud) override;

private slots:
    void herbereken();

private:
    void volg(QQuickItem *item);
    void plaas();

    double m_spasie = 8;
    QPointer<QQuickItem> m_naam;
    QPointer<QQuickItem> m_bedrag;
    bool m_saam = true;
    bool m_besig = false;
};

} // namespace brenvala::ui::kit
