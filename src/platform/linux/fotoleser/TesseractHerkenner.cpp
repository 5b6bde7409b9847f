#include "platform/linux/fotoleser/TesseractHerkenner.h"

#include "core/split/StrokieLeser.h"

#include <omp.h>

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <memory>
#include <mutex>
#include <vector>

namespace brenvala::linux_host {

namespace {

[[noreturn]] void misluk()
{
    throw LeesFout{leesFoute::herkenningMisluk()};
}

// Tesseract asks this before each line it reads.
bool moetStop(void *hoe, int /*woorde*/)
{
    const auto *h = static_cast<const Herkenning *>(hoe);
    return h->stop && h->stop();
}

} // namespace

TesseractHerkenner::TesseractHerkenner(QString data) : m_data(std::move(data)) {}

TesseractHerkenner::~TesseractHerkenner()
{
    if (m_api)
        m_api->End();
}

void TesseractHerkenner::begin()
{
    // Some of Tesseract's parameters belong to the process, not to one instance (where its
    // messages go, for one), and Init writes them: instances are made one at a time, and
    // the first sets those; another instance may be reading by then.
    static std::mutex slot;
    static bool eerste = true;
    const std::lock_guard gesluit(slot);
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    // Init-only settings; the dictionaries would "correct" prices and codes into words.
    std::vector<std::string> name{"load_system_dawg", "load_freq_dawg"};
    std::vector<std::string> waardes{"0", "0"};
    if (eerste) {
        name.emplace_back("debug_file");
        waardes.emplace_back("/dev/null");
    }
    const QByteArray gids = m_data.toLocal8Bit();
    if (api->Init(m_data.isEmpty() ? nullptr : gids.constData(), "afr+eng", tesseract::OEM_LSTM_ONLY, nullptr, 0, &name,
                  &waardes, false)
        != 0)
        misluk();
    if (eerste)
        api->SetVariable("debug_file", "/dev/null");
    eerste = false;
    // A picture has no trustworthy resolution; this keeps Tesseract from guessing aloud.
    api->SetVariable("user_defined_dpi", "300");
    m_api = std::move(api);
}

QList<HerkendeWoord> TesseractHerkenner::herken(const QImage &grysBeeld, const Herkenning &hoe)
{
    if (grysBeeld.isNull() || grysBeeld.format() != QImage::Format_Grayscale8)
        misluk();
    if (!m_api)
        begin();
    // Tesseract asks OpenMP for four threads; on a busy machine threads that wait for
    // each other spin and a reading takes minutes. With dynamic threads OpenMP gives no
    // more than the idle cores. The setting belongs to the calling thread.
    omp_set_dynamic(1);

    m_api->SetPageSegMode(hoe.uitleg == Bladuitleg::Blok ? tesseract::PSM_SINGLE_BLOCK : tesseract::PSM_AUTO);
    // The LSTM models keep to a whitelist too; an empty one lets every character through.
    m_api->SetVariable("tessedit_char_whitelist", hoe.stel == Tekenstel::Bedrae ? "0123456789.,-RM" : "");
    m_api->SetImage(grysBeeld.constBits(), grysBeeld.width(), grysBeeld.height(), 1, int(grysBeeld.bytesPerLine()));
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = moetStop;
    monitor.cancel_this = const_cast<Herkenning *>(&hoe);
    // Stopped early, Tesseract reports a failure and keeps the lines it has read.
    if (m_api->Recognize(&monitor) != 0 && !(hoe.stop && hoe.stop())) {
        m_api->Clear();
        misluk();
    }

    QList<HerkendeWoord> woorde;
    std::unique_ptr<tesseract::ResultIterator> it(m_api->GetIterator());
    if (it) {
        int reel = -1;
        do {
            if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE))
                ++reel;
            if (it->Empty(tesseract::RIL_WORD))
                continue;
            const std::unique_ptr<char[]> teks(it->GetUTF8Text(tesseract::RIL_WORD));
            int l = 0, t = 0, r = 0, b = 0;
            // Lines left when the reading was stopped come back as words without text.
            const QString woord = teks ? QString::fromUtf8(teks.get()) : QString();
            if (woord.trimmed().isEmpty() || !it->BoundingBox(tesseract::RIL_WORD, &l, &t, &r, &b))
                continue;
            woorde.append(HerkendeWoord{woord, QRect(QPoint(l, t), QPoint(r - 1, b - 1)),
                                        it->Confidence(tesseract::RIL_WORD), std::max(reel, 0)});
        } while (it->Next(tesseract::RIL_WORD));
    }
    m_api->Clear();
    return woorde;
}

Herkenner *brenvala_maak_tesseract()
{
    return new TesseractHerkenner;
}

} // namespace brenvala::linux_host
