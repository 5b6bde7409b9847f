#pragma once

#include <QString>

namespace brenvala {

// A new 6-character id from "ABCDEFGHJKLMNPQRSTUVWXYZ23456789", one secure random byte
// per character; errors of the random source pass through.
QString newSessionId();

} // namespace brenvala
