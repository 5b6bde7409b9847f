#pragma once

#include "core/geld/BtwInstelling.h"
#include "core/geld/RoundTo.h"
#include "core/platform/Voorkeure.h"
#include "core/split/BillItem.h"
#include "core/split/Claim.h"
#include "core/split/TableBill.h"
#include "stores/DraftItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <variant>

namespace brenvala {

// The table-mode session of this phone: the host's draft, hosted bill, picks received,
// result options and paid marks, the joined bill with the guest's picks, the user's name
// in a split and the device id. Every change of a "split." member is written at once.
class SplitStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<brenvala::DraftItem> draft READ draft NOTIFY draftChanged)
    Q_PROPERTY(std::optional<qint64> detectedTotal READ detectedTotal NOTIFY detectedTotalChanged)
    Q_PROPERTY(std::optional<brenvala::TableBill> hostBill READ hostBill NOTIFY hostBillChanged)
    Q_PROPERTY(QList<brenvala::Claim> claims READ claims NOTIFY claimsChanged)
    Q_PROPERTY(qint32 resultTipBp READ resultTipBp NOTIFY resultTipBpChanged)
    Q_PROPERTY(brenvala::RoundTo resultRound READ resultRound NOTIFY resultRoundChanged)
    Q_PROPERTY(bool splitUnclaimed READ splitUnclaimed NOTIFY splitUnclaimedChanged)
    Q_PROPERTY(bool gelyk READ gelyk NOTIFY gelykChanged)
    Q_PROPERTY(QStringList paid READ paid NOTIFY paidChanged)
    Q_PROPERTY(bool leesBesig READ leesBesig WRITE setLeesBesig NOTIFY leesBesigChanged)
    Q_PROPERTY(std::optional<brenvala::TableBill> guestBill READ guestBill NOTIFY guestBillChanged)
    Q_PROPERTY(QList<qint32> guestPicks READ guestPicksLys NOTIFY guestPicksChanged)
    Q_PROPERTY(QString myName READ myName NOTIFY myNameChanged)
    Q_PROPERTY(QString toestelId READ toestelId CONSTANT)
    Q_PROPERTY(qint64 draftTotal READ draftTotal NOTIFY draftChanged)
    Q_PROPERTY(bool draftValid READ draftValid NOTIFY draftChanged)

