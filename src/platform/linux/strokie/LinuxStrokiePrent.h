#pragma once

#include "core/platform/StrokiePrent.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QThreadPool>

#include <optional>

namespace brenvala::linux_host {

// The receipt picture of the desktop host: a till receipt 1080 pixels wide with zig-zag
// top and bottom edges on red, at most 9000 pixels high, in fixed colours and three
// faces (DejaVu Serif bold for the title, DejaVu Sans bold for names, DejaVu Sans Mono
// for the rest), one pixel per point. Drawing and encoding run on a pool of its own,
// which the destructor waits for.
class LinuxStrokiePrent final : public StrokiePrent
{
public:
    static constexpr int BREEDTE = 1080;
    static constexpr int MIN_HOOGTE = 716;
    static constexpr int MAKS_HOOGTE = 9000;
    static constexpr int MAKS_ITEMS = 8;

    // How much of the receipt fits: its height, the item rows shown per person (8, or 0
    // once all item rows had to go) and the people shown.
    struct Maat {
        int hoogte = 0;
        int itemGrens = MAKS_ITEMS;
        qsizetype mensGrens = 0;
        friend bool operator==(const Maat &, const Maat &) = default;
    };

    // One row as drawn: the texts after fitting, the left text's x and the baseline.
    struct Ry {
        QString links;
        QString regs;
        double x = 0;
        double y = 0;
        friend bool operator==(const Ry &, const Ry &) = default;
    };

    LinuxStrokiePrent();
    ~LinuxStrokiePrent() override;

    // `klaar` runs on the application's main thread.
    void teken(Strokie strokie, Taal taal, QObject *konteks, Klaar klaar) override;

    // The fitting steps: measured with all people and up to 8 items each; over the limit
    // all item rows go and it is measured again; then people go one by one from the end
    // (at least one stays). The height is at most MAKS_HOOGTE.
    static Maat meet(const Strokie &strokie);
    // The picture itself, with the rows drawn when `rye` is given.
    static QImage prent(const Strokie &strokie, Taal taal, QList<Ry> *rye = nullptr);
    // The picture as PNG bytes; none when it cannot be made.
    [[nodiscard]] static std::optional<QByteArray> png(const Strokie &strokie, Taal taal);

private:
    QThreadPool m_poel;
};

} // namespace brenvala::linux_host
