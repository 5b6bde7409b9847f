/*
 * Wraps a copy of one tip result as a value that QML can only read. C++ code puts a TipResult in
 * through the explicit constructor and gets the whole of it back through resultaat, so a result
 * can pass through QML and return unchanged.
 */
#pragma once

#include "core/geld/Tip.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace brenvala::ui::tip {

// A tip result as QML sees it: the calculator's fields and the per-person tip.
class TipUitslag
{
    Q_GADGET
    QML_VALUE_TYPE(tipUitslag)
    Q_PROPERTY(qint64 billCents READ billCents CONSTANT)
    Q_PROPERTY(qint64 grossCents READ grossCents CONSTANT)
    Q_PROPERTY(qint64 vatCents READ vatCents CONSTANT)
    Q_PROPERTY(int vatBasisPoints READ vatBasisPoints CONSTANT)
    Q_PROPERTY(bool vatInclusive READ vatInclusive CONSTANT)
    Q_PROPERTY(qint64 tipCents READ tipCents CONSTANT)
    Q_PROPERTY(qint64 totalCents READ totalCents CONSTANT)
    Q_PROPERTY(qint64 perPersonCents READ perPersonCents CONSTANT)
    Q_PROPERTY(int people READ people CONSTANT)
    Q_PROPERTY(int effectiveBasisPoints READ effectiveBasisPoints CONSTANT)
    Q_PROPERTY(bool wasRounded READ wasRounded CONSTANT)
    Q_PROPERTY(qint64 tipPerPersoon READ tipPerPersoon CONSTANT)

public:
    // QML value types must be default constructible; such a value holds a default TipResult.
    TipUitslag() = default;
    explicit TipUitslag(const TipResult &r) : m_r(r) {}

    // The reference points into this object, so it must not outlive it.
    const TipResult &resultaat() const { return m_r; }

    qint64 billCents() const { return m_r.billCents; }
    qint64 grossCents() const { return m_r.grossCents; }
    qint64 vatCents() const { return m_r.vatCents; }
    int vatBasisPoints() const { return m_r.vatBasisPoints; }
    bool vatInclusive() const { return m_r.vatInclusive; }
    qint64 tipCents() const { return m_r.tipCents; }
    qint64 totalCents() const { return m_r.totalCents; }
    qint64 perPersonCents() const { return m_r.perPersonCents; }
    int people() const { return m_r.people; }
    int effectiveBasisPoints() const { return m_r.effectiveBasisPoints; }
    bool wasRounded() const { return m_r.wasRounded; }
    // Worked out by the TipResult at each read, unlike the stored fields above.
    qint64 tipPerPersoon() const { return m_r.tipPerPersoon(); }

    // Compares the whole TipResult, so two separate copies of the same result are equal.
    bool operator==(const TipUitslag &) const = default;

private:
    TipResult m_r;
};

} // namespace brenvala::ui::tip
