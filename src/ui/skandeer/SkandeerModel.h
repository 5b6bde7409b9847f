#pragma once

#include "core/split/StrokieLeser.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace brenvala {
class DraftModel;
class ProfielStore;
class SplitStore;
class Toestel;
class WortelInstellings;
} // namespace brenvala

namespace brenvala::ui::skandeer {

// The total strip above the send button: the draft's sum, and a warning naming the
// bill's printed total when one was read and differs from the sum to the cent.
namespace totaalstrook {
QString som(qint64 som);
// Empty when there is nothing to warn about.
QString waarskuwing(qint64 som, std::optional<qint64> gelees);
} // namespace totaalstrook

// The host's scan screen (route "skandeer"): which panel shows, the draft's rows and the
// name, the locked list, the discard question, the total strip and the send action. It
// reads the split store afresh on every change and keeps no copy of it. The photo
// reader is owned at app level (a reading outlives the screen); the screen only starts
// it. Going back and on to the table leave through the signals.
class SkandeerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")
    Q_PROPERTY(Paneel paneel READ paneel NOTIFY toestandChanged)
    Q_PROPERTY(bool besig READ besig NOTIFY toestandChanged)
    Q_PROPERTY(bool gesluit READ gesluit NOTIFY toestandChanged)
    // The discard button and the bottom bar: a draft, and no reading under way.
    Q_PROPERTY(bool metVoet READ metVoet NOTIFY toestandChanged)
    Q_PROPERTY(bool toonGooiWeg READ toonGooiWeg NOTIFY toonGooiWegChanged)
    Q_PROPERTY(QString naam READ naam NOTIFY naamChanged)
    Q_PROPERTY(QAbstractItemModel *items READ qmlItems CONSTANT)
    Q_PROPERTY(QString itemsOpskrif READ itemsOpskrif NOTIFY toestandChanged)
    Q_PROPERTY(QString somTeks READ somTeks NOTIFY toestandChanged)
    Q_PROPERTY(QString waarskuwing READ waarskuwing NOTIFY tekseChanged)
    Q_PROPERTY(bool kanStuur READ kanStuur NOTIFY toestandChanged)
    Q_PROPERTY(QString stuurEtiket READ stuurEtiket NOTIFY tekseChanged)

public:
    enum class Paneel { Lees, Begin, Items };
    Q_ENUM(Paneel)

    // The stores, the settings and the device services must outlive the model; `leser`
    // may be null (no photo reader: the photo buttons do nothing). A bill sent to the
    // table carries the VAT setting and the profile's payment lines of that moment.
    SkandeerModel(SplitStore &store, Toestel &toestel, StrokieLeser *leser, const WortelInstellings &instellings,
                  const ProfielStore &profiel, QObject *parent = nullptr);
    ~SkandeerModel() override;

    Paneel paneel() const;
    bool besig() const;
    bool gesluit() const;
    bool metVoet() const;
    bool toonGooiWeg() const { return m_toonGooiWeg; }
    QString naam() const;
    DraftModel *items() const { return m_items; }
    QAbstractItemModel *qmlItems() const;
    QString itemsOpskrif() const;
    QString somTeks() const;
    QString waarskuwing() const;
    bool kanStuur() const;
    QString stuurEtiket() const;

    // The camera ("Neem 'n foto", "Skandeer weer") and the gallery; ignored while a
    // reading is under way.
    Q_INVOKABLE void kamera();
    Q_INVOKABLE void galery();
    // "Tik items self in" and "+ Voeg item by": one empty line at the end.
    Q_INVOKABLE void voegBy();
    Q_INVOKABLE void stelNaam(const QString &naam);
    // "Ontsluit en wysig": at once, no question; the picks received are dropped.
    Q_INVOKABLE void ontsluit();

    // A row's actions, by the line's key.
    Q_INVOKABLE void stelItemNaam(qint64 key, const QString &naam);
    Q_INVOKABLE void stelItemPrys(qint64 key, const QString &prys);
    // The row's "✕": removes at once, no question.
    Q_INVOKABLE void verwyder(qint64 key);
    Q_INVOKABLE void verdeel(qint64 key);
    Q_INVOKABLE void stelStuks(qint64 key, int stuks);
    Q_INVOKABLE void wisselAlmal(qint64 key);

    // The discard question of the title bar.
    Q_INVOKABLE void vraGooiWeg();
    Q_INVOKABLE void gooiWegKanselleer();
    Q_INVOKABLE void gooiWeg();

    // "Stuur na die tafel →" / "Terug na die tafel →".
    Q_INVOKABLE void stuur();

signals:
    void toestandChanged();
    void tekseChanged();
    void toonGooiWegChanged();
    void naamChanged();
    void terug();
    void gestuur();

private:
    SplitStore &m_store;
    Toestel &m_toestel;
    StrokieLeser *m_leser;
    const WortelInstellings &m_instellings;
    const ProfielStore &m_profiel;
    DraftModel *m_items;
    bool m_toonGooiWeg = false;
};

} // namespace brenvala::ui::skandeer
