#pragma once

#include "core/split/SettleMemo.h"
#include "ui/skerm/SkermStoor.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace brenvala {
class AppToestand;
class ClaimsModel;
class HostItemsModel;
class SplitStore;
class Toestel;
} // namespace brenvala

namespace brenvala::ui::kit {
class SifModel;
}

namespace brenvala::ui::tafel {

// The host's table: the hand-over of the bill, who has picked what, the intake of picks,
// the people forms, the items nobody picked and those shared by everyone, the reminder
// and the way on to the result. Every value the screen shows is worked out here from the
// split store; every way out is a signal.
class TafelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")

    Q_PROPERTY(bool heeftRekening READ heeftRekening NOTIFY veranderd)
    Q_PROPERTY(QString kode READ kode NOTIFY veranderd)
    Q_PROPERTY(QString itemsTeks READ itemsTeks NOTIFY veranderd)
    Q_PROPERTY(QString totaalTeks READ totaalTeks NOTIFY veranderd)
    Q_PROPERTY(int mense READ mense NOTIFY veranderd)
    Q_PROPERTY(QString wieKop READ wieKop NOTIFY veranderd)
    Q_PROPERTY(QString tellerTeks READ tellerTeks NOTIFY veranderd)
    Q_PROPERTY(double kiesVordering READ kiesVordering NOTIFY veranderd)
    Q_PROPERTY(bool toonEie READ toonEie NOTIFY veranderd)
    Q_PROPERTY(QAbstractItemModel *persone READ persone CONSTANT)
    Q_PROPERTY(bool kiesVirOop READ kiesVirOop NOTIFY veranderd)
    Q_PROPERTY(QString kiesVirNaam READ kiesVirNaam NOTIFY veranderd)
    Q_PROPERTY(bool kiesVirKan READ kiesVirKan NOTIFY veranderd)
    Q_PROPERTY(bool nuweNameOop READ nuweNameOop NOTIFY veranderd)
    Q_PROPERTY(QString nuweName READ nuweName NOTIFY veranderd)
    Q_PROPERTY(bool nuweNameKan READ nuweNameKan NOTIFY veranderd)
    Q_PROPERTY(bool toonVinnig READ toonVinnig NOTIFY veranderd)
    Q_PROPERTY(bool toonOngekies READ toonOngekies NOTIFY veranderd)
    Q_PROPERTY(QString ongekiesKop READ ongekiesKop NOTIFY veranderd)
    Q_PROPERTY(QAbstractItemModel *ongekies READ ongekies CONSTANT)
    Q_PROPERTY(bool toonGedeel READ toonGedeel NOTIFY veranderd)
    Q_PROPERTY(QString gedeelKop READ gedeelKop NOTIFY veranderd)
    Q_PROPERTY(QAbstractItemModel *gedeel READ gedeel CONSTANT)
    Q_PROPERTY(bool toonHerinner READ toonHerinner NOTIFY veranderd)
    Q_PROPERTY(bool gooiWegOop READ gooiWegOop NOTIFY veranderd)
    Q_PROPERTY(bool uitslagAan READ uitslagAan NOTIFY veranderd)

public:
    // The store, the device services and the app state must outlive the model; the
    // messages carry the app state's download link of the moment they are made.
    TafelModel(SplitStore &store, Toestel &toestel, const AppToestand &toestand, skerm::SkermStoor stoor = {},
               QObject *parent = nullptr);
    ~TafelModel() override;

    bool heeftRekening() const { return m_heeftRekening; }
    QString kode() const;
    QString itemsTeks() const;
    QString totaalTeks() const;
    int mense() const;
    QString wieKop() const;
    QString tellerTeks() const;
    double kiesVordering() const;
    bool toonEie() const;
    QAbstractItemModel *persone() const;
    bool kiesVirOop() const { return m_kiesVirNaam.has_value(); }
    QString kiesVirNaam() const { return m_kiesVirNaam.value_or(QString()); }
    bool kiesVirKan() const { return m_kiesVirNaam && !m_kiesVirNaam->trimmed().isEmpty(); }
    bool nuweNameOop() const { return m_nuweName.has_value(); }
    QString nuweName() const { return m_nuweName.value_or(QString()); }
    bool nuweNameKan() const { return m_nuweName && !m_nuweName->trimmed().isEmpty(); }
    bool toonVinnig() const { return mense() >= 2; }
    bool toonOngekies() const;
    QString ongekiesKop() const;
    QAbstractItemModel *ongekies() const;
    bool toonGedeel() const;
    QString gedeelKop() const;
    QAbstractItemModel *gedeel() const;
    bool toonHerinner() const;
    bool gooiWegOop() const { return m_gooiWegOop; }
    bool uitslagAan() const { return mense() > 0; }

