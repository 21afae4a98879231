/*
 * Checks the saved values' store on real SQLite files in a temporary folder, together with the
 * in-memory store and the reading of values as numbers. Tests write through one store, close it
 * and open another on the same path, so what they read has been through the file. Files that are
 * damaged, locked or write-protected are prepared before the open, which must still give a usable
 * store and a notice telling what happened. Byte copies taken before the open show whether the old
 * file was left as it was.
 */
#include "engine/save_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, without an error.
std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file but makes no folders, so the parent must exist. The stream closes on
// return, before a store can open the file.
void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A raw second connection, standing in for another program using the file.
struct OtherConnection {
  explicit OtherConnection(const fs::path& p) { sqlite3_open(p.c_str(), &db); }
  // Closing rolls back a transaction still open, which also gives up its locks.
  ~OtherConnection() { sqlite3_close(db); }
  OtherConnection(const OtherConnection&) = delete;
  OtherConnection& operator=(const OtherConnection&) = delete;
  // Runs the statements in turn and stops at the first that fails, whose code it returns.
  int exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
  sqlite3* db = nullptr;
};

// Gives each test a folder of its own. The "data" folder inside it is not made here, so a first
// open has to create it.
class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "savestore-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    path_ = dir_ / "data" / "casino.db";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // For files that should open without trouble: any notice fails the test, but the store is still
  // handed back.
  std::unique_ptr<SqliteStore> openClean() {
    auto opened = SqliteStore::open(path_);
    EXPECT_EQ(opened.notice, "");
    return std::move(opened.store);
  }

  // The files moved aside: their names, journals (which follow their file)
  // left out.
  std::vector<fs::path> movedAside() const {
    std::vector<fs::path> out;
    std::vector<std::string> journals;
    for (const auto& e : fs::directory_iterator(path_.parent_path())) {
      const std::string name = e.path().filename().string();
      if (name.ends_with("-wal") || name.ends_with("-shm")) {
        // Both endings are four characters long, so "casino.db-wal" gives its owner "casino.db".
        journals.push_back(name.substr(0, name.size() - 4));
      } else if (name != "casino.db") {
        out.push_back(e.path());
      }
    }
    // Checked after the walk because a folder is listed in no fixed order, and a journal may come
    // before its file.
    for (const auto& owner : journals) {
      const bool paired = owner == "casino.db" || (out.size() == 1 && out[0].filename() == owner);
      EXPECT_TRUE(paired) << "a journal without its file: " << owner;
    }
    return out;
  }

  fs::path dir_;
  fs::path path_;
};

