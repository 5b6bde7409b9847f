#pragma once

#include "core/geld/BtwInstelling.h"
#include "core/geld/RoundTo.h"
#include "core/geld/Tip.h"
#include "core/platform/Tydbron.h"
#include "stores/instellings/AlgemeneInstellings.h"

#include "ui/tafel/TafelHubModel.h"
#include "ui/tip/TipUitslag.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace brenvala {
class TafelStatusHouer;
class Toestel;
class WortelInstellings;
} // namespace brenvala

namespace brenvala::ui::tip {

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
// The VAT setting, the mode and the layout it reads from the root screen's settings and
// follows, the table hub the table status; what leaves the screen goes out through the
// signals (a choice of mode, layout or VAT flag included: the settings' owner stores it
// and the model follows).
class TipModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")
    Q_PROPERTY(brenvala::ui::tip::TipUitslag uitslag READ qmlUitslag NOTIFY uitslagChanged FINAL)
    Q_PROPERTY(QString rekening READ rekening WRITE setRekening NOTIFY rekeningChanged FINAL)
    Q_PROPERTY(int tip READ tip NOTIFY tipChanged FINAL)
    Q_PROPERTY(int mense READ mense NOTIFY menseChanged FINAL)
    // The bounds of the controls: the tip's step in basis points, the slider's last
    // position, the people count's range, and whether a step either way is left.
    Q_PROPERTY(int tipStap READ tipStap CONSTANT FINAL)
    Q_PROPERTY(int skuifMaks READ skuifMaks CONSTANT FINAL)
    Q_PROPERTY(int menseMin READ menseMin CONSTANT FINAL)
    Q_PROPERTY(int menseMaks READ menseMaks CONSTANT FINAL)
    Q_PROPERTY(bool kanMinderTip READ kanMinderTip NOTIFY tipChanged FINAL)
    Q_PROPERTY(bool kanMeerTip READ kanMeerTip NOTIFY tipChanged FINAL)
    Q_PROPERTY(bool kanMinderMense READ kanMinderMense NOTIFY menseChanged FINAL)
    Q_PROPERTY(bool kanMeerMense READ kanMeerMense NOTIFY menseChanged FINAL)
    Q_PROPERTY(int rond READ rondIndeks NOTIFY rondChanged FINAL)
    Q_PROPERTY(int btwBp READ btwBp NOTIFY btwChanged FINAL)
    Q_PROPERTY(bool btwIngesluit READ btwIngesluit NOTIFY btwChanged FINAL)
    Q_PROPERTY(bool kanDeel READ kanDeel NOTIFY uitslagChanged FINAL)
    Q_PROPERTY(int modus READ modus NOTIFY modusChanged FINAL) // a Modus
    Q_PROPERTY(int uitleg READ uitleg NOTIFY uitlegChanged FINAL) // an Uitleg: the home screen's layout
    // The table hub shown in table mode; its actions leave as this model's signals.
    Q_PROPERTY(brenvala::ui::tafel::TafelHubModel *hub READ hub CONSTANT FINAL)

public:
    enum class Haptiek { Keuse, LangDruk };
    Q_ENUM(Haptiek)

    // The tip the steppers and the slider reach, in basis points, and its step; the
    // people count's range.
    static constexpr int TIP_MIN = 0;
    static constexpr int TIP_MAKS = 3000;
    static constexpr int TIP_STAP = 50;
    static constexpr int MENSE_MIN = 1;
    static constexpr int MENSE_MAKS = 99;
    // The tip at slider position p (0 .. TIP_MAKS / TIP_STAP): halves up, times the step.
    static int tipVanSkuif(double p);

    // How long a tip must stand before it is stored.
    static constexpr int TIP_WAG_MS = 400;

