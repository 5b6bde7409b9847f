#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QQmlApplicationEngine;
class QQuickWindow;

namespace brenvala {
class AppBeheer;
}

namespace brenvala::linux_host {

class LinuxApp;

// What the command line asks for.
struct Opdrag {
    QString oorsprong; // product web origin; empty keeps the default
    bool klaar = false; // --help or --version was answered
    std::optional<QString> fout; // a text for standard error, and exit code 2
};

// Reads the command line (program name first).
Opdrag leesOpdrag(const QStringList &argumente);

// Where crash reports and feedback are mailed.
QString ontwikkelaarEpos();

// Loads the window with the root screen for `beheer` into `engine`; the window is not
// shown yet (the root screen keeps `voorgrond` in step with it). Nothing when the QML
// fails to load.
QQuickWindow *maakVenster(QQmlApplicationEngine &engine, AppBeheer &beheer, LinuxApp &samestelling);

// Runs the desktop app to its end and returns the exit code.
int hardloop(int &argc, char **argv);

} // namespace brenvala::linux_host
