/*
 * Carries out what the app asks of the desktop: notices, sharing, the clipboard, links, mail and
 * saved files. Sharing ends in the panel, with which this object registers itself for as long as
 * it lives. A receipt takes two background steps, drawn by m_prent and then written by m_skrywers,
 * and comes back to the main thread before the panel opens; if either step fails, its text is
 * shared instead. Files are written through QSaveFile with access for the owner only.
 */
#include "platform/linux/toestel/LinuxToestel.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/Oorhandig.h"
#include "core/platform/Strokie.h"
#include "platform/linux/Gids.h"
#include "platform/linux/Logboek.h"
#include "ui/melding/Meldings.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace brenvala::linux_host {

LinuxToestel::LinuxToestel(Voorkeure &voorkeure, Inligting inligting, QString deelGids, ui::melding::Meldings &meldings,
                           ui::deel::DeelPaneel &paneel)
    : m_voorkeure(voorkeure), m_inligting(std::move(inligting)), m_deelGids(std::move(deelGids)), m_meldings(meldings),
      m_paneel(paneel)
{
    // The panel is held by reference and is used again in the destructor, so it must outlive this
    // object.
    m_paneel.setBediener(this);
    // One at a time, so that the later of two pictures of one name is the one kept.
    m_skrywers.setMaxThreadCount(1);
}

LinuxToestel::~LinuxToestel()
{
    m_paneel.setBediener(nullptr);
    // An open save question would answer into a device that is gone.
    kieser().staak();
}

void LinuxToestel::toast(const QString &teks, bool lank)
{
    m_meldings.toast(teks, lank);
}

void LinuxToestel::deelTeks(const QString &teks, const QString &titel)
{
    m_paneel.wysTeks(teks, titel);
}

void LinuxToestel::deelLeer(const QString &naam, const QString &, const QByteArray &inhoud, const QString &titel)
{
    // The panel opens only once the file has been written; an empty path ends in a notice instead.
    if (tydelik(naam, inhoud).isEmpty()) {
        toast(brenvala::tr(QStringLiteral("Kon nie deel nie"), QStringLiteral("Couldn't share")));
        return;
    }
    m_paneel.wysLeer(naam, inhoud, titel);
}

void LinuxToestel::deelTeksEerder(const QString &teks, const QString &titel)
{
    toast(brenvala::tr(QStringLiteral("Kon nie die prent maak nie; die teks word eerder gedeel."),
                       QStringLiteral("Couldn't make the picture; sharing the text instead.")),
          true);
    deelTeks(teks, titel);
}

void LinuxToestel::deelStrokie(const Strokie &strokie, const std::optional<QString> &teks, const QString &titel)
{
    // The fallback needs a text in any case, so one is made from the receipt when the caller gave
    // none. teks is carried along as well, because beside a picture the panel gets only what the
    // caller supplied.
    const QString alTeks = teks ? *teks : alsTeks(strokie);
    if (!m_prent) {
        deelTeksEerder(alTeks, titel);
        return;
    }
    // teken calls back only while m_konteks lives, and the second hop below checks the same object
    // before it touches the panel.
    m_prent->teken(strokie, Taalstaat::instance().huidige(), &m_konteks,
                   [this, alTeks, titel, teks](std::optional<QByteArray> png) {
                       if (!png || png->isEmpty()) {
                           deelTeksEerder(alTeks, titel);
                           return;
                       }
                       // Written off the main thread too; the panel opens back on it.
                       QPointer<QObject> ontvanger(&m_konteks);
                       // The job carries its own copy of the folder's path, so the writing thread
                       // does not read m_deelGids.
                       m_skrywers.start(oorhandig::werk(
                           [this, ontvanger, gids = m_deelGids, png = std::move(*png), alTeks, titel, teks] {
                               const bool geskryf = !skryfPrivaat(gids, strokieLeerNaam(), png).isEmpty();
                               oorhandig::gee();
                               QMetaObject::invokeMethod(
                                   QCoreApplication::instance(),
                                   [this, ontvanger, geskryf, png, alTeks, titel, teks] {
                                       oorhandig::neem();
                                       if (!ontvanger)
                                           return;
                                       if (geskryf)
                                           m_paneel.wysPrent(strokieLeerNaam(), png, teks.value_or(QString()), titel);
                                       else
                                           deelTeksEerder(alTeks, titel);
                                   },
                                   Qt::QueuedConnection);
                           }));
                   });
}

