/*
 * Stores scores in a table inside the database that the runtime's store already has open. db()
 * fetches the connection anew for each call and makes sure the table exists, so nothing here keeps
 * a handle to a store that may be replaced. When it returns null, add and best both turn to the
 * in-memory fallback_, so they still agree with each other.
 */
#include "services/score_stores.h"

#include <sqlite3.h>

#include <iostream>

#include "engine/runtime.h"

namespace services {

namespace {

// Owns one prepared statement and finalizes it on every way out. After a failed prepare, already
// logged, s is null: users must test it before binding, while finalizing null does nothing.
struct Statement {
  sqlite3_stmt* s = nullptr;
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
      std::cerr << "leaderboard: " << sqlite3_errmsg(db) << "\n";
      s = nullptr;
    }
  }
  ~Statement() { sqlite3_finalize(s); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
};

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS leaderboard_scores ("
    "board TEXT NOT NULL, value REAL NOT NULL, posted INTEGER NOT NULL)";

}  // namespace

std::unique_ptr<ScoreStore> makeScoreStore(engine::Runtime& rt) {
  return std::make_unique<SqliteScoreStore>(rt);
}

sqlite3* SqliteScoreStore::db() const {
  auto* store = dynamic_cast<engine::SqliteStore*>(&rt_.store());
  // Null also results when the table cannot be created, not just for another kind of store.
  if (!store) return nullptr;
  sqlite3* db = store->db();
  // Cheap once the table exists, and right after the store was replaced.
  if (sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::cerr << "leaderboard: " << sqlite3_errmsg(db) << "\n";
    return nullptr;
  }
  return db;
}

void SqliteScoreStore::add(const std::string& board, const ScoreEntry& e) {
  sqlite3* d = db();
  if (!d) return fallback_.add(board, e);
  // The duplicate test is part of the insert, so a repeated value adds no row, keeps the first
  // time and still ends in SQLITE_DONE.
  Statement ins(d,
                "INSERT INTO leaderboard_scores (board, value, posted) SELECT ?1, ?2, ?3 "
                "WHERE NOT EXISTS (SELECT 1 FROM leaderboard_scores WHERE board = ?1 AND "
                "value = ?2)");
  if (!ins.s) return;
  sqlite3_bind_text(ins.s, 1, board.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_double(ins.s, 2, e.value);
  sqlite3_bind_int64(ins.s, 3, e.time);
  if (sqlite3_step(ins.s) != SQLITE_DONE) {
    std::cerr << "leaderboard: " << sqlite3_errmsg(d) << "\n";
    return;
  }
  // The inner query picks the rows to keep, in the same order best() uses. With 101 rows on the
  // board exactly one is deleted; up to 100, none.
  Statement trim(d,
                 "DELETE FROM leaderboard_scores WHERE board = ?1 AND rowid NOT IN (SELECT rowid "
                 "FROM leaderboard_scores WHERE board = ?1 ORDER BY value DESC, posted ASC "
                 "LIMIT ?2)");
  if (!trim.s) return;
  sqlite3_bind_text(trim.s, 1, board.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(trim.s, 2, kMaxEntries);
  sqlite3_step(trim.s);
}

std::vector<ScoreEntry> SqliteScoreStore::best(const std::string& board, int limit) const {
  sqlite3* d = db();
  if (!d) return fallback_.best(board, limit);
  Statement q(d,
              "SELECT value, posted FROM leaderboard_scores WHERE board = ?1 "
              "ORDER BY value DESC, posted ASC LIMIT ?2");
  std::vector<ScoreEntry> out;
  if (!q.s) return out;
  sqlite3_bind_text(q.s, 1, board.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(q.s, 2, limit);
  while (sqlite3_step(q.s) == SQLITE_ROW) {
    out.push_back({sqlite3_column_double(q.s, 0), sqlite3_column_int64(q.s, 1)});
  }
  return out;
}

}  // namespace services
