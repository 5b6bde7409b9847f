#include "QmlVas.h"

#include "ui/melding/Meldings.h"
#include "ui/toegang/Toegang.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using brenvala::test::QmlVas;
using brenvala::test::spraakBoom;
using brenvala::test::spraakNode;

namespace {

QAccessibleInterface *spraak(QQuickItem *item)
{
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

// Every node a screen reader reaches from the window, as "role name", depth first.
QStringList boom(QmlVas &toets)
{
    QStringList uit;
    spraakBoom(QAccessible::queryAccessibleInterface(toets.venster()), uit);
    return uit;
}

// The change events the kit sends (offscreen there is no bridge to receive them).
class Meldings
{
public:
    Meldings() : m_spy(brenvala::ui::toegang::Toegang::instance(), &brenvala::ui::toegang::Toegang::gemeld) {}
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
        {"SkakelRy { aan: true; contentItem: Text { text: 'Klank' } }",
         QAccessible::CheckBox,
         "Klank",
         {toggle, press, fokus}},
        {"Keuse { gekies: true; contentItem: Text { text: 'Donker' } }",
         QAccessible::RadioButton,
         "Donker",
         {press, fokus}},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.qml);
        QmlVas toets;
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
// is announced; the count between the buttons is read as text, and with each button as
// it takes the focus.
TEST(Toegang, StuksKieserMinderAfByMinimum)
{
    QmlVas toets;
    QQuickItem *kieser = toets.laai(u"StuksKieser { waarde: 1; min: 1; maks: 3; etiket: '1 stuk'\n"
                                    "  onChange: (n) => waarde = n }"_qs);
    ASSERT_TRUE(kieser);
    Meldings meldings;
    QAccessibleInterface *minder = spraak(toets.vind(u"minder"_qs));
    QAccessibleInterface *meer = spraak(toets.vind(u"meer"_qs));
    ASSERT_TRUE(minder && meer);
    EXPECT_EQ(minder->text(QAccessible::Name), u"Minder"_qs);
    for (QAccessibleInterface *knop : {minder, meer})
        EXPECT_EQ(knop->text(QAccessible::Description), u"1 stuk"_qs);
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
    QmlVas toets;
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
    QmlVas toets;
    QQuickItem *wortel = toets.laai(u"Column { width: 393; height: 852\n"
                                    "  Etiket { teks: 'Tema' }\n"
                                    "  Etiket { teks: 'Weg'; visible: false }\n"
                                    "  Ikoon { naam: 'settings' }\n"
                                    "  BrenvalaLogo {}\n"
                                    "  Veld { width: 200; plekhouer: 'Naam' }\n"
                                    "  Veld { width: 200; plekhouer: 'bv. Variz'; etiket: 'Van'; waarde: 'Botha' }\n"
                                    "  PasTeks { width: 200; text: 'R 12,00' }\n"
                                    "  Item { width: 393; height: 200; OngedaanStrook { objectName: 'strook' } } }"_qs);
    ASSERT_TRUE(wortel);
    const QStringList tree = boom(toets);
    EXPECT_TRUE(tree.contains(spraakNode(QAccessible::StaticText, u"Tema"_qs))) << tree.join(u'|').toStdString();
    EXPECT_TRUE(tree.contains(spraakNode(QAccessible::StaticText, u"R 12,00"_qs)));
    // A field is named by its label, never by its placeholder, which is a text beside it
    // while it shows.
    EXPECT_TRUE(tree.contains(spraakNode(QAccessible::EditableText, QString())));
    EXPECT_TRUE(tree.contains(spraakNode(QAccessible::StaticText, u"Naam"_qs)));
    EXPECT_TRUE(tree.contains(spraakNode(QAccessible::EditableText, u"Van"_qs)));
    EXPECT_FALSE(tree.contains(spraakNode(QAccessible::StaticText, u"bv. Variz"_qs)));
    EXPECT_FALSE(tree.contains(spraakNode(QAccessible::StaticText, u"Weg"_qs)));
    for (const QString &n : tree) {
        EXPECT_FALSE(n.contains(u"settings"_qs));
        EXPECT_FALSE(n.startsWith(QString::number(int(QAccessible::Graphic))));
        EXPECT_FALSE(n.contains(u"Ongedaan"_qs));
    }
}

// A field answers for its text itself: every boundary kind at every offset, the end
// and beyond included, gives a piece of the text (Qt Quick's own search never ends at a
// field's end), and the pieces are the ones a reader expects.
TEST(Toegang, VeldTeksByElkeGrensEnPlek)
{
    using brenvala::ui::toegang::teksBy;
    const int soorte[] = {QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                          QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    for (const QString &teks :
         {u""_qs, u"250"_qs, u"Twee woorde. En nog"_qs, u"R\u00a012,50 \U0001F37B"_qs, u"a\nb"_qs}) {
        for (int soort : soorte) {
            for (int rigting : {-1, 0, 1}) {
                for (int o = -1; o <= int(teks.size()) + 1; ++o) {
                    SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(teks).arg(soort).arg(rigting).arg(o).toStdString());
                    int begin = -7, einde = -7;
                    const QString stuk = teksBy(teks, o, soort, rigting, &begin, &einde);
                    ASSERT_GE(begin, 0);
                    ASSERT_LE(begin, einde);
                    ASSERT_LE(einde, int(teks.size()));
                    EXPECT_EQ(stuk, teks.mid(begin, einde - begin));
                }
            }
        }
    }
    struct Geval {
        QString teks;
        int offset;
        int soort;
        int rigting;
        QString stuk;
        int begin;
    };
    const Geval gevalle[] = {
        {u"250"_qs, 3, QAccessible::SentenceBoundary, 0, u"250"_qs, 0},
        {u"250"_qs, 3, QAccessible::WordBoundary, 0, u"250"_qs, 0},
        {u"250"_qs, 3, QAccessible::LineBoundary, 0, u"250"_qs, 0},
        {u"250"_qs, 3, QAccessible::CharBoundary, 0, QString(), 3},
        {u"250"_qs, 3, QAccessible::CharBoundary, -1, u"0"_qs, 2},
        {u"250"_qs, 0, QAccessible::CharBoundary, 1, u"5"_qs, 1},
        {u"Twee woorde. En nog"_qs, 0, QAccessible::WordBoundary, 0, u"Twee "_qs, 0},
        {u"Twee woorde. En nog"_qs, 2, QAccessible::WordBoundary, 1, u"woorde. "_qs, 5},
        {u"Twee woorde. En nog"_qs, 19, QAccessible::WordBoundary, 0, u"nog"_qs, 16},
        {u"Twee woorde. En nog"_qs, 19, QAccessible::SentenceBoundary, 0, u"En nog"_qs, 13},
        {u"Twee woorde. En nog"_qs, 19, QAccessible::SentenceBoundary, -1, u"Twee woorde. "_qs, 0},
        {u"Twee woorde. En nog"_qs, 4, QAccessible::ParagraphBoundary, 0, u"Twee woorde. En nog"_qs, 0},
        {u"R\u00a012,50 \U0001F37B"_qs, 8, QAccessible::CharBoundary, 0, u"\U0001F37B"_qs, 8},
        {u"a\nb"_qs, 3, QAccessible::LineBoundary, 0, u"b"_qs, 2},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(g.teks).arg(g.offset).arg(g.soort).arg(g.rigting).toStdString());
        int begin = -1, einde = -1;
        EXPECT_EQ(teksBy(g.teks, g.offset, g.soort, g.rigting, &begin, &einde), g.stuk);
        EXPECT_EQ(begin, g.begin);
    }
}

// The field through its interface: an editable text named by its label, required where
// marked, its content as value and text, the caret and selection; an edit through the
// interface goes the way typing does, so the caller's cleaning holds.
TEST(Toegang, VeldIsRedigeerbaarMetEtiketEnWaarde)
{
    QmlVas toets;
    QQuickItem *veld = toets.laai(u"Veld { width: 200; plekhouer: 'bv. Variz'; etiket: 'Naam'; verplig: true\n"
                                  "  onChange: (t) => waarde = t.replace(/[0-9]/g, '') }"_qs);
    ASSERT_TRUE(veld);
    QQuickItem *invoer = toets.vind(u"invoer"_qs);
    QAccessibleInterface *iface = spraak(invoer);
    ASSERT_TRUE(iface && iface->textInterface() && iface->editableTextInterface());
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_EQ(iface->text(QAccessible::Name), u"Naam"_qs);
    EXPECT_EQ(iface->text(QAccessible::Description), u"Verpligtend"_qs);
    EXPECT_TRUE(iface->state().editable);
    EXPECT_FALSE(iface->state().readOnly);
    EXPECT_TRUE(iface->state().focusable);

    iface->editableTextInterface()->insertText(0, u"Thandi9"_qs);
    toets.wag();
    EXPECT_EQ(veld->property("waarde").toString(), u"Thandi"_qs);
    EXPECT_EQ(iface->text(QAccessible::Value), u"Thandi"_qs);
    QAccessibleTextInterface *teks = iface->textInterface();
    EXPECT_EQ(teks->characterCount(), 6);
    EXPECT_EQ(teks->text(0, -1), u"Thandi"_qs);
    teks->setCursorPosition(6);
    EXPECT_EQ(teks->cursorPosition(), 6);
    int begin = 0, einde = 0;
    EXPECT_EQ(teks->textAtOffset(6, QAccessible::SentenceBoundary, &begin, &einde), u"Thandi"_qs);
    teks->setSelection(0, 1, 3);
    teks->selection(0, &begin, &einde);
    EXPECT_EQ(std::pair(begin, einde), std::pair(1, 3));
    iface->editableTextInterface()->replaceText(1, 3, u"X"_qs);
    toets.wag();
    EXPECT_EQ(veld->property("waarde").toString(), u"TXndi"_qs);
    EXPECT_FALSE(teks->characterRect(2).isEmpty());

    // The placeholder is a text beside the field while it shows.
    veld->setProperty("waarde", QString());
    toets.wag();
    QStringList tree = boom(toets);
    EXPECT_TRUE(tree.contains(spraakNode(QAccessible::StaticText, u"bv. Variz"_qs))) << tree.join(u'|').toStdString();
    EXPECT_EQ(iface->text(QAccessible::Name), u"Naam"_qs);
}

// Checked and selected reach a reader for every control that draws them: a tab is
// selected, a menu entry and a toggle row checked, each following its state.
TEST(Toegang, GekiesEnGemerkVirElkeKontrole)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(
        u"Column { width: 300; property bool aan: true\n"
        "  Drukknop { objectName: 'tab'; width: 100; height: 40; text: 'Tafel'\n"
        "    Accessible.role: Accessible.PageTab; Accessible.selected: parent.aan }\n"
        "  Drukknop { objectName: 'item'; width: 100; height: 40; text: 'Kompak'\n"
        "    Accessible.role: Accessible.MenuItem; Accessible.checkable: true; Accessible.checked: parent.aan }\n"
        "  SkakelRy { objectName: 'ry'; aan: parent.aan; contentItem: Text { text: 'Klank' } } }"_qs);
    ASSERT_TRUE(wortel);
    QAccessibleInterface *tab = spraak(toets.vind(u"tab"_qs));
    QAccessibleInterface *item = spraak(toets.vind(u"item"_qs));
    QAccessibleInterface *ry = spraak(toets.vind(u"ry"_qs));
    EXPECT_EQ(tab->role(), QAccessible::PageTab);
    EXPECT_TRUE(tab->state().selectable);
    EXPECT_TRUE(tab->state().selected);
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    EXPECT_TRUE(item->state().checked);
    EXPECT_TRUE(ry->state().checked);
    wortel->setProperty("aan", false);
    toets.wag();
    EXPECT_FALSE(tab->state().selected);
    EXPECT_FALSE(item->state().checked);
    EXPECT_FALSE(ry->state().checked);
}

