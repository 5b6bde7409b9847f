#include "ui/qr/QrWysModel.h"

#include "ui/kit/QrBron.h"

namespace brenvala::ui::qr {

QrWysModel::QrWysModel(QObject *parent) : QObject(parent) {}

void QrWysModel::stel(const QrWysInhoud &inhoud)
{
    if (inhoud == m_inhoud)
        return;
    m_inhoud = inhoud;
    emit veranderd();
}

bool QrWysModel::pas() const
{
    return m_inhoud.pas.value_or(m_inhoud.kode.size() <= QR_MAKS_TEKS);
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
