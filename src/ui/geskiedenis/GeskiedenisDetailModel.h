#pragma once

#include "stores/HistoryEntry.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace brenvala {
class HistoryStore;
class Toestel;
} // namespace brenvala

namespace brenvala::ui::geskiedenis {

class RyLys;

// The label of the pay-link button for a link, and whether it may show at all: only a
// link that passes the payment-link check, since it came from another phone.
QString betaalSkakelEtiket(const QString &url);
bool betaalSkakelWys(const QString &url);

// One bill of the history: the summary (date, chips, the own share or the waiting note),
// where to pay, the own paid mark, everyone's paid marks and the actions. Redrawn from
// the store's entry whenever it is replaced; every change leaves through a signal.
class GeskiedenisDetailModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")

    Q_PROPERTY(bool bestaan READ bestaan NOTIFY veranderd)
    Q_PROPERTY(bool gasheer READ gasheer NOTIFY veranderd)
    Q_PROPERTY(bool afgehandel READ afgehandel NOTIFY veranderd)
    Q_PROPERTY(bool heeftAfhandeling READ heeftAfhandeling NOTIFY veranderd)
    Q_PROPERTY(QString titel READ titel NOTIFY veranderd)
    Q_PROPERTY(QString datum READ datum NOTIFY veranderd)
    Q_PROPERTY(QString rolTeks READ rolTeks NOTIFY veranderd)
    Q_PROPERTY(QString eieEtiket READ eieEtiket NOTIFY veranderd)
    Q_PROPERTY(bool eieGevind READ eieGevind NOTIFY veranderd)
    Q_PROPERTY(QAbstractItemModel *lyne READ lyne CONSTANT)
    Q_PROPERTY(QString wagKop READ wagKop NOTIFY veranderd)
    Q_PROPERTY(QString wagTeks READ wagTeks NOTIFY veranderd)
    Q_PROPERTY(bool toonBetaalKaart READ toonBetaalKaart NOTIFY veranderd)
    Q_PROPERTY(QString betaalKop READ betaalKop NOTIFY veranderd)
    Q_PROPERTY(QStringList betaalReels READ betaalReels NOTIFY veranderd)
    Q_PROPERTY(QString betaalSkakel READ betaalSkakel NOTIFY veranderd)
    Q_PROPERTY(QString betaalSkakelEtiket READ betaalSkakelEtiket NOTIFY veranderd)
    Q_PROPERTY(bool ekBetaal READ ekBetaal NOTIFY veranderd)
    Q_PROPERTY(QString betaalTitel READ betaalTitel NOTIFY veranderd)
    Q_PROPERTY(QString tellingTeks READ tellingTeks NOTIFY veranderd)
    Q_PROPERTY(QAbstractItemModel *mense READ mense CONSTANT)
    Q_PROPERTY(bool toonHerinner READ toonHerinner NOTIFY veranderd)
    Q_PROPERTY(QString herinnerEtiket READ herinnerEtiket NOTIFY veranderd)
    Q_PROPERTY(QString stuurEtiket READ stuurEtiket NOTIFY veranderd)

public:
    // The store and the device services must outlive the model.
    GeskiedenisDetailModel(HistoryStore &store, Toestel &toestel, QString id, QObject *parent = nullptr);
    ~GeskiedenisDetailModel() override;

    bool bestaan() const { return m_e.has_value(); }
    bool gasheer() const { return m_e && m_e->gasheer(); }
    bool afgehandel() const { return m_e && m_e->afgehandel; }
    bool heeftAfhandeling() const { return m_e && m_e->settled; }
    QString titel() const;
    QString datum() const;
    QString rolTeks() const;
    QString eieEtiket() const;
    bool eieGevind() const { return m_eie.has_value(); }
    QAbstractItemModel *lyne() const;
    QString wagKop() const;
    QString wagTeks() const;
    bool toonBetaalKaart() const;
    QString betaalKop() const;
    QStringList betaalReels() const;
    QString betaalSkakel() const;
    QString betaalSkakelEtiket() const { return geskiedenis::betaalSkakelEtiket(betaalSkakel()); }
    bool ekBetaal() const { return m_e && m_e->ekBetaal; }
    QString betaalTitel() const;
    QString tellingTeks() const;
    QAbstractItemModel *mense() const;
    bool toonHerinner() const { return gasheer() && heeftAfhandeling() && !uitstaande().isEmpty(); }
    QString herinnerEtiket() const;
    QString stuurEtiket() const;

    // The people who still owe the host, in order, less the user's own person.
    QList<QPair<QString, qint64>> uitstaande() const;

    Q_INVOKABLE void terug() { emit terugGevra(); }
    Q_INVOKABLE void wisselBetaal();
    // Host only: flips the paid mark of a person, by the name as stored.
    Q_INVOKABLE void persoon(const QString &naam);
    Q_INVOKABLE void kopieer();
    Q_INVOKABLE void betaalOop();
    Q_INVOKABLE void deelStrokie();
    Q_INVOKABLE void herinner();
    Q_INVOKABLE void stuurWeer();
    Q_INVOKABLE void verwyder() { emit verwyderGevra(); }

signals:
    void veranderd();
    void terugGevra();
    void betaalGevra(bool betaal);
    void persoonGevra(const QString &naam);
    void deelTeksGevra(const QString &teks);
    void verwyderGevra();

private:
    void herlees();

    HistoryStore &m_store;
    Toestel &m_toestel;
    QString m_id;
    std::optional<HistoryEntry> m_e;
    std::optional<SettledPerson> m_eie;
    RyLys *m_lyne;
    RyLys *m_mense;
};

} // namespace brenvala::ui::geskiedenis
