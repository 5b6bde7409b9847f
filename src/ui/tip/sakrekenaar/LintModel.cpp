/*
 * Turns the tape's lines into list rows, replacing all rows at once on each call of stel; the
 * grouped answer is worked out there, so data only reads stored text.
 */
#include "ui/tip/sakrekenaar/LintModel.h"

#include "ui/tip/sakrekenaar/SakrekenaarModel.h"

namespace brenvala::ui::tip::sakrekenaar {

LintModel::LintModel(QObject *parent) : QAbstractListModel(parent) {}

void LintModel::stel(const QStringList &lyne)
{
    QList<Ry> nuut;
    nuut.reserve(lyne.size());
    for (const QString &lyn : lyne) {
        // Splits at the first tab: "2 + 3\t5" gives "2 + 3" and "5". A line without a tab becomes
        // an expression with an empty answer.
        const qsizetype tab = lyn.indexOf(QLatin1Char('\t'));
        Ry ry;
        ry.uitdrukking = tab < 0 ? lyn : lyn.left(tab);
        ry.antwoord = tab < 0 ? QString() : lyn.mid(tab + 1);
        ry.mooi = SakrekenaarModel::mooiVanTeks(ry.antwoord);
        nuut << ry;
    }
    // Compared before the move empties nuut; the signal waits until after the reset, so listeners
    // read the new count.
    const bool anderTelling = nuut.size() != m_rye.size();
    beginResetModel();
    m_rye = std::move(nuut);
    endResetModel();
    if (anderTelling)
        emit countChanged();
}

int LintModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rye.size());
}

QVariant LintModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Ry &ry = m_rye.at(index.row());
    switch (role) {
    case UitdrukkingRol:
        return ry.uitdrukking;
    case AntwoordRol:
        return ry.antwoord;
    case AntwoordMooiRol:
        return ry.mooi;
    default:
        return {};
    }
}

QHash<int, QByteArray> LintModel::roleNames() const
{
    return {{UitdrukkingRol, "uitdrukking"}, {AntwoordRol, "antwoord"}, {AntwoordMooiRol, "antwoordMooi"}};
}

} // namespace brenvala::ui::tip::sakrekenaar
