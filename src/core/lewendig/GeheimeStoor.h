#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace brenvala {

// The device's secure credential store: short secret texts kept under a name,
// on this device only and protected at rest. Every refusal is silent: a store
// that is locked or missing refuses, it never asks the user to unlock it.
class GeheimeStoor {
public:
    virtual ~GeheimeStoor() = default;

    // Keeps `waarde` under `naam`, replacing an earlier value; false when refused.
    virtual bool stoor(const QString &naam, const QString &waarde) = 0;
    // The value under `naam`; nothing when there is none or the store refuses.
    virtual std::optional<QString> lees(const QString &naam) = 0;
    // Deletes the value under `naam`, if any.
    virtual void vee(const QString &naam) = 0;
};

// In-memory credential store for tests; `weier` makes every call refuse.
class GeheueGeheimeStoor final : public GeheimeStoor {
public:
    bool stoor(const QString &naam, const QString &waarde) override
    {
        if (weier)
            return false;
        items.insert(naam, waarde);
        return true;
    }
    std::optional<QString> lees(const QString &naam) override
    {
        if (weier || !items.contains(naam))
            return std::nullopt;
        return items.value(naam);
    }
    void vee(const QString &naam) override
    {
        if (!weier)
            items.remove(naam);
    }

    bool weier = false;
    QHash<QString, QString> items;
};

} // namespace brenvala
