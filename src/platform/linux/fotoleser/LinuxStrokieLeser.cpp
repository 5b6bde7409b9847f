/*
 * Takes a photo from one of two sources and has it read on a worker thread, with the outcome
 * handed back on the reader's own thread. A launch moves the state from Rus to Kies, a picked
 * photo moves it to Lees, and delivery returns it to Rus. State and launch counter are touched
 * only on the owner's thread, the recogniser on the worker's until that has stopped.
 */
#include "platform/linux/fotoleser/LinuxStrokieLeser.h"

#include "core/platform/Oorhandig.h"
#include "platform/linux/fotoleser/Lees.h"
#include "platform/linux/fotoleser/TesseractLaai.h"

#include <QPointer>

namespace brenvala::linux_host {

LinuxStrokieLeser::LinuxStrokieLeser(FotoBron &kameraBron, FotoBron &galeryBron, OpBesig onBesig, OpKlaar onKlaar,
                                     MaakHerkenner maak, fotoleser::Klok klok, QObject *parent)
    : QObject(parent), m_kamera(kameraBron), m_galery(galeryBron), m_onBesig(std::move(onBesig)),
      m_onKlaar(std::move(onKlaar)), m_maak(maak ? std::move(maak) : MaakHerkenner(laaiTesseract)),
      m_klok(std::move(klok))
{
    m_draad.setObjectName(QStringLiteral("strokie"));
    // No parent: Qt refuses to move an object that has one to another thread.
    m_werker = new QObject;
    m_werker->moveToThread(&m_draad);
    connect(&m_draad, &QThread::finished, m_werker, &QObject::deleteLater);
    m_draad.start(QThread::LowPriority);
}

LinuxStrokieLeser::~LinuxStrokieLeser()
{
    m_draad.quit();
    m_draad.wait();
    // Only after wait() can no reading still be using the recogniser.
    m_herkenner.reset();
}

void LinuxStrokieLeser::kamera()
{
    kies(m_kamera);
}

void LinuxStrokieLeser::galery()
{
    kies(m_galery);
}

void LinuxStrokieLeser::kies(FotoBron &bron)
{
    if (besig())
        return;
    // Set before the source is asked, so an answer given from within kies() is accepted too.
    stel(Staat::Kies);
    const quint64 keer = ++m_keer;
    QPointer<LinuxStrokieLeser> self(this);
    bron.kies([self, keer](std::optional<Foto> foto) {
        LinuxStrokieLeser *leser = self.data();
        if (leser == nullptr)
            return;
        // If launch 1 answers again while launch 2 is picking, 1 differs from 2 and it is dropped;
        // a second answer to launch 2 finds the state no longer Kies.
        if (leser->m_keer == keer && leser->m_staat == Staat::Kies)
            leser->antwoord(std::move(foto));
    });
}

// An empty answer ends the launch without either callback; GeenFoto reports an error, but never
// busy.
void LinuxStrokieLeser::antwoord(std::optional<Foto> foto)
{
    if (!foto) {
        stel(Staat::Rus);
        return;
    }
    if (std::holds_alternative<GeenFoto>(*foto)) {
        stel(Staat::Rus);
        if (m_onKlaar)
            m_onKlaar(LeesFout{leesFoute::geenFoto()});
        return;
    }

    stel(Staat::Lees);
    if (m_onBesig)
        m_onBesig(true);
    QPointer<LinuxStrokieLeser> self(this);
    oorhandig::gee();
    QMetaObject::invokeMethod(
        m_werker,
        [this, self, foto = std::move(*foto)] {
            oorhandig::neem();
            // The reader waits for this thread before it goes, so `this` is alive here.
            LeesUitslag uitslag = LeesFout{leesFoute::herkenningMisluk()};
            try {
                // Kept for later photos; if making it throws, the pointer stays null and the next
                // photo tries again.
                if (!m_herkenner)
                    m_herkenner = m_maak();
                // At most 3 s of this thread's time a photo; what was read by then is handed on.
                uitslag = fotoleser::leesFoto(foto, *m_herkenner, {},
                                              fotoleser::Begroting(fotoleser::Begroting::VERSTEK_MS, m_klok));
            } catch (...) {
                // Making the recogniser failed; the outcome above stands.
            }
            oorhandig::gee();
            QMetaObject::invokeMethod(
                this,
                [self, uitslag = std::move(uitslag)] {
                    oorhandig::neem();
                    if (LinuxStrokieLeser *leser = self.data(); leser != nullptr)
                        leser->lewer(uitslag);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void LinuxStrokieLeser::lewer(const LeesUitslag &uitslag)
{
    // At rest first, so a callback may launch again.
    stel(Staat::Rus);
    // Busy is cleared before the outcome, and whatever the outcome callback does.
    if (m_onBesig)
        m_onBesig(false);
    if (m_onKlaar)
        m_onKlaar(uitslag);
}

void LinuxStrokieLeser::stel(Staat staat)
{
    if (staat == m_staat)
        return;
    const bool was = besig();
    m_staat = staat;
    // Kies to Lees emits nothing, as both count as busy.
    if (was != besig())
        emit besigChanged();
}

} // namespace brenvala::linux_host
