#pragma once

#include "ui/deel/LeerKieser.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace brenvala::linux_host {

// The desktop's own file chooser, through the desktop portal's FileChooser over D-Bus:
// the desktop's dialog in the desktop's look, with its own question before a file is
// replaced. Where no portal answers (no session bus, no portal, or one without a file
// chooser behind it) the question goes to `terugval`, the app's own dialog.
class PortaalKieser final : public QObject, public ui::deel::LeerKieser
{
    Q_OBJECT

public:
    explicit PortaalKieser(ui::deel::LeerKieser &terugval, QDBusConnection bus = QDBusConnection::sessionBus(),
                           QObject *parent = nullptr);
    ~PortaalKieser() override;

    void kies(const ui::deel::LeerVraag &vraag, Antwoord klaar) override;
    void staak() override;

    // The window the desktop's dialog belongs to, as the portal names one ("x11:" and the
    // window id in hex, "" where none can be named).
    void setVenster(std::function<QString()> venster) { m_venster = std::move(venster); }

private slots:
    void antwoord(uint kode, const QVariantMap &uitslae);

private:
    void volg(const QString &pad);
    void los();
    // Closes the desktop's dialog of the question still open; its answer is no longer heard.
    void sluit();
    void klaar(std::optional<QString> pad);

    ui::deel::LeerKieser &m_terugval;
    QDBusConnection m_bus;
    std::function<QString()> m_venster;
    Antwoord m_klaar;
    // The request the portal answers on; a new question makes the old one's answer stale.
    QString m_versoek;
    quint64 m_vraag = 0;
};

} // namespace brenvala::linux_host
