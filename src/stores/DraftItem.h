#pragma once

#include <QMetaType>
#include <QString>

namespace brenvala {

// One editable line of the host's draft; priceText is the line total as typed.
struct DraftItem {
    Q_GADGET
    Q_PROPERTY(qint64 key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(qint32 qty MEMBER qty)
    Q_PROPERTY(bool almal MEMBER almal)
    Q_PROPERTY(qint64 cents READ cents)

public:
    qint64 key = 0;
    QString name{};
    QString priceText{};
    qint32 qty = 1;
    bool almal = false;

    bool operator==(const DraftItem &) const = default;

    qint64 cents() const;
};

size_t qHash(const DraftItem &d, size_t seed = 0);

} // namespace brenvala

Q_DECLARE_METATYPE(brenvala::DraftItem)
