#pragma once

#include <QLoggingCategory>

// Categories of the core. Debug lines say what failed and why, never a token, a code,
// a name or an amount. They are off unless asked for, e.g.
// QT_LOGGING_RULES="brenvala.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcKern)
Q_DECLARE_LOGGING_CATEGORY(lcLewendig)