void LinuxToestel::kopieer(const QString &, const QString &teks)
{
    if (auto *knipbord = QGuiApplication::clipboard())
        knipbord->setText(teks);
}

std::optional<QString> LinuxToestel::leesKnipbord()
{
    const auto *knipbord = QGuiApplication::clipboard();
    if (!knipbord)
        return std::nullopt;
    const QString teks = knipbord->text();
    // Blank text counts as an empty clipboard, but other text is returned with its spaces and line
    // breaks intact.
    if (teks.trimmed().isEmpty())
        return std::nullopt;
    return teks;
}

bool LinuxToestel::maakSkakelOop(const QString &url)
{
    // Strict mode rejects a malformed address, where the default mode would try to repair it.
    const QUrl skakel(url, QUrl::StrictMode);
    if (!skakel.isValid())
        return false;
    // The desktop opener also runs files and custom schemes: allow only these two.
    const QString skema = skakel.scheme().toLower();
    if (skema != QLatin1String("https") && skema != QLatin1String("mailto"))
        return false;
    return QDesktopServices::openUrl(skakel);
}

void LinuxToestel::epos(const QString &aan, const QString &onderwerp, const QString &teks)
{
    const QString skakel = QStringLiteral("mailto:") + aan + QStringLiteral("?subject=") + kodeer(onderwerp)
        + QStringLiteral("&body=") + kodeer(teks);
    if (maakSkakelOop(skakel))
        return;
    // Without a mail program the message goes to the share panel, with the recipient written above
    // the text and the subject as the title.
    deelTeks(brenvala::tr(QStringLiteral("Aan: "), QStringLiteral("To: ")) + aan + QStringLiteral("\n\n") + teks,
             onderwerp);
}

void LinuxToestel::kopieerTeks(const QString &teks)
{
    kopieer(QString(), teks);
    toast(brenvala::tr(QStringLiteral("Gekopieer"), QStringLiteral("Copied")));
}

void LinuxToestel::kopieerPrent(const QByteArray &png)
{
    const QImage beeld = QImage::fromData(png, "PNG");
    auto *knipbord = QGuiApplication::clipboard();
    // Empty or damaged data decodes to a null image, which must not replace what the clipboard
    // holds.
    if (beeld.isNull() || !knipbord) {
        toast(brenvala::tr(QStringLiteral("Kon nie deel nie"), QStringLiteral("Couldn't share")));
        return;
    }
    knipbord->setImage(beeld);
    toast(brenvala::tr(QStringLiteral("Gekopieer"), QStringLiteral("Copied")));
}

void LinuxToestel::stoorLeer(const QString &naam, const QByteArray &inhoud)
{
    // The name comes from the caller: only a bare name is offered.
    if (naam.isEmpty() || naam == QLatin1String(".") || naam == QLatin1String("..") || naam.contains(QLatin1Char('/'))
        || naam.contains(QChar(0))) {
        toast(brenvala::tr(QStringLiteral("Kon nie deel nie"), QStringLiteral("Couldn't share")));
        return;
    }
    // The answer comes after this method has returned, so the content is captured by value. The
    // destructor cancels a question still open, because the callback uses this.
    kieser().kies(ui::deel::LeerVraag::stoor(voorstelGids(naam), naam), [this, inhoud](std::optional<QString> pad) {
        if (!pad)
            return; // cancelled: nothing to say
        if (!skryf(*pad, inhoud)) {
            toast(brenvala::tr(QStringLiteral("Kon nie deel nie"), QStringLiteral("Couldn't share")));
            return;
        }
        toast(brenvala::tr(QStringLiteral("Gestoor: "), QStringLiteral("Saved: ")) + QDir::toNativeSeparators(*pad),
              true);
    });
}

