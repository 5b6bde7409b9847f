/*
 * Lists a folder and runs one open or save question over it until that question is answered or
 * dropped. m_klaar is the open state: kies sets it, antwoord and staak empty it. Moving to another
 * folder goes through lees, which reads the list anew and drops the highlight, and then volg,
 * which moves the watcher along. A change on disk reaches herlees instead, which updates the rows
 * in place and finds the highlighted one again by name.
 */
#include "ui/deel/LeerDialoog.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/DatumTeks.h"

#include <QDateTime>
#include <QDir>
#include <QQmlEngine>

namespace brenvala::ui::deel {

QVariant LeerLys::data(const QModelIndex &indeks, int rol) const
{
    if (!indeks.isValid() || indeks.row() >= m_rye.size())
        return {};
    const QFileInfo &leer = m_rye[indeks.row()];
    switch (rol) {
    case Naam:
    case Qt::DisplayRole:
        return leer.fileName();
    case IsGids:
        return leer.isDir();
    case Besonderhede:
        return leer.isDir() ? QString() : besonderhede(leer);
    default:
        return {};
    }
}

QHash<int, QByteArray> LeerLys::roleNames() const
{
    return {{Naam, "naam"}, {IsGids, "isGids"}, {Besonderhede, "besonderhede"}};
}

void LeerLys::stel(QList<QFileInfo> rye)
{
    beginResetModel();
    m_rye = std::move(rye);
    endResetModel();
}

// Going from a, c, d to a, b, d removes c at 1, then inserts b at 1; a and d are never touched.
void LeerLys::werkBy(QList<QFileInfo> rye)
{
    const auto name = [](const QList<QFileInfo> &lys) {
        QStringList uit;
        uit.reserve(lys.size());
        for (const QFileInfo &i : lys)
            uit << i.fileName();
        return uit;
    };
    const QStringList nuut = name(rye);
    // Runs from the back so that a removal does not shift the rows still to be checked.
    for (qsizetype i = m_rye.size() - 1; i >= 0; --i) {
        if (!nuut.contains(m_rye[i].fileName())) {
            beginRemoveRows({}, int(i), int(i));
            m_rye.removeAt(i);
            endRemoveRows();
        }
    }
    const QStringList oud = name(m_rye);
    // Goes upward, so the rows before i are already in and i is a valid place to insert.
    for (qsizetype i = 0; i < rye.size(); ++i) {
        if (!oud.contains(nuut[i])) {
            beginInsertRows({}, int(i), int(i));
            m_rye.insert(i, rye[i]);
            endInsertRows();
        }
    }
    // The rows that stay keep their order unless one changed its kind (a file that became
    // a folder moves among the folders): then the list is read anew.
    if (name(m_rye) != nuut) {
        stel(std::move(rye));
        return;
    }
    // The names match by now, but the new entries carry fresh sizes and dates, so all rows are
    // reported as changed.
    m_rye = std::move(rye);
    if (!m_rye.isEmpty())
        emit dataChanged(index(0), index(int(m_rye.size()) - 1));
}

int LeerLys::indeksVan(const QString &naam) const
{
    for (qsizetype i = 0; i < m_rye.size(); ++i) {
        if (m_rye[i].fileName() == naam)
            return int(i);
    }
    return -1;
}

QString LeerLys::besonderhede(const QFileInfo &leer)
{
    const qint64 grepe = leer.size();
    QString grootte;
    if (grepe < 1024) {
        grootte = brenvala::tr(QStringLiteral("%1 grepe"), QStringLiteral("%1 bytes")).arg(grepe);
    } else {
        static const char *const eenhede[] = {"KB", "MB", "GB", "TB"};
        // One decimal below 10, none from there on: 1536 bytes gives "1,5 KB" and 10485760 gives
        // "10 MB". The loop stops at TB, so larger sizes just get a larger number.
        double n = double(grepe) / 1024;
        int e = 0;
        while (n >= 1024 && e < 3) {
            n /= 1024;
            ++e;
        }
        grootte = QString::number(n, 'f', n < 10 ? 1 : 0).replace(u'.', u',') + u' ' + QLatin1String(eenhede[e]);
    }
    const QDateTime gewysig = leer.lastModified();
    if (!gewysig.isValid())
        return grootte;
    return grootte + QStringLiteral(" · ")
        + datumTeks(gewysig.toMSecsSinceEpoch(), QStringLiteral("d MMM yyyy, HH:mm"), Taalstaat::instance().huidige(),
                    std::nullopt);
}

LeerDialoog::LeerDialoog(QObject *parent) : QObject(parent), m_lys(this)
{
    connect(&m_wagter, &QFileSystemWatcher::directoryChanged, this, &LeerDialoog::herlees);
}

LeerDialoog *LeerDialoog::instance()
{
    static LeerDialoog *const dialoog = new LeerDialoog(nullptr); // lives for the whole process
    return dialoog;
}

LeerDialoog *LeerDialoog::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void LeerDialoog::kies(const LeerVraag &vraag, Antwoord klaar)
{
    // The old question must be answered before m_klaar is overwritten, or its callback would be
    // lost without ever running.
    if (m_klaar)
        antwoord(std::nullopt);
    m_vraag = vraag;
    m_klaar = std::move(klaar);
    m_vervang.clear();
    m_fout.clear();
    const QFileInfo voorstel(vraag.voorstel);
    // When saving, "/a/b.png" splits into the folder "/a" and the name "b.png"; when opening, the
    // suggestion is itself the folder.
    const QString gids = stoor() ? voorstel.absolutePath() : voorstel.absoluteFilePath();
    m_naam = stoor() ? voorstel.fileName() : QString();
    // A folder that is not there (or none) opens the home folder instead.
    m_gids = !vraag.voorstel.isEmpty() && QFileInfo(gids).isDir() ? QDir::cleanPath(gids) : QDir::homePath();
    lees();
    volg();
}

void LeerDialoog::staak()
{
    if (!m_klaar)
        return;
    m_klaar = nullptr;
    m_vervang.clear();
    // With m_klaar already empty, volg only takes the watch away.
    volg();
    emit veranderd();
}

// "/home/an" gives "/", "home", "an"; gaanNaDeel counts on the root being at index 0.
QStringList LeerDialoog::dele() const
{
    QStringList uit{QStringLiteral("/")};
    uit << m_gids.split(u'/', Qt::SkipEmptyParts);
    return uit;
}

bool LeerDialoog::kanAanvaar() const
{
    if (stoor())
        return !m_naam.trimmed().isEmpty();
    return m_gekies >= 0 && m_gekies < m_lys.rowCount();
}

void LeerDialoog::lees()
{
    m_lys.stel(inhoud().entryInfoList());
    m_gekies = -1;
    emit veranderd();
}

QDir LeerDialoog::inhoud() const
{
    QDir dir(m_gids);
    // AllDirs keeps folders listed whatever the name filters say, so the user can still walk
    // through them. Hidden entries stay out because QDir::Hidden is not set.
    dir.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::DirsFirst | QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    if (!m_vraag.patrone.isEmpty())
        dir.setNameFilters(m_vraag.patrone);
    return dir;
}

void LeerDialoog::herlees()
{
    if (!m_klaar)
        return;
    // Remembered by name, since the row number may shift when files come or go. If the file is
    // gone, indeksVan gives -1 and nothing is highlighted; the name field is left alone.
    const QString gemerk = m_gekies >= 0 && m_gekies < m_lys.rowCount() ? m_lys.ry(m_gekies).fileName() : QString();
    m_lys.werkBy(inhoud().entryInfoList());
    m_gekies = gemerk.isEmpty() ? -1 : m_lys.indeksVan(gemerk);
    emit veranderd();
}

void LeerDialoog::volg()
{
    if (!m_wagter.directories().isEmpty())
        (void)m_wagter.removePaths(m_wagter.directories());
    // A folder that cannot be watched (no inotify watch left) is still shown as read.
    if (m_klaar)
        (void)m_wagter.addPath(m_gids);
}

void LeerDialoog::gaanNa(const QString &gids)
{
    if (!m_klaar)
        return;
    const QFileInfo info(gids);
    // Listing a folder takes read permission and entering it takes execute permission. On failure
    // the old folder and its list stay.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        stelFout(
            brenvala::tr(QStringLiteral("Kan nie dié gids oopmaak nie."), QStringLiteral("Can't open that folder.")));
        return;
    }
    // Cleaning also drops a trailing slash, which gaanOp needs: the parent of "/a/b/" would come
    // out as "/a/b" again.
    m_gids = QDir::cleanPath(info.absoluteFilePath());
    m_fout.clear();
    lees();
    volg();
}

