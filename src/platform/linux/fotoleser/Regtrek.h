#pragma once

#include "platform/linux/fotoleser/Ontleding.h"

#include <QImage>
#include <QPointF>
#include <QSize>

#include <array>
#include <optional>

namespace brenvala::linux_host::fotoleser {

// A projective map of the plane: (x, y) ↦ ((m0 x + m1 y + m2) / w, (m3 x + m4 y + m5) / w)
// with w = m6 x + m7 y + m8.
struct Homografie {
    std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

    QPointF operator()(QPointF p) const;
    Homografie omgekeer() const;
    // `a` after `b`.
    friend Homografie operator*(const Homografie &a, const Homografie &b);

    static Homografie skuif(double dx, double dy);
    static Homografie skaal(double s);
};

// How the photo becomes the picture that is read: levelled, its perspective undone,
// cut to the print with a margin, and scaled so its characters are about `doel` pixels
// high. `na` maps the photo's pixels onto the picture's.
struct Regtrekking {
    Homografie na;
    QSize grootte;
    double hoogte = 0; // of the characters in the picture
};
// Only turned when `perspektief` is off, or when the lines and margins do not tell a
// perspective that can be trusted. None when the photo shows too little print.
std::optional<Regtrekking> regtrek(const Ontleding &o, double doel, int langste, bool perspektief);

// The picture `grootte` whose pixel (u, v) is the photo's at na⁻¹(u, v); white beyond it.
QImage trek(const QImage &grys, const Homografie &na, QSize grootte);

} // namespace brenvala::linux_host::fotoleser
