/*
 * Wraps SQLite's default VFS in a copy whose files are opened by maakOop. An opened file carries
 * the real file behind it, and its methods pass calls on, except that writes and size hints for
 * files under the chosen folder are refused while the full flag is up. The constructor fills the
 * shared globals and registers the copy as default; the destructor puts the real one back, so
 * connections have to be closed before it runs.
 */
#include "VolSkyf.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>

namespace brenvala::test {

namespace {

sqlite3_vfs *g_binne = nullptr;
sqlite3_vfs g_vfs{};
QByteArray g_gids;
// Files are used on many threads, so the flag and the count are atomic.
std::atomic<bool> g_vol = false;
std::atomic<int> g_geweier = 0;

// Our file, with the real one's memory right after it.
struct Leer {
    // Must stay the first member: SQLite hands back a sqlite3_file pointer, which is cast to Leer.
    sqlite3_file basis;
    sqlite3_file *binne;
    bool bewaak;
};

sqlite3_file *binne(sqlite3_file *f)
{
    return reinterpret_cast<Leer *>(f)->binne;
}

int sluit(sqlite3_file *f)
{
    return binne(f)->pMethods->xClose(binne(f));
}
int lees(sqlite3_file *f, void *data, int n, sqlite3_int64 plek)
{
    return binne(f)->pMethods->xRead(binne(f), data, n, plek);
}
int skryf(sqlite3_file *f, const void *data, int n, sqlite3_int64 plek)
{
    if (reinterpret_cast<Leer *>(f)->bewaak && g_vol) {
        ++g_geweier;
        return SQLITE_FULL;
    }
    return binne(f)->pMethods->xWrite(binne(f), data, n, plek);
}
int kort(sqlite3_file *f, sqlite3_int64 n)
{
    return binne(f)->pMethods->xTruncate(binne(f), n);
}
int sinkroniseer(sqlite3_file *f, int vlae)
{
    return binne(f)->pMethods->xSync(binne(f), vlae);
}
int grootte(sqlite3_file *f, sqlite3_int64 *n)
{
    return binne(f)->pMethods->xFileSize(binne(f), n);
}
int slot(sqlite3_file *f, int n)
{
    return binne(f)->pMethods->xLock(binne(f), n);
}
int ontsluit(sqlite3_file *f, int n)
{
    return binne(f)->pMethods->xUnlock(binne(f), n);
}
int gereserveer(sqlite3_file *f, int *n)
{
    return binne(f)->pMethods->xCheckReservedLock(binne(f), n);
}
int beheer(sqlite3_file *f, int op, void *arg)
{
    // Growing a file ahead of its writes is a write too.
    if (op == SQLITE_FCNTL_SIZE_HINT && reinterpret_cast<Leer *>(f)->bewaak && g_vol) {
        ++g_geweier;
        return SQLITE_FULL;
    }
    return binne(f)->pMethods->xFileControl(binne(f), op, arg);
}
int sektor(sqlite3_file *f)
{
    return binne(f)->pMethods->xSectorSize(binne(f));
}
int eienskappe(sqlite3_file *f)
{
    return binne(f)->pMethods->xDeviceCharacteristics(binne(f));
}
int shmKaart(sqlite3_file *f, int i, int n, int brei, void volatile **p)
{
    return binne(f)->pMethods->xShmMap(binne(f), i, n, brei, p);
}
int shmSlot(sqlite3_file *f, int plek, int n, int vlae)
{
    return binne(f)->pMethods->xShmLock(binne(f), plek, n, vlae);
}
void shmGrens(sqlite3_file *f)
{
    binne(f)->pMethods->xShmBarrier(binne(f));
}
int shmWeg(sqlite3_file *f, int vee)
{
    return binne(f)->pMethods->xShmUnmap(binne(f), vee);
}
int haal(sqlite3_file *f, sqlite3_int64 plek, int n, void **p)
{
    return binne(f)->pMethods->xFetch(binne(f), plek, n, p);
}
int laatGaan(sqlite3_file *f, sqlite3_int64 plek, void *p)
{
    return binne(f)->pMethods->xUnfetch(binne(f), plek, p);
}

// One table per interface version, filled before any file opens: files open on many threads.
sqlite3_io_methods g_metodes[4]{};

int maakOop(sqlite3_vfs *, sqlite3_filename naam, sqlite3_file *f, int vlae, int *uit)
{
    auto *leer = reinterpret_cast<Leer *>(f);
    leer->binne = reinterpret_cast<sqlite3_file *>(leer + 1);
    // SQLite may pass a null name for a temporary file, which is then not guarded. A journal or
    // WAL file beside a database shares its prefix and is guarded too.
    leer->bewaak = naam && std::strncmp(naam, g_gids.constData(), static_cast<size_t>(g_gids.size())) == 0;
    leer->basis.pMethods = nullptr;
    const int kode = g_binne->xOpen(g_binne, naam, leer->binne, vlae, uit);
    // SQLite calls xClose even after a failed open if pMethods is set, so it is set exactly when
    // the real open set its own. The table's version follows the real file's, because SQLite calls
    // the newer methods only when iVersion promises them.
    if (leer->binne->pMethods)
        leer->basis.pMethods = &g_metodes[std::clamp(leer->binne->pMethods->iVersion, 1, 3)];
    return kode;
}

} // namespace

VolSkyf::VolSkyf(const QString &gids)
{
    // Thrown before any global changes, so the living one keeps working.
    if (g_binne)
        throw std::logic_error("one full disk at a time");
    g_binne = sqlite3_vfs_find(nullptr);
    // The closing slash keeps a sibling out: with /tmp/a/ the file /tmp/ab/x.db does not match.
    g_gids = QFile::encodeName(QDir(gids).absolutePath()) + '/';
    g_vol = false;
    g_geweier = 0;
    for (int weergawe = 1; weergawe <= 3; ++weergawe)
        g_metodes[weergawe] = sqlite3_io_methods{
            weergawe, sluit,  lees,       skryf,    kort,    sinkroniseer, grootte, slot, ontsluit, gereserveer,
            beheer,   sektor, eienskappe, shmKaart, shmSlot, shmGrens,     shmWeg,  haal, laatGaan};
    g_vfs = *g_binne;
    g_vfs.zName = "brenvala-vol";
    g_vfs.pNext = nullptr;
    // SQLite allocates this many bytes per file, enough for Leer and the real file behind it.
    g_vfs.szOsFile = static_cast<int>(sizeof(Leer)) + g_binne->szOsFile;
    g_vfs.xOpen = maakOop;
    sqlite3_vfs_register(&g_vfs, 1);
}

VolSkyf::~VolSkyf()
{
    sqlite3_vfs_unregister(&g_vfs);
    sqlite3_vfs_register(g_binne, 1);
    g_binne = nullptr;
}

void VolSkyf::setVol(bool vol)
{
    g_vol = vol;
}

int VolSkyf::geweier() const
{
    return g_geweier;
}

} // namespace brenvala::test
