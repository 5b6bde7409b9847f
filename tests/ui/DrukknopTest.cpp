#include "QmlVas.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

using brenvala::test::kleurBy;
using brenvala::test::QmlVas;

namespace {

// The focus ring follows a rounded background's corners, also one whose radius follows
// the button's size; any other background (or none) gets 8.
TEST(Drukknop, RingVolgDieAgtergrondSeHoeke)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(uR"(Column {
        Drukknop { objectName: "vas"; width: 100; height: 40; background: Rectangle { radius: 14 } }
        Drukknop { objectName: "pil"; width: 100; height: 40; background: Rectangle { radius: height / 2 } }
        Drukknop { objectName: "item"; width: 100; height: 40; background: Item {} }
        Drukknop { objectName: "geen"; width: 100; height: 40 }
    })"_qs);
    ASSERT_TRUE(wortel);
    EXPECT_EQ(toets.vind(u"vas"_qs)->property("rondheid").toDouble(), 14);
    QQuickItem *pil = toets.vind(u"pil"_qs);
    EXPECT_EQ(pil->property("rondheid").toDouble(), 20);
    pil->setHeight(60);
    EXPECT_EQ(pil->property("rondheid").toDouble(), 30);
    EXPECT_EQ(toets.vind(u"item"_qs)->property("rondheid").toDouble(), 8);
    EXPECT_EQ(toets.vind(u"geen"_qs)->property("rondheid").toDouble(), 8);
}

// A tap, Space with the focus and the screen reader's press each give one click; a
// disabled button gives none. The background fills the button, the content sits in its
// padding, and a press takes the focus from a field.
TEST(Drukknop, KlikOpTikSpasieEnSpraak)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(uR"(Column {
        width: 300
        TextInput { objectName: "veld"; width: 300; height: 30; text: "x" }
        Drukknop {
            objectName: "knop"; width: 200; height: 50; padding: 10; leftPadding: 20; text: "Stoor"
            background: Rectangle { objectName: "agter"; color: "red" }
            contentItem: Text { objectName: "inhoud"; text: "Stoor" }
        }
    })"_qs);
    ASSERT_TRUE(wortel);
    QQuickItem *knop = toets.vind(u"knop"_qs);
    QSignalSpy kliks(knop, SIGNAL(clicked()));

    QQuickItem *agter = toets.vind(u"agter"_qs);
    QQuickItem *inhoud = toets.vind(u"inhoud"_qs);
    EXPECT_EQ(agter->parentItem(), knop);
    EXPECT_EQ(QRectF(agter->x(), agter->y(), agter->width(), agter->height()), QRectF(0, 0, 200, 50));
    EXPECT_EQ(QRectF(inhoud->x(), inhoud->y(), inhoud->width(), inhoud->height()), QRectF(20, 10, 170, 30));

    toets.vind(u"veld"_qs)->forceActiveFocus();
    toets.klik(knop);
    EXPECT_EQ(kliks.count(), 1);
    EXPECT_TRUE(knop->hasActiveFocus());

    QTest::keyPress(toets.venster(), Qt::Key_Space);
    EXPECT_TRUE(knop->property("pressed").toBool());
    QTest::keyRelease(toets.venster(), Qt::Key_Space);
    EXPECT_EQ(kliks.count(), 2);
    EXPECT_FALSE(knop->property("pressed").toBool());

    // Sliding off lets go of the press, and a release outside is no click.
    const QPoint binne = knop->mapToScene({100, 25}).toPoint();
    const QPoint buite = knop->mapToScene({100, 200}).toPoint();
    QTest::mousePress(toets.venster(), Qt::LeftButton, {}, binne);
    EXPECT_TRUE(knop->property("pressed").toBool());
    QTest::mouseMove(toets.venster(), buite);
    EXPECT_FALSE(knop->property("pressed").toBool());
    QTest::mouseRelease(toets.venster(), Qt::LeftButton, {}, buite);
    EXPECT_EQ(kliks.count(), 2);

    QAccessibleInterface *spraak = QAccessible::queryAccessibleInterface(knop);
    ASSERT_TRUE(spraak);
    EXPECT_EQ(spraak->role(), QAccessible::Button);
    EXPECT_EQ(spraak->text(QAccessible::Name), u"Stoor"_qs);
    ASSERT_TRUE(spraak->actionInterface());
    spraak->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(kliks.count(), 3);

    knop->setEnabled(false);
    toets.klik(knop);
    spraak->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(kliks.count(), 3);
}

// The keyboard's focus ring is rounded like the tappable area's content, and square
// around square content.
TEST(Tikvlak, FokusRingVolgDieInhoudSeHoeke)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(uR"(Column {
        width: 300
        Tikvlak { objectName: "rond"; contentItem: Rectangle { width: 100; height: 40; radius: 12 } }
        Tikvlak { objectName: "hoekig"; contentItem: Item { width: 100; height: 40 } }
    })"_qs);
    ASSERT_TRUE(wortel);
    const auto ring = [&](const QString &naam) -> QQuickItem * {
        for (QQuickItem *k : toets.vind(naam)->childItems())
            if (k->objectName() == u"fokusRing"_qs)
                return k;
        return nullptr;
    };
    for (const auto &[naam, radius] : {std::pair{u"rond"_qs, 15.0}, std::pair{u"hoekig"_qs, 0.0}}) {
        SCOPED_TRACE(naam.toStdString());
        toets.vind(naam)->forceActiveFocus(Qt::TabFocusReason);
        toets.wag();
        QQuickItem *r = ring(naam);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->isVisible());
        EXPECT_EQ(r->property("radius").toReal(), radius);
    }
}

