#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace brenvala::ui::qr {

// What the QR show screen shows: one message code as a QR code, the message to share
// instead, an optional last button and, with the app's download link, a QR of that link.
struct QrWysInhoud {
    QString titel;
    QString kop;
    QString teks;
    QString kode;
    QString deelTeks;
    std::optional<QString> knoppie;
    // Whether the code is drawn; none: when it has at most 1800 UTF-16 units.
    std::optional<bool> pas;
    std::optional<QString> aflaai;
    bool operator==(const QrWysInhoud &) const = default;
};

// The QR show screen's model: what it shows, made by the route's own model from what it
// follows (QrRekeningModel, QrAfgehandelModel, QrGasStuurModel), and the download mode,
// the screen's only state of its own.
class QrWysModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")

    Q_PROPERTY(QString titel READ titel NOTIFY veranderd)
    Q_PROPERTY(QString kop READ kop NOTIFY veranderd)
    Q_PROPERTY(QString teks READ teks NOTIFY veranderd)
    Q_PROPERTY(QString kode READ kode NOTIFY veranderd)
    Q_PROPERTY(QString aflaai READ aflaai NOTIFY veranderd)
    Q_PROPERTY(bool pas READ pas NOTIFY veranderd)
    Q_PROPERTY(bool aflaaiModus READ aflaaiModus NOTIFY veranderd)
    Q_PROPERTY(bool toonAflaaiKnoppie READ toonAflaaiKnoppie NOTIFY veranderd)
    Q_PROPERTY(bool toonKnoppie READ toonKnoppie NOTIFY veranderd)
    Q_PROPERTY(QString knoppie READ knoppie NOTIFY veranderd)

public:
    const QrWysInhoud &inhoud() const { return m_inhoud; }

    QString titel() const { return m_inhoud.titel; }
    QString kop() const { return m_inhoud.kop; }
    QString teks() const { return m_inhoud.teks; }
    QString kode() const { return m_inhoud.kode; }
    QString aflaai() const { return m_inhoud.aflaai.value_or(QString()); }
    bool pas() const;
    bool skakelDaar() const;
    bool aflaaiModus() const { return m_wysAflaai && skakelDaar(); }
    bool toonAflaaiKnoppie() const { return skakelDaar() && !m_wysAflaai; }
    bool toonKnoppie() const { return m_inhoud.knoppie.has_value(); }
    QString knoppie() const { return m_inhoud.knoppie.value_or(QString()); }

    Q_INVOKABLE void deel() { emit deelGevra(m_inhoud.deelTeks); }
    Q_INVOKABLE void terug() { emit terugGevra(); }
    Q_INVOKABLE void knoppieGetik() { emit knoppieGevra(); }
    Q_INVOKABLE void wysAflaaiQr();
    Q_INVOKABLE void terugNaTafelQr();

signals:
    void veranderd();
    void deelGevra(const QString &teks);
    void terugGevra();
    void knoppieGevra();

protected:
    // The content follows the language from the start; a route's model makes it once
    // when it is built (vulWeer) and again on each change it follows.
    explicit QrWysModel(QObject *parent = nullptr);

    // What the screen shows now, in the current language.
    virtual QrWysInhoud maak() const = 0;
    void vulWeer();
    // The last button of every route: "Klaar" / "Done".
    static QString klaar();

private:
    QrWysInhoud m_inhoud;
    bool m_wysAflaai = false;
};

} // namespace brenvala::ui::qr