    // The table's settlement: plain item shares, no tip, VAT or rounding.
    const Settlement &tafelVerdeling() const { return m_verdeling; }
    // The pickable items somebody has picked, in the bill's order.
    const QList<qint32> &alGekies() const { return m_alGekies; }
    // The people at the table who have picked nothing, in the claims' order.
    const QStringList &nogNiks() const { return m_nogNiks; }
    // The own name the own-items button picks under, trimmed.
    QString eieNaam() const;
    // Whether `persoon` is the host (by the host's own name).
    Q_INVOKABLE bool isEie(const QString &persoon) const;
    // How many times the settlement was worked out.
    qint64 berekeninge() const { return m_memo.berekeninge(); }

    Q_INVOKABLE void terug() { emit terugGevra(); }
    Q_INVOKABLE void wysigItems() { emit wysigItemsGevra(); }
    Q_INVOKABLE void wysQr() { emit wysQrGevra(); }
    Q_INVOKABLE void deelRekening();
    Q_INVOKABLE void skandeerKeuse() { emit skandeerKeuseGevra(); }
    // Reads the clipboard now, and only here, and takes in the picks it holds.
    Q_INVOKABLE void plakKeuse();
    Q_INVOKABLE void kiesMyEie();
    Q_INVOKABLE void kiesVirPersoon(const QString &persoon) { emit kiesVir(persoon); }
    Q_INVOKABLE void maakKiesVirOop();
    Q_INVOKABLE void kiesVirNaamVerander(const QString &teks);
    Q_INVOKABLE void kiesVirBevestig();
    Q_INVOKABLE void maakNuweNameOop();
    Q_INVOKABLE void nuweNameVerander(const QString &teks);
    Q_INVOKABLE void nuweNameKanselleer();
    Q_INVOKABLE void nuweNameVoegBy();
    Q_INVOKABLE void vinnigKies() { emit vinnigKiesGevra(); }
    Q_INVOKABLE void deelMetAlmal(int id);
    Q_INVOKABLE void laatSelfKies(int id);
    Q_INVOKABLE void herinnerTafel();
    Q_INVOKABLE void gooiWegVra();
    Q_INVOKABLE void gooiWegKanselleer();
    Q_INVOKABLE void gooiWegBevestig();
    Q_INVOKABLE void uitslag();

signals:
    void veranderd();
    void terugGevra();
    void wysigItemsGevra();
    void wysQrGevra();
    void skandeerKeuseGevra();
    void kiesVir(const QString &persoon);
    void vinnigKiesGevra();
    void uitslagGevra();
    void gooiWegGevra();

private:
    void herbereken();
    void stelKiesVir(std::optional<QString> v);
    void stelNuweName(std::optional<QString> v);

    SplitStore &m_store;
    Toestel &m_toestel;
    const AppToestand &m_toestand;
    skerm::SkermStoor m_stoor;
    std::unique_ptr<ClaimsModel> m_claims;
    std::unique_ptr<HostItemsModel> m_items;
    kit::SifModel *m_persone = nullptr;
    kit::SifModel *m_ongekies = nullptr;
    kit::SifModel *m_gedeel = nullptr;

    SettleMemo m_memo;
    Settlement m_verdeling;
    QList<qint32> m_alGekies;
    QStringList m_nogNiks;
    bool m_heeftRekening = false;
    std::optional<QString> m_kiesVirNaam;
    std::optional<QString> m_nuweName;
    bool m_gooiWegOop = false;
};

// The line of an item in the table's sections: "3× " before the name of a line of several
// units, and the units still left once some are picked.
QString afdelingReel(const QString &naam, qint32 qty, qint32 stuksGekies, bool metOor);

} // namespace brenvala::ui::tafel
