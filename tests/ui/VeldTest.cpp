/*
 * Drives the text field `Veld` through small QML snippets and checks that the caller's `waarde`
 * decides what it shows. One test types into a field whose caller can take or refuse an edit; the
 * other puts two fields in a column and compares font, alignment, height and scroll position.
 * Parts are looked up by objectName, so the tests rely on the names `invoer` and `plekhouer`
 * inside the component.
 */
#include "QmlVas.h"

#include "ui/kit/Kleur.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala::ui::kit;
using brenvala::test::QmlVas;

namespace {

TEST(Veld, BeheerDeurDieRoeper)
{
    QmlVas toets;
    // The caller keeps the text; `aanvaar` false makes it refuse every edit.
    QQuickItem *wortel = toets.laai(
        u"Item { width: 300; height: 100\n"
        "  property string naam: ''\n"
        "  property bool aanvaar: true\n"
        "  property var gehoor: []\n"
        "  Veld { objectName: 'veld'; width: 300; waarde: parent.naam; plekhouer: 'Naam'\n"
        "    onChange: (t) => { parent.gehoor.push(t); if (parent.aanvaar) parent.naam = t } } }"_qs);
    ASSERT_TRUE(wortel);
    auto *veld = toets.vind(u"veld"_qs);
    auto *invoer = toets.vind(u"invoer"_qs);
    auto *plek = toets.vind(u"plekhouer"_qs);
    EXPECT_TRUE(plek->isVisible());
    EXPECT_EQ(plek->property("color").value<QColor>(), ligPalet().grys);

    toets.tik(invoer, u"a"_qs);
    EXPECT_EQ(wortel->property("naam").toString(), u"a"_qs);
    EXPECT_FALSE(plek->isVisible());
    EXPECT_EQ(invoer->property("color").value<QColor>(), ligPalet().ink);

    // From here the handler still records the text but leaves `naam` alone. Typing b offers ab,
    // `naam` stays a, and the input has to fall back to a, while `gehoor` holds both a and ab.
    wortel->setProperty("aanvaar", false);
    toets.tik(invoer, u"b"_qs);
    EXPECT_EQ(invoer->property("text").toString(), u"a"_qs);
    EXPECT_EQ(wortel->property("gehoor").toStringList(), (QStringList{u"a"_qs, u"ab"_qs}));

    // A new value from the caller shows at once.
    wortel->setProperty("naam", u"Thandi"_qs);
    toets.wag();
    EXPECT_EQ(invoer->property("text").toString(), u"Thandi"_qs);
    // One space already hides the placeholder.
    wortel->setProperty("naam", u" "_qs);
    toets.wag();
    EXPECT_FALSE(plek->isVisible());
    Q_UNUSED(veld)
}

TEST(Veld, MonoRegsEnLangTeks)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(
        u"Column { width: 200\n"
        "  Veld { objectName: 'bedrag'; width: 200; waarde: ''; plekhouer: '0,00'; mono: true; regs: true }\n"
        "  Veld { objectName: 'lank'; width: 200; plekhouer: 'x'\n"
        "    waarde: 'Baie lang naam wat nie in die veld pas nie en aanhou en aanhou' } }"_qs);
    ASSERT_TRUE(wortel);
    auto *bedrag = toets.vind(u"bedrag"_qs);
    auto *lank = toets.vind(u"lank"_qs);
    // Both fields have a child with this name, so the search starts at the field itself and not at
    // the whole scene.
    auto *plek = bedrag->findChild<QQuickItem *>(u"plekhouer"_qs);
    EXPECT_EQ(plek->property("font").value<QFont>().family(), u"DejaVu Sans Mono"_qs);
    EXPECT_EQ(plek->property("horizontalAlignment").toInt(), int(Qt::AlignRight));
    // One line: a long text scrolls inside and the field keeps its height.
    EXPECT_DOUBLE_EQ(lank->height(), bedrag->height());
    // Not being typed in, it shows from its start, also when the caller changes it.
    QQuickItem *invoer = lank->findChild<QQuickItem *>(u"invoer"_qs);
    // The x of the first character in the input's own coordinates. Text scrolled to its end would
    // put it left of the edge, below 0.
    const auto begin = [&] {
        QRectF eerste;
        QMetaObject::invokeMethod(invoer, "positionToRectangle", Q_RETURN_ARG(QRectF, eerste), Q_ARG(int, 0));
        return eerste.x();
    };
    EXPECT_GE(begin(), 0);
    lank->setProperty("waarde", u"Nog 'n baie lang naam wat ook nie in die veld pas nie, glad nie"_qs);
    toets.wag();
    EXPECT_GE(begin(), 0);
    EXPECT_EQ(lank->property("border").value<QObject *>()->property("color").value<QColor>(), ligPalet().lyn);
}

} // namespace
