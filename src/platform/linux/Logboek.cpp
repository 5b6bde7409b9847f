#include "platform/linux/Logboek.h"

Q_LOGGING_CATEGORY(lcPlatform, "brenvala.platform", QtInfoMsg)
