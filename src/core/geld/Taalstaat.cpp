#include "core/geld/Taalstaat.h"

namespace brenvala {

Taalstaat &Taalstaat::instansie()
{
    static Taalstaat *const staat = new Taalstaat; // lives for the whole process
    return *staat;
}

void Taalstaat::setHuidige(Taal taal)
{
    if (taal == m_huidige)
        return;
    m_huidige = taal;
    emit huidigeChanged(taal);
}

QString tr(const QString &af, const QString &en)
{
    return Taalstaat::instansie().huidige() == Taal::EN ? en : af;
}

} // namespace brenvala
