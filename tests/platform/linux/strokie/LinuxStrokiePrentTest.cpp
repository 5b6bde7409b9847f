/*
 * Checks the receipt picture from layout to finished PNG. Small builders make receipts of chosen
 * sizes, which go to prent for a picture and its list of placed rows, to meet for the height and
 * fitting limits, and to png or teken for encoded bytes. Heights are compared with a separate sum
 * of row heights, so a change in the layout has to be made in both places. Stored text and
 * pictures guard the overall look, and the last tests cover the encoder and the delivery of a
 * drawing made on another thread.
 */
#include "platform/linux/strokie/LinuxStrokiePrent.h"
#include "platform/linux/strokie/Png.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace brenvala;
using brenvala::linux_host::LinuxStrokiePrent;
using namespace std::chrono_literals;

namespace {

// R(612) gives "R 612,00" with a no-break space, so the sign and the number count as one word when
// text is wrapped.
QString R(int rand)
{
    return QStringLiteral("R\u00A0%1,00").arg(rand);
}

// Item prices start at R 10,00 and go up by one, and the total is 100 plus the item count. For 8
// items that is R 108,00, which is not the sum of the items; only the layout matters here.
StrokiePersoon persoon(const QString &naam, int items, bool betaal = false)
{
    StrokiePersoon p{naam, R(100 + items), betaal, {}};
    for (int i = 0; i < items; ++i)
        p.items << QPair<QString, QString>{QStringLiteral("Item %1 \u00F72").arg(i + 1), R(10 + i)};
    return p;
}

// The smallest receipt: no summary rows, people or payment lines, which leaves just the fixed 716
// pixels of height.
Strokie kop()
{
    return Strokie{
        QStringLiteral("Thandi se tafel"), QStringLiteral("7 Maart 2025 · 19:05"), {}, {"Totaal", R(0)}, {}, {}};
}

// The everyday case, with people placed around the limit of 8 item rows: Ben has exactly 8, Cara
// one too many and Dawid none. The last payment line is too long for one row and wraps once.
Strokie klein()
{
    Strokie s = kop();
    s.opsomming = {{"Rekening", R(612)}, {"BTW", R(79)}, {"Brenvala 12,5%", R(76)}};
    s.totaal = {"Totaal", R(767)};
    s.mense = {persoon(QStringLiteral("Ann"), 2, true), persoon(QStringLiteral("Ben"), 8),
               persoon(QStringLiteral("Cara"), 9), persoon(QStringLiteral("Dawid"), 0, true)};
    s.betaal = {QStringLiteral("Betaal aan Thandi"), QStringLiteral("FNB · Rek 62812345678 · Tak 250655"),
                QStringLiteral("Selfoon (PayShap/e-Wallet): 082 123 4567")};
    return s;
}

// Keeps the summary and payment lines of klein but replaces the people. Persons 1, 4, 7 and so on
// are marked paid.
Strokie mense(int n, int items)
{
    Strokie s = klein();
    s.mense.clear();
    for (int i = 0; i < n; ++i)
        s.mense << persoon(QStringLiteral("Persoon %1").arg(i + 1), items, i % 3 == 0);
    return s;
}

// The height as the rows add up: 716 for headings, total, rules and footer alone; 50 per
// summary row; 54 per person row, 26 (6 without item rows) between people, 40 per item
// row and per row of items left out; 60 for the row of people left out; 90 for the
// payment heading and its rule, 44 per payment line and 40 per row a line wraps onto.
int formule(const Strokie &s, int itemGrens, qsizetype mensGrens, int ekstraRye = 0)
{
    // For klein with limits 8 and 4 and one wrapped row: 716 + 150 for the summary, 4 × 54 for the
    // people, 3 × 26 between them, 18 item rows and one row for the rest at 40 each, then 90 + 3 ×
    // 44 + 40 for payment. That makes 2182.
    int h = 716 + 50 * int(s.opsomming.size());
    const qsizetype wys = std::min(mensGrens, s.mense.size());
    for (qsizetype i = 0; i < wys; ++i) {
        const qsizetype items = s.mense[i].items.size();
        h += 54 + (i > 0 ? (itemGrens > 0 ? 26 : 6) : 0) + 40 * int(std::min<qsizetype>(items, itemGrens));
        // A limit of 0 means the item rows are gone altogether, and then no row tells how many
        // were left out.
        if (itemGrens > 0 && items > itemGrens)
            h += 40;
    }
    if (wys < s.mense.size())
        h += 60;
    if (!s.betaal.isEmpty())
        h += 90 + 44 * int(s.betaal.size()) + 40 * ekstraRye;
    return h;
}

QByteArray lees(const QString &naam, const QByteArray &nuut)
{
    QFile f(QStringLiteral(BRENVALA_GOUD) + QLatin1Char('/') + naam);
    // Only when the variable is set is the file opened for writing, which empties it, so a normal
    // run leaves the stored files alone. With it set, the new output replaces the stored one and
    // is read back below; the close is needed before that second open.
    if (qEnvironmentVariableIsSet("BRENVALA_SKRYF_GOUD") && f.open(QIODevice::WriteOnly)) {
        f.write(nuut);
        f.close();
    }
    // A missing file fails the test here and gives empty bytes, so the comparison at the caller
    // fails as well.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << naam.toStdString();
    return f.readAll();
}

// The row texts and positions as lines, for a readable diff.
QByteArray ryeTeks(const QList<LinuxStrokiePrent::Ry> &rye)
{
    QString t;
    for (const auto &r : rye)
        t += QStringLiteral("%1 %2 | %3 | %4\n").arg(r.y).arg(r.x, 0, 'f', 1).arg(r.links, r.regs);
    // One decimal for x keeps tiny differences in text width out of the stored file.
    return t.toUtf8();
}

bool isPng(const QByteArray &grepe)
{
    // Looks only at the eight signature bytes; whether the rest decodes is tested separately.
    return grepe.startsWith("\x89PNG\r\n\x1a\n");
}

// Pixels whose colour differs by more than a little, as a share of all pixels.
double verskil(const QImage &a, const QImage &b)
{
    // Different sizes count as wholly different, which also keeps the loops below inside both
    // pictures. A stored picture that could not be loaded ends up here too.
    if (a.size() != b.size())
        return 1;
    // Both are brought to 32 bits per pixel, so that a scan line can be read as an array of QRgb.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 anders = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(r));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c) {
            // The largest difference of the three channels decides. A pixel that is 20 off in all
            // three does not count, one that is 25 off in a single channel does.
            const int d = std::max({std::abs(qRed(p[c]) - qRed(q[c])), std::abs(qGreen(p[c]) - qGreen(q[c])),
                                    std::abs(qBlue(p[c]) - qBlue(q[c]))});
            anders += d > 24;
        }
    }
    return double(anders) / (double(x.width()) * x.height());
}