// A control named by what it shows (a link, a toggle row, a choice) follows it: a new
// language, a line that comes to show or goes, a text filled in after the control was
// made (a row of a list, a panel loaded later); never unnamed, emoji left out.
TEST(Toegang, NaamVolgWatDieKontroleWys)
{
    const char *const soorte[] = {"Skakel", "SkakelRy", "Keuse"};
    for (const char *soort : soorte) {
        SCOPED_TRACE(soort);
        QmlVas toets;
        QQuickItem *wortel = toets.laai(
            QString::fromUtf8(
                "Column { width: 300; property string t: '👥 Deel met almal'; property bool sub: false\n"
                "  property var lyne: []\n"
                "  %1 { objectName: 'een'; contentItem: Column {\n"
                "    Text { text: parent.parent.parent.t }\n"
                "    Text { visible: parent.parent.parent.sub; text: 'Niemand hoef dit te kies nie' }\n"
                "    Text { font.family: Kit.ikone; text: 'delete' } } }\n"
                "  Repeater { model: parent.lyne\n"
                "    %1 { required property string modelData; objectName: 'ry' + modelData\n"
                "      contentItem: Text { text: 'Lyn ' + parent.modelData } } }\n"
                "  Loader { active: parent.lyne.length > 0\n"
                "    sourceComponent: %1 { objectName: 'gelaai'; contentItem: Text { text: 'Skandeer weer' } } } }")
                .arg(QString::fromUtf8(soort)));
        ASSERT_TRUE(wortel);
        auto naam = [&toets](const char *objek) {
            QAccessibleInterface *i = spraak(toets.vind(QString::fromUtf8(objek)));
            return i ? i->text(QAccessible::Name) : QStringLiteral("(none)");
        };
        EXPECT_EQ(naam("een"), u"Deel met almal"_qs);
        wortel->setProperty("t", u"👥 Share with everyone"_qs);
        EXPECT_EQ(naam("een"), u"Share with everyone"_qs);
        wortel->setProperty("sub", true);
        EXPECT_EQ(naam("een"), u"Share with everyone Niemand hoef dit te kies nie"_qs);
        wortel->setProperty("sub", false);
        EXPECT_EQ(naam("een"), u"Share with everyone"_qs);
        wortel->setProperty("lyne", QStringList{u"1"_qs, u"2"_qs});
        toets.wag();
        EXPECT_EQ(naam("ry1"), u"Lyn 1"_qs);
        EXPECT_EQ(naam("ry2"), u"Lyn 2"_qs);
        EXPECT_EQ(naam("gelaai"), u"Skandeer weer"_qs);
    }
}

