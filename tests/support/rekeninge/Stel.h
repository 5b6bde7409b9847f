#pragma once

#include "rekeninge/Foto.h"
#include "rekeninge/Rekening.h"

#include <QJsonObject>
#include <QString>

namespace brenvala::test::rekeninge {

// One bill of the generated set and how it is photographed.
struct Geval {
    QString naam;
    Rekening rekening;
    Opname opname;
};

// The set the reader is measured on: bills of both languages, photographed at
// 1200 × 1600 to 3000 × 4000, turned up to 8°, in perspective, in uneven light and shadow,
// blurred, grainy, compressed, faded and crumpled, near and far.
inline constexpr int STEL_GROOTTE = 36;

// Number `nommer` of the set (0 …); the same number gives the same bill and photo.
Geval geval(int nommer);

// What the photo holds, as the scorer reads it: "items" (name, qty, cents), "total_cents"
// and the printed "lines".
QJsonObject waarheid(const Geval &geval);

} // namespace brenvala::test::rekeninge