void LeerDialoog::gaanNaDeel(int deel)
{
    const QStringList d = dele();
    if (deel < 0 || deel >= d.size())
        return;
    // For "/", "home", "an", part 0 joins nothing and gives "/", part 1 gives "/home" and part 2
    // "/home/an".
    gaanNa(QLatin1Char('/') + d.mid(1, deel).join(u'/'));
}

void LeerDialoog::gaanOp()
{
    if (m_gids != QLatin1String("/"))
        gaanNa(QFileInfo(m_gids).absolutePath());
}

void LeerDialoog::merk(int ry)
{
    if (!m_klaar || ry < -1 || ry >= m_lys.rowCount())
        return;
    m_gekies = ry;
    // A folder row leaves the name field as it is, so a typed name survives browsing; -1 only
    // clears the highlight.
    if (ry >= 0 && stoor() && !m_lys.ry(ry).isDir())
        m_naam = m_lys.ry(ry).fileName();
    m_fout.clear();
    emit veranderd();
}

void LeerDialoog::aktiveer(int ry)
{
    if (!m_klaar || ry < 0 || ry >= m_lys.rowCount())
        return;
    const QFileInfo leer = m_lys.ry(ry);
    if (leer.isDir()) {
        gaanNa(leer.absoluteFilePath());
        return;
    }
    // When saving, this puts the file's name in m_naam, which aanvaar reads next; as the file is
    // there, that normally leads to the replace question.
    merk(ry);
    if (stoor())
        aanvaar();
    else
        antwoord(leer.absoluteFilePath());
}

