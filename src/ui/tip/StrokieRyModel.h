#pragma once

#include "ui/tip/TipTeks.h"
#include "ui/tip/TipUitslag.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace brenvala::ui::tip {

// The receipt's rows above the total (bill, VAT, tip, rounding) as a list: the rows of
// `strokie(uitslag, tip)` in the language `taal`. A change of input touches only the
// rows that changed; rows come and go at the end or where a note appears.
class StrokieRyModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brenvala::ui::tip::TipUitslag uitslag READ uitslag WRITE setUitslag NOTIFY uitslagChanged FINAL)
    Q_PROPERTY(int tip READ tip WRITE setTip NOTIFY tipChanged FINAL)
    // The language the rows are in (Taalstaat.huidige): a binding to it redraws them.
    Q_PROPERTY(int taal READ taal WRITE setTaal NOTIFY taalChanged FINAL)

public:
    enum Rol { SoortRol = Qt::UserRole + 1, EtiketRol, BedragRol };
    Q_ENUM(Rol)
    // The kinds as QML compares them.
    enum Soort { Lyn, Nota, Afrond };
    Q_ENUM(Soort)

    explicit StrokieRyModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const TipUitslag &uitslag() const { return m_uitslag; }
    int tip() const { return m_tip; }
    int taal() const { return m_taal; }
    void setUitslag(const TipUitslag &uitslag);
    void setTip(int tip);
    void setTaal(int taal);
    const QList<StrokieRy> &rye() const { return m_rye; }

signals:
    void uitslagChanged();
    void tipChanged();
    void taalChanged();

private:
    void herbou();

    TipUitslag m_uitslag;
    int m_tip = 1500;
    int m_taal = 0;
    QList<StrokieRy> m_rye;
};

} // namespace brenvala::ui::tip
