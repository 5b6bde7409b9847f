#pragma once

#include "core/geld/BtwInstelling.h"
#include "core/geld/RoundTo.h"
#include "core/geld/Tip.h"
#include "core/platform/Tydbron.h"

#include "ui/tip/TipUitslag.h"

#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace brenvala {
class Toestel;
}

namespace brenvala::tip {

// The starting values a caller may give: bill text, people count (used without a
// bounds check) and rounding (absent: the stored choice).
struct TipBegin {
    QString rekening;
    int mense = 1;
    std::optional<RoundTo> rond;
};

// The tip presets in basis points, in the order the pills show them.
inline const QList<int> VoorafPersente = {1000, 1250, 1500, 1800, 2000};

// State and actions of the tip screen: the bill text, the tip, the people count and
// the rounding, the result computed from them and the VAT setting, and what each
// control does. The tip is written to "tipBp" once it has stood for 400 ms, the
// rounding to "roundTo" at once; the bill and the people count are never stored.
//
// What the home screen shows around it (mode, layout, the table hub's summary) is set
// by whoever made the model; what leaves the screen goes out through the signals.
//
// From QML the starting values are the `begin...` properties, read once when the
// object is complete, and the device services are those of LocalToestel.
class TipModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString beginRekening MEMBER m_beginRekening)
    Q_PROPERTY(int beginMense MEMBER m_beginMense)
    Q_PROPERTY(int beginRond MEMBER m_beginRond) // -1: the stored choice
    Q_PROPERTY(brenvala::tip::TipUitslag uitslag READ qmlUitslag NOTIFY uitslagChanged)
    Q_PROPERTY(QString rekening READ rekening WRITE setRekening NOTIFY rekeningChanged)
    Q_PROPERTY(int tip READ tip NOTIFY tipChanged)
    Q_PROPERTY(int mense READ mense NOTIFY menseChanged)
    Q_PROPERTY(int rond READ rondIndeks NOTIFY rondChanged)
    Q_PROPERTY(int btwBp READ btwBp WRITE setBtwBp NOTIFY btwChanged)
    Q_PROPERTY(bool btwIngesluit READ btwIngesluit WRITE setBtwIngesluit NOTIFY btwChanged)
    Q_PROPERTY(bool kanDeel READ kanDeel NOTIFY uitslagChanged)
    Q_PROPERTY(int modus READ modus WRITE setModus NOTIFY modusChanged) // 0 private, 1 table
    Q_PROPERTY(int uitleg READ uitleg WRITE setUitleg NOTIFY uitlegChanged) // 0 the standard layout
    Q_PROPERTY(QVariantMap tafel READ tafel WRITE setTafel NOTIFY tafelChanged)

