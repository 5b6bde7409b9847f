#pragma once

#include <QString>

namespace brenvala::test {

// A full disk as SQLite meets it, for the files under one folder: while it is full every
// write SQLite makes there fails with SQLITE_FULL, as it does when the kernel answers
// ENOSPC; reading, shrinking and syncing go on. Made the default file system of SQLite
// while it lives (one at a time).
class VolSkyf
{
public:
    explicit VolSkyf(const QString &gids);
    ~VolSkyf();
    VolSkyf(const VolSkyf &) = delete;
    VolSkyf &operator=(const VolSkyf &) = delete;

    void setVol(bool vol);
    // Writes refused since it was made.
    int geweier() const;
};

} // namespace brenvala::test
