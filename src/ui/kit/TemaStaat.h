#pragma once

#include "shell/Keuses.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace brenvala::ui::kit {

// The shell's theme choice as a QML enum: TemaKeuse.STELSEL, TemaKeuse.LIG,
// TemaKeuse.DONKER (Qt 6.4 cannot register the shell's own enum namespace as a foreign
// one). Stored by its name ("STELSEL", "LIG", "DONKER").
namespace TemaKeuseQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(TemaKeuse)
enum Waarde {
    STELSEL = int(TemaKeuse::STELSEL),
    LIG = int(TemaKeuse::LIG),
    DONKER = int(TemaKeuse::DONKER),
};
Q_ENUM_NS(Waarde)
} // namespace TemaKeuseQml

// Size rules for large text and small windows, as pure functions of their inputs.
namespace temareels {

inline constexpr double MAKS_LETTERSKAAL = 1.6;

// The font scale content sees: the system's, capped at 1.6 (1.6 itself passes).
double kapLetterskaal(double stelsel);
// Little room: the window is narrow for the font scale, or low.
bool minPlek(double letterskaal, double breedteDp, double hoogteDp);
// Text size in sp for large text: grows with the font scale only up to `maks`.
double grootSp(double basis, double maks, double letterskaal);

} // namespace temareels

// What the theme rules read of the host: its dark-mode setting and font scale (the
// Linux host sets them from the desktop) and the window size (set by the theme root).
class TemaStaat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool stelselDonker READ stelselDonker WRITE setStelselDonker NOTIFY stelselDonkerChanged)
    Q_PROPERTY(double stelselLetterskaal READ stelselLetterskaal WRITE setStelselLetterskaal NOTIFY letterskaalChanged)
    Q_PROPERTY(double letterskaal READ letterskaal NOTIFY letterskaalChanged)
    Q_PROPERTY(double skermBreedte READ skermBreedte WRITE setSkermBreedte NOTIFY skermChanged)
    Q_PROPERTY(double skermHoogte READ skermHoogte WRITE setSkermHoogte NOTIFY skermChanged)
    Q_PROPERTY(bool minPlek READ minPlek NOTIFY minPlekChanged)
    Q_PROPERTY(double maksLetterskaal READ maksLetterskaal CONSTANT)

public:
    static TemaStaat *instance();
    static TemaStaat *create(QQmlEngine *, QJSEngine *);

    bool stelselDonker() const { return m_stelselDonker; }
    void setStelselDonker(bool donker);
    double stelselLetterskaal() const { return m_stelselLetterskaal; }
    void setStelselLetterskaal(double skaal);
    double letterskaal() const { return temareels::kapLetterskaal(m_stelselLetterskaal); }
    double skermBreedte() const { return m_breedte; }
    void setSkermBreedte(double breedte);
    double skermHoogte() const { return m_hoogte; }
    void setSkermHoogte(double hoogte);
    bool minPlek() const { return temareels::minPlek(letterskaal(), m_breedte, m_hoogte); }
    static double maksLetterskaal() { return temareels::MAKS_LETTERSKAAL; }

    // What a binding follows comes in as an argument (the desktop's darkness, the font
    // scale, the language: pass the properties), so that the binding reads it.
    // Dark exactly when the choice says so, or, for STELSEL, when the desktop is dark.
    Q_INVOKABLE bool isDonker(int keuse, bool stelselDonker) const;
    Q_INVOKABLE double grootSp(double basis, double maks, double letterskaal) const;
    Q_INVOKABLE QString naam(int keuse) const;
    // The entry of a stored name, or -1 for an unknown one.
    int vanNaam(const QString &naam) const;
    Q_INVOKABLE QString label(int keuse, int taal) const;
    Q_INVOKABLE QString beskrywing(int keuse, int taal) const;

signals:
    void stelselDonkerChanged();
    void letterskaalChanged();
    void skermChanged();
    void minPlekChanged();

private:
    TemaStaat() = default;
    void meldMinPlek(bool voor);

    bool m_stelselDonker = false;
    double m_stelselLetterskaal = 1.0;
    // A phone-sized window until a theme root reports its own.
    double m_breedte = 393;
    double m_hoogte = 852;
};

} // namespace brenvala::ui::kit
