#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace brenvala {

// The shell's own undo offer (text and action), shown by the root screen's undo strip.
// A new offer replaces the one before; `id` is 0 while none stands.
class OngedaanAanbod : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString teks READ teks NOTIFY ongedaanChanged)
    Q_PROPERTY(int id READ id NOTIFY ongedaanChanged)

public:
    using QObject::QObject;

    const QString &teks() const { return m_teks; }
    int id() const { return m_id; }

    void bied(const QString &teks, std::function<void()> aksie);
    Q_INVOKABLE void voerUit();
    Q_INVOKABLE void sluit();

signals:
    void ongedaanChanged();

private:
    QString m_teks;
    std::function<void()> m_aksie;
    int m_id = 0;
    int m_teller = 0;
};

} // namespace brenvala
