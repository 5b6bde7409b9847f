/*
 * Keeps the current language for the whole process and chooses between an Afrikaans and an English
 * text by it.
 */
#include "core/geld/Taalstaat.h"

#include <QCoreApplication>
#include <QThread>

namespace brenvala {

Taalstaat &Taalstaat::instance()
{
    // Lives for the whole process, on the application's thread whoever asks first.
    static Taalstaat *const staat = [] {
        auto *s = new Taalstaat;
        if (const QCoreApplication *app = QCoreApplication::instance())
            s->moveToThread(app->thread());
        return s;
    }();
    return *staat;
}

// Setting the same language again emits nothing. The value is stored before the signal, so a slot
// that reads huidige() sees the new one.
void Taalstaat::setHuidige(Taal taal)
{
    if (taal == m_huidige)
        return;
    m_huidige = taal;
    emit huidigeChanged(taal);
}

QString tr(const QString &af, const QString &en)
{
    return tr(Taalstaat::instance().huidige(), af, en);
}

QString tr(Taal taal, const QString &af, const QString &en)
{
    return taal == Taal::EN ? en : af;
}

} // namespace brenvala
