/*
 * Loads each listed QML type on its own in a phone-sized Item, with no property set, and turns
 * every engine warning caught while it loads and renders into a test failure.
 */
#include "QmlVas.h"

#include <QQmlError>

#include <gtest/gtest.h>

using brenvala::test::QmlVas;

namespace {

// Every type of the kit loads with its defaults, without a warning.
TEST(Module, ElkeTipeLaaiSonderWaarskuwing)
{
    const char *const tipes[] = {
        "AanpasRy",       "Bedrag",    "BevestigDialoog", "BrenvalaLogo",      "BrenvalaTheme",
        "Byskrif",        "Etiket",    "FokusRing",       "PasTeks",           "GooiRekeningWegDialoog",
        "Ikoon",          "Kaart",     "Keuse",           "Knoppie",           "NaamEnBedrag",
        "OngedaanStrook", "QrPrent",   "QrTeken",         "RondeIkoonKnoppie", "SkakelRy",
        "Skakel",         "Skakelaar", "SkermRaam",       "StuksKieser",       "Teks",
        "TeksKnoppie",    "Tikvlak",   "Titel",           "UitveeSkakel",      "Veld",
    };
    for (const char *tipe : tipes) {
        SCOPED_TRACE(tipe);
        QmlVas toets;
        QList<QQmlError> waarskuwings;
        // Connected before laai, or warnings raised during creation would be lost.
        QObject::connect(&toets.engine(), &QQmlEngine::warnings,
                         [&](const QList<QQmlError> &nuut) { waarskuwings += nuut; });
        ASSERT_TRUE(toets.laai(QStringLiteral("Item { width: 393; height: 852; %1 {} }").arg(QLatin1String(tipe))));
        (void)toets.prent();
        // Read only after prent(), so that warnings from rendering count too. ADD_FAILURE carries
        // on, so one run reports them all, with the type named by SCOPED_TRACE.
        for (const QQmlError &fout : std::as_const(waarskuwings))
            ADD_FAILURE() << fout.toString().toStdString();
    }
}

} // namespace
