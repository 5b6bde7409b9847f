#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace brenvala::ui::kit {

// The share of its line a child of AanpasRy takes (`AanpasRy.gewig: 1`); 0 keeps its own width.
class AanpasRyGewig : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double gewig READ gewig WRITE setGewig NOTIFY gewigChanged)

public:
    using QObject::QObject;
    double gewig() const { return m_gewig; }
    void setGewig(double gewig);

signals:
    void gewigChanged();

private:
    double m_gewig = 0;
};

// Where each child of a flow row goes.
struct VloeiPlek {
    double x = 0;
    int lyn = 0;
    double breedte = 0;
};

namespace aanpasry {
// Flows children of the given widths and weights into lines `spasie` apart, at most
// `perLyn` to a line (0: no limit); weighted children share what their line leaves.
QList<VloeiPlek> vloei(const QList<double> &breedtes, const QList<double> &gewigte, double w, double spasie,
                       int perLyn);
// Invisible weighted fillers that keep a short last line's shares equal to a full one's.
int vullers(bool minPlek, int perRy, int hoeveel);
} // namespace aanpasry

// A full-width row that wraps its children onto further lines; on a small screen
// (Tema.minPlek) at most `perRy` children go in one line.
class AanpasRy : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(brenvala::ui::kit::AanpasRyGewig)
    Q_PROPERTY(double spasie READ spasie WRITE setSpasie NOTIFY uitlegChanged)
    Q_PROPERTY(int perRy READ perRy WRITE setPerRy NOTIFY uitlegChanged)
    Q_PROPERTY(int hoeveel READ hoeveel WRITE setHoeveel NOTIFY uitlegChanged)
    // Off when the caller gives the row a width of its own.
    Q_PROPERTY(bool volBreedte READ volBreedte WRITE setVolBreedte NOTIFY uitlegChanged)
    Q_PROPERTY(int lyne READ lyne NOTIFY lyneChanged)

public:
    explicit AanpasRy(QQuickItem *parent = nullptr);
    ~AanpasRy() override;
    static AanpasRyGewig *qmlAttachedProperties(QObject *object);

    double spasie() const { return m_spasie; }
    void setSpasie(double spasie);
    int perRy() const { return m_perRy; }
    void setPerRy(int perRy);
    int hoeveel() const { return m_hoeveel; }
    void setHoeveel(int hoeveel);
    bool volBreedte() const { return m_volBreedte; }
    void setVolBreedte(bool vol);
    int lyne() const { return m_lyne; }

signals:
    void uitlegChanged();
    void lyneChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &nuut, const QRectF &oud) override;

private slots:
    void herbereken();

private:
    void volgOuer();

    double m_spasie = 8;
    int m_perRy = 1;
    int m_hoeveel = 0;
    bool m_volBreedte = true;
    int m_lyne = 0;
    bool m_besig = false;
    QPointer<QQuickItem> m_ouer;
};

} // namespace brenvala::ui::kit
