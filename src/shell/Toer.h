#pragma once

#include <QObject>

namespace brenvala {

class AppToestand;
class Toestel;

// The first-start tour: shown through the app state's tour flag, and marked seen in the
// general settings once it is finished.
class Toer : public QObject
{
    Q_OBJECT

public:
    // Both must outlive the tour.
    Toer(AppToestand &toestand, Toestel &toestel, QObject *parent = nullptr);

    // Shows the tour again (from the About screen).
    void wys();
    // The tour is finished or skipped: it closes and is not shown at the next start.
    Q_INVOKABLE void klaar();

private:
    AppToestand &m_toestand;
    Toestel &m_toestel;
};

} // namespace brenvala
