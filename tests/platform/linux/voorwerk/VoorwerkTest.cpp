#include "platform/linux/voorwerk/Voorwerk.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLibraryInfo>

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace brenvala::linux_host {
namespace {

// The files of every face in fontconfig's current configuration.
std::vector<std::string> leers()
{
    std::vector<std::string> uit;
    FcPattern *patroon = FcPatternCreate();
    FcObjectSet *velde = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet *stel = FcFontList(nullptr, patroon, velde);
    for (int i = 0; stel && i < stel->nfont; ++i) {
        FcChar8 *leer = nullptr;
        if (FcPatternGetString(stel->fonts[i], FC_FILE, 0, &leer) == FcResultMatch)
            uit.emplace_back(reinterpret_cast<const char *>(leer));
    }
    if (stel)
        FcFontSetDestroy(stel);
    FcObjectSetDestroy(velde);
    FcPatternDestroy(patroon);
    return uit;
}

TEST(Voorwerk, WebFontFilesAreLeftOutAndTheFacesStayAvailable)
{
    Voorwerk voorwerk;
    voorwerk.wag();
    voorwerk.wag(); // a second wait returns at once

    const auto alle = leers();
    ASSERT_FALSE(alle.empty());
    for (const std::string &leer : alle) {
        EXPECT_FALSE(leer.ends_with(".woff")) << leer;
        EXPECT_FALSE(leer.ends_with(".woff2")) << leer;
    }
    // The icon font is installed as TrueType beside its web files, and still found.
    EXPECT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Material Icons")));
    QFont ikone(QStringLiteral("Material Icons"));
    EXPECT_EQ(QFontInfo(ikone).family(), QStringLiteral("Material Icons"));
    EXPECT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")));
}

// The list follows the imports of the window: every library is where Qt keeps its QML
// plugins, and is loaded once the work is done.
TEST(Voorwerk, ThePluginLibrariesAreLoaded)
{
    Voorwerk voorwerk;
    voorwerk.wag();
    const QString gids = QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QLatin1Char('/');
    ASSERT_FALSE(Voorwerk::plugins().isEmpty());
    for (const QString &plugin : Voorwerk::plugins()) {
        const QByteArray pad = QFile::encodeName(gids + plugin);
        EXPECT_TRUE(QFileInfo::exists(gids + plugin)) << pad.constData();
        EXPECT_NE(dlopen(pad.constData(), RTLD_LAZY | RTLD_NOLOAD), nullptr) << pad.constData();
    }
}

} // namespace
} // namespace brenvala::linux_host