// The focus ring stands out on the paper round it (at least 3 : 1) and apart from the
// button it rings (never in its colour: at least 2 : 1), also beside a button filled
// with the accent colour, such as the red "+", in either palette.
TEST(Drukknop, FokusRingStaanUitLangsElkeKnoppie)
{
    const auto lig = [](QColor k) {
        const auto lineêr = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * lineêr(k.redF()) + 0.7152 * lineêr(k.greenF()) + 0.0722 * lineêr(k.blueF());
    };
    const auto kontras = [&](QColor a, QColor b) {
        const double x = lig(a), y = lig(b);
        return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
    };
    for (const bool donker : {false, true}) {
        SCOPED_TRACE(donker ? "dark" : "light");
        QmlVas toets;
        QQuickItem *wortel = toets.laai(QStringLiteral(R"(BrenvalaTheme {
            width: 300; height: 300; donker: %1
            Rectangle { anchors.fill: parent; color: Kleur.papier }
            Column {
                x: 20; y: 20; spacing: 20; width: 200
                RoundButton { objectName: "meer"; teks: "+"; sterk: true }
                RoundButton { objectName: "minder"; teks: "−" }
                Knoppie { objectName: "tamatie"; teks: "Stuur"; styl: KnoppieStyl.Tamatie }
                Knoppie { objectName: "ink"; teks: "Stoor" }
            }
        })")
                                            .arg(donker ? QStringLiteral("true") : QStringLiteral("false")));
        ASSERT_TRUE(wortel);
        for (const char *naam : {"meer", "minder", "tamatie", "ink"}) {
            SCOPED_TRACE(naam);
            QQuickItem *knop = toets.vind(QString::fromLatin1(naam));
            knop->forceActiveFocus(Qt::TabFocusReason);
            const QImage prent = toets.prent();
            const qreal h = knop->height() / 2;
            const QColor ring = kleurBy(prent, knop, {-2.5, h});
            const QColor vlak = kleurBy(prent, knop, {2.5, h});
            const QColor papier = kleurBy(prent, knop, {-6, h});
            EXPECT_GE(kontras(ring, vlak), 2.0) << ring.name().toStdString() << " by " << vlak.name().toStdString();
            EXPECT_GE(kontras(ring, papier), 3.0) << ring.name().toStdString() << " on " << papier.name().toStdString();
            EXPECT_TRUE(QDir().mkpath(QStringLiteral(KIT_SKOTE)));
            EXPECT_TRUE(prent.save(
                QStringLiteral(KIT_SKOTE "/fokus-%1-%2.png")
                    .arg(QString::fromLatin1(naam), donker ? QStringLiteral("donker") : QStringLiteral("lig"))));
        }
    }
}

// The slider reports the wanted value, snapped and within its range, and shows only
// the value it is given: a drag, a tap on the track, the keys and the screen reader's
// actions all go through `moved`.
TEST(Skuifbalk, MeldGesnapteWaardeEnWysNetWatDitKry)
{
    QmlVas toets;
    QQuickItem *balk = toets.laai(uR"(Skuifbalk {
        width: 220; height: 40; leftPadding: 10; rightPadding: 10
        from: 0; to: 60; stepSize: 1; value: 30
        property list<real> gevra
        onMoved: (w) => gevra.push(w)
    })"_qs);
    ASSERT_TRUE(balk);
    const auto gevra = [&] { return balk->property("gevra").value<QList<qreal>>(); };
    EXPECT_DOUBLE_EQ(balk->property("visualPosition").toReal(), 0.5);

    toets.klik(balk, {10 + 200 * 0.254, 20}); // 15.24 → 15
    toets.klik(balk, {0, 20}); // before the track: the start
    toets.klik(balk, {219, 20}); // past it: the end
    EXPECT_EQ(gevra(), (QList<qreal>{15, 0, 60}));
    EXPECT_DOUBLE_EQ(balk->property("value").toReal(), 30) << "the caller decides the value";

    balk->forceActiveFocus();
    QTest::keyClick(toets.venster(), Qt::Key_Right);
    QTest::keyClick(toets.venster(), Qt::Key_Down);
    QTest::keyClick(toets.venster(), Qt::Key_End);
    EXPECT_EQ(gevra().mid(3), (QList<qreal>{31, 29, 60}));

    balk->setProperty("value", 60);
    EXPECT_DOUBLE_EQ(balk->property("visualPosition").toReal(), 1.0);
    QTest::keyClick(toets.venster(), Qt::Key_End); // already there: nothing
    QAccessibleInterface *spraak = QAccessible::queryAccessibleInterface(balk);
    ASSERT_TRUE(spraak && spraak->actionInterface());
    EXPECT_EQ(spraak->role(), QAccessible::Slider);
    spraak->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(gevra().mid(6), (QList<qreal>{59}));

    // A drag reports every step it crosses to.
    const auto plek = [&](qreal deel) { return balk->mapToScene({10 + 200 * deel, 20}).toPoint(); };
    QTest::mousePress(toets.venster(), Qt::LeftButton, {}, plek(0.5));
    QTest::mouseMove(toets.venster(), plek(0.75));
    QTest::mouseRelease(toets.venster(), Qt::LeftButton, {}, plek(0.75));
    EXPECT_EQ(gevra().mid(7), (QList<qreal>{30, 45}));
}

} // namespace
