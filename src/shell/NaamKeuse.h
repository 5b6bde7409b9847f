#pragma once

#include "core/split/SettledBill.h"

#include <QObject>

#include <optional>

namespace brenvala {

// The settled bill that waits for the user to say which name on it is theirs: set when a
// settlement arrives that names nobody this phone knows, shown by the name picker.
class NaamKeuse : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const std::optional<SettledBill> &rekening() const { return m_rekening; }
    bool wag() const { return m_rekening.has_value(); }
    void stel(std::optional<SettledBill> rekening);

signals:
    void rekeningChanged();

private:
    std::optional<SettledBill> m_rekening;
};

} // namespace brenvala
