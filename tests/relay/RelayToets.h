#pragma once

#include "RelayProses.h"

#include <httplib.h>
#include <sqlite3.h>

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace brenvala::test {

// Runs one SQL statement against the relay's data file, as a damaged or hostile relay
// store would look; the relay may be running (the file is in WAL mode).
inline void sql(const QString &leer, const std::string &opdrag)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(leer.toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    char *fout = nullptr;
    EXPECT_EQ(sqlite3_exec(db, opdrag.c_str(), nullptr, nullptr, &fout), SQLITE_OK) << (fout ? fout : "");
    sqlite3_free(fout);
    sqlite3_close(db);
}

inline std::unique_ptr<httplib::Client> kliënt(const relay::RelayProses &r)
{
    auto k = std::make_unique<httplib::Client>("127.0.0.1", r.poort());
    k->set_connection_timeout(5, 0);
    k->set_read_timeout(5, 0);
    return k;
}

} // namespace brenvala::test
