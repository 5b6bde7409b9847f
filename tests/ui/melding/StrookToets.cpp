/*
 * Drives the toast strip and the share panel through their singletons, Meldings and DeelPaneel,
 * and reads the result from items found by object name in a small QML scene. One test follows a
 * toast from its offer to the end of its fade. The other opens the panel several times and
 * compares what a recording handler received, in order. The singletons outlive a test, so the
 * toast is cleared and the handler taken away at the end.
 */
#include "../QmlToets.h"

#include "ui/deel/DeelPaneel.h"
#include "ui/melding/Meldings.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using brenvala::test::QmlToets;
using namespace brenvala::ui;

namespace {

// Records a request as one "verb:payload" string, so a single list comparison checks kind, content
// and order together; saving b as brenvala.txt gives "stoor:brenvala.txt:b".
class Bediener final : public DeelBediener
{
public:
    void kopieerTeks(const QString &teks) override { gedoen << QStringLiteral("kopieer:") + teks; }
    void stoorLeer(const QString &naam, const QByteArray &inhoud) override
    {
        gedoen << QStringLiteral("stoor:") + naam + QLatin1Char(':') + QString::fromUtf8(inhoud);
    }
    void eposTeks(const QString &teks) override { gedoen << QStringLiteral("epos:") + teks; }
    QStringList gedoen;
};

} // namespace

TEST(MeldingStrook, ShowsTheToastAndKeepsItsTextWhileFading)
{
    QmlToets toets({390, 844});
    toets.laai(QStringLiteral("Item { width: 390; height: 844; MeldingStrook {} }"));
    // The chip exists only while a toast is on offer or fading out.
    const auto sigbaar = [&] {
        // Looked up afresh on each call, as the item may not exist yet or may be gone after the
        // fade; a missing item counts as not visible.
        QQuickItem *s = toets.vind(QStringLiteral("meldingSkyf"));
        return s != nullptr && s->isVisible();
    };
    EXPECT_FALSE(sigbaar());

    Meldings::instance()->toast(QStringLiteral("Gekopieer"));
    toets.wag(300);
    ASSERT_TRUE(sigbaar());
    QQuickItem *skyf = toets.vind(QStringLiteral("meldingSkyf"));
    EXPECT_EQ(skyf->property("text").toString(), QStringLiteral("Gekopieer"));
    // Near the bottom, centred, never wider than 480 nor closer than 24 to the edges.
    const QRectF vak = skyf->mapRectToScene(QRectF(0, 0, skyf->width(), skyf->height()));
    EXPECT_NEAR(vak.bottom(), 844 - 64, 1);
    EXPECT_NEAR(vak.center().x(), 195, 1);

    // An unbroken run of 300 letters cannot fit in the 342 left between the margins (390 - 2 *
    // 24), so the chip has to break inside the word and grow taller.
    Meldings::instance()->toast(QString(300, QLatin1Char('x')), true);
    toets.wag(300);
    const QRectF lank = skyf->mapRectToScene(QRectF(0, 0, skyf->width(), skyf->height()));
    EXPECT_GE(lank.left(), 24 - 0.5);
    EXPECT_LE(lank.right(), 390 - 24 + 0.5);
    EXPECT_GT(lank.height(), vak.height()); // wraps

    // The short wait lands within the fade, where the text must still stand; the longer one after
    // it outlasts the fade.
    Meldings::instance()->maakSkoon(Meldings::instance()->id());
    toets.wag(30);
    EXPECT_EQ(skyf->property("text").toString(), QString(300, QLatin1Char('x')));
    toets.wag(300);
    EXPECT_FALSE(sigbaar());
}

TEST(DeelPaneelStrook, EveryWayOutClosesThePanel)
{
    Bediener bediener;
    DeelPaneel::instance()->setBediener(&bediener);
    QmlToets toets({390, 844});
    toets.laai(QStringLiteral("Item { width: 390; height: 844; DeelPaneelStrook {} }"));

    DeelPaneel::instance()->wysTeks(QStringLiteral("🧾 Our bill\n<b>Total</b>"), QStringLiteral("Share via"));
    toets.wag();
    ASSERT_TRUE(toets.vind(QStringLiteral("deelVel"))->isVisible());
    EXPECT_EQ(toets.vind(QStringLiteral("deelVoorskou"))->property("text").toString(),
              QStringLiteral("🧾 Our bill\n<b>Total</b>"));
    toets.klik(toets.vind(QStringLiteral("deelKopieer")));
    EXPECT_FALSE(DeelPaneel::instance()->oop());
    EXPECT_EQ(bediener.gedoen, QStringList{QStringLiteral("kopieer:🧾 Our bill\n<b>Total</b>")});

    DeelPaneel::instance()->wysTeks(QStringLiteral("a"), QStringLiteral("t"));
    toets.wag();
    toets.klik(toets.vind(QStringLiteral("deelEpos")));
    DeelPaneel::instance()->wysTeks(QStringLiteral("b"), QStringLiteral("t"));
    toets.wag();
    toets.klik(toets.vind(QStringLiteral("deelStoor")));
    DeelPaneel::instance()->wysTeks(QStringLiteral("c"), QStringLiteral("t"));
    toets.wag();
    // Text c appears nowhere in the list below: this way out closes the panel without calling the
    // handler.
    toets.klikBy({195, 20}); // the dimmed backdrop
    EXPECT_FALSE(DeelPaneel::instance()->oop());
    DeelPaneel::instance()->wysLeer(QStringLiteral("brenvala-history.csv"), QByteArrayLiteral("x"), QStringLiteral("t"));
    toets.wag();
    // A file offers no copying, and it is saved under its own name, while the plain text b was
    // given the name brenvala.txt.
    EXPECT_FALSE(toets.vind(QStringLiteral("deelKopieer"))->isVisible());
    toets.klik(toets.vind(QStringLiteral("deelStoor")));
    EXPECT_EQ(bediener.gedoen, (QStringList{QStringLiteral("kopieer:🧾 Our bill\n<b>Total</b>"), QStringLiteral("epos:a"),
                                            QStringLiteral("stoor:brenvala.txt:b"),
                                            QStringLiteral("stoor:brenvala-history.csv:x")}));
    // The handler lives on this stack frame and the panel does not, so the pointer must not stay
    // behind.
    DeelPaneel::instance()->setBediener(nullptr);
}
