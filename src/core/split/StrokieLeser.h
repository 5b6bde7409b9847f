#pragma once

#include "core/split/ReceiptParser.h"

#include <QString>

#include <functional>
#include <variant>

namespace brenvala {

// Why a reading of a receipt photo failed. The message is for developers; the user
// is shown the scan screen's own text whatever it says.
struct LeesFout {
    QString boodskap;

    friend bool operator==(const LeesFout &, const LeesFout &) = default;
};

// How one reading ended: the parsed receipt, or a failure.
using LeesUitslag = std::variant<ParsedReceipt, LeesFout>;

// The failure messages of a reading.
namespace leesFoute {
inline QString geenFoto()
{
    return QStringLiteral("Geen foto nie");
}
inline QString kanNieOopmaak()
{
    return QStringLiteral("Kon nie die foto oopmaak nie");
}
inline QString herkenningMisluk()
{
    return QStringLiteral("Teksherkenning het misluk");
}
} // namespace leesFoute

// The photo reader's two launchers. Each opens a picker and returns at once. Once a
// picture is chosen the reader calls its busy callback with true, reads it off the main
// thread and then, on the main thread, calls the busy callback with false and the
// outcome callback. A picker that answers without a picture gives a failure and no busy
// calls; a cancelled picker calls neither. A launch while a picker is open or a reading
// is under way is ignored, so that two readings never race on one draft.
class StrokieLeser
{
public:
    using OpBesig = std::function<void(bool)>;
    using OpKlaar = std::function<void(const LeesUitslag &)>;

    StrokieLeser() = default;
    StrokieLeser(const StrokieLeser &) = delete;
    StrokieLeser &operator=(const StrokieLeser &) = delete;
    virtual ~StrokieLeser() = default;

    // The camera, or the photo library where there is no camera.
    virtual void kamera() = 0;
    // The photo library.
    virtual void galery() = 0;
};

} // namespace brenvala
