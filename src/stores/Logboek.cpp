/*
 * Defines the stores' logging category; debug messages stay off unless logging rules enable them.
 */
#include "stores/Logboek.h"

Q_LOGGING_CATEGORY(lcStoor, "brenvala.stoor", QtInfoMsg)
