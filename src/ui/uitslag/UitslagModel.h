#pragma once

#include "core/geld/BtwInstelling.h"
#include "core/split/SettleMemo.h"
#include "core/split/SettledBill.h"
#include "stores/modelle/SleutelLysModel.h"
#include "ui/kit/PersentPille.h"
#include "ui/uitslag/UitslagTekste.h"

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace brenvala {
class ProfielStore;
class SplitStore;
class Toestel;
struct Strokie;
} // namespace brenvala

namespace brenvala::ui::uitslag {

// Label-and-amount rows (the totals card), keyed by label: each row's label, amount and
// kind (`soort`, an UitslagRySoort).
class UitslagRyModel : public SleutelLysModel<UitslagRy, QString>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the result model")

public:
    enum Rol { EtiketRol = Qt::UserRole + 1, BedragRol, SoortRol };
    Q_ENUM(Rol)

    using SleutelLysModel::SleutelLysModel;
    using SleutelLysModel::stel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QString sleutel(const UitslagRy &ry) const override { return ry.etiket; }
    QVariant waarde(const UitslagRy &ry, int rol) const override;
};

// One card per person of the settlement: name, total, paid mark and the card's rows, the
// item shares (`lyne`) and the subtotal, VAT and tip (`somme`), each an UitslagRyModel of
// the card's own.
class PersoonKaartModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the result model")

