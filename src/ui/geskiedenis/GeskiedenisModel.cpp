/*
 * Turns the stored history into the month's total and a list of cards for QML. The store's rows
 * pass through HistoryModel into a SifModel, whose roles work out the texts, while herbereken sums
 * the current month straight from the store. A change in the store recalculates the sums, and a
 * change of language refreshes the card texts. Sums and cards both compare months through
 * maandSleutel, so they agree on where a month begins.
 */
#include "ui/geskiedenis/GeskiedenisModel.h"

#include "core/boodskappe/TafelBoodskappe.h"
#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "core/platform/DatumTeks.h"
#include "core/platform/Klok.h"
#include "core/platform/Toestel.h"
#include "stores/GeskiedenisCsv.h"
#include "stores/HistoryStore.h"
#include "stores/modelle/HistoryModel.h"
#include "ui/kit/SifModel.h"

#include <QLocale>

namespace brenvala::ui::geskiedenis {

namespace {

Taal taal()
{
    return Taalstaat::instance().huidige();
}

QVariant rol(const QModelIndex &i, int r)
{
    return i.data(r);
}

} // namespace

// The year is part of the key, so December 2025 ("2025-12") and December 2026 ("2026-12") stay
// apart.
QString GeskiedenisModel::maandSleutel(qint64 ms)
{
    return datumTeks(ms, QStringLiteral("yyyy-MM"), taal(), std::nullopt);
}

GeskiedenisModel::GeskiedenisModel(HistoryStore &store, Toestel &toestel, QObject *parent)
    : QObject(parent), m_store(store), m_toestel(toestel), m_bron(std::make_unique<HistoryModel>(store))
{
    using H = HistoryModel;
    QList<kit::SifModel::Rol> rolle{
        // The entry's id under a name QML may declare ("id" is reserved there).
        {"sleutel", [](const QModelIndex &i) { return rol(i, H::IdRol); }},
        {"titel",
         [](const QModelIndex &i) {
             const QString gasheer = rol(i, H::HostNameRol).toString();
             return rol(i, H::GasheerRol).toBool()
                 ? brenvala::tr(QStringLiteral("Jou tafel"), QStringLiteral("Your table"))
                 : brenvala::tr(gasheer + QStringLiteral(" se tafel"), gasheer + QStringLiteral("'s table"));
         }},
        {"datum", [](const QModelIndex &i) { return datum(rol(i, H::DateMillisRol).toLongLong(), taal()); }},
        {"bedrag",
         [](const QModelIndex &i) {
             const QString b = Money::format(rol(i, H::MyTotalCentsRol).toLongLong());
             // The amount of a bill that isn't settled yet is marked as approximate.
             return rol(i, H::AfgehandelRol).toBool() ? b : QStringLiteral("\u2248 ") + b;
         }},
        {"totaal",
         [](const QModelIndex &i) {
             const QString b = Money::format(rol(i, H::BillCentsRol).toLongLong());
             return brenvala::tr(QStringLiteral("van ") + b, QStringLiteral("of ") + b);
         }},
        // The month group: its title in the current language, e.g. "Desember 2026".
        {"maand",
         [](const QModelIndex &i) {
             return datumTeks(rol(i, H::DateMillisRol).toLongLong(), QStringLiteral("MMMM yyyy"), taal(), std::nullopt);
         }},
        // The month's heading on the first card of each month, empty on the others.
        {"maandKop",
         [](const QModelIndex &i) {
             const qint64 ms = rol(i, H::DateMillisRol).toLongLong();
             // On row 0 this asks for row -1 and gets an invalid index, so the first card always
             // has a heading. Months 2026-12, 2026-12, 2026-11 give a heading, an empty text and a
             // heading.
             const QModelIndex vorige = i.siblingAtRow(i.row() - 1);
             if (vorige.isValid() && maandSleutel(rol(vorige, H::DateMillisRol).toLongLong()) == maandSleutel(ms))
                 return QString();
             return datumTeks(ms, QStringLiteral("MMMM yyyy"), taal(), std::nullopt);
         }},
    };
    // The cards read from m_bron by raw pointer. The header declares m_bron first, so it is
    // destroyed after m_kaarte.
    m_kaarte = std::make_unique<kit::SifModel>(m_bron.get(), kit::SifModel::Toets{}, std::move(rolle));
    herbereken();
    connect(&store, &HistoryStore::entriesChanged, this, &GeskiedenisModel::herbereken);
    // The rows in the store don't change with the language, but the titles, dates and months made
    // from them do, so the cards must be told to refresh.
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, [this] {
        m_kaarte->verfris();
        emit veranderd();
    });
}

// Defined here because the header only forward declares the types its unique_ptr members delete.
GeskiedenisModel::~GeskiedenisModel() = default;

void GeskiedenisModel::herbereken()
{
    // This month's settled bills, in the phone's zone; the month is read now, not on a timer.
    const QString nou = maandSleutel(nouMillis());
    // Counted from zero each time, so a removed or reopened bill drops out of the sum.
    m_maandSom = 0;
    m_maandTal = 0;
    for (const HistoryEntry &e : m_store.entries()) {
        if (!e.afgehandel || maandSleutel(e.dateMillis) != nou)
            continue;
        m_maandSom += e.myTotalCents;
        ++m_maandTal;
    }
    // Sent even when the sums stay the same, since leeg reads the store directly and may have
    // changed.
    emit veranderd();
}

bool GeskiedenisModel::leeg() const
{
    return m_store.entries().isEmpty();
}

QString GeskiedenisModel::maandBedrag() const
{
    return Money::format(m_maandSom);
}

QString GeskiedenisModel::maandTelling() const
{
    // Only 1 takes the singular; zero falls through to the plural, "0 settled bills".
    if (m_maandTal == 1)
        return brenvala::tr(QStringLiteral("1 afgehandelde rekening"), QStringLiteral("1 settled bill"));
    const QString n = QString::number(m_maandTal);
    return brenvala::tr(n + QStringLiteral(" afgehandelde rekeninge"), n + QStringLiteral(" settled bills"));
}

QAbstractItemModel *GeskiedenisModel::kaarte() const
{
    return m_kaarte.get();
}

void GeskiedenisModel::voerUit()
{
    const QString csv = GeskiedenisCsv::maak(m_store.entries(), std::nullopt);
    m_toestel.deelLeer(GeskiedenisCsv::leerNaam(), QString::fromLatin1(GeskiedenisCsv::MIME),
                       GeskiedenisCsv::bytes(csv), GeskiedenisCsv::titel());
}

} // namespace brenvala::ui::geskiedenis
