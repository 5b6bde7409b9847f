#pragma once

#include <QLoggingCategory>

// The shell's log: what a developer needs to follow a failure, never a token, a code,
// a name or an amount.
Q_DECLARE_LOGGING_CATEGORY(lcSkil)
