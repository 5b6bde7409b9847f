/*
 * Holds ready-made rows and offers them to a view under named roles. The owner fixes the role
 * names at construction and then hands over whole lists through stel. A value's position in its
 * row decides its role, so rows must follow the order of the names.
 */
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariant>

namespace brenvala::ui::geskiedenis {

// A short list of rows worked out elsewhere (a detail screen's lines or people), one
// value per named role; replaced whole, and only told when it changed.
class RyLys : public QAbstractListModel
{
    Q_OBJECT

public:
    using Ry = QList<QVariant>;

    explicit RyLys(QList<QByteArray> rolle, QObject *parent = nullptr)
        : QAbstractListModel(parent), m_rolle(std::move(rolle))
    {
    }

    int rowCount(const QModelIndex &ouer = {}) const override { return ouer.isValid() ? 0 : int(m_rye.size()); }
    QVariant data(const QModelIndex &i, int rol) const override
    {
        // Checked before the row is used to index m_rye.
        if (!checkIndex(i, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        // Undoes the numbering of roleNames: Qt::UserRole + 1 gives 0, the first value. Built-in
        // roles such as Qt::DisplayRole turn negative and yield an empty value, as does a row that
        // is too short.
        const qsizetype k = rol - Qt::UserRole - 1;
        return k >= 0 && k < m_rolle.size() ? m_rye[i.row()].value(k) : QVariant();
    }
    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> name;
        for (qsizetype k = 0; k < m_rolle.size(); ++k)
            name.insert(Qt::UserRole + 1 + int(k), m_rolle[k]);
        return name;
    }

    void stel(QList<Ry> rye)
    {
        if (rye == m_rye)
            return;
        // Two empty lists are equal and have already returned, so the last index below exists.
        // With the count unchanged, a view can keep its items and only reread their values.
        if (rye.size() == m_rye.size()) {
            m_rye = std::move(rye);
            emit dataChanged(index(0), index(int(m_rye.size()) - 1));
            return;
        }
        beginResetModel();
        m_rye = std::move(rye);
        endResetModel();
    }

private:
    QList<QByteArray> m_rolle;
    QList<Ry> m_rye;
};

} // namespace brenvala::ui::geskiedenis
