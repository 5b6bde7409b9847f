#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace brenvala {
class Navigasie;
}

namespace brenvala::ui::skerm {

// Where a screen keeps the state that must outlive the screen while its route stays on
// the back stack; without the two functions nothing is kept.
struct SkermStoor {
    std::function<QVariant(const QString &sleutel)> lees;
    std::function<void(const QString &sleutel, const QVariant &waarde)> skryf;

    // The kept state of `roete` on the back stack of `navigasie`, which outlives the screen.
    static SkermStoor vir(Navigasie &navigasie, const QString &roete);

    QVariant operator()(const QString &sleutel) const { return lees ? lees(sleutel) : QVariant(); }
    void stoor(const QString &sleutel, const QVariant &waarde) const
    {
        if (skryf)
            skryf(sleutel, waarde);
    }
};

} // namespace brenvala::ui::skerm
