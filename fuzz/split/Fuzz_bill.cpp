/*
 * Feeds arbitrary text to the bill decoder and traps when a decoded bill breaks a limit. Bills
 * decoded without the plaaslik flag are then also settled with made-up claims, to check that the
 * money adds up. Text the decoder rejects ends the run without a finding.
 */
#include "FuzzInvoer.h"

#include "core/split/Settle.h"

using namespace brenvala;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzInvoer in = fuzzInvoer(data, size, Codec::BILL_PREFIX);
    const auto b = Codec::decodeBill(in.teks, in.plaaslik);
    if (!b)
        return 0;
    FUZZ_EIS(b->tipBp >= 0 && b->tipBp <= 10000 && b->vatBp >= 0 && b->vatBp <= 5000);
    FUZZ_EIS(b->hostName.size() <= Codec::MAX_NAAM && b->betaalInfo.size() <= 10);
    FUZZ_EIS(b->lewendig.isEmpty() || Codec::isGeheim(b->lewendig));
    for (const auto &i : b->items) {
        FUZZ_EIS(i.name.size() <= Codec::MAX_NAAM && i.qty >= 1 && i.qty <= 999);
        FUZZ_EIS(!i.almal || i.cents > 0);
        // The bounds on amounts and item count, and the non-negative total, are required only
        // without the plaaslik flag.
        FUZZ_EIS(in.plaaslik || (i.cents >= -Codec::MAX_CENTS && i.cents <= Codec::MAX_CENTS));
    }
    FUZZ_EIS(in.plaaslik || (b->items.size() <= Codec::MAX_ITEMS && b->totalCents() >= 0));
    (void)b->kiesbaar();
    (void)b->afslagCents();
    (void)Codec::encodeBill(*b);

    // A received bill always settles: three people pick by the unit, whole, and nothing.
    if (!in.plaaslik) {
        Claim eenhede{b->sessionId, QStringLiteral("A"), {}, {}, {}};
        Claim heel{b->sessionId, QStringLiteral("B"), {}, {}, {}};
        // A asks for 1 + id % 3 units, so 2 of id 4, and B takes the odd ids whole, which makes
        // both claim the same odd items.
        for (const qint32 id : b->kiesbaar()) {
            eenhede.itemIds.insert(id);
            eenhede.aantal[id] = 1 + id % 3;
            if (id % 2)
                heel.itemIds.insert(id);
        }
        const QList<Claim> claims{eenhede, heel, Claim{b->sessionId, QStringLiteral("C"), {}, {}, {}}};
        try {
            const Settlement s = Settle::settle(*b, claims, b->tipBp, RoundTo::R5, true, b->vatBp, b->vatInclusive,
                                                false);
            qint64 som = 0;
            for (const auto &p : s.people)
                som += p.totalCents;
            // The rounded shares must add up to paidCents exactly, while billCents stays the
            // bill's own total.
            FUZZ_EIS(som == s.paidCents && s.billCents == b->totalCents());
            (void)Settle::settle(*b, claims, b->tipBp, RoundTo::NONE, false, b->vatBp, b->vatInclusive, true);
        } catch (...) {
            __builtin_trap();
        }
    }
    return 0;
}
