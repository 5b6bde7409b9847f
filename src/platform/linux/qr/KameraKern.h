#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace brenvala::linux_host {

// Qt Multimedia lives in the library brenvala_kamera, which the app loads when a camera
// is first needed (`laaiKamera`), so that Multimedia and its sound and codec libraries are
// not loaded on every start. Everything the app asks of it goes through these
// interfaces' virtual calls. Main thread only.

// One appearance of the QR scanner over the default camera (see ZxingSessie).
class KameraSessie
{
public:
    // Called at most once with the first code read, and when there is no camera or it
    // failed to start; never after stop.
    struct Terug {
        std::function<void(const QString &)> gelees;
        std::function<void()> misluk;
    };
    virtual ~KameraSessie() = default;
    virtual void begin() = 0;
    virtual void stop() = 0;
    // Where the live picture goes: a QVideoSink, or nullptr.
    virtual void stelVoorskou(QObject *sink) = 0;
};

// The default camera taking one still into memory for the photo picker.
class KameraVang
{
public:
    struct Terug {
        std::function<void(bool)> gereed;
        // The still; a null picture when the camera gave none.
        std::function<void(const QImage &)> beeld;
        // The camera or the capture failed.
        std::function<void()> fout;
    };
    virtual ~KameraVang() = default;
    virtual void begin() = 0;
    virtual void neem() = 0;
    virtual void stop() = 0;
    // Reports nothing more and deletes itself, its camera parts after this turn of the
    // event loop (one of its callbacks may be the caller). For a pointer let go of.
    virtual void weg() = 0;
};

class KameraKern
{
public:
    virtual ~KameraKern() = default;
    // Whether the system lists a video input.
    virtual bool kameraDaar() const = 0;
    virtual std::unique_ptr<KameraSessie> maakSessie(KameraSessie::Terug terug) = 0;
    // `uitset`: the VideoOutput's object the live picture goes to.
    virtual std::unique_ptr<KameraVang> maakVang(QObject *uitset, KameraVang::Terug terug) = 0;
};

// The library's one entry; the caller owns what it returns, and keeps it until every
// session and capture it made is gone.
extern "C" Q_DECL_EXPORT KameraKern *brenvala_maak_kamera();

// Loads brenvala_kamera (once; it stays loaded) and makes a KameraKern; nullptr (logged)
// when it cannot be loaded.
std::unique_ptr<KameraKern> laaiKamera();

} // namespace brenvala::linux_host
