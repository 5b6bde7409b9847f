#pragma once

#include "core/lewendig/GeheimeStoor.h"

#include <QtGlobal>

namespace brenvala {

// Secrets in the freedesktop Secret Service (gnome-keyring, KWallet) through
// libsecret's synchronous calls, in the default collection. It never prompts:
// no service, no default collection or a locked one is a refusal.
class SecretServiceStoor final : public GeheimeStoor
{
public:
    bool stoor(const QString &naam, const QString &waarde) override;
    Antwoord vra(const QString &naam) override;
    void vee(const QString &naam) override;
};

// What the app loads (LuiGeheimeStoor.h): a new store, owned by the caller.
extern "C" Q_DECL_EXPORT GeheimeStoor *brenvala_maak_secret_service();

} // namespace brenvala