// What the eye cannot reach, a reader cannot either: a hidden item, a page taken out
// (which also has no place on the screen any more), and under an open modal dialog
// everything but the dialog, which is named by its title.
TEST(Toegang, VerborgeEnOnderDialoogBuiteDieBoom)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(
        u"Item { id: w; width: 393; height: 852; property bool oop: false\n"
        "  Column { objectName: 'blad'; width: 393\n"
        "    Text { text: 'Tafel-kode' }\n"
        "    Text { text: 'Weg'; visible: false }\n"
        "    Item { visible: false; Text { text: 'Ook weg' } } }\n"
        "  BevestigDialoog { visible: w.oop; titel: 'Verwyder?'; teks: 'Seker?'; bevestig: 'Ja' } }"_qs);
    ASSERT_TRUE(wortel);
    QStringList tree = boom(toets);
    EXPECT_TRUE(tree.contains(spraakNode(QAccessible::StaticText, u"Tafel-kode"_qs))) << tree.join(u'|').toStdString();
    EXPECT_FALSE(tree.contains(spraakNode(QAccessible::StaticText, u"Weg"_qs)));
    EXPECT_FALSE(tree.contains(spraakNode(QAccessible::StaticText, u"Ook weg"_qs)));
    EXPECT_FALSE(tree.join(u'|').contains(u"Verwyder?"_qs));

    QAccessibleInterface *kode = QAccessible::queryAccessibleInterface(toets.vind(u"blad"_qs)->childItems().first());
    ASSERT_TRUE(kode);
    EXPECT_FALSE(kode->rect().isEmpty());
    brenvala::ui::toegang::Toegang::instance()->verberg(toets.vind(u"blad"_qs), true);
    EXPECT_FALSE(boom(toets).contains(spraakNode(QAccessible::StaticText, u"Tafel-kode"_qs)));
    // A reader that still holds it finds it nowhere on the screen.
    EXPECT_TRUE(kode->rect().isEmpty());
    brenvala::ui::toegang::Toegang::instance()->verberg(toets.vind(u"blad"_qs), false);

    wortel->setProperty("oop", true);
    toets.wag(50);
    tree = boom(toets);
    EXPECT_TRUE(tree.contains(spraakNode(QAccessible::Dialog, u"Verwyder?"_qs))) << tree.join(u'|').toStdString();
    EXPECT_TRUE(tree.contains(spraakNode(QAccessible::Button, u"Ja"_qs)));
    EXPECT_FALSE(tree.contains(spraakNode(QAccessible::StaticText, u"Tafel-kode"_qs)));
}

