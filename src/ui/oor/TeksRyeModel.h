#pragma once

#include <QAbstractListModel>
#include <QByteArrayList>
#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace brenvala::ui::oor {

// A list of fixed rows of text, one text per role, read anew from `bron` when the
// language changes (the whole list is reset: its rows are built-in texts).
class TeksRyeModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a screen's model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using Bron = std::function<QList<QStringList>()>;
    TeksRyeModel(QByteArrayList rolle, Bron bron, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_rye.size()); }

    const QList<QStringList> &rye() const { return m_rye; }
    void herlees();

signals:
    void countChanged();

private:
    QByteArrayList m_rolle;
    Bron m_bron;
    QList<QStringList> m_rye;
};

} // namespace brenvala::ui::oor
