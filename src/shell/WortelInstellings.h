#pragma once

#include "core/geld/BtwInstelling.h"
#include "shell/Keuses.h"
#include "stores/instellings/AlgemeneInstellings.h"

#include <QObject>
#include <QString>

#include <optional>

namespace brenvala {

class AppToestand;
class Toestel;

// The root screen's settings: theme, home mode and layout, VAT, live tables and the
// update check, read from the general store and written back on every choice; the
// language and the download link are written through here too.
class WortelInstellings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int tema READ temaInt NOTIFY temaChanged) // a TemaKeuse
    Q_PROPERTY(int modus READ modusInt NOTIFY modusChanged)
    Q_PROPERTY(int uitleg READ uitlegInt NOTIFY uitlegChanged)
    Q_PROPERTY(int tuisUitleg READ tuisUitlegInt NOTIFY uitlegChanged)
    Q_PROPERTY(int btwBp READ btwBp NOTIFY btwChanged)
    Q_PROPERTY(bool btwIngesluit READ btwIngesluit NOTIFY btwChanged)
    Q_PROPERTY(bool lewendig READ lewendig NOTIFY lewendigChanged)
    Q_PROPERTY(bool opdateringKyk READ opdateringKyk NOTIFY opdateringKykChanged)

public:
    WortelInstellings(Toestel &toestel, AppToestand &toestand, QObject *parent = nullptr);

    // The app's state that the settings feed (the download link among it).
    const AppToestand &toestand() const { return m_toestand; }

    TemaKeuse tema() const { return m_tema; }
    int temaInt() const { return int(m_tema); }
    Modus modus() const { return m_modus; }
    Uitleg uitleg() const { return m_uitleg; }
    std::optional<Uitleg> tydelikeUitleg() const { return m_tydelikeUitleg; }
    Uitleg tuisUitleg() const { return m_tydelikeUitleg.value_or(m_uitleg); }
    int modusInt() const { return int(m_modus); }
    int uitlegInt() const { return int(m_uitleg); }
    int tuisUitlegInt() const { return int(tuisUitleg()); }
    BtwInstelling btw() const { return m_btw; }
    int btwBp() const { return m_btw.bp; }
    bool btwIngesluit() const { return m_btw.ingesluit; }
    bool lewendig() const { return m_lewendig; }
    bool opdateringKyk() const { return m_opdateringKyk; }

    void stelModus(Modus m);
    void stelUitleg(Uitleg u);
    void stelBtw(BtwInstelling b);
    // The calculator quick action: private mode and the calculator layout until the
    // user picks a layout, nothing stored.
    void wysSakrekenaar();
    void stelLewendig(bool aan);
    void stelTema(TemaKeuse tema);
    void stelOpdateringKyk(bool aan);

    // The home and settings screens' choices.
    Q_INVOKABLE void btwIngesluitGekies(bool ingesluit);
    void modusGekies(int modus);
    void uitlegGekies(int uitleg);
    void btwGekies(int bp, bool ingesluit);
    void taalGekies(int taal);
    void aflaaiGekies(const QString &teks);

signals:
    void temaChanged();
    void modusChanged();
    void uitlegChanged();
    void btwChanged();
    void lewendigChanged();
    void opdateringKykChanged();

private:
    AlgemeneInstellings algemeen() const;

    Toestel &m_toestel;
    AppToestand &m_toestand;
    TemaKeuse m_tema = verstekTema();
    Modus m_modus = verstekModus();
    Uitleg m_uitleg = verstekUitleg();
    std::optional<Uitleg> m_tydelikeUitleg;
    BtwInstelling m_btw{AlgemeneInstellings::VERSTEK_BTW_BP, AlgemeneInstellings::VERSTEK_BTW_INGESLUIT};
    bool m_lewendig = AlgemeneInstellings::VERSTEK_LEWENDIG;
    bool m_opdateringKyk = AlgemeneInstellings::VERSTEK_OPDATERING_KYK;
};

} // namespace brenvala
