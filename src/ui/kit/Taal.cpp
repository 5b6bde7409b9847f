#include "ui/kit/Taal.h"

#include <QQmlEngine>

namespace brenvala::ui {

namespace {
int g_taal = 0;
}

QString vertaal(QStringView af, QStringView en)
{
    return (g_taal == 1 ? en : af).toString();
}

Taalstaat::Taalstaat() = default;

Taalstaat *Taalstaat::instance()
{
    static Taalstaat *const staat = new Taalstaat;
    return staat;
}

Taalstaat *Taalstaat::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

int Taalstaat::huidige() const
{
    return g_taal;
}

void Taalstaat::setHuidige(int taal)
{
    if (taal != 0 && taal != 1)
        return;
    if (taal == g_taal)
        return;
    g_taal = taal;
    emit huidigeChanged();
}

QString Taalstaat::tr(const QString &af, const QString &en) const
{
    return vertaal(af, en);
}

QString Taalstaat::kode(int taal) const
{
    return taal == 1 ? QStringLiteral("en") : QStringLiteral("af");
}

} // namespace brenvala::ui
