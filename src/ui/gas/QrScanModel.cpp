#include "ui/gas/QrScanModel.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/Toestel.h"
#include "ui/platform/QrKamera.h"

#include <QDir>
#include <QStandardPaths>

namespace brenvala::gas {

QrScanModel::QrScanModel(Toestel &toestel, std::function<QString()> titel, std::function<QString()> teks, QObject *parent)
    : QObject(parent), m_toestel(toestel), m_titel(std::move(titel)), m_teks(std::move(teks))
{
    connect(&Taalstaat::instansie(), &Taalstaat::huidigeChanged, this, &QrScanModel::veranderd);
}

void QrScanModel::kode(const QString &teks)
{
    emit gelees(teks);
}

QUrl QrScanModel::prentGids()
{
    QString gids = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (gids.isEmpty() || !QDir(gids).exists())
        gids = QDir::homePath();
    return QUrl::fromLocalFile(gids);
}

void QrScanModel::kiesPrent()
{
    stelOop(true);
}

void QrScanModel::prentGekies(const QUrl &leer)
{
    stelOop(false);
    // Only a local file is read; the dialog gives nothing else.
    const auto kode = leer.isLocalFile() ? ui::leesQrLeer(leer.toLocalFile()) : std::nullopt;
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

void QrScanModel::stelOop(bool oop)
{
    if (oop == m_kiesPrentOop)
        return;
    m_kiesPrentOop = oop;
    emit kiesPrentOopChanged();
}

} // namespace brenvala::gas
