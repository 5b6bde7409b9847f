/*
 * Builds the content with which a host shows the bill to the table. The bill supplies the code,
 * text and share message; the download link is filled even without a bill. pas is left unset here,
 * so the base decides by the code's length.
 */
#include "ui/qr/QrRekeningModel.h"

#include "core/boodskappe/TafelBoodskappe.h"
#include "core/geld/Taalstaat.h"
#include "core/split/Codec.h"
#include "shell/AppToestand.h"
#include "shell/GasheerRoetes.h"
#include "stores/SplitStore.h"

namespace brenvala::ui::qr {

QrRekeningModel::QrRekeningModel(const SplitStore &split, const GasheerRoetes &gasheer, const AppToestand &toestand,
                                 QObject *parent)
    : QrWysModel(parent), m_split(split), m_gasheer(gasheer), m_toestand(toestand)
{
    connect(&m_split, &SplitStore::hostBillChanged, this, &QrRekeningModel::vulWeer);
    // The link is part of the content and of the share message, so a new link needs a refill even
    // when the bill is unchanged.
    connect(&m_toestand, &AppToestand::aflaaiChanged, this, &QrRekeningModel::vulWeer);
    vulWeer();
}

QrWysInhoud QrRekeningModel::maak() const
{
    QrWysInhoud i;
    i.titel = brenvala::tr(QStringLiteral("Wys vir die tafel"), QStringLiteral("Show the table"));
    i.kop = brenvala::tr(QStringLiteral("Skandeer met Brenvala"), QStringLiteral("Scan with Brenvala"));
    i.knoppie = klaar();
    i.aflaai = m_toestand.aflaai();
    if (const auto &b = m_split.hostBill()) {
        i.teks = m_gasheer.qrRekeningTeks();
        i.kode = Codec::encodeBill(*b);
        i.deelTeks = rekeningBoodskap(*b, m_toestand.aflaai(), Taalstaat::instance().huidige());
    }
    return i;
}

} // namespace brenvala::ui::qr
