/*
 * Swaps Qt's global message handler for one that keeps the lines of a single type and hands the
 * others to the handler before it. Because that handler is a plain function, it finds the living
 * collector through a static pointer, guarded by a mutex since any thread may log.
 */
#pragma once

#include <QMessageLogContext>
#include <QString>
#include <QStringList>

#include <mutex>

namespace brenvala::test {

// Collects what is logged at `soort` (warnings by default) while it lives, each line as
// "category: text"; other lines pass on as before. One at a time.
class LogVanger
{
public:
    explicit LogVanger(QtMsgType soort = QtWarningMsg) : m_soort(soort)
    {
        std::lock_guard hou(slot());
        aktief() = this;
        // Still under the lock, so a line logged by another thread waits in vang until m_vorige is
        // set.
        m_vorige = qInstallMessageHandler(&LogVanger::vang);
    }
    ~LogVanger()
    {
        qInstallMessageHandler(m_vorige);
        std::lock_guard hou(slot());
        aktief() = nullptr;
    }
    LogVanger(const LogVanger &) = delete;
    LogVanger &operator=(const LogVanger &) = delete;

    QStringList lyne() const
    {
        std::lock_guard hou(slot());
        return m_lyne;
    }

private:
    static std::mutex &slot()
    {
        static std::mutex s;
        return s;
    }
    static LogVanger *&aktief()
    {
        static LogVanger *a = nullptr;
        return a;
    }
    static void vang(QtMsgType soort, const QMessageLogContext &konteks, const QString &teks)
    {
        QtMessageHandler verder = nullptr;
        {
            std::lock_guard hou(slot());
            LogVanger *v = aktief();
            if (!v)
                return;
            if (soort == v->m_soort) {
                v->m_lyne << QString::fromUtf8(konteks.category ? konteks.category : "default") + QStringLiteral(": ")
                        + teks;
                return;
            }
            verder = v->m_vorige;
        }
        // Called after the lock is released: the mutex is not recursive, and a handler that logs
        // would come back into vang.
        if (verder)
            verder(soort, konteks, teks);
    }

    QtMsgType m_soort;
    QtMessageHandler m_vorige = nullptr;
    QStringList m_lyne;
};

} // namespace brenvala::test
