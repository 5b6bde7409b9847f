#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>
#include <utility>

namespace brenvala {

// The user's own name and payment details. The empty profile has every text empty and
// deelBank true.
struct Profiel {
    Q_GADGET
    Q_PROPERTY(QString naam MEMBER naam)
    Q_PROPERTY(QString van MEMBER van)
    Q_PROPERTY(QString selfoon MEMBER selfoon)
    Q_PROPERTY(QString bank MEMBER bank)
    Q_PROPERTY(QString rekeninghouer MEMBER rekeninghouer)
    Q_PROPERTY(QString rekeningnommer MEMBER rekeningnommer)
    Q_PROPERTY(QString takkode MEMBER takkode)
    Q_PROPERTY(bool deelBank MEMBER deelBank)
    Q_PROPERTY(QString payshap MEMBER payshap)
    Q_PROPERTY(QString betaalskakel MEMBER betaalskakel)
    Q_PROPERTY(QString volleNaam READ volleNaam)
    Q_PROPERTY(bool hetBank READ hetBank)

public:
    QString naam{};
    QString van{};
    QString selfoon{};
    QString bank{};
    QString rekeninghouer{};
    QString rekeningnommer{};
    QString takkode{};
    bool deelBank = true;
    QString payshap{};
    QString betaalskakel{};

    bool operator==(const Profiel &) const = default;

    QString volleNaam() const;
    bool hetBank() const;

    // The lines that tell the table whom to pay and how, in the current language;
    // verwysing is what a payer adds after their name in the payment reference.
    QStringList betaalReels(const QString &verwysing) const;

    // Whether two lists of payment lines say the same: the same lines in the same order,
    // each read apart from the language of its labels (a payee, bank, account, branch,
    // reference, PayShap, cell number or link that differs makes them differ; a line of
    // no known shape must match letter for letter).
    static bool selfdeBetaal(const QStringList &a, const QStringList &b);

    // Banks with their universal branch codes, in the form's order.
    static const QList<std::pair<QString, QString>> &BANKE();

    static bool geldigePayShap(const QString &s);
    static bool geldigeBetaalskakel(const QString &s);

    // The payment link held by the first line that has "https://" in it, when acceptable.
    static std::optional<QString> skakelUit(const QStringList &reels);
};

size_t qHash(const Profiel &p, size_t seed = 0);

} // namespace brenvala

Q_DECLARE_METATYPE(brenvala::Profiel)
