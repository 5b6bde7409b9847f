/*
 * Defines both logging categories, enabled from info level upwards by default.
 */
#include "core/Logboek.h"

Q_LOGGING_CATEGORY(lcKern, "brenvala.kern", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLewendig, "brenvala.lewendig", QtInfoMsg)
