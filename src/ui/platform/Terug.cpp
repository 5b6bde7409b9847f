/*
 * Sends the back action to the newest active handler and puts the theme's colours into the
 * application palette. Handlers join the dispatcher's list on completion and leave it on
 * destruction, so the list can hold plain pointers that it does not own. moontlik and stuur test
 * the same aktief flags, and changes to a flag or to the list announce moontlik again.
 */
#include "ui/platform/Terug.h"

#include "ui/kit/Palet.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

namespace brenvala::ui::platform {

TerugHanteerder::TerugHanteerder(QObject *parent) : QObject(parent) {}

TerugHanteerder::~TerugHanteerder()
{
    TerugStuurder::instance().haalWeg(this);
}

void TerugHanteerder::componentComplete()
{
    m_klaar = true;
    TerugStuurder::instance().voegBy(this);
}

void TerugHanteerder::setAktief(bool v)
{
    if (v == m_aktief)
        return;
    m_aktief = v;
    emit aktiefChanged();
    // Sent without comparing the overall answer, which may be unchanged when another handler is
    // still active.
    emit TerugStuurder::instance().moontlikChanged();
}

TerugStuurder &TerugStuurder::instance()
{
    // Made on first use and not deleted, so a handler destroyed late in shutdown can still call
    // haalWeg.
    static TerugStuurder *een = new TerugStuurder;
    return *een;
}

TerugStuurder *TerugStuurder::create(QQmlEngine *, QJSEngine *)
{
    TerugStuurder *s = &instance();
    // Otherwise the QML engine would own the returned object and could delete it while C++ still
    // uses it.
    QQmlEngine::setObjectOwnership(s, QQmlEngine::CppOwnership);
    return s;
}

void TerugStuurder::voegBy(TerugHanteerder *h)
{
    // Removing first keeps a handler listed once; adding it again moves it to the top.
    m_hanteerders.removeAll(h);
    m_hanteerders.append(h);
    emit moontlikChanged();
}

void TerugStuurder::haalWeg(TerugHanteerder *h)
{
    if (m_hanteerders.removeAll(h) > 0)
        emit moontlikChanged();
}

bool TerugStuurder::moontlik() const
{
    for (const TerugHanteerder *h : m_hanteerders)
        if (h->aktief())
            return true;
    return false;
}

bool TerugStuurder::stuur()
{
    // Walks from newest to oldest: with two active handlers index 1 gets the action, and index 0
    // gets it once the other is inactive. Returning right after the signal means a receiver may
    // change the list without upsetting the loop.
    for (qsizetype i = m_hanteerders.size() - 1; i >= 0; --i) {
        TerugHanteerder *h = m_hanteerders.at(i);
        if (h->aktief()) {
            emit h->terug();
            return true;
        }
    }
    return false;
}

StelselBalke::StelselBalke(QObject *parent) : QObject(parent) {}

void StelselBalke::setDonker(bool v)
{
    // m_gestel lets the first call through even when v equals the initial false, so a light theme
    // is applied too.
    if (v == m_donker && m_gestel)
        return;
    m_donker = v;
    pasToe();
    emit donkerChanged();
}

void StelselBalke::pasToe()
{
    m_gestel = true;
    const kit::Palet &p = m_donker ? kit::donkerPalet() : kit::ligPalet();
    QPalette pal;
    pal.setColor(QPalette::Window, p.papier);
    pal.setColor(QPalette::WindowText, p.ink);
    pal.setColor(QPalette::Base, p.strokie);
    pal.setColor(QPalette::AlternateBase, p.papier);
    pal.setColor(QPalette::Text, p.ink);
    pal.setColor(QPalette::PlaceholderText, p.grys);
    pal.setColor(QPalette::Button, p.strokie);
    pal.setColor(QPalette::ButtonText, p.ink);
    pal.setColor(QPalette::ToolTipBase, p.strokie);
    pal.setColor(QPalette::ToolTipText, p.ink);
    pal.setColor(QPalette::Highlight, p.tamatie);
    pal.setColor(QPalette::HighlightedText, p.opTamatie);
    pal.setColor(QPalette::Link, p.tamatie);
    pal.setColor(QPalette::Mid, p.lyn);
    // The calls above fill every colour group, so the disabled greys must come after them.
    pal.setColor(QPalette::Disabled, QPalette::Text, p.grys);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, p.grys);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, p.grys);
    QGuiApplication::setPalette(pal);
}

} // namespace brenvala::ui::platform
