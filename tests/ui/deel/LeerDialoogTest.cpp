#include "../QmlVas.h"
#include "../Skoot.h"

#include "core/geld/Taalstaat.h"
#include "ui/deel/LeerDialoog.h"
#include "ui/kit/Kleur.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace brenvala;
using brenvala::test::QmlVas;
using brenvala::ui::deel::LeerDialoog;
using brenvala::ui::deel::LeerVraag;

namespace {

// A folder as the user had it: files of other kinds, a picture, a spreadsheet, a folder.
class Gids
{
public:
    Gids()
    {
        EXPECT_TRUE(m_gids.isValid());
        for (const char *naam : {"0-keep-me.txt", "brenvala-strokie.png", "ou.csv", "X.PNG"}) {
            QFile f(pad(QString::fromLatin1(naam)));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("bly");
        }
        EXPECT_TRUE(QDir(m_gids.path()).mkpath(QStringLiteral("sub")));
    }
    QString pad(const QString &naam = {}) const { return naam.isEmpty() ? m_gids.path() : m_gids.filePath(naam); }
    QByteArray inhoud(const QString &naam) const
    {
        QFile f(pad(naam));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_gids;
};

struct Antwoorde {
    QStringList lys;
    ui::deel::LeerKieser::Antwoord terug()
    {
        return [this](const std::optional<QString> &pad) { lys << pad.value_or(QStringLiteral("-")); };
    }
};

QStringList name(const LeerDialoog &d)
{
    QStringList uit;
    auto *lys = const_cast<LeerDialoog &>(d).lys();
    for (int i = 0; i < lys->rowCount(); ++i)
        uit << lys->data(lys->index(i), ui::deel::LeerLys::Naam).toString();
    return uit;
}

LeerVraag oop(const QString &gids, QStringList patrone)
{
    LeerVraag v;
    v.titel = QStringLiteral("Kies 'n prent");
    v.voorstel = gids;
    v.filterNaam = QStringLiteral("Prente");
    v.patrone = std::move(patrone);
    v.aanvaar = QStringLiteral("Maak oop");
    return v;
}

} // namespace

// Saving: only the name in the field is ever answered, whatever the list shows; a name
// that is there asks first and is answered only on "Vervang"; a folder's name opens it;
// a folder that is missing falls back to home.
TEST(LeerDialoog, SavingAnswersOnlyANamedFileAndAsksBeforeReplacing)
{
    Gids g;
    LeerDialoog d(nullptr);
    Antwoorde a;
    d.kies(LeerVraag::stoor(g.pad(), QStringLiteral("brenvala-history.csv")), a.terug());
    ASSERT_TRUE(d.oop());
    EXPECT_TRUE(d.stoor());
    EXPECT_EQ(d.gids(), g.pad());
    EXPECT_EQ(d.naam(), QStringLiteral("brenvala-history.csv"));
    // Folders first, then only the files of the filter.
    EXPECT_EQ(name(d), (QStringList{QStringLiteral("sub"), QStringLiteral("ou.csv")}));
    EXPECT_EQ(d.gekies(), -1) << "nothing highlighted that Enter could take";
    EXPECT_EQ(d.filterTeks(), QStringLiteral("Sigblad (*.csv)"));
    d.aanvaar();
    EXPECT_EQ(a.lys, QStringList{g.pad(QStringLiteral("brenvala-history.csv"))});
    EXPECT_FALSE(d.oop());

    // A file chosen from the list is replaced only after the question, and "Nee" keeps it.
    d.kies(LeerVraag::stoor(g.pad(), QStringLiteral("brenvala-history.csv")), a.terug());
    d.merk(1);
    EXPECT_EQ(d.naam(), QStringLiteral("ou.csv"));
    d.aanvaar();
    EXPECT_EQ(d.vervang(), QStringLiteral("ou.csv"));
    EXPECT_EQ(a.lys.size(), 1);
    d.vervangNee();
    EXPECT_TRUE(d.oop());
    EXPECT_EQ(d.vervang(), QString());
    d.aktiveer(1); // Enter on the highlighted row asks again
    EXPECT_EQ(d.vervang(), QStringLiteral("ou.csv"));
    d.vervangJa();
    EXPECT_EQ(a.lys.last(), g.pad(QStringLiteral("ou.csv")));

    // A typed name: a folder's opens it; one in a folder that is not there says so; an
    // empty one cannot be taken.
    d.kies(LeerVraag::stoor(g.pad(), QStringLiteral("brenvala-history.csv")), a.terug());
    d.stelNaam(QStringLiteral("sub"));
    d.aanvaar();
    EXPECT_EQ(d.gids(), g.pad(QStringLiteral("sub")));
    EXPECT_EQ(d.naam(), QStringLiteral("brenvala-history.csv"));
    d.stelNaam(QStringLiteral("nee/x.csv"));
    d.aanvaar();
    EXPECT_FALSE(d.fout().isEmpty());
    d.stelNaam(QStringLiteral("  "));
    EXPECT_FALSE(d.kanAanvaar());
    d.aanvaar();
    EXPECT_TRUE(d.oop());
    d.gaanOp();
    EXPECT_EQ(d.gids(), g.pad());
    d.kanselleer();
    EXPECT_EQ(a.lys.size(), 3);
    EXPECT_EQ(a.lys.last(), QStringLiteral("-"));

    // A folder that is not there: the home folder. A new question cancels the old one.
    d.kies(LeerVraag::stoor(g.pad(QStringLiteral("Documents")), QStringLiteral("x.csv")), a.terug());
    EXPECT_EQ(d.gids(), QDir::homePath());
    d.kies(LeerVraag::stoor(g.pad(), QStringLiteral("x.csv")), a.terug());
    EXPECT_EQ(a.lys.last(), QStringLiteral("-"));
    d.staak();
    EXPECT_FALSE(d.oop());
    EXPECT_EQ(a.lys.size(), 4) << "a question dropped is not answered";
    for (const char *naam : {"0-keep-me.txt", "ou.csv"})
        EXPECT_EQ(g.inhoud(QString::fromLatin1(naam)), QByteArray("bly")) << naam;
}

// Opening: the highlighted row is what the accept button takes, so it is enabled exactly
// while a row is highlighted; a folder opens; patterns match in any letter case.
TEST(LeerDialoog, OpeningTakesTheHighlightedRow)
{
    Gids g;
    LeerDialoog d(nullptr);
    Antwoorde a;
    d.kies(oop(g.pad(), {QStringLiteral("*.png"), QStringLiteral("*.jpg")}), a.terug());
    EXPECT_FALSE(d.stoor());
    EXPECT_EQ(name(d),
              (QStringList{QStringLiteral("sub"), QStringLiteral("brenvala-strokie.png"), QStringLiteral("X.PNG")}));
    EXPECT_FALSE(d.kanAanvaar());
    d.merk(2);
    EXPECT_TRUE(d.kanAanvaar());
    EXPECT_EQ(d.naam(), QString());
    d.aktiveer(0);
    EXPECT_EQ(d.gids(), g.pad(QStringLiteral("sub")));
    EXPECT_FALSE(d.kanAanvaar());
    EXPECT_EQ(d.dele().constLast(), QStringLiteral("sub"));
    d.gaanNaDeel(int(d.dele().size()) - 2);
    EXPECT_EQ(d.gids(), g.pad());
    d.gaanNa(g.pad(QStringLiteral("nie-daar")));
    EXPECT_FALSE(d.fout().isEmpty());
    EXPECT_EQ(d.gids(), g.pad());
    d.merk(1);
    d.aanvaar();
    EXPECT_EQ(a.lys, QStringList{g.pad(QStringLiteral("brenvala-strokie.png"))});
}

// Saving a name typed without an extension: the suggested name's is added, so the file
// is what its filter says; a name with an extension of its own keeps it, a folder's name
// still opens the folder, and a file there under the added extension asks first.
TEST(LeerDialoog, ANameWithoutAnExtensionGetsTheSuggestedOne)
{
    Gids g;
    struct Geval {
        const char *voorstel;
        const char *getik;
        const char *antwoord; // the path answered, in the folder; "" when nothing is
        const char *vervang; // the file the replace question names, else ""
    };
    const Geval gevalle[] = {
        {"brenvala-history.csv", "rekening", "rekening.csv", ""},
        {"brenvala-history.csv", "  rekening  ", "rekening.csv", ""},
        {"brenvala-history.csv", "rekening.", "rekening.csv", ""},
        {"brenvala-history.csv", "rekening.csv", "rekening.csv", ""},
        {"brenvala-history.csv", "rekening.txt", "rekening.txt", ""},
        {"brenvala-history.csv", "sub/rekening", "sub/rekening.csv", ""},
        {"brenvala-history.csv", "ou", "", "ou.csv"},
        {"brenvala-strokie.png", "tafel", "tafel.png", ""},
        {"brenvala-strokie.png", "brenvala-strokie", "", "brenvala-strokie.png"},
        {"notas", "notas-2", "notas-2", ""},
    };
    for (const Geval &k : gevalle) {
        SCOPED_TRACE(std::string(k.voorstel) + " ← " + k.getik);
        LeerDialoog d(nullptr);
        Antwoorde a;
        d.kies(LeerVraag::stoor(g.pad(), QString::fromLatin1(k.voorstel)), a.terug());
        d.stelNaam(QString::fromLatin1(k.getik));
        d.aanvaar();
        EXPECT_EQ(d.vervang(), QString::fromLatin1(k.vervang));
        EXPECT_EQ(a.lys, *k.antwoord ? QStringList{g.pad(QString::fromLatin1(k.antwoord))} : QStringList{});
    }

    // A folder's name opens it, extension or none.
    LeerDialoog d(nullptr);
    Antwoorde a;
    d.kies(LeerVraag::stoor(g.pad(), QStringLiteral("brenvala-history.csv")), a.terug());
    d.stelNaam(QStringLiteral("sub"));
    d.aanvaar();
    EXPECT_EQ(d.gids(), g.pad(QStringLiteral("sub")));
    EXPECT_TRUE(a.lys.isEmpty());
    for (const char *naam : {"0-keep-me.txt", "ou.csv", "brenvala-strokie.png"})
        EXPECT_EQ(g.inhoud(QString::fromLatin1(naam)), QByteArray("bly")) << naam;
}

namespace {

void maakLeer(const QString &pad)
{
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << pad.toStdString();
}

} // namespace

// The folder read again: new files of the filter come in at their place, files gone go
// out, rows that stay are kept (no reset, so the view keeps its place) and so is the row
// highlighted; a file that became a folder moves among the folders.
TEST(LeerDialoog, TheListReadAgainKeepsWhatStays)
{
    Gids g;
    LeerDialoog d(nullptr);
    Antwoorde a;
    QAbstractItemModelTester tester(d.lys(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    d.kies(LeerVraag::stoor(g.pad(), QStringLiteral("brenvala-history.csv")), a.terug());
    d.merk(1);
    ASSERT_EQ(name(d).value(d.gekies()), QStringLiteral("ou.csv"));

    QSignalSpy herstel(d.lys(), &QAbstractItemModel::modelReset);
    maakLeer(g.pad(QStringLiteral("a-nuut.csv")));
    maakLeer(g.pad(QStringLiteral("z-nuut.csv")));
    maakLeer(g.pad(QStringLiteral("nie-een-sigblad.txt")));
    ASSERT_TRUE(QDir(g.pad()).mkdir(QStringLiteral("b-gids")));
    d.herlees();
    EXPECT_EQ(name(d),
              (QStringList{QStringLiteral("b-gids"), QStringLiteral("sub"), QStringLiteral("a-nuut.csv"),
                           QStringLiteral("ou.csv"), QStringLiteral("z-nuut.csv")}));
    EXPECT_EQ(herstel.count(), 0);
    EXPECT_EQ(name(d).value(d.gekies()), QStringLiteral("ou.csv")) << "the highlight follows its row";
    EXPECT_EQ(d.naam(), QStringLiteral("ou.csv"));

    ASSERT_TRUE(QFile::remove(g.pad(QStringLiteral("ou.csv"))));
    d.herlees();
    EXPECT_EQ(name(d),
              (QStringList{QStringLiteral("b-gids"), QStringLiteral("sub"), QStringLiteral("a-nuut.csv"),
                           QStringLiteral("z-nuut.csv")}));
    EXPECT_EQ(d.gekies(), -1) << "the highlighted file is gone";
    EXPECT_EQ(herstel.count(), 0);

    ASSERT_TRUE(QFile::remove(g.pad(QStringLiteral("z-nuut.csv"))));
    ASSERT_TRUE(QDir(g.pad()).mkdir(QStringLiteral("z-nuut.csv")));
    d.herlees();
    EXPECT_EQ(name(d),
              (QStringList{QStringLiteral("b-gids"), QStringLiteral("sub"), QStringLiteral("z-nuut.csv"),
                           QStringLiteral("a-nuut.csv")}));
    d.kanselleer();
    EXPECT_FALSE(d.oop());
    // The rows stay for the closing view (a screen reader may still ask about the one it
    // had) until the next question reads its own folder.
    EXPECT_EQ(d.lys()->rowCount(), 4);
}

// While the dialog is open its list follows the folder on its own: a file saved there
// by another program shows up, in the folder shown.
TEST(LeerDialoog, AFileThatAppearsWhileOpenIsListed)
{
    Gids g;
    LeerDialoog d(nullptr);
    Antwoorde a;
    d.kies(oop(g.pad(), {QStringLiteral("*.png")}), a.terug());
    maakLeer(g.pad(QStringLiteral("nuwe-foto.png")));
    // The watcher's report comes in its own time; a minute only catches a hang.
    EXPECT_TRUE(QTest::qWaitFor([&] { return name(d).contains(QStringLiteral("nuwe-foto.png")); }, 60000))
        << name(d).join(u'|').toStdString();

    d.aktiveer(0); // into "sub"
    ASSERT_EQ(d.gids(), g.pad(QStringLiteral("sub")));
    maakLeer(g.pad(QStringLiteral("sub/daar.png")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return name(d).contains(QStringLiteral("daar.png")); }, 60000));
    EXPECT_EQ(name(d), QStringList{QStringLiteral("daar.png")}) << "only the folder shown";
    d.kanselleer();
}

// The folder of a kind is the desktop's where it is there, else the home folder.
TEST(LeerDialoog, AMissingFolderOfItsKindIsHome)
{
    QTemporaryDir huis;
    const QByteArray ouHuis = qgetenv("HOME"), ouConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(huis.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(huis.filePath(QStringLiteral(".config"))));
    const auto terug = qScopeGuard([&] {
        qputenv("HOME", ouHuis);
        ouConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", ouConfig);
    });
    EXPECT_EQ(LeerVraag::gids(QStandardPaths::DocumentsLocation), huis.path());
    ASSERT_TRUE(QDir(huis.path()).mkpath(QStringLiteral("Documents")));
    EXPECT_EQ(LeerVraag::gids(QStandardPaths::DocumentsLocation), huis.filePath(QStringLiteral("Documents")));
}

namespace {

double helderheid(QColor k)
{
    const auto lineêr = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineêr(k.redF()) + 0.7152 * lineêr(k.greenF()) + 0.0722 * lineêr(k.blueF());
}

double kontras(QColor a, QColor b)
{
    const double x = helderheid(a), y = helderheid(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QList<QQuickItem *> onder(QQuickItem *item)
{
    QList<QQuickItem *> uit;
    for (QQuickItem *k : item->childItems()) {
        uit << k;
        uit << onder(k);
    }
    return uit;
}

QRectF vlak(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

// The dialog as it shows: translated labels, rows whose name and details do not overlap,
// a highlighted row that reads, the path bar's folders whole and the one shown in view, a
// name field that shows the name from its start; Enter in the name field takes the name
// typed and never the file listed first; Esc cancels. In both languages and palettes.
TEST(LeerDialoogVenster, FinishedTranslatedAndTakesOnlyTheNameTyped)
{
    EXPECT_TRUE(QDir().mkpath(QStringLiteral(LEER_SKOTE)));
    Gids g;
    ASSERT_TRUE(QDir(g.pad()).mkpath(QStringLiteral("sub/'n baie lang gidsnaam wat nie kort is nie/Dokumente")));
    const QString diep = g.pad(QStringLiteral("sub/'n baie lang gidsnaam wat nie kort is nie/Dokumente"));
    for (const char *naam : {"0-keep-me.csv", "begroting-2026.csv"}) {
        QFile f(diep + u'/' + QString::fromLatin1(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bly");
    }
    for (const Taal taal : {Taal::AF, Taal::EN}) {
        for (const bool donker : {false, true}) {
            SCOPED_TRACE(std::string(taal == Taal::AF ? "af" : "en") + (donker ? " dark" : " light"));
            QmlVas toets({390, 844});
            Taalstaat::instance().setHuidige(taal);
            QList<QQmlError> foute;
            QObject::connect(&toets.engine(), &QQmlEngine::warnings,
                             [&](const QList<QQmlError> &nuut) { foute += nuut; });
            ASSERT_TRUE(toets.laai(QStringLiteral("BrenvalaTheme { width: 390; height: 844; donker: %1\n"
                                                  "  Rectangle { anchors.fill: parent; color: Kleur.papier }\n"
                                                  "  DeelPaneelStrook { anchors.fill: parent } }")
                                       .arg(donker ? QStringLiteral("true") : QStringLiteral("false"))));
            LeerDialoog *d = LeerDialoog::instance();
            Antwoorde a;
            d->kies(LeerVraag::stoor(diep, QStringLiteral("brenvala-geskiedenis-2026.csv")), a.terug());
            toets.wag(50);
            ASSERT_TRUE(toets.vind(QStringLiteral("leerDialoog")));
            const QString af = taal == Taal::AF ? QStringLiteral("af") : QStringLiteral("en");
            const QString palet = donker ? QStringLiteral("donker") : QStringLiteral("lig");

            QStringList tekste;
            for (QQuickItem *i : onder(toets.vind(QStringLiteral("leerVel"))))
                if (i->isVisible() && i->property("text").isValid())
                    tekste << i->property("text").toString();
            const bool afr = taal == Taal::AF;
            for (const QString &t : {afr ? QStringLiteral("Lêernaam") : QStringLiteral("File name"),
                                     afr ? QStringLiteral("Stoor") : QStringLiteral("Save"),
                                     afr ? QStringLiteral("Kanselleer") : QStringLiteral("Cancel"),
                                     afr ? QStringLiteral("Sigblad (*.csv)") : QStringLiteral("Spreadsheet (*.csv)")})
                EXPECT_TRUE(tekste.contains(t)) << t.toStdString() << " in " << tekste.join(u'|').toStdString();
            toets.wag(50);

            // The name shows from its start.
            QQuickItem *invoer =
                toets.vind(QStringLiteral("leerNaam"))->findChild<QQuickItem *>(QStringLiteral("invoer"));
            ASSERT_TRUE(invoer);
            EXPECT_EQ(invoer->property("cursorPosition").toInt(), 0);
            EXPECT_EQ(invoer->property("selectedText").toString(), QStringLiteral("brenvala-geskiedenis-2026"));

            // The path bar: every folder whole, inside the bar.
            QQuickItem *pad = toets.vind(QStringLiteral("leerPad"));
            const QRectF padVlak = vlak(pad);
            for (qsizetype i = 0; i < d->dele().size(); ++i) {
                QQuickItem *deel = toets.vind(QStringLiteral("leerDeel") + QString::number(i));
                ASSERT_TRUE(deel);
                EXPECT_TRUE(padVlak.contains(vlak(deel).adjusted(0.5, 0.5, -0.5, -0.5))) << i;
            }
            for (QQuickItem *i : onder(pad))
                if (i->inherits("QQuickText") && i->isVisible()) {
                    EXPECT_LE(i->property("contentWidth").toReal(), i->width() + 0.5)
                        << i->property("text").toString().toStdString();
                }

            // Rows: the name above its details, apart; a highlighted row reads.
            d->merk(1);
            toets.wag();
            QQuickItem *ry = toets.vind(QStringLiteral("leer:begroting-2026.csv"));
            ASSERT_TRUE(ry);
            QList<QQuickItem *> reels;
            for (QQuickItem *i : onder(ry))
                if (i->inherits("QQuickText") && i->isVisible() && !i->property("text").toString().isEmpty())
                    reels << i;
            ASSERT_EQ(reels.size(), 3); // the icon, the name, the details
            EXPECT_LE(vlak(reels[1]).bottom(), vlak(reels[2]).top() + 0.5);
            EXPECT_LE(vlak(reels[2]).bottom(), vlak(ry).bottom() + 0.5);
            const QImage prent = toets.prent();
            const QColor agter = brenvala::test::kleurBy(prent, ry, {ry->width() - 4, ry->height() / 2});
            EXPECT_GE(kontras(reels[1]->property("color").value<QColor>(), agter), 4.5);
            EXPECT_TRUE(prent.save(QStringLiteral(LEER_SKOTE "/stoor-%1-%2.png").arg(af, palet)));
            brenvala::test::kykNaTekste(toets);

            // Enter in the name field takes the name in it, not the row listed first.
            d->stelNaam(QStringLiteral("nuut.csv"));
            invoer->forceActiveFocus();
            QTest::keyClick(toets.venster(), Qt::Key_Return);
            toets.wag();
            EXPECT_EQ(a.lys, QStringList{diep + QStringLiteral("/nuut.csv")});

            // Enter on the highlighted row of a file that is there: the replace question.
            d->kies(LeerVraag::stoor(diep, QStringLiteral("x.csv")), a.terug());
            toets.wag(50);
            toets.vind(QStringLiteral("leerLys"))->forceActiveFocus();
            QTest::keyClick(toets.venster(), Qt::Key_Down);
            QTest::keyClick(toets.venster(), Qt::Key_Return);
            toets.wag(50);
            EXPECT_EQ(d->vervang(), QStringLiteral("0-keep-me.csv"));
            brenvala::test::kykNaTekste(toets);
            EXPECT_TRUE(toets.prent().save(QStringLiteral(LEER_SKOTE "/vervang-%1-%2.png").arg(af, palet)));
            QTest::keyClick(toets.venster(), Qt::Key_Escape);
            toets.wag(50);
            EXPECT_TRUE(d->oop());
            EXPECT_EQ(d->vervang(), QString());
            EXPECT_EQ(a.lys.size(), 1);

            // Opening: "Maak oop" enabled for the row highlighted.
            d->kies(oop(g.pad(), {QStringLiteral("*.png")}), a.terug());
            toets.wag(50);
            EXPECT_EQ(a.lys.last(), QStringLiteral("-"));
            QQuickItem *aanvaar = toets.vind(QStringLiteral("leerAanvaar"));
            EXPECT_FALSE(aanvaar->isEnabled());
            toets.klik(toets.vind(QStringLiteral("leer:brenvala-strokie.png")));
            EXPECT_TRUE(aanvaar->isEnabled());
            brenvala::test::kykNaTekste(toets);
            EXPECT_TRUE(toets.prent().save(QStringLiteral(LEER_SKOTE "/oop-%1-%2.png").arg(af, palet)));
            QTest::keyClick(toets.venster(), Qt::Key_Escape);
            toets.wag(50);
            EXPECT_FALSE(d->oop());
            // Closed: hidden, and the focus out of it.
            const QQuickItem *weg = toets.vind(QStringLiteral("leerDialoog"));
            EXPECT_TRUE(!weg || !weg->isVisible());
            for (const QQuickItem *p = toets.venster()->activeFocusItem(); weg && p; p = p->parentItem())
                EXPECT_NE(p, weg) << "the focus stayed in the closed dialog";

            // Enter on the row the dialog opens with the focus on takes it, as the ring
            // shows it, though nothing was highlighted yet; in a folder it opens the folder.
            for (const Qt::Key sleutel : {Qt::Key_Return, Qt::Key_Enter}) {
                d->kies(oop(g.pad(), {QStringLiteral("*.png")}), a.terug());
                toets.wag(50);
                QQuickItem *eerste = toets.venster()->activeFocusItem();
                ASSERT_TRUE(eerste);
                ASSERT_EQ(eerste->objectName(), QStringLiteral("leer:sub"));
                EXPECT_EQ(d->gekies(), -1);
                QTest::keyClick(toets.venster(), sleutel);
                toets.wag(50);
                EXPECT_TRUE(d->oop());
                EXPECT_EQ(d->gids(), g.pad(QStringLiteral("sub")));
                d->gaanNa(g.pad());
                toets.wag(50);
                QQuickItem *leer = toets.vind(QStringLiteral("leer:brenvala-strokie.png"));
                ASSERT_TRUE(leer);
                leer->forceActiveFocus(Qt::TabFocusReason);
                QTest::keyClick(toets.venster(), sleutel);
                toets.wag(50);
                EXPECT_FALSE(d->oop());
                EXPECT_EQ(a.lys.last(), g.pad(QStringLiteral("brenvala-strokie.png")));
            }
            for (const QQmlError &fout : foute)
                ADD_FAILURE() << fout.toString().toStdString();
        }
    }
    Taalstaat::instance().setHuidige(Taal::AF);
    EXPECT_EQ(QFile(diep + QStringLiteral("/0-keep-me.csv")).size(), 3);
}
