#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace brenvala::ui {

// Asks the user where to save a file. Tests answer it themselves; the app's is the
// desktop's save dialog (StoorDialoog).
class LeerKieser
{
public:
    using Antwoord = std::function<void(std::optional<QString> pad)>;
    virtual ~LeerKieser() = default;
    // Offers `voorstel` (a full path: folder and suggested name); `klaar` runs once, with
    // the chosen path (replacing a file there is already confirmed) or nothing when the
    // user cancels. A question still open is cancelled first.
    virtual void kies(const QString &voorstel, Antwoord klaar) = 0;
    // Drops a question still open, without answering it.
    virtual void staak() = 0;
};

// The save dialog's state for the QML that shows it (in the share panel's layer): open
// while a question waits, with the folder, the suggested file and the name filter.
class StoorDialoog : public QObject, public LeerKieser
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool oop READ oop NOTIFY veranderd)
    Q_PROPERTY(QUrl gids READ gids NOTIFY veranderd)
    Q_PROPERTY(QUrl voorstel READ voorstel NOTIFY veranderd)
    Q_PROPERTY(QStringList filters READ filters NOTIFY veranderd)

public:
    explicit StoorDialoog(QObject *parent);
    static StoorDialoog *instance();
    static StoorDialoog *create(QQmlEngine *, QJSEngine *);

    void kies(const QString &voorstel, Antwoord klaar) override;
    void staak() override;

    bool oop() const { return bool(m_klaar); }
    QUrl gids() const;
    QUrl voorstel() const;
    // One filter for the suggested name's kind ("Teks (*.txt)"), then every file.
    QStringList filters() const;

    // The dialog's answers.
    Q_INVOKABLE void gekies(const QUrl &leer);
    Q_INVOKABLE void gekanselleer();

signals:
    void veranderd();

private:
    void antwoord(std::optional<QString> pad);

    QString m_voorstel;
    Antwoord m_klaar;
};

} // namespace brenvala::ui
