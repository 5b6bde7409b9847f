#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace brenvala::ui::deel {

// What the share panel's buttons do; the host's device services provide it.
class DeelBediener
{
public:
    virtual ~DeelBediener() = default;
    virtual void kopieerTeks(const QString &teks) = 0;
    // Writes the bytes under `naam` in the app's own folder and tells the user where.
    virtual void stoorLeer(const QString &naam, const QByteArray &inhoud) = 0;
    // Opens a new mail message with the text as its body.
    virtual void eposTeks(const QString &teks) = 0;
    // Puts the picture (PNG bytes) on the clipboard as an image.
    virtual void kopieerPrent(const QByteArray &png) = 0;
};

// The in-app share panel's state: what is on offer (a text, a file or a picture) and
// the ways out (copy, save as a file, mail). Only one offer is open at a time; a new one
// replaces it.
class DeelPaneel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool oop READ oop NOTIFY veranderd)
    Q_PROPERTY(bool isLeer READ isLeer NOTIFY veranderd)
    Q_PROPERTY(QString titel READ titel NOTIFY veranderd)
    Q_PROPERTY(QString teks READ teks NOTIFY veranderd)
    Q_PROPERTY(QString leerNaam READ leerNaam NOTIFY veranderd)
    Q_PROPERTY(bool isPrent READ isPrent NOTIFY veranderd)
    Q_PROPERTY(QUrl prentBron READ prentBron NOTIFY veranderd)

public:
    // Not default-constructible, so that QML takes the process-wide instance.
    explicit DeelPaneel(QObject *parent);

    static DeelPaneel *instance();
    static DeelPaneel *create(QQmlEngine *, QJSEngine *);

    void setBediener(DeelBediener *bediener) { m_bediener = bediener; }

    bool oop() const { return m_oop; }
    bool isLeer() const { return m_isLeer; }
    QString titel() const { return m_titel; }
    QString teks() const { return m_teks; }
    QString leerNaam() const { return m_leerNaam; }
    QByteArray inhoud() const { return m_inhoud; }
    bool isPrent() const { return m_isPrent; }
    // The picture as a data link, for the preview.
    QUrl prentBron() const;

    void wysTeks(const QString &teks, const QString &titel);
    void wysLeer(const QString &naam, const QByteArray &inhoud, const QString &titel);
    // A picture (PNG bytes saved as `naam`), with the text beside it when not empty.
    void wysPrent(const QString &naam, const QByteArray &png, const QString &teks, const QString &titel);

    // Each action closes the panel after handing the offer on.
    Q_INVOKABLE void kopieer();
    Q_INVOKABLE void stoor();
    Q_INVOKABLE void epos();
    // The text beside a picture.
    Q_INVOKABLE void kopieerTeks();
    Q_INVOKABLE void sluit();

    // The name a text is saved under.
    static QString teksLeerNaam();

signals:
    void veranderd();

private:
    DeelBediener *m_bediener = nullptr;
    bool m_oop = false;
    bool m_isLeer = false;
    bool m_isPrent = false;
    QString m_titel;
    QString m_teks;
    QString m_leerNaam;
    QByteArray m_inhoud;
};

} // namespace brenvala::ui::deel
