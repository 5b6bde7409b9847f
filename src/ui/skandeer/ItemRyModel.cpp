/*
 * Turns one draft line's name, price text, unit count and number into the strings a row shows and
 * speaks. The setters only store a changed value and emit lynChanged; the texts are worked out
 * afresh when they are read, so no built text is kept that could go stale. A change of language
 * emits tekseChanged alone, for the texts that are translated.
 */
#include "ui/skandeer/ItemRyModel.h"

#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "stores/Teks.h"

namespace brenvala::ui::skandeer {

ItemRyModel::ItemRyModel(QObject *parent) : QObject(parent)
{
    // Signal to signal: a setter need emit only lynChanged, and the texts that notify through
    // tekseChanged are read again too.
    connect(this, &ItemRyModel::lynChanged, this, &ItemRyModel::tekseChanged);
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &ItemRyModel::tekseChanged);
}

void ItemRyModel::setNaam(const QString &naam)
{
    // An equal value stops here, so a binding that writes back what it read cannot loop.
    if (naam == m_naam)
        return;
    m_naam = naam;
    emit lynChanged();
}

void ItemRyModel::setPrysTeks(const QString &prys)
{
    if (prys == m_prysTeks)
        return;
    m_prysTeks = prys;
    emit lynChanged();
}

void ItemRyModel::setStuks(int stuks)
{
    if (stuks == m_stuks)
        return;
    m_stuks = stuks;
    emit lynChanged();
}

void ItemRyModel::setNommer(int nommer)
{
    if (nommer == m_nommer)
        return;
    m_nommer = nommer;
    emit lynChanged();
}

QString ItemRyModel::stuksEtiket() const
{
    const QString n = QString::number(m_stuks);
    return brenvala::tr(n + QStringLiteral(" stuks"),
                        m_stuks == 1 ? QStringLiteral("1 unit") : n + QStringLiteral(" units"));
}

QString ItemRyModel::verwyderSpraak() const
{
    const QString etiket = teks::isBlank(m_naam) ? QStringLiteral("item") : m_naam;
    return brenvala::tr(QStringLiteral("Verwyder ") + etiket, QStringLiteral("Remove ") + etiket);
}

QString ItemRyModel::naamSpraak() const
{
    return QStringLiteral("Item ") + QString::number(m_nommer);
}

QString ItemRyModel::prysSpraak() const
{
    const QString etiket = teks::isBlank(m_naam) ? QStringLiteral("item ") + QString::number(m_nommer) : m_naam;
    return brenvala::tr(QStringLiteral("Prys van ") + etiket, QStringLiteral("Price of ") + etiket);
}

QString ItemRyModel::leesNaam() const
{
    return m_stuks >= 2 ? QString::number(m_stuks) + QStringLiteral("\u00d7 ") + m_naam : m_naam;
}

QString ItemRyModel::bedrag() const
{
    // Goes through cents, so the row shows the amount as parsed and not the text as typed.
    return Money::format(Money::parseToCents(m_prysTeks));
}

bool ItemRyModel::deelbaar() const
{
    return Money::parseToCents(m_prysTeks) >= 1;
}

} // namespace brenvala::ui::skandeer
