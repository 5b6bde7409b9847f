/*
 * Puts a product code into a numbered envelope, adds the host's signature where wanted, and takes
 * both layers off again. On the way out `toe` makes the envelope and `teken` signs it; on the way
 * in `nagaan` checks the signature and returns the envelope that `oop` splits into counter and
 * code. `kode` only strips the layers and checks no signature, so its result does not show who
 * wrote the text.
 */
#include "core/lewendig/Omslag.h"

#include "core/Logboek.h"
#include "core/kripto/Ed25519.h"
#include "core/kripto/Sha256.h"
#include "core/lewendig/TafelSleutels.h"
#include "core/split/B64.h"
#include "core/split/Utf8.h"

#include <QRegularExpression>

namespace brenvala::Omslag {
namespace {

const QRegularExpression &omslagRe()
{
    // With at most 18 digits the counter fits a qint64. The dot also matches line breaks, so a
    // code of several lines is taken whole.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("QZV1:(\\d{1,18}):(.+)")),
                                       QRegularExpression::DotMatchesEverythingOption);
    return re;
}

const QRegularExpression &handtekeningRe()
{
    // 86 base64url characters without padding hold 64 bytes, the length of an Ed25519 signature.
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("QZS1:([A-Za-z0-9_-]{86}):(.+)")),
        QRegularExpression::DotMatchesEverythingOption);
    return re;
}

// The bytes the host signs: the table id binds a signature to its own table.
QByteArray wat(QStringView id, QStringView omslag)
{
    return QByteArray(Etiket::HANDTEKENING) + naUtf8(id) + '/' + naUtf8(omslag);
}

} // namespace

QString toe(qint64 teller, QStringView kode)
{
    QString t = QStringLiteral("QZV1:") + QString::number(teller) + QLatin1Char(':');
    return t.append(kode);
}

std::optional<std::pair<qint64, QString>> oop(QStringView teks)
{
    const auto m = omslagRe().match(teks);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 n = m.capturedView(1).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return std::pair{n, m.captured(2)};
}

QString teken(const QByteArray &saad, const QByteArray &publiek, QStringView id, QStringView omslag)
{
    const QByteArray h = Ed25519::onderteken(saad, wat(id, omslag), publiek);
    QString t = QStringLiteral("QZS1:") + B64::encode(h) + QLatin1Char(':');
    return t.append(omslag);
}

std::optional<QString> nagaan(const QByteArray &publiek, QStringView id, QStringView teks)
{
    const auto m = handtekeningRe().match(teks);
    if (!m.hasMatch())
        return std::nullopt;
    QByteArray h;
    try {
        h = B64::decode(m.capturedView(1));
    } catch (const std::exception &e) {
        qCDebug(lcLewendig) << "signature refused:" << e.what();
        return std::nullopt;
    }
    QString binne = m.captured(2);
    // The signed bytes include the envelope's counter, so a changed number fails here just as a
    // changed code does.
    if (!Ed25519::geldig(publiek, wat(id, binne), h))
        return std::nullopt;
    return binne;
}

QString vingerafdruk(QStringView teks)
{
    return QString::fromLatin1(Sha256::hash(naUtf8(teks)).first(8).toHex());
}

QString kode(const QString &teks)
{
    QString binne = teks;
    // The signature is the outer layer and must come off first: "QZS1:...:QZV1:7:ABC" becomes
    // "QZV1:7:ABC" and then "ABC". If no envelope is found inside, the whole input is returned,
    // wrapper included.
    if (const auto m = handtekeningRe().match(teks); m.hasMatch())
        binne = m.captured(2);
    if (const auto m = omslagRe().match(binne); m.hasMatch())
        return m.captured(2);
    return teks;
}

} // namespace brenvala::Omslag
