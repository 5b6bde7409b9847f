// Text dragged from another app onto the window goes where shared text goes.
#include "platform/linux/host/Hardloop.h"
#include "platform/linux/host/LinuxApp.h"

#include "core/geld/Taalstaat.h"
#include "core/split/Codec.h"
#include "ui/melding/Meldings.h"

#include <QDropEvent>
#include <QMimeData>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace brenvala::linux_host {
namespace {

struct SleepInTest : ::testing::Test {
    void SetUp() override { qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brenvala-bus"); }
    void TearDown() override { Taalstaat::instance().setHuidige(Taal::AF); }

    // Drags `data` over the window and drops it; whether the window took it.
    bool laatVal(QWindow &venster, const QMimeData &data, Qt::DropActions aksies = Qt::CopyAction | Qt::MoveAction)
    {
        const QPointF plek(100, 200);
        QDragEnterEvent in(plek.toPoint(), aksies, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&venster, &in);
        QDragMoveEvent oor(plek.toPoint(), aksies, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&venster, &oor);
        QDropEvent val(plek, aksies, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&venster, &val);
        const bool geneem = in.isAccepted() && oor.isAccepted() && val.isAccepted();
        // Taken as a copy, so that the other app keeps its text.
        if (geneem) {
            EXPECT_EQ(val.dropAction(), Qt::CopyAction);
        }
        return geneem;
    }

    // The intake begins once the history is read, after the first frame. In English.
    static void wagVirInname(LopendeApp &app)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return app.samestelling().historyStore.gelaai(); }, 60000));
        QCoreApplication::processEvents();
        Taalstaat::instance().setHuidige(Taal::EN);
    }

    QTemporaryDir gids;
};

TEST_F(SleepInTest, DroppedTextReachesTheSharedTextIntake)
{
    LopendeApp app(gids.path());
    ASSERT_NE(app.venster(), nullptr);
    wagVirInname(app);
    AppToestand &toestand = app.samestelling().toestand;
    const TableBill rekening{QStringLiteral("ABC234"),
                             QStringLiteral("Ann"),
                             1000,
                             {{QStringLiteral("Burger"), 12000, 1, false}},
                             1500,
                             true,
                             {},
                             {}};
    const QString boodskap = QStringLiteral("Ann's bill at the table:\n") + Codec::encodeBill(rekening);

    // A message: offered as text shared into the app.
    QMimeData met;
    met.setText(boodskap);
    EXPECT_TRUE(laatVal(*app.venster(), met));
    EXPECT_EQ(toestand.inkomend(), std::nullopt);
    EXPECT_EQ(toestand.knipbordVoorstel(), boodskap);
    EXPECT_TRUE(toestand.voorstelGedeel());
    toestand.setKnipbordVoorstel(std::nullopt);
    toestand.setVoorstelGedeel(false);

    // Text without one: the shared-text toast. A link dragged from a browser is text too.
    ui::melding::Meldings &meldings = *ui::melding::Meldings::instance();
    QMimeData sonder;
    sonder.setText(QStringLiteral("See you at eight"));
    sonder.setUrls({QUrl(QStringLiteral("https://example.org/"))});
    EXPECT_TRUE(laatVal(*app.venster(), sonder));
    EXPECT_EQ(toestand.knipbordVoorstel(), std::nullopt);
    ASSERT_TRUE(meldings.melding());
    EXPECT_EQ(meldings.melding()->teks, QStringLiteral("No Brenvala message in what was shared."));
    EXPECT_TRUE(meldings.melding()->lank);

    // The same text again is taken again.
    const qint64 id = meldings.melding()->id;
    EXPECT_TRUE(laatVal(*app.venster(), sonder));
    EXPECT_NE(meldings.melding()->id, id);
}

TEST_F(SleepInTest, OnlyPlainTextIsTakenAndOnlyAsACopy)
{
    LopendeApp app(gids.path());
    ASSERT_NE(app.venster(), nullptr);
    wagVirInname(app);
    AppToestand &toestand = app.samestelling().toestand;
    int verander = 0;
    QObject::connect(&toestand, &AppToestand::inkomendChanged, [&] { ++verander; });

    QMimeData prent;
    prent.setImageData(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_FALSE(laatVal(*app.venster(), prent));
    QMimeData leer;
    leer.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/rekening.jpg"))});
    EXPECT_FALSE(laatVal(*app.venster(), leer));
    QMimeData skuif;
    skuif.setText(QStringLiteral("QZ1:AAAA"));
    EXPECT_FALSE(laatVal(*app.venster(), skuif, Qt::MoveAction));
    EXPECT_EQ(verander, 0);
}

} // namespace
} // namespace brenvala::linux_host