TEST(LinuxStrokiePrent, EmptyReceiptGeometry)
{
    Strokie s = kop();
    QList<LinuxStrokiePrent::Ry> rye;
    const QImage beeld = LinuxStrokiePrent::prent(s, Taal::AF, &rye);
    EXPECT_EQ(beeld.size(), QSize(1080, 716));
    QList<double> y;
    for (const auto &r : rye)
        y << r.y;
    // The exact position of every row, including that an empty receipt still has seven of them.
    EXPECT_EQ(y, (QList<double>{246, 288, 326, 396, 424, 472, 534}));
    EXPECT_EQ(rye.back().links, QStringLiteral("Bereken met Brenvala"));
    // Red around the paper, paper inside, the teeth between.
    EXPECT_EQ(beeld.pixel(10, 10), 0xFFE4572E);
    EXPECT_EQ(beeld.pixel(540, 100), 0xFFFBF6EE);
    // Left of the paper, halfway down, the background must show.
    EXPECT_EQ(beeld.pixel(50, 400), 0xFFE4572E);
    EXPECT_EQ(beeld.pixel(84, 62), 0xFFFBF6EE); // tip of the first tooth
    EXPECT_EQ(beeld.pixel(96, 62), 0xFFE4572E); // between two teeth
    // The same distance from the bottom edge as the first tooth has from the top, so the lower
    // teeth mirror the upper ones.
    EXPECT_EQ(beeld.pixel(84, 716 - 62), 0xFFFBF6EE);
}

