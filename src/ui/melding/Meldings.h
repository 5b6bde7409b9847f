#pragma once

#include "core/platform/Tydbron.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace brenvala::ui::melding {

// One toast: its text, whether it is a long one, and an id new for every toast.
struct Melding {
    QString teks;
    bool lank = false;
    qint64 id = 0;
    bool operator==(const Melding &) const = default;
};

// The toast on offer, shown by the toast strip. A toast stays 2000 ms (3500 ms when
// long) and is then cleared, unless a newer toast has replaced it meanwhile.
class Meldings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The most recent text, kept after the toast is cleared so that it can fade out.
    Q_PROPERTY(QString teks READ teks NOTIFY meldingChanged)
    Q_PROPERTY(bool sigbaar READ sigbaar NOTIFY meldingChanged)
    Q_PROPERTY(qint64 id READ id NOTIFY meldingChanged)

public:
    static constexpr int KORT_MS = 2000;
    static constexpr int LANK_MS = 3500;

    // Not default-constructible, so that QML takes the process-wide instance. The toasts'
    // times run on `tyd` (by default Qt's timers).
    explicit Meldings(QObject *parent);
    Meldings(QObject *parent, Tydbron &tyd);

    // The process-wide instance the app's toast strip shows.
    static Meldings *instance();
    // The toasts' times run on `tyd` from now on (a screen test's clock); a toast on offer
    // starts its time anew there.
    void setTyd(Tydbron &tyd);
    static Meldings *create(QQmlEngine *, QJSEngine *);

    const std::optional<Melding> &melding() const { return m_melding; }
    QString teks() const { return m_teks; }
    bool sigbaar() const { return m_melding.has_value(); }
    qint64 id() const { return m_melding ? m_melding->id : 0; }

    // Raises a toast, replacing the one on offer.
    Q_INVOKABLE void toast(const QString &teks, bool lank = false);
    // Clears the toast when `id` is still the one on offer.
    void maakSkoon(qint64 id);

signals:
    void meldingChanged();

private:
    std::optional<Melding> m_melding;
    QString m_teks;
    qint64 m_teller = 0;
    std::unique_ptr<Tydbron::Wekker> m_tyd;
};

} // namespace brenvala::ui::melding
