#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace brenvala::ui::oor {

// The first-run tour: four pages and the current one. Skip, finish, or back from the
// first page report `klaar`; nothing else leaves the tour.
class ToerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int bladsyNr READ bladsyNr NOTIFY bladsyChanged)
    Q_PROPERTY(int aantal READ aantal CONSTANT)
    Q_PROPERTY(bool laaste READ laaste NOTIFY bladsyChanged)
    Q_PROPERTY(QString vorentoeTeks READ vorentoeTeks NOTIFY tekseChanged)
    Q_PROPERTY(QString terugTeks READ terugTeks NOTIFY tekseChanged)
    Q_PROPERTY(QString slaanOorTeks READ slaanOorTeks NOTIFY tekseChanged)
    Q_PROPERTY(QString bladsyBeskrywing READ bladsyBeskrywing NOTIFY tekseChanged)
    Q_PROPERTY(QStringList titels READ titels NOTIFY tekseChanged)
    Q_PROPERTY(QStringList tekste READ tekste NOTIFY tekseChanged)

public:
    explicit ToerModel(QObject *parent = nullptr);

    int bladsyNr() const { return m_bladsy; }
    static constexpr int AANTAL = 4;
    int aantal() const { return AANTAL; }
    bool laaste() const { return m_bladsy == AANTAL - 1; }
    QString vorentoeTeks() const;
    QString terugTeks() const;
    QString slaanOorTeks() const;
    QString bladsyBeskrywing() const;

    // Page `i`'s emoji, title and paragraph in the current language.
    Q_INVOKABLE QString ikoon(int i) const;
    Q_INVOKABLE QString titel(int i) const;
    Q_INVOKABLE QString teks(int i) const;
    QStringList titels() const;
    QStringList tekste() const;

    // The forward button: the next page, or `klaar` on the last.
    Q_INVOKABLE void vorentoe();
    // The back button: the previous page, never below the first.
    Q_INVOKABLE void terug();
    // The back key or button: the previous page, or `klaar` on the first.
    Q_INVOKABLE void terugGebaar();
    Q_INVOKABLE void slaanOor();

signals:
    void bladsyChanged();
    void tekseChanged();
    void klaar();

private:
    void stel(int i);
    int m_bladsy = 0;
};

} // namespace brenvala::ui::oor
