#pragma once

#include <QLoggingCategory>

// The stores' category: failed writes and values that could not be read.
Q_DECLARE_LOGGING_CATEGORY(lcStoor)
