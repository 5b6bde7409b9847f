#pragma once

#include "platform/linux/fotoleser/Herkenner.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace tesseract {
class TessBaseAPI;
}

namespace brenvala::linux_host {

// Tesseract 5 with the Afrikaans and English models, dictionaries off (prices are not
// words) and its own output silenced. The models are loaded on the first picture.
class TesseractHerkenner final : public Herkenner
{
public:
    // `data`: the tessdata folder; empty for the system's own.
    explicit TesseractHerkenner(QString data = {});
    ~TesseractHerkenner() override;

    QList<HerkendeWoord> herken(const QImage &grys, const Herkenning &hoe) override;

private:
    void begin();

    QString m_data;
    std::unique_ptr<tesseract::TessBaseAPI> m_api;
};

// Where the app finds the recogniser: the library brenvala_tesseract, loaded when the
// first picture is read (TesseractLaai.h), so that Tesseract's libraries are not loaded
// on every start. The caller owns what it returns.
extern "C" Q_DECL_EXPORT Herkenner *brenvala_maak_tesseract();

} // namespace brenvala::linux_host
