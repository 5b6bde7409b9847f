/*
 * Filters the window's events and turns a plain-text drop into incoming text on the shared app
 * state. Drag enter and move are answered by the same test as the drop, so the other app learns
 * early whether the text will be taken. Events that fail the test go on to the window.
 */
#include "platform/linux/host/SleepIn.h"

#include "shell/AppToestand.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWindow>

#include <algorithm>

namespace brenvala::linux_host {

SleepIn::SleepIn(QWindow &venster, AppToestand &toestand) : QObject(&venster), m_toestand(toestand)
{
    venster.installEventFilter(this);
}

bool SleepIn::eventFilter(QObject *voorwerp, QEvent *gebeurtenis)
{
    const QEvent::Type soort = gebeurtenis->type();
    if (soort != QEvent::DragEnter && soort != QEvent::DragMove && soort != QEvent::Drop)
        return QObject::eventFilter(voorwerp, gebeurtenis);
    // Drag enter and move events derive from QDropEvent, so one cast serves the three types.
    auto *sleep = static_cast<QDropEvent *>(gebeurtenis);
    const QMimeData *data = sleep->mimeData();
    // Text itself, not the names of files (which Qt would also give as text).
    const QStringList formate = data ? data->formats() : QStringList();
    const auto isTeks = [](const QString &formaat) { return formaat.startsWith(QLatin1String("text/plain")); };
    if (std::none_of(formate.cbegin(), formate.cend(), isTeks) || !(sleep->possibleActions() & Qt::CopyAction))
        return QObject::eventFilter(voorwerp, gebeurtenis);
    sleep->setDropAction(Qt::CopyAction);
    sleep->accept();
    // Enter and move only accept the offer; the text is read at the drop.
    if (soort == QEvent::Drop)
        m_toestand.setInkomend(data->text());
    return true;
}

} // namespace brenvala::linux_host
