// One calculator key press: the model alone, and the body on screen with its next frame.
#include "core/platform/GeheueVoorkeure.h"
#include "core/platform/NulToestel.h"
#include "shell/AppToestand.h"
#include "shell/TafelStatus.h"
#include "shell/WortelInstellings.h"
#include "ui/kit/LocalToestel.h"
#include "ui/kit/Module.h"
#include "ui/tip/TipModel.h"
#include "ui/tip/sakrekenaar/SakrekenaarModel.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

// The QML module is linked statically, and this reference keeps its plugin in the binary so that
// import Brenvala resolves.
Q_IMPORT_QML_PLUGIN(BrenvalaPlugin)

using namespace brenvala;

namespace {

// Qt allows one application object per process, so both benchmarks get the same one, built on the
// first call.
QGuiApplication &app()
{
    static int argc = 1;
    static char naam[] = "bench_sakrekenaar";
    static char *argv[] = {naam, nullptr};
    // The platform plugin is chosen while QGuiApplication is constructed, so the variable has to
    // be set before that. Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication toepassing(argc, argv);
    return toepassing;
}

// A sum typed and cleared again: digits, operators, "=" (a tape entry) and AC.
const QStringList SLEUTELS = {QStringLiteral("3"),      QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("+"),
                              QStringLiteral("1"),      QStringLiteral("2"), QStringLiteral(","), QStringLiteral("5"),
                              QStringLiteral("\u00d7"), QStringLiteral("2"), QStringLiteral("="), QStringLiteral("M+"),
                              QStringLiteral("AC")};

void BM_SakrekenaarSleutel(benchmark::State &state)
{
    app();
    GeheueVoorkeure voorkeure;
    NulToestel toestel(voorkeure);
    AppToestand toestand;
    WortelInstellings instellings(toestel, toestand);
    TafelStatusHouer tafel;
    ui::tip::TipModel tuis(toestel, AlgemeneInstellings(voorkeure), instellings, tafel);
    // Backs the model's load and save callbacks, which capture it by reference; it is declared
    // before the model so that it outlives it.
    QVariantMap gestoor;
    ui::tip::sakrekenaar::SakrekenaarModel model(tuis,
                                                 {[&](const QString &k) { return gestoor.value(k); },
                                                  [&](const QString &k, const QVariant &v) { gestoor.insert(k, v); }});
    // Carries on over the passes: the 13 keys repeat, and as AC is the last, pass 14 types 3 into
    // a cleared sum.
    size_t i = 0;
    for (auto _ : state) {
        model.druk(SLEUTELS[qsizetype(i++ % size_t(SLEUTELS.size()))]);
        benchmark::DoNotOptimize(model.antwoord());
        benchmark::DoNotOptimize(model.tipLyn());
    }
}
BENCHMARK(BM_SakrekenaarSleutel)->Unit(benchmark::kMicrosecond);

// The press as the user sees it: the model, the bindings of the body and one frame drawn.
void BM_SakrekenaarSleutelRaam(benchmark::State &state)
{
    app();
    GeheueVoorkeure voorkeure;
    NulToestel toestel(voorkeure);
    // Registered before the body is created, and as a bare pointer to a local, so it has to be
    // cleared again at the end.
    ui::kit::LocalToestel::stel(&toestel);
    AppToestand toestand;
    WortelInstellings instellings(toestel, toestand);
    TafelStatusHouer tafel;
    ui::tip::TipModel tuis(toestel, AlgemeneInstellings(voorkeure), instellings, tafel);
    ui::tip::sakrekenaar::SakrekenaarModel model(tuis, {});
    QQmlEngine engine;
    ui::kit::voorberei(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Brenvala\n"
                      "BrenvalaTheme { id: w; width: 393; height: 852; required property SakrekenaarModel sak\n"
                      "  SakrekenaarInhoud { anchors.fill: parent; sonderRol: true; model: w.sak } }",
                      QUrl(QStringLiteral("qrc:/bench/Sakrekenaar.qml")));
    if (!component.isReady()) {
        state.SkipWithError(component.errorString().toUtf8().constData());
        return;
    }
    QQuickWindow venster;
    venster.resize(393, 852);
    // sak is a required property, so it has to be given a value at creation; setting it afterwards
    // would be too late.
    auto *item = qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{QStringLiteral("sak"), QVariant::fromValue<QObject *>(&model)}}));
    item->setParentItem(venster.contentItem());
    venster.show();
    // Draws the first frame outside the timed loop, so its one-time setup is not counted as a key
    // press.
    benchmark::DoNotOptimize(venster.grabWindow().constBits());
    size_t i = 0;
    for (auto _ : state) {
        model.druk(SLEUTELS[qsizetype(i++ % size_t(SLEUTELS.size()))]);
        // grabWindow renders synchronously and reads the image back, so the measured time covers
        // both.
        const QImage raam = venster.grabWindow();
        benchmark::DoNotOptimize(raam.constBits());
    }
    // Deleted by hand, since setParentItem gives no ownership, and while the model it is bound to
    // still exists.
    delete item;
    ui::kit::LocalToestel::stel(nullptr);
}
BENCHMARK(BM_SakrekenaarSleutelRaam)->Unit(benchmark::kMillisecond);

} // namespace
