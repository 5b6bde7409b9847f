#pragma once

#include <QLoggingCategory>

// The desktop host's log (start-up and the composition root): what a developer needs
// to follow a failure, never a token, a code, a name or an amount.
Q_DECLARE_LOGGING_CATEGORY(lcHost)
