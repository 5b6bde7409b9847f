#pragma once

#include "core/platform/Voorkeure.h"

#include <QHash>

namespace brenvala {

// A preference store that lives only as long as the object: nothing is persisted.
// Unlike the platform store it keeps an entry without value for `putString(k, nullopt)`,
// keeps 32-bit and 64-bit integers apart, and raises `TipeFout` when a value is read
// with the getter of another kind.
class GeheueVoorkeure final : public Voorkeure
{
public:
    GeheueVoorkeure() = default;

    std::optional<QString> getString(const QString &sleutel, const std::optional<QString> &verstek) const override;
    bool getBoolean(const QString &sleutel, bool verstek) const override;
    qint32 getInt(const QString &sleutel, qint32 verstek) const override;
    qint64 getLong(const QString &sleutel, qint64 verstek) const override;
    bool contains(const QString &sleutel) const override;
    QSet<QString> sleutels() const override;

protected:
    bool voerUit(const QList<Verandering> &veranderings) override;
    bool spoel() override { return true; }

private:
    template <typename T>
    T lees(const QString &sleutel, T verstek) const;

    QHash<QString, Waarde> m_inskrywings;
};

} // namespace brenvala
