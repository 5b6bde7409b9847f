/*
 * Gives a test a real QQuickWindow whose time it controls. The constructor resets process-wide
 * singletons (language, palette, theme sizes, toast clock) and hooks raam into the shared
 * animation clock. After that, laai builds one root item, the finders walk the visual tree, and
 * the input methods end in wag, which steps the clock and draws frames through raam. A singleton a
 * test changes stays changed after the object is gone, until the next constructor resets it.
 */
#include "QmlVas.h"

#include "AnimasieKlok.h"

#include "ui/kit/Kleur.h"
#include "ui/kit/Module.h"
#include "ui/kit/TaalQml.h"
#include "ui/kit/TemaStaat.h"
#include "ui/melding/Meldings.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>

// A static QML plugin needs this reference, or the linker may drop it and the import of the module
// fails at run time.
Q_IMPORT_QML_PLUGIN(BrenvalaPlugin)

namespace brenvala::test {

QmlVas::QmlVas(QSize grootte)
{
    // The callback captures this, so the previous one is kept and the destructor puts it back
    // before any member goes.
    m_vorigeRaam = AnimasieKlok::instance().setRaam([this] { raam(); });
    ui::melding::Meldings::instance()->setTyd(AnimasieKlok::instance().tyd());
    ui::kit::TaalstaatQml::instance()->setHuidige(0);
    ui::kit::Kleur::instance()->setDonker(false);
    auto *tema = ui::kit::TemaStaat::instance();
    tema->setStelselDonker(false);
    tema->setStelselLetterskaal(1.0);
    tema->setSkermBreedte(393);
    tema->setSkermHoogte(852);

    ui::kit::voorberei(m_engine);
    m_venster = std::make_unique<QQuickWindow>();
    m_venster->resize(grootte);
    m_venster->setColor(Qt::white);
}

QmlVas::~QmlVas()
{
    AnimasieKlok::instance().setRaam(std::move(m_vorigeRaam));
    // setParentItem sets the visual parent, not the owner, so the root is deleted by hand while
    // its window and engine still exist. After a failed load it is null and the delete does
    // nothing.
    delete m_wortel;
    m_venster.reset();
}

QQuickItem *QmlVas::laai(const QString &qml, const QVariantMap &eienskappe)
{
    QQmlComponent component(&m_engine);
    const QString bron = QStringLiteral("import QtQuick\nimport QtQuick.Layouts\nimport Brenvala\n") + qml;
    component.setData(bron.toUtf8(), QUrl(QStringLiteral("qrc:/toets/Toets.qml")));
    if (component.isError()) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    QObject *objek = component.createWithInitialProperties(eienskappe, m_engine.rootContext());
    if (!objek) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    // The cast gives null for an object that is not an item, so the destructor cannot delete it a
    // second time after the branch below does.
    m_wortel = qobject_cast<QQuickItem *>(objek);
    if (!m_wortel) {
        ADD_FAILURE() << "not an item";
        delete objek;
        return nullptr;
    }
    m_wortel->setParentItem(m_venster->contentItem());
    m_venster->show();
    // raam grabs a frame only from an exposed window, so exposure has to come before the first
    // wag.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_venster.get(), 60000));
    wag();
    return m_wortel;
}

QList<QQuickItem *> QmlVas::items() const
{
    // The front of the list is the top of the stack. Children go in from last to first: for A
    // (with child A1) and B the result is the content item, A, A1, B.
    QList<QQuickItem *> uit;
    QList<QQuickItem *> stapel{m_venster->contentItem()};
    while (!stapel.isEmpty()) {
        QQuickItem *item = stapel.takeFirst();
        uit.append(item);
        const auto kinders = item->childItems();
        for (auto i = kinders.size(); i > 0; --i)
            stapel.prepend(kinders[i - 1]);
    }
    return uit;
}

QQuickItem *QmlVas::vind(const QString &objectName) const
{
    for (QQuickItem *item : items()) {
        if (item->objectName() == objectName)
            return item;
    }
    return nullptr;
}

QQuickItem *QmlVas::vindSpraak(const QString &naam) const
{
    for (QQuickItem *item : items()) {
        // Hidden items are skipped so that one with the same name cannot be returned in place of
        // the one on show.
        if (!item->isVisible())
            continue;
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item)) {
            if (iface->text(QAccessible::Name) == naam)
                return item;
        }
    }
    return nullptr;
}

void QmlVas::klik(QQuickItem *item, QPointF plek)
{
    if (!item) {
        ADD_FAILURE() << "no item to click";
        return;
    }
    // A negative x alone selects the centre; y is then ignored.
    if (plek.x() < 0)
        plek = QPointF(item->width() / 2, item->height() / 2);
    klikBy(item->mapToScene(plek));
}

void QmlVas::klikBy(QPointF toneelPlek)
{
    QTest::mouseClick(m_venster.get(), Qt::LeftButton, Qt::NoModifier, toneelPlek.toPoint());
    wag();
}

void QmlVas::tik(QQuickItem *invoer, const QString &teks)
{
    invoer->forceActiveFocus();
    for (const QChar c : teks)
        QTest::keyClick(m_venster.get(), c.toLatin1() ? c.toLatin1() : ' ');
    wag();
}

void QmlVas::wag(int ms)
{
    QCoreApplication::processEvents();
    AnimasieKlok &klok = AnimasieKlok::instance();
    // The last step is cut to what is left, so the clock moves exactly ms in total. With 0 the
    // loop is skipped and one frame is still drawn.
    for (int verby = 0; verby < ms; verby += AnimasieKlok::RAAM_MS) {
        klok.vorentoe(std::min(AnimasieKlok::RAAM_MS, ms - verby));
        raam();
    }
    raam();
}

void QmlVas::raam()
{
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletes pending here, so they are sent explicitly and
    // deleteLater'd items are gone before the frame is grabbed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A grab polishes every item and renders one frame.
    if (m_venster->isExposed())
        (void)m_venster->grabWindow();
    QCoreApplication::processEvents();
}

QImage QmlVas::prent()
{
    wag();
    return m_venster->grabWindow();
}

QColor kleurBy(const QImage &prent, QQuickItem *item, QPointF plek)
{
    // The point is in the item's own coordinates. The image is in device pixels, so at a ratio of
    // 2 the scene point (10.4, 6) reads pixel (20, 12).
    const QPointF p = item->mapToScene(plek);
    const qreal skaal = prent.devicePixelRatio();
    return prent.pixelColor(int(p.x() * skaal), int(p.y() * skaal));
}

void spraakBoom(QAccessibleInterface *iface, QStringList &uit)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *kind = iface->child(i);
        if (!kind)
            continue;
        // An invisible node is left out of the list, but its children are still visited.
        if (!kind->state().invisible)
            uit << spraakNode(kind->role(), kind->text(QAccessible::Name));
        spraakBoom(kind, uit);
    }
}

QString spraakNode(QAccessible::Role rol, const QString &naam)
{
    // The role is written as its number, so a button named Terug gives "43 Terug". The name goes
    // in last, so a % in it is not taken for a placeholder.
    return QStringLiteral("%1 %2").arg(int(rol)).arg(naam);
}

} // namespace brenvala::test
