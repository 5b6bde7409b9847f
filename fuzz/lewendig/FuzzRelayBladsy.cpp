// Arbitrary bytes as a relay page (status 200) and as the envelopes a page carries: the
// reader never moves past what the page proves, and every envelope either opens or not.
#include "core/lewendig/LewendigKlient.h"
#include "core/lewendig/Omslag.h"
#include "core/lewendig/TafelSleutels.h"

#include <cstdint>
#include <cstdlib>

using namespace brenvala;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString token = QStringLiteral("Z2FzaGVlci10b2tlbi12aXItZGllLWZ1enotdGVpa2V");
    static const TafelSleutels s(QByteArray(32, 7), TafelSleutels::idVir(token));
    static const QByteArray publiek = QByteArray(32, 9);
    const QString teks = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qint64 na = size > 0 ? data[0] : 0;

    const LewendigKlient::Bladsy p = LewendigKlient::leesBladsy(s, na, 200, teks);
    if (p.status != 200 && p.status != 0)
        std::abort();
    if (p.status == 0 && (p.tot != na || p.laaste != na || !p.boodskappe.isEmpty()))
        std::abort();
    if (p.tot > p.laaste)
        std::abort();

    if (const auto o = Omslag::oop(teks)) {
        if (Omslag::oop(Omslag::toe(o->first, o->second)) != o)
            std::abort();
    }
    // Whatever these answer, they must answer.
    (void)Omslag::nagaan(publiek, s.id(), teks);
    (void)s.maakOop(teks, u"g");
    Omslag::kode(teks);
    return 0;
}
