#include "platform/linux/fotoleser/TesseractHerkenner.h"

#include "core/split/StrokieLeser.h"

#include <QRegularExpression>

#include <omp.h>

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <memory>
#include <vector>

namespace brenvala::linux_host {

namespace {

[[noreturn]] void misluk()
{
    throw LeesFout{leesFoute::herkenningMisluk()};
}

} // namespace

TesseractHerkenner::TesseractHerkenner(QString data)
    : m_data(std::move(data))
{
}

TesseractHerkenner::~TesseractHerkenner()
{
    if (m_api)
        m_api->End();
}

void TesseractHerkenner::begin()
{
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    // Init-only settings; the dictionaries would "correct" prices and codes into words.
    std::vector<std::string> name{"load_system_dawg", "load_freq_dawg", "debug_file"};
    std::vector<std::string> waardes{"0", "0", "/dev/null"};
    const QByteArray gids = m_data.toLocal8Bit();
    if (api->Init(m_data.isEmpty() ? nullptr : gids.constData(), "afr+eng", tesseract::OEM_LSTM_ONLY, nullptr, 0,
                  &name, &waardes, false)
        != 0)
        misluk();
    api->SetVariable("debug_file", "/dev/null");
    // A picture has no trustworthy resolution; this keeps Tesseract from guessing aloud.
    api->SetVariable("user_defined_dpi", "300");
    api->SetPageSegMode(tesseract::PSM_AUTO);
    m_api = std::move(api);
}

QList<OcrLine> TesseractHerkenner::herken(const QImage &grysBeeld)
{
    if (grysBeeld.isNull() || grysBeeld.format() != QImage::Format_Grayscale8)
        misluk();
    if (!m_api)
        begin();
    // Tesseract asks OpenMP for four threads; on a busy machine threads that wait for
    // each other spin and a reading takes minutes. With dynamic threads OpenMP gives no
    // more than the idle cores. The setting belongs to the calling thread.
    omp_set_dynamic(1);

    m_api->SetImage(grysBeeld.constBits(), grysBeeld.width(), grysBeeld.height(), 1, int(grysBeeld.bytesPerLine()));
    const int uitslag = m_api->Recognize(nullptr);
    if (uitslag != 0) {
        m_api->Clear();
        misluk();
    }

    QList<OcrLine> lyne;
    std::unique_ptr<tesseract::ResultIterator> it(m_api->GetIterator());
    if (it) {
        constexpr auto vlak = tesseract::RIL_TEXTLINE;
        do {
            if (it->Empty(vlak))
                continue;
            const std::unique_ptr<char[]> teks(it->GetUTF8Text(vlak));
            if (!teks)
                continue;
            int l = 0, t = 0, r = 0, b = 0;
            if (!it->BoundingBox(vlak, &l, &t, &r, &b))
                continue;
            QString s = QString::fromUtf8(teks.get());
            // Tesseract ends every line with a line feed of its own.
            while (s.endsWith(QLatin1Char('\n')))
                s.chop(1);
            // Tesseract sets blanks around the decimal comma of wide print ("387 ,00",
            // "189, 50"); a price is one word.
            static const QRegularExpression losKomma(QStringLiteral("(\\d) *([.,]) *(\\d{2})(?!\\d)"));
            s.replace(losKomma, QStringLiteral("\\1\\2\\3"));
            lyne.append(OcrLine{s, l, t, r, b});
        } while (it->Next(vlak));
    }
    m_api->Clear();
    return lyne;
}

Herkenner *brenvala_maak_tesseract() { return new TesseractHerkenner; }

} // namespace brenvala::linux_host
