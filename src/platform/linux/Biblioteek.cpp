#include "platform/linux/Biblioteek.h"

#include "platform/linux/Logboek.h"

#include <QLibrary>

namespace brenvala::linux_host {

QFunctionPointer biblioteekFabriek(const char *pad, const char *simbool, const char *wat)
{
    QLibrary biblioteek(QString::fromUtf8(pad));
    biblioteek.setLoadHints(QLibrary::PreventUnloadHint);
    const QFunctionPointer fabriek = biblioteek.resolve(simbool);
    if (!fabriek)
        qCWarning(lcPlatform) << wat << "unavailable:" << biblioteek.errorString();
    return fabriek;
}

} // namespace brenvala::linux_host
