#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace brenvala::linux_host {

// One running app per data folder: two processes on one folder would overwrite each
// other's stores. The first start holds a lock file in the folder and listens on a
// local socket; a later start asks it to come forward and then leaves.
class EenInstansie : public QObject {
    Q_OBJECT

public:
    explicit EenInstansie(const QString &dataGids, QObject *parent = nullptr);

    // True when this process is the one that runs; false after a running one was asked
    // to come forward (or could not be reached while it holds the lock).
    [[nodiscard]] bool neem();

signals:
    // Another start asked this one to show its window.
    void kom();

private:
    QString m_naam;
    QLockFile m_slot;
    std::unique_ptr<QLocalServer> m_bediener;
};

} // namespace brenvala::linux_host
