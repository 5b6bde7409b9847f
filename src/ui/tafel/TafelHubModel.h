#pragma once

#include "shell/TafelStatus.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brenvala::ui::tafel {

// The table hub on the home screen in table mode: the texts of its host card and guest
// card for the table status it follows, and its two confirmations. It reads no store;
// the cards' buttons and the confirmed actions leave through the signals.
class TafelHubModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the home screen's model")
    Q_PROPERTY(bool gasheerAanDieGang READ gasheerAanDieGang NOTIFY statusChanged)
    Q_PROPERTY(bool gedeel READ gedeel NOTIFY statusChanged)
    Q_PROPERTY(QString gasheerEtiket READ gasheerEtiket NOTIFY tekseChanged)
    Q_PROPERTY(QString gasheerTitel READ gasheerTitel NOTIFY tekseChanged)
    Q_PROPERTY(QString gasheerTeks READ gasheerTeks NOTIFY tekseChanged)
    Q_PROPERTY(bool byTafel READ byTafel NOTIFY statusChanged)
    Q_PROPERTY(QString gasEtiket READ gasEtiket NOTIFY tekseChanged)
    Q_PROPERTY(QString gasTitel READ gasTitel NOTIFY tekseChanged)
    Q_PROPERTY(QString gasTeks READ gasTeks NOTIFY tekseChanged)
    Q_PROPERTY(bool vraGooiWeg READ vraGooiWeg NOTIFY vraChanged)
    Q_PROPERTY(bool vraVerlaat READ vraVerlaat NOTIFY vraChanged)

public:
    // `status` must outlive the model.
    explicit TafelHubModel(const TafelStatusHouer &status, QObject *parent = nullptr);

    const TafelStatus &status() const { return m_status.status(); }

    // A bill of the host's own is in progress: the item count alone decides.
    bool gasheerAanDieGang() const { return status().gasheerItems >= 1; }
    // The hosted bill is at the table: the discard question warns about everyone's picks.
    bool gedeel() const { return status().gasheerKode.has_value(); }
    QString gasheerEtiket() const;
    QString gasheerTitel() const;
    QString gasheerTeks() const;
    // At a table as a guest: the host's name alone decides.
    bool byTafel() const { return status().gasVan.has_value(); }
    QString gasEtiket() const;
    QString gasTitel() const;
    QString gasTeks() const;

    bool vraGooiWeg() const { return m_vraGooiWeg; }
    bool vraVerlaat() const { return m_vraVerlaat; }

    // The danger buttons open their question; the questions' ways out close it first
    // and only a confirmation calls on.
    Q_INVOKABLE void vraOmWegTeGooi();
    Q_INVOKABLE void gooiWegBevestig();
    Q_INVOKABLE void gooiWegKanselleer();
    Q_INVOKABLE void vraOmTeVerlaat();
    Q_INVOKABLE void verlaatBevestig();
    Q_INVOKABLE void verlaatKanselleer();

signals:
    void statusChanged();
    void tekseChanged();
    void vraChanged();
    // What leaves the hub: the host's and the guest's next step, and the confirmed actions.
    void gasheer();
    void gas();
    void gooiWeg();
    void verlaat();

private:
    const TafelStatusHouer &m_status;
    bool m_vraGooiWeg = false;
    bool m_vraVerlaat = false;
};

} // namespace brenvala::ui::tafel
