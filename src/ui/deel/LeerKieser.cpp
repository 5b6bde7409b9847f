/*
 * Builds file questions and decides who puts them to the user. LeerVraag::stoor fills in a
 * complete save question from a folder and a name, deriving the filter from the name's extension.
 * LeerKieser::app then gives the chooser set with stelApp, or LeerDialoog when none is set.
 */
#include "ui/deel/LeerKieser.h"

#include "core/geld/Taalstaat.h"
#include "ui/deel/LeerDialoog.h"

#include <QDir>
#include <QFileInfo>

namespace brenvala::ui::deel {

namespace {
// Not owned here: a chooser that is set must outlive its use or be unset with stelApp(nullptr).
LeerKieser *s_app = nullptr;
} // namespace

LeerVraag LeerVraag::stoor(const QString &gids, const QString &naam)
{
    LeerVraag v;
    v.soort = Soort::Stoor;
    v.titel = brenvala::tr(QStringLiteral("Stoor as lêer"), QStringLiteral("Save as a file"));
    v.voorstel = QDir(gids).filePath(naam);
    v.aanvaar = brenvala::tr(QStringLiteral("Stoor"), QStringLiteral("Save"));
    // Lower case, so "A.PNG" gets the pattern "*.png".
    const QString soort = QFileInfo(naam).suffix().toLower();
    if (soort == QLatin1String("png"))
        v.filterNaam = brenvala::tr(QStringLiteral("Prent"), QStringLiteral("Picture"));
    else if (soort == QLatin1String("csv"))
        v.filterNaam = brenvala::tr(QStringLiteral("Sigblad"), QStringLiteral("Spreadsheet"));
    else if (soort == QLatin1String("txt"))
        v.filterNaam = brenvala::tr(QStringLiteral("Teks"), QStringLiteral("Text"));
    // An unknown or absent extension leaves patrone empty, which filterTeks shows as "(*)".
    if (v.filterNaam.isEmpty())
        v.filterNaam = brenvala::tr(QStringLiteral("Alle lêers"), QStringLiteral("All files"));
    else
        v.patrone = {QStringLiteral("*.") + soort};
    return v;
}

QString LeerVraag::filterTeks() const
{
    return filterNaam + QStringLiteral(" (") + (patrone.isEmpty() ? QStringLiteral("*") : patrone.join(u' '))
        + QLatin1Char(')');
}

QString LeerVraag::gids(QStandardPaths::StandardLocation soort)
{
    const QString gids = QStandardPaths::writableLocation(soort);
    return !gids.isEmpty() && QFileInfo(gids).isDir() ? gids : QDir::homePath();
}

LeerKieser &LeerKieser::app()
{
    return s_app ? *s_app : *LeerDialoog::instance();
}

void LeerKieser::stelApp(LeerKieser *kieser)
{
    s_app = kieser;
}

} // namespace brenvala::ui::deel
