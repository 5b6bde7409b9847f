/*
 * Turns a camera read or a chosen picture into one signal, gelees, and supplies the texts for
 * either purpose of the scan. A picture takes a longer way: kiesPrent puts vraag() to the app's
 * file chooser, and the answer comes back to prentGekies or prentGekanselleer. m_kiesPrentOop
 * spans that wait, and the destructor relies on it to call off a question still open.
 */
#include "ui/gas/QrScanModel.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/Toestel.h"
#include "ui/platform/QrKamera.h"

#include <QStandardPaths>

namespace brenvala::ui::gas {

QrScanModel::QrScanModel(Toestel &toestel, Doel doel, QObject *parent)
    : QObject(parent), m_toestel(toestel), m_doel(doel)
{
    // The texts are built on each read, so announcing a change is enough to show the new language.
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &QrScanModel::veranderd);
}

QString QrScanModel::titel() const
{
    return m_doel == Doel::Keuse ? brenvala::tr(QStringLiteral("Ontvang keuse"), QStringLiteral("Receive picks"))
                                 : brenvala::tr(QStringLiteral("Skandeer die tafel"), QStringLiteral("Scan the table"));
}

QString QrScanModel::teks() const
{
    return m_doel == Doel::Keuse
        ? brenvala::tr(QStringLiteral("Skandeer die QR-kode op die ander persoon se foon."),
                       QStringLiteral("Scan the QR code on the other person's phone."))
        : brenvala::tr(
            QStringLiteral("Skandeer die QR-kode op die foon van die persoon wat die rekening geskandeer het."),
            QStringLiteral("Scan the QR code on the phone of the person who scanned the bill."));
}

void QrScanModel::kode(const QString &teks)
{
    emit gelees(teks);
}

QrScanModel::~QrScanModel()
{
    // The question would answer into a screen that is gone.
    if (m_kiesPrentOop)
        deel::LeerKieser::app().staak();
}

deel::LeerVraag QrScanModel::vraag()
{
    deel::LeerVraag v;
    v.soort = deel::LeerVraag::Soort::Oop;
    v.titel = brenvala::tr(QStringLiteral("Kies 'n prent van die QR-kode"),
                           QStringLiteral("Choose a picture of the QR code"));
    v.voorstel = deel::LeerVraag::gids(QStandardPaths::PicturesLocation);
    v.filterNaam = brenvala::tr(QStringLiteral("Prente"), QStringLiteral("Pictures"));
    v.patrone = {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.webp"),
                 QStringLiteral("*.bmp")};
    v.aanvaar = brenvala::tr(QStringLiteral("Maak oop"), QStringLiteral("Open"));
    return v;
}

void QrScanModel::kiesPrent()
{
    // Set before asking, so that an answer given during the call itself still ends with the flag
    // false.
    stelOop(true);
    deel::LeerKieser::app().kies(vraag(), [this](std::optional<QString> pad) {
        if (pad)
            prentGekies(QUrl::fromLocalFile(*pad));
        else
            prentGekanselleer();
    });
}

void QrScanModel::prentGekies(const QUrl &leer)
{
    // Cleared first, so the flag is down on both the toast path and the path that emits the code.
    stelOop(false);
    // Only a local file is read; the dialog gives nothing else.
    const auto kode = leer.isLocalFile() ? platform::leesQrLeer(leer.toLocalFile()) : std::nullopt;
    // A file that is not local and a picture without a readable code end the same way, with the
    // toast and no signal.
    if (!kode) {
        m_toestel.toast(brenvala::tr(QStringLiteral("Geen QR-kode in dié prent gevind nie."),
                                     QStringLiteral("No QR code found in this picture.")));
        return;
    }
    emit gelees(*kode);
}

void QrScanModel::prentGekanselleer()
{
    stelOop(false);
}

// Emits only on a real change, so repeated calls with the same value stay silent.
void QrScanModel::stelOop(bool oop)
{
    if (oop == m_kiesPrentOop)
        return;
    m_kiesPrentOop = oop;
    emit kiesPrentOopChanged();
}

} // namespace brenvala::ui::gas