// A closed dialog's controls already answer with their true parents, the dialog and above
// it the window (a reader keeps the parent it is told once, and takes a node told none for
// gone when it shows); they are valid nodes only while they lie in the window, and so is
// an item taken out of it.
TEST(Toegang, GeslotteDialoogSeSyOuers)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(
        u"Item { id: w; width: 393; height: 852; property bool oop: false\n"
        "  Item { objectName: 'los'; width: 10; height: 10; Accessible.role: Accessible.Button; Accessible.name: 'Los' }\n"
        "  BevestigDialoog { objectName: 'd'; visible: w.oop; titel: 'Verwyder?'; teks: 'Seker?'; bevestig: 'Ja' } }"_qs);
    ASSERT_TRUE(wortel);
    auto *d = wortel->findChild<QObject *>(u"d"_qs);
    QQuickItem *knop = d->property("contentItem").value<QQuickItem *>()->findChild<QQuickItem *>(u"bevestig"_qs);
    ASSERT_TRUE(knop);
    QAccessibleInterface *iface = spraak(knop);
    ASSERT_TRUE(iface && iface->parent());
    EXPECT_EQ(iface->parent()->role(), QAccessible::Dialog);
    EXPECT_EQ(iface->parent()->text(QAccessible::Name), u"Verwyder?"_qs);
    ASSERT_TRUE(iface->parent()->parent());
    EXPECT_EQ(iface->parent()->parent()->object(), toets.venster());
    EXPECT_FALSE(iface->isValid());
    wortel->setProperty("oop", true);
    toets.wag();
    EXPECT_TRUE(iface->isValid());
    EXPECT_EQ(iface->parent()->role(), QAccessible::Dialog);
    EXPECT_GE(iface->parent()->indexOfChild(iface), 0);
    EXPECT_EQ(iface->parent()->parent()->object(), toets.venster());

    QQuickItem *los = toets.vind(u"los"_qs);
    QAccessibleInterface *losIface = spraak(los);
    EXPECT_TRUE(losIface->isValid());
    los->setParentItem(nullptr);
    EXPECT_FALSE(losIface->isValid());
    los->setParentItem(wortel);
    EXPECT_TRUE(losIface->isValid());
}

