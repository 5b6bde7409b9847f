#pragma once

#include "QmlVas.h"
#include "ui/kit/Kleur.h"
#include "ui/kit/Palet.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>

namespace brenvala::test {

// Checks for screenshots: what a rendered screen must show, whatever its fonts. Pictures
// are compared by property, not against stored images: glyph shapes and emoji change with
// the font packages, colours and layout do not.

// Two colours are the same within `toleransie` on every channel.
inline bool naby(QRgb a, QRgb b, int toleransie = 3)
{
    return std::abs(qRed(a) - qRed(b)) <= toleransie && std::abs(qGreen(a) - qGreen(b)) <= toleransie
        && std::abs(qBlue(a) - qBlue(b)) <= toleransie;
}
inline bool naby(QColor a, QColor b, int toleransie = 3)
{
    return naby(a.rgb(), b.rgb(), toleransie);
}

// The share (0..1) of pixels of `prent` within `toleransie` of `kleur`.
inline double deelVan(const QImage &prent, QColor kleur, int toleransie = 3)
{
    const QImage p = prent.convertToFormat(QImage::Format_RGB32);
    const QRgb k = kleur.rgb();
    qint64 tel = 0;
    for (int y = 0; y < p.height(); ++y) {
        const auto *ry = reinterpret_cast<const QRgb *>(p.constScanLine(y));
        for (int x = 0; x < p.width(); ++x)
            tel += naby(ry[x], k, toleransie);
    }
    return p.isNull() ? 0 : double(tel) / (double(p.width()) * p.height());
}

// The share (0..1) of pixels where two pictures of one size differ by more than
// `toleransie` on a channel; 1 when their sizes differ.
inline double verskil(const QImage &a, const QImage &b, int toleransie = 8)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    const QImage p = a.convertToFormat(QImage::Format_RGB32);
    const QImage q = b.convertToFormat(QImage::Format_RGB32);
    qint64 tel = 0;
    for (int y = 0; y < p.height(); ++y) {
        const auto *r1 = reinterpret_cast<const QRgb *>(p.constScanLine(y));
        const auto *r2 = reinterpret_cast<const QRgb *>(q.constScanLine(y));
        for (int x = 0; x < p.width(); ++x)
            tel += !naby(r1[x], r2[x], toleransie);
    }
    return double(tel) / (double(p.width()) * p.height());
}

// The colour most pixels have (on a grid every 4 pixels).
inline QColor meesteKleur(const QImage &prent)
{
    QHash<QRgb, int> tel;
    for (int y = 0; y < prent.height(); y += 4)
        for (int x = 0; x < prent.width(); x += 4)
            ++tel[prent.pixel(x, y) | 0xff000000u];
    QRgb beste = 0;
    int meeste = -1;
    for (auto i = tel.cbegin(); i != tel.cend(); ++i)
        if (i.value() > meeste) {
            meeste = i.value();
            beste = i.key();
        }
    return QColor(beste);
}

// A picture of a screen in `palet`: not blank, mostly the palette's paper, with text in
// its ink, and the paper light or dark as the palette is.
inline void kykNaPrent(const QImage &prent, const ui::kit::Palet &palet, double minPapier = 0.25)
{
    ASSERT_FALSE(prent.isNull());
    const double papier = deelVan(prent, palet.papier);
    EXPECT_GE(papier, minPapier) << "the palette's paper " << palet.papier.name().toStdString()
                                 << " covers too little; most pixels are " << meesteKleur(prent).name().toStdString();
    EXPECT_LT(papier, 0.995) << "a blank picture";
    EXPECT_GT(deelVan(prent, palet.ink, 24), 0.0005)
        << "no text in the palette's ink " << palet.ink.name().toStdString();
    if (palet.isDonker)
        EXPECT_LT(palet.papier.lightnessF(), 0.25);
    else
        EXPECT_GT(palet.papier.lightnessF(), 0.75);
}

// Every text the user can see in the window, as it lies on screen: not elided, and not
// running past its own box when it neither wraps nor elides. Texts in `magAfkap` may
// elide (a title that says so in its own test).
inline void kykNaTekste(const QmlVas &toets, const QStringList &magAfkap = {})
{
    const QRectF venster(QPointF(0, 0), toets.venster()->size());
    for (QQuickItem *item : toets.items()) {
        if (!item->isVisible() || !item->inherits("QQuickText") || item->width() <= 0)
            continue;
        qreal dek = 1;
        for (QQuickItem *i = item; i; i = i->parentItem())
            dek *= i->opacity();
        const QString teks = item->property("text").toString();
        if (dek < 0.01 || teks.trimmed().isEmpty())
            continue;
        const QRectF boks = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (!boks.intersects(venster))
            continue;
        if (magAfkap.contains(teks))
            continue;
        EXPECT_FALSE(item->property("truncated").toBool()) << "elided: " << teks.toStdString();
        const bool vou = item->property("wrapMode").toInt() != 0 || item->property("elide").toInt() != 0;
        if (!vou) {
            EXPECT_LE(item->property("contentWidth").toReal(), item->width() + 1)
                << "runs past its box: " << teks.toStdString();
        }
    }
}

// The keyboard's ring drawn around `item` between two pictures, in `ring` on its left
// edge, and nothing changed away from it.
inline void kykNaFokusRing(const QImage &voor, const QImage &na, QQuickItem *item, QColor ring)
{
    ASSERT_EQ(voor.size(), na.size());
    const QColor links = kleurBy(na, item, {-2, item->height() / 2});
    EXPECT_TRUE(naby(links, ring, 40)) << "ring " << links.name().toStdString() << ", not "
                                       << ring.name().toStdString();
    const qreal skaal = na.devicePixelRatio();
    const QRectF boks = item->mapRectToScene(QRectF(-8, -8, item->width() + 16, item->height() + 16));
    const QRect naby8(QPoint(int(boks.left() * skaal), int(boks.top() * skaal)),
                      QPoint(int(boks.right() * skaal), int(boks.bottom() * skaal)));
    int elders = 0;
    QRect waar;
    for (int y = 0; y < na.height(); ++y)
        for (int x = 0; x < na.width(); ++x)
            if (!naby8.contains(x, y) && voor.pixel(x, y) != na.pixel(x, y)) {
                ++elders;
                waar |= QRect(x, y, 1, 1);
            }
    EXPECT_EQ(elders, 0) << "pixels changed away from the focused item " << naby8.x() << "," << naby8.y() << " "
                         << naby8.width() << "x" << naby8.height() << ": in " << waar.x() << "," << waar.y() << " "
                         << waar.width() << "x" << waar.height();
}

// Saves what the window shows as `pad` (for people to look at) and checks it and its
// texts as above; returns the picture. Under a dialog's shade `minPapier` is 0.
inline QImage skoot(QmlVas &toets, const QString &pad, bool donker, const QStringList &magAfkap = {},
                    double minPapier = 0.25)
{
    QImage prent = toets.prent();
    EXPECT_TRUE(QDir().mkpath(QFileInfo(pad).path()));
    EXPECT_TRUE(prent.save(pad)) << pad.toStdString();
    SCOPED_TRACE(pad.toStdString());
    kykNaPrent(prent, donker ? ui::kit::donkerPalet() : ui::kit::ligPalet(), minPapier);
    kykNaTekste(toets, magAfkap);
    return prent;
}

} // namespace brenvala::test
