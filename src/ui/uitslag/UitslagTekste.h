#pragma once

#include "core/geld/BtwInstelling.h"
#include "core/geld/Taal.h"
#include "core/split/Settlement.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The result screen's texts, each built in the language given: pure functions of the
// settlement and the options, so the screen only lays them out.
namespace brenvala::ui::uitslag {

// What a result row is, for QML too: UitslagRySoort.LynVet and so on.
namespace RySoort {
Q_NAMESPACE
QML_NAMED_ELEMENT(UitslagRySoort)
enum class Soort { Lyn, LynVet, KaartLyn, KaartLynGrys, BtwNota, KortNota, AfrondNota };
Q_ENUM_NS(Soort)
} // namespace RySoort

// One label-and-amount row of the totals card or a person card. A note has no amount.
struct UitslagRy {
    using Soort = RySoort::Soort;
    QString etiket;
    QString bedrag;
    Soort soort = Soort::Lyn;

    friend bool operator==(const UitslagRy &, const UitslagRy &) = default;
};

// The tip values offered on the result screen, in basis points, in order.
inline const QList<qint32> UitslagPersente = {1000, 1250, 1500, 2000};

QString titel(Taal taal);
QString gelykWenk(qsizetype mense, Taal taal);
// The over-claim warning naming `name` in order; empty when there are none.
QString oorWaarskuwing(const QStringList &name, Taal taal);
QString perPersoonKop(qsizetype mense, Taal taal);
QString betaalTelling(qsizetype k, Taal taal);
QString herinnerKnoppie(qsizetype m, Taal taal);

QString ongekiesTitel(qsizetype n, qint64 cents, Taal taal);
QString ongekiesSub(bool verdeel, Taal taal);

// The totals card: bill, VAT, tip, the bold total, then at most one note.
QList<UitslagRy> totaalRye(const Settlement &s, const BtwInstelling &btw, bool gelyk, bool splitUnclaimed, Taal taal);

// A person card's item label: the name, and "  ÷n" when shared by two or more.
QString itemEtiket(const PersonLine &l);
// A person card's body below the item rows: subtotal, VAT when the rate is set, tip.
QList<UitslagRy> persoonSomme(const PersonBill &p, qint32 tipBp, const BtwInstelling &btw, Taal taal);

// The settle confirmation's explanation: k of n paid, and the unpicked warning.
QString afhandelTeks(qsizetype k, qsizetype n, bool gelyk, bool splitUnclaimed, qint64 unclaimedCents, Taal taal);

// A payment link as shown under its QR code: one leading "https://" dropped.
QString sonderSkema(const QString &skakel);

} // namespace brenvala::ui::uitslag
