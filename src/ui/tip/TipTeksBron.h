#pragma once

#include "ui/kit/PersentPille.h"
#include "ui/tip/TipTeks.h"
#include "ui/tip/TipUitslag.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

class QQmlEngine;
class QJSEngine;

namespace brenvala::ui::tip {

// The receipt's texts around its rows, as QML reads them (the rows above the total are a
// StrokieRyModel).
class TipStrokie
{
    Q_GADGET
    QML_VALUE_TYPE(tipStrokie)
    Q_PROPERTY(QString titel READ titel CONSTANT FINAL)
    Q_PROPERTY(QString totaalEtiket READ totaalEtiket CONSTANT FINAL)
    Q_PROPERTY(QString totaalBedrag READ totaalBedrag CONSTANT FINAL)
    Q_PROPERTY(bool meerMense READ meerMense CONSTANT FINAL)
    Q_PROPERTY(QString betaalKop READ betaalKop CONSTANT FINAL)
    Q_PROPERTY(QString elkeen READ elkeen CONSTANT FINAL)
    Q_PROPERTY(QString tipPerPersoon READ tipPerPersoon CONSTANT FINAL)

public:
    TipStrokie() = default;
    explicit TipStrokie(StrokieTeks s) : m_s(std::move(s)) {}

    QString titel() const { return m_s.titel; }
    QString totaalEtiket() const { return m_s.totaalEtiket; }
    QString totaalBedrag() const { return m_s.totaalBedrag; }
    bool meerMense() const { return m_s.meerMense; }
    QString betaalKop() const { return m_s.betaalKop; }
    QString elkeen() const { return m_s.elkeen; }
    QString tipPerPersoon() const { return m_s.tipPerPersoon; }

private:
    StrokieTeks m_s;
};

// The bill field's filter of one edit: refused, or the text to show and where the
// cursor goes.
class RekeningFilter
{
    Q_GADGET
    QML_VALUE_TYPE(rekeningFilter)
    Q_PROPERTY(bool aanvaar READ aanvaar CONSTANT FINAL)
    Q_PROPERTY(QString teks READ teks CONSTANT FINAL)
    Q_PROPERTY(int kursor READ kursor CONSTANT FINAL)

public:
    RekeningFilter() = default;
    explicit RekeningFilter(std::optional<Gefiltreer> f) : m_f(std::move(f)) {}

    bool aanvaar() const { return m_f.has_value(); }
    QString teks() const { return m_f ? m_f->teks : QString(); }
    int kursor() const { return m_f ? m_f->kursor : 0; }

private:
    std::optional<Gefiltreer> m_f;
};

// The tip screen's texts for QML. Calls that give language-dependent text take the
// current language (Taalstaat.huidige) as an argument, so that a binding follows it.
class TipTeksBron : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TipTeks)
    QML_SINGLETON
    // The tip values offered as pills, in order.
    Q_PROPERTY(brenvala::ui::kit::PersentPille *vooraf READ vooraf CONSTANT)

public:
    static TipTeksBron *create(QQmlEngine *, QJSEngine *);

    kit::PersentPille *vooraf() const { return m_vooraf; }

    Q_INVOKABLE QString persent(int bp) const;
    Q_INVOKABLE QString bedrag(qint64 cents) const;
    // The label of the rounding entry at `indeks` (0..3).
    Q_INVOKABLE QString rondLabel(int indeks, int taal) const;
    Q_INVOKABLE brenvala::ui::tip::TipStrokie strokie(const brenvala::ui::tip::TipUitslag &uitslag, int gekoseTip,
                                                      int taal) const;
    Q_INVOKABLE QString deelTeks(const brenvala::ui::tip::TipUitslag &uitslag) const;
    Q_INVOKABLE brenvala::ui::tip::RekeningFilter filtreer(const QString &teks, int kursor) const;

private:
    TipTeksBron();

    kit::PersentPille *m_vooraf;
};

} // namespace brenvala::ui::tip
