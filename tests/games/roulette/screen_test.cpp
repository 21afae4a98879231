// The Roulette table played through the whole app on virtual time: chips
// placed on spots, the spin of the wheel and the ball, the settlement, the
// next game, leaving, help and a store that refuses writes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/random.h"
#include "games/roulette/screen.h"
#include "games/roulette/wheel.h"
#include "support/app_harness.h"
#include "support/failable_store.h"

namespace {

using games::roulette::RouletteScreen;
using testing_support::AppHarness;

const char* const kRed = "spot:1|3|5|7|9|12|14|16|18|19|21|23|25|27|30|32|34|36";
const char* const kTrio = "spot:0|2|3";

class RouletteTableScreen : public ::testing::Test {
 protected:
  explicit RouletteTableScreen(
      std::unique_ptr<engine::SaveStore> store = std::make_unique<engine::MemoryStore>())
      : h(setup(std::move(store))) {}
  static AppHarness::Setup setup(std::unique_ptr<engine::SaveStore> store) {
    AppHarness::Setup s;
    s.store = std::move(store);
    return s;
  }

  void open(double cs, double bet = 0) {
    h.startToHome();
    h.cmd("set cs " + std::to_string(cs));
    h.cmd("set bet " + std::to_string(bet));
    h.rt.setRandom(&draws);
    h.openTile(4);
    ASSERT_EQ(h.scene(), "Roulette.rouhome");
    h.advance(500);  // the way in
  }
  const RouletteScreen& screen() { return *dynamic_cast<RouletteScreen*>(h.rt.scenes.current()); }
  // Picks the chip, then taps the spot.
  void place(int chip, const std::string& spot) {
    ASSERT_TRUE(h.ok("tapname chip" + std::to_string(chip)));
    ASSERT_TRUE(h.ok("tapname " + spot)) << spot;
  }
  // Taps Spin on a frame boundary, with the pocket of `number` to be drawn,
  // so the documented waits below are exact.
  void spin(int number) {
    while (h.rt.advance(0) != h.rt.loop.now()) h.advance(1);
    draws.push(games::roulette::indexOf(number));
    ASSERT_TRUE(h.ok("tapname spin"));
  }

  const engine::DisplayObject* object(const std::string& name) {
    return find(h.rt.stage.root(), name);
  }
  static const engine::DisplayObject* find(const engine::DisplayObject& o,
                                           const std::string& name) {
    if (!o.visible || o.alpha <= 0) return nullptr;
    if (o.name == name) return &o;
    if (o.kind() != engine::Kind::Group) return nullptr;
    for (const auto& c : static_cast<const engine::Group&>(o).children()) {
      if (const auto* found = find(*c, name)) return found;
    }
    return nullptr;
  }
  bool shown(const std::string& name) { return object(name) != nullptr; }
  bool enabled(const std::string& name) {
    const auto* b = dynamic_cast<const engine::ImageButton*>(object(name));
    return b && b->enabled();
  }
  std::string text(const std::string& name) { return h.field("text " + name, "text"); }
  int count(const std::string& name) {
    int n = 0;
    for (const auto& o : h.field("tree", "objects")) n += o["name"] == name;
    return n;
  }
  nlohmann::json alert() { return h.field("alert", "alert"); }