TEST(LinuxStrokiePrent, HeightsAndFittingSteps)
{
    // One person and 303 payment lines. Neither can be dropped to save room, and the lines alone
    // need more than 13000 pixels, so only the maximum height stops the picture.
    Strokie hoog = mense(1, 0);
    for (int i = 0; i < 300; ++i)
        hoog.betaal << QStringLiteral("Lyn %1").arg(i);
    const struct {
        const char *naam;
        Strokie s;
        int itemGrens;
        qsizetype mensGrens;
        // The formula cannot know text widths, so the number of extra rows is given by hand. For
        // the receipt cut at the maximum it makes no difference.
        int ekstraRye; // rows the payment lines wrap onto
    } gevalle[] = {
        {"empty", kop(), 8, 0, 0},
        {"small table", klein(), 8, 4, 1},
        {"30 people, 20 items each: the item rows go", mense(30, 20), 0, 30, 1},
        {"30 people, 2 items each: all fits", mense(30, 2), 8, 30, 1},
        {"200 people: the item rows go, then people", mense(200, 3), 0, 130, 1},
        {"one person too tall: cut at 9000", hoog, 0, 1, 0},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        const LinuxStrokiePrent::Maat m = LinuxStrokiePrent::meet(g.s);
        // The fitting has an order: item rows go for everybody at once, from 8 to 0, and only if
        // that is not enough are people left out.
        EXPECT_EQ(m.itemGrens, g.itemGrens);
        EXPECT_EQ(m.mensGrens, g.mensGrens);
        EXPECT_EQ(m.hoogte,
                  std::min(formule(g.s, m.itemGrens, m.mensGrens, g.ekstraRye), LinuxStrokiePrent::MAKS_HOOGTE));
        EXPECT_GE(m.hoogte, LinuxStrokiePrent::MIN_HOOGTE);
        EXPECT_LE(m.hoogte, LinuxStrokiePrent::MAKS_HOOGTE);
        // One more person would not have fitted.
        if (m.mensGrens < g.s.mense.size() && m.mensGrens > 1) {
            // With 200 people, 130 of them need 866 + 130 × 54 + 129 × 6 + 60 + 262 = 8982 pixels.
            // One more person adds 60 and gives 9042, over the limit of 9000. The item limit is 0
            // because people are only dropped after the item rows.
            EXPECT_GT(formule(g.s, 0, m.mensGrens + 1, g.ekstraRye), LinuxStrokiePrent::MAKS_HOOGTE);
        }
    }
}

TEST(LinuxStrokiePrent, RowsLeftOutAreCounted)
{
    // The numbers follow from the limits: Cara's 9 items less 8 shown leaves 1, and 200 people
    // less the 130 that fit leaves 70.
    const struct {
        Taal taal;
        const char *items;
        const char *mense;
    } gevalle[] = {{Taal::AF, "  … en nog 1", "… en nog 70 mense"},
                   {Taal::EN, "  … and 1 more", "… and 70 more people"}};
    for (const auto &g : gevalle) {
        SCOPED_TRACE(int(g.taal));
        QList<LinuxStrokiePrent::Ry> rye;
        LinuxStrokiePrent::prent(klein(), g.taal, &rye);
        QStringList links;
        for (const auto &r : rye)
            links << r.links;
        // Cara has 9 items: 8 rows and one for the rest; Ben has exactly 8 and no such row.
        EXPECT_EQ(links.count(QString::fromUtf8(g.items)), 1);
        // Cara's own row is followed by her 8 item rows, so the row for the rest is the ninth
        // after it.
        const qsizetype cara = links.indexOf(QStringLiteral("Cara"));
        ASSERT_GE(cara, 0);
        EXPECT_EQ(links[cara + 9], QString::fromUtf8(g.items));
        EXPECT_EQ(rye[cara + 9].regs, QString());
        EXPECT_TRUE(links.contains(QStringLiteral("Ann  \u2713")));

        // The list is emptied so that no row of the first drawing can satisfy the checks on the
        // second.
        rye.clear();
        LinuxStrokiePrent::prent(mense(200, 3), g.taal, &rye);
        links.clear();
        for (const auto &r : rye)
            links << r.links;
        EXPECT_TRUE(links.contains(QString::fromUtf8(g.mense)));
        // At this size there are no item rows at all, so there must be no row counting the missing
        // ones either.
        EXPECT_FALSE(links.contains(QString::fromUtf8(g.items)));
    }
}

