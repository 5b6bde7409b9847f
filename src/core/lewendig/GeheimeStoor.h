#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace brenvala {

// The device's secure credential store: short secret texts kept under a name,
// on this device only and protected at rest. Every refusal is silent: a store
// that is locked or missing refuses, it never asks the user to unlock it.
class GeheimeStoor
{
public:
    // What a read found: the value, or nothing; `geweier` when the store refused to
    // answer (locked, missing, failing), so that nothing says no value exists.
    struct Antwoord {
        std::optional<QString> waarde;
        bool geweier = false;
    };

    virtual ~GeheimeStoor() = default;

    // Keeps `waarde` under `naam`, replacing an earlier value; false when refused.
    [[nodiscard]] virtual bool stoor(const QString &naam, const QString &waarde) = 0;
    // The value under `naam`, or nothing, telling a refusal apart.
    virtual Antwoord vra(const QString &naam) = 0;
    // The value under `naam`; nothing when there is none or the store refuses.
    std::optional<QString> lees(const QString &naam) { return vra(naam).waarde; }
    // Deletes the value under `naam`, if any.
    virtual void vee(const QString &naam) = 0;
};

// In-memory credential store for tests; `weier` makes every call refuse.
class GeheueGeheimeStoor final : public GeheimeStoor
{
public:
    bool stoor(const QString &naam, const QString &waarde) override
    {
        if (weier)
            return false;
        items.insert(naam, waarde);
        return true;
    }
    Antwoord vra(const QString &naam) override
    {
        if (weier)
            return {std::nullopt, true};
        if (!items.contains(naam))
            return {};
        return {items.value(naam), false};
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
