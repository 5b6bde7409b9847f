/*
 * Holds the one offer a share panel shows and hands it to the DeelBediener when a way out is
 * picked. Each of wysTeks, wysLeer and wysPrent overwrites the whole state before it emits
 * veranderd, so nothing of an earlier offer shows through. The actions copy what they need, call
 * sluit, and only then call the handler; without a handler the panel just closes.
 */
#include "ui/deel/DeelPaneel.h"

#include <QQmlEngine>

namespace brenvala::ui::deel {

DeelPaneel::DeelPaneel(QObject *parent) : QObject(parent) {}

DeelPaneel *DeelPaneel::instance()
{
    static DeelPaneel *const paneel = new DeelPaneel(nullptr); // lives for the whole process
    return paneel;
}

DeelPaneel *DeelPaneel::create(QQmlEngine *, QJSEngine *)
{
    // The engine would otherwise own the object it gets here and could delete it while C++ still
    // uses instance().
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QString DeelPaneel::teksLeerNaam()
{
    return QStringLiteral("brenvala.txt");
}

void DeelPaneel::wysTeks(const QString &teks, const QString &titel)
{
    m_oop = true;
    m_isLeer = false;
    m_isPrent = false;
    m_titel = titel;
    m_teks = teks;
    m_leerNaam.clear();
    m_inhoud.clear();
    emit veranderd();
}

void DeelPaneel::wysLeer(const QString &naam, const QByteArray &inhoud, const QString &titel)
{
    m_oop = true;
    m_isLeer = true;
    m_isPrent = false;
    m_titel = titel;
    m_teks.clear();
    m_leerNaam = naam;
    m_inhoud = inhoud;
    emit veranderd();
}

QUrl DeelPaneel::prentBron() const
{
    if (!m_isPrent)
        return {};
    return QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(m_inhoud.toBase64()));
}

void DeelPaneel::wysPrent(const QString &naam, const QByteArray &png, const QString &teks, const QString &titel)
{
    // A picture sets both flags: m_isLeer makes stoor save the bytes and epos refuse, m_isPrent
    // lets kopieer through.
    m_oop = true;
    m_isLeer = true;
    m_isPrent = true;
    m_titel = titel;
    m_teks = teks;
    m_leerNaam = naam;
    m_inhoud = png;
    emit veranderd();
}

void DeelPaneel::kopieer()
{
    if (!m_oop || (m_isLeer && !m_isPrent))
        return;
    const bool prent = m_isPrent;
    // Copied before sluit clears the fields; calling the handler last also means an offer it opens
    // stays open.
    const QString teks = m_teks;
    const QByteArray png = m_inhoud;
    sluit();
    if (!m_bediener)
        return;
    if (prent)
        m_bediener->kopieerPrent(png);
    else
        m_bediener->kopieerTeks(teks);
}

void DeelPaneel::kopieerTeks()
{
    // A plain file has an empty m_teks, so this does nothing for it.
    if (!m_oop || m_teks.isEmpty())
        return;
    const QString teks = m_teks;
    sluit();
    if (m_bediener)
        m_bediener->kopieerTeks(teks);
}

void DeelPaneel::stoor()
{
    if (!m_oop)
        return;
    // A picture is saved as its PNG, not as the text beside it.
    const QString naam = m_isLeer ? m_leerNaam : teksLeerNaam();
    const QByteArray inhoud = m_isLeer ? m_inhoud : m_teks.toUtf8();
    sluit();
    if (m_bediener)
        m_bediener->stoorLeer(naam, inhoud);
}

void DeelPaneel::epos()
{
    if (!m_oop || m_isLeer)
        return;
    const QString teks = m_teks;
    sluit();
    if (m_bediener)
        m_bediener->eposTeks(teks);
}

void DeelPaneel::sluit()
{
    if (!m_oop)
        return;
    m_oop = false;
    m_isLeer = false;
    m_isPrent = false;
    m_titel.clear();
    m_teks.clear();
    m_leerNaam.clear();
    m_inhoud.clear();
    emit veranderd();
}

} // namespace brenvala::ui::deel
