#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/save_store.h"
#include "engine/store_notice.h"
#include "engine/store_pages.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Long enough to ride out a checkpoint, short enough that a store held by
// another program does not stall the start.
constexpr int kBusyTimeoutMs = 500;

constexpr std::string_view kNumber = "number";
constexpr std::string_view kString = "string";
constexpr std::string_view kBoolean = "boolean";

struct DbCloser {
  // close_v2 waits for statements that other users of db() still hold.
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// A finished statement must be reset so that it stops holding a read snapshot.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* s) : s_(s) {}
  ~ResetOnExit() { sqlite3_reset(s_); }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* s_;
};

std::string utf8(const fs::path& p) {
  const auto text = p.u8string();
  return {text.begin(), text.end()};
}

std::string columnText(sqlite3_stmt* s, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
  if (text == nullptr) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(s, col))};
}

struct Outcome {
  int code = SQLITE_OK;
  std::string text;  // the first column of the first row, or what went wrong
  bool ok() const { return code == SQLITE_OK; }
};

Outcome run(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  const StmtPtr stmt(raw);
  if (rc != SQLITE_OK) return {rc, sqlite3_errmsg(db)};
  Outcome out;
  bool first = true;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    if (first) out.text = columnText(stmt.get(), 0);
    first = false;
  }
  if (rc != SQLITE_DONE) return {rc, sqlite3_errmsg(db)};
  return out;
}

StmtPtr prepare(sqlite3* db, const char* sql, Outcome& failure) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  StmtPtr stmt(raw);
  if (rc != SQLITE_OK) failure = {rc, sqlite3_errmsg(db)};
  return stmt;
}

struct Connection {
  DbPtr db;  // first, so that the statements are finalized before it closes
  StmtPtr get, set, all;
  Outcome failure;
};

Outcome createTable(sqlite3* db) {
  return run(db,
             "CREATE TABLE IF NOT EXISTS store("
             "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)");
}

void prepareAll(Connection& c);

