#include "platform/linux/host/Hardloop.h"

#include "core/Bou.h"
#include "core/platform/WebOorsprong.h"
#include "platform/linux/Gids.h"
#include "platform/linux/Logboek.h"
#include "platform/linux/host/EenInstansie.h"
#include "platform/linux/host/LinuxApp.h"
#include "platform/linux/host/SleepIn.h"
#include "platform/linux/host/Stopsein.h"
#include "platform/linux/host/Tekenaar.h"
#include "platform/linux/qr/ZxingLeser.h"
#include "platform/linux/qr/ZxingQr.h"
#include "platform/linux/skerm/DbusSkermHouer.h"
#include "platform/linux/tema/PortaalTema.h"
#include "platform/linux/voorwerk/Voorwerk.h"
#include "shell/AppBeheer.h"
#include "shell/Kortpad.h"
#include "ui/app/SkermTabel.h"
#include "ui/kit/LocalToestel.h"
#include "ui/kit/Module.h"
#include "ui/kit/QrBron.h"
#include "ui/oor/Maker.h"
#include "ui/platform/HouSkerm.h"
#include "ui/platform/QrKamera.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <thread>

namespace brenvala::linux_host {

namespace {

// Qt's own options, which QGuiApplication and Qt Quick take from the command line: known
// here so that their values are not taken for anything else, listed by --help-all.
QList<QCommandLineOption> qtOpsies()
{
    struct Opsie {
        const char *naam;
        const char *wat;
        const char *waarde; // its value's name; none for a switch
        bool versteek = false;
    };
    static const Opsie opsies[] = {
        {"platform", "Window system plugin (xcb, wayland, offscreen) and its options.", "name[:options]"},
        {"platformpluginpath", "Folder of the window system plugins.", "path"},
        {"platformtheme", "Platform theme.", "theme"},
        {"plugin", "Further plugin to load, e.g. for an input device; may be given more than once.", "plugin"},
        {"qwindowgeometry", "Size and place of the window, as on X11: 432x844+50+50.", "geometry"},
        {"geometry", "The same as --qwindowgeometry.", "geometry"},
        {"qwindowicon", "Icon of the window.", "icon"},
        {"icon", "The same as --qwindowicon.", "icon"},
        {"qwindowtitle", "Title of the window until the app names it.", "title"},
        {"title", "The same as --qwindowtitle.", "title"},
        {"reverse", "Lays the window out right to left.", nullptr},
        {"session", "Session to restore.", "session"},
        {"display", "X display to use, in place of $DISPLAY.", "display"},
        {"name", "Instance name (ICCCM 4.1.2.5).", "name"},
        {"visual", "X11 visual to use.", "id"},
        {"nograb", "Never grab the mouse (for debuggers).", nullptr},
        {"dograb", "Grab the mouse even under a debugger.", nullptr},
        {"style", "Qt Quick Controls style.", "style"},
        {"stylesheet", "", "file", true},
        {"qmljsdebugger", "", "options", true},
    };
    QList<QCommandLineOption> uit;
    for (const Opsie &o : opsies) {
        QCommandLineOption opsie(QString::fromLatin1(o.naam), QString::fromLatin1(o.wat));
        if (o.waarde)
            opsie.setValueName(QString::fromLatin1(o.waarde));
        if (o.versteek)
            opsie.setFlags(QCommandLineOption::HiddenFromHelp);
        uit << opsie;
    }
    return uit;
}

struct Ontleder {
    QCommandLineParser ontleder;
    QCommandLineOption oorsprong{QStringList{QStringLiteral("oorsprong")},
                                 QStringLiteral("Product web origin for the live-table relay, update check and links, "
                                                "e.g. https://brenvala.example or http://127.0.0.1:8080."),
                                 QStringLiteral("origin")};
    QCommandLineOption kortpad{
        QStringList{QStringLiteral("kortpad")},
        QStringLiteral("Quick action to perform: sakrekenaar (the calculator), skandeer (scan a bill) or "
                       "sluit-aan (join a table); when Brenvala already runs, its window performs it."),
        QStringLiteral("action")};