public:
    enum Rol { Naam = Qt::UserRole + 1, Totaal, Betaal, Lyne, Leeg, Somme };

    using QAbstractListModel::QAbstractListModel;

    struct Kaart {
        QString naam;
        QString totaal;
        bool betaal = false;
        QList<UitslagRy> lyne;
        QList<UitslagRy> somme;
        friend bool operator==(const Kaart &, const Kaart &) = default;
    };

    int rowCount(const QModelIndex &ouer = {}) const override;
    QVariant data(const QModelIndex &indeks, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The same people in the same order: each card changes in place (its rows through its
    // own row models); else the cards are replaced.
    void stel(const QList<Kaart> &kaarte);

private:
    struct Ry {
        Kaart kaart;
        UitslagRyModel *lyne;
        UitslagRyModel *somme;
    };
    Ry maakRy(const Kaart &k);

    QList<Ry> m_rye;
};

// The result screen: settles the hosted bill with the store's result options (memoised,
// the language among its inputs), and gives every text, card and action of the screen.
class UitslagModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")

    Q_PROPERTY(bool heeftRekening READ heeftRekening NOTIFY veranderd)
    Q_PROPERTY(QString titel READ titel NOTIFY veranderd)
    Q_PROPERTY(bool gelyk READ gelyk NOTIFY veranderd)
    Q_PROPERTY(int tipBp READ tipBp NOTIFY veranderd)
    Q_PROPERTY(int rond READ rond NOTIFY veranderd)
    Q_PROPERTY(bool verdeelOngekies READ verdeelOngekies NOTIFY veranderd)
    Q_PROPERTY(brenvala::ui::kit::PersentPille *tipPille READ tipPille CONSTANT)
    Q_PROPERTY(QStringList rondPille READ rondPille NOTIFY veranderd)
    Q_PROPERTY(QString gelykWenk READ gelykWenk NOTIFY veranderd)
    Q_PROPERTY(QString oorWaarskuwing READ oorWaarskuwing NOTIFY veranderd)
    Q_PROPERTY(bool toonOngekies READ toonOngekies NOTIFY veranderd)
    Q_PROPERTY(QString ongekiesTitel READ ongekiesTitel NOTIFY veranderd)
    Q_PROPERTY(QString ongekiesSub READ ongekiesSub NOTIFY veranderd)
    Q_PROPERTY(brenvala::ui::uitslag::UitslagRyModel *totaalRye READ totaalRye CONSTANT)
    Q_PROPERTY(QString perPersoonKop READ perPersoonKop NOTIFY veranderd)
    Q_PROPERTY(QString betaalTelling READ betaalTelling NOTIFY veranderd)
    Q_PROPERTY(QString herinnerTeks READ herinnerTeks NOTIFY veranderd)
    Q_PROPERTY(bool toonBetaalQr READ toonBetaalQr NOTIFY veranderd)
    Q_PROPERTY(QString betaalskakel READ betaalskakel NOTIFY veranderd)
    Q_PROPERTY(QString betaalskakelKort READ betaalskakelKort NOTIFY veranderd)
    Q_PROPERTY(bool betaalQrPas READ betaalQrPas NOTIFY veranderd)
    Q_PROPERTY(QAbstractItemModel *persone READ persone CONSTANT)
    Q_PROPERTY(bool deelOop READ deelOop WRITE setDeelOop NOTIFY dialoeChanged)
    Q_PROPERTY(bool afhandelOop READ afhandelOop WRITE setAfhandelOop NOTIFY dialoeChanged)
    Q_PROPERTY(bool betaalQrOop READ betaalQrOop WRITE setBetaalQrOop NOTIFY dialoeChanged)
    Q_PROPERTY(QString afhandelTeks READ afhandelTeks NOTIFY veranderd)

public:
    // The stores and device services must outlive the model. The payment lines and the
    // payment link are the host's, from the profile.
    UitslagModel(SplitStore &store, const ProfielStore &profiel, Toestel &toestel, QObject *parent = nullptr);

    bool heeftRekening() const;
    QString titel() const;
    bool gelyk() const;
    int tipBp() const;
    int rond() const;
    bool verdeelOngekies() const;
    kit::PersentPille *tipPille() const { return m_tipPille; }
    QStringList rondPille() const;
    QString gelykWenk() const;
    QString oorWaarskuwing() const;
    bool toonOngekies() const;
    QString ongekiesTitel() const;
    QString ongekiesSub() const;
    UitslagRyModel *totaalRye() const { return m_totale; }
    QString perPersoonKop() const;
    QString betaalTelling() const;
    QString herinnerTeks() const;
    bool toonBetaalQr() const;
    QString betaalskakel() const;
    QString betaalskakelKort() const;
    bool betaalQrPas() const;
    QAbstractItemModel *persone() const { return m_persone; }
    bool deelOop() const { return m_deelOop; }
    bool afhandelOop() const { return m_afhandelOop; }
    bool betaalQrOop() const { return m_betaalQrOop; }
    void setDeelOop(bool oop);
    void setAfhandelOop(bool oop);
    void setBetaalQrOop(bool oop);
    QString afhandelTeks() const;

    const Settlement &settlement() const { return m_settlement; }
    BtwInstelling btw() const;
    // Who still has to pay: (name, total) in the settlement's order, without the host.
    QList<QPair<QString, qint64>> uitstaande() const;
    qsizetype betaalTal() const;
    // The result as a chat text, plain spaces only.
    Q_INVOKABLE QString uitslagTeks() const;
    // The receipt of the live result, dated now.
    Strokie strokie() const;
    // How many times the bill was settled (the memo's count).
    qint64 berekeninge() const { return m_memo.berekeninge(); }

    Q_INVOKABLE void kiesGelyk(bool gelyk);
    Q_INVOKABLE void kiesTip(int bp);
    Q_INVOKABLE void kiesRond(int indeks);
    Q_INVOKABLE void stelVerdeelOngekies(bool aan);
    Q_INVOKABLE void wisselBetaal(int ry);
    Q_INVOKABLE void deelPrent();
    Q_INVOKABLE void deelTeks();
    Q_INVOKABLE void herinner();
    Q_INVOKABLE void afhandel();
    Q_INVOKABLE void terug() { emit terugGevra(); }

signals:
    void veranderd();
    void dialoeChanged();
    void terugGevra();
    // Once per confirmed settlement, with its payment lines filled in.
    void afgehandelGevra(const brenvala::SettledBill &afhandeling);

private:
    void herbereken();
    void stelKaarte();
    QStringList betaalReels() const;
    bool isBetaal(const QString &naam) const;

    SplitStore &m_store;
    const ProfielStore &m_profiel;
    Toestel &m_toestel;
    SettleMemo m_memo;
    Settlement m_settlement;
    PersoonKaartModel *m_persone;
    kit::PersentPille *m_tipPille;
    UitslagRyModel *m_totale;
    bool m_deelOop = false;
    bool m_afhandelOop = false;
    bool m_betaalQrOop = false;
};

} // namespace brenvala::ui::uitslag
