/*
 * Keeps the state of one save question between the caller that asks it and the QML dialog that
 * shows it. kies stores the suggested path and the callback, gekies or gekanselleer brings the
 * result, and antwoord closes the question before passing it on. staak closes it without calling
 * back. A stored callback is what makes the dialog open.
 */
#include "ui/deel/StoorDialoog.h"

#include "core/geld/Taalstaat.h"

#include <QFileInfo>
#include <QQmlEngine>

namespace brenvala::ui {

StoorDialoog::StoorDialoog(QObject *parent) : QObject(parent) {}

StoorDialoog *StoorDialoog::instance()
{
    static StoorDialoog *const dialoog = new StoorDialoog(nullptr); // lives for the whole process
    return dialoog;
}

StoorDialoog *StoorDialoog::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void StoorDialoog::kies(const QString &voorstel, Antwoord klaar)
{
    // Answers the earlier question before its callback is overwritten.
    if (m_klaar)
        antwoord(std::nullopt);
    m_voorstel = voorstel;
    m_klaar = std::move(klaar);
    emit veranderd();
}

void StoorDialoog::staak()
{
    if (!m_klaar)
        return;
    m_klaar = nullptr;
    m_voorstel.clear();
    emit veranderd();
}

QUrl StoorDialoog::gids() const
{
    return m_voorstel.isEmpty() ? QUrl() : QUrl::fromLocalFile(QFileInfo(m_voorstel).absolutePath());
}

QUrl StoorDialoog::voorstel() const
{
    return m_voorstel.isEmpty() ? QUrl() : QUrl::fromLocalFile(m_voorstel);
}

QStringList StoorDialoog::filters() const
{
    // With no question open m_voorstel is empty, so only the filter for all files is left.
    const QString soort = QFileInfo(m_voorstel).suffix().toLower();
    QStringList uit;
    if (soort == QLatin1String("png"))
        uit << brenvala::tr(QStringLiteral("Prent (*.png)"), QStringLiteral("Picture (*.png)"));
    else if (soort == QLatin1String("csv"))
        uit << brenvala::tr(QStringLiteral("Sigblad (*.csv)"), QStringLiteral("Spreadsheet (*.csv)"));
    else if (soort == QLatin1String("txt"))
        uit << brenvala::tr(QStringLiteral("Teks (*.txt)"), QStringLiteral("Text (*.txt)"));
    uit << brenvala::tr(QStringLiteral("Alle lêers (*)"), QStringLiteral("All files (*)"));
    return uit;
}

void StoorDialoog::gekies(const QUrl &leer)
{
    // The callback takes a path on disk, so a URL that has none counts as a cancel.
    if (!leer.isLocalFile() || leer.toLocalFile().isEmpty()) {
        antwoord(std::nullopt);
        return;
    }
    antwoord(leer.toLocalFile());
}

void StoorDialoog::gekanselleer()
{
    antwoord(std::nullopt);
}

void StoorDialoog::antwoord(std::optional<QString> pad)
{
    if (!m_klaar)
        return;
    // Emptied before the call, so the callback runs once and may itself ask a new question.
    Antwoord klaar = std::move(m_klaar);
    m_klaar = nullptr;
    m_voorstel.clear();
    emit veranderd();
    klaar(std::move(pad));
}

} // namespace brenvala::ui