public:
    enum class Haptiek { Keuse, LangDruk };
    Q_ENUM(Haptiek)

    // How long a tip must stand before it is stored.
    static constexpr int TIP_WAG_MS = 400;

    // Reads the tip and rounding from the general store of `toestel`, which must
    // outlive the model; the wait before storing runs on `tyd` (by default Qt's timers).
    explicit TipModel(Toestel &toestel, const TipBegin &begin = {}, QObject *parent = nullptr);
    TipModel(Toestel &toestel, Tydbron &tyd, const TipBegin &begin = {}, QObject *parent = nullptr);
    // For QML: starts when the object is complete.
    explicit TipModel(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    QString rekening() const { return m_rekening; }
    int tip() const { return m_tip; }
    int mense() const { return m_mense; }
    RoundTo rond() const { return m_rond; }
    int rondIndeks() const { return int(m_rond); }
    BtwInstelling btw() const { return m_btw; }
    int btwBp() const { return m_btw.bp; }
    bool btwIngesluit() const { return m_btw.ingesluit; }
    const TipResult &uitslag() const { return m_uitslag; }
    TipUitslag qmlUitslag() const { return TipUitslag(m_uitslag); }
    bool kanDeel() const { return m_uitslag.billCents > 0; }

    int modus() const { return m_modus; }
    int uitleg() const { return m_uitleg; }
    const QVariantMap &tafel() const { return m_tafel; }
    void setModus(int modus);
    void setUitleg(int uitleg);
    void setTafel(const QVariantMap &tafel);

    void setRekening(const QString &teks);
    void setBtw(const BtwInstelling &btw);
    void setBtwBp(int bp);
    void setBtwIngesluit(bool ingesluit);

    // The tip as given, unbounded; no haptic.
    Q_INVOKABLE void setTip(int bp);
    // A tap on a preset pill: always a tick, then the tip.
    Q_INVOKABLE void kiesVooraf(int bp);
    // The slider at position p (0..60): halves up, times 50; a tick when that changes the tip.
    Q_INVOKABLE void skuif(double p);
    // From the compact and calculator layouts: limited to 0..3000, no haptic.
    Q_INVOKABLE void setTipBeperk(int bp);
    // The compact layout's "−" and "+" and its pills: a tick, then the tip limited to
    // 0..3000, so that a stored tip off the 50 grid steps to the limit, never past it.
    Q_INVOKABLE void stapTip(int bp);
    // A pick in the layout menu: a tick, then `uitlegGekies` (also for the current one).
    Q_INVOKABLE void kiesUitleg(int uitleg);
    // The people stepper: a tick, then the count limited to 1..99.
    Q_INVOKABLE void stelMense(int n);
    // From the compact and calculator layouts: limited to 1..99, no haptic.
    Q_INVOKABLE void setMenseBeperk(int n);
    // Sets the rounding (index into RoundTo) and stores its name at once.
    Q_INVOKABLE void kiesRond(int indeks);
    void kiesRond(RoundTo rond);
    // A mode choice: a tick, focus cleared, then `modusGekies`.
    Q_INVOKABLE void kiesModus(int modus);
    // Empties the bill and sets one person, offering an undo when that lost anything.
    Q_INVOKABLE void beginOor();
    // The bill field's Done key.
    Q_INVOKABLE void klaar();
    // Hands the share text of the current result to the device services.
    Q_INVOKABLE void deel();

    // Where start over sends its undo offer (text, action); LocalOngedaan by default.
    using OngedaanAanbieder = std::function<void(const QString &teks, std::function<void()> actie)>;
    void setOngedaanAanbieder(OngedaanAanbieder aanbieder) { m_ongedaan = std::move(aanbieder); }

signals:
    void rekeningChanged();
    void tipChanged();
    void menseChanged();
    void rondChanged();
    void btwChanged();
    void uitslagChanged();
    void haptiek(brenvala::tip::TipModel::Haptiek soort);
    void maakFokusSkoon();
    void modusGekies(int modus);
    void modusChanged();
    void uitlegChanged();
    void tafelChanged();
    // What leaves the screen.
    void instellings();
    void geskiedenis();
    void gasheer();
    void sluitAan();
    void btwIngesluitGekies(bool ingesluit);
    void gooiWeg();
    void verlaat();
    void uitlegGekies(int uitleg);

private:
    void begin(Toestel &toestel, const TipBegin &begin);
    void setMense(int n);
    void herbereken();
    void skryfTip();

    Toestel *m_toestel = nullptr;
    QString m_beginRekening;
    int m_beginMense = 1;
    int m_beginRond = -1;
    QString m_rekening;
    int m_tip = 1500;
    int m_mense = 1;
    RoundTo m_rond = RoundTo::NONE;
    BtwInstelling m_btw{1500, true};
    int m_modus = 0;
    int m_uitleg = 0;
    QVariantMap m_tafel;
    TipResult m_uitslag;
    Tydbron *m_tyd = &Tydbron::stelsel();
    std::unique_ptr<Tydbron::Wekker> m_tipSkryf;
    OngedaanAanbieder m_ongedaan;
};

} // namespace brenvala::tip
