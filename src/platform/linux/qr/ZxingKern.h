#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace brenvala::linux_host {

// What the app asks of ZXing-cpp, in the library brenvala_zxing of its own, which the
// app loads when it first draws or reads a QR code (`zxing()`), so that ZXing is not
// loaded on every start. Safe to use from any thread. `fout` gets ZXing's own complaint
// when it throws (never the text itself: that is a code).
class ZxingKern
{
public:
    virtual ~ZxingKern() = default;
    // `teks` at error-correction level M, one pixel per module, a white quiet zone two
    // modules wide, black modules on white; UTF-8 with its ECI header unless ASCII.
    // Null when ZXing cannot write it.
    virtual QImage skryf(const QString &teks, QString &fout) const = 0;
    // The text of the first QR code in a Grayscale8 picture (nothing for any other);
    // `deeglik` tries harder and rotated.
    virtual std::optional<QString> lees(const QImage &grys, bool deeglik, QString &fout) const = 0;
};

// The library's one entry; the caller owns what it returns.
extern "C" Q_DECL_EXPORT ZxingKern *brenvala_maak_zxing();

// Loads brenvala_zxing on the first call and keeps it for the rest of the run; nullptr
// (logged once) when it cannot be loaded.
const ZxingKern *zxing();

} // namespace brenvala::linux_host