TEST_F(SaveStoreTest, ValuesKeepTheirTypeAcrossReopen) {
  // Keep this sorted by key, since it is compared whole with all(). The quotes in one key and its
  // value would break SQL pasted together from strings.
  const std::vector<std::pair<std::string, Value>> written = {
      {"", Value{std::string("empty key")}},
      {"bet", Value{0.0}},
      {"cs", Value{62.5}},
      {"dailyApp", Value{std::string(R"({"name":"Keno","url":"https://x"})")}},
      {"highscore", Value{-1e15}},
      {"k'; DROP TABLE store; --", Value{std::string("it's \"quoted\"")}},
      {"numeric text", Value{std::string("1")}},
      {"preInstalled", Value{false}},
      {"sounds", Value{true}},
      {"tempApp", Value{std::string("")}},
  };
  {
    // The block closes this store before the file is opened again.
    auto store = openClean();
    store->set("cs", Value{5000.0});
    store->set("sounds", Value{1.0});  // overwritten with another type below
    for (const auto& [key, value] : written) store->set(key, value);
  }
  auto store = openClean();
  for (const auto& [key, value] : written) {
    // Values compare by type as well as content, so the text "1" would not pass for the number 1.
    EXPECT_EQ(store->get(key), std::optional<Value>(value)) << key;
  }
  EXPECT_EQ(store->get("win"), std::nullopt);
  EXPECT_EQ(store->all(), written);  // key order
}

TEST(MemoryStoreTest, StoresTypedValuesAndCountsWrites) {
  MemoryStore store;
  EXPECT_EQ(store.get("cs"), std::nullopt);
  store.set("cs", Value{62.5});
  store.set("preInstalled", Value{false});
  store.set("cs", Value{std::string("70")});
  // Each set counts, also one that overwrites: three writes for two keys.
  EXPECT_EQ(store.writes, 3);
  const std::vector<std::pair<std::string, Value>> expected = {{"cs", Value{std::string("70")}},
                                                               {"preInstalled", Value{false}}};
  EXPECT_EQ(store.all(), expected);
  EXPECT_EQ(getNumber(store, "cs"), 70);
}

TEST(ToNumberTest, ConvertsLikeTheCallersExpect) {
  struct Case {
    std::optional<Value> in;
    double expected;
  };
  // No case converts to -7 by itself, so a fallback cannot be mistaken for a number that was read.
  const double fb = -7;
  // The whole text must be one decimal number, with white space allowed around it. Hex, "inf",
  // "nan" and an overflowing "1e999" are listed because strtod alone would take them.
  const std::vector<Case> cases = {
      {std::nullopt, fb},
      {Value{62.5}, 62.5},
      {Value{true}, 1},
      {Value{false}, 0},
      {Value{std::string("1")}, 1},
      {Value{std::string(" 2.5 ")}, 2.5},
      {Value{std::string("\t-4\n")}, -4},
      {Value{std::string("+3")}, 3},
      {Value{std::string(".5")}, 0.5},
      {Value{std::string("1e3")}, 1000},
      {Value{std::string("abc")}, fb},
      {Value{std::string("")}, fb},
      {Value{std::string("   ")}, fb},
      {Value{std::string("12abc")}, fb},
      {Value{std::string("1 2")}, fb},
      {Value{std::string("-")}, fb},
      {Value{std::string("0x10")}, fb},
      {Value{std::string("inf")}, fb},
      {Value{std::string("nan")}, fb},
      {Value{std::string("1e999")}, fb},
  };
  for (const auto& c : cases) {
    const std::string shown =
        c.in ? std::visit([](const auto& v) { return ::testing::PrintToString(v); }, *c.in)
             : "nothing";
    EXPECT_EQ(toNumber(c.in, fb), c.expected) << shown;
  }
}

struct Spoiler {
  // Becomes part of the test's name, where GoogleTest takes no spaces or punctuation.
  const char* name;
  // Leaves the file at path unusable; what it returns must stay alive while
  // the store opens (a lock holder).
  std::function<std::shared_ptr<void>(const fs::path&)> spoil;
  // Whether some of fillStore's rows can still be read from it.
  bool salvageable = false;
};

// GoogleTest finds this by its argument's type; without it a parameter would be printed as raw
// bytes.
void PrintTo(const Spoiler& s, std::ostream* os) {
  *os << s.name;
}

class UnusableStoreTest : public SaveStoreTest, public ::testing::WithParamInterface<Spoiler> {};

// Each value follows from its key, so a reader can check any row alone: key27 holds 200 times 'b',
// as 27 % 26 is 1. At 60000 bytes of values the rows spread over many pages, and damage to some
// leaves others readable.
void fillStore(const fs::path& p) {
  auto store = SqliteStore::open(p).store;
  for (int i = 0; i < 300; ++i) {
    store->set("key" + std::to_string(i), Value{std::string(200, static_cast<char>('a' + i % 26))});
  }
}

TEST_P(UnusableStoreTest, IsMovedAsideIntactAndAFreshStoreStarts) {
  // The spoilers write the file directly, before any store has made the folder.
  fs::create_directories(path_.parent_path());
  const auto holder = GetParam().spoil(path_);
  // Taken after the spoiling and before the open, so a difference later can only come from
  // opening.
  const std::string before = readBytes(path_);

  auto opened = SqliteStore::open(path_);

  ASSERT_NE(opened.store, nullptr);
  const auto moved = movedAside();
  ASSERT_EQ(moved.size(), 1u) << opened.notice;
  EXPECT_EQ(readBytes(moved[0]), before) << "the old file is only read";
  EXPECT_NE(opened.notice.find(moved[0].string()), std::string::npos) << opened.notice;
  // What could be read came over as it was; the player is told how much.
  const auto kept = opened.store->all();
  for (const auto& [key, value] : kept) {
    // Guards the number parsing below, and also catches the row 'x' that the locking connection
    // inserts but never commits.
    ASSERT_TRUE(key.starts_with("key")) << key;
    const int i = std::stoi(key.substr(3));
    EXPECT_EQ(value, Value{std::string(200, static_cast<char>('a' + i % 26))}) << key;
  }
  const std::string& told = opened.store->startNotice();
  EXPECT_NE(told.find("The old file lies at " + moved[0].string() + "."), std::string::npos)
      << told;
  // How many rows survive depends on where the damage fell, so the count is only bounded, while
  // the notice must name it exactly.
  if (GetParam().salvageable) {
    EXPECT_GT(kept.size(), 0u);
    EXPECT_LE(kept.size(), 300u);
    EXPECT_NE(told.find("Kept from it: " + std::to_string(kept.size()) + " saved values; "),
              std::string::npos)
        << told;
  } else {
    EXPECT_TRUE(kept.empty());
    EXPECT_NE(told.find("Nothing could be read from it"), std::string::npos) << told;
  }
  // The fresh store must also take new values, not just hand out the old ones.
  opened.store->set("cs", Value{5000.0});
  EXPECT_EQ(opened.store->get("cs"), std::optional<Value>(Value{5000.0}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableStoreTest,
    ::testing::Values(Spoiler{"Garbage",
                              [](const fs::path& p) {
                                std::string junk;
                                // A fixed pattern keeps the run repeatable: 11, 48, 85 and so on.
                                // As 37 is odd, it passes through all 256 byte values.
                                for (int i = 0; i < 5000; ++i)
                                  junk += static_cast<char>((i * 37 + 11) % 256);
                                writeBytes(p, junk);
                                return std::shared_ptr<void>();
                              }},
                      Spoiler{"Truncated",
                              [](const fs::path& p) {
                                fillStore(p);
                                // The first page with the header survives, while the pages in the
                                // second half are gone.
                                fs::resize_file(p, fs::file_size(p) / 2);
                                return std::shared_ptr<void>();
                              },
                              true},
                      Spoiler{"PageOverwritten",
                              [](const fs::path& p) {
                                fillStore(p);
                                // The header stays valid: only a check of the pages finds this.
                                std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
                                // With pages of 4096 bytes this is byte 12388, 100 bytes into the
                                // fourth page.
                                f.seekp(3 * 4096 + 100);
                                f << std::string(600, '\x5a');
                                return std::shared_ptr<void>();
                              },
                              true},
                      Spoiler{"ZeroLength",
                              [](const fs::path& p) {
                                // SQLite would open it as a new database.
                                writeBytes(p, "");
                                return std::shared_ptr<void>();
                              }},
                      Spoiler{"LockedByAnotherConnection",
                              [](const fs::path& p) {
                                fillStore(p);
                                // Returned as the holder, so the connection and its open
                                // transaction last until the test ends.
                                auto other = std::make_shared<OtherConnection>(p);
                                EXPECT_EQ(
                                    other->exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                                                "INSERT INTO store VALUES('x', 'number', 1);"),
                                    SQLITE_OK);
                                return std::shared_ptr<void>(other);
                              },
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

// Files and folders that refuse every change while the test holds it: by
// their permissions, or for root (whom permissions do not stop) by the
// file system's immutable flag.
class Unwritable {
 public:
  // The last path must be a folder, because the probe is created in it; the list must not be
  // empty.
  explicit Unwritable(std::vector<fs::path> paths) : paths_(std::move(paths)) {
    for (const auto& p : paths_) set(p, true);
    std::ofstream probe(paths_.back() / "probe");
    // Failing to create the probe is the proof that the lock works.
    held_ = !probe;
  }
  ~Unwritable() {
    for (auto it = paths_.rbegin(); it != paths_.rend(); ++it) set(*it, false);
  }
  // A copy would give write access back when it went, while the first still counted on the lock.
  Unwritable(const Unwritable&) = delete;
  Unwritable& operator=(const Unwritable&) = delete;
  // Whether this machine lets the test take write access away at all.
  bool held() const { return held_; }

 private:
  static void set(const fs::path& p, bool locked) {
    // Neither way reports a failure from here; the constructor's probe decides whether the lock
    // took hold. Read access is left alone in both.
    if (geteuid() == 0) {
      const std::string cmd =
          std::string("chattr ") + (locked ? "+i" : "-i") + " '" + p.string() + "' 2>/dev/null";
      (void)std::system(cmd.c_str());
    } else {
      std::error_code ec;
      fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      locked ? fs::perm_options::remove : fs::perm_options::add, ec);
    }
  }
  std::vector<fs::path> paths_;
  bool held_ = false;
};

TEST_F(SaveStoreTest, AReadOnlyStoreIsPlayedInMemoryAndLeftInPlace) {
  {
    // Closed before the bytes are read, so no connection of this test can change the file after
    // that.
    auto store = openClean();
    store->set("cs", Value{1234.0});
    store->set("sounds", Value{0.0});
  }
  const std::string before = readBytes(path_);
  // Optional so that the lock can be lifted in the middle of the test, before the final reopening.
  std::optional<Unwritable> lock;
  lock.emplace(std::vector<fs::path>{path_, path_.parent_path()});
  if (!lock->held()) GTEST_SKIP() << "write access cannot be taken away here";

  auto opened = SqliteStore::open(path_);
  ASSERT_NE(opened.store, nullptr);
  EXPECT_FALSE(opened.store->persistent());
  EXPECT_NE(opened.notice.find("cannot be written"), std::string::npos) << opened.notice;
  // What was saved is played, and takes writes while the game runs.
  EXPECT_EQ(opened.store->get("cs"), std::optional<Value>(Value{1234.0}));
  // A stored zero must come back as a value, not as nothing.
  EXPECT_EQ(opened.store->get("sounds"), std::optional<Value>(Value{0.0}));
  opened.store->set("cs", Value{1200.0});
  EXPECT_EQ(opened.store->get("cs"), std::optional<Value>(Value{1200.0}));
  // The store goes first, while the lock still holds, so whatever closing does is covered by the
  // checks below.
  opened.store.reset();
  lock.reset();
  EXPECT_TRUE(movedAside().empty());
  EXPECT_EQ(readBytes(path_), before);
  // With write access back the same file opens as a lasting store again, so playing in memory did
  // it no harm.
  EXPECT_TRUE(SqliteStore::open(path_).store->persistent());
}

TEST_F(SaveStoreTest, AStoreThatCannotBeReadOrMadeIsStartedFreshInMemory) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& dataDir, const fs::path& file)> make;
  };
  for (const Case& c :
       {Case{"a file where the folder should be",
             [](const fs::path&dataDir, const fs::path&) {
               writeBytes(dataDir, "a file where the folder should be");
             }},
        Case{"a damaged file in a folder that takes no changes",
             [](const fs::path&dataDir, const fs::path&file) {
               fs::create_directories(dataDir);
               writeBytes(file, std::string(5000, '\x5a'));
             }},
        Case{"an empty folder that takes no changes",
             [](const fs::path&dataDir, const fs::path&) { fs::create_directories(dataDir); }}}) {
    SCOPED_TRACE(c.what);
    const fs::path dataDir = path_.parent_path();
    // Each case starts from no folder at all, whatever the one before left.
    fs::remove_all(dataDir);
    c.make(dataDir, path_);
    std::optional<Unwritable> lock;
    // In the first case the path is a plain file, which is obstacle enough, so nothing is locked.
    if (fs::is_directory(dataDir)) {
      std::vector<fs::path> paths;
      // The file goes in ahead of the folder, as Unwritable probes the last path.
      if (fs::exists(path_)) paths.push_back(path_);
      paths.push_back(dataDir);
      lock.emplace(paths);
      // Skipping returns from the whole test, so the remaining cases are not run either.
      if (!lock->held()) GTEST_SKIP() << "write access cannot be taken away here";
    }
    // Picks whichever path is a file in this case: the store's own, or the one standing in the
    // folder's place.
    const std::string before = fs::is_regular_file(path_)     ? readBytes(path_)
                               : fs::is_regular_file(dataDir) ? readBytes(dataDir)
                                                              : "";

    auto opened = SqliteStore::open(path_);
    ASSERT_NE(opened.store, nullptr);
    EXPECT_FALSE(opened.store->persistent());
    EXPECT_FALSE(opened.notice.empty());
    EXPECT_TRUE(opened.store->all().empty());
    opened.store->set("cs", Value{5000.0});
    EXPECT_EQ(opened.store->get("cs"), std::optional<Value>(Value{5000.0}));
    opened.store.reset();
    lock.reset();
    // Nothing was moved, changed or made.
    if (fs::is_regular_file(dataDir)) {
      EXPECT_EQ(readBytes(dataDir), before);
    } else {
      // movedAside lists the folder, so it can be asked only when there is one.
      EXPECT_TRUE(movedAside().empty());
      if (fs::is_regular_file(path_)) {
        EXPECT_EQ(readBytes(path_), before);
      }
    }
    fs::remove_all(dataDir);
  }
}

TEST_F(SaveStoreTest, FailedWriteThrowsAndKeepsTheOldValue) {
  auto store = openClean();
  store->set("cs", Value{100.0});
  {
    OtherConnection other(path_);
    // Takes the write lock at once but lets others read on, so the set fails while the get after
    // it still works. The end of the block closes this connection and frees the lock.
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    EXPECT_THROW(store->set("cs", Value{90.0}), std::runtime_error);
    EXPECT_EQ(store->get("cs"), std::optional<Value>(Value{100.0}));
  }
  store->set("cs", Value{90.0});
  EXPECT_EQ(store->get("cs"), std::optional<Value>(Value{90.0}));
}

TEST_F(SaveStoreTest, WriteSurvivesTheProcessBeingKilledRightAfterIt) {
  // The pipe carries one byte, sent once the child's set has returned, so the parent never kills
  // it too early.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    try {
      // Opened after the fork, because an SQLite connection must not be carried into a child
      // process.
      auto store = SqliteStore::open(path_).store;
      store->set("cs", Value{4321.5});
    } catch (...) {
      // Leaves without returning to the test runner, whose TearDown would remove the folder the
      // parent still uses.
      _exit(1);
    }
    const char done = 1;
    if (write(fds[1], &done, 1) != 1) _exit(1);
    for (;;) pause();  // killed here, before any orderly close
  }
  // With this end left open, a child that died early would leave the read below waiting forever;
  // closed, the read returns 0.
  close(fds[1]);
  char got = 0;
  const auto n = read(fds[0], &got, 1);
  kill(child, SIGKILL);
  int status = 0;
  // The child must be gone, and its locks with it, before the file is opened again.
  waitpid(child, &status, 0);
  close(fds[0]);
  // Checked only after the child is killed and reaped, so a failure leaves no process behind.
  ASSERT_EQ(n, 1) << "the child failed before writing";

  auto store = openClean();
  EXPECT_EQ(store->get("cs"), std::optional<Value>(Value{4321.5}));
}

}  // namespace
}  // namespace engine
