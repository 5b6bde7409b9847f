#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>

// A list model over rows that each have a key of their own. `stel` turns the rows shown
// into the new rows with the fewest changes it can find: removals, moves, insertions and
// a dataChanged naming only the roles whose value changed; a reset only when the keys are
// not unique. Rows are plain values; the derived model says how to key and show them.
template <typename T, typename K>
class SleutelLysModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &ouer = {}) const override
    {
        return ouer.isValid() ? 0 : static_cast<int>(m_rye.size());
    }

    QVariant data(const QModelIndex &indeks, int rol) const override
    {
        if (!checkIndex(indeks, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return waarde(m_rye[indeks.row()], rol);
    }

    const QList<T> &rye() const { return m_rye; }

protected:
    virtual K sleutel(const T &ry) const = 0;
    virtual QVariant waarde(const T &ry, int rol) const = 0;

    void stel(const QList<T> &nuut)
    {
        if (!uniek(m_rye) || !uniek(nuut)) {
            beginResetModel();
            m_rye = nuut;
            endResetModel();
            return;
        }
        QSet<K> bly;
        bly.reserve(nuut.size());
        for (const T &ry : nuut)
            bly.insert(sleutel(ry));
        // Rows whose key is gone, as runs from the end.
        for (qsizetype i = m_rye.size() - 1; i >= 0;) {
            if (bly.contains(sleutel(m_rye[i]))) {
                --i;
                continue;
            }
            qsizetype begin = i;
            while (begin > 0 && !bly.contains(sleutel(m_rye[begin - 1])))
                --begin;
            beginRemoveRows({}, static_cast<int>(begin), static_cast<int>(i));
            m_rye.remove(begin, i - begin + 1);
            endRemoveRows();
            i = begin - 1;
        }
        QSet<K> het;
        het.reserve(m_rye.size());
        for (const T &ry : std::as_const(m_rye))
            het.insert(sleutel(ry));
        for (qsizetype i = 0; i < nuut.size(); ++i) {
            const K k = sleutel(nuut[i]);
            if (!het.contains(k)) {
                // A run of new keys comes in at once.
                qsizetype einde = i;
                while (einde + 1 < nuut.size() && !het.contains(sleutel(nuut[einde + 1])))
                    ++einde;
                beginInsertRows({}, static_cast<int>(i), static_cast<int>(einde));
                for (qsizetype j = i; j <= einde; ++j)
                    m_rye.insert(j, nuut[j]);
                endInsertRows();
                i = einde;
                continue;
            }
            if (sleutel(m_rye[i]) != k) {
                qsizetype van = i + 1;
                while (sleutel(m_rye[van]) != k)
                    ++van;
                beginMoveRows({}, static_cast<int>(van), static_cast<int>(van), {}, static_cast<int>(i));
                m_rye.move(van, i);
                endMoveRows();
            }
            if (!(m_rye[i] == nuut[i])) {
                const T oud = std::exchange(m_rye[i], nuut[i]);
                QList<int> rolle;
                const auto name = roleNames();
                for (auto it = name.cbegin(); it != name.cend(); ++it)
                    if (waarde(oud, it.key()) != waarde(nuut[i], it.key()))
                        rolle << it.key();
                if (!rolle.isEmpty()) {
                    const QModelIndex plek = index(static_cast<int>(i));
                    emit dataChanged(plek, plek, rolle);
                }
            }
        }
    }

private:
    bool uniek(const QList<T> &rye) const
    {
        QSet<K> gesien;
        gesien.reserve(rye.size());
        for (const T &ry : rye) {
            const K k = sleutel(ry);
            if (gesien.contains(k))
                return false;
            gesien.insert(k);
        }
        return true;
    }

    QList<T> m_rye;
};
