#pragma once

#include "core/platform/Voorkeure.h"
#include "core/split/SettledBill.h"
#include "core/split/TableBill.h"
#include "stores/HistoryEntry.h"
#include "stores/instellings/PrivaatInstellings.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace brenvala {

// The history of settled bills, newest first, kept as one compressed value under
// "geskiedenis" in its preference store and written whole on every change.
class HistoryStore : public QObject
{
    Q_OBJECT

public:
    static inline const QString SLEUTEL = PrivaatInstellings::GESKIEDENIS;
    static inline const QString RUGSTEUN = PrivaatInstellings::GESKIEDENIS_RUGSTEUN;

    // When the stored history is read and decoded: in the constructor, or at `laai` (or
    // the first use before it), so that a start can leave it until its first frame.
    enum class Laai { Nou, Later };

    // prefs is the history's home; oud the store older versions kept it in.
    HistoryStore(Voorkeure &prefs, Voorkeure &oud, QObject *parent = nullptr);
    HistoryStore(Voorkeure &prefs, Voorkeure &oud, Laai wanneer, QObject *parent = nullptr);

    // Every use reads the stored history first when it has not been read yet (then
    // entriesChanged and gelaaiChanged): the readers too are not const.
    const QList<HistoryEntry> &entries();
    bool gelaai() const { return m_gelaai; }
    // Reads the stored history unless that is done; then gelaaiChanged.
    void laai();

    void veeEieBetaalInfoUit();
    std::optional<HistoryEntry> get(const QString &id);
    void upsert(const HistoryEntry &e);
    void setPaid(const QString &id, bool paid);
    void togglePersonPaid(const QString &id, const QString &person);
    QStringList vertroudeBetaal(const QString &sessionId, const std::optional<TableBill> &gasRekening);
    void remove(const QString &id);
    void startGuest(const TableBill &bill, const QString &myName, qint64 estimateCents, qint64 now);
    QString settle(const SettledBill &settled, Rol rol, const QString &myName, bool vanBoodskap, bool vertrouNuut);
    // Whether the last write of the history reached its store (a change is kept in
    // memory either way).
    bool skryfGehou() const { return m_gehou; }

    // The stored form of a list of entries: base64url of the zlib of their lines.
    static QString enkodeer(const QList<HistoryEntry> &entries);

signals:
    void entriesChanged();
    void gelaaiChanged();

private:
    void migreer(Voorkeure &oud);
    void load();
    // The stored history has been read (read-only uses too count as a first use).
    void verseker();
    void save();
    void rugsteun(const QString &waarde);
    void stel(QList<HistoryEntry> nuut);

    Voorkeure &m_prefs;
    QList<HistoryEntry> m_entries;
    // The stored line of each entry as last saved, so that a save encodes only what changed.
    QHash<QString, std::pair<HistoryEntry, QString>> m_lyne;
    bool m_gehou = true;
    bool m_gelaai = false;
};

} // namespace brenvala
