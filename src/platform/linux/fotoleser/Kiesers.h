#pragma once

#include "platform/linux/fotoleser/FotoBron.h"
#include "ui/deel/LeerKieser.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <functional>
#include <memory>

class QQmlEngine;

namespace brenvala::linux_host {

class KameraKern;
class KameraVang;

// "Kies uit galery": the app's file chooser (the desktop's own where one runs) on the
// Pictures folder, for JPEG, PNG, WebP and BMP.
class GaleryKieser final : public QObject, public FotoBron
{
    Q_OBJECT

public:
    // `kieser`: where to ask; the app's file chooser when not given.
    explicit GaleryKieser(ui::deel::LeerKieser *kieser = nullptr, QObject *parent = nullptr);
    // A question still open is dropped, unanswered.
    ~GaleryKieser() override;

    void kies(Antwoord antwoord) override;

    // The question asked, in the current language.
    static ui::deel::LeerVraag vraag();

private:
    ui::deel::LeerKieser &kieser() const { return m_kieser ? *m_kieser : ui::deel::LeerKieser::app(); }

    ui::deel::LeerKieser *m_kieser;
    bool m_oop = false;
};

// "Neem 'n foto": a window with the default camera's live picture and two buttons,
// take and cancel. The still is captured into memory and never written to disk. With
// no camera it opens the gallery instead.
class KameraKieser final : public QObject, public FotoBron
{
    Q_OBJECT

public:
    // `galery`: where to go without a camera. `kameraDaar`: whether a camera is there,
    // asked at every opening (the system's list of video inputs when not given). The
    // camera library is loaded at the first opening.
    explicit KameraKieser(FotoBron &galery, std::function<bool()> kameraDaar = {}, QObject *parent = nullptr);
    ~KameraKieser() override;

    void kies(Antwoord antwoord) override;

    // The camera window while it is open, for tests.
    QQuickWindow *venster() const { return m_venster; }

private slots:
    void neem();
    void kanselleer();

private:
    void klaar(std::optional<Foto> foto);
    KameraKern *kern();

    FotoBron &m_galery;
    std::function<bool()> m_kameraDaar;
    std::unique_ptr<QQmlEngine> m_enjin;
    QPointer<QQuickWindow> m_venster;
    std::unique_ptr<KameraKern> m_kern;
    bool m_kernGelaai = false;
    std::unique_ptr<KameraVang> m_vang;
    Antwoord m_antwoord;
};

} // namespace brenvala::linux_host
