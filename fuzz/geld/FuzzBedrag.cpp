// Typed amount text of any content: sanitising, reading and writing amounts never fail and
// keep their promises.
#include "core/geld/Money.h"

#include <QString>

#include <cstdint>
#include <cstring>

using namespace brenvala;

namespace {

void moet(bool waar)
{
    if (!waar)
        __builtin_trap();
}

void toets(const QString &t)
{
    const QString met = Money::sanitizeInput(t, true);
    const QString sonder = Money::sanitizeInput(t, false);
    const qint64 sente = Money::parseToCents(t);
    Money::teVeelSyfers(t);

    moet(Money::sanitizeInput(met, true) == met);
    moet(Money::sanitizeInput(sonder, false) == sonder);
    moet(!sonder.startsWith(QLatin1Char('-')));
    moet(Money::parseToCents(met) == sente);
    moet(sente <= 99999999999 && sente >= -99999999999);
    // The app's own text reads back to the same amount.
    moet(Money::parseToCents(Money::format(sente, true)) == sente);
    moet(Money::parseToCents(Money::format(sente, false)) == sente);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    toets(QString::fromUtf8(bytes, static_cast<qsizetype>(size)));
    // The same bytes as UTF-16, which lets lone surrogates through.
    toets(QString(reinterpret_cast<const QChar *>(data), static_cast<qsizetype>(size / 2)));

    if (size >= 8) {
        qint64 c;
        std::memcpy(&c, data, sizeof c);
        Money::format(c, true);
        Money::format(c, false);
        qint32 bp;
        std::memcpy(&bp, data, sizeof bp);
        Money::formatPercent(bp);
    }
    return 0;
}
