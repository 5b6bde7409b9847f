/*
 * Drives LinuxToestel through links, mail, clipboard, sharing, saving, toasts and the sweep of old
 * share files. The fixture wires it to a real toast holder and share panel, with a Vanger
 * receiving opened URLs and a Kieser answering save questions. A share call opens the panel, a
 * panel action such as stoor, kopieer or epos finishes the job, and the tests read the outcome
 * from the panel, toast, links, disk and clipboard. Pictures drawn by LinuxStrokiePrent arrive
 * later through the event loop, so those tests wait before using the panel. Language, URL handlers
 * and clipboard are process-wide, so what one test sets can reach the next.
 */
#include "platform/linux/toestel/LinuxToestel.h"

#include "platform/linux/strokie/LinuxStrokiePrent.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/GeheueVoorkeure.h"
#include "core/platform/Strokie.h"
#include "ui/deel/DeelPaneel.h"
#include "ui/melding/Meldings.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>

using namespace brenvala;
using brenvala::linux_host::LinuxToestel;
using namespace std::chrono_literals;

namespace {

// Owner, group and other bits (QFile also reports the "user" bits of the caller).
constexpr QFileDevice::Permissions ELKEEN = QFileDevice::Permissions(0x7000 | 0x0070 | 0x0007);

// Sets the modification time of a file or folder.
bool stelTyd(const QString &pad, const QDateTime &tyd)
{
    // The fraction of a second is dropped, so a file can end up almost a second older than asked:
    // an age of 3599 s may become 3599.999 s, still under an hour, while 3601 s only moves further
    // past it.
    const timespec t{time_t(tyd.toSecsSinceEpoch()), 0};
    // utimensat takes two times, the access time first and the modification time second; both get
    // the same value here.
    const timespec tye[2] = {t, t};
    return ::utimensat(AT_FDCWD, QFile::encodeName(pad).constData(), tye, 0) == 0;
}

// Takes the links the desktop would open, so that no outside program starts.
class Vanger : public QObject
{
    Q_OBJECT
public:
    // Grows over a whole test in order of arrival, so a test that counts links either clears it
    // first or counts what came before.
    QList<QUrl> skakels;
public slots:
    // setUrlHandler finds this slot by the string "maakOop" at run time, so it must stay a slot
    // with this name and one QUrl argument; a rename would still compile but catch nothing.
    void maakOop(const QUrl &url) { skakels << url; }
};

// Answers the save question as a user would, without a dialog: the path it holds
// (or a cancel when empty).
class Kieser final : public ui::deel::LeerKieser
{
public:
    // Records the question, then answers before returning. That is why a test sets antwoord before
    // paneel.stoor() and can check the file and the toast on the very next line.
    void kies(const ui::deel::LeerVraag &vraag, Antwoord klaar) override
    {
        voorstelle << vraag.voorstel;
        vrae << vraag;
        klaar(antwoord.isEmpty() ? std::nullopt : std::optional<QString>(antwoord));
    }
    // Nothing is ever left open to cancel, because kies has answered by the time it returns.
    void staak() override {}
    QString antwoord;
    // Collects the proposals of one whole test, so later saves are read by position: the third
    // question is value(2).
    QStringList voorstelle;
    QList<ui::deel::LeerVraag> vrae;
};

// Builds a fresh toestel per test with its helpers around it. Members are constructed from top to
// bottom and destroyed in reverse, so toestel stays last: it is given the preferences, toasts,
// panel and chooser, and they must outlive it.
class LinuxToestelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its temporary folder.
        ASSERT_TRUE(tydelik.isValid());
        toestel.setKieser(&kieser);
        // The schemes that must be refused are caught as well: an http, file or custom link that
        // slipped through would then show up in vanger and be counted, instead of starting a
        // program.
        for (const char *skema : {"https", "mailto", "http", "file", "custom"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(skema), &vanger, "maakOop");
    }
    void TearDown() override
    {
        // The handlers are registered for the whole process but vanger lives only as long as this
        // test, so they are withdrawn before the members are destroyed.
        for (const char *skema : {"https", "mailto", "http", "file", "custom"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(skema));
        // The language is one shared instance; without this, a test that switched to English would
        // change the texts the next one sees.
        Taalstaat::instance().setHuidige(Taal::AF);
    }

    // Only names the folder. Nothing in the fixture creates it, so the toestel has to make it on
    // the first file share.
    QString deelGids() const { return tydelik.filePath(QStringLiteral("gedeel")); }

    QTemporaryDir tydelik;
    GeheueVoorkeure voorkeure;
    ui::melding::Meldings meldings{nullptr};
    ui::deel::DeelPaneel paneel{nullptr};
    Vanger vanger;
    Kieser kieser;
    // The folder argument is computed from tydelik while this member is being constructed, so
    // tydelik must be declared above it.
    LinuxToestel toestel{
        voorkeure, {QStringLiteral("1.0.0"), 7, QStringLiteral("Linux")}, deelGids(), meldings, paneel};
};

} // namespace

