#pragma once

class QObject;

namespace brenvala::ui {

struct SkermBronne;

namespace oor {

// The models of "oor", "lisensies" and "privaatheid", wired to the shell.
QObject *oorModel(const SkermBronne &bronne, QObject *ouer);
QObject *lisensiesModel(const SkermBronne &bronne, QObject *ouer);
QObject *privaatheidModel(const SkermBronne &bronne, QObject *ouer);

} // namespace oor

} // namespace brenvala::ui