// The status node says each new text once, politely: as it shows, and as its text
// changes while it shows; never for an empty text.
TEST(Toegang, KennisSeElkeNuweTeksEenKeer)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(u"Item { width: 300; height: 100; property string t: ''\n"
                                    "  Kennis { objectName: 'kennis'; teks: parent.t } }"_qs);
    ASSERT_TRUE(wortel);
    QQuickItem *kennis = toets.vind(u"kennis"_qs);
    Meldings meldings;
    for (const QString &t : {u"Gekopieer"_qs, u"Gestoor"_qs, QString(), u"Gekopieer"_qs}) {
        wortel->setProperty("t", t);
        toets.wag();
    }
    // The first and the last come with the node's own showing (Qt's event), the middle
    // one by the announcement.
    EXPECT_EQ(meldings.van(kennis, QAccessible::ObjectShow), QList<QVariant>{u"Gestoor"_qs});
    QAccessibleInterface *iface = spraak(kennis);
    EXPECT_EQ(iface->role(), QAccessible::Notification);
    EXPECT_EQ(iface->text(QAccessible::Name), u"Gekopieer"_qs);
    EXPECT_TRUE(boom(toets).contains(spraakNode(QAccessible::Notification, u"Gekopieer"_qs)));
    wortel->setProperty("t", QString());
    toets.wag();
    EXPECT_FALSE(boom(toets).join(u'|').contains(u"Gekopieer"_qs));
    // A reader that comes to it late, after it left, still hears what it said.
    EXPECT_EQ(iface->text(QAccessible::Name), u"Gekopieer"_qs);
}