Connection connect(const fs::path& path, bool create) {
  Connection c;
  sqlite3* raw = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  const int rc = sqlite3_open_v2(utf8(path).c_str(), &raw, flags, nullptr);
  c.db.reset(raw);
  if (rc != SQLITE_OK) {
    c.failure = {rc, raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
    return c;
  }
  sqlite3* db = c.db.get();
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (sqlite3_db_readonly(db, "main") == 1) {
    c.failure = {SQLITE_READONLY, "the file is read-only"};
    return c;
  }
  // The first statement reads the header: this is where a foreign or locked
  // file shows itself.
  Outcome step = run(db, "PRAGMA journal_mode=WAL");
  if (step.ok() && step.text != "wal") step = {SQLITE_ERROR, "cannot use a WAL journal"};
  if (step.ok()) step = run(db, "PRAGMA synchronous=FULL");
  if (step.ok()) {
    step = run(db, "PRAGMA quick_check");
    if (step.ok() && step.text != "ok") {
      // The report spans lines; the notice is one line on the console.
      std::replace(step.text.begin(), step.text.end(), '\n', ' ');
      step = {SQLITE_CORRUPT, step.text};
    }
  }
  if (step.ok()) step = createTable(db);
  // Reading may be allowed while another program keeps the write lock.
  if (step.ok()) step = run(db, "BEGIN IMMEDIATE");
  if (step.ok()) step = run(db, "COMMIT");
  if (!step.ok()) {
    c.failure = step;
    return c;
  }
  prepareAll(c);
  return c;
}

void prepareAll(Connection& c) {
  sqlite3* db = c.db.get();
  c.get = prepare(db, "SELECT type, value FROM store WHERE key = ?1", c.failure);
  if (c.failure.ok()) {
    c.set = prepare(db,
                    "INSERT INTO store(key, type, value) VALUES(?1, ?2, ?3) "
                    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                    c.failure);
  }
  if (c.failure.ok()) {
    c.all = prepare(db, "SELECT key, type, value FROM store ORDER BY key", c.failure);
  }
}

// Percent-escapes what would end a file name inside an SQLite URI.
std::string uriPath(const fs::path& p) {
  std::string out;
  for (const char ch : utf8(p)) {
    if (ch == '%' || ch == '?' || ch == '#') {
      static const char* const kHex = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(ch);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += ch;
    }
  }
  return out;
}

// A store in memory: empty, or a copy of everything the file at `from`
// holds (every table, the leaderboard's too) when it can be read. Nothing
// is ever written to the file.
Connection inMemory(const fs::path* from) {
  Connection c;
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  c.db.reset(raw);
  if (rc != SQLITE_OK) {
    c.failure = {rc, raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
    return c;
  }
  if (from) {
    bool copied = false;
    // A read-only file in WAL mode may have no shared-memory file beside it
    // and no way to make one; then it is read as it lies.
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
      sqlite3* srcRaw = nullptr;
      const std::string uri = "file:" + uriPath(*from) + mode;
      rc = sqlite3_open_v2(uri.c_str(), &srcRaw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      const DbPtr src(srcRaw);
      if (rc != SQLITE_OK) continue;
      const Outcome check = run(src.get(), "PRAGMA quick_check");
      if (!check.ok() || check.text != "ok") continue;
      sqlite3_backup* b = sqlite3_backup_init(c.db.get(), "main", src.get(), "main");
      if (!b) continue;
      sqlite3_backup_step(b, -1);
      if (sqlite3_backup_finish(b) == SQLITE_OK) {
        copied = true;
        break;
      }
    }
    if (!copied) c.failure = {SQLITE_CANTOPEN, "it cannot be read"};
  }
  if (c.failure.ok()) {
    const Outcome table = createTable(c.db.get());
    if (!table.ok()) c.failure = table;
  }
  if (c.failure.ok()) prepareAll(c);
  return c;
}

// The file or its folder refuses writes (as opposed to a file that is
// damaged or locked, which is moved aside).
bool cannotWrite(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN ||
         primary == SQLITE_IOERR;
}

bool isLocked(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string reason(const Outcome& failure) {
  std::string what;
  switch (failure.code & 0xff) {
    case SQLITE_NOTADB:
      what = "it is not a database";
      break;
    case SQLITE_CORRUPT:
      what = "it is damaged";
      break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      what = "it is locked by another program";
      break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
      what = "it cannot be opened for writing";
      break;
    default:
      what = "it cannot be used";
      break;
  }
  // SQLite's own wording for the code would only repeat what.
  if (failure.text.empty() || failure.text == sqlite3_errstr(failure.code)) return what;
  return what + ": " + failure.text;
}

bool taken(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

fs::path withSuffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += std::string(suffix);
  return out;
}

// Moves the file and its journal files to a name nobody uses yet; nothing is
// deleted. The journals go first so that a fresh store at the old name can
// never pick up an old journal.
fs::path moveAside(const fs::path& path, std::string_view tag) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const std::string stamp =
      std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
  const std::string base = utf8(path.filename()) + "." + std::string(tag) + "-" + stamp;
  for (int n = 0;; ++n) {
    std::string name = base;
    if (n > 0) name.append("-").append(std::to_string(n));
    const fs::path target = path.parent_path() / fs::path(name);
    if (taken(target) || taken(withSuffix(target, "-wal")) || taken(withSuffix(target, "-shm"))) {
      continue;
    }
    for (std::string_view suffix : {"-wal", "-shm", ""}) {
      const fs::path from = withSuffix(path, suffix);
      if (!suffix.empty() && !taken(from)) continue;
      std::error_code ec;
      fs::rename(from, withSuffix(target, suffix), ec);
      if (ec) {
        throw std::runtime_error("The saved data " + utf8(path) +
                                 " cannot be used and could not be moved aside to " +
                                 utf8(withSuffix(target, suffix)) + ": " + ec.message());
      }
    }
    return target;
  }
}

[[noreturn]] void fail(sqlite3* db, std::string_view what, const std::string& key) {
  throw std::runtime_error(std::string(what) + " \"" + key + "\": " + sqlite3_errmsg(db));
}

std::optional<Value> decode(sqlite3_stmt* s, int typeCol, int valueCol) {
  const std::string type = columnText(s, typeCol);
  const int stored = sqlite3_column_type(s, valueCol);
  if (type == kBoolean) return Value{sqlite3_column_int64(s, valueCol) != 0};
  if (type == kString) return Value{columnText(s, valueCol)};
  // SQLite keeps NaN as NULL.
  if (type == kNumber) {
    if (stored == SQLITE_NULL) return Value{std::numeric_limits<double>::quiet_NaN()};
    return Value{sqlite3_column_double(s, valueCol)};
  }
  // Rows written by something else: go by what SQLite holds.
  if (stored == SQLITE_INTEGER || stored == SQLITE_FLOAT) {
    return Value{sqlite3_column_double(s, valueCol)};
  }
  if (stored == SQLITE_TEXT) return Value{columnText(s, valueCol)};
  return std::nullopt;
}

void bindText(sqlite3_stmt* s, int index, std::string_view text) {
  sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The player's words for what was wrong with the file.
std::string plainReason(const Outcome& failure) {
  switch (failure.code & 0xff) {
    case SQLITE_NOTADB:
      return "it is not a saved game";
    case SQLITE_EMPTY:
      return "it is empty";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "another program was using it";
    default:
      return "it is damaged";
  }
}

// Every row of the store that can still be read from the file, which is
// opened read-only and never changed. A damaged page costs only its own
// rows: the table is walked from both ends and then read row by row.
std::vector<std::pair<std::string, Value>> salvage(const fs::path& from) {
  std::vector<std::pair<std::string, Value>> out;
  sqlite3* raw = nullptr;
  const std::string uri = "file:" + uriPath(from) + "?mode=ro";
  const int rc =
      sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  const DbPtr db(raw);
  if (rc != SQLITE_OK) return out;
  std::vector<sqlite3_int64> rowids;
  for (const char* sql :
       {"SELECT rowid FROM store ORDER BY rowid", "SELECT rowid FROM store ORDER BY rowid DESC",
        "SELECT rowid FROM store INDEXED BY sqlite_autoindex_store_1"}) {
    Outcome ignored;
    const StmtPtr scan = prepare(db.get(), sql, ignored);
    if (!scan) continue;
    while (sqlite3_step(scan.get()) == SQLITE_ROW)
      rowids.push_back(sqlite3_column_int64(scan.get(), 0));
  }
  std::sort(rowids.begin(), rowids.end());
  rowids.erase(std::unique(rowids.begin(), rowids.end()), rowids.end());
  Outcome ignored;
  const StmtPtr row =
      prepare(db.get(), "SELECT key, type, value FROM store WHERE rowid = ?1", ignored);
  if (!row) return out;
  for (const sqlite3_int64 id : rowids) {
    const ResetOnExit reset(row.get());
    sqlite3_bind_int64(row.get(), 1, id);
    if (sqlite3_step(row.get()) != SQLITE_ROW) continue;
    if (sqlite3_column_type(row.get(), 0) != SQLITE_TEXT) continue;
    if (auto v = decode(row.get(), 1, 2)) out.emplace_back(columnText(row.get(), 0), std::move(*v));
  }
  return out;
}

bool zeroLength(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec) && fs::file_size(p, ec) == 0 && !ec;
}

}  // namespace

struct SqliteStore::Statements {
  StmtPtr get, set, all;
};

SqliteStore::SqliteStore(Token, sqlite3* db, std::unique_ptr<Statements> stmts, bool persistent)
    : db_(db), stmts_(std::move(stmts)), persistent_(persistent) {}

SqliteStore::~SqliteStore() {
  stmts_.reset();
  sqlite3_close_v2(db_);
}

namespace {

// Reads what it can from the moved file into the fresh store, and says so.
std::string keepWhatCanBeRead(SqliteStore& store, const Outcome& failure, const fs::path& moved) {
  Salvaged told;
  told.why = plainReason(failure);
  told.where = "The old file lies at " + utf8(moved) + ".";
  auto rows = salvage(moved);
  // SQLite stops at the first bad page of the table; the pages themselves
  // may still hold rows beyond it.
  for (auto& [key, value] : storeRowsOnPages(moved)) {
    const bool known =
        std::any_of(rows.begin(), rows.end(), [&key](const auto& row) { return row.first == key; });
    if (!known) rows.emplace_back(key, std::move(value));
  }
  if (rows.empty()) return salvageNotice(told);
  // One transaction: the rows come over whole or not at all.
  if (!run(store.db(), "BEGIN IMMEDIATE").ok()) return salvageNotice(told);
  try {
    for (const auto& [key, value] : rows) store.set(key, value, true);
  } catch (const std::runtime_error& e) {
    run(store.db(), "ROLLBACK");
    std::cerr << "store: what was read from " << utf8(moved) << " could not be kept: " << e.what()
              << "\n";
    return salvageNotice(told);
  }
  if (!run(store.db(), "COMMIT").ok()) {
    run(store.db(), "ROLLBACK");
    return salvageNotice(told);
  }
  told.kept = rows.size();
  for (const auto& [key, value] : rows) {
    if (key == "cs") {
      const double cs = toNumber(value, std::numeric_limits<double>::quiet_NaN());
      if (!std::isnan(cs)) told.balance = cs;
    }
  }
  return salvageNotice(told);
}

}  // namespace

SqliteStore::Opened SqliteStore::open(const fs::path& path) {
  auto build = [](Connection& c, bool persistent) {
    auto stmts = std::make_unique<Statements>(
        Statements{std::move(c.get), std::move(c.set), std::move(c.all)});
    return std::make_unique<SqliteStore>(Token{}, c.db.release(), std::move(stmts), persistent);
  };
  // Played in memory, never saved: a copy of the file when it can be read.
  auto unsaved = [&](const std::string& why, bool copyFile) -> Opened {
    Connection c = copyFile ? inMemory(&path) : inMemory(nullptr);
    std::string kept = "its progress will not be saved";
    if (!c.failure.ok()) {
      kept = "nothing could be read from it; a fresh store is played and will not be saved";
      c = inMemory(nullptr);
    }
    if (!c.failure.ok()) {
      throw std::runtime_error("Cannot make a store in memory (" + reason(c.failure) + ")");
    }
    return {build(c, false),
            "The saved data " + utf8(path) + " cannot be written (" + why + "); " + kept + "."};
  };
  if (path.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return unsaved("its folder cannot be made: " + ec.message(), false);
  }
  std::string notice;
  Outcome failure;
  fs::path moved;
  if (zeroLength(path)) {
    // SQLite would take it for a new database; the app never leaves one.
    failure = {SQLITE_EMPTY, "the file is empty"};
  } else if (taken(path)) {
    Connection existing = connect(path, false);
    if (existing.failure.ok()) return {build(existing, true), {}};
    failure = existing.failure;
  }  // closed before the file is moved
  if (!failure.ok()) {
    if (cannotWrite(failure.code)) return unsaved(reason(failure), true);
    try {
      moved = moveAside(path, isLocked(failure.code) ? "locked" : "damaged");
    } catch (const std::runtime_error& e) {
      // A folder that takes no changes: the file stays where it is.
      return unsaved(reason(failure) + "; " + e.what(), true);
    }
    notice = "The saved data " + utf8(path) + " could not be used (" + reason(failure) +
             "); it was moved to " + utf8(moved) + " and a fresh store was started.";
  }
  Connection fresh = connect(path, true);
  Opened o;
  if (fresh.failure.ok()) {
    o = {build(fresh, true), notice};
  } else {
    o = unsaved(reason(fresh.failure), false);
    if (!notice.empty()) o.notice = notice + " " + o.notice;
  }
  if (!moved.empty()) o.store->setStartNotice(keepWhatCanBeRead(*o.store, failure, moved));
  return o;
}

std::optional<Value> SqliteStore::get(const std::string& key) const {
  sqlite3_stmt* s = stmts_->get.get();
  const ResetOnExit reset(s);
  bindText(s, 1, key);
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) return decode(s, 0, 1);
  if (rc != SQLITE_DONE) fail(db_, "Cannot read", key);
  return std::nullopt;
}

