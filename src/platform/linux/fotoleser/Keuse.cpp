#include "platform/linux/fotoleser/Keuse.h"

#include "platform/linux/fotoleser/Lees.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <exception>
#include <numeric>
#include <vector>

namespace brenvala::linux_host::fotoleser {

namespace {

// What the parser makes of one line by itself: an item, a total, or nothing. A line
// the parser skips may still print a subtotal, which the items can be checked against.
struct Uitkoms {
    enum Soort { Niks, Item, Totaal, Subtotaal } soort = Niks;
    qint64 sent = 0;

    friend bool operator==(const Uitkoms &, const Uitkoms &) = default;
};

// A line that names a total of some kind (a subtotal too) and ends in an amount.
std::optional<qint64> somReel(const QString &teks)
{
    static const QRegularExpression woord(QStringLiteral("tota|amount due|te betaal|balance due"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bedrag(
        QStringLiteral("(?<![\\d.,])(\\d{1,3}(?:[,.]\\d{3})+|\\d+)[.,](\\d{2})\\s*[A-Za-z*#]{0,2}\\s*$"));
    if (!woord.match(teks).hasMatch())
        return std::nullopt;
    const QRegularExpressionMatch m = bedrag.match(teks);
    if (!m.hasMatch())
        return std::nullopt;
    QString heel = m.captured(1);
    heel.remove(QLatin1Char(',')).remove(QLatin1Char('.'));
    bool goed = false;
    const qint64 rande = heel.toLongLong(&goed);
    if (!goed || heel.size() > 12)
        return std::nullopt;
    return rande * 100 + m.captured(2).toLongLong();
}

Uitkoms uitkoms(const QString &teks)
{
    try {
        const ParsedReceipt r = ReceiptParser::parseRows({teks});
        if (!r.items.isEmpty())
            return {Uitkoms::Item, r.items[0].cents};
        if (r.totalCents)
            return {Uitkoms::Totaal, *r.totalCents};
    } catch (const std::exception &) {
        // A price too long for cents: nothing, as the whole parse would fail on it.
    }
    if (const auto s = somReel(teks))
        return {Uitkoms::Subtotaal, *s};
    return {};
}

bool isTotaal(const Uitkoms &u)
{
    return u.soort == Uitkoms::Totaal || u.soort == Uitkoms::Subtotaal;
}

// One reading's version of one line.
struct Opsie {
    Ry ry;
    Uitkoms u;
};

// One printed line and its versions; `keuse` is the one taken, -1 none (a line the
// best reading did not find).
struct Plek {
    QList<Opsie> opsies;
    int keuse = -1;
    const Uitkoms *u() const { return keuse < 0 ? nullptr : &opsies[keuse].u; }
};

// The items and whether those above a printed total add up to it: what the slip itself
// lets a reading be checked by (tax summaries and the like below the total, which a
// parser takes for items, left out of the check).
struct Stand {
    qsizetype items = 0;
    bool klop = false;
};

template <typename Kies>
Stand stand(const QList<Plek> &plekke, Kies keuse)
{
    Stand s;
    qint64 som = 0;
    for (qsizetype i = 0; i < plekke.size(); ++i) {
        const int k = keuse(i);
        if (k < 0)
            continue;
        const Uitkoms &u = plekke[i].opsies[k].u;
        if (u.soort == Uitkoms::Item) {
            som += u.sent;
            ++s.items;
        } else if (isTotaal(u) && s.items > 0 && u.sent == som) {
            s.klop = true;
        }
    }
    return s;
}

bool naby(const OcrLine &a, const OcrLine &b)
{
    return 0.6 * std::min(a.height(), b.height()) > std::abs(double(a.centerY() - b.centerY()));
}

} // namespace

Lesing lesingVan(const QList<OcrLine> &lyne, const QList<double> &sekerheid)
{
    std::vector<qsizetype> orde(size_t(lyne.size()));
    std::iota(orde.begin(), orde.end(), 0);
    std::stable_sort(orde.begin(), orde.end(),
                     [&](qsizetype a, qsizetype b) { return lyne[a].centerY() < lyne[b].centerY(); });
    // As the parser groups them: each box to the first line whose first box it lies
    // level with.
    std::vector<std::vector<qsizetype>> rye;
    for (const qsizetype i : orde) {
        auto ry = std::find_if(rye.begin(), rye.end(), [&](const auto &r) { return naby(lyne[r.front()], lyne[i]); });
        if (ry == rye.end())
            rye.push_back({i});
        else
            ry->push_back(i);
    }
    Lesing uit;
    for (std::vector<qsizetype> &r : rye) {
        const OcrLine &eerste = lyne[r.front()];
        std::stable_sort(r.begin(), r.end(), [&](qsizetype a, qsizetype b) { return lyne[a].left < lyne[b].left; });
        Ry ry{OcrLine{{}, eerste.left, eerste.top, eerste.right, eerste.bottom}, 0};
        QStringList deel;
        double tekens = 0, seker = 0;
        for (const qsizetype i : r) {
            const QString t = lyne[i].text.trimmed();
            deel << t;
            ry.kas.left = std::min(ry.kas.left, lyne[i].left);
            ry.kas.right = std::max(ry.kas.right, lyne[i].right);
            tekens += double(t.size());
            seker += double(t.size()) * sekerheid.value(i);
        }
        ry.kas.text = deel.join(QStringLiteral("  "));
        ry.sekerheid = tekens > 0 ? seker / tekens : 0.0;
        uit.append(ry);
    }
    return uit;
}

Lesing lesingVan(const QList<HerkendeWoord> &woorde)
{
    QList<double> sekerheid;
    for (qsizetype i = 0; i < woorde.size();) {
        double tekens = 0, seker = 0;
        const int reel = woorde[i].reel;
        for (; i < woorde.size() && woorde[i].reel == reel; ++i) {
            const auto n = double(std::count_if(woorde[i].teks.begin(), woorde[i].teks.end(),
                                                [](QChar c) { return c.isLetterOrNumber(); }));
            tekens += n;
            seker += n * woorde[i].vertroue;
        }
        sekerheid << (tekens > 0 ? seker / tekens : 0.0);
    }
    return lesingVan(fotoleser::lyneVan(woorde), sekerheid);
}

QList<OcrLine> lyneVan(const Lesing &lesing)
{
    QList<OcrLine> uit;
    for (const Ry &r : lesing)
        uit.append(r.kas);
    return uit;
}

bool Steun::beterAs(const Steun &ander) const
{
    if (somKlop != ander.somKlop)
        return somKlop;
    if (bedrae != ander.bedrae)
        return bedrae > ander.bedrae;
    return totaal && !ander.totaal;
}

Steun steun(const Lesing &lesing)
{
    QList<Plek> plekke;
    for (const Ry &r : lesing)
        plekke.append(Plek{{Opsie{r, uitkoms(r.kas.text)}}, 0});
    const Stand s = stand(plekke, [](qsizetype) { return 0; });
    Steun st;
    st.somKlop = s.klop;
    st.totaal = std::any_of(plekke.begin(), plekke.end(),
                            [](const Plek &p) { return p.opsies[0].u.soort == Uitkoms::Totaal; });
    st.bedrae = s.items;
    return st;
}

Lesing kies(const QList<Lesing> &lesings)
{
    if (lesings.isEmpty())
        return {};
    qsizetype beste = 0;
    std::vector<Steun> steune;
    for (const Lesing &l : lesings)
        steune.push_back(steun(l));
    for (qsizetype i = 1; i < lesings.size(); ++i)
        if (steune[size_t(i)].beterAs(steune[size_t(beste)]))
            beste = i;
    if (lesings.size() == 1)
        return lesings[0];

    // The best reading's lines, each with the other readings' versions of it; lines only
    // the others found join in their place.
    QList<Plek> plekke;
    for (const Ry &r : lesings[beste])
        plekke.append(Plek{{Opsie{r, uitkoms(r.kas.text)}}, 0});
    for (qsizetype k = 0; k < lesings.size(); ++k) {
        if (k == beste)
            continue;
        for (const Ry &r : lesings[k]) {
            qsizetype by = -1;
            int afstand = 0;
            for (qsizetype i = 0; i < plekke.size(); ++i) {
                const OcrLine &kas = plekke[i].opsies[0].ry.kas;
                const int d = std::abs(kas.centerY() - r.kas.centerY());
                if (naby(kas, r.kas) && (by < 0 || d < afstand)) {
                    by = i;
                    afstand = d;
                }
            }
            if (by < 0) {
                const auto plek = std::find_if(plekke.cbegin(), plekke.cend(), [&](const Plek &p) {
                    return p.opsies[0].ry.kas.centerY() > r.kas.centerY();
                });
                plekke.insert(plek, Plek{{Opsie{r, uitkoms(r.kas.text)}}, -1});
                continue;
            }
            QList<Opsie> &opsies = plekke[by].opsies;
            if (std::none_of(opsies.begin(), opsies.end(), [&](const Opsie &o) { return o.ry.kas.text == r.kas.text; }))
                opsies.append(Opsie{r, uitkoms(r.kas.text)});
        }
    }

    // More amounts: where the line gives none, a version that gives one, the surest.
    for (Plek &p : plekke) {
        if (p.u() && p.u()->soort != Uitkoms::Niks)
            continue;
        for (int i = 0; i < int(p.opsies.size()); ++i) {
            const Opsie &o = p.opsies[i];
            if (o.u.soort != Uitkoms::Item && o.u.soort != Uitkoms::Totaal)
                continue;
            if (!p.u() || p.u()->soort == Uitkoms::Niks || o.ry.sekerheid > p.opsies[p.keuse].ry.sekerheid)
                p.keuse = i;
        }
    }

    // Items that do not add up to a printed total: other versions of one or two lines
    // that make them, an amount for an amount or for a total, never an amount dropped.
    const auto huidig = [&](qsizetype i) { return plekke[i].keuse; };
    if (!stand(plekke, huidig).klop) {
        struct Wissel {
            qsizetype plek;
            int opsie;
        };
        std::vector<Wissel> wissels;
        for (qsizetype i = 0; i < plekke.size(); ++i) {
            const Uitkoms *nou = plekke[i].u();
            if (!nou || nou->soort == Uitkoms::Niks)
                continue;
            for (int o = 0; o < int(plekke[i].opsies.size()); ++o) {
                const Uitkoms &u = plekke[i].opsies[o].u;
                if (o == plekke[i].keuse || u == *nou || u.soort == Uitkoms::Niks)
                    continue;
                if (nou->soort != Uitkoms::Item && u.soort == Uitkoms::Item)
                    continue;
                wissels.push_back({i, o});
            }
        }
        const auto seker = [&](const Wissel &w) { return plekke[w.plek].opsies[w.opsie].ry.sekerheid; };
        // One line first, the surest that makes the sum; two only where one does not.
        std::vector<Wissel> gevind;
        double besteSeker = -1;
        for (const Wissel &wa : wissels) {
            const auto een = [&](qsizetype i) { return i == wa.plek ? wa.opsie : plekke[i].keuse; };
            if (seker(wa) > besteSeker && stand(plekke, een).klop) {
                gevind = {wa};
                besteSeker = seker(wa);
            }
        }
        for (size_t a = 0; gevind.empty() && a < wissels.size(); ++a) {
            for (size_t b = a + 1; b < wissels.size(); ++b) {
                const Wissel wa = wissels[a], wb = wissels[b];
                if (wa.plek == wb.plek)
                    continue;
                const auto twee = [&](qsizetype i) {
                    return i == wa.plek ? wa.opsie : i == wb.plek ? wb.opsie : plekke[i].keuse;
                };
                const double s = (seker(wa) + seker(wb)) / 2;
                if (s > besteSeker && stand(plekke, twee).klop) {
                    gevind = {wa, wb};
                    besteSeker = s;
                }
            }
        }
        for (const Wissel &w : gevind)
            plekke[w.plek].keuse = w.opsie;
    }

    Lesing uit;
    for (const Plek &p : plekke)
        if (p.keuse >= 0)
            uit.append(p.opsies[p.keuse].ry);
    return uit;
}

} // namespace brenvala::linux_host::fotoleser
