#pragma once

#include <QString>

namespace brenvala::e2e {

// Runs one app instance of the table test (role "gasheer" or "gas") on this process's data
// folder, with the product web origin `oorsprong`; screenshots go to `skote`.
int speelInstansie(int argc, char **argv, const QString &rol, const QString &oorsprong, const QString &skote);

} // namespace brenvala::e2e