// A toast's text stays for a reader until a new one replaces it, also after the chip has
// gone from the screen (its 2 s and its fading over); the status node is out of the tree
// then, and nothing empty is ever announced.
TEST(Toegang, ToastTeksBlyVirDieLeser)
{
    QmlVas toets;
    brenvala::ui::melding::Meldings *bron = brenvala::ui::melding::Meldings::instance();
    QQuickItem *wortel = toets.laai(u"Item { width: 393; height: 852; MeldingStrook {} }"_qs);
    ASSERT_TRUE(wortel);
    QQuickItem *kennis = toets.vind(u"meldingKennis"_qs);
    ASSERT_TRUE(kennis);
    QAccessibleInterface *iface = spraak(kennis);
    Meldings meldings;
    brenvala::ui::toegang::Toegang::instance()->kondigAan(kennis);
    bron->toast(u"Gekopieer"_qs);
    toets.wag(100);
    EXPECT_TRUE(toets.vind(u"meldingSkyf"_qs));
    EXPECT_TRUE(boom(toets).contains(spraakNode(QAccessible::Notification, u"Gekopieer"_qs)));
    toets.wag(brenvala::ui::melding::Meldings::KORT_MS + 600);
    EXPECT_FALSE(toets.vind(u"meldingSkyf"_qs)) << "the chip keeps its 2 s";
    EXPECT_FALSE(boom(toets).join(u'|').contains(u"Gekopieer"_qs));
    EXPECT_EQ(iface->text(QAccessible::Name), u"Gekopieer"_qs);
    bron->toast(u"Gestoor"_qs, true);
    toets.wag(100);
    EXPECT_EQ(iface->text(QAccessible::Name), u"Gestoor"_qs);
    toets.wag(brenvala::ui::melding::Meldings::LANK_MS + 600);
    EXPECT_EQ(iface->text(QAccessible::Name), u"Gestoor"_qs);
    for (const QVariant &gese : meldings.van(kennis, QAccessible::ObjectShow))
        EXPECT_FALSE(gese.toString().trimmed().isEmpty());
}

