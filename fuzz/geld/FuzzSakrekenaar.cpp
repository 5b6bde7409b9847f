// Calculator expressions and key sequences of any content: evaluation and editing never
// fail, and every number text reads back as the same number.
#include "core/geld/Sakrekenaar.h"

#include <QString>

#include <cstdint>

using namespace brenvala;
using namespace brenvala::Sakrekenaar;

namespace {

void moet(bool waar)
{
    if (!waar)
        __builtin_trap();
}

void getalTekste(const Uitslag &u)
{
    const auto *g = u.getal();
    if (!g)
        return;
    const QString t = teks(g->waarde);
    mooi(g->waarde);
    const Uitslag weer = bereken(t);
    moet(weer.getal() != nullptr && weer.getal()->waarde == g->waarde.afgerond(6));
    try {
        g->sente();
    } catch (const RekenFout &) {
    }
    moet(getal(g->waarde.plat()) == g->waarde);
}

const QString SLEUTELS[] = {
    QStringLiteral("0"),
    QStringLiteral("1"),
    QStringLiteral("2"),
    QStringLiteral("3"),
    QStringLiteral("4"),
    QStringLiteral("5"),
    QStringLiteral("6"),
    QStringLiteral("7"),
    QStringLiteral("8"),
    QStringLiteral("9"),
    QStringLiteral(","),
    QString(PLUS),
    QString(MINUS),
    QString(MAAL),
    QString(DEEL),
    QStringLiteral("("),
    QStringLiteral(")"),
    QStringLiteral("%"),
    QStringLiteral("\u00B1"),
    QStringLiteral("\u232B"),
    QStringLiteral("AC"),
    QStringLiteral("="),
};
constexpr size_t AANTAL = sizeof(SLEUTELS) / sizeof(SLEUTELS[0]);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const qsizetype rest = static_cast<qsizetype>(size - 1);
    switch (data[0] % 3) {
    case 0: {
        // Free text, with the ASCII stand-ins for the operators mapped to the real ones.
        QString t = QString::fromUtf8(bytes, rest);
        t.replace(u'-', MINUS).replace(u'*', MAAL).replace(u'/', DEEL);
        getalTekste(bereken(t));
        break;
    }
    case 1: {
        // Keypad presses, with a number put in now and then: the text stays within the
        // limit and always evaluates.
        QString u;
        for (qsizetype i = 0; i < rest; ++i) {
            const uint8_t b = data[1 + i];
            if (b >= 250) {
                const Uitslag r = bereken(u);
                if (r.getal())
                    u = voegGetalBy(u, r.getal()->waarde);
            } else {
                const QString voor = u;
                u = druk(u, SLEUTELS[b % AANTAL]);
                moet(u.size() <= MAKS_LENGTE || u.size() <= voor.size());
            }
            const Uitslag r = bereken(u);
            moet(!r.fout() || r.fout()->rede == QStringLiteral("Kan nie deur 0 deel nie"));
            getalTekste(r);
        }
        break;
    }
    default:
        druk(QString::fromUtf8(bytes, rest / 2), QString::fromUtf8(bytes + rest / 2, rest - rest / 2));
        try {
            getal(QString::fromUtf8(bytes, rest));
        } catch (const std::invalid_argument &) {
        } catch (const RekenFout &) {
        }
        break;
    }
    return 0;
}
