#include <gtest/gtest.h>

#include "support/harness.h"

TEST(Alerts, TellTheListenerWhichButtonAndBlockTouchesWithoutBlockingTheLoop) {
  testing_support::Harness h;
  int taps = 0, timer = 0, pressed = 0;
  auto r = engine::newRect(h.rt.stage.scenes(), 320, 570, 640, 1140);
  r->onTap = [&](engine::TapEvent&) { return ++taps, true; };
  h.rt.loop.after(
      100, [&] { ++timer; }, 0);
  h.rt.alerts.show("QUIT", "Do you want to quit?", {"Yes", "No"}, [&](int i) { pressed = i; });

  auto a = h.cmd("alert")["alert"];
  EXPECT_EQ(a["title"], "QUIT");
  EXPECT_EQ(a["text"], "Do you want to quit?");
  EXPECT_EQ(a["buttons"], nlohmann::json({"Yes", "No"}));
  h.ok("tap 20 20");  // outside the panel: swallowed
  EXPECT_EQ(taps, 0);
  h.advance(500);
  EXPECT_EQ(timer, 5);

  EXPECT_FALSE(h.ok("answer Maybe"));
  // A real tap on the "No" button's face.
  EXPECT_TRUE(h.ok("tapname alert.button"));  // the front-most is the last one: "No"
  EXPECT_EQ(pressed, 2);
  EXPECT_TRUE(h.cmd("alert")["alert"].is_null());
  h.ok("tap 20 20");
  EXPECT_EQ(taps, 1);
}

TEST(Alerts, TheNewestAlertAnswersFirst) {
  testing_support::Harness h;
  std::vector<std::string> got;
  h.rt.alerts.show("A", "first", {"OK"}, [&](int) { got.push_back("A"); });
  h.rt.alerts.show("B", "second", {"OK"}, [&](int) { got.push_back("B"); });
  EXPECT_EQ(h.cmd("alert")["alert"]["title"], "B");
  EXPECT_TRUE(h.ok("answer OK"));
  EXPECT_TRUE(h.ok("answer OK"));
  EXPECT_EQ(got, (std::vector<std::string>{"B", "A"}));
  EXPECT_FALSE(h.ok("answer OK"));
}

TEST(Alerts, AButtonIsPressedOnlyByATouchThatBeganOnIt) {
  testing_support::Harness h;
  int pressed = 0;
  h.rt.alerts.show("QUIT", "Do you want to quit?", {"Yes", "No"}, [&](int i) { pressed = i; });
  double x = 0, y = 0;
  const auto objects = h.cmd("tree")["objects"];
  for (const auto& o : objects) {
    if (o["name"] == "alert.button") x = o["x"], y = o["y"];  // the last one: "No"
  }
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  // From the veil onto the button.
  h.ok("touch began 20 20");
  h.ok("touch moved " + at);
  h.ok("touch ended " + at);
  EXPECT_EQ(pressed, 0);
  ASSERT_FALSE(h.cmd("alert")["alert"].is_null());
  h.ok("tap " + at);
  EXPECT_EQ(pressed, 2);
}

// A screen closes the alerts it opened as it goes, also when the whole
// runtime goes with an alert still open (at the app's end).
TEST(Alerts, AScreenLeftAtTheEndClosesItsAlertSafely) {
  struct Asking : engine::Scene {
    void create() override {
      const int id = rt().alerts.show("Q", "Leave?", {"OK"});
      scope().onCancel([this, id] { rt().alerts.cancel(id); });
    }
  };
  auto h = std::make_unique<testing_support::Harness>();
  h->rt.scenes.registerScene("asking", [] { return std::make_unique<Asking>(); });
  h->rt.scenes.gotoScene("asking");
  ASSERT_FALSE(h->cmd("alert")["alert"].is_null());
  h.reset();  // under the sanitizers, any touch of a freed alert fails here
}
