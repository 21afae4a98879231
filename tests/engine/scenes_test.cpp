#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

std::vector<std::string>* g_log = nullptr;

class LoggingScene : public engine::Scene {
 public:
  void create() override {
    g_log->push_back(name() + ".create");
    engine::newRect(view(), 320, 570, 640, 1140)->name = name() + ".bg";
    scope().after(
        100, [this] { g_log->push_back(name() + ".tick"); }, 0);
  }
  void enter() override { g_log->push_back(name() + ".enter"); }
  void exit() override { g_log->push_back(name() + ".exit"); }
  void destroy() override { g_log->push_back(name() + ".destroy"); }
  void overlayBegan(const std::string& o) override { g_log->push_back(name() + ".began " + o); }
  void overlayEnded(const std::string& o) override { g_log->push_back(name() + ".ended " + o); }
};

class ScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log = &log;
    for (const char* n : {"a", "b", "help"}) {
      h.rt.scenes.registerScene(n, [] { return std::make_unique<LoggingScene>(); });
    }
  }
  void TearDown() override { g_log = nullptr; }
  std::vector<std::string> ticksRemoved() {
    std::vector<std::string> out;
    for (auto& s : log) {
      if (s.find(".tick") == std::string::npos) out.push_back(s);
    }
    return out;
  }
  std::vector<std::string> log;
  testing_support::Harness h;
};

TEST_F(ScenesTest, SlideLeftEntersAfterItsDurationAndCancelsTheOldScenesTimers) {
  h.rt.scenes.gotoScene("a");
  h.advance(250);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.tick"), 2);
  h.rt.scenes.gotoScene("b", {engine::Effect::SlideLeft, 500});
  EXPECT_EQ(h.rt.scenes.currentName(), "b");
  EXPECT_EQ(h.rt.scenes.find("b")->view().x, 640);  // starts off to the right
  h.advance(483);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b.enter"), 0);
  h.advance(17);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b.enter"), 1);
  EXPECT_EQ(h.rt.scenes.find("b")->view().x, 0);
  const auto aTicks = std::count(log.begin(), log.end(), "a.tick");
  h.advance(1000);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.tick"), aTicks);
  h.rt.scenes.removeHidden();
  EXPECT_EQ(h.rt.scenes.find("a"), nullptr);
  EXPECT_EQ(ticksRemoved(), (std::vector<std::string>{"a.create", "a.enter", "b.create", "a.exit",
                                                      "b.enter", "a.destroy"}));
}

TEST_F(ScenesTest, OverlaysTellTheSceneBelowAndModalOnesTakeTheTouches) {
  h.rt.scenes.gotoScene("a");
  int taps = 0;
  h.rt.scenes.find("a")->view().children().front()->onTap = [&](engine::TapEvent&) {
    return ++taps, true;
  };
  h.rt.scenes.showOverlay("help", {engine::Effect::Fade, 200}, true);
  EXPECT_EQ(h.cmd("scene")["overlay"], "help");
  h.advance(200);
  h.ok("tap 100 100");
  EXPECT_EQ(taps, 0);
  h.rt.scenes.hideOverlay();
  h.ok("tap 100 100");
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(ticksRemoved(),
            (std::vector<std::string>{"a.create", "a.enter", "help.create", "a.began help",
                                      "help.enter", "help.exit", "a.ended help", "help.destroy"}));
}

TEST_F(ScenesTest, AnUnknownSceneChangesNothing) {
  h.rt.scenes.gotoScene("a");
  h.rt.scenes.gotoScene("nowhere");
  EXPECT_EQ(h.rt.scenes.currentName(), "a");
}

}  // namespace
