#pragma once

#include "core/lewendig/GeheimeStoor.h"

#include <functional>
#include <memory>

namespace brenvala::linux_host {

// The credential store the app uses: the Secret Service store, made when a secret is
// first asked for or kept. It lives in the library brenvala_geheime (libsecret with
// GLib's object and I/O libraries), which is loaded only then, so that a start without
// a live host table loads none of them. When it cannot be made, every call refuses.
class LuiGeheimeStoor final : public GeheimeStoor
{
public:
    using Maak = std::function<std::unique_ptr<GeheimeStoor>()>;

    // `maak` makes the store (the library's when not given); it is called at most once.
    explicit LuiGeheimeStoor(Maak maak = {});
    ~LuiGeheimeStoor() override;

    bool stoor(const QString &naam, const QString &waarde) override;
    Antwoord vra(const QString &naam) override;
    void vee(const QString &naam) override;

    // Whether the store has been made (for tests).
    bool gemaak() const { return m_gemaak; }

private:
    GeheimeStoor *stoor();

    Maak m_maak;
    bool m_gemaak = false;
    std::unique_ptr<GeheimeStoor> m_stoor;
};

// Loads brenvala_geheime and makes its Secret Service store; nothing when it cannot be
// loaded. The library stays loaded for the rest of the run.
std::unique_ptr<GeheimeStoor> laaiSecretService();

} // namespace brenvala::linux_host
