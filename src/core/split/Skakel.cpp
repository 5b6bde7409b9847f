/*
 * Builds share links on the current web origin and recognises them again; van and isOns must use
 * the same scheme, host and path.
 */
#include "core/split/Skakel.h"

#include "core/platform/WebOorsprong.h"

namespace brenvala::Skakel {

QString gasheer()
{
    return webOorsprong().gasheerEnPoort();
}

QString van(QStringView kode)
{
    return QStringLiteral("https://") + gasheer() + PAD + QLatin1Char('#') + kode.toString();
}

bool isOns(QStringView uri)
{
    const QString begin = QStringLiteral("https://") + gasheer() + PAD;
    if (!uri.startsWith(begin, Qt::CaseInsensitive))
        return false;
    QStringView rest = uri.sliced(begin.size());
    // Both /t#x and /t/#x pass; /table#x fails because its rest starts with a letter.
    if (rest.startsWith(u'/'))
        rest = rest.sliced(1);
    return rest.startsWith(u'#');
}

} // namespace brenvala::Skakel
