// A refused code leaves its reason in the debug log and nothing of its content.
#include "core/split/Codec.h"
#include "core/split/SettledCodec.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

// The handler installed below is a plain function pointer and cannot capture, so the messages are
// gathered in a static list that the test reads afterwards.
QStringList &boodskappe()
{
    static QStringList b;
    return b;
}

void vang(QtMsgType, const QMessageLogContext &konteks, const QString &teks)
{
    boodskappe() << QString::fromLatin1(konteks.category) + QStringLiteral(": ") + teks;
}

TEST(Logboek, ARefusedCodeLogsItsReasonButNoneOfItsContent)
{
    // Debug output of the brenvala categories must be on, or a refusal could pass without reaching
    // the handler.
    QLoggingCategory::setFilterRules(QStringLiteral("brenvala.*.debug=true"));
    const QtMessageHandler vorige = qInstallMessageHandler(vang);
    boodskappe().clear();

    const TableBill bill{QStringLiteral("ABC234"),
                         QStringLiteral("Thandeka"),
                         1500,
                         {{QStringLiteral("Boerewors"), 98765, 1, false}},
                         1500,
                         true,
                         {QStringLiteral("FNB 62000000000")},
                         QString()};
    QString kode = Codec::encodeBill(bill);
    // All three decoders get the same shortened bill code, so each has to refuse it.
    kode.chop(3); // a code cut short in the copying
    const struct {
        const char *naam;
        bool geweier;
    } gevalle[] = {
        {"bill", !Codec::decodeBill(kode, true).has_value()},
        {"claim", !Codec::decodeClaim(kode).has_value()},
        {"settled", !SettledCodec::decode(kode, true).has_value()},
    };
    // The old handler goes back before the checks, so nothing logged from here on lands in the
    // list being examined.
    qInstallMessageHandler(vorige);
    QLoggingCategory::setFilterRules(QString());

    for (const auto &g : gevalle)
        EXPECT_TRUE(g.geweier) << g.naam;
    // One message per refusal is the least expected; without this an empty list would pass the
    // loop below.
    ASSERT_GE(boodskappe().size(), 3);
    for (const QString &b : boodskappe()) {
        SCOPED_TRACE(b.toStdString());
        EXPECT_TRUE(b.startsWith(QStringLiteral("brenvala.kern: ")));
        // The price is sought both as raw cents, 98765, and as written, 987,65. The first twelve
        // units of the code stand for the code itself.
        for (const QString &geheim : {QStringLiteral("Thandeka"), QStringLiteral("Boerewors"), QStringLiteral("98765"),
                                      QStringLiteral("987,65"), QStringLiteral("62000000000"), kode.left(12)})
            EXPECT_FALSE(b.contains(geheim));
    }
}

} // namespace