// Rows scrolled out of a page are reported hidden from view, and showing again as they
// come back, once per change.
TEST(Toegang, BladMeldWatInEnUitSigRol)
{
    QmlVas toets({300, 200});
    QQuickItem *blad = toets.laai(u"Flickable { id: f; width: 300; height: 200; contentHeight: 1000; clip: true\n"
                                  "  Component.onCompleted: Toegang.volgBlad(f)\n"
                                  "  Column { Text { objectName: 'bo'; height: 100; text: 'Bo' }\n"
                                  "    Item { width: 1; height: 600 }\n"
                                  "    Text { objectName: 'onder'; height: 100; text: 'Onder' } } }"_qs);
    ASSERT_TRUE(blad);
    QQuickItem *bo = toets.vind(u"bo"_qs);
    QQuickItem *onder = toets.vind(u"onder"_qs);
    EXPECT_FALSE(spraak(bo)->state().offscreen);
    EXPECT_TRUE(spraak(onder)->state().offscreen);
    Meldings meldings;
    blad->setProperty("contentY", 500);
    blad->setProperty("contentY", 520);
    toets.wag(10);
    EXPECT_TRUE(spraak(bo)->state().offscreen);
    EXPECT_FALSE(spraak(onder)->state().offscreen);
    EXPECT_EQ(meldings.van(bo, QAccessible::ObjectHide), QList<QVariant>{false});
    EXPECT_EQ(meldings.van(onder, QAccessible::ObjectShow), QList<QVariant>{true});
}

// A reader reads in the order the eye does, row by row and each row from the left,
// whatever order the items were declared in; a column beside another is read whole.
TEST(Toegang, LeesordeSoosDieOog)
{
    QmlVas toets;
    ASSERT_TRUE(toets.laai(u"Item { width: 300; height: 200\n"
                           "  Text { x: 200; text: 'R 12,00' }\n"
                           "  Text { x: 0; y: 2; text: 'Rekening' }\n"
                           "  Text { y: 150; text: 'Onder' }\n"
                           "  Column { x: 150; y: 60; Text { text: '3 items' } Text { text: 'R 45,00' } }\n"
                           "  Column { x: 0; y: 60; Text { text: 'Tafel-kode' } Text { text: 'ABC234' } } }"_qs));
    QStringList tree = boom(toets);
    for (QString &n : tree)
        n = n.section(u' ', 1);
    EXPECT_EQ(tree,
              (QStringList{u"Rekening"_qs, u"R 12,00"_qs, u"Tafel-kode"_qs, u"ABC234"_qs, u"3 items"_qs, u"R 45,00"_qs,
                           u"Onder"_qs}));
}

// A group of choices is one Tab stop, at the chosen one (the first while none is); the
// arrow keys move the choice around the group.
TEST(Toegang, KeuseGroepEenTabStopMetPyltjies)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(
        u"Column { width: 300; property int k: -1\n"
        "  Drukknop { objectName: 'voor'; width: 50; height: 30 }\n"
        "  Row { Repeater { model: 3\n"
        "    Keuse { required property int index; objectName: 'k' + index; gekies: parent.parent.k === index\n"
        "      onClicked: parent.parent.k = index; contentItem: Text { text: 'K' + parent.index } } } }\n"
        "  Drukknop { objectName: 'na'; width: 50; height: 30 } }"_qs);
    ASSERT_TRUE(wortel);
    auto naam = [&toets] {
        return toets.venster()->activeFocusItem() ? toets.venster()->activeFocusItem()->objectName() : QString();
    };
    toets.vind(u"voor"_qs)->forceActiveFocus();
    QTest::keyClick(toets.venster(), Qt::Key_Tab);
    EXPECT_EQ(naam(), u"k0"_qs);
    QTest::keyClick(toets.venster(), Qt::Key_Tab);
    EXPECT_EQ(naam(), u"na"_qs);
    wortel->setProperty("k", 1);
    toets.wag();
    QTest::keyClick(toets.venster(), Qt::Key_Backtab);
    EXPECT_EQ(naam(), u"k1"_qs);
    QTest::keyClick(toets.venster(), Qt::Key_Right);
    EXPECT_EQ(naam(), u"k2"_qs);
    EXPECT_EQ(wortel->property("k").toInt(), 2);
    QTest::keyClick(toets.venster(), Qt::Key_Down);
    EXPECT_EQ(wortel->property("k").toInt(), 0);
    QTest::keyClick(toets.venster(), Qt::Key_Up);
    EXPECT_EQ(wortel->property("k").toInt(), 2);
    QTest::keyClick(toets.venster(), Qt::Key_Backtab);
    EXPECT_EQ(naam(), u"voor"_qs);
}

} // namespace
