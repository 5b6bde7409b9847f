#pragma once

#include "ui/oor/TeksRyeModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace brenvala {
class Toestel;
}

namespace brenvala::ui::oor {

// The About screen: who the app is, the feedback mail, the release history, and the
// rows that open privacy, the tour and the licences (reported, never navigated here).
class OorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")
    Q_PROPERTY(QString weergawe READ weergawe CONSTANT)
    Q_PROPERTY(QString weergaweLyn READ weergaweLyn NOTIFY tekseChanged)
    Q_PROPERTY(QString krediet READ krediet NOTIFY tekseChanged)
    Q_PROPERTY(QString beskrywing READ beskrywing NOTIFY tekseChanged)
    Q_PROPERTY(QString nota READ nota NOTIFY tekseChanged)
    Q_PROPERTY(brenvala::ui::oor::TeksRyeModel *vrystellings READ vrystellings CONSTANT)

public:
    // `weergawe`: the version text shown and mailed, e.g. "2.14 (37)".
    OorModel(Toestel &toestel, QString weergawe, QObject *parent = nullptr);

    // "2.14 (37)" from the device's version and build number.
    static QString weergaweTeks(const Toestel &toestel);
    // The feedback mail's body for a version text and a description of this computer.
    static QString terugvoerTeks(const QString &weergawe, const QString &rekenaar);
    static QString terugvoerOnderwerp(const QString &weergawe);

    QString weergawe() const { return m_weergawe; }
    QString weergaweLyn() const;
    QString krediet() const;
    QString beskrywing() const;
    QString nota() const;
    TeksRyeModel *vrystellings() { return &m_vrystellings; }

    // Hands the feedback mail to the device services, addressed to the developer.
    Q_INVOKABLE void stuurTerugvoer();

signals:
    void tekseChanged();
    void terugGevra();
    void privaatheidGevra();
    void lisensiesGevra();
    void toerGevra();

private:
    Toestel &m_toestel;
    QString m_weergawe;
    TeksRyeModel m_vrystellings;
};

// The open-source licences: one row per component this build uses, then the notices.
class LisensiesModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")
    Q_PROPERTY(brenvala::ui::oor::TeksRyeModel *komponente READ komponente CONSTANT)
    Q_PROPERTY(brenvala::ui::oor::TeksRyeModel *kennisgewings READ kennisgewings CONSTANT)

public:
    explicit LisensiesModel(QObject *parent = nullptr);
    TeksRyeModel *komponente() { return &m_komponente; }
    TeksRyeModel *kennisgewings() { return &m_kennisgewings; }

signals:
    void terugGevra();

private:
    TeksRyeModel m_komponente;
    TeksRyeModel m_kennisgewings;
};

// Privacy and terms: the sections in the current language.
class PrivaatheidModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")
    Q_PROPERTY(brenvala::ui::oor::TeksRyeModel *afdelings READ afdelings CONSTANT)

public:
    explicit PrivaatheidModel(QObject *parent = nullptr);
    TeksRyeModel *afdelings() { return &m_afdelings; }

signals:
    void terugGevra();

private:
    TeksRyeModel m_afdelings;
};

// The newest release for the what's-new dialog, in the current language.
class NuusteVrystelling : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titel READ titel NOTIFY tekseChanged)
    Q_PROPERTY(QStringList punte READ punte NOTIFY tekseChanged)

public:
    explicit NuusteVrystelling(QObject *parent = nullptr);
    QString titel() const;
    QStringList punte() const;

signals:
    void tekseChanged();
};

} // namespace brenvala::ui::oor
