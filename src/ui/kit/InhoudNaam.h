#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brenvala::ui::kit {

// The spoken name of what an item shows: the texts on show inside it, in order, without
// emoji (sonderEmoji), joined by spaces. It follows them as they change, show, hide or
// come (a new language, a delegate filled after it was made), so that a control named
// by its content is never left unnamed or in the old language.
class InhoudNaam : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged FINAL)
    Q_PROPERTY(QString naam READ naam NOTIFY naamChanged FINAL)

public:
    explicit InhoudNaam(QObject *parent = nullptr);

    QQuickItem *item() const { return m_item; }
    void setItem(QQuickItem *item);
    QString naam() const { return m_naam; }

signals:
    void itemChanged();
    void naamChanged();

private:
    Q_SLOT void herlees();
    // Reads the name anew and follows every item inside as it is now.
    void lees();
    void volg(QQuickItem *item);

    QPointer<QQuickItem> m_item;
    QString m_naam;
    QList<QMetaObject::Connection> m_verbindings;
};

} // namespace brenvala::ui::kit
