/*
 * Gives the default download link and judges a typed one by its form alone, without opening it.
 */
#include "AflaaiSkakel.h"

#include "core/platform/WebOorsprong.h"

#include <QRegularExpression>

namespace brenvala::ui::instellings {

QString verstekAflaai()
{
    return webOorsprong().teks();
}

bool geldigeAflaaiSkakel(const QString &teks)
{
    if (teks.isEmpty())
        return true;
    if (teks.size() > 300)
        return false;
    // Anchored, so the whole text must fit, not just a part. The host needs a dot and at least two
    // letters after the last one.
    static const QRegularExpression patroon(
        QRegularExpression::anchoredPattern(QStringLiteral("https://[A-Za-z0-9.-]+\\.[A-Za-z]{2,}(/[^\\s]*)?")));
    return patroon.match(teks).hasMatch();
}

} // namespace brenvala::ui::instellings