TEST(LinuxStrokiePrent, LeftTextsMakeRoomForTheAmount)
{
    Strokie s = kop();
    const QString emoji = QString::fromUtf8("😀");
    // Three people without items, so each takes one row: a name too wide, an amount too wide, and
    // a name in which every character takes two UTF-16 units.
    s.mense = {StrokiePersoon{QString(40, QLatin1Char('W')), R(1), true, {}},
               StrokiePersoon{QStringLiteral("Ann"), QString(40, QLatin1Char('9')), false, {}},
               StrokiePersoon{emoji.repeated(40), R(1), false, {}}};
    QList<LinuxStrokiePrent::Ry> rye;
    LinuxStrokiePrent::prent(s, Taal::EN, &rye);
    // Finds a row by its amount, passing over the total, and gives an empty row when there is
    // none. The two people with R(1) share an amount, so they are taken by index instead.
    const auto ry = [&](const QString &regs) {
        for (const auto &r : rye)
            if (r.regs == regs && r.links != QStringLiteral("Total"))
                return r;
        return LinuxStrokiePrent::Ry{};
    };
    // A long paid name loses its end and its check mark; the amount stays whole.
    const auto lank = rye[5];
    EXPECT_TRUE(lank.links.endsWith(QStringLiteral("\u2026")));
    EXPECT_FALSE(lank.links.contains(QStringLiteral("\u2713")));
    EXPECT_EQ(lank.regs, R(1));
    // An amount wider than the room leaves only the ellipsis.
    EXPECT_EQ(ry(QString(40, QLatin1Char('9'))).links, QStringLiteral("\u2026"));
    // A cut never ends in half an emoji.
    const QString emojiRy = rye[7].links;
    ASSERT_TRUE(emojiRy.endsWith(QStringLiteral("\u2026")));
    // The last unit is the ellipsis, so the one before it is where the name was cut.
    EXPECT_FALSE(emojiRy[emojiRy.size() - 2].isHighSurrogate());
    // Whole emoji take two units each and the ellipsis one, so the length must be odd: 10 emoji
    // would give 21.
    EXPECT_EQ(emojiRy.size() % 2, 1);
}

