/*
 * Runs the game as a child process in automation mode: the tests send text commands, read JSON
 * replies and look at the files left in the data folder. They follow a whole session from splash
 * to quit, and then what becomes of stored values after a kill, with a damaged store and with a
 * folder that cannot be made.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/data_dir.h"
#include "e2e/process.h"

namespace {

TEST(EndToEnd, FreshStartShowsTheSplashThenHomeAndAnswersEveryCommand) {
  const DataDir data;
  const std::string& dir = data.path;
  CasinoProcess p({"--automation", "--data-dir", dir, "--clock", "1800000000"});
  EXPECT_EQ(p.send("scene")["scene"], "splash");
  EXPECT_EQ(p.send("store")["store"]["cs"], 5000);
  // Game time moves by the amounts asked for, so the splash can be checked at 999 and seen to end
  // at exactly 1000.
  EXPECT_EQ(p.send("advance 999")["now"], 999);
  EXPECT_EQ(p.send("scene")["scene"], "splash");
  EXPECT_EQ(p.send("advance 1")["now"], 1000);
  EXPECT_EQ(p.send("scene")["scene"], "homescreen");
  p.send("advance 600");
  const auto globals = p.send("globals")["globals"];
  EXPECT_EQ(globals["turns"], 1);
  EXPECT_EQ(globals["w"], 640);
  EXPECT_EQ(globals["h"], 1140);
  EXPECT_TRUE(p.send("services")["calls"].is_array());
  EXPECT_TRUE(p.send("sounds")["sounds"].is_array());
  EXPECT_GT(p.send("tree")["objects"].size(), 10u);
  EXPECT_TRUE(p.send("tapname tile1")["ok"].get<bool>());
  p.send("advance 100");
  EXPECT_EQ(p.send("scene")["scene"], "Bingo.game");
  EXPECT_TRUE(p.send("key back up")["ok"].get<bool>());
  // Back does not leave the game at once; it asks first, and the answer Yes leads home.
  EXPECT_TRUE(p.send("alert")["alert"].is_object());
  EXPECT_TRUE(p.send("answer Yes")["ok"].get<bool>());
  p.send("advance 100");
  EXPECT_EQ(p.send("scene")["scene"], "homescreen");
  const std::string shot = dir + "/home.png";
  EXPECT_TRUE(p.send("screenshot " + shot)["ok"].get<bool>());
  EXPECT_GT(std::filesystem::file_size(shot), 10000u);
  // An unknown command is refused, but the process goes on and answers the next ones.
  EXPECT_FALSE(p.send("warp 9")["ok"].get<bool>());
  EXPECT_TRUE(p.send("text nothing-here")["error"].is_string());
  EXPECT_TRUE(p.send("quit")["ok"].get<bool>());
  EXPECT_EQ(p.wait(), 0);
}

TEST(EndToEnd, AValueSetSurvivesAKillRightAfterTheAnswer) {
  const DataDir data;
  const std::string& dir = data.path;
  {
    CasinoProcess p({"--automation", "--data-dir", dir});
    ASSERT_TRUE(p.send("set cs 1234.5")["ok"].get<bool>());
    // No chance for an orderly exit: the value must be stored by the time the reply arrives.
    p.killNow();
  }
  CasinoProcess p({"--automation", "--data-dir", dir});
  EXPECT_EQ(p.send("store")["store"]["cs"], 1234.5);
}

TEST(EndToEnd, ADamagedStoreIsMovedAsideAndTheGameStartsAfresh) {
  const DataDir data;
  const std::string& dir = data.path;
  {
    FILE* f = std::fopen((dir + "/casino.db").c_str(), "w");
    std::fputs("this is not a database, it is a note", f);
    std::fclose(f);
  }
  CasinoProcess p({"--automation", "--data-dir", dir});
  EXPECT_EQ(p.send("store")["store"]["cs"], 5000);
  int keptAside = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    // The note is 36 bytes long, so a match is the damaged file kept whole under a longer name.
    // The new casino.db lacks the second dot and does not count.
    keptAside += e.path().filename().string().rfind("casino.db.", 0) == 0 &&
                 std::filesystem::file_size(e.path()) == 36;
  }
  EXPECT_EQ(keptAside, 1);
}

TEST(EndToEnd, ADataFolderThatCannotBeMadeIsPlayedInMemory) {
  // Nothing can be made under /proc, whoever runs this.
  CasinoProcess p({"--automation", "--data-dir", "/proc/casino-data-test"});
  const auto alert = p.send("alert")["alert"];
  ASSERT_TRUE(alert.is_object());
  EXPECT_EQ(alert["buttons"], nlohmann::json::array({"OK"}));
  // Play starts from the usual 5000, and values set later hold while the process runs.
  EXPECT_EQ(p.send("store")["store"]["cs"], 5000);
  EXPECT_TRUE(p.send("answer OK")["ok"].get<bool>());
  EXPECT_TRUE(p.send("set cs 42")["ok"].get<bool>());
  EXPECT_EQ(p.send("store")["store"]["cs"], 42);
  EXPECT_TRUE(p.send("quit")["ok"].get<bool>());
  EXPECT_EQ(p.wait(), 0);
}

}  // namespace
