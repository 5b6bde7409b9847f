// Writes the CSV export of a small fixed history in English to the file named by its argument.
#include "core/geld/Taalstaat.h"
#include "stores/GeskiedenisCsv.h"

#include <QFile>

namespace {

// Makes one entry; `mense` also decides whether it is settled. With 0 there is no SettledBill and
// `tip` goes unused.
brenvala::HistoryEntry inskrywing(const QString &sessie, brenvala::Rol rol, qint64 datum, const QString &naam,
                                  qint64 deel, qint32 tip, int mense)
{
    brenvala::HistoryEntry e;
    e.sessionId = sessie;
    e.rol = rol;
    e.hostName = "Ann";
    e.dateMillis = datum;
    e.myName = naam;
    e.myTotalCents = deel;
    e.billCents = 123456;
    e.afgehandel = mense > 0;
    e.ekBetaal = rol == brenvala::Rol::GASHEER;
    if (mense > 0) {
        brenvala::SettledBill b{sessie, "Ann", datum, tip, 1500, true, 123456, {}, {}};
        // Each person gets 100 cents whatever the bill, so the shares do not add up to 123456.
        for (int i = 0; i < mense; ++i)
            b.people << brenvala::SettledPerson{QString("P%1").arg(i), 100, 100, 0, 0, false, {}};
        e.settled = b;
    }
    return e;
}

} // namespace

// Exits with 2 for a wrong argument count, 1 when the file cannot be opened or written, and 0
// otherwise.
int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    brenvala::Taalstaat::instance().setHuidige(brenvala::Taal::EN);
    // The names cover what a CSV must quote (comma, quotation marks) and what a spreadsheet may
    // take for a formula (a leading =, - or @). The amounts include a negative, a zero and one
    // below 100 cents.
    const QList<brenvala::HistoryEntry> entries = {
        inskrywing("AAA111", brenvala::Rol::GASHEER, 1741367100000, "=1+1", -250, 1250, 3),
        inskrywing("BBB222", brenvala::Rol::GAS, 1741280700000, "Ann, \"Bee\"", 5, 0, 0),
        inskrywing("CCC333", brenvala::Rol::GAS, 1741194300000, "-12", 123456, 1205, 2),
        inskrywing("DDD444", brenvala::Rol::GAS, 1741107900000, "@SUM(A1)", 0, 1000, 1),
    };
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    // The time zone is named, so the output does not hang on the machine's own.
    const QByteArray bytes = brenvala::GeskiedenisCsv::bytes(
        brenvala::GeskiedenisCsv::maak(entries, QString("Africa/Johannesburg")));
    return f.write(bytes) == bytes.size() ? 0 : 1;
}
