/*
 * Defines the four logging categories with QtInfoMsg as threshold, so debug lines stay off until
 * logging rules enable them.
 */
#include "platform/linux/Logboek.h"

Q_LOGGING_CATEGORY(lcPlatform, "brenvala.platform", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHost, "brenvala.host", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSkerm, "brenvala.skerm", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStrokiePrent, "brenvala.strokieprent", QtInfoMsg)
