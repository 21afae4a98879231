#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// SQLite's connection type, declared here at global scope so that db() hands
// out the very type the SQLite API takes.
struct sqlite3;

namespace engine {

// A stored value keeps its type: numbers, strings and booleans come back as
// they were written.
using Value = std::variant<double, std::string, bool>;

class SaveStore {
 public:
  virtual ~SaveStore() = default;
  virtual std::optional<Value> get(const std::string& key) const = 0;
  // With saveNow the write is committed before this returns. Every caller in
  // the app passes true. A write that cannot be made throws std::runtime_error
  // and leaves the stored value as it was.
  virtual void set(const std::string& key, const Value& value, bool saveNow = true) = 0;
  // Every key in key order (automation and tests).
  virtual std::vector<std::pair<std::string, Value>> all() const = 0;
  // Whether writes reach the device; false for a store played in memory
  // because its file or folder cannot be written.
  virtual bool persistent() const { return true; }

  // Set when opening had to start a fresh store over saved data that could
  // not be used: what the player is told once, on screen, at the start.
  const std::string& startNotice() const { return startNotice_; }
  void setStartNotice(std::string text) { startNotice_ = std::move(text); }

 private:
  std::string startNotice_;
};

// The callers' conversion to a number: a number as it is, a numeric text by
// its value ("1" is 1), true as 1, false as 0, anything else as fallback.
double toNumber(const std::optional<Value>& v, double fallback = 0);
inline double getNumber(const SaveStore& s, const std::string& key, double fallback = 0) {
  return toNumber(s.get(key), fallback);
}

class MemoryStore final : public SaveStore {
 public:
  std::optional<Value> get(const std::string& key) const override;
  void set(const std::string& key, const Value& value, bool saveNow = true) override;
  std::vector<std::pair<std::string, Value>> all() const override;
  int writes = 0;

 private:
  std::map<std::string, Value> values_;
};

// SQLite: one table of key, type and value, WAL journal.
class SqliteStore final : public SaveStore {
 public:
  struct Opened {
    std::unique_ptr<SqliteStore> store;
    // Set when the file could not be used as it is: what was wrong and what
    // was done (where a moved file now lies). The app prints it on the console.
    std::string notice;
  };
  // Opens (or creates) the store at path. A file that is not a database, is
  // damaged or is locked is renamed beside itself and a fresh store is made.
  // Where the file or its folder cannot be written, what can be read of it
  // is played in memory (a fresh store when nothing can be read), the file
  // left as it is; persistent() then says so.
  static Opened open(const std::filesystem::path& path);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  std::optional<Value> get(const std::string& key) const override;
  void set(const std::string& key, const Value& value, bool saveNow = true) override;
  std::vector<std::pair<std::string, Value>> all() const override;
  bool persistent() const override { return persistent_; }

  // The open connection, for services that keep tables of their own in the
  // same database (the local leaderboard).
  sqlite3* db() const { return db_; }

 private:
  struct Statements;
  // Only open() can name this, so only open() can build a store.
  struct Token {
    explicit Token() = default;
  };

 public:
  // Takes ownership of db and its prepared statements.
  SqliteStore(Token, sqlite3* db, std::unique_ptr<Statements> stmts, bool persistent = true);

 private:
  sqlite3* db_;
  std::unique_ptr<Statements> stmts_;
  bool persistent_;
};

}  // namespace engine