void SqliteStore::set(const std::string& key, const Value& value, bool /*saveNow*/) {
  // Every write is its own committed transaction, so saveNow needs no extra work.
  sqlite3_stmt* s = stmts_->set.get();
  const ResetOnExit reset(s);
  bindText(s, 1, key);
  if (const auto* number = std::get_if<double>(&value)) {
    bindText(s, 2, kNumber);
    sqlite3_bind_double(s, 3, *number);
  } else if (const auto* flag = std::get_if<bool>(&value)) {
    bindText(s, 2, kBoolean);
    sqlite3_bind_int(s, 3, *flag ? 1 : 0);
  } else {
    bindText(s, 2, kString);
    bindText(s, 3, std::get<std::string>(value));
  }
  if (sqlite3_step(s) != SQLITE_DONE) fail(db_, "Cannot save", key);
}

std::vector<std::pair<std::string, Value>> SqliteStore::all() const {
  sqlite3_stmt* s = stmts_->all.get();
  const ResetOnExit reset(s);
  std::vector<std::pair<std::string, Value>> out;
  int rc = 0;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    if (auto v = decode(s, 1, 2)) out.emplace_back(columnText(s, 0), std::move(*v));
  }
  if (rc != SQLITE_DONE) fail(db_, "Cannot read", "all keys");
  return out;
}

}  // namespace engine
