/*
 * Makes undo offers and passes them on by signal, keeping the latest eight alive. An offer from JS
 * is wrapped in a C++ function and then takes the same path as one made in C++: it is adopted,
 * listed and only then announced.
 */
#include "ui/kit/Ongedaan.h"

#include <QQmlEngine>

namespace brenvala::ui::kit {

namespace {
// Touched only on the main thread.
qint64 g_teller = 0;
// Offers older than these are no longer on screen and may go.
constexpr qsizetype BEWAAR = 8;
} // namespace

Ongedaan::Ongedaan(QString teks, std::function<void()> actie, QObject *parent)
    : QObject(parent), m_teks(std::move(teks)), m_actie(std::move(actie)), m_id(++g_teller)
{
}

void Ongedaan::voerUit()
{
    if (m_actie)
        m_actie();
}

LocalOngedaan *LocalOngedaan::instance()
{
    static LocalOngedaan *const local = new LocalOngedaan;
    return local;
}

LocalOngedaan *LocalOngedaan::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

Ongedaan *LocalOngedaan::bied(const QString &teks, const QJSValue &actie)
{
    auto *ongedaan = new Ongedaan(teks, [actie]() mutable {
        // A value that is not a function gives an offer that does nothing.
        if (actie.isCallable())
            actie.call();
    });
    bied(ongedaan);
    return ongedaan;
}

void LocalOngedaan::bied(Ongedaan *ongedaan)
{
    ongedaan->setParent(this);
    // Keeps the JS garbage collector from deleting an offer that QML has received.
    QQmlEngine::setObjectOwnership(ongedaan, QQmlEngine::CppOwnership);
    m_onlangs.append(ongedaan);
    while (m_onlangs.size() > BEWAAR) {
        // The ninth offer pushes out the first. The pointer is null if that one is already gone,
        // and deleteLater lets code still running in it finish.
        if (auto oud = m_onlangs.takeFirst())
            oud->deleteLater();
    }
    emit aangebied(ongedaan);
}

} // namespace brenvala::ui::kit
