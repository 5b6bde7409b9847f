/*
 * Lets warnings and above through by default; debug lines need a logging rule.
 */
#include "platform/linux/host/Logboek.h"

Q_LOGGING_CATEGORY(lcHost, "brenvala.host", QtWarningMsg)
