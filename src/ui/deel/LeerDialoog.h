#pragma once

#include "ui/deel/LeerKieser.h"

#include <QAbstractListModel>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace brenvala::ui::deel {

// The entries of one folder as the file dialog lists them: folders first, then the files
// its filter lets through, each by name (letter case aside), hidden ones left out.
class LeerLys : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the file dialog's")

public:
    enum Rol { Naam = Qt::UserRole + 1, IsGids, Besonderhede };

    explicit LeerLys(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex &ouer = {}) const override { return ouer.isValid() ? 0 : int(m_rye.size()); }
    QVariant data(const QModelIndex &indeks, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

    void stel(QList<QFileInfo> rye);
    // The same folder read again: rows that stay are kept (so a view keeps its place),
    // rows gone are removed and new ones inserted.
    void werkBy(QList<QFileInfo> rye);
    const QFileInfo &ry(int i) const { return m_rye.at(i); }
    int indeksVan(const QString &naam) const;

    // What a row shows under a file's name: its size and when it was last changed.
    static QString besonderhede(const QFileInfo &leer);

private:
    QList<QFileInfo> m_rye;
};

// The app's own file dialog, for where the desktop has no chooser of its own: its state
// for the QML that shows it (LeerDialoogVenster, in the share panel's layer), open while
// a question waits. Only a name the user typed or a row the user chose is ever answered,
// and a file that is there is replaced only after the user said so. The list follows the
// folder while it is shown: a file made or removed meanwhile comes or goes.
class LeerDialoog : public QObject, public LeerKieser
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool oop READ oop NOTIFY veranderd)
    Q_PROPERTY(bool stoor READ stoor NOTIFY veranderd)
    Q_PROPERTY(QString titel READ titel NOTIFY veranderd)
    Q_PROPERTY(QString aanvaarTeks READ aanvaarTeks NOTIFY veranderd)
    Q_PROPERTY(QString gids READ gids NOTIFY veranderd)
    // The folders from the root down to the one shown, for the path bar.
    Q_PROPERTY(QStringList dele READ dele NOTIFY veranderd)
    Q_PROPERTY(brenvala::ui::deel::LeerLys *lys READ lys CONSTANT)
    // The highlighted row, -1 for none.
    Q_PROPERTY(int gekies READ gekies NOTIFY veranderd)
    Q_PROPERTY(QString naam READ naam NOTIFY veranderd)
    Q_PROPERTY(QString filterTeks READ filterTeks NOTIFY veranderd)
    Q_PROPERTY(bool kanAanvaar READ kanAanvaar NOTIFY veranderd)
    // The file that would be replaced while the user is asked, else "".
    Q_PROPERTY(QString vervang READ vervang NOTIFY veranderd)
    // What went wrong with the last step ("" when nothing did).
    Q_PROPERTY(QString fout READ fout NOTIFY veranderd)

public:
    explicit LeerDialoog(QObject *parent);
    static LeerDialoog *instance();
    static LeerDialoog *create(QQmlEngine *, QJSEngine *);

    void kies(const LeerVraag &vraag, Antwoord klaar) override;
    void staak() override;

    bool oop() const { return bool(m_klaar); }
    bool stoor() const { return m_vraag.soort == LeerVraag::Soort::Stoor; }
    QString titel() const { return m_vraag.titel; }
    QString aanvaarTeks() const { return m_vraag.aanvaar; }
    QString gids() const { return m_gids; }
    QStringList dele() const;
    LeerLys *lys() { return &m_lys; }
    int gekies() const { return m_gekies; }
    QString naam() const { return m_naam; }
    QString filterTeks() const { return m_vraag.filterTeks(); }
    bool kanAanvaar() const;
    QString vervang() const { return m_vervang.isEmpty() ? QString() : QFileInfo(m_vervang).fileName(); }
    QString fout() const { return m_fout; }

    // Shows another folder; a folder that cannot be read says so and stays.
    void gaanNa(const QString &gids);
    // The path bar's folder at `deel` (0 is the root).
    Q_INVOKABLE void gaanNaDeel(int deel);
    Q_INVOKABLE void gaanOp();
    // Highlights a row; saving, a file's name goes into the name field.
    Q_INVOKABLE void merk(int ry);
    // Opens a folder row; a file row is chosen as the accept button would.
    Q_INVOKABLE void aktiveer(int ry);
    Q_INVOKABLE void stelNaam(const QString &naam);
    // The accept button and Enter. Saving: the name typed, with the suggested name's
    // extension when it has none (a folder's name opens it; a file that is there asks
    // first). Opening: the highlighted row.
    Q_INVOKABLE void aanvaar();
    Q_INVOKABLE void kanselleer();
    // The answers to the replace question.
    Q_INVOKABLE void vervangJa();
    Q_INVOKABLE void vervangNee();

    // Reads the folder shown again, keeping the highlighted row; the watcher calls it.
    void herlees();

signals:
    void veranderd();

private:
    // The folder shown, with the dialog's filter and order.
    QDir inhoud() const;
    void lees();
    // Watches the folder shown while a question is open, and nothing after.
    void volg();
    void antwoord(std::optional<QString> pad);
    void stelFout(QString fout);

    LeerVraag m_vraag;
    Antwoord m_klaar;
    QString m_gids;
    LeerLys m_lys;
    QFileSystemWatcher m_wagter;
    int m_gekies = -1;
    QString m_naam;
    QString m_vervang;
    QString m_fout;
};

} // namespace brenvala::ui::deel
