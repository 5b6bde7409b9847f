/*
 * Hands the command line to hardloop and returns its exit status.
 */
#include "platform/linux/host/Hardloop.h"

#include <QtQml/QQmlExtensionPlugin>

// A statically linked QML plugin is registered only through this import.
Q_IMPORT_QML_PLUGIN(BrenvalaPlugin)

int main(int argc, char **argv)
{
    return brenvala::linux_host::hardloop(argc, argv);
}
