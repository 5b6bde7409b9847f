#pragma once

#include "core/geld/Taal.h"
#include "core/platform/Strokie.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <optional>

namespace brenvala {

// Draws the picture of a receipt as PNG bytes away from the calling thread. The device
// services' deelStrokie shares what it makes.
class StrokiePrent
{
public:
    // The PNG bytes, or none when no picture could be made.
    using Klaar = std::function<void(std::optional<QByteArray> png)>;

    StrokiePrent() = default;
    StrokiePrent(const StrokiePrent &) = delete;
    StrokiePrent &operator=(const StrokiePrent &) = delete;
    virtual ~StrokiePrent() = default;

    // Starts drawing and returns at once. `taal` is the language of the picture's own
    // lines (the rows for people and items left out, the headings). `klaar` runs once on
    // the thread of `konteks`, and not at all when `konteks` is gone by then.
    virtual void teken(Strokie strokie, Taal taal, QObject *konteks, Klaar klaar) = 0;
};

} // namespace brenvala
