#include "platform/linux/voorwerk/Voorwerk.h"

#include <QFile>
#include <QLibraryInfo>

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <string>
#include <vector>

namespace brenvala::linux_host {

namespace {

constexpr const char *sonderWebLetters = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont>
    <rejectfont>
      <glob>*.woff</glob>
      <glob>*.woff2</glob>
    </rejectfont>
  </selectfont>
</fontconfig>
)";

// The desktop's configuration with web fonts left out, made current. When it cannot be
// read, fontconfig's own start-up runs later as usual.
void laaiOpstelling()
{
    FcConfig *opstelling = FcInitLoadConfig();
    if (!opstelling)
        return;
    const bool goed = FcConfigParseAndLoadFromMemory(opstelling, reinterpret_cast<const FcChar8 *>(sonderWebLetters),
                                                     FcFalse)
        && FcConfigBuildFonts(opstelling) && FcConfigSetCurrent(opstelling);
    // The current configuration holds a reference of its own.
    FcConfigDestroy(opstelling);
    (void)goed;
}

// Loads each library and keeps it loaded for the process (the QML engine never unloads
// its plugins either). One that is missing is left to the engine to report.
void laaiPlugins(const std::vector<std::string> &paaie)
{
    for (const std::string &pad : paaie)
        (void)dlopen(pad.c_str(), RTLD_LAZY);
}

} // namespace

QStringList Voorwerk::plugins()
{
    return {QStringLiteral("QtQml/WorkerScript/libworkerscriptplugin.so"),
            QStringLiteral("QtQuick/Window/libquickwindowplugin.so"),
            QStringLiteral("QtQuick/Layouts/libqquicklayoutsplugin.so"),
            QStringLiteral("QtQuick/Shapes/libqmlshapesplugin.so")};
}

Voorwerk::Voorwerk()
{
    // The paths are found here, so that the thread touches no Qt state.
    const QString gids = QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QLatin1Char('/');
    std::vector<std::string> paaie;
    for (const QString &plugin : plugins())
        paaie.push_back(QFile::encodeName(gids + plugin).toStdString());
    m_draad = std::thread([paaie = std::move(paaie)] {
        laaiOpstelling();
        laaiPlugins(paaie);
    });
}

Voorwerk::~Voorwerk()
{
    wag();
}

void Voorwerk::wag()
{
    if (m_draad.joinable())
        m_draad.join();
}

} // namespace brenvala::linux_host
