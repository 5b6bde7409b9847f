#pragma once

#include "core/split/StrokieLeser.h"
#include "platform/linux/fotoleser/Begroting.h"
#include "platform/linux/fotoleser/FotoBron.h"
#include "platform/linux/fotoleser/Herkenner.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

namespace brenvala::linux_host {

// The photo reader of the Linux host. Owned at app level beside the split store, so a
// reading outlives the screen that started it. Pictures are read one at a time on a
// thread of its own; both callbacks run on the thread that owns the reader.
class LinuxStrokieLeser final : public QObject, public StrokieLeser
{
    Q_OBJECT
    Q_PROPERTY(bool besig READ besig NOTIFY besigChanged)

public:
    using MaakHerkenner = std::function<std::unique_ptr<Herkenner>()>;

    // `kameraBron` and `galeryBron` outlive the reader. `maak` makes the recogniser on
    // the reading thread at the first picture (Tesseract, loaded then, when not given).
    // `klok` is what each photo's time budget is counted on, read on the reading thread
    // (that thread's processor time when not given).
    LinuxStrokieLeser(FotoBron &kameraBron, FotoBron &galeryBron, OpBesig onBesig, OpKlaar onKlaar,
                      MaakHerkenner maak = {}, fotoleser::Klok klok = {}, QObject *parent = nullptr);
    // Waits for a reading under way; its outcome is dropped.
    ~LinuxStrokieLeser() override;

    void kamera() override;
    void galery() override;

    // A picker is open or a picture is being read: a launch now is ignored.
    bool besig() const { return m_staat != Staat::Rus; }

signals:
    void besigChanged();

private:
    enum class Staat { Rus, Kies, Lees };

    void kies(FotoBron &bron);
    void antwoord(std::optional<Foto> foto);
    void lewer(const LeesUitslag &uitslag);
    void stel(Staat staat);

    FotoBron &m_kamera;
    FotoBron &m_galery;
    OpBesig m_onBesig;
    OpKlaar m_onKlaar;
    MaakHerkenner m_maak;
    fotoleser::Klok m_klok;
    Staat m_staat = Staat::Rus;
    // One answer per launch: a late or repeated answer of an earlier picker is ignored.
    quint64 m_keer = 0;

    QThread m_draad;
    QObject *m_werker = nullptr; // lives on m_draad
    std::unique_ptr<Herkenner> m_herkenner; // used on m_draad only
};

} // namespace brenvala::linux_host
