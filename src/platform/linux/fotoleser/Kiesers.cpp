/*
 * Asks the user for a receipt photo, through a file chooser or a camera window, and passes the
 * result to the callback given to `kies`. Without a camera the camera picker hands that callback
 * on to the gallery source; otherwise it builds a QML window, ties a capture to its video output
 * and waits for a button or the capture. Once the window exists, each outcome goes through
 * `klaar`, which takes window and capture down before it answers.
 */
#include "platform/linux/fotoleser/Kiesers.h"

#include "core/geld/Taalstaat.h"
#include "platform/linux/Logboek.h"
#include "platform/linux/fotoleser/Vensters.h"
#include "platform/linux/host/Tekenaar.h"
#include "platform/linux/qr/KameraKern.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace brenvala::linux_host {

namespace {

// Answers on the next turn of the event loop, as a dialog would.
void later(QObject *konteks, FotoBron::Antwoord antwoord, std::optional<Foto> foto)
{
    // Tied to `konteks`: if that object is destroyed first, the answer is not given.
    QTimer::singleShot(0, konteks, [antwoord = std::move(antwoord), foto = std::move(foto)] { antwoord(foto); });
}

} // namespace

GaleryKieser::GaleryKieser(ui::deel::LeerKieser *kieser, QObject *parent) : QObject(parent), m_kieser(kieser) {}

GaleryKieser::~GaleryKieser()
{
    // The callback handed to the chooser holds `this`, so it must not run once the object is gone.
    if (m_oop)
        kieser().staak();
}

ui::deel::LeerVraag GaleryKieser::vraag()
{
    ui::deel::LeerVraag v;
    v.soort = ui::deel::LeerVraag::Soort::Oop;
    v.titel = brenvala::tr(QStringLiteral("Kies 'n foto van die rekening"),
                           QStringLiteral("Choose a photo of the bill"));
    v.voorstel = ui::deel::LeerVraag::gids(QStandardPaths::PicturesLocation);
    v.filterNaam = brenvala::tr(QStringLiteral("Foto's"), QStringLiteral("Photos"));
    v.patrone = {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"), QStringLiteral("*.webp"),
                 QStringLiteral("*.bmp")};
    v.aanvaar = brenvala::tr(QStringLiteral("Maak oop"), QStringLiteral("Open"));
    return v;
}

void GaleryKieser::kies(Antwoord antwoord)
{
    // Set before asking, so that a chooser that answers within the call does not leave it true.
    m_oop = true;
    kieser().kies(vraag(), [this, antwoord = std::move(antwoord)](std::optional<QString> pad) {
        m_oop = false;
        antwoord(pad ? std::optional<Foto>(Foto(*pad)) : std::nullopt);
    });
}

// The default check goes through `kern()`, so asking for a camera also loads the library; if that
// gives null, the gallery is used.
KameraKieser::KameraKieser(FotoBron &galery, std::function<bool()> kameraDaar, QObject *parent)
    : QObject(parent), m_galery(galery),
      m_kameraDaar(kameraDaar ? std::move(kameraDaar)
                              : std::function<bool()>([this] { return kern() && kern()->kameraDaar(); }))
{
}

KameraKern *KameraKieser::kern()
{
    // The flag is set whatever the load gives, so a failed one is not tried again at the next
    // opening.
    if (!std::exchange(m_kernGelaai, true))
        m_kern = laaiKamera();
    return m_kern.get();
}

KameraKieser::~KameraKieser()
{
    m_antwoord = nullptr;
    // The capture lets go of the camera and the picture before the window goes.
    m_vang.reset();
    // Deleted in the body, so that the window goes before the engine member that made it.
    delete m_venster;
}

void KameraKieser::kies(Antwoord antwoord)
{
    if (!m_kameraDaar()) {
        m_galery.kies(std::move(antwoord));
        return;
    }
    if (!m_enjin)
        m_enjin = std::make_unique<QQmlEngine>();
    QQmlComponent komponent(m_enjin.get(), QUrl(QStringLiteral("qrc:/qt/qml/Brenvala/Host/KameraVenster.qml")));
    // Qt 6.4 crashes making a component that failed to load.
    if (!komponent.isReady()) {
        qCDebug(lcPlatform) << "camera window:" << komponent.errorString();
        later(this, std::move(antwoord), std::nullopt);
        return;
    }
    QObject *o = komponent.createWithInitialProperties({
        {QStringLiteral("titel"),
         brenvala::tr(QStringLiteral("Neem 'n foto van die rekening"), QStringLiteral("Take a photo of the bill"))},
        {QStringLiteral("neemTeks"), brenvala::tr(QStringLiteral("Neem"), QStringLiteral("Take"))},
        {QStringLiteral("kanselleerTeks"), brenvala::tr(QStringLiteral("Kanselleer"), QStringLiteral("Cancel"))},
        {QStringLiteral("sagteware"), tekenMetSagteware()},
    });
    auto *venster = qobject_cast<QQuickWindow *>(o);
    if (!venster) {
        // Null, or an object that is no window; `delete` takes either.
        delete o;
        later(this, std::move(antwoord), std::nullopt);
        return;
    }
    m_antwoord = std::move(antwoord);
    m_venster = venster;

    if (!kern()) {
        klaar(std::nullopt);
        return;
    }
    // Held weakly, since the capture may still report after the window is deleted.
    QPointer<QQuickWindow> wag(venster);
    m_vang = kern()->maakVang(venster->property("uitset").value<QObject *>(),
                              {[wag](bool gereed) {
                                   if (wag)
                                       wag->setProperty("gereed", gereed);
                               },
                               // The still arrives as a picture in memory; nothing is saved.
                               [this](const QImage &beeld) { klaar(beeld.isNull() ? Foto(GeenFoto{}) : Foto(beeld)); },
                               [this] { klaar(Foto(GeenFoto{})); }});
    // These signals are declared in QML, so they are connected by name at run time.
    connect(venster, SIGNAL(neem()), this, SLOT(neem()));
    connect(venster, SIGNAL(kanselleer()), this, SLOT(kanselleer()));

    if (!wys(venster)) {
        klaar(std::nullopt);
        return;
    }
    m_vang->begin();
}

void KameraKieser::neem()
{
    if (m_vang)
        m_vang->neem();
}

void KameraKieser::kanselleer()
{
    klaar(std::nullopt);
}

void KameraKieser::klaar(std::optional<Foto> foto)
{
    // The first outcome wins: a cancel after the still finds no callback and stops here.
    if (!m_antwoord)
        return;
    // Taken out before `stop` and `hide`, so that a call they lead back here returns at once.
    auto a = std::move(m_antwoord);
    m_antwoord = nullptr;
    if (m_vang)
        m_vang->stop();
    if (m_venster) {
        m_venster->hide();
        m_venster->deleteLater();
    }
    // The capture goes after this turn of the loop: a signal of it may be the caller.
    if (m_vang)
        m_vang.release()->weg();
    // Called last, with the capture already given up, so the callback finds no opening under way.
    a(std::move(foto));
}

} // namespace brenvala::linux_host
