#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace brenvala {

// The global app state through which the platform host and the shell talk: shared-in
// text, a quick action, a crash report, the offered message, the what's-new and tour
// flags, the download link and the foreground flag. A setter notifies only when the
// value changes. QML reads the tour flag and writes the foreground flag; the rest is the
// C++ parts' own.
class AppToestand : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool toer READ toer NOTIFY toerChanged)
    Q_PROPERTY(bool voorgrond READ voorgrond WRITE setVoorgrond NOTIFY voorgrondChanged)

public:
    using Teks = std::optional<QString>;

    explicit AppToestand(QObject *parent = nullptr) : QObject(parent) {}

    const Teks &inkomend() const { return m_inkomend; }
    void setInkomend(const Teks &v) { stel(m_inkomend, v, &AppToestand::inkomendChanged); }
    const Teks &kortpad() const { return m_kortpad; }
    void setKortpad(const Teks &v) { stel(m_kortpad, v, &AppToestand::kortpadChanged); }
    const Teks &knipbordVoorstel() const { return m_knipbordVoorstel; }
    void setKnipbordVoorstel(const Teks &v) { stel(m_knipbordVoorstel, v, &AppToestand::knipbordVoorstelChanged); }
    bool voorstelGedeel() const { return m_voorstelGedeel; }
    void setVoorstelGedeel(bool v) { stel(m_voorstelGedeel, v, &AppToestand::voorstelGedeelChanged); }
    const Teks &foutverslag() const { return m_foutverslag; }
    void setFoutverslag(const Teks &v) { stel(m_foutverslag, v, &AppToestand::foutverslagChanged); }
    bool watsNuut() const { return m_watsNuut; }
    void setWatsNuut(bool v) { stel(m_watsNuut, v, &AppToestand::watsNuutChanged); }
    bool toer() const { return m_toer; }
    void setToer(bool v) { stel(m_toer, v, &AppToestand::toerChanged); }
    const Teks &aflaai() const { return m_aflaai; }
    void setAflaai(const Teks &v) { stel(m_aflaai, v, &AppToestand::aflaaiChanged); }
    bool voorgrond() const { return m_voorgrond; }
    void setVoorgrond(bool v) { stel(m_voorgrond, v, &AppToestand::voorgrondChanged); }

signals:
    void inkomendChanged();
    void kortpadChanged();
    void knipbordVoorstelChanged();
    void voorstelGedeelChanged();
    void foutverslagChanged();
    void watsNuutChanged();
    void toerChanged();
    void aflaaiChanged();
    void voorgrondChanged();

private:
    template <typename T>
    void stel(T &veld, const T &v, void (AppToestand::*sein)())
    {
        if (veld == v)
            return;
        veld = v;
        emit(this->*sein)();
    }

    Teks m_inkomend;
    Teks m_kortpad;
    Teks m_knipbordVoorstel;
    bool m_voorstelGedeel = false;
    Teks m_foutverslag;
    bool m_watsNuut = false;
    bool m_toer = false;
    Teks m_aflaai;
    bool m_voorgrond = true;
};

} // namespace brenvala