  AppHarness h;
  engine::ScriptedRandom draws;
};

TEST_F(RouletteTableScreen, ASpinTurnsTheWheelRestsTheBallOnTheDrawnPocketAndPays) {
  open(1000);
  EXPECT_EQ(h.g().turns, 2);
  EXPECT_EQ(text("balance"), "$1000");
  EXPECT_EQ(text("stake"), "$0");
  EXPECT_FALSE(enabled("spin"));
  EXPECT_FALSE(enabled("undo"));
  EXPECT_TRUE(shown("prompt"));

  place(10, "spot:17");
  EXPECT_EQ(h.number("cs"), 990);  // the stake leaves when it is placed
  EXPECT_EQ(h.number("bet"), 10);
  place(50, "spot:16|17");
  EXPECT_EQ(h.number("cs"), 940);
  EXPECT_EQ(h.number("bet"), 60);
  EXPECT_EQ(text("balance"), "$940");
  EXPECT_EQ(text("stake"), "$60");
  h.advance(20);
  EXPECT_EQ(count("chip"), 2);
  EXPECT_TRUE(enabled("spin") && enabled("undo"));

  h.field("sounds", "sounds");  // the ones heard so far
  spin(17);
  EXPECT_FALSE(shown("prompt"));
  EXPECT_FALSE(enabled("spin") || enabled("undo") || enabled("chip10"));
  // Only the covered numbers stand out; zero is never shaded.
  EXPECT_FALSE(shown("shade17"));
  EXPECT_FALSE(shown("shade16"));
  EXPECT_TRUE(shown("shade18"));
  EXPECT_FALSE(shown("shade0"));
  h.advance(5990);
  EXPECT_EQ(count("chip"), 2);
  EXPECT_NEAR(object("ball")->rotation, -720, 3);
  h.advance(10);
  EXPECT_EQ(count("chip"), 0);  // the chips go as the ball turns to its pocket
  h.advance(1990);
  EXPECT_FALSE(shown("number"));
  EXPECT_EQ(h.number("cs"), 940);
  h.advance(10);
  // At rest: read off the wheel, the ball lies in the pocket that holds 17.
  const double relative = object("ball")->rotation - object("wheelSpin")->rotation;
  int pocket = 0;
  for (int i = 1; i <= games::roulette::kPockets; ++i) {
    if (std::abs(std::remainder(relative - games::roulette::pocketAngle(i), 360.0)) < 1e-6)
      pocket = i;
  }
  EXPECT_EQ(games::roulette::numberAt(pocket), 17);
  // ...down in the pocket ring, not up on the track.
  const auto* ball = static_cast<const engine::Group*>(object("ball"));
  const engine::Point centre = ball->worldTransform().apply({0, 0});
  const engine::Point at = ball->children().front()->worldTransform().apply({0, 0});
  EXPECT_NEAR(std::hypot(at.x - centre.x, at.y - centre.y), games::roulette::kBallOrbit, 1e-6);
  EXPECT_EQ(text("number"), "17");
  EXPECT_TRUE(shown("numberFace"));
  EXPECT_TRUE(shown("winPopup"));
  // Three numbers covered: 60 x 11, the stake not returned on top.
  EXPECT_EQ(h.number("cs"), 940 + 660);
  EXPECT_EQ(h.number("bet"), 0);
  EXPECT_EQ(text("stake"), "$0");
  EXPECT_EQ(text("balance"), "$940");  // until the next game

  h.advance(4990);
  EXPECT_TRUE(shown("winPopup"));
  h.advance(10);
  EXPECT_FALSE(shown("winPopup") || shown("ball") || shown("number") || shown("numberFace"));
  EXPECT_EQ(text("balance"), "$1600");
  EXPECT_TRUE(shown("prompt"));
  EXPECT_FALSE(shown("shade18"));
  EXPECT_FALSE(enabled("spin") || enabled("undo"));
  EXPECT_TRUE(enabled("chip100"));
  EXPECT_TRUE(h.field("sounds", "sounds").empty());  // a spin is silent
}

TEST_F(RouletteTableScreen, NothingChangesTheWagerDuringASpinAndALossKeepsTheBetUntilTheNextGame) {
  open(500);
  place(100, kRed);
  place(10, kTrio);
  spin(2);
  for (const char* tap : {"chip10", "chip100", kRed, "spot:2", "spin", "undo", "spot:0"})
    h.ok(std::string("tapname ") + tap);
  h.advance(3000);
  h.ok("tapname spot:5");
  EXPECT_EQ(screen().table().stake(), 110);
  EXPECT_EQ(screen().table().wager().covered.size(), 21u);
  EXPECT_EQ(h.number("cs"), 390);
  EXPECT_TRUE(alert().is_null());
  h.advance(5000);
  EXPECT_EQ(text("number"), "2");
  // 21 numbers covered pay 35 on the 110: the trio covers 2.
  EXPECT_TRUE(shown("winPopup"));
  EXPECT_EQ(h.number("cs"), 390 + 110 * 35);
  h.advance(5000);

  place(50, "spot:36");
  spin(0);
  h.advance(8000);
  EXPECT_TRUE(shown("lostPopup"));
  EXPECT_EQ(text("stake"), "$50");
  EXPECT_EQ(h.number("bet"), 50);
  const double after = h.number("cs");
  h.advance(5000);
  EXPECT_EQ(h.number("bet"), 0);
  EXPECT_EQ(h.number("cs"), after);
}

TEST_F(RouletteTableScreen, OneChipPerPickAndAfterAResultATapOnlyEnablesSpin) {
  open(1000);
  h.ok("tapname spot:5");  // no chip picked yet
  EXPECT_FALSE(enabled("spin") || enabled("undo"));
  EXPECT_EQ(h.number("cs"), 1000);
  place(10, "spot:5");
  h.ok("tapname spot:6");
  h.advance(20);
  EXPECT_EQ(count("chip"), 1);
  EXPECT_EQ(h.number("cs"), 990);
  EXPECT_TRUE(enabled("spin") && enabled("undo"));

  ASSERT_TRUE(h.ok("tapname undo"));
  EXPECT_EQ(h.number("cs"), 1000);
  EXPECT_EQ(text("stake"), "$0");
  EXPECT_EQ(count("chip"), 0);
  EXPECT_FALSE(enabled("spin"));
  EXPECT_TRUE(enabled("undo"));

  place(10, "spot:5");
  spin(5);
  h.advance(13000);
  // The next game starts with the 10 chip placed, not armed.
  h.ok("tapname spot:5");
  EXPECT_EQ(h.number("cs"), 1340);
  EXPECT_TRUE(enabled("spin") && enabled("undo"));
  spin(5);
  h.advance(8000);
  EXPECT_TRUE(shown("lostPopup"));  // an empty wager never wins
  EXPECT_EQ(h.number("cs"), 1340);
}

TEST_F(RouletteTableScreen, AChipTheBalanceCannotCoverIsRefusedAndNoneBelowTen) {
  open(160);
  place(100, "spot:1");
  EXPECT_EQ(h.number("cs"), 60);
  EXPECT_TRUE(enabled("chip100"));  // left as it was
  ASSERT_TRUE(h.ok("tapname chip100"));
  const auto a = alert();
  ASSERT_FALSE(a.is_null());
  EXPECT_EQ(a["title"], "Roulette");
  EXPECT_EQ(a["text"], "Bring some crdits and play the game.");
  EXPECT_EQ(a["buttons"], nlohmann::json::array({"Ok"}));
  h.ok("answer Ok");
  h.ok("tapname spot:2");  // still the earlier chip: placed, not armed
  EXPECT_EQ(h.number("cs"), 60);
  place(50, "spot:2");
  EXPECT_EQ(h.number("cs"), 10);
  place(10, "spot:3");
  EXPECT_EQ(h.number("cs"), 0);
  EXPECT_FALSE(enabled("chip10") || enabled("chip50") || enabled("chip100"));
  // Taking the chips back makes them affordable again.
  h.ok("tapname undo");
  EXPECT_EQ(h.number("cs"), 160);
  EXPECT_TRUE(enabled("chip10") && enabled("chip50") && enabled("chip100"));
}

TEST_F(RouletteTableScreen, ChipsLieOnTheirSpotsAndStack) {
  open(1000);
  place(10, kTrio);
  place(10, kTrio);
  place(50, "spot:1|2|4|5");
  h.advance(20);
  std::vector<std::pair<double, double>> chips;
  for (const auto& o : h.field("tree", "objects")) {
    if (o["name"] == "chip") chips.push_back({o["x"], o["y"]});
  }
  ASSERT_EQ(chips.size(), 3u);
  const auto* trio = object(kTrio);
  const auto* corner = object("spot:1|2|4|5");
  const auto* zero = object("spot:0");
  const engine::Point t = trio->worldTransform().apply({0, 0});
  const engine::Point c = corner->worldTransform().apply({0, 0});
  const engine::Point z = zero->worldTransform().apply({0, 0});
  EXPECT_NEAR(chips[0].first, t.x, 0.5);
  EXPECT_NEAR(chips[0].second, t.y, 0.5);
  EXPECT_NEAR(chips[1].second, t.y - 4, 0.5);  // the second chip sits on the first
  EXPECT_NEAR(chips[2].first, c.x, 0.5);
  // The trio lies on the zero field's edge, the corner on a crossing.
  EXPECT_NEAR(t.x - z.x, 17.5, 0.01);
  EXPECT_NEAR(object("spot:1|2")->worldTransform().apply({0, 0}).x,
              object("spot:1")->worldTransform().apply({0, 0}).x, 0.01);
  EXPECT_NEAR(c.x - object("spot:1")->worldTransform().apply({0, 0}).x, 19, 0.01);
}

TEST_F(RouletteTableScreen, LeavingAsksOnlyWithABetAndMidSpinForfeitsTheStake) {
  open(1000);
  h.g().turns = 0;  // keeps the adverts of every third turn out of the way
  ASSERT_TRUE(h.ok("tapname home"));
  EXPECT_EQ(h.scene(), "homescreen");  // nothing staked: away at once

  h.rt.scenes.gotoScene("Roulette.rouhome");
  h.advance(100);
  place(100, "spot:8");
  h.ok("tapname home");
  auto a = alert();
  ASSERT_FALSE(a.is_null());
  EXPECT_EQ(a["text"], "You will lost your bet amount money");
  EXPECT_EQ(a["buttons"], nlohmann::json::array({"Ok", "Cancel"}));
  h.ok("answer Cancel");
  EXPECT_EQ(h.scene(), "Roulette.rouhome");
  EXPECT_EQ(screen().table().stake(), 100);

  spin(8);  // it would have won
  h.advance(3000);
  EXPECT_TRUE(h.cmd("key menu up")["consumed"]);
  EXPECT_TRUE(alert().is_null());
  EXPECT_TRUE(h.cmd("key back up")["consumed"]);
  ASSERT_FALSE(alert().is_null());
  h.ok("answer Ok");
  EXPECT_EQ(h.scene(), "homescreen");
  EXPECT_EQ(h.number("bet"), 0);
  EXPECT_EQ(h.number("cs"), 900);
  h.advance(12000);  // the abandoned spin pays nothing later
  EXPECT_EQ(h.number("cs"), 900);
}

TEST_F(RouletteTableScreen, ABetLeftByAnotherGameMakesHomeAskAndOkClearsIt) {
  open(700, 25);
  EXPECT_EQ(h.number("bet"), 25);
  h.ok("tapname home");
  ASSERT_FALSE(alert().is_null());
  h.ok("answer Ok");
  EXPECT_EQ(h.scene(), "homescreen");
  EXPECT_EQ(h.number("bet"), 0);
  EXPECT_EQ(h.number("cs"), 700);
}

TEST_F(RouletteTableScreen, HelpMovesTheTableAwayAndBackKeepsItAsItWas) {
  open(1000);
  place(10, "spot:9");
  const double x = object("spin")->worldTransform().apply({0, 0}).x;
  ASSERT_TRUE(h.ok("tapname help"));
  h.advance(400);
  EXPECT_EQ(h.field("scene", "overlay"), "Roulette.help");
  EXPECT_TRUE(shown("helpPage"));
  EXPECT_NEAR(object("spin")->worldTransform().apply({0, 0}).x - x, 2000, 0.01);
  h.cmd("key back up");
  h.advance(400);
  EXPECT_TRUE(h.field("scene", "overlay").is_null());
  EXPECT_EQ(h.scene(), "Roulette.rouhome");
  EXPECT_NEAR(object("spin")->worldTransform().apply({0, 0}).x, x, 0.01);
  EXPECT_TRUE(alert().is_null());
  EXPECT_EQ(screen().table().stake(), 10);
  h.ok("tapname help");
  h.advance(400);
  ASSERT_TRUE(h.ok("tapname helpClose"));
  h.advance(400);
  EXPECT_TRUE(h.field("scene", "overlay").is_null());
}

class RouletteRefusingStore : public RouletteTableScreen {
 protected:
  RouletteRefusingStore()
      : RouletteTableScreen(std::make_unique<testing_support::FailableStore>()),
        store(dynamic_cast<testing_support::FailableStore&>(h.rt.store())) {}
  testing_support::FailableStore& store;
};

TEST_F(RouletteRefusingStore, RefusedWritesLoseNothing) {
  open(1000);
  place(100, kRed);
  store.failing = true;
  place(10, "spot:7");
  EXPECT_EQ(screen().table().stake(), 100);
  EXPECT_EQ(h.number("cs"), 900);
  auto a = alert();
  ASSERT_FALSE(a.is_null());
  EXPECT_EQ(a["text"], "Your credits could not be saved. Please try again.");
  h.ok("answer Ok");
  spin(1);
  h.advance(8000);
  EXPECT_TRUE(shown("winPopup"));
  EXPECT_EQ(screen().table().balance(), 1100);  // kept, though not stored yet
  EXPECT_EQ(h.number("cs"), 900);
  h.ok("answer Ok");
  store.failing = false;
  h.ok("tapname home");
  EXPECT_EQ(h.scene(), "homescreen");
  EXPECT_EQ(h.number("cs"), 1100);
  EXPECT_EQ(h.number("bet"), 0);
}

}  // namespace
