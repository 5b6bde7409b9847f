#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>

namespace brenvala::linux_host {

// Follows the desktop's colour scheme and text-scaling factor through the freedesktop
// settings portal and hands them to the UI kit (TemaStaat). Without a portal (no
// session bus, no desktop) the theme stays light and the font scale 1.
class PortaalTema : public QObject
{
    Q_OBJECT

public:
    explicit PortaalTema(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    // "color-scheme": 1 is prefer-dark; 0 (no preference) and 2 (prefer-light) are light.
    static bool isDonker(const QVariant &kleurskema);
    // "text-scaling-factor": a positive finite number, else 1.
    static double letterskaal(const QVariant &faktor);

private slots:
    void verander(const QString &naamruimte, const QString &sleutel, const QDBusVariant &waarde);

private:
    QVariant lees(const QString &naamruimte, const QString &sleutel);

    QDBusConnection m_bus;
};

} // namespace brenvala::linux_host