TEST_F(LinuxToestelTest, MailLinkComponentsArePercentEncoded)
{
    struct Geval {
        QString in;
        QString uit;
    };
    // Escapes are made per UTF-8 byte, so the no-break space gives two (C2 A0) and the emoji four.
    // The characters = + ? # & % must be escaped because they have a meaning of their own in a
    // link, while the third row lists punctuation that stays as it is.
    const Geval gevalle[] = {
        {"Hi & bye", "Hi%20%26%20bye"},
        {"line one\nis it?", "line%20one%0Ais%20it%3F"},
        {"kept: -._~!$'()*,;:/@", "kept:%20-._~!$'()*,;:/@"},
        {"=+?#&%", "%3D%2B%3F%23%26%25"},
        {"R\u00a0150,00 🧾", "R%C2%A0150,00%20%F0%9F%A7%BE"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.in.toStdString());
        EXPECT_EQ(LinuxToestel::kodeer(g.in), g.uit);
    }
}

TEST_F(LinuxToestelTest, MailOpensOneEncodedLink)
{
    toestel.epos(QStringLiteral("dev@example.org"), QStringLiteral("Hi & bye"), QStringLiteral("one two\nthree?"));
    ASSERT_EQ(vanger.skakels.size(), 1);
    // FullyEncoded keeps the escapes visible; the default form of toString would show %20 as a
    // space again and hide a difference.
    EXPECT_EQ(vanger.skakels[0].toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:dev@example.org?subject=Hi%20%26%20bye&body=one%20two%0Athree%3F"));
    EXPECT_FALSE(paneel.oop());
}

// An address that gives no usable link must not lose the message: no link is opened, and the panel
// offers the address on a "To:" line, a blank line and the body. The subject is not part of that
// text.
TEST_F(LinuxToestelTest, MailThatCannotOpenFallsBackToTheSharePanel)
{
    Taalstaat::instance().setHuidige(Taal::EN);
    toestel.epos(QStringLiteral("not an address%"), QStringLiteral("Subject"), QStringLiteral("Body"));
    EXPECT_TRUE(vanger.skakels.isEmpty());
    ASSERT_TRUE(paneel.oop());
    EXPECT_EQ(paneel.teks(), QStringLiteral("To: not an address%\n\nBody"));
}

TEST_F(LinuxToestelTest, OnlyHttpsAndMailLinksOpen)
{
    struct Geval {
        const char *url;
        bool oop;
    };
    const Geval gevalle[] = {
        {"https://example.org/t#QZ1:abc", true},
        {"mailto:a@example.org", true},
        {"http://example.org", false},
        {"file:///etc/passwd", false},
        {"custom:run", false},
        {"not a link", false},
        {"", false},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.url);
        // The list would otherwise carry over from the row before, and the count must be exactly 1
        // or 0 for this row, in step with the returned value.
        vanger.skakels.clear();
        EXPECT_EQ(toestel.maakSkakelOop(QString::fromLatin1(g.url)), g.oop);
        EXPECT_EQ(vanger.skakels.size(), g.oop ? 1 : 0);
    }
}

