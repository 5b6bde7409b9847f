#include "core/Logboek.h"

Q_LOGGING_CATEGORY(lcKern, "brenvala.kern")
Q_LOGGING_CATEGORY(lcLewendig, "brenvala.lewendig")
