#include "QmlToets.h"

#include "ui/kit/Toegang.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QSignalSpy>

#include <gtest/gtest.h>

using brenvala::test::QmlToets;
using brenvala::test::spraakBoom;
using brenvala::test::spraakNode;

namespace {

QAccessibleInterface *spraak(QQuickItem *item)
{
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

// Every node a screen reader reaches from the window, as "role name", depth first.
QStringList boom(QmlToets &toets)
{
    QStringList uit;
    spraakBoom(QAccessible::queryAccessibleInterface(toets.venster()), uit);
    return uit;
}

// The change events the kit sends (offscreen there is no bridge to receive them).
class Meldings
{
public:
    Meldings() : m_spy(brenvala::ui::Toegang::instance(), &brenvala::ui::Toegang::gemeld) {}
    QList<QVariant> van(QObject *item, QAccessible::Event soort) const
    {
        QList<QVariant> uit;
        for (const QList<QVariant> &m : m_spy) {
            if (m.at(0).value<QObject *>() == item && m.at(1).toInt() == int(soort))
                uit << m.at(2);
        }
        return uit;
    }

private:
    QSignalSpy m_spy;
};

// Each kind of press button: its role and name, one way to work it (Toggle only on a
// check box, and doing what a tap does), and while disabled: disabled, not focusable,
// no actions, and a press through the interface does nothing.
TEST(Toegang, DrukknoppeRolNaamAksiesEnAf)
{
    struct Geval {
        const char *qml;
        QAccessible::Role rol;
        const char *naam;
        QStringList aksies;
    };
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString fokus = QAccessibleActionInterface::setFocusAction();
    const Geval gevalle[] = {
        {"Knoppie { teks: '\u2705 Stoor' }", QAccessible::Button, "Stoor", {press, fokus}},
        {"TeksKnoppie { teks: 'Kanselleer' }", QAccessible::Button, "Kanselleer", {press, fokus}},
        {"RondeIkoonKnoppie { Accessible.name: 'Terug' }", QAccessible::Button, "Terug", {press, fokus}},
        {"Skakel { contentItem: Text { text: 'Wysig' } }", QAccessible::Button, "Wysig", {press, fokus}},
        {"SkakelRy { aan: true; contentItem: Text { text: 'Klank' } }", QAccessible::CheckBox, "Klank",
         {toggle, press, fokus}},
        {"Keuse { gekies: true; contentItem: Text { text: 'Donker' } }", QAccessible::RadioButton, "Donker",
         {press, fokus}},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.qml);
        QmlToets toets;
        QString knopQml = QString::fromUtf8(g.qml);
        knopQml.insert(knopQml.indexOf(u'{') + 1, QStringLiteral(" objectName: 'k'; onClicked: parent.tikke++;"));
        QQuickItem *wortel = toets.laai(QStringLiteral("Column { width: 300; property int tikke: 0\n") + knopQml
                                        + QStringLiteral("\n}"));
        ASSERT_TRUE(wortel);
        QQuickItem *knop = toets.vind(QStringLiteral("k"));
        QAccessibleInterface *iface = spraak(knop);
        ASSERT_TRUE(iface && iface->actionInterface());
        EXPECT_EQ(iface->role(), g.rol);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(g.naam));
        EXPECT_EQ(iface->actionInterface()->actionNames(), g.aksies);
        EXPECT_FALSE(iface->state().disabled);
        EXPECT_TRUE(iface->state().focusable);
        if (g.rol != QAccessible::Button) {
            EXPECT_TRUE(iface->state().checkable);
            EXPECT_TRUE(iface->state().checked);
        }
        EXPECT_TRUE(boom(toets).contains(spraakNode(g.rol, QString::fromUtf8(g.naam))));
        EXPECT_EQ(iface->parent(), QAccessible::queryAccessibleInterface(toets.venster()));

        for (const QString &aksie : g.aksies)
            iface->actionInterface()->doAction(aksie);
        EXPECT_EQ(wortel->property("tikke").toInt(), int(g.aksies.size()) - 1) << "each but SetFocus taps once";
        EXPECT_TRUE(knop->hasActiveFocus());
        EXPECT_TRUE(iface->state().focused);

        knop->setEnabled(false);
        EXPECT_TRUE(iface->state().disabled);
        EXPECT_FALSE(iface->state().focusable);
        EXPECT_TRUE(iface->actionInterface()->actionNames().isEmpty());
        iface->actionInterface()->doAction(press);
        EXPECT_EQ(wortel->property("tikke").toInt(), int(g.aksies.size()) - 1);

        // A hidden button leaves the tree.
        knop->setEnabled(true);
        knop->setVisible(false);
        toets.wag();
        EXPECT_FALSE(boom(toets).contains(spraakNode(g.rol, QString::fromUtf8(g.naam))));
    }
}

