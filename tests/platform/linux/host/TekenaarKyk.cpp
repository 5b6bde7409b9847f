// Prints the renderer the app chooses on this process's platform: "software" when it
// set Qt Quick's software renderer, "default" when it left Qt's own choice.
#include "platform/linux/host/Tekenaar.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const auto keuse = brenvala::linux_host::stelTekenaar();
    const bool sagteware = brenvala::linux_host::tekenMetSagteware();
    if (sagteware != (keuse == brenvala::linux_host::Tekenaar::Sagteware))
        return 1;
    std::puts(sagteware ? "software" : "default");
    return 0;
}
