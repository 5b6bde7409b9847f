#pragma once

#include "shell/Roetes.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace brenvala {

class HistoryStore;
class NaamKeuse;
class ProfielStore;
class SplitStore;

// The back stack of routes, the kept state of the screens on it, and the fallback home
// for a route whose record is gone. The stack is never empty; "tip" is home.
class Navigasie : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList stapel READ stapel NOTIFY stapelChanged)
    Q_PROPERTY(QString roete READ roete NOTIFY stapelChanged)
    Q_PROPERTY(bool terugMoontlik READ terugMoontlik NOTIFY stapelChanged)

public:
    // The name picker's route shows while `naamKeuse` holds a settlement.
    Navigasie(SplitStore &split, HistoryStore &history, ProfielStore &profiel, const NaamKeuse &naamKeuse,
              QObject *parent = nullptr);

    // Follows the stores from now on: a route whose record goes away falls back home.
    void begin();

    const QStringList &stapel() const { return m_stapel; }
    QString roete() const { return m_stapel.isEmpty() ? QString() : m_stapel.last(); }
    bool terugMoontlik() const { return m_stapel.size() > 1; }
    RoeteTreffer treffer() const { return Roetes::pas(roete()); }

    // Kept screen state of the routes on the stack, by route string.
    QVariant gestoor(const QString &roete, const QString &sleutel) const;
    void stoorSkerm(const QString &roete, const QString &sleutel, const QVariant &waarde);
    QStringList skermHouerSleutels() const { return m_skermHouer.keys(); }

    // The route on show: its table name ("" when its record is missing).
    QString roeteSoort() const;
    // False when the route's record is missing (it then falls back home).
    Q_INVOKABLE bool vertoonbaar(const QString &roete) const;

    void stel(const QStringList &nuut);
    Q_INVOKABLE void push(const QString &roete);
    void push(roete::Soort soort, const QString &argument = {}) { push(Roetes::roete(soort, argument)); }
    Q_INVOKABLE void terug();
    void tuis(const QStringList &roetes = {});
    void tuisNa(const QStringList &roetes) { tuis(roetes); }
    // `roete`, through the profile screen first while the profile has no name.
    void metProfiel(const QString &roete);
    // Replaces the route on top.
    void vervang(const QString &roete);

    // Home: host a table (scan, or the table already hosted) and join one.
    Q_INVOKABLE void gasheer();
    void sluitAan();
    // The scan screen sent its bill: on to the table screen.
    void skandeerGestuur();

    // Checks the route on show after this event, once.
    void kykTerugval();

signals:
    void stapelChanged();

private:
    SplitStore &m_split;
    HistoryStore &m_history;
    ProfielStore &m_profiel;
    const NaamKeuse &m_naamKeuse;
    QStringList m_stapel{Roetes::roete(roete::Soort::TIP)};
    QHash<QString, QVariantMap> m_skermHouer;
    bool m_begin = false;
    bool m_terugvalGeskeduleer = false;
};

} // namespace brenvala
