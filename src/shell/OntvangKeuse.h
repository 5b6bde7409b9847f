#pragma once

#include <QString>

#include <optional>

namespace brenvala {

class SplitStore;
class Toestel;

// Takes picks in from a pasted, scanned, shared or relayed text: decodes the picks code,
// stores it on the hosted bill and shows one toast for the outcome. True only when the
// picks were added or updated.
bool ontvangKeuse(Toestel &toestel, SplitStore &store, const std::optional<QString> &teks);

} // namespace brenvala