    // Reads the tip and rounding from the general settings `algemeen` and writes them
    // back there; `toestel` shares the result. The device services, the settings' suite,
    // the root screen's settings and the table status must outlive the model; the wait
    // before storing runs on `tyd` (by default Qt's timers).
    TipModel(Toestel &toestel, AlgemeneInstellings algemeen, const WortelInstellings &instellings,
             const TafelStatusHouer &tafel, const TipBegin &begin = {}, QObject *parent = nullptr);
    TipModel(Toestel &toestel, AlgemeneInstellings algemeen, const WortelInstellings &instellings,
             const TafelStatusHouer &tafel, Tydbron &tyd, const TipBegin &begin = {}, QObject *parent = nullptr);

    QString rekening() const { return m_rekening; }
    int tip() const { return m_tip; }
    int mense() const { return m_mense; }
    static int tipStap() { return TIP_STAP; }
    static int skuifMaks() { return TIP_MAKS / TIP_STAP; }
    static int menseMin() { return MENSE_MIN; }
    static int menseMaks() { return MENSE_MAKS; }
    bool kanMinderTip() const { return m_tip > TIP_MIN; }
    bool kanMeerTip() const { return m_tip < TIP_MAKS; }
    bool kanMinderMense() const { return m_mense > MENSE_MIN; }
    bool kanMeerMense() const { return m_mense < MENSE_MAKS; }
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
    tafel::TafelHubModel *hub() const { return m_hub; }

    void setRekening(const QString &teks);

    // The tip as given, unbounded; no haptic.
    void setTip(int bp);
    // A tap on a preset pill: always a tick, then the tip.
    Q_INVOKABLE void kiesVooraf(int bp);
    // The slider at position p (tipVanSkuif); a tick when that changes the tip.
    Q_INVOKABLE void skuif(double p);
    // From the compact and calculator layouts: limited to TIP_MIN..TIP_MAKS, no haptic.
    void setTipBeperk(int bp);
    // A tick, then the tip limited to TIP_MIN..TIP_MAKS, so that a stored tip off the
    // step's grid steps to the limit, never past it.
    void stapTip(int bp);
    // The compact layout's "−" and "+": stapTip one step down or up.
    Q_INVOKABLE void minderTip() { stapTip(m_tip - TIP_STAP); }
    Q_INVOKABLE void meerTip() { stapTip(m_tip + TIP_STAP); }
    // A pick in the layout menu: a tick, then `uitlegGekies` (also for the current one).
    Q_INVOKABLE void kiesUitleg(int uitleg);
    // The people stepper: a tick, then the count limited to MENSE_MIN..MENSE_MAKS.
    Q_INVOKABLE void stelMense(int n);
    // From the compact and calculator layouts: limited to MENSE_MIN..MENSE_MAKS, no haptic.
    void setMenseBeperk(int n);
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

signals:
    void rekeningChanged();
    void tipChanged();
    void menseChanged();
    void rondChanged();
    void btwChanged();
    void uitslagChanged();
    void haptiek(brenvala::ui::tip::TipModel::Haptiek soort);
    void maakFokusSkoon();
    void modusGekies(int modus);
    void modusChanged();
    void uitlegChanged();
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
    void begin(const TipBegin &begin);
    void volgInstellings();
    void setBtw(const BtwInstelling &btw);
    void setModus(int modus);
    void setUitleg(int uitleg);
    void setMense(int n);
    void herbereken();
    void skryfTip();

    Toestel &m_toestel;
    AlgemeneInstellings m_algemeen;
    const WortelInstellings &m_instellings;
    QString m_rekening;
    int m_tip = 1500;
    int m_mense = 1;
    RoundTo m_rond = RoundTo::NONE;
    BtwInstelling m_btw{1500, true};
    int m_modus = 0;
    int m_uitleg = 0;
    tafel::TafelHubModel *m_hub;
    TipResult m_uitslag;
    Tydbron *m_tyd = &Tydbron::stelsel();
    std::unique_ptr<Tydbron::Wekker> m_tipSkryf;
};

} // namespace brenvala::ui::tip
