/*
 * Works out the texts of the host card and the guest card from the table status it refers to, and
 * keeps a flag for each of its two questions. Each card has an inviting text while nothing is
 * going on, and otherwise one built from the status. A new status emits statusChanged and through
 * it tekseChanged; a new language emits tekseChanged alone. A question ends in a confirm or a
 * cancel, and the confirm emits the action for others to carry out.
 */
#include "ui/tafel/TafelHubModel.h"

#include "core/boodskappe/TafelBoodskappe.h"
#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"

namespace brenvala::ui::tafel {

namespace {

constexpr QStringView PUNT = u" \u00b7 ";

} // namespace

TafelHubModel::TafelHubModel(const TafelStatusHouer &status, QObject *parent) : QObject(parent), m_status(status)
{
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &TafelHubModel::tekseChanged);
    connect(&m_status, &TafelStatusHouer::statusChanged, this, &TafelHubModel::statusChanged);
    connect(this, &TafelHubModel::statusChanged, this, &TafelHubModel::tekseChanged);
}

QString TafelHubModel::gasheerEtiket() const
{
    return gasheerAanDieGang() ? brenvala::tr(QStringLiteral("JOU REKENING \u00b7 AAN DIE GANG"),
                                              QStringLiteral("YOUR BILL \u00b7 IN PROGRESS"))
                               : brenvala::tr(QStringLiteral("EK HET DIE REKENING"), QStringLiteral("I HAVE THE BILL"));
}

QString TafelHubModel::gasheerTitel() const
{
    if (!gasheerAanDieGang())
        return brenvala::tr(QStringLiteral("Skandeer en stuur na die tafel"),
                            QStringLiteral("Scan it and send it to the table"));
    // Joins the item count, the total and, once there is one, the code with its label.
    QString t = items(status().gasheerItems);
    t += PUNT;
    t += Money::format(status().gasheerTotaal);
    if (status().gasheerKode)
        t += brenvala::tr(QStringLiteral(" \u00b7 kode "), QStringLiteral(" \u00b7 code ")) + *status().gasheerKode;
    return t;
}

QString TafelHubModel::gasheerTeks() const
{
    if (!gasheerAanDieGang())
        return brenvala::tr(
            QStringLiteral("Neem 'n foto, kyk die items na, en wys die QR-kode of stuur dit op WhatsApp."),
            QStringLiteral("Take a photo, check the items, then show the QR code or send it on WhatsApp."));
    // Tested before the picks: without a code the bill has not gone out, so a pick count would
    // mean nothing.
    if (!status().gasheerKode)
        return brenvala::tr(QStringLiteral("Nog nie na die tafel gestuur nie."),
                            QStringLiteral("Not sent to the table yet."));
    // One pick has its own wording; zero takes the plural, as in "0 picks received."
    if (status().keuses == 1)
        return brenvala::tr(QStringLiteral("1 keuse ontvang."), QStringLiteral("1 pick received."));
    const QString n = QString::number(status().keuses);
    return brenvala::tr(n + QStringLiteral(" keuses ontvang."), n + QStringLiteral(" picks received."));
}

QString TafelHubModel::gasEtiket() const
{
    return byTafel()
        ? brenvala::tr(QStringLiteral("JY IS BY 'N TAFEL"), QStringLiteral("YOU'RE AT A TABLE"))
        : brenvala::tr(QStringLiteral("IEMAND ANDERS HET DIE REKENING"), QStringLiteral("SOMEONE ELSE HAS THE BILL"));
}

QString TafelHubModel::gasTitel() const
{
    if (!byTafel())
        return brenvala::tr(QStringLiteral("Sluit aan en kies jou items"), QStringLiteral("Join and pick your items"));
    // byTafel has just tested this same optional, so the early return must stay above the
    // dereference.
    QString t = *status().gasVan + brenvala::tr(QStringLiteral(" se tafel"), QStringLiteral("'s table"));
    // A table may have a host's name and no code; the title then ends after the name.
    if (status().gasKode) {
        t += PUNT;
        t += *status().gasKode;
    }
    return t;
}

QString TafelHubModel::gasTeks() const
{
    if (!byTafel())
        return brenvala::tr(QStringLiteral("Skandeer hul QR-kode of plak die boodskap wat hulle gestuur het."),
                            QStringLiteral("Scan their QR code or paste the message they sent."));
    // Zero gets a sentence of its own; from one up the count is worded by items.
    if (status().gasGekies == 0)
        return brenvala::tr(QStringLiteral("Jy het nog niks gekies nie."),
                            QStringLiteral("You haven't picked anything yet."));
    const QString n = items(status().gasGekies);
    return brenvala::tr(n + QStringLiteral(" gekies."), n + QStringLiteral(" picked."));
}

void TafelHubModel::vraOmWegTeGooi()
{
    m_vraGooiWeg = true;
    emit vraChanged();
}

void TafelHubModel::gooiWegBevestig()
{
    // The flag is down and vraChanged is out before a listener acts on gooiWeg, so the action
    // never runs under an open question.
    gooiWegKanselleer();
    emit gooiWeg();
}

void TafelHubModel::gooiWegKanselleer()
{
    m_vraGooiWeg = false;
    emit vraChanged();
}

void TafelHubModel::vraOmTeVerlaat()
{
    // The two questions have separate flags but share vraChanged, so a change to either makes QML
    // read both.
    m_vraVerlaat = true;
    emit vraChanged();
}

void TafelHubModel::verlaatBevestig()
{
    // Same order as in gooiWegBevestig: close the question, then ask for the action.
    verlaatKanselleer();
    emit verlaat();
}

void TafelHubModel::verlaatKanselleer()
{
    m_vraVerlaat = false;
    emit vraChanged();
}

} // namespace brenvala::ui::tafel