// The payment lines are what the picture is for: a line too long for the column wraps
// onto further rows (after its label first, then between words, a long link anywhere),
// every character kept and none cut off, and the rows count in the height.
TEST(LinuxStrokiePrent, PaymentLinesWrapAndKeepEveryCharacter)
{
    Strokie s = kop();
    const QString emoji = QString::fromUtf8("😀");
    // Each line tests another way of breaking: after the label, inside a link without spaces,
    // between words, not at all, and between emoji.
    s.betaal = {QStringLiteral("Selfoon (PayShap/e-Wallet): 082 123 4567"),
                QStringLiteral("Betaal aanlyn: https://pay.example.co.za/") + QString(120, QLatin1Char('a')),
                QStringLiteral("Standard Bank · Rek 123456789012 · Tak 051001"),
                QStringLiteral("PayShap: thandi@capitec"), QStringLiteral("Betaal aan ") + emoji.repeated(40)};
    QList<LinuxStrokiePrent::Ry> rye;
    const QImage beeld = LinuxStrokiePrent::prent(s, Taal::AF, &rye);
    qsizetype i = 0;
    // Finds the heading of the payment block; its rows run from there to the next rule, which is
    // listed as "---".
    while (i < rye.size() && rye[i].links != QStringLiteral("Betaal aan"))
        ++i;
    ASSERT_LT(i, rye.size());
    QStringList blok;
    double y = rye[i].y;
    int ekstra = 0;
    for (++i; i < rye.size() && rye[i].links != QStringLiteral("---"); ++i) {
        SCOPED_TRACE(rye[i].links.toStdString());
        blok << rye[i].links;
        EXPECT_FALSE(rye[i].links.contains(QStringLiteral("\u2026")));
        EXPECT_GE(rye[i].x, 112 - 0.5) << "inside the column";
        EXPECT_FALSE(rye[i].links.back().isHighSurrogate());
        // A row that continues a line lies 40 below the one before, while a new payment line lies
        // 44 below. Counting the steps of 40 therefore gives the wrapped rows.
        ekstra += rye[i].y - y == 36 + 4 ? 1 : 0;
        y = rye[i].y;
    }
    QString alles = s.betaal.join(QString());
    // Spaces are removed on both sides because a space at a break belongs to no row; every other
    // character must be there, in order.
    EXPECT_EQ(blok.join(QString()).remove(QLatin1Char(' ')), alles.remove(QLatin1Char(' ')));
    EXPECT_EQ(blok.mid(0, 2),
              (QStringList{QStringLiteral("Selfoon (PayShap/e-Wallet):"), QStringLiteral("082 123 4567")}));
    EXPECT_EQ(blok.value(2), QStringLiteral("Betaal aanlyn:")) << "a link too long for a row starts a row of its own";
    const qsizetype bank = blok.indexOf(QStringLiteral("Standard Bank · Rek 123456789012 ·"));
    EXPECT_GT(bank, 4) << "the link takes more than two rows";
    EXPECT_EQ(blok.mid(bank, 3),
              (QStringList{QStringLiteral("Standard Bank · Rek 123456789012 ·"), QStringLiteral("Tak 051001"),
                           QStringLiteral("PayShap: thandi@capitec")}));
    // Two independent counts of the same thing: the steps of 40 pixels, and the rows beyond one
    // per payment line.
    EXPECT_EQ(ekstra, int(blok.size() - s.betaal.size()));
    EXPECT_EQ(beeld.height(), formule(s, 8, 0, ekstra));
    // Measuring and drawing must break the lines at the same places, or the picture would be too
    // short or too tall for its rows.
    EXPECT_EQ(LinuxStrokiePrent::meet(s).hoogte, beeld.height());
}

// Compares three receipts with stored results. The row list must match exactly, which shows a
// moved or changed text clearly; the picture may differ a little, as the edges of drawn text can.
TEST(LinuxStrokiePrent, GoldenPictures)
{
    const struct {
        const char *naam;
        Strokie s;
        Taal taal;
    } gevalle[] = {
        {"leeg", kop(), Taal::AF},
        {"klein", klein(), Taal::AF},
        {"dertig", mense(30, 12), Taal::EN},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        QList<LinuxStrokiePrent::Ry> rye;
        LinuxStrokiePrent::prent(g.s, g.taal, &rye);
        const QByteArray uitleg = ryeTeks(rye);
        EXPECT_EQ(uitleg.toStdString(), lees(QString::fromUtf8(g.naam) + ".txt", uitleg).toStdString());

        const std::optional<QByteArray> png = LinuxStrokiePrent::png(g.s, g.taal);
        ASSERT_TRUE(png);
        ASSERT_TRUE(isPng(*png));
        QBuffer buffer;
        buffer.setData(*png);
        QImageReader leser(&buffer, "png");
        const QImage beeld = leser.read();
        ASSERT_FALSE(beeld.isNull()) << leser.errorString().toStdString();
        EXPECT_EQ(beeld.width(), 1080);
        EXPECT_EQ(beeld.height(), LinuxStrokiePrent::meet(g.s).hoogte);
        const QImage goud = QImage::fromData(lees(QString::fromUtf8(g.naam) + ".png", *png), "PNG");
        // Less than 0.2% of the pixels may differ. For the empty receipt of 1080 × 716 that is at
        // most 1546 pixels.
        EXPECT_LT(verskil(beeld, goud), 0.002);
    }
}

