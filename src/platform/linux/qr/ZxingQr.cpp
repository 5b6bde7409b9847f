#include "platform/linux/qr/ZxingQr.h"

#include "platform/linux/Logboek.h"
#include "platform/linux/qr/ZxingKern.h"

namespace brenvala::linux_host {

QImage ZxingQr::qrBeeld(const QString &teks) const
{
    if (teks.isEmpty() || !Qr::pas(teks))
        return {};
    const ZxingKern *kern = zxing();
    if (!kern)
        return {};
    QString fout;
    QImage beeld = kern->skryf(teks, fout);
    // Empty or over-capacity text; the text itself is a code and is not logged.
    if (!fout.isEmpty())
        qCDebug(lcPlatform) << "QR code not drawn:" << fout;
    return beeld;
}

} // namespace brenvala::linux_host
