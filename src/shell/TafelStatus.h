#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace brenvala {

// The table-mode summary of the split store that the home screen's table hub shows:
// the host's bill (or draft) and the table joined as a guest. A plain value.
struct TafelStatus {
    qint32 gasheerItems = 0;
    qint64 gasheerTotaal = 0;
    std::optional<QString> gasheerKode;
    qint32 keuses = 0;
    std::optional<QString> gasVan;
    std::optional<QString> gasKode;
    qint32 gasGekies = 0;

    friend bool operator==(const TafelStatus &, const TafelStatus &) = default;

    // "TafelStatus(gasheerItems=3, ..., gasGekies=0)", an absent text as "null".
    QString teks() const;
};

// The table status as it stands now, told when it changes: the shell keeps it up to date
// and the table hub follows it.
class TafelStatusHouer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const TafelStatus &status() const { return m_status; }
    // An equal status is no change.
    void stel(const TafelStatus &status);

signals:
    void statusChanged();

private:
    TafelStatus m_status;
};

} // namespace brenvala
