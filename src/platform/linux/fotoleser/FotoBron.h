#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace brenvala::linux_host {

// A picker that answered without a picture.
struct GeenFoto {};

// What a picker hands over: a picture file to read, a picture already in memory (the
// camera's still, never written to disk), or nothing.
using Foto = std::variant<GeenFoto, QString, QImage>;

// Where a receipt photo comes from: a dialog on the desktop, a prepared picture in tests.
// `kies` opens the picker and returns; `antwoord` is called once on the main thread,
// with the photo, or with nothing when the user cancelled.
class FotoBron
{
public:
    using Antwoord = std::function<void(std::optional<Foto>)>;

    FotoBron() = default;
    FotoBron(const FotoBron &) = delete;
    FotoBron &operator=(const FotoBron &) = delete;
    virtual ~FotoBron() = default;

    virtual void kies(Antwoord antwoord) = 0;
};

} // namespace brenvala::linux_host