    // With `metQt` Qt's options are listed in the help text too.
    explicit Ontleder(bool metQt)
    {
        ontleder.setApplicationDescription(QStringLiteral("Brenvala: tip and bill splitting for the table."));
        ontleder.addHelpOption(); // --help and --help-all
        ontleder.addVersionOption();
        ontleder.addOption(oorsprong);
        ontleder.addOption(kortpad);
        QList<QCommandLineOption> qt = qtOpsies();
        for (QCommandLineOption &o : qt) {
            if (!metQt)
                o.setFlags(QCommandLineOption::HiddenFromHelp);
            ontleder.addOption(o);
        }
        // As Qt reads its own: -platform is --platform.
        ontleder.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    }

    QString hulp() const
    {
        return ontleder.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("brenvala"));
    }
};

} // namespace

Opdrag leesOpdrag(const QStringList &argumente)
{
    Ontleder o(false);
    QCommandLineParser &ontleder = o.ontleder;
    Opdrag opdrag;
    if (!ontleder.parse(argumente)) {
        const QStringList onbekend = ontleder.unknownOptionNames();
        opdrag.fout = onbekend.isEmpty() ? ontleder.errorText()
                                         : QStringLiteral("unknown option '%1'; see --help").arg(onbekend.constFirst());
        return opdrag;
    }
    // Answered here, before anything needs a display or asks a running copy.
    if (ontleder.isSet(QStringLiteral("help")) || ontleder.isSet(QStringLiteral("help-all"))
        || ontleder.isSet(QStringLiteral("version"))) {
        QString uit;
        if (ontleder.isSet(QStringLiteral("help-all")))
            uit = Ontleder(true).hulp();
        else if (ontleder.isSet(QStringLiteral("help")))
            uit = o.hulp();
        else
            uit = QStringLiteral("Brenvala %1 (%2)\n").arg(bouNaam()).arg(BOU_NOMMER);
        std::fputs(qPrintable(uit), stdout);
        opdrag.klaar = true;
        return opdrag;
    }
    if (ontleder.isSet(o.kortpad)) {
        const QString naam = ontleder.value(o.kortpad);
        QStringList kortpaaie;
        for (const KortpadNaam &k : kortpadName()) {
            kortpaaie << k.naam;
            if (k.naam == naam)
                opdrag.kortpad = k.id;
        }
        if (!opdrag.kortpad) {
            opdrag.fout =
                QStringLiteral("unknown quick action '%1'; one of: %2").arg(naam, kortpaaie.join(QStringLiteral(", ")));
            return opdrag;
        }
    }
    if (ontleder.isSet(o.oorsprong)) {
        opdrag.oorsprong = ontleder.value(o.oorsprong);
        if (!leesWebOorsprong(opdrag.oorsprong))
            opdrag.fout = QStringLiteral("Not an origin: %1 (https://host[:port], or http:// with a loopback host)")
                              .arg(opdrag.oorsprong);
    }
    return opdrag;
}

const QList<KortpadNaam> &kortpadName()
{
    static const QList<KortpadNaam> name{{QStringLiteral("sakrekenaar"), Kortpad::SAKREKENAAR},
                                         {QStringLiteral("skandeer"), Kortpad::SKANDEER},
                                         {QStringLiteral("sluit-aan"), Kortpad::SLUIT_AAN}};
    return name;
}

void noemApp()
{
    QGuiApplication::setApplicationName(QStringLiteral("brenvala"));
    // No display name: Qt would add it to every window title ("Brenvala — Sluit aan —
    // Brenvala"), and the app's titles begin with its name already.
    QGuiApplication::setDesktopFileName(QStringLiteral("brenvala"));
}

QString ontwikkelaarEpos()
{
    return ui::oor::ONTWIKKELAAR_EPOS;
}

namespace {

QUrl vensterUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Brenvala/Host/Venster.qml"));
}

