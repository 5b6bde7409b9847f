/*
 * Follows an undo offer from LocalOngedaan to the strip that shows it, and a device from
 * LocalToestel into QML. An offer made with bied goes out through the aangebied signal to a root
 * item, which keeps it and hands it to OngedaanStrook. The strip runs the action on a tap or lets
 * its time run out, and in both cases sluit makes the root clear the offer. Tests move the time
 * themselves with wag.
 */
#include "QmlVas.h"

#include "core/platform/GeheueVoorkeure.h"
#include "core/platform/NulToestel.h"
#include "ui/kit/LocalToestel.h"
#include "ui/kit/Ongedaan.h"
#include "ui/kit/TaalQml.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala::ui::kit;
using brenvala::test::QmlVas;

namespace {

TEST(Ongedaan, IdsUniekEnIdentiteit)
{
    Ongedaan a(u"Begin oor"_qs, [] {});
    Ongedaan b(u"Begin oor"_qs, [] {});
    EXPECT_GT(a.id(), 0);
    // The texts are equal, so only the id tells a repeated offer from the first. The step of
    // exactly one holds because nothing else creates an Ongedaan in between.
    EXPECT_EQ(b.id(), a.id() + 1);
    EXPECT_EQ(Ongedaan::ONGEDAAN_MS, 6000);
}

TEST(LocalOngedaan, SonderDopHouNiksNie)
{
    int uitgevoer = 0;
    auto *aanbod = new Ongedaan(u"x"_qs, [&] { ++uitgevoer; });
    LocalOngedaan::instance()->bied(aanbod);
    EXPECT_EQ(uitgevoer, 0);
    // Attached after the first offer, so it counts only the second. The signal goes out even
    // though no root item is there to keep the offer.
    QSignalSpy aangebied(LocalOngedaan::instance(), &LocalOngedaan::aangebied);
    LocalOngedaan::instance()->bied(new Ongedaan(u"y"_qs, [] {}));
    EXPECT_EQ(aangebied.count(), 1);
}

// The shell's side: keeps the offer, clears it on sluit; the screen offers through LocalOngedaan.
const QString dop = u"Item { width: 393; height: 852\n"
                    "  property QtObject ongedaan: null\n"
                    "  property int herstel: 0\n"
                    "  Connections { target: LocalOngedaan; function onAangebied(o) { ongedaan = o } }\n"
                    "  function bied(t) { LocalOngedaan.bied(t, function () { herstel++ }) }\n"
                    "  OngedaanStrook { objectName: 'strook'; tyd: 600; ongedaan: parent.ongedaan\n"
                    "    onSluit: parent.ongedaan = null } }"_qs;

TEST(OngedaanStrook, TikRunDieAksieEenKeerEnSluit)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(dop);
    ASSERT_TRUE(wortel);
    // Offered through the root's own function, so the action is a script function and herstel
    // counts how often it ran.
    QMetaObject::invokeMethod(wortel, "bied", Q_ARG(QVariant, u"Begin oor"_qs));
    // Half of the 600 that dop gives the strip, so the offer is still open when it is tapped.
    toets.wag(300);
    auto *strook = toets.vind(u"strook"_qs);
    EXPECT_TRUE(strook->isVisible());
    EXPECT_EQ(toets.vind(u"teks"_qs)->property("text").toString(), u"Begin oor"_qs);
    EXPECT_EQ(toets.vind(u"ongedaan"_qs)->property("teks").toString(), u"Ongedaan"_qs);
    toets.klik(toets.vind(u"ongedaan"_qs));
    EXPECT_EQ(wortel->property("herstel").toInt(), 1);
    // Shows that sluit reached the root: only its onSluit handler sets this back to null.
    EXPECT_EQ(wortel->property("ongedaan").value<QObject *>(), nullptr);
    // It keeps the last text while it slides away.
    EXPECT_EQ(toets.vind(u"teks"_qs)->property("text").toString(), u"Begin oor"_qs);
    toets.wag(100);
    EXPECT_TRUE(strook->isVisible());
    // Takes the clock well past the strip's 600, so the count below also shows that the time
    // running out does not run the action a second time.
    toets.wag(1500);
    EXPECT_FALSE(strook->isVisible());
    EXPECT_EQ(wortel->property("herstel").toInt(), 1);
}