TEST(Png, DecodesToTheSamePixels)
{
    // A small picture in one strip, a tall one in several, one of a single pixel.
    QImage geraas(257, 1500, QImage::Format_RGB32);
    // A fixed pattern instead of random numbers, so a failure can be repeated, while neighbouring
    // pixels still differ.
    for (int y = 0; y < geraas.height(); ++y)
        for (int x = 0; x < geraas.width(); ++x)
            geraas.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (x ^ y) & 0xFF, (y * 13) & 0xFF));
    QImage een(1, 1, QImage::Format_ARGB32);
    een.fill(qRgba(10, 20, 30, 255));
    const struct {
        const char *naam;
        QImage beeld;
    } gevalle[] = {
        {"receipt", LinuxStrokiePrent::prent(klein(), Taal::AF)},
        {"tallest", LinuxStrokiePrent::prent(mense(200, 3), Taal::AF)},
        {"noise in strips", geraas},
        {"one pixel, other format", een},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        const std::optional<QByteArray> png = linux_host::kodeerPng(g.beeld);
        ASSERT_TRUE(png);
        QBuffer buffer;
        buffer.setData(*png);
        QImageReader leser(&buffer, "png");
        const QImage terug = leser.read();
        ASSERT_FALSE(terug.isNull()) << leser.errorString().toStdString();
        // The reader may choose another pixel format than the source had, so both are converted
        // before the pixels are compared.
        EXPECT_EQ(terug.convertToFormat(QImage::Format_RGB32), g.beeld.convertToFormat(QImage::Format_RGB32));
    }
    // A null picture gives no value rather than an empty PNG.
    EXPECT_FALSE(linux_host::kodeerPng(QImage()));
}

// Runs the event loop until `klaar`, or a minute (only a fault takes that long).
void wag(const bool &klaar)
{
    QEventLoop lus;
    QTimer tyd;
    tyd.setSingleShot(true);
    QObject::connect(&tyd, &QTimer::timeout, &lus, &QEventLoop::quit);
    tyd.start(60s);
    // The flag is set by a callback that runs inside processEvents on this thread, so a plain bool
    // is enough. The loop also ends when the timer has fired, and the caller then checks the flag.
    while (!klaar && tyd.isActive())
        lus.processEvents(QEventLoop::WaitForMoreEvents, 50);
}

TEST(LinuxStrokiePrent, DrawsOffTheMainThreadAndAnswersOnIt)
{
    LinuxStrokiePrent tekenaar;
    QObject konteks;
    bool klaar = false;
    std::optional<QByteArray> uit;
    QThread *draad = nullptr;
    // The callback writes to locals by reference, which is sound because the test waits for it
    // before they go out of scope.
    tekenaar.teken(klein(), Taal::EN, &konteks, [&](std::optional<QByteArray> png) {
        uit = std::move(png);
        draad = QThread::currentThread();
        klaar = true;
    });
    EXPECT_FALSE(klaar); // returns before the picture is drawn
    wag(klaar);
    ASSERT_TRUE(klaar);
    // The answer must arrive on the main thread, though the drawing is done elsewhere.
    EXPECT_EQ(draad, QCoreApplication::instance()->thread());
    ASSERT_TRUE(uit);
    EXPECT_TRUE(isPng(*uit));
}

TEST(LinuxStrokiePrent, NoAnswerOnceTheReceiverIsGone)
{
    // Declared outside the block, so it still exists if a callback were to come late.
    bool geroep = false;
    {
        LinuxStrokiePrent tekenaar;
        auto konteks = std::make_unique<QObject>();
        tekenaar.teken(klein(), Taal::AF, konteks.get(), [&](const std::optional<QByteArray> &) { geroep = true; });
        // The receiver goes while the drawing may still be running, and before any event could
        // deliver the answer.
        konteks.reset();
    } // waits for the drawing
    // An answer already queued would be delivered now. Without these calls the flag would be false
    // simply because no events had run.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(geroep);
}

} // namespace
