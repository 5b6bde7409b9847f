#pragma once

#include "RelayProses.h"

#include "core/lewendig/TafelSleutels.h"
#include "core/platform/VeiligeGrepe.h"
#include "core/split/B64.h"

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
    sqlite3_busy_timeout(db, 60000);
    char *fout = nullptr;
    EXPECT_EQ(sqlite3_exec(db, opdrag.c_str(), nullptr, nullptr, &fout), SQLITE_OK) << (fout ? fout : "");
    sqlite3_free(fout);
    sqlite3_close(db);
}

// A fresh host and member token pair, the table id they give, and the paths and headers of it.
struct Tokens {
    std::string gasheer = B64::encode(veiligeGrepe(32)).toStdString();
    std::string lid = B64::encode(veiligeGrepe(32)).toStdString();
    std::string id = TafelSleutels::idVir(QString::fromStdString(gasheer)).toStdString();
    std::string pad() const { return "/api/v1/tafel/" + id; }
    std::string boodskappe() const { return pad() + "/boodskappe"; }
    httplib::Headers lidKop() const { return {{"X-Brenvala-Lid", lid}}; }
    httplib::Headers albei() const { return {{"X-Brenvala-Lid", lid}, {"X-Brenvala-Gasheer", gasheer}}; }
};

// The reply's status, 0 where no reply came.
inline int status(const httplib::Result &r)
{
    return r ? r->status : 0;
}

inline std::unique_ptr<httplib::Client> kliënt(const relay::RelayProses &r)
{
    auto k = std::make_unique<httplib::Client>("127.0.0.1", r.poort());
    // Only a relay that hangs runs past these.
    k->set_connection_timeout(60, 0);
    k->set_read_timeout(60, 0);
    return k;
}

} // namespace brenvala::test