// The stepper's "−" at its minimum is disabled for a screen reader too, and the change
// is announced; the count between the buttons is read as text.
TEST(Toegang, StuksKieserMinderAfByMinimum)
{
    QmlToets toets;
    QQuickItem *kieser = toets.laai(u"StuksKieser { waarde: 1; min: 1; maks: 3; etiket: '1 stuk'\n"
                                    "  onChange: (n) => waarde = n }"_qs);
    ASSERT_TRUE(kieser);
    Meldings meldings;
    QAccessibleInterface *minder = spraak(toets.vind(u"minder"_qs));
    QAccessibleInterface *meer = spraak(toets.vind(u"meer"_qs));
    ASSERT_TRUE(minder && meer);
    EXPECT_EQ(minder->text(QAccessible::Name), u"Minder"_qs);
    EXPECT_TRUE(minder->state().disabled);
    EXPECT_FALSE(minder->state().focusable);
    EXPECT_FALSE(meer->state().disabled);
    meer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    toets.wag();
    EXPECT_EQ(kieser->property("waarde").toInt(), 2);
    EXPECT_FALSE(minder->state().disabled);
    EXPECT_EQ(meldings.van(minder->object(), QAccessible::StateChanged), QList<QVariant>{false});
    EXPECT_TRUE(boom(toets).contains(spraakNode(QAccessible::StaticText, u"1 stuk"_qs)));
}

// The slider reads in the caller's units (here half steps read as percent): its range,
// value, step and value text; a value set through the interface goes the way of a drag
// (through `moved`, snapped), and each change of the value is announced.
TEST(Toegang, SkuifbalkWaardeInDieLeserSeEenhede)
{
    QmlToets toets;
    QQuickItem *balk = toets.laai(u"Skuifbalk { width: 220; height: 40; from: 0; to: 60; stepSize: 1; value: 30\n"
                                  "  spraakFaktor: 0.5; spraakWaarde: (value / 2) + '%'; Accessible.name: 'Brenvala'\n"
                                  "  onMoved: (w) => value = w }"_qs);
    ASSERT_TRUE(balk);
    QAccessibleInterface *iface = spraak(balk);
    ASSERT_TRUE(iface && iface->valueInterface() && iface->actionInterface());
    EXPECT_EQ(iface->role(), QAccessible::Slider);
    EXPECT_EQ(iface->text(QAccessible::Name), u"Brenvala"_qs);
    QAccessibleValueInterface *waarde = iface->valueInterface();
    EXPECT_DOUBLE_EQ(waarde->minimumValue().toDouble(), 0);
    EXPECT_DOUBLE_EQ(waarde->maximumValue().toDouble(), 30);
    EXPECT_DOUBLE_EQ(waarde->minimumStepSize().toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(waarde->currentValue().toDouble(), 15);
    EXPECT_EQ(iface->text(QAccessible::Value), u"15%"_qs);
    EXPECT_EQ(iface->actionInterface()->actionNames(),
              (QStringList{QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction(),
                           QAccessibleActionInterface::setFocusAction()}));

    Meldings meldings;
    waarde->setCurrentValue(20.2); // 40.4 half steps → 40
    EXPECT_DOUBLE_EQ(balk->property("value").toReal(), 40);
    EXPECT_EQ(iface->text(QAccessible::Value), u"20%"_qs);
    iface->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_DOUBLE_EQ(waarde->currentValue().toDouble(), 20.5);
    EXPECT_EQ(meldings.van(balk, QAccessible::ValueChanged), (QList<QVariant>{20.0, 20.5}));

    balk->setEnabled(false);
    waarde->setCurrentValue(5);
    EXPECT_DOUBLE_EQ(balk->property("value").toReal(), 41);
    EXPECT_TRUE(iface->state().disabled);
}

// Texts a sighted user reads are static texts with a name; decoration and hidden texts
// are not in the tree; the undo strip's button leaves it while no undo is on offer.
TEST(Toegang, TekseWatDieOogLeesEnNieVersiering)
{
    QmlToets toets;
    QQuickItem *wortel = toets.laai(u"Column { width: 393; height: 852\n"
                                    "  Etiket { teks: 'Tema' }\n"
                                    "  Etiket { teks: 'Weg'; visible: false }\n"
                                    "  Ikoon { naam: 'settings' }\n"
                                    "  BrenvalaLogo {}\n"
                                    "  Veld { width: 200; plekhouer: 'Naam' }\n"
                                    "  PasTeks { width: 200; text: 'R 12,00' }\n"
                                    "  Item { width: 393; height: 200; OngedaanStrook { objectName: 'strook' } } }"_qs);
    ASSERT_TRUE(wortel);
    const QStringList tree = boom(toets);
    EXPECT_TRUE(tree.contains(spraakNode(QAccessible::StaticText, u"Tema"_qs))) << tree.join(u'|').toStdString();
    EXPECT_TRUE(tree.contains(spraakNode(QAccessible::StaticText, u"R 12,00"_qs)));
    EXPECT_TRUE(tree.contains(spraakNode(QAccessible::EditableText, u"Naam"_qs)));
    EXPECT_FALSE(tree.contains(spraakNode(QAccessible::StaticText, u"Weg"_qs)));
    for (const QString &n : tree) {
        EXPECT_FALSE(n.contains(u"settings"_qs));
        EXPECT_FALSE(n.startsWith(QString::number(int(QAccessible::Graphic))));
        EXPECT_FALSE(n.contains(u"Ongedaan"_qs));
    }
}

} // namespace