// Runs `werk` on a thread of its own and serves this thread's events until it is done:
// the QML loader thread waits for the main thread at each plugin it sets up. What
// `werk` throws is thrown here.
template <typename Werk>
auto bedienTerwyl(Werk werk) -> decltype(werk())
{
    std::optional<decltype(werk())> uit;
    std::exception_ptr fout;
    QEventLoop lus;
    std::thread draad([&] {
        try {
            uit.emplace(werk());
        } catch (const std::exception &e) {
            qCDebug(lcHost) << "start-up work failed:" << e.what();
            fout = std::current_exception();
        } catch (...) {
            fout = std::current_exception();
        }
        QMetaObject::invokeMethod(&lus, &QEventLoop::quit, Qt::QueuedConnection);
    });
    lus.exec();
    draad.join();
    if (fout)
        std::rethrow_exception(fout);
    return std::move(*uit);
}

} // namespace

std::unique_ptr<QQmlComponent> laaiVensterVoor(QQmlApplicationEngine &engine)
{
    ui::kit::voorberei(engine);
    return std::make_unique<QQmlComponent>(&engine, vensterUrl(), QQmlComponent::Asynchronous);
}

QQuickWindow *maakVenster(QQmlApplicationEngine &engine, AppBeheer &beheer, ui::app::SkermTabel &skerms,
                          LinuxApp &samestelling)
{
    ui::kit::voorberei(engine);
    engine.setInitialProperties({{QStringLiteral("beheer"), QVariant::fromValue<QObject *>(&beheer)},
                                 {QStringLiteral("toestand"), QVariant::fromValue<QObject *>(&samestelling.toestand)},
                                 {QStringLiteral("skerms"), QVariant::fromValue<QObject *>(&skerms)}});
    // Waits for a load laaiVensterVoor started.
    engine.load(vensterUrl());
    auto *venster = engine.rootObjects().isEmpty() ? nullptr
                                                   : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    // The desktop's file dialog belongs to this window (on X11, where it can be named).
    samestelling.leerKieser.setVenster([venster = QPointer<QQuickWindow>(venster)] {
        return venster && QGuiApplication::platformName() == QLatin1String("xcb")
            ? QStringLiteral("x11:") + QString::number(venster->winId(), 16)
            : QString();
    });
    return venster;
}

