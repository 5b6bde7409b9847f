/*
 * Keeps the content that a subclass's maak returns and emits veranderd when a refill differs.
 * Subclasses connect their sources to vulWeer and call it once themselves; the language is
 * connected here.
 */
#include "ui/qr/QrWysModel.h"

#include "core/geld/Taalstaat.h"
#include "ui/kit/QrBron.h"

namespace brenvala::ui::qr {

QrWysModel::QrWysModel(QObject *parent) : QObject(parent)
{
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &QrWysModel::vulWeer);
}

void QrWysModel::vulWeer()
{
    QrWysInhoud inhoud = maak();
    if (inhoud == m_inhoud)
        return;
    m_inhoud = std::move(inhoud);
    emit veranderd();
}

QString QrWysModel::klaar()
{
    return brenvala::tr(QStringLiteral("Klaar"), QStringLiteral("Done"));
}

bool QrWysModel::pas() const
{
    // A value set by the subclass wins, even false; only an unset one falls back to the length
    // test.
    return m_inhoud.pas.value_or(m_inhoud.kode.size() <= kit::QR_MAKS_TEKS);
}

bool QrWysModel::skakelDaar() const
{
    return m_inhoud.aflaai && !m_inhoud.aflaai->trimmed().isEmpty();
}

void QrWysModel::wysAflaaiQr()
{
    m_wysAflaai = true;
    emit veranderd();
}

void QrWysModel::terugNaTafelQr()
{
    m_wysAflaai = false;
    emit veranderd();
}

} // namespace brenvala::ui::qr
