/*
 * Draws a receipt as a test image and then wears it down like a photo. The text goes on flat paper
 * first; turning, placing on a table, blur and grain follow in that order, each working on the
 * result of the one before. The same receipt and settings repeat the same grain.
 */
#include "TekenBon.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRandomGenerator>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace brenvala::test {

namespace {

QImage vervaag(const QImage &beeld, int r)
{
    if (r <= 0)
        return beeld;
    // Down and up again: a cheap, even blur of about r pixels.
    const QSize klein(std::max(1, beeld.width() / (r + 1)), std::max(1, beeld.height() / (r + 1)));
    // With r = 1 the picture shrinks to half its size and is stretched back. Neither side falls
    // below one pixel.
    return beeld.scaled(klein, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(beeld.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void korrel(QImage &beeld, int amplitude)
{
    if (amplitude <= 0)
        return;
    // A fixed seed, so the noise is the same on every run.
    QRandomGenerator gen(1234);
    for (int y = 0; y < beeld.height(); ++y) {
        auto *ry = reinterpret_cast<QRgb *>(beeld.scanLine(y));
        for (int x = 0; x < beeld.width(); ++x) {
            // Evenly spread from -amplitude to +amplitude: for 3, bounded(7) gives 0 to 6 and d
            // runs from -3 to 3.
            const int d = int(gen.bounded(2 * amplitude + 1)) - amplitude;
            // Writes grey, so any grain at all also takes the colour out of the picture.
            const int g = std::clamp(qGray(ry[x]) + d, 0, 255);
            ry[x] = qRgb(g, g, g);
        }
    }
}

} // namespace

QImage tekenBon(const GetekendeBon &bon, const Opname &o)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(o.letter);
    const QFontMetrics maat(font);
    const int reel = int(maat.height() * 1.35);
    const int kant = o.letter * 2;
    // Besides the items the layout uses six rows: two for the heading, one for the rule, two for
    // the total and one for the closing line. The seventh is spare.
    const int hoogte = reel * (int(bon.reels.size()) + 7) + 2 * kant;

    QImage papier(o.breedte, hoogte, QImage::Format_RGB32);
    papier.fill(qRgb(o.papier, o.papier, o.papier));
    {
        // The block ends the painter before the paper is read below.
        QPainter p(&papier);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font);
        p.setPen(QColor(o.ink, o.ink, o.ink));
        int y = kant + maat.ascent();
        p.drawText(QRect(0, y - maat.ascent(), o.breedte, reel), Qt::AlignHCenter | Qt::AlignTop, bon.kop);
        y += 2 * reel;
        const int regs = o.breedte - kant;
        for (const auto &[naam, prys] : bon.reels) {
            p.drawText(kant, y, naam);
            p.drawText(regs - maat.horizontalAdvance(prys), y, prys);
            y += reel;
        }
        // As many dashes as fit between the margins, but at least 8 and at most 42.
        p.drawText(
            kant, y,
            QString(42, QLatin1Char('-')).left(std::max(8, (regs - kant) / maat.horizontalAdvance(QLatin1Char('-')))));
        y += reel;
        p.drawText(kant, y, QStringLiteral("TOTAAL"));
        p.drawText(regs - maat.horizontalAdvance(bon.totaal), y, bon.totaal);
        y += 2 * reel;
        p.drawText(QRect(0, y - maat.ascent(), o.breedte, reel), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("Dankie! Kom weer."));
    }

    QImage beeld = papier;
    if (o.draai != 0) {
        beeld = papier.transformed(QTransform().rotate(o.draai), Qt::SmoothTransformation);
        // The corners the turn uncovers are the table under the paper.
        QImage agter(beeld.size(), QImage::Format_RGB32);
        agter.fill(qRgb(o.papier - 10, o.papier - 10, o.papier - 10));
        QPainter p(&agter);
        p.drawImage(0, 0, beeld);
        p.end();
        beeld = agter;
    }
    if (o.foto.isValid()) {
        QImage foto(o.foto, QImage::Format_RGB32);
        // A wooden-brown table, lit from one side.
        QPainter p(&foto);
        QLinearGradient lig(0, 0, foto.width(), foto.height());
        lig.setColorAt(0, QColor(120, 90, 60));
        lig.setColorAt(1, QColor(70, 50, 35));
        p.fillRect(foto.rect(), lig);
        // Centred; paper larger than the photo gets a negative offset and is cropped at the edges.
        p.drawImage((foto.width() - beeld.width()) / 2, (foto.height() - beeld.height()) / 2, beeld);
        p.end();
        beeld = foto;
    }
    // The grain step reads lines as 32-bit pixels, hence the conversion. Blur comes first so that
    // the grain stays sharp.
    beeld = vervaag(beeld.convertToFormat(QImage::Format_RGB32), o.vaag);
    korrel(beeld, o.geraas);
    return beeld;
}

GetekendeBon restaurantBon()
{
    // The eight prices add up to the total of 1 076,50, so a changed price needs a changed total.
    return GetekendeBon{
        QStringLiteral("DIE OU MEULE BISTRO"),
        {
            {QStringLiteral("Boerewors rol"), QStringLiteral("85,00")},
            {QStringLiteral("Skaaptjops"), QStringLiteral("189,50")},
            {QStringLiteral("Bobotie"), QStringLiteral("145,00")},
            {QStringLiteral("Groenslaai"), QStringLiteral("62,00")},
            {QStringLiteral("2 x Rooibos tee"), QStringLiteral("58,00")},
            {QStringLiteral("Melktert"), QStringLiteral("55,00")},
            {QStringLiteral("Pinotage glas"), QStringLiteral("95,00")},
            {QStringLiteral("Seekos platter"), QStringLiteral("387,00")},
        },
        QStringLiteral("R 1 076,50"),
    };
}

} // namespace brenvala::test
