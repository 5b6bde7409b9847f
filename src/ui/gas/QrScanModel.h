#pragma once

#include "ui/deel/LeerKieser.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace brenvala {
class Toestel;
}

namespace brenvala::ui::gas {

// The QR scan screen: a code read by the camera or from a picture file goes out through
// `gelees`, the paste button through `plakGevra` (the receiver reads the clipboard).
// Which picture to read is asked of the app's file chooser (the desktop's own where one
// runs); `kiesPrentOop` is true while it asks, and its answer arrives as prentGekies or
// prentGekanselleer.
class QrScanModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")
    Q_PROPERTY(QString titel READ titel NOTIFY veranderd)
    Q_PROPERTY(QString teks READ teks NOTIFY veranderd)
    Q_PROPERTY(bool kiesPrentOop READ kiesPrentOop NOTIFY kiesPrentOopChanged)

public:
    // What the code is for: the host takes in a guest's picks, or the guest joins a bill.
    enum class Doel { Keuse, Rekening };
    Q_ENUM(Doel)

    QrScanModel(Toestel &toestel, Doel doel, QObject *parent = nullptr);

    Doel doel() const { return m_doel; }
    // In the current language.
    QString titel() const;
    QString teks() const;
    bool kiesPrentOop() const { return m_kiesPrentOop; }
    ~QrScanModel() override;
    // The question asked: a picture, from the Pictures folder (else home).
    static deel::LeerVraag vraag();

    Q_INVOKABLE void plak() { emit plakGevra(); }
    Q_INVOKABLE void terug() { emit terugGevra(); }
    // From the camera scanner.
    Q_INVOKABLE void kode(const QString &teks);
    Q_INVOKABLE void kiesPrent();
    // A local picture file: its first QR code goes out, or a toast says there is none.
    void prentGekies(const QUrl &leer);
    void prentGekanselleer();

signals:
    void veranderd();
    void kiesPrentOopChanged();
    void plakGevra();
    void terugGevra();
    void gelees(const QString &kode);

private:
    void stelOop(bool oop);

    Toestel &m_toestel;
    Doel m_doel;
    bool m_kiesPrentOop = false;
};

} // namespace brenvala::ui::gas