TEST(OngedaanStrook, NuweAanbodBeginDieTydOor)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(dop);
    ASSERT_TRUE(wortel);
    QMetaObject::invokeMethod(wortel, "bied", Q_ARG(QVariant, u"Eerste"_qs));
    toets.wag(300);
    QMetaObject::invokeMethod(wortel, "bied", Q_ARG(QVariant, u"Tweede"_qs));
    toets.wag();
    EXPECT_EQ(toets.vind(u"teks"_qs)->property("text").toString(), u"Tweede"_qs);
    // 600 after the second offer, not after the first; the first's action never runs.
    toets.wag(550);
    // The second offer came 300 after the first, so the first one's time would have ended 300 into
    // this wait of 550. The next 100 carries the clock past 600 for the second.
    EXPECT_NE(wortel->property("ongedaan").value<QObject *>(), nullptr);
    toets.wag(100);
    EXPECT_EQ(wortel->property("ongedaan").value<QObject *>(), nullptr);
    // Both offers would count here, so 0 also means that an offer which times out closes without
    // running its action.
    EXPECT_EQ(wortel->property("herstel").toInt(), 0);
}

TEST(OngedaanStrook, VerstekTydIsSesSekondes)
{
    QmlVas toets;
    QQuickItem *strook = toets.laai(u"Item { width: 393; height: 852; OngedaanStrook { objectName: 's' } }"_qs);
    ASSERT_TRUE(strook);
    EXPECT_EQ(toets.vind(u"s"_qs)->property("tyd").toInt(), 6000);
    TaalstaatQml::instance()->setHuidige(int(brenvala::Taal::EN));
    toets.wag();
    // The button exists without any offer, and its label follows the language without a reload.
    EXPECT_EQ(toets.vind(u"ongedaan"_qs)->property("teks").toString(), u"Undo"_qs);
}

// Stands in for a real device. It records toasts and gives fixed answers that differ from those of
// the default device, so a test can see which of the two QML is talking to.
class TelToestel final : public brenvala::Toestel
{
public:
    explicit TelToestel(brenvala::Voorkeure &v) : m_v(v) {}
    QString weergawe() const override { return u"1.0.0"_qs; }
    qint32 weergaweKode() const override { return 7; }
    QString beskrywing() const override { return u"Linux"_qs; }
    brenvala::Voorkeure &voorkeure() const override { return m_v; }
    // The plus sign marks a long toast, so one list of strings holds both arguments: "Gestoor"
    // with lank set becomes "Gestoor+".
    void toast(const QString &teks, bool lank) override { toasts << teks + (lank ? u"+"_qs : QString()); }
    void deelTeks(const QString &, const QString &) override {}
    void deelLeer(const QString &, const QString &, const QByteArray &, const QString &) override {}
    void deelStrokie(const brenvala::Strokie &, const std::optional<QString> &, const QString &) override {}
    void kopieer(const QString &, const QString &) override {}
    std::optional<QString> leesKnipbord() override { return u"QZ1:abc"_qs; }
    bool maakSkakelOop(const QString &) override { return true; }
    void epos(const QString &, const QString &, const QString &) override {}
    QStringList toasts;

private:
    // Held by reference and not owned, so the preferences must outlive this object. The reference
    // also lets the const voorkeure() hand out a mutable object.
    brenvala::Voorkeure &m_v;
};

TEST(LocalToestel, VerstekNulToestelEnDieStelVanDieWortel)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(
        u"Item { property string weergawe: LocalToestel.weergawe\n"
        "  function knip() { return LocalToestel.leesKnipbord() }\n"
        "  function skakel() { return LocalToestel.maakSkakelOop('https://example.org') } }"_qs);
    ASSERT_TRUE(wortel);
    EXPECT_EQ(wortel->property("weergawe").toString(), u"0"_qs);
    QVariant knip;
    QMetaObject::invokeMethod(wortel, "knip", Q_RETURN_ARG(QVariant, knip));
    // With no device set, the clipboard reads as null and not as an empty string.
    EXPECT_TRUE(knip.isNull());

    brenvala::GeheueVoorkeure voorkeure;
    TelToestel toestel(voorkeure);
    // Set after the QML has loaded, so the weergawe binding has to update by itself, while knip
    // and skakel ask the device anew at each call.
    LocalToestel::stel(&toestel);
    toets.wag();
    EXPECT_EQ(wortel->property("weergawe").toString(), u"1.0.0"_qs);
    QMetaObject::invokeMethod(wortel, "knip", Q_RETURN_ARG(QVariant, knip));
    EXPECT_EQ(knip.toString(), u"QZ1:abc"_qs);
    QVariant oop;
    QMetaObject::invokeMethod(wortel, "skakel", Q_RETURN_ARG(QVariant, oop));
    EXPECT_TRUE(oop.toBool());
    LocalToestel::instance()->toast(u"Gestoor"_qs, true);
    EXPECT_EQ(toestel.toasts, QStringList{u"Gestoor+"_qs});
    // toestel is a local and is destroyed before toets, so the pointer must be taken back while it
    // is still valid. Keep ASSERTs out of the stretch since stel(&toestel), as an early return
    // would skip this line.
    LocalToestel::stel(nullptr);
}

} // namespace
