#pragma once

#include "core/split/Claim.h"
#include "core/split/TableBill.h"
#include "stores/modelle/SleutelLysModel.h"
#include "ui/skerm/SkermStoor.h"

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <optional>
#include <set>

namespace brenvala {
class SplitStore;
}

namespace brenvala::ui::gas {

class KiesModel;

// The pickable lines of the bill, one card each, in bill order.
class KiesRyModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of KiesModel")

public:
    enum Rol {
        IdRol = Qt::UserRole + 1,
        TitelRol, // "3× Castle" or the name alone
        OokRol, // "ook: Mia, Variz", empty when nobody else picked it
        PrysRol, // the whole line's price
        GekiesRol,
        StuksToonRol, // the units section shows: picked and more than one unit
        StuksRol,
        MaksRol,
        StuksEtiketRol,
        VerduidelikingRol,
        OorgeeisRol, // more units claimed than the line has
    };

    explicit KiesRyModel(const KiesModel &kies, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The screen's state changed: rows reset when the pickable lines did, else refreshed.
    void herlaai();

private:
    const KiesModel &m_kies;
    QList<qint32> m_ids;
};

// One line shared between everyone: the bill line, its name and its price.
struct AlmalRy {
    qint32 id = 0;
    QString naam;
    QString bedrag;
    friend bool operator==(const AlmalRy &, const AlmalRy &) = default;
};

// The lines shared between everyone (roles `naam`, `bedrag`), in bill order, keyed by line.
class AlmalRyModel : public SleutelLysModel<AlmalRy, qint32>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of KiesModel")

public:
    enum Rol { NaamRol = Qt::UserRole + 1, BedragRol };
    Q_ENUM(Rol)

    using SleutelLysModel::SleutelLysModel;
    using SleutelLysModel::stel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    qint32 sleutel(const AlmalRy &ry) const override { return ry.id; }
    QVariant waarde(const AlmalRy &ry, int rol) const override;
};

// The pick screen: one person's picks and units on a table bill, the name, the estimate
// and the texts around it, in one of two forms: the guest picks their own items on the
// joined bill, or the host picks for one person on the hosted bill. The state (name,
// picks, units) belongs to the bill's session: a bill of another session starts it again
// from the starting values (the guest's stored picks, or the person's claim). It is kept
// in `stoor` on every change, so a page made again for the same route and session shows
// it as it was. It follows the split store; what it sends leaves through the signals.
class KiesModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")
    Q_PROPERTY(bool heeftRekening READ heeftRekening NOTIFY veranderd)
    Q_PROPERTY(QString titel READ titel NOTIFY veranderd)
    Q_PROPERTY(QString knoppie READ knoppie NOTIFY veranderd)
    Q_PROPERTY(QString kop READ kop NOTIFY veranderd)
    Q_PROPERTY(QString naam READ naam NOTIFY veranderd)
    Q_PROPERTY(bool naamGeneem READ naamGeneem NOTIFY veranderd)
    Q_PROPERTY(bool kanStuur READ kanStuur NOTIFY veranderd)
    Q_PROPERTY(bool kanVerwyder READ kanVerwyder NOTIFY veranderd)
    Q_PROPERTY(QString verwyderTitel READ verwyderTitel NOTIFY veranderd)
    Q_PROPERTY(brenvala::ui::gas::KiesRyModel *rye READ rye CONSTANT)
    Q_PROPERTY(brenvala::ui::gas::AlmalRyModel *virAlmal READ virAlmal CONSTANT)
    Q_PROPERTY(QString virAlmalNota READ virAlmalNota NOTIFY veranderd)
    Q_PROPERTY(QString afslag READ afslag NOTIFY veranderd)
    Q_PROPERTY(QString telling READ telling NOTIFY veranderd)
    Q_PROPERTY(QString skatting READ skattingTeks NOTIFY veranderd)
    Q_PROPERTY(QString ingesluit READ ingesluit NOTIFY veranderd)

public:
    using Ids = std::set<qint32>;
    using Aantal = std::map<qint32, qint32>;

    // Whose picks: the guest's own, or those the host makes for a person.
    enum class Vir { Gas, Gasheer };

    // The estimate's parts, in cents.
    struct Skatting {
        qint64 eie = 0;
        qint64 almal = 0;
        qint64 subtotaal = 0;
        qint64 skatting = 0;
    };

    // `persoon` is the name the host picks for (unused for the guest). The store must
    // outlive the model.
    KiesModel(SplitStore &split, Vir vir, QString persoon = {}, skerm::SkermStoor stoor = {},
              QObject *parent = nullptr);

    bool heeftRekening() const { return m_bill.has_value(); }
    QString titel() const;
    QString knoppie() const;
    QString kop() const;
    QString naam() const { return m_naam; }
    bool naamGeneem() const;
    bool kanStuur() const;
    bool kanVerwyder() const;
    QString verwyderTitel() const;
    KiesRyModel *rye() const { return m_rye; }
    AlmalRyModel *virAlmal() const { return m_almal; }
    QString virAlmalNota() const;
    QString afslag() const;
    QString telling() const;
    QString skattingTeks() const;
    QString ingesluit() const;

    // The picks and units that count: pickable picks in pick order, units of picked
    // lines of more than one unit.
    QList<qint32> geldigGekies() const;
    Aantal geldigeStuks() const;
    Skatting skatting() const;

    // Row values for the list.
    const std::optional<TableBill> &rekening() const { return m_bill; }
    bool isGekies(qint32 id) const;
    qint32 stuksVan(qint32 id) const;
    QStringList ookVan(qint32 id) const;
    qint32 anderVan(qint32 id) const;

    Q_INVOKABLE void stelNaam(const QString &teks);
    Q_INVOKABLE void wissel(int id);
    Q_INVOKABLE void stelStuks(int id, int n);
    Q_INVOKABLE void stuur();
    Q_INVOKABLE void verwyder();
    Q_INVOKABLE void terug();

    // The bill or a fact about the table changed.
    void herlees();

signals:
    void veranderd();
    // Send: the trimmed name, the counted picks and the counted units.
    void stuurGevra(const QString &naam, const brenvala::ui::gas::KiesModel::Ids &ids,
                    const brenvala::ui::gas::KiesModel::Aantal &aantal);
    void verwyderGevra();
    void terugGevra();

private:
    bool gasheer() const { return m_vir == Vir::Gasheer; }
    // The person's claim on the hosted bill (the host's form only).
    std::optional<Claim> claim() const;
    qint32 mense() const;
    Aantal alleStuks() const;
    void begin(const QString &sessie);
    void bewaar();
    void klaar();

    SplitStore &m_split;
    Vir m_vir;
    QString m_persoon;
    skerm::SkermStoor m_stoor;
    KiesRyModel *m_rye;
    AlmalRyModel *m_almal;
    std::optional<TableBill> m_bill;
    QString m_sessie;
    bool m_begin = false;
    QString m_naam;
    QList<qint32> m_gekies;
    QList<qint32> m_stuks; // index, units, index, units, ...
};

} // namespace brenvala::ui::gas
