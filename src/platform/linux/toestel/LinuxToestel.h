#pragma once

#include "core/platform/StrokiePrent.h"
#include "core/platform/Toestel.h"
#include "ui/deel/DeelPaneel.h"
#include "ui/deel/LeerKieser.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QThreadPool>

namespace brenvala::ui::melding {
class Meldings;
}

namespace brenvala::linux_host {

// The device services of the Linux desktop host. Sharing opens the app's own share
// panel (copy, save as a file through the save dialog, mail); toasts go to the toast
// strip; links open only for https: and mailto:.
class LinuxToestel final : public Toestel, public ui::deel::DeelBediener
{
public:
    struct Inligting {
        QString weergawe = QStringLiteral("0");
        qint32 weergaweKode = 0;
        QString beskrywing;
    };

    // `deelGids` is the app's private folder for files handed on (made 0700 on first use):
    // every file shared is first written there, 0600, under the name given.
    LinuxToestel(Voorkeure &voorkeure, Inligting inligting, QString deelGids, ui::melding::Meldings &meldings,
                 ui::deel::DeelPaneel &paneel);
    ~LinuxToestel() override;

    QString weergawe() const override { return m_inligting.weergawe; }
    qint32 weergaweKode() const override { return m_inligting.weergaweKode; }
    QString beskrywing() const override { return m_inligting.beskrywing; }
    Voorkeure &voorkeure() const override { return m_voorkeure; }

    void toast(const QString &teks, bool lank = false) override;
    void deelTeks(const QString &teks, const QString &titel) override;
    // Writes the file to the share folder first; when that fails says "Kon nie deel nie"
    // and shares nothing.
    void deelLeer(const QString &naam, const QString &mime, const QByteArray &inhoud, const QString &titel) override;
    // Opens the share panel with the receipt's picture (and the text given) once it is
    // drawn and written to the share folder; without a renderer, or when no picture can
    // be made or written, a long toast says so and the text given, or else the receipt
    // as plain text, is shared instead.
    void deelStrokie(const Strokie &strokie, const std::optional<QString> &teks, const QString &titel) override;
    void kopieer(const QString &etiket, const QString &teks) override;
    std::optional<QString> leesKnipbord() override;
    bool maakSkakelOop(const QString &url) override;
    void epos(const QString &aan, const QString &onderwerp, const QString &teks) override;

    // Where "Stoor as lêer" asks for a place; the app's file chooser unless set.
    void setKieser(ui::deel::LeerKieser *kieser) { m_kieser = kieser; }
    // Draws the receipt pictures deelStrokie shares; it must outlive this object.
    void setPrent(StrokiePrent *prent) { m_prent = prent; }

    void kopieerTeks(const QString &teks) override;
    void stoorLeer(const QString &naam, const QByteArray &inhoud) override;
    void eposTeks(const QString &teks) override;
    void kopieerPrent(const QByteArray &png) override;

    // The name a receipt picture is saved under.
    static QString strokieLeerNaam() { return QStringLiteral("brenvala-strokie.png"); }

    // Percent-encodes a mail-link component: only ASCII letters, digits and
    // - . _ ~ ! $ ' ( ) * , ; : / @ stay as they are.
    static QString kodeer(const QString &teks);

    // Writes `inhoud` as `naam` (a bare file name) in `gids`, private to the user;
    // the path written, or empty when the name is unusable or the write failed.
    [[nodiscard]] static QString skryfPrivaat(const QString &gids, const QString &naam, const QByteArray &inhoud);

    // The folder a file of this name is first offered in: Pictures for a PNG, Documents
    // for text, CSV and the rest (the home folder where that folder is not there).
    static QString voorstelGids(const QString &naam);

    // Writes `inhoud` to `pad` as a whole (a failed write leaves any file there as it
    // was), private to the user; false when it could not.
    [[nodiscard]] static bool skryf(const QString &pad, const QByteArray &inhoud);

    // Deletes every entry of `gids` last modified more than an hour before `nou`; an
    // empty name (which would be the working folder) deletes nothing.
    static void ruimOp(const QString &gids, const QDateTime &nou = QDateTime::currentDateTimeUtc());
    // The start's sweep: ruimOp of the share folder, and of nothing else.
    void ruimTydelikOp(const QDateTime &nou = QDateTime::currentDateTimeUtc()) const { ruimOp(m_deelGids, nou); }
    QString deelGids() const { return m_deelGids; }

private:
    // The hand-off file `naam` in the share folder; its path, or empty when not written.
    QString tydelik(const QString &naam, const QByteArray &inhoud) const
    {
        return skryfPrivaat(m_deelGids, naam, inhoud);
    }
    // No picture to share: the text instead, and a long toast that says so.
    void deelTeksEerder(const QString &teks, const QString &titel);

    Voorkeure &m_voorkeure;
    Inligting m_inligting;
    QString m_deelGids;
    ui::melding::Meldings &m_meldings;
    ui::deel::DeelPaneel &m_paneel;
    ui::deel::LeerKieser &kieser() const { return m_kieser ? *m_kieser : ui::deel::LeerKieser::app(); }

    ui::deel::LeerKieser *m_kieser = nullptr;
    StrokiePrent *m_prent = nullptr;
    // Pictures still being drawn or written answer through this; gone with it, they
    // answer nowhere.
    QObject m_konteks;
    // Writes the pictures to the share folder; waited for before the rest goes.
    QThreadPool m_skrywers;
};

} // namespace brenvala::linux_host
