#include "platform/linux/fotoleser/Lees.h"

#include "platform/linux/fotoleser/Voorbereiding.h"

#include <QLoggingCategory>

#include <cmath>
#include <exception>
#include <limits>
#include <new>

Q_LOGGING_CATEGORY(lcStrokie, "brenvala.fotoleser", QtInfoMsg)

namespace brenvala::linux_host::fotoleser {

namespace {

qint32 terug(int v, double skaal, int oorsprong)
{
    const double d = std::floor(double(v) / skaal) + oorsprong;
    if (!(d == d))
        return 0;
    if (d >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (d <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(d);
}

struct Ooppak {
    QImage operator()(const GeenFoto &) const { throw LeesFout{leesFoute::geenFoto()}; }
    QImage operator()(const QString &pad) const { return leesLeer(pad); }
    QImage operator()(const QImage &beeld) const { return beeld; }
};

} // namespace

QList<OcrLine> herkenFoto(const Foto &foto, Herkenner &herkenner)
{
    const QImage beeld = std::visit(Ooppak{}, foto);
    const Voorbereid v = voorberei(beeld);
    QList<OcrLine> lyne = herkenner.herken(v.grys);
    for (OcrLine &l : lyne) {
        l.left = terug(l.left, v.skaal, v.oorsprong.x());
        l.top = terug(l.top, v.skaal, v.oorsprong.y());
        l.right = terug(l.right, v.skaal, v.oorsprong.x());
        l.bottom = terug(l.bottom, v.skaal, v.oorsprong.y());
    }
    return lyne;
}

LeesUitslag leesFoto(const Foto &foto, Herkenner &herkenner)
{
    try {
        return ReceiptParser::parse(herkenFoto(foto, herkenner));
    } catch (const LeesFout &f) {
        qCDebug(lcStrokie) << "reading failed:" << f.boodskap;
        return f;
    } catch (const std::bad_alloc &) {
        qCDebug(lcStrokie) << "reading failed: out of memory";
        return LeesFout{leesFoute::kanNieOopmaak()};
    } catch (const std::exception &e) {
        // The parser's number errors and anything a library throws; no recognised text
        // is in these messages.
        qCDebug(lcStrokie) << "reading failed:" << e.what();
        return LeesFout{leesFoute::herkenningMisluk()};
    } catch (...) {
        qCDebug(lcStrokie) << "reading failed: unknown exception";
        return LeesFout{leesFoute::herkenningMisluk()};
    }
}

} // namespace brenvala::linux_host::fotoleser
