/*
 * Defines the shell's log category; debug messages are off by default.
 */
#include "shell/Logboek.h"

Q_LOGGING_CATEGORY(lcSkil, "brenvala.skil", QtInfoMsg)
