#pragma once

#include <QObject>

class QWindow;

namespace brenvala {
class AppToestand;
}

namespace brenvala::linux_host {

// Text dragged from another app and dropped on the window is text shared into the app:
// it goes to the app state's `inkomend`, which the shell takes in. Only plain text is
// taken, and always as a copy, so that the other app keeps it.
class SleepIn : public QObject
{
    Q_OBJECT

public:
    SleepIn(QWindow &venster, AppToestand &toestand);

protected:
    bool eventFilter(QObject *voorwerp, QEvent *gebeurtenis) override;

private:
    AppToestand &m_toestand;
};

} // namespace brenvala::linux_host
