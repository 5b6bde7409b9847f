/*
 * Prints a table status as text and holds the current one, signalling only when a new status
 * differs in some field.
 */
#include "shell/TafelStatus.h"

namespace brenvala {

namespace {

QString ofNull(const std::optional<QString> &s)
{
    return s ? *s : QStringLiteral("null");
}

} // namespace

QString TafelStatus::teks() const
{
    return QStringLiteral("TafelStatus(gasheerItems=%1, gasheerTotaal=%2, gasheerKode=%3, keuses=%4, gasVan=%5, "
                          "gasKode=%6, gasGekies=%7)")
        .arg(gasheerItems)
        .arg(gasheerTotaal)
        .arg(ofNull(gasheerKode))
        .arg(keuses)
        .arg(ofNull(gasVan), ofNull(gasKode))
        .arg(gasGekies);
}

void TafelStatusHouer::stel(const TafelStatus &status)
{
    if (status == m_status)
        return;
    // Stored before the signal, so a slot that calls status() reads the new value.
    m_status = status;
    emit statusChanged();
}

} // namespace brenvala
