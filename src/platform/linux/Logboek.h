#pragma once

#include <QLoggingCategory>

// The Linux platform layer's category (preference files, secrets, device services).
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
