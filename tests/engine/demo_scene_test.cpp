// A small scene that uses a button, a tween, a timer, an overlay and an alert,
// driven only through the automation commands, as a game screen would be.
#include <gtest/gtest.h>

#include "engine/button.h"
#include "support/harness.h"

namespace {

// Pressing "go" starts a tween and a counting timer side by side; the end of the tween opens an
// alert, and answering that writes "done" over the count.
class DemoScene : public engine::Scene {
 public:
  void create() override {
    auto& v = view();
    engine::newRect(v, 320, 570, 640, 1140, engine::Color::hex(0x0B5D3B));
    counter_ = engine::newText(v, "0", 320, 200, engine::TextStyle{"system", 40});
    counter_->name = "counter";
    chip_ = engine::newImage(v, "chip.png", 80, 80, 100, 900);
    chip_->name = "chip";
    auto go = engine::newButton(v, "go_off.png", "go_on.png", 200, 80, 320, 1000,
                                [this](engine::TouchEvent&) { start(); });
    go->name = "go";
    auto help = engine::newButton(
        v, "help_off.png", "help_on.png", 80, 80, 580, 60, [this](engine::TouchEvent&) {
          rt().scenes.showOverlay("demo.help", {engine::Effect::Fade, 300});
        });
    help->name = "help";
  }
  // The shift is relative, so both hooks must use the same amount for the view to come back to 0.
  void overlayBegan(const std::string&) override { view().x += 2000; }
  void overlayEnded(const std::string&) override { view().x -= 2000; }

 private:
  void start() {
    engine::TweenSpec s;
    s.time = 300, s.x = 540.0;
    s.onComplete = [this] {
      rt().alerts.show("Demo", "Chip arrived", {"OK"}, [this](int) { counter_->setText("done"); });
    };
    // Both callbacks use this, so the tween and the timer belong to the scene's scope, which
    // cancels them when it ends.
    scope().tween(chip_, s);
    // Three runs, at 100, 200 and 300 ms after the press.
    scope().after(
        100, [this] { counter_->setText(std::to_string(++ticks_)); }, 3);
  }
  std::shared_ptr<engine::Text> counter_;
  std::shared_ptr<engine::Image> chip_;
  int ticks_ = 0;
};

class DemoHelp : public engine::Scene {
 public:
  void create() override {
    auto close = engine::newButton(view(), "close_off.png", "close_on.png", 80, 80, 320, 900,
                                   [this](engine::TouchEvent&) { rt().scenes.hideOverlay(); });
    close->name = "close";
  }
};

TEST(DemoScene, ButtonTweenTimerOverlayAndAlertThroughTheHarness) {
  testing_support::Harness h;
  h.rt.scenes.registerScene("demo", [] { return std::make_unique<DemoScene>(); });
  h.rt.scenes.registerScene("demo.help", [] { return std::make_unique<DemoHelp>(); });
  h.rt.scenes.gotoScene("demo");

  ASSERT_TRUE(h.ok("tapname go"));
  EXPECT_EQ(h.cmd("text counter")["text"], "0");
  h.ok("advance 100");
  EXPECT_EQ(h.cmd("text counter")["text"], "1");
  h.ok("advance 200");
  // At 300 ms the third tick and the end of the tween both fall due, so the count is 3 and the
  // alert is already open.
  EXPECT_EQ(h.cmd("text counter")["text"], "3");
  EXPECT_EQ(h.cmd("alert")["alert"]["text"], "Chip arrived");
  bool sawChipAtEnd = false;
  // The answer is kept in a variable because the loop walks a part of it; a temporary could be
  // gone before the first step.
  const auto tree = h.cmd("tree");
  for (const auto& o : tree["objects"]) {
    if (o["name"] == "chip") sawChipAtEnd = o["x"] == 540;
  }
  EXPECT_TRUE(sawChipAtEnd);
  ASSERT_TRUE(h.ok("answer OK"));
  EXPECT_EQ(h.cmd("text counter")["text"], "done");

  ASSERT_TRUE(h.ok("tapname help"));
  EXPECT_EQ(h.cmd("scene")["overlay"], "demo.help");
  EXPECT_EQ(h.rt.scenes.current()->view().x, 2000);  // moved out of view under the help
  // Runs the overlay's 300 ms fade to its end before its button is used.
  h.ok("advance 300");
  ASSERT_TRUE(h.ok("tapname close"));
  // hideOverlay is called without an effect, so the overlay is gone with no further advance.
  EXPECT_TRUE(h.cmd("scene")["overlay"].is_null());
  EXPECT_EQ(h.rt.scenes.current()->view().x, 0);
  EXPECT_TRUE(h.ok("tapname go"));  // the screen takes touches again
}

}  // namespace