LopendeApp::LopendeApp(const QString &gids, Voorwerk *voorwerk, LinuxVoorkeure::Berging berging)
{
    // Before any window: on a software OpenGL driver the window draws with Qt Quick's
    // software renderer.
    stelTekenaar();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    const std::unique_ptr<QQmlComponent> voorlaai = laaiVensterVoor(*m_engine);

    m_samestelling = std::make_unique<LinuxApp>(
        gids, bedienTerwyl([&gids, berging] { return LinuxApp::maakSuites(gids, berging); }));
    ui::kit::LocalToestel::stel(&m_samestelling->toestel);
    ui::kit::stelQrBron(std::make_shared<ZxingQr>());
    ui::platform::stelQrLeser(std::make_shared<ZxingLeser>());
    ui::platform::stelSkermHouer(std::make_shared<DbusSkermHouer>());
    m_tema = std::make_unique<PortaalTema>();

    AppOpstelling opstelling;
    opstelling.oorsprong = webOorsprong().teks();
    opstelling.ontwikkelaarEpos = ontwikkelaarEpos();
    LinuxApp &s = *m_samestelling;
    m_beheer = std::make_unique<AppBeheer>(s.toestand, s.toestel, s.splitStore, s.historyStore, s.profielStore,
                                           &s.lewendigStore, opstelling);
    m_skerms = std::make_unique<ui::app::SkermTabel>(ui::app::SkermTabel::standaard(
        {*m_beheer, s.toestel, s.splitStore, s.historyStore, s.profielStore, &s.strokieLeser}));

    if (voorwerk)
        voorwerk->wag();
    m_venster = maakVenster(*m_engine, *m_beheer, *m_skerms, s);
    if (!m_venster)
        return;
    new SleepIn(*m_venster, s.toestand);
    // The history and the live tables are read once, when the first frame is out, so that
    // the history's size and the credential store (a library and D-Bus) do not hold it up;
    // a window that is never drawn (minimised from the start) still gets them after a second.
    auto *laai = new QTimer(&s.historyStore);
    laai->setSingleShot(true);
    QObject::connect(laai, &QTimer::timeout, &s.historyStore, [&s, laai] {
        s.historyStore.laai();
        s.lewendigStore.laai();
        laai->deleteLater();
    });
    QObject::connect(
        m_venster, &QQuickWindow::frameSwapped, laai,
        [laai] {
            if (laai->isActive())
                laai->start(0);
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    laai->start(std::chrono::seconds(1));
    m_venster->show();
    m_beheer->begin();
}

LopendeApp::~LopendeApp()
{
    ui::kit::LocalToestel::stel(nullptr);
    m_engine.reset();
    m_skerms.reset();
    // After the screens, which stop their cameras, draw no more codes and let go of the
    // display.
    ui::kit::stelQrBron(nullptr);
    ui::platform::stelQrLeser(nullptr);
    ui::platform::stelSkermHouer(nullptr);
    m_beheer.reset();
    m_tema.reset();
    m_samestelling.reset();
}

namespace {

void komNorentoe(QQuickWindow &venster)
{
    if (venster.visibility() == QWindow::Minimized || !venster.isVisible())
        venster.showNormal();
    venster.raise();
    venster.requestActivate();
}

} // namespace

void doenKortpad(LopendeApp &app, const QString &id)
{
    if (QQuickWindow *venster = app.venster())
        komNorentoe(*venster);
    app.samestelling().toestand.setKortpad(id);
}

void volg(EenInstansie &een, LopendeApp &app)
{
    QQuickWindow *venster = app.venster();
    if (!venster)
        return;
    QObject::connect(&een, &EenInstansie::kom, venster, [venster] { komNorentoe(*venster); });
    QObject::connect(&een, &EenInstansie::kortpad, venster, [&app](const QString &id) { doenKortpad(app, id); });
    een.begin();
}

int hardloop(int &argc, char **argv)
{
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    // The command line is read before a display is needed, so --help works anywhere.
    const Opdrag opdrag = leesOpdrag(argumente);
    if (opdrag.fout) {
        std::fprintf(stderr, "brenvala: %s\n", qPrintable(*opdrag.fout));
        return 2;
    }
    if (opdrag.klaar)
        return 0;

    Voorwerk voorwerk;
    QGuiApplication app(argc, argv);
    noemApp();
    // SIGTERM and SIGINT from here on quit as closing the window does.
    Stopsein stop;
    if (!opdrag.oorsprong.isEmpty())
        (void)stelWebOorsprong(opdrag.oorsprong); // checked as the command line was read

    const QString gids = dataGidsPad();
    // A folder that cannot be made, written or locked is no reason not to start: the app
    // then keeps what it holds in memory and says so.
    if (!maakPrivaatGids(gids))
        qCDebug(lcHost) << "the data folder could not be made private";
    EenInstansie eenInstansie(gids);
    const EenInstansie::Uitslag uitslag = eenInstansie.neem(opdrag.kortpad);
    if (uitslag == EenInstansie::Uitslag::Oorgegee)
        return 0; // the running one comes forward and performs the action

    LopendeApp lopend(gids, &voorwerk,
                      uitslag == EenInstansie::Uitslag::InGeheue ? LinuxVoorkeure::Berging::Geheue
                                                                 : LinuxVoorkeure::Berging::Leer);
    if (!lopend.venster())
        return 1;
    if (opdrag.kortpad)
        doenKortpad(lopend, *opdrag.kortpad);
    volg(eenInstansie, lopend);
    return stop.draai();
}

} // namespace brenvala::linux_host