public:
    using Ids = std::set<qint32>;
    using Aantal = std::map<qint32, qint32>;

    // Outcome of storing a person's picks on the hosted bill.
    struct Added {
        QString person;
        bool replaced = false;
        bool hernoem = false;
        bool operator==(const Added &) const = default;
    };
    struct WrongTable {
        bool operator==(const WrongTable &) const = default;
    };
    struct NoTable {
        bool operator==(const NoTable &) const = default;
    };
    struct Vol {
        bool operator==(const Vol &) const = default;
    };
    using ClaimOutcome = std::variant<Added, WrongTable, NoTable, Vol>;
    // "Added", "WrongTable", "NoTable" or "Vol".
    static QString uitkomsNaam(const ClaimOutcome &u);

    static constexpr int MAKS_MENSE = 200;
    // The units a draft line may have (setQty keeps to them).
    static constexpr qint32 MIN_QTY = 1;
    static constexpr qint32 MAKS_QTY = 99;

    SplitStore(Voorkeure &prefs, Voorkeure &sessie, QObject *parent = nullptr);

    const QList<DraftItem> &draft() const { return m_draft; }
    // The type check reads qint64 in the property and long long here.
    std::optional<qint64> detectedTotal() const { return m_detectedTotal; } // clazy:exclude=qproperty-type-mismatch
    const std::optional<TableBill> &hostBill() const { return m_hostBill; }
    const QList<Claim> &claims() const { return m_claims; }
    qint32 resultTipBp() const { return m_resultTipBp; }
    RoundTo resultRound() const { return m_resultRound; }
    bool splitUnclaimed() const { return m_splitUnclaimed; }
    bool gelyk() const { return m_gelyk; }
    // Lower-cased names marked as paid, in order of marking.
    const QStringList &paid() const { return m_paid; }
    bool leesBesig() const { return m_leesBesig; }
    void setLeesBesig(bool b);
    const std::optional<TableBill> &guestBill() const { return m_guestBill; }
    const Ids &guestPicks() const { return m_guestPicks; }
    // The type check reads qint32 in the property and int here.
    QList<qint32> guestPicksLys() const // clazy:exclude=qproperty-type-mismatch
    {
        return {m_guestPicks.begin(), m_guestPicks.end()};
    }
    const Aantal &guestAantal() const { return m_guestAantal; }
    const QString &myName() const { return m_myName; }
    const QString &toestelId() const { return m_toestelId; }

    // Asked by sendToTable for a new live-table code; none gives a bill without one.
    std::function<std::optional<QString>()> nuweLewendigeGeheim;
    // Called by setName with the new name.
    std::function<void(const QString &)> onNameChanged;

    void unlock();
    void setResultOptions(qint32 tipBp, RoundTo round, bool split, bool gelyk);
    // The name in memory only: nothing is written and onNameChanged is not called.
    void syncName(const QString &name);

    // Host draft.
    void setScanned(const QList<BillItem> &items, std::optional<qint64> total);
    void addItem();
    void updateItem(qint64 key, const std::optional<QString> &name, const std::optional<QString> &priceText);
    void removeItem(qint64 key);
    void setQty(qint64 key, qint32 qty);
    void toggleAlmal(qint64 key);
    void stelAlmal(qint32 id, bool aan);
    void splitUnits(qint64 key);
    qint64 draftTotal() const;
    bool draftValid() const;
    void sendToTable(const BtwInstelling &btw, const std::function<QStringList(const QString &)> &betaalReels);

    // Claims on the hosted bill.
    ClaimOutcome upsertClaim(const Claim &c);
    bool naamGeneem(const QString &naam, const std::optional<QString> &behalwe) const;
    bool setLocalClaim(const QString &person, const Ids &ids, const std::optional<QString> &previousName,
                       const Aantal &aantal);
    QStringList voegNameBy(const QStringList &name);
    qint32 stuksGekies(qint32 id, const std::optional<QString> &behalwe) const;
    // The others who picked item `id`: every claim's person but `behalwe`, in claim order.
    QStringList ookGekies(qint32 id, const QString &behalwe) const;
    // How many share the items for everyone once `naam` has picked: the claims, and one
    // more while `naam` has none.
    qint32 menseMet(const QString &naam) const;
    void removeClaim(const QString &person);
    std::optional<Claim> claimFor(const QString &person) const;
    // This user's own name at the table, trimmed: myName, or the hosted bill's host name
    // when myName is blank; empty when there is neither.
    QString eieNaam() const;
    // True when naam is the own name, both trimmed, compared like names at a table. Claims
    // are stored trimmed while myName keeps every keystroke, trailing blanks included.
    bool isEieNaam(const QString &naam) const;
    // The picks stored under the own name on the hosted bill.
    std::optional<Claim> eieClaim() const;
    void togglePaid(const QString &person);
    void resetHost();

    // Guest side.
    void joinTable(const TableBill &bill);
    void saveGuestPicks(const Ids &ids, const Aantal &aantal);
    void leaveTable();
    void setName(const QString &name);

    // Writes every split key; the operations call it.
    void save();

signals:
    void draftChanged();
    void detectedTotalChanged();
    void hostBillChanged();
    void claimsChanged();
    void resultTipBpChanged();
    void resultRoundChanged();
    void splitUnclaimedChanged();
    void gelykChanged();
    void paidChanged();
    void leesBesigChanged();
    void guestBillChanged();
    void guestPicksChanged();
    void guestAantalChanged();
    void myNameChanged();

private:
    void load();
    ClaimOutcome plaasClaim(const Claim &c, QList<Claim> lys, QStringList paid);
    std::optional<TableBill> rekening(const QString &sleutel) const;
    QList<qsizetype> draftNaTafel() const;
    QList<DraftItem> draftItems() const;
    DraftItem nuweLyn(const QString &name, const QString &priceText, qint32 qty, bool almal);

    void stelDraft(QList<DraftItem> v);
    void stelDetectedTotal(std::optional<qint64> v);
    void stelHostBill(std::optional<TableBill> v);
    void stelClaims(QList<Claim> v);
    void stelResultTipBp(qint32 v);
    void stelResultRound(RoundTo v);
    void stelSplitUnclaimed(bool v);
    void stelGelyk(bool v);
    void stelPaid(QStringList v);
    void stelGuestBill(std::optional<TableBill> v);
    void stelGuestPicks(Ids v);
    void stelGuestAantal(Aantal v);
    void stelMyName(QString v);

    Voorkeure &m_prefs;
    Voorkeure &m_sessie;
    QList<DraftItem> m_draft;
    std::optional<qint64> m_detectedTotal;
    std::optional<TableBill> m_hostBill;
    QList<Claim> m_claims;
    qint32 m_resultTipBp = 1500;
    RoundTo m_resultRound = RoundTo::NONE;
    bool m_splitUnclaimed = false;
    bool m_gelyk = false;
    QStringList m_paid;
    bool m_leesBesig = false;
    std::optional<TableBill> m_guestBill;
    Ids m_guestPicks;
    Aantal m_guestAantal;
    QString m_myName;
    qint64 m_nextKey = 1;
    QString m_toestelId;
};

} // namespace brenvala