// Shares the same text three times, because copying closes the panel and each way out is tried on
// a newly shared one.
TEST_F(LinuxToestelTest, SharedTextCanBeCopiedSavedOrMailed)
{
    Taalstaat::instance().setHuidige(Taal::EN);
    const QString teks = QStringLiteral("🧾 Our bill\nTotal: R 115,00");

    toestel.deelTeks(teks, QStringLiteral("Share via"));
    ASSERT_TRUE(paneel.oop());
    EXPECT_EQ(paneel.titel(), QStringLiteral("Share via"));
    EXPECT_EQ(paneel.teks(), teks);
    paneel.kopieer();
    EXPECT_FALSE(paneel.oop());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), teks);
    EXPECT_EQ(meldings.teks(), QStringLiteral("Copied"));

    // Saved where the user chose, offered in Documents under the text's name, private.
    const QString pad = tydelik.filePath(QStringLiteral("ons rekening.txt"));
    kieser.antwoord = pad;
    toestel.deelTeks(teks, QStringLiteral("Share via"));
    paneel.stoor();
    // The expected folder comes from voorstelGids itself, so the check holds whatever home the
    // machine has. The single entry also shows that the copy before it asked nothing.
    EXPECT_EQ(
        kieser.voorstelle,
        QStringList{
            QDir(LinuxToestel::voorstelGids(QStringLiteral("x.txt"))).filePath(ui::deel::DeelPaneel::teksLeerNaam())});
    QFile leer(pad);
    ASSERT_TRUE(leer.open(QIODevice::ReadOnly));
    EXPECT_EQ(leer.readAll(), teks.toUtf8());
    // The mask drops the bits that describe the calling user, leaving an exact comparison: a
    // single group or other bit would fail it.
    EXPECT_EQ(QFileInfo(pad).permissions() & ELKEEN, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(meldings.teks(), QStringLiteral("Saved: ") + pad);
    EXPECT_TRUE(meldings.melding()->lank);

    toestel.deelTeks(teks, QStringLiteral("Share via"));
    paneel.epos();
    // Still one link in total, since neither copying nor saving opened one. With no address given,
    // the link goes straight from "mailto:" to the body.
    ASSERT_EQ(vanger.skakels.size(), 1);
    EXPECT_EQ(vanger.skakels[0].toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:?body=") + LinuxToestel::kodeer(teks));
}

TEST_F(LinuxToestelTest, FileNamesStayInsideTheShareFolder)
{
    Taalstaat::instance().setHuidige(Taal::EN);
    // "../uit.csv" and "sub/x.csv" contain a separator, "." and ".." name folders, and the empty
    // name names nothing, so none of them is a plain file name inside the share folder.
    for (const char *naam : {"../uit.csv", "..", ".", "", "sub/x.csv"}) {
        SCOPED_TRACE(naam);
        toestel.deelLeer(QString::fromLatin1(naam), QStringLiteral("text/csv"), QByteArrayLiteral("a,b"),
                         QStringLiteral("Export history"));
        EXPECT_FALSE(paneel.oop());
        EXPECT_EQ(meldings.teks(), QStringLiteral("Couldn't share"));
    }
    // Joined to the share folder, "../uit.csv" would land one level up, directly in tydelik, so
    // that is where a stray file would be.
    EXPECT_FALSE(QFile::exists(tydelik.filePath(QStringLiteral("uit.csv"))));
    EXPECT_TRUE(kieser.voorstelle.isEmpty()) << "an unusable name is never offered";
}

// A shared file is first written to the share folder (0700) under its name, 0600, the
// next share of that name replacing it; where it cannot be written, "Kon nie deel nie"
// and nothing is shared. The start's sweep goes over that folder and nothing else.
TEST_F(LinuxToestelTest, HandOffFilesArePrivateAndOnlyTheirFolderIsSwept)
{
    Taalstaat::instance().setHuidige(Taal::EN);
    const QString csv = QDir(deelGids()).filePath(QStringLiteral("brenvala-history.csv"));
    toestel.deelLeer(QStringLiteral("brenvala-history.csv"), QStringLiteral("text/csv"), QByteArrayLiteral("a,b"), {});
    ASSERT_TRUE(paneel.isLeer());
    QFile leer(csv);
    ASSERT_TRUE(leer.open(QIODevice::ReadOnly));
    EXPECT_EQ(leer.readAll(), QByteArrayLiteral("a,b"));
    leer.close();
    EXPECT_EQ(QFileInfo(csv).permissions() & ELKEEN, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The folder needs the owner's execute bit on top of read and write, since without it the
    // files inside could not be reached.
    EXPECT_EQ(QFileInfo(deelGids()).permissions() & ELKEEN,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Empty content is a valid file, not a failure: the panel still opens as a file, and the three
    // bytes written before are cut to zero.
    toestel.deelLeer(QStringLiteral("brenvala-history.csv"), QStringLiteral("text/csv"), QByteArray(), {});
    EXPECT_TRUE(paneel.isLeer());
    EXPECT_EQ(paneel.inhoud(), QByteArray());
    EXPECT_EQ(QFileInfo(csv).size(), 0);

    // The share folder cannot be made: a file stands in its place.
    paneel.sluit();
    const QString blok = tydelik.filePath(QStringLiteral("blok"));
    QFile blokLeer(blok);
    ASSERT_TRUE(blokLeer.open(QIODevice::WriteOnly));
    blokLeer.close();
    {
        // The parent of this folder is a plain file, so creating it fails even for root, which
        // permission bits would not stop. The toasts and panel are the fixture's, so the result is
        // visible there.
        LinuxToestel geblok{voorkeure, {}, blok + QStringLiteral("/deel"), meldings, paneel};
        geblok.deelLeer(QStringLiteral("brenvala-history.csv"), QStringLiteral("text/csv"), QByteArrayLiteral("x"), {});
        // This says something only because the panel was closed above; the share of the empty CSV
        // had left it open.
        EXPECT_FALSE(paneel.oop());
        EXPECT_EQ(meldings.teks(), QStringLiteral("Couldn't share"));
    }

    // One moment serves both for the ages and for the sweep, so the time the test itself takes
    // does not shift the limits.
    const QDateTime nou = QDateTime::currentDateTimeUtc();
    const QString buite = tydelik.filePath(QStringLiteral("buite.csv"));
    QFile buiteLeer(buite);
    ASSERT_TRUE(buiteLeer.open(QIODevice::WriteOnly));
    buiteLeer.close();
    // Two hours is well past the limit of one, so only its place outside the share folder can keep
    // this file.
    ASSERT_TRUE(stelTyd(buite, nou.addSecs(-7200)));
    ASSERT_TRUE(stelTyd(csv, nou.addSecs(-3601)));
    toestel.ruimTydelikOp(nou);
    EXPECT_FALSE(QFile::exists(csv));
    EXPECT_TRUE(QFile::exists(buite)) << "only the share folder is swept";

    // An empty folder name is not the working folder.
    const QString werk = QDir::currentPath();
    // Qt reads an empty folder name as the current folder. With tydelik as the current one, a
    // sweep that did the same would delete the two-hour-old buite.csv.
    ASSERT_TRUE(QDir::setCurrent(tydelik.path()));
    LinuxToestel::ruimOp(QString(), nou);
    // The working folder belongs to the whole process and tydelik is deleted after the test, so it
    // is put back before the check.
    QDir::setCurrent(werk);
    EXPECT_TRUE(QFile::exists(buite));
}

// Each save asks where: a picture is offered in Pictures, a CSV in Documents, each in
// the home folder where that folder is not there. Only a place the user chose (and
// confirmed, where a file is there) is written, 0600; a cancel writes and says nothing;
// a failed write says "Kon nie deel nie".
TEST_F(LinuxToestelTest, SavingAsksWhereAndWritesOnlyThere)
{
    Taalstaat::instance().setHuidige(Taal::AF);
    // A home with no Documents or Pictures folder.
    const QString huis = tydelik.filePath(QStringLiteral("huis"));
    ASSERT_TRUE(QDir().mkpath(huis));
    const QByteArray ouHuis = qgetenv("HOME"), ouConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(huis));
    // Qt looks up the user's Documents and Pictures folders in a settings file under this folder,
    // so moving HOME alone could still give the places set up on the machine.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(huis + QStringLiteral("/.config")));
    // A failed ASSERT returns from the test at once; the guard restores the environment on that
    // path too.
    const auto terug = qScopeGuard([&] {
        qputenv("HOME", ouHuis);
        // qgetenv gives a null array for a variable that was not set and an empty one for a
        // variable set to nothing, so isNull tells whether to remove it or write it back.
        ouConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", ouConfig);
    });
    const QString csv = tydelik.filePath(QStringLiteral("geskiedenis.csv"));
    kieser.antwoord = csv;
    toestel.deelLeer(QStringLiteral("brenvala-history.csv"), QStringLiteral("text/csv"), QByteArrayLiteral("a,b"), {});
    paneel.stoor();
    toestel.deelLeer(QStringLiteral("brenvala-history.csv"), QStringLiteral("text/csv"), QByteArray(), {});
    paneel.stoor(); // replaces it: the dialog asked
    EXPECT_EQ(QFileInfo(csv).size(), 0);
    EXPECT_EQ(QFileInfo(csv).permissions() & ELKEEN, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // huis has no Documents folder at this point, so the proposal falls back to huis itself.
    EXPECT_EQ(kieser.voorstelle.value(0), QDir(huis).filePath(QStringLiteral("brenvala-history.csv")));
    EXPECT_EQ(kieser.vrae.value(0).soort, ui::deel::LeerVraag::Soort::Stoor);
    EXPECT_EQ(kieser.vrae.value(0).filterTeks(), QStringLiteral("Sigblad (*.csv)"));
    EXPECT_EQ(kieser.vrae.value(0).aanvaar, QStringLiteral("Stoor"));

    // Once there, the folder of the kind.
    ASSERT_TRUE(QDir(huis).mkpath(QStringLiteral("Pictures")));
    kieser.antwoord = tydelik.filePath(QStringLiteral("strokie.png"));
    toestel.deelLeer(QStringLiteral("brenvala-strokie.png"), QStringLiteral("image/png"), QByteArrayLiteral("png"), {});
    paneel.stoor();
    // Index 2, as the two CSV saves asked first. Now that Pictures exists, the proposal moves from
    // the home folder into it.
    EXPECT_EQ(kieser.voorstelle.value(2), huis + QStringLiteral("/Pictures/brenvala-strokie.png"));
    EXPECT_EQ(kieser.vrae.value(2).filterTeks(), QStringLiteral("Prent (*.png)"));
    EXPECT_EQ(meldings.teks(), QStringLiteral("Gestoor: ") + tydelik.filePath(QStringLiteral("strokie.png")));

    const QString voor = meldings.teks();
    // An empty answer makes the Kieser report a cancel. The toast must then still be the "Gestoor"
    // one of the picture before it.
    kieser.antwoord.clear();
    toestel.deelLeer(QStringLiteral("x.csv"), QStringLiteral("text/csv"), QByteArrayLiteral("x"), {});
    paneel.stoor();
    EXPECT_EQ(meldings.teks(), voor);

    // Two targets that cannot be written: a path whose folders do not exist, and a path that is
    // itself a folder.
    for (const QString &sleg : {tydelik.filePath(QStringLiteral("geen/gids/x.csv")), tydelik.path()}) {
        kieser.antwoord = sleg;
        toestel.deelLeer(QStringLiteral("x.csv"), QStringLiteral("text/csv"), QByteArrayLiteral("x"), {});
        paneel.stoor();
        EXPECT_EQ(meldings.teks(), QStringLiteral("Kon nie deel nie"));
    }
}

// Blank means empty or nothing but white space. Text with something in it comes back untouched, so
// the spaces around "QZ1:abc" are kept.
TEST_F(LinuxToestelTest, ClipboardReadsNothingForBlankText)
{
    auto *knipbord = QGuiApplication::clipboard();
    knipbord->setText(QString());
    EXPECT_EQ(toestel.leesKnipbord(), std::nullopt);
    knipbord->setText(QStringLiteral(" \n\t "));
    EXPECT_EQ(toestel.leesKnipbord(), std::nullopt);
    knipbord->setText(QStringLiteral("  QZ1:abc  "));
    EXPECT_EQ(toestel.leesKnipbord(), QStringLiteral("  QZ1:abc  "));
    // The clipboard still holds "QZ1:abc" here, so an empty result shows that the second argument
    // replaced it and that the first one is not what gets copied.
    toestel.kopieer(QStringLiteral("Bank details"), QString());
    EXPECT_EQ(knipbord->text(), QString());
}

TEST_F(LinuxToestelTest, ToastsGetNewIdsAndReceiptFallsBackToText)
{
    toestel.toast(QStringLiteral("Hallo"));
    const qint64 eerste = meldings.id();
    toestel.toast(QStringLiteral("Hallo"));
    // The text is the same both times, so the id is what tells a repeated toast from the first
    // one.
    EXPECT_EQ(meldings.id(), eerste + 1);
    EXPECT_FALSE(meldings.melding()->lank);
    EXPECT_EQ(toestel.weergawe(), QStringLiteral("1.0.0"));
    EXPECT_EQ(toestel.weergaweKode(), 7);
    EXPECT_EQ(&toestel.voorkeure(), &voorkeure);

    const Strokie strokie{QStringLiteral("Ann se tafel"),
                          QStringLiteral("7 Maart 2025 · 19:05"),
                          {},
                          {QStringLiteral("Totaal"), QStringLiteral("R 0,00")},
                          {},
                          {}};
    // The fixture sets no renderer, so the receipt goes out as text and the panel is open when the
    // call returns, with no waiting. With no text given, the receipt's own plain text is used.
    toestel.deelStrokie(strokie, std::nullopt, QStringLiteral("Deel die uitslag"));
    ASSERT_TRUE(paneel.oop());
    EXPECT_EQ(paneel.teks(), alsTeks(strokie));
    EXPECT_EQ(paneel.titel(), QStringLiteral("Deel die uitslag"));
    toestel.deelStrokie(strokie, QStringLiteral("Eie teks"), QStringLiteral("Deel"));
    EXPECT_EQ(paneel.teks(), QStringLiteral("Eie teks"));
}

TEST_F(LinuxToestelTest, CleanUpRemovesWhatIsOlderThanAnHour)
{
    const QDateTime nou = QDateTime::currentDateTimeUtc();
    QDir gids(tydelik.path());
    // Makes an empty file and sets its age in seconds relative to nou, the same moment the sweep
    // is given.
    auto maak = [&](const QString &naam, qint64 ouderdom) {
        const QString pad = gids.filePath(naam);
        QFile leer(pad);
        EXPECT_TRUE(leer.open(QIODevice::WriteOnly));
        leer.close();
        EXPECT_TRUE(stelTyd(pad, nou.addSecs(-ouderdom)));
    };
    maak(QStringLiteral("oud"), 3601);
    maak(QStringLiteral("grens"), 3599);
    ASSERT_TRUE(gids.mkpath(QStringLiteral("map/binne")));
    maak(QStringLiteral("map/binne/x"), 7200);
    // Done after the contents are made, because adding an entry renews a folder's time. The inner
    // folder keeps its fresh time and still has to go together with the old one around it.
    ASSERT_TRUE(stelTyd(gids.filePath(QStringLiteral("map")), nou.addSecs(-7200)));
    LinuxToestel::ruimOp(gids.path(), nou);
    EXPECT_FALSE(gids.exists(QStringLiteral("oud")));
    EXPECT_TRUE(gids.exists(QStringLiteral("grens")));
    EXPECT_FALSE(gids.exists(QStringLiteral("map")));
}

namespace {

// Runs the event loop until the panel opens or a minute passes (only a fault takes that long).
bool wagOop(const ui::deel::DeelPaneel &paneel)
{
    QEventLoop lus;
    QTimer tyd;
    // Single shot, so isActive turns false once the minute is over; a repeating timer would stay
    // active and the loop would not end when the panel never opens.
    tyd.setSingleShot(true);
    QObject::connect(&tyd, &QTimer::timeout, &lus, &QEventLoop::quit);
    tyd.start(60s);
    while (!paneel.oop() && tyd.isActive())
        lus.processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Reports the panel and not the timer, so running out of time gives false and the caller's
    // ASSERT stops the test.
    return paneel.oop();
}

// A renderer that can make no picture; it answers at once.
class GeenPrent final : public StrokiePrent
{
public:
    // Calls klaar before returning, so a share that uses this renderer needs no wagOop.
    void teken(Strokie, Taal, QObject *, Klaar klaar) override { klaar(std::nullopt); }
};

// A receipt whose sums agree: two people at R 150,00 make the total of R 300,00. One person has an
// item line and the flag set, the other has neither, so both forms get drawn.
Strokie kleinStrokie()
{
    return Strokie{QStringLiteral("Ann se tafel"),
                   QStringLiteral("7 Maart 2025 · 19:05"),
                   {{QStringLiteral("Rekening"), QStringLiteral("R 300,00")}},
                   {QStringLiteral("Totaal"), QStringLiteral("R 300,00")},
                   {StrokiePersoon{QStringLiteral("Ann"),
                                   QStringLiteral("R 150,00"),
                                   true,
                                   {{QStringLiteral("Castle"), QStringLiteral("R 40,00")}}},
                    StrokiePersoon{QStringLiteral("Ben"), QStringLiteral("R 150,00"), false, {}}},
                   {}};
}

} // namespace

// The receipt goes to the panel as its picture; copying puts the image on the clipboard,
// the text beside it can still be copied, and saving writes the PNG, private to the user.
TEST_F(LinuxToestelTest, ReceiptIsSharedAsAPicture)
{
    Taalstaat::instance().setHuidige(Taal::EN);
    linux_host::LinuxStrokiePrent prent;
    // Needed for a picture at all: a toestel without a renderer shares the receipt as text.
    toestel.setPrent(&prent);
    const Strokie strokie = kleinStrokie();

    toestel.deelStrokie(strokie, QStringLiteral("Eie teks"), QStringLiteral("Share the result"));
    EXPECT_FALSE(paneel.oop()); // drawn on a worker first
    ASSERT_TRUE(wagOop(paneel));
    EXPECT_TRUE(paneel.isPrent());
    EXPECT_EQ(paneel.leerNaam(), QStringLiteral("brenvala-strokie.png"));
    EXPECT_EQ(paneel.teks(), QStringLiteral("Eie teks"));
    EXPECT_EQ(paneel.titel(), QStringLiteral("Share the result"));
    const QImage beeld = QImage::fromData(paneel.inhoud(), "PNG");
    ASSERT_FALSE(beeld.isNull());
    EXPECT_EQ(beeld.width(), linux_host::LinuxStrokiePrent::BREEDTE);
    // In the language of the moment it was asked for.
    EXPECT_EQ(paneel.inhoud(), *linux_host::LinuxStrokiePrent::png(strokie, Taal::EN));
    EXPECT_TRUE(paneel.prentBron().toString().startsWith(QStringLiteral("data:image/png;base64,")));
    // Handed off through the share folder under its fixed name.
    QFile afgegee(QDir(deelGids()).filePath(QStringLiteral("brenvala-strokie.png")));
    ASSERT_TRUE(afgegee.open(QIODevice::ReadOnly));
    EXPECT_EQ(afgegee.readAll(), paneel.inhoud());
    EXPECT_EQ(afgegee.permissions() & ELKEEN, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    auto *knipbord = QGuiApplication::clipboard();
    ASSERT_NE(knipbord, nullptr);
    // Emptied first, so an image found afterwards can only come from this copy.
    knipbord->clear();
    paneel.kopieer();
    EXPECT_FALSE(paneel.oop());
    EXPECT_EQ(knipbord->image().size(), beeld.size());
    EXPECT_EQ(meldings.teks(), QStringLiteral("Copied"));

    toestel.deelStrokie(strokie, QStringLiteral("Eie teks"), QStringLiteral("Share"));
    ASSERT_TRUE(wagOop(paneel));
    paneel.kopieerTeks();
    EXPECT_EQ(knipbord->text(), QStringLiteral("Eie teks"));

    toestel.deelStrokie(strokie, std::nullopt, QStringLiteral("Share"));
    ASSERT_TRUE(wagOop(paneel));
    // A picture without a given text leaves the text empty; the receipt's plain text steps in only
    // when there is no picture.
    EXPECT_TRUE(paneel.teks().isEmpty());
    const QString pad = tydelik.filePath(QStringLiteral("tafel.png"));
    kieser.antwoord = pad;
    paneel.stoor();
    ASSERT_EQ(kieser.voorstelle.size(), 1);
    EXPECT_EQ(
        kieser.voorstelle[0],
        QDir(LinuxToestel::voorstelGids(QStringLiteral("x.png"))).filePath(QStringLiteral("brenvala-strokie.png")));
    EXPECT_EQ(meldings.teks(), QStringLiteral("Saved: ") + pad);
    QFile leer(pad);
    ASSERT_TRUE(leer.open(QIODevice::ReadOnly));
    const QByteArray geskryf = leer.readAll();
    // The eight-byte signature at the start of a PNG, which shows that the picture itself was
    // saved and not some text form of it.
    EXPECT_TRUE(geskryf.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(QImage::fromData(geskryf, "PNG").width(), linux_host::LinuxStrokiePrent::BREEDTE);
    EXPECT_EQ(leer.permissions() & ELKEEN, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A write that fails says so.
    toestel.deelStrokie(strokie, std::nullopt, QStringLiteral("Share"));
    ASSERT_TRUE(wagOop(paneel));
    kieser.antwoord = tydelik.filePath(QStringLiteral("geen/gids/tafel.png"));
    paneel.stoor();
    EXPECT_EQ(meldings.teks(), QStringLiteral("Couldn't share"));

    // Bytes that are no picture are not put on the clipboard.
    knipbord->clear();
    // Called directly, past the panel, with bytes that do not decode. The clipboard was just
    // cleared, so it must stay without an image.
    toestel.kopieerPrent(QByteArrayLiteral("nie 'n prent nie"));
    EXPECT_TRUE(knipbord->image().isNull());
    EXPECT_EQ(meldings.teks(), QStringLiteral("Couldn't share"));
}

// A device gone before its picture is done opens nothing.
TEST_F(LinuxToestelTest, PictureOfAGoneDeviceOpensNothing)
{
    {
        linux_host::LinuxStrokiePrent prent;
        {
            // Lives in the inner block so that it is destroyed before prent, while its drawing may
            // still be under way. It uses the fixture's panel, where a late answer would show.
            LinuxToestel kort{voorkeure, {}, deelGids(), meldings, paneel};
            kort.setPrent(&prent);
            kort.deelStrokie(kleinStrokie(), std::nullopt, QStringLiteral("Deel"));
        }
    } // the renderer waits for its drawing; the answer is in the event queue now
    // Delivers the answer that is waiting in the queue. Without this the panel would be closed
    // simply because nothing had arrived yet.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(paneel.oop());
}

// When no picture can be made, or it cannot be written, a long toast says so and the
// receipt is shared as text: the text given, or else the receipt's plain text.
TEST_F(LinuxToestelTest, ReceiptWithoutAPictureGoesAsText)
{
    Taalstaat::instance().setHuidige(Taal::EN);
    const Strokie strokie = kleinStrokie();
    const QString eerder = QStringLiteral("Couldn't make the picture; sharing the text instead.");

    GeenPrent geen;
    toestel.setPrent(&geen);
    toestel.deelStrokie(strokie, std::nullopt, QStringLiteral("Deel"));
    // No wait is needed, since geen answers inside the call.
    ASSERT_TRUE(paneel.oop());
    EXPECT_FALSE(paneel.isPrent());
    EXPECT_EQ(paneel.teks(), alsTeks(strokie));
    EXPECT_EQ(meldings.teks(), eerder);
    EXPECT_TRUE(meldings.melding()->lank);

    // Drawn, but the share folder cannot be made.
    paneel.sluit();
    const QString blok = tydelik.filePath(QStringLiteral("blok"));
    QFile blokLeer(blok);
    ASSERT_TRUE(blokLeer.open(QIODevice::WriteOnly));
    blokLeer.close();
    linux_host::LinuxStrokiePrent prent;
    // Declared after prent, so it is destroyed before the renderer it points to. Here the drawing
    // succeeds and writing the file is the step that fails.
    LinuxToestel geblok{voorkeure, {}, blok + QStringLiteral("/deel"), meldings, paneel};
    geblok.setPrent(&prent);
    // The same message is already showing from the first half, so only a higher id proves that a
    // new toast came.
    const qint64 voor = meldings.id();
    geblok.deelStrokie(strokie, QStringLiteral("Eie teks"), QStringLiteral("Deel"));
    ASSERT_TRUE(wagOop(paneel));
    EXPECT_FALSE(paneel.isPrent());
    EXPECT_EQ(paneel.teks(), QStringLiteral("Eie teks"));
    EXPECT_GT(meldings.id(), voor);
    EXPECT_EQ(meldings.teks(), eerder);
}

#include "LinuxToestelTest.moc"
