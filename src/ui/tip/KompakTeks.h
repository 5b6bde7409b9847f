#pragma once

#include "core/geld/Tip.h"
#include "ui/tip/TipUitslag.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The texts of the compact home layout and of the layout chooser, in the current language.
namespace brenvala::ui::tip {

// The private-mode home layouts in menu order: standard, compact, calculator.
inline constexpr int UITLEG_GETAL = 3;
// The title and one-line description of layout `uitleg` (0..2); empty for anything else.
QString uitlegTitel(int uitleg);
QString uitlegBeskrywing(int uitleg);
// The layout chooser's spoken description for the current layout.
QString uitlegKnoppieNaam(int uitleg);

// The compact VAT row's title: "VAT included", or "+ 15% VAT" when added on top; the
// grey note "No VAT" when the rate is 0 or less.
QString btwKnoppieTitel(int bp, bool ingesluit);

// The compact results block.
struct KompakUitslagTeks {
    Q_GADGET
    QML_VALUE_TYPE(kompakUitslagTeks)
    Q_PROPERTY(QString kop MEMBER kop CONSTANT)
    Q_PROPERTY(bool kopAksent MEMBER kopAksent CONSTANT)
    Q_PROPERTY(QString bedrag MEMBER bedrag CONSTANT)
    Q_PROPERTY(QString tipDeel MEMBER tipDeel CONSTANT)
    // The lines' labels and amounts, one pair per line.
    Q_PROPERTY(QStringList etikette READ etikette CONSTANT)
    Q_PROPERTY(QStringList bedrae READ bedrae CONSTANT)
    Q_PROPERTY(QString totaalEtiket MEMBER totaalEtiket CONSTANT)
    Q_PROPERTY(QString totaalBedrag MEMBER totaalBedrag CONSTANT)

public:
    QStringList etikette() const;
    QStringList bedrae() const;

    QString kop;
    bool kopAksent = false; // two people or more: the heading in the accent colour
    QString bedrag;
    QString tipDeel; // empty for one person
    struct Ry {
        QString etiket;
        QString bedrag;
        bool operator==(const Ry &) const = default;
    };
    QList<Ry> rye; // bill (and VAT) lines, then the tip line
    QString totaalEtiket;
    QString totaalBedrag;
};
KompakUitslagTeks kompakUitslag(const TipResult &r, bool kortSkerm);

// The same for QML. Calls take the current language (Taalstaat.huidige) so that a
// binding follows it.
class KompakTeksBron : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KompakTeks)
    QML_SINGLETON

public:
    static KompakTeksBron *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE QString uitlegTitel(int uitleg, int taal) const;
    Q_INVOKABLE QString uitlegKnoppieNaam(int uitleg, int taal) const;
    Q_INVOKABLE QString btwTitel(int bp, bool ingesluit, int taal) const;
    Q_INVOKABLE brenvala::ui::tip::KompakUitslagTeks uitslag(const brenvala::ui::tip::TipUitslag &uitslag,
                                                             bool kortSkerm, int taal) const;

private:
    KompakTeksBron() = default;
};

} // namespace brenvala::ui::tip
