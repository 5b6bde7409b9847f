#pragma once

#include <QObject>
#include <QString>

namespace brenvala {

class AppToestand;
class DialoogRy;
class HistoryStore;
class Inname;
class LewendigeKanaal;
class NaamKeuse;
class Navigasie;
class SplitStore;
class Toestel;

// The answers to the dialogs that guard a message before it changes the history (the
// offered message, changed payment details, a guest's paid mark) and to the name picker.
class DialoogAntwoorde : public QObject
{
    Q_OBJECT

public:
    // All must outlive the answers.
    DialoogAntwoorde(AppToestand &toestand, Toestel &toestel, SplitStore &split, HistoryStore &history,
                     Navigasie &navigasie, DialoogRy &dialoe, const LewendigeKanaal &lewendig, NaamKeuse &naamKeuse,
                     Inname &inname, QObject *parent = nullptr);

    // The offered message: opened, or kept for later.
    Q_INVOKABLE void voorstelMaakOop();
    Q_INVOKABLE void voorstelNieNou();
    // Changed payment details: keep the earlier ones, trust the new ones, or close.
    Q_INVOKABLE void betaalHouVorige();
    Q_INVOKABLE void betaalNuwesReg();
    Q_INVOKABLE void betaalWeg();
    // A guest marked themselves as paid: take it, or not now.
    Q_INVOKABLE void merkAsBetaal();
    Q_INVOKABLE void merkNieNou();

    // The name picker's answer for the settlement waiting in `naamKeuse`.
    void kiesNaam(const QString &naam);

private:
    AppToestand &m_toestand;
    Toestel &m_toestel;
    SplitStore &m_split;
    HistoryStore &m_history;
    Navigasie &m_navigasie;
    DialoogRy &m_dialoe;
    const LewendigeKanaal &m_lewendig;
    NaamKeuse &m_naamKeuse;
    Inname &m_inname;
};

} // namespace brenvala