void LeerDialoog::stelNaam(const QString &naam)
{
    if (naam == m_naam)
        return;
    m_naam = naam;
    m_fout.clear();
    emit veranderd();
}

void LeerDialoog::aanvaar()
{
    if (!m_klaar || !kanAanvaar())
        return;
    if (!stoor()) {
        const QFileInfo leer = m_lys.ry(m_gekies);
        if (leer.isDir())
            gaanNa(leer.absoluteFilePath());
        else
            antwoord(leer.absoluteFilePath());
        return;
    }
    // Only the name in the field counts, never a row the list happens to show; a name
    // without an extension that is no folder takes the suggested name's.
    const QString getik = m_naam.trimmed();
    // A relative name such as "sub/x.png" is resolved under m_gids, while an absolute path is
    // taken as typed.
    QFileInfo leer(QDir(m_gids).absoluteFilePath(getik));
    const QString soort = QFileInfo(m_vraag.voorstel).suffix();
    // With "x.png" suggested, "foto" and "foto." both become "foto.png", while "foto.jpg" stays as
    // it is.
    if (!leer.isDir() && !soort.isEmpty() && leer.suffix().isEmpty())
        leer.setFile(leer.absoluteFilePath() + (getik.endsWith(u'.') ? QString() : QStringLiteral(".")) + soort);
    if (leer.isDir()) {
        m_naam = QFileInfo(m_vraag.voorstel).fileName();
        gaanNa(leer.absoluteFilePath());
        return;
    }
    if (!QFileInfo(leer.absolutePath()).isDir()) {
        stelFout(
            brenvala::tr(QStringLiteral("Daardie gids bestaan nie."), QStringLiteral("That folder doesn't exist.")));
        return;
    }
    // exists() follows links and is false for a dangling one, so isSymLink is needed to ask before
    // that name is taken too.
    if (leer.exists() || leer.isSymLink()) {
        m_vervang = leer.absoluteFilePath();
        emit veranderd();
        return;
    }
    antwoord(leer.absoluteFilePath());
}

void LeerDialoog::kanselleer()
{
    antwoord(std::nullopt);
}

void LeerDialoog::vervangJa()
{
    if (m_vervang.isEmpty())
        return;
    // The path is passed by value, so antwoord can clear m_vervang without losing it.
    antwoord(m_vervang);
}

void LeerDialoog::vervangNee()
{
    if (m_vervang.isEmpty())
        return;
    m_vervang.clear();
    emit veranderd();
}

void LeerDialoog::stelFout(QString fout)
{
    m_fout = std::move(fout);
    emit veranderd();
}

void LeerDialoog::antwoord(std::optional<QString> pad)
{
    if (!m_klaar)
        return;
    // The callback is moved out and m_klaar emptied before it runs, so a second answer does
    // nothing. It runs last, with the dialog already closed, so it may call kies for a new
    // question without that one being wiped.
    Antwoord klaar = std::move(m_klaar);
    m_klaar = nullptr;
    m_vervang.clear();
    volg();
    emit veranderd();
    klaar(std::move(pad));
}

} // namespace brenvala::ui::deel
