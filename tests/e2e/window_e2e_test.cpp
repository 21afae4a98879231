#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "e2e/data_dir.h"
#include "e2e/process.h"

namespace {

// The real window build, on SDL's dummy video and sound drivers.
TEST(WindowEndToEnd, TheWindowBuildAnswersCommandsWhileRealTimePasses) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const DataDir data;
  const std::string& dir = data.path;
  CasinoProcess p({"--automation", "--window", "--data-dir", dir});
  EXPECT_EQ(p.send("scene")["scene"], "splash");
  const auto before = std::chrono::steady_clock::now();
  const auto now = p.send("advance 1700")["now"];
  EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(1700));
  ASSERT_TRUE(now.is_number());
  EXPECT_GE(now.get<double>(), 1700 - 50);  // the loop's time went with the clock
  EXPECT_EQ(p.send("scene")["scene"], "homescreen");
  EXPECT_TRUE(p.send("tapname tile1")["ok"].get<bool>());
  // Real time: a loaded machine (or the sanitizers) may take longer than the
  // slide to read the table's pictures, so wait for the screen a while.
  std::string scene;
  for (int i = 0; i < 50 && scene != "Bingo.game"; ++i) {
    p.send("advance 200");
    scene = p.send("scene")["scene"];
  }
  EXPECT_EQ(scene, "Bingo.game");
  EXPECT_TRUE(p.send("sounds")["sounds"].is_array());
  const std::string shot = dir + "/bingo.png";
  EXPECT_TRUE(p.send("screenshot " + shot)["ok"].get<bool>());
  EXPECT_GT(std::filesystem::file_size(shot), 10000u);
  EXPECT_FALSE(p.send("advance -3")["ok"].get<bool>());
  EXPECT_TRUE(p.send("quit")["ok"].get<bool>());
  EXPECT_EQ(p.wait(), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
