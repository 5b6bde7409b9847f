#pragma once

#include "ui/skerm/SkermStoor.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace brenvala {
class ClaimsModel;
class HostItemsModel;
class SplitStore;
struct Claim;
} // namespace brenvala

namespace brenvala::ui::kit {
class SifModel;
}

namespace brenvala::ui::tafel {

// Quick pick: the host enters, person after person, what everybody at the table had.
// Each tap is written to the split store at once; the model keeps only who is on show.
class VinnigKiesModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")

    Q_PROPERTY(bool heeftRekening READ heeftRekening NOTIFY veranderd)
    Q_PROPERTY(QString huidige READ huidige NOTIFY veranderd)
    Q_PROPERTY(QString wieKop READ wieKop NOTIFY veranderd)
    Q_PROPERTY(QString watKop READ watKop NOTIFY veranderd)
    Q_PROPERTY(bool heeftVolgende READ heeftVolgende NOTIFY veranderd)
    Q_PROPERTY(QString volgendeTeks READ volgendeTeks NOTIFY veranderd)
    Q_PROPERTY(QString almalNota READ almalNota NOTIFY veranderd)
    Q_PROPERTY(QAbstractItemModel *persone READ persone CONSTANT)
    Q_PROPERTY(QAbstractItemModel *items READ items CONSTANT)

public:
    // The store must outlive the model.
    VinnigKiesModel(SplitStore &store, skerm::SkermStoor stoor = {}, QObject *parent = nullptr);
    ~VinnigKiesModel() override;

    bool heeftRekening() const;
    QString huidige() const { return m_huidige; }
    QString wieKop() const;
    QString watKop() const;
    // The person after the current one in the claims' order; none after the last.
    std::optional<QString> volgende() const;
    bool heeftVolgende() const { return volgende().has_value(); }
    QString volgendeTeks() const;
    // The note on items already shared by everyone; empty when there are none.
    QString almalNota() const;
    QAbstractItemModel *persone() const;
    QAbstractItemModel *items() const;

    Q_INVOKABLE void kies(const QString &persoon);
    Q_INVOKABLE void volgendePersoon();
    // A tap on an item row: picked becomes unpicked and the other way, units dropped.
    Q_INVOKABLE void wissel(int id);
    // The units stepper: n units of item `id`, 0 for an equal share.
    Q_INVOKABLE void stelStuks(int id, int n);
    Q_INVOKABLE void klaar() { emit terugGevra(); }

signals:
    void veranderd();
    void terugGevra();

private:
    std::optional<Claim> huidigeClaim() const;
    void volg();
    void stelHuidige(const QString &naam);

    SplitStore &m_store;
    skerm::SkermStoor m_stoor;
    std::unique_ptr<ClaimsModel> m_claims;
    std::unique_ptr<HostItemsModel> m_itemsBron;
    kit::SifModel *m_persone = nullptr;
    kit::SifModel *m_items = nullptr;
    QString m_huidige;
    bool m_weg = false;
};

} // namespace brenvala::ui::tafel
