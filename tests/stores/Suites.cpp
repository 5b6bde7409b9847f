#include "Suites.h"

namespace brenvala::test {

QList<std::pair<QString, SuiteMaker>> alleSuites()
{
    return {
        {QStringLiteral("memory"), [] { return std::make_unique<GeheueSuites>(); }},
    };
}

} // namespace brenvala::test
