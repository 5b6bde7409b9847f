#pragma once

#include <QMap>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <optional>

namespace brenvala {

// The answer to one request: the HTTP status (0 when no usable HTTP reply for the
// requested URL came) and the body as text (empty when none or not usable).
struct HttpAntwoord {
    qint32 status = 0;
    QString liggaam;
};

// One request through the process's single network manager; call on the main thread.
// Only "https://" URLs go out, and "http://" ones to a loopback host (127.0.0.0/8, ::1,
// localhost); anything else gives status 0 without sending. No cache, no cookies. A
// redirect is only followed within the same origin and always gives status 0. A body over
// 1,000,000 bytes, or not strict UTF-8, reads as empty. Never raises.
QCoro::Task<HttpAntwoord> httpVersoek(QString metode, QString url, QMap<QString, QString> koppe,
                                      std::optional<QString> liggaam);

// Whether `gasheer` is a loopback host: 127.0.0.0/8, ::1 or "localhost".
bool isLoopbackGasheer(const QString &gasheer);

// How long a request may go without any data before it gives up (15 s); returns the
// previous value. For tests.
std::chrono::milliseconds stelHttpTydUit(std::chrono::milliseconds tydUit);

} // namespace brenvala
