#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace brenvala::ui::tip::sakrekenaar {

// The calculator's tape as rows, newest first: each entry's expression, its answer in
// the calculator's notation (handed back on a tap) and that answer grouped for reading.
class LintModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SakrekenaarModel")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Rol { UitdrukkingRol = Qt::UserRole + 1, AntwoordRol, AntwoordMooiRol };

    explicit LintModel(QObject *parent = nullptr);

    // `lyne`: the non-blank tape lines, "expression\tanswer".
    void stel(const QStringList &lyne);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    struct Ry {
        QString uitdrukking;
        QString antwoord;
        QString mooi;
    };
    QList<Ry> m_rye;
};

} // namespace brenvala::ui::tip::sakrekenaar
