#pragma once

#include "platform/linux/voorkeure/LinuxVoorkeure.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QQmlApplicationEngine;
class QQmlComponent;
class QQuickWindow;

namespace brenvala {
class AppBeheer;
}
namespace brenvala::ui::app {
class SkermTabel;
}

namespace brenvala::linux_host {

class LinuxApp;
class Voorwerk;
class PortaalTema;

// What the command line asks for.
struct Opdrag {
    QString oorsprong; // product web origin; empty keeps the default
    std::optional<QString> kortpad; // a quick action's id (one of Kortpad's), to perform at once
    bool klaar = false; // --help, --help-all or --version was answered
    std::optional<QString> fout; // a text for standard error, and exit code 2
};

// Reads the command line (program name first).
Opdrag leesOpdrag(const QStringList &argumente);

// The quick actions the command line takes: the name given to --kortpad, and its id.
struct KortpadNaam {
    QString naam;
    QString id;
};
const QList<KortpadNaam> &kortpadName();

// Gives the running application its names; the data folder follows from them.
void noemApp();

// Where crash reports and feedback are mailed.
QString ontwikkelaarEpos();

// Starts reading the window's QML (imports, plugins, compiled types) on the engine's
// loader thread, so that it is done while the caller builds the services; maakVenster
// then waits for what is left. The component only holds the load.
std::unique_ptr<QQmlComponent> laaiVensterVoor(QQmlApplicationEngine &engine);

// Loads the window with the root screen for `beheer` and the route table `skerms` into
// `engine`; the window is not shown yet (the root screen keeps `voorgrond` in step with
// it). Nothing when the QML fails to load.
QQuickWindow *maakVenster(QQmlApplicationEngine &engine, AppBeheer &beheer, ui::app::SkermTabel &skerms,
                          LinuxApp &samestelling);

// The running app on the data folder `gids`: the composition root, the device services
// the screens reach, the app's control and its window, built in this order (the
// window's QML is read meanwhile); the window is shown and the control begun. Torn down
// in the reverse order. `voorwerk`, when given, is waited for before the window.
// With `berging` Geheue the preference suites keep their values in memory only.
class LopendeApp
{
public:
    explicit LopendeApp(const QString &gids, Voorwerk *voorwerk = nullptr,
                        LinuxVoorkeure::Berging berging = LinuxVoorkeure::Berging::Leer);
    ~LopendeApp();
    LopendeApp(const LopendeApp &) = delete;
    LopendeApp &operator=(const LopendeApp &) = delete;

    // The shown window; nothing when the QML failed to load.
    QQuickWindow *venster() const { return m_venster; }
    LinuxApp &samestelling() const { return *m_samestelling; }
    AppBeheer &beheer() const { return *m_beheer; }

private:
    std::unique_ptr<LinuxApp> m_samestelling;
    std::unique_ptr<PortaalTema> m_tema;
    std::unique_ptr<AppBeheer> m_beheer;
    std::unique_ptr<ui::app::SkermTabel> m_skerms;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_venster = nullptr;
};

class EenInstansie;

// Performs the quick action `id` in the running app's window and brings it forward.
void doenKortpad(LopendeApp &app, const QString &id);
// From now on what later starts hand to `een` is done in `app`: its window comes forward
// and performs their quick actions.
void volg(EenInstansie &een, LopendeApp &app);

// Runs the desktop app to its end and returns the exit code.
int hardloop(int &argc, char **argv);

} // namespace brenvala::linux_host
