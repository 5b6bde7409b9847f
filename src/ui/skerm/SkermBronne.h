#pragma once

#include "shell/Roetes.h"

class QObject;

namespace brenvala {
class AppBeheer;
class HistoryStore;
class ProfielStore;
class SplitStore;
class StrokieLeser;
class Toestel;
} // namespace brenvala

namespace brenvala::ui::skerm {

// What a screen's model may draw on: the shell's parts (through `beheer`), the stores
// and the device services. All outlive every screen.
struct SkermBronne {
    AppBeheer &beheer;
    Toestel &toestel;
    SplitStore &split;
    HistoryStore &history;
    ProfielStore &profiel;
    // The receipt-photo reader, owned beside the split store; none: the photo buttons do nothing.
    StrokieLeser *strokieLeser = nullptr;
};

// A screen's factory: the model of a page showing `roete`, made from `bronne`, wired to
// the shell and owned by `ouer` (the page). Each lives beside its model, in the
// screen's folder; the route table names it in the screen's row.
using SkermFabriek = QObject *(*)(const SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);

} // namespace brenvala::ui::skerm