QString LinuxToestel::voorstelGids(const QString &naam)
{
    // The last suffix decides, in either case: "bon.PNG" is offered in the pictures folder,
    // "bon.png.pdf" among the documents.
    const bool prent = QFileInfo(naam).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    return ui::deel::LeerVraag::gids(prent ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation);
}

bool LinuxToestel::skryf(const QString &pad, const QByteArray &inhoud)
{
    if (pad.isEmpty() || QFileInfo(pad).isDir())
        return false;
    // Writes to a temporary file that replaces the target only on commit. Any return before that,
    // a short write included, leaves an existing file as it was.
    QSaveFile leer(pad);
    if (!leer.open(QIODevice::WriteOnly))
        return false;
    if (!leer.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    if (leer.write(inhoud) != inhoud.size() || !leer.commit())
        return false;
    return QFile::setPermissions(pad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void LinuxToestel::eposTeks(const QString &teks)
{
    if (!maakSkakelOop(QStringLiteral("mailto:?body=") + kodeer(teks)))
        toast(brenvala::tr(QStringLiteral("Geen e-posprogram gevind nie"), QStringLiteral("No mail program found")));
}

QString LinuxToestel::kodeer(const QString &teks)
{
    // The listed characters stay readable; "&", "=", "#", "%" and the space do not, so a text
    // cannot start a new field of the link: "Brood & melk" becomes "Brood%20%26%20melk". The
    // result is pure ASCII, so fromLatin1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(teks, QByteArrayLiteral("!$'()*,;:/@")));
}

QString LinuxToestel::skryfPrivaat(const QString &gids, const QString &naam, const QByteArray &inhoud)
{
    // The name comes from the caller: it must stay a bare name inside the folder.
    if (naam.isEmpty() || naam == QLatin1String(".") || naam == QLatin1String("..") || naam.contains(QLatin1Char('/'))
        || naam.contains(QChar(0)))
        return {};
    if (!maakPrivaatGids(gids))
        return {};
    // filePath only joins the two and would keep a "../" in the name, hence the check above.
    QString pad = QDir(gids).filePath(naam);
    QSaveFile leer(pad);
    if (!leer.open(QIODevice::WriteOnly))
        return {};
    // Set on the temporary file, which the commit renames into place: the file is never
    // there for others to read, and is not written at all when it cannot be made private.
    if (!leer.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return {};
    if (leer.write(inhoud) != inhoud.size() || !leer.commit())
        return {};
    return pad;
}

void LinuxToestel::ruimOp(const QString &gids, const QDateTime &nou)
{
    // QDir takes an empty path as the current directory, which the loop below would then clear of
    // old files.
    if (gids.isEmpty())
        return;
    // One hour back: at 12:00 an entry changed at 10:59 goes, and one changed at exactly 11:00
    // stays.
    const QDateTime grens = nou.addSecs(-3600);
    const QDir dir(gids);
    // Hidden and System bring in dot files and broken links too, which a plain listing leaves out.
    const auto inskrywings = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : inskrywings) {
        const QDateTime gewysig = info.lastModified().toUTC();
        // An entry without a readable time is kept, since its age is unknown.
        if (!gewysig.isValid() || gewysig >= grens)
            continue;
        // isDir follows links, so a link to a folder is sorted out first: only the link is
        // removed, not the contents of the folder it points to.
        const bool weg = info.isDir() && !info.isSymLink() ? QDir(info.absoluteFilePath()).removeRecursively()
                                                           : QFile::remove(info.absoluteFilePath());
        if (!weg)
            qCDebug(lcPlatform) << "an old shared file could not be removed";
    }
}

} // namespace brenvala::linux_host
