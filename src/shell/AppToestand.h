#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace brenvala {

// The global app state through which the platform host and the shell talk: shared-in
// text, a quick action, a crash report, the offered message, the what's-new and tour
// flags, the download link and the foreground flag. A setter notifies only when the
// value changes. In QML a missing text reads as null.
class AppToestand : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant inkomend READ inkomendV WRITE setInkomendV NOTIFY inkomendChanged)
    Q_PROPERTY(QVariant kortpad READ kortpadV WRITE setKortpadV NOTIFY kortpadChanged)
    Q_PROPERTY(QVariant knipbordVoorstel READ knipbordVoorstelV WRITE setKnipbordVoorstelV NOTIFY knipbordVoorstelChanged)
    Q_PROPERTY(bool voorstelGedeel READ voorstelGedeel WRITE setVoorstelGedeel NOTIFY voorstelGedeelChanged)
    Q_PROPERTY(QVariant foutverslag READ foutverslagV WRITE setFoutverslagV NOTIFY foutverslagChanged)
    Q_PROPERTY(bool watsNuut READ watsNuut WRITE setWatsNuut NOTIFY watsNuutChanged)
    Q_PROPERTY(bool toer READ toer WRITE setToer NOTIFY toerChanged)
    Q_PROPERTY(QVariant aflaai READ aflaaiV WRITE setAflaaiV NOTIFY aflaaiChanged)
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
    static QVariant alsVariant(const Teks &t) { return t ? QVariant(*t) : QVariant(); }
    static Teks uitVariant(const QVariant &v)
    {
        if (v.isNull() || !v.isValid())
            return std::nullopt;
        return v.toString();
    }
    template <typename T>
    void stel(T &veld, const T &v, void (AppToestand::*sein)())
    {
        if (veld == v)
            return;
        veld = v;
        emit(this->*sein)();
    }

    QVariant inkomendV() const { return alsVariant(m_inkomend); }
    void setInkomendV(const QVariant &v) { setInkomend(uitVariant(v)); }
    QVariant kortpadV() const { return alsVariant(m_kortpad); }
    void setKortpadV(const QVariant &v) { setKortpad(uitVariant(v)); }
    QVariant knipbordVoorstelV() const { return alsVariant(m_knipbordVoorstel); }
    void setKnipbordVoorstelV(const QVariant &v) { setKnipbordVoorstel(uitVariant(v)); }
    QVariant foutverslagV() const { return alsVariant(m_foutverslag); }
    void setFoutverslagV(const QVariant &v) { setFoutverslag(uitVariant(v)); }
    QVariant aflaaiV() const { return alsVariant(m_aflaai); }
    void setAflaaiV(const QVariant &v) { setAflaai(uitVariant(v)); }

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
