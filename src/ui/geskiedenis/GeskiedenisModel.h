#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace brenvala {
class HistoryModel;
class HistoryStore;
class Toestel;
} // namespace brenvala

namespace brenvala::ui::kit {
class SifModel;
}

namespace brenvala::ui::geskiedenis {

// The history list: this month's settled bills summed, the export of the whole history
// as CSV and one card per bill (newest first, grouped by month). Follows the store.
class GeskiedenisModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")

    Q_PROPERTY(bool leeg READ leeg NOTIFY veranderd)
    Q_PROPERTY(QString maandBedrag READ maandBedrag NOTIFY veranderd)
    Q_PROPERTY(QString maandTelling READ maandTelling NOTIFY veranderd)
    Q_PROPERTY(QAbstractItemModel *kaarte READ kaarte CONSTANT)

public:
    // The store and the device services must outlive the model.
    GeskiedenisModel(HistoryStore &store, Toestel &toestel, QObject *parent = nullptr);
    ~GeskiedenisModel() override;

    bool leeg() const;
    QString maandBedrag() const;
    QString maandTelling() const;
    QAbstractItemModel *kaarte() const;

    // The month key ("yyyy-MM") of a time in the phone's zone.
    static QString maandSleutel(qint64 ms);

    Q_INVOKABLE void terug() { emit terugGevra(); }
    Q_INVOKABLE void oop(const QString &id) { emit oopGevra(id); }
    // Hands the whole history as CSV to the device's file share.
    Q_INVOKABLE void voerUit();

signals:
    void veranderd();
    void terugGevra();
    void oopGevra(const QString &id);

private:
    void herbereken();

    HistoryStore &m_store;
    Toestel &m_toestel;
    std::unique_ptr<HistoryModel> m_bron;
    std::unique_ptr<kit::SifModel> m_kaarte;
    qint64 m_maandSom = 0;
    qsizetype m_maandTal = 0;
};

} // namespace brenvala::ui::geskiedenis
