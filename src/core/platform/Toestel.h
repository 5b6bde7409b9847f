#pragma once

#include "core/platform/Voorkeure.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace brenvala {

struct Strokie;

// The device services: app version, phone description, the general preference store,
// toasts, the share sheet, the clipboard, links and mail. Sharing, copying, mail and
// toasts return at once and report nothing.
class Toestel
{
public:
    Toestel() = default;
    Toestel(const Toestel &) = delete;
    Toestel &operator=(const Toestel &) = delete;
    virtual ~Toestel() = default;

    virtual QString weergawe() const = 0;
    virtual qint32 weergaweKode() const = 0;
    virtual QString beskrywing() const = 0;
    virtual Voorkeure &voorkeure() const = 0;

    virtual void toast(const QString &teks, bool lank = false) = 0;
    virtual void deelTeks(const QString &teks, const QString &titel) = 0;
    virtual void deelLeer(const QString &naam, const QString &mime, const QByteArray &inhoud, const QString &titel) = 0;
    virtual void deelStrokie(const Strokie &strokie, const std::optional<QString> &teks, const QString &titel) = 0;
    virtual void kopieer(const QString &etiket, const QString &teks) = 0;
    virtual std::optional<QString> leesKnipbord() = 0;
    // True when the link was handed to something that opens it.
    virtual bool maakSkakelOop(const QString &url) = 0;
    virtual void epos(const QString &aan, const QString &onderwerp, const QString &teks) = 0;
};

} // namespace brenvala
