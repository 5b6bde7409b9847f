#pragma once

#include <QLoggingCategory>

// Categories of the Linux platform layer: preference files, secrets and device services
// (platform), start-up and the composition root (host), the screen-on hold (skerm) and
// the receipt picture (strokieprent). Debug lines say what failed and why, never a token,
// a code, a name or an amount.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
Q_DECLARE_LOGGING_CATEGORY(lcHost)
Q_DECLARE_LOGGING_CATEGORY(lcSkerm)
Q_DECLARE_LOGGING_CATEGORY(lcStrokiePrent)
