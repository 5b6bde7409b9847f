/*
 * Measures how well receipt pictures are read, by scoring each result against the contents known
 * beforehand. The cases come from a folder through `gevalleIn`, or from a caller who fills in a
 * path, bytes or a function that makes them. `tel` shares them out over threads, `telEen` reads
 * and times one, and `beoordeel` scores what came out. Where the true printed lines are known,
 * `plafon` runs the parser on those lines alone, which gives a ceiling free of recognition errors.
 * `tel` then adds up the scores on the calling thread, and `verslag` turns them into a text table.
 */
#include "platform/linux/fotoleser/Telling.h"

#include "platform/linux/fotoleser/Begroting.h"
#include "platform/linux/fotoleser/Lees.h"
#include "platform/linux/fotoleser/Voorbereiding.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

namespace brenvala::linux_host::fotoleser {

namespace {

// Folds case and collapses blanks, so that neither counts as a difference between names.
QString gewoon(const QString &s)
{
    return s.simplified().toCaseFolded();
}

// Edit distance (insert, delete or replace one UTF-16 unit, each costing 1), kept in two rows
// instead of a full table. For "melk" and "mella" it is 2: k becomes l, and an a is added.
int afstand(const QString &a, const QString &b)
{
    std::vector<int> vorige(size_t(b.size()) + 1), ry(size_t(b.size()) + 1);
    std::iota(vorige.begin(), vorige.end(), 0);
    for (qsizetype i = 0; i < a.size(); ++i) {
        ry[0] = int(i) + 1;
        for (qsizetype j = 0; j < b.size(); ++j)
            ry[size_t(j) + 1] = std::min(
                {vorige[size_t(j) + 1] + 1, ry[size_t(j)] + 1, vorige[size_t(j)] + (a[i] == b[j] ? 0 : 1)});
        std::swap(vorige, ry);
    }
    // After the swap the last finished row is in `vorige`. With an empty `a` it is still the
    // starting row, which gives the length of `b`.
    return vorige[size_t(b.size())];
}

// The dash keeps a zero `b` out of the division; 45 of 50 gives "90 %".
QString persent(qsizetype a, qsizetype b)
{
    return b == 0 ? QStringLiteral("—") : QStringLiteral("%1 %").arg(100.0 * double(a) / double(b), 0, 'f', 0);
}

} // namespace

// Missing fields fall back quietly: a quantity to 1, amounts to 0, and a receipt without
// `amounts_have_decimals` counts as having them, so it is not set apart.
Waarheid leesWaarheid(const QJsonObject &o)
{
    Waarheid w;
    const QJsonArray items = o.value(QStringLiteral("items")).toArray();
    for (const auto &i : items) {
        const QJsonObject item = i.toObject();
        w.items.append(BillItem{item.value(QStringLiteral("name")).toString(),
                                qint64(item.value(QStringLiteral("cents")).toDouble()),
                                qint32(item.value(QStringLiteral("qty")).toInt(1)), false});
    }
    w.totaal = qint64(o.value(QStringLiteral("total_cents")).toDouble());
    const QJsonArray lyne = o.value(QStringLiteral("lines")).toArray();
    for (const auto &l : lyne)
        w.lyne << l.toString();
    w.apart = !o.value(QStringLiteral("amounts_have_decimals")).toBool(true);
    return w;
}

bool naamGelyk(const QString &a, const QString &b)
{
    const QString x = gewoon(a), y = gewoon(b);
    // Two edits are always allowed, more only from 15 characters on: the whole-number division
    // gives 14 / 5 = 2, 15 / 5 = 3 and 20 / 5 = 4.
    return afstand(x, y) <= std::max<qsizetype>(2, std::max(x.size(), y.size()) / 5);
}

Punte beoordeel(const ParsedReceipt &r, const Waarheid &w)
{
    Punte p;
    p.uit = r.items.size();
    QList<qint64> uit, verwag;
    for (const auto &i : r.items)
        uit << i.cents;
    for (const auto &i : w.items)
        verwag << i.cents;
    // The lists are compared in order, so the same amounts in another sequence are not exact.
    p.presies = uit == verwag;
    p.som = !uit.isEmpty() && std::accumulate(uit.begin(), uit.end(), qint64(0)) == w.totaal;
    p.totaal = r.totalCents == w.totaal;
    // Each match uses up one known amount, so repeats count only as often as they are known: 250,
    // 250, 400 known and 250, 400, 400 read gives 2.
    QList<qint64> oor = verwag;
    for (qint64 c : uit)
        if (oor.removeOne(c))
            ++p.bedrae;
    // Pairs: each known item takes the first read one with its amount and name.
    std::vector<bool> gebruik(size_t(r.items.size()), false);
    for (const BillItem &v : w.items) {
        for (qsizetype j = 0; j < r.items.size(); ++j) {
            const BillItem &g = r.items[j];
            if (gebruik[size_t(j)] || g.cents != v.cents || !naamGelyk(g.name, v.name))
                continue;
            // A read item serves one known item only; two equal known items need two read ones.
            // Quantities are compared within pairs, so `hoeveelheid` never exceeds `pare`.
            gebruik[size_t(j)] = true;
            ++p.pare;
            p.hoeveelheid += g.qty == v.qty;
            break;
        }
    }
    return p;
}

ParsedReceipt plafon(const QStringList &lyne)
{
    // Each printed line as a line reader gives it: its words, one blank between them.
    QList<OcrLine> kaste;
    for (qsizetype i = 0; i < lyne.size(); ++i) {
        const QString teks = lyne[i].simplified();
        if (!teks.isEmpty())
            kaste.append(OcrLine{teks, 0, qint32(i) * 40, qint32(teks.size()) * 12, qint32(i) * 40 + 30});
    }
    return ReceiptParser::parse(kaste);
}

// `v` is the number of known items. The yes/no scores add 0 or 1, so their sums count receipts,
// not items.
void Som::tel(const Punte &p, qsizetype v)
{
    ++bonne;
    verwag += v;
    uit += p.uit;
    bedrae += p.bedrae;
    pare += p.pare;
    hoeveelheid += p.hoeveelheid;
    totaal += p.totaal;
    som += p.som;
    presies += p.presies;
}

QList<Geval> gevalleIn(const QString &gidsPad)
{
    const QDir gids(gidsPad);
    QList<Geval> gevalle;
    for (const QString &w : gids.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(gids.filePath(w));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Text that is not valid JSON gives an empty object, which the test for `items` below then
        // skips.
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        const QString stam = w.chopped(5);
        QString prent;
        // The first ending found wins when several pictures share a name.
        for (const char *agter : {".jpg", ".jpeg", ".png", ".webp", ".bmp"}) {
            if (gids.exists(stam + QLatin1String(agter))) {
                prent = gids.filePath(stam + QLatin1String(agter));
                break;
            }
        }
        if (prent.isEmpty() || !o.contains(QStringLiteral("items")))
            continue;
        gevalle.append(Geval{stam, prent, {}, {}, leesWaarheid(o)});
    }
    if (gevalle.isEmpty())
        throw std::runtime_error("no receipt pictures with truth files in " + gidsPad.toStdString());
    return gevalle;
}

namespace {

BonTelling telEen(const Geval &g, Herkenner &herkenner, const Opstel &opstel)
{
    BonTelling b;
    b.naam = g.naam;
    b.apart = g.waarheid.apart;
    // Set before reading, so a picture that fails still weighs with all its known items.
    b.verwag = g.waarheid.items.size();

    // Made before the clock is first read, so that the making is not counted as reading time.
    const QByteArray gemaak = g.maak ? g.maak() : QByteArray();
    const qint64 begin = draadTyd();
    const Begroting begroting(opstel.begroting > 0 ? opstel.begroting : Begroting::ONBEPERK);
    LeesUitslag u = LeesFout{leesFoute::kanNieOopmaak()};
    if (!g.pad.isEmpty()) {
        u = leesFoto(Foto(g.pad), herkenner, opstel.stappe, begroting);
    } else {
        // A `LeesFout` thrown here becomes this picture's result; let through, it would end the
        // whole run in `tel`.
        try {
            u = leesFoto(Foto(leesData(g.maak ? gemaak : g.data)), herkenner, opstel.stappe, begroting);
        } catch (const LeesFout &f) {
            u = f;
        }
    }
    b.ms = draadTyd() - begin;
    if (const auto *r = std::get_if<ParsedReceipt>(&u)) {
        b.gelees = true;
        b.leser = beoordeel(*r, g.waarheid);
    }
    if (!g.waarheid.lyne.isEmpty())
        b.plafon = beoordeel(plafon(g.waarheid.lyne), g.waarheid);
    return b;
}

} // namespace

Telling tel(const QList<Geval> &gevalle, const MaakHerkenner &maak, const Opstel &opstel)
{
    std::vector<BonTelling> bonne(size_t(gevalle.size()));
    std::atomic<qsizetype> volgende{0};
    std::mutex fout;
    std::exception_ptr eerste;
    const auto werk = [&] {
        try {
            const std::unique_ptr<Herkenner> herkenner = maak();
            // The atomic counter hands each index to one thread, so the results need no lock and
            // keep the order of the cases.
            for (qsizetype i; (i = volgende++) < gevalle.size();)
                bonne[size_t(i)] = telEen(gevalle[i], *herkenner, opstel);
        } catch (...) {
            const std::lock_guard slot(fout);
            if (!eerste)
                eerste = std::current_exception();
            // Pushes the counter to the end: the other threads finish the case in hand and take no
            // more.
            volgende = gevalle.size();
        }
    };
    const int n = int(std::clamp<qsizetype>(opstel.drade, 1, std::max<qsizetype>(1, gevalle.size())));
    if (n == 1) {
        werk();
    } else {
        std::vector<std::thread> poel;
        poel.reserve(size_t(n));
        for (int i = 0; i < n; ++i)
            poel.emplace_back(werk);
        // Only after joining may `eerste` and `bonne` be read without the lock.
        for (std::thread &d : poel)
            d.join();
    }
    if (eerste)
        std::rethrow_exception(eerste);

    Telling t;
    for (BonTelling &b : bonne) {
        t.tye << b.ms;
        // Receipts set apart get their row and time but stay out of the sums. `leserMetLyne`
        // repeats the reader's score for just the receipts with a ceiling, so that the two are
        // compared over the same ones.
        if (!b.apart) {
            t.leser.tel(b.leser, b.verwag);
            if (b.plafon) {
                t.plafon.tel(*b.plafon, b.verwag);
                t.leserMetLyne.tel(b.leser, b.verwag);
            }
        }
        t.bonne << std::move(b);
    }
    return t;
}

QString verslag(const Telling &t)
{
    QString s;
    const bool plafon = t.plafon.bonne > 0;
    s += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
             .arg(QStringLiteral("receipt"), -40)
             .arg(QStringLiteral("known"), 5)
             .arg(QStringLiteral("read"), 5)
             .arg(QStringLiteral("amnt"), 5)
             .arg(QStringLiteral("pair"), 5)
             .arg(QStringLiteral("qty"), 5)
             .arg(QStringLiteral("total"), 5)
             .arg(QStringLiteral("sum"), 4)
             .arg(QStringLiteral("ms"), 6);
    if (plafon)
        s += QStringLiteral("   ceiling: amnt pair qty total sum");
    s += QLatin1Char('\n');
    const auto jn = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
    for (const auto &b : t.bonne) {
        s += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                 .arg(b.naam, -40)
                 .arg(b.verwag, 5)
                 .arg(b.leser.uit, 5)
                 .arg(b.leser.bedrae, 5)
                 .arg(b.leser.pare, 5)
                 .arg(b.leser.hoeveelheid, 5)
                 .arg(jn(b.leser.totaal), 5)
                 .arg(jn(b.leser.som), 4)
                 .arg(b.ms, 6);
        if (b.plafon)
            s += QStringLiteral("            %1 %2 %3 %4 %5")
                     .arg(b.plafon->bedrae, 4)
                     .arg(b.plafon->pare, 4)
                     .arg(b.plafon->hoeveelheid, 3)
                     .arg(jn(b.plafon->totaal), 5)
                     .arg(jn(b.plafon->som), 3);
        if (b.apart)
            s += QStringLiteral("  (no decimals: apart)");
        else if (!b.gelees)
            s += QStringLiteral("  (failed)");
        s += QLatin1Char('\n');
    }
    // One total line: what was found of what was known, over how many receipts.
    const auto somReel = [](const QString &wie, const Som &g) {
        // Each `arg` fills all places of the lowest number left, so the receipt count is given
        // once for the three `%2`.
        return QStringLiteral("%1, %2 receipts: amounts %3/%4, name + amount %5, quantity %6, total %7/%2, "
                              "summed to the total %8/%2")
            .arg(wie)
            .arg(g.bonne)
            .arg(g.bedrae)
            .arg(g.verwag)
            .arg(g.pare)
            .arg(g.hoeveelheid)
            .arg(g.totaal)
            .arg(g.som);
    };
    s += somReel(QStringLiteral("reader"), t.leser)
        + QStringLiteral(", exact %1/%2\n").arg(t.leser.presies).arg(t.leser.bonne);
    if (plafon) {
        const Som &p = t.plafon;
        const Som &m = t.leserMetLyne;
        s += somReel(QStringLiteral("ceiling"), p) + QLatin1Char('\n');
        s += QStringLiteral("reader / ceiling: amounts %1, name + amount %2, quantity %3, total %4, summed %5\n")
                 .arg(persent(m.bedrae, p.bedrae), persent(m.pare, p.pare), persent(m.hoeveelheid, p.hoeveelheid),
                      persent(m.totaal, p.totaal), persent(m.som, p.som));
    }
    if (!t.tye.isEmpty()) {
        QList<qint64> tye = t.tye;
        std::sort(tye.begin(), tye.end());
        s += QStringLiteral("processor time per picture: median %1 ms, slowest %2 ms, all %3 s\n")
                 .arg(tye[tye.size() / 2])
                 .arg(tye.last())
                 .arg(double(std::accumulate(tye.begin(), tye.end(), qint64(0))) / 1000.0, 0, 'f', 1);
    }
    return s;
}

} // namespace brenvala::linux_host::fotoleser
