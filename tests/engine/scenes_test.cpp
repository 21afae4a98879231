/*
 * Checks how a runtime's scene manager builds, enters, covers and tears down scenes, by having
 * logging scenes append their lifecycle calls to one list. The tests switch scenes, move the
 * harness clock by hand and send tap commands, then compare the list with the expected order.
 * Timer ticks land in the same list, so they are filtered out where order matters and counted
 * where timers matter. The teardown tests at the end instead destroy the whole harness while a
 * screen still has an alert open.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/harness.h"

namespace {

// The scene factories take no arguments, so scenes reach the running test's list through this
// pointer. SetUp must set it before a scene is created.
std::vector<std::string>* g_log = nullptr;

class LoggingScene : public engine::Scene {
 public:
  void create() override {
    g_log->push_back(name() + ".create");
    engine::newRect(view(), 320, 570, 640, 1140)->name = name() + ".bg";
    // The trailing 0 makes the timer repeat without end: advancing 250 ms gives two ticks, at 100
    // and 200. It belongs to the scene's scope, which is why leaving the scene is expected to stop
    // it.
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
    // One kind of scene serves all three names. The log tells them apart by name(), which is
    // already set when create() runs.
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
  // 483 of the slide's 500 ms: "b" has been current since the call but must not have entered yet.
  // The next 17 ms complete the slide.
  h.advance(483);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b.enter"), 0);
  h.advance(17);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b.enter"), 1);
  EXPECT_EQ(h.rt.scenes.find("b")->view().x, 0);
  // Counted once the slide is over. A timer of "a" still running would add ten ticks in the next
  // 1000 ms.
  const auto aTicks = std::count(log.begin(), log.end(), "a.tick");
  h.advance(1000);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.tick"), aTicks);
  h.rt.scenes.removeHidden();
  EXPECT_EQ(h.rt.scenes.find("a"), nullptr);
  // The new scene is built before the old one exits, and the old one stays findable but hidden
  // until removeHidden() destroys it.
  EXPECT_EQ(ticksRemoved(), (std::vector<std::string>{"a.create", "a.enter", "b.create", "a.exit",
                                                      "b.enter", "a.destroy"}));
}

TEST_F(ScenesTest, OverlaysTellTheSceneBelowAndModalOnesTakeTheTouches) {
  h.rt.scenes.gotoScene("a");
  int taps = 0;
  // The comma expression counts the tap and then returns true, so the handler reports it as
  // handled.
  h.rt.scenes.find("a")->view().children().front()->onTap = [&](engine::TapEvent&) {
    return ++taps, true;
  };
  h.rt.scenes.showOverlay("help", {engine::Effect::Fade, 200}, true);
  EXPECT_EQ(h.cmd("scene")["overlay"], "help");
  h.advance(200);
  h.ok("tap 100 100");
  EXPECT_EQ(taps, 0);
  h.rt.scenes.hideOverlay();
  // Hiding without an effect completes at once, so this tap reaches "a" without the clock moving.
  h.ok("tap 100 100");
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(ticksRemoved(),
            (std::vector<std::string>{"a.create", "a.enter", "help.create", "a.began help",
                                      "help.enter", "help.exit", "a.ended help", "help.destroy"}));
}

// The home screen slides in while the table it left slides out; a quick tap
// on the table's tile comes back to that very screen name.
TEST_F(ScenesTest, ALeftSceneTakesNoTouchesAndComesBackBuiltAfresh) {
  h.rt.scenes.gotoScene("a");
  int oldTaps = 0;
  h.rt.scenes.find("a")->view().children().front()->onTap = [&](engine::TapEvent&) {
    return ++oldTaps, true;
  };
  h.rt.scenes.gotoScene("b", {engine::Effect::SlideRight, 300});
  h.advance(100);
  h.ok("tap 600 570");  // on what is still showing of "a"
  EXPECT_EQ(oldTaps, 0);
  h.rt.scenes.gotoScene("a");
  h.advance(500);
  // Looked up again, because "a" was built a second time and the earlier object is not the one on
  // show.
  engine::Scene* a = h.rt.scenes.current();
  ASSERT_EQ(h.rt.scenes.currentName(), "a");
  EXPECT_TRUE(a->view().visible);
  EXPECT_EQ(a->view().x, 0);  // not carried off by the slide it was leaving in
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.create"), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.enter"), 2);
  // Three ticks in 300 ms mean exactly one live 100 ms timer: a leftover from the first "a" would
  // double them, and a cancelled one would give none.
  const auto ticks = std::count(log.begin(), log.end(), "a.tick");
  h.advance(300);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.tick"), ticks + 3);  // its timers run again
  EXPECT_FALSE(h.rt.scenes.transitioning());
}

TEST_F(ScenesTest, AnOverlayFadingAwayTakesNoTouches) {
  h.rt.scenes.gotoScene("a");
  h.rt.scenes.showOverlay("help", {}, true);
  int overlayTaps = 0;
  h.rt.scenes.overlay()->view().children().front()->onTap = [&](engine::TapEvent&) {
    return ++overlayTaps, true;
  };
  h.rt.scenes.hideOverlay({engine::Effect::Fade, 200});
  // The overlay stops being reported as soon as hiding starts, although its view is still fading
  // for 200 ms. The tap below comes halfway through that fade.
  EXPECT_TRUE(h.cmd("scene")["overlay"].is_null());
  h.advance(100);
  h.ok("tap 320 570");  // the scene behind it is gone: its close button must not answer
  EXPECT_EQ(overlayTaps, 0);
}

// Fails after its view already holds a touchable rectangle. The handler captures this, so a view
// left on the stage would call into a scene that no longer exists.
class FailingScene : public engine::Scene {
 public:
  void create() override {
    auto r = engine::newRect(view(), 320, 570, 640, 1140);
    r->onTap = [this](engine::TapEvent&) { return name().empty(); };
    throw std::runtime_error("disk full");
  }
};

TEST_F(ScenesTest, AScreenThatCannotBeBuiltLeavesTheCurrentOneAsItWas) {
  h.rt.scenes.registerScene("broken", [] { return std::make_unique<FailingScene>(); });
  h.rt.scenes.gotoScene("a");
  EXPECT_THROW(h.rt.scenes.gotoScene("broken"), std::runtime_error);
  EXPECT_EQ(h.rt.scenes.currentName(), "a");
  EXPECT_EQ(h.rt.stage.scenes().numChildren(), 1u);  // nothing of it is left to touch
  // The failed switch must not have cancelled the timers of "a" either: 100 ms more brings exactly
  // one tick.
  const auto ticks = std::count(log.begin(), log.end(), "a.tick");
  h.advance(100);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.tick"), ticks + 1);
}

TEST_F(ScenesTest, AnUnknownSceneChangesNothing) {
  h.rt.scenes.gotoScene("a");
  h.rt.scenes.gotoScene("nowhere");
  EXPECT_EQ(h.rt.scenes.currentName(), "a");
}

}  // namespace

namespace {

// A screen that closes the alert it opened when it goes, as every app screen
// does (app::Screen::alert).
class AskingScene : public engine::Scene {
 public:
  explicit AskingScene(engine::Runtime& rt) : rt_(rt) {}
  void create() override {
    const int id = rt_.alerts.show("Casino", "Still there?", {"OK"});
    // The cancel handler runs when the scope is cancelled, which includes the scene's destruction
    // with the runtime. The alerts must therefore still be alive at that moment.
    scope().onCancel([this, id] { rt_.alerts.cancel(id); });
  }

 private:
  engine::Runtime& rt_;
};

TEST(SceneTeardown, AScreenGoingWithItsAlertOpenOutlivesNothing) {
  // Under the sanitizers this catches a runtime whose alerts go before its
  // scenes: the app closed while a screen asks something.
  auto h = std::make_unique<testing_support::Harness>();
  // The factory reads h only when a scene is built. The scene keeps its own reference to the
  // runtime, since h is already null while reset() runs the destructor.
  h->rt.scenes.registerScene("asking", [&h] { return std::make_unique<AskingScene>(h->rt); });
  h->rt.scenes.gotoScene("asking");
  ASSERT_EQ(h->rt.alerts.count(), 1u);
  // Destroying the harness is the check itself: the scene's cancel handler runs in here with the
  // alert still open.
  h.reset();
}

TEST(SceneTeardown, AnOverlayGoingWithItsAlertOpenOutlivesNothing) {
  auto h = std::make_unique<testing_support::Harness>();
  h->rt.scenes.registerScene("asking", [&h] { return std::make_unique<AskingScene>(h->rt); });
  h->rt.scenes.registerScene("table", [] { return std::make_unique<engine::Scene>(); });
  h->rt.scenes.gotoScene("table");
  // An overlay is held apart from the current scene, so its teardown needs the same check with an
  // ordinary scene beneath it.
  h->rt.scenes.showOverlay("asking");
  ASSERT_EQ(h->rt.alerts.count(), 1u);
  h.reset();
}

}  // namespace
