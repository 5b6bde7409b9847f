#pragma once

#include "stores/SplitStore.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brenvala::ui::skandeer {

// The texts of one draft line's row on the scan screen, from the line's fields: the
// units label, the remove button's spoken label, the read-only line's name and amount,
// and whether the split link and the share-with-everyone row show.
class ItemRyModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString naam READ naam WRITE setNaam NOTIFY lynChanged)
    Q_PROPERTY(QString prysTeks READ prysTeks WRITE setPrysTeks NOTIFY lynChanged)
    Q_PROPERTY(int stuks READ stuks WRITE setStuks NOTIFY lynChanged)
    // The line's place in the draft, from 1.
    Q_PROPERTY(int nommer READ nommer WRITE setNommer NOTIFY lynChanged)
    // The units the line may have (the split store's).
    Q_PROPERTY(int minStuks READ minStuks CONSTANT)
    Q_PROPERTY(int maksStuks READ maksStuks CONSTANT)
    Q_PROPERTY(QString stuksEtiket READ stuksEtiket NOTIFY tekseChanged)
    Q_PROPERTY(QString verwyderSpraak READ verwyderSpraak NOTIFY tekseChanged)
    Q_PROPERTY(QString naamSpraak READ naamSpraak NOTIFY tekseChanged)
    Q_PROPERTY(QString prysSpraak READ prysSpraak NOTIFY tekseChanged)
    Q_PROPERTY(QString leesNaam READ leesNaam NOTIFY lynChanged)
    Q_PROPERTY(QString bedrag READ bedrag NOTIFY lynChanged)
    Q_PROPERTY(bool verdeelbaar READ verdeelbaar NOTIFY lynChanged)
    Q_PROPERTY(bool deelbaar READ deelbaar NOTIFY lynChanged)

public:
    explicit ItemRyModel(QObject *parent = nullptr);

    QString naam() const { return m_naam; }
    QString prysTeks() const { return m_prysTeks; }
    int stuks() const { return m_stuks; }
    int nommer() const { return m_nommer; }
    static int minStuks() { return SplitStore::MIN_QTY; }
    static int maksStuks() { return SplitStore::MAKS_QTY; }
    void setNaam(const QString &naam);
    void setPrysTeks(const QString &prys);
    void setStuks(int stuks);
    void setNommer(int nommer);

    // "3 stuks" (also for one) / "1 unit", "3 units".
    QString stuksEtiket() const;
    // "Verwyder " / "Remove " and the name, or "item" for a blank name.
    QString verwyderSpraak() const;
    // The fields' names for a screen reader, which draws no label beside them: "Item 2",
    // and "Prys van " / "Price of " and the name, or "item 2" for a blank name.
    QString naamSpraak() const;
    QString prysSpraak() const;
    // The read-only line's name: "3× " before it from two units up.
    QString leesNaam() const;
    // The line's cents with the rand sign.
    QString bedrag() const;
    bool verdeelbaar() const { return m_stuks >= 2; }
    // Only a positive amount can be shared by everyone.
    bool deelbaar() const;

signals:
    void lynChanged();
    void tekseChanged();

private:
    QString m_naam;
    QString m_prysTeks;
    int m_stuks = 1;
    int m_nommer = 1;
};

} // namespace brenvala::ui::skandeer
