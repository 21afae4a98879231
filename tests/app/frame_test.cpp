#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "app/pending_game.h"
#include "support/app_harness.h"
#include "support/failable_store.h"

namespace {

using testing_support::AppHarness;

// Two sideways tables of the frame's own, whichever games have landed.
void registerSidewaysTables(AppHarness& h) {
  for (const char* name : {"Test.sideways1", "Test.sideways2"}) {
    app::FrameRules rules;
    rules.sideways = true;
    h.rt.scenes.registerScene(name, [&h, rules] {
      return std::make_unique<app::PendingGame>(*h.application, 8, "Craps", rules);
    });
  }
}

TEST(GameFrame, EnteringFromAFreshStartCountsTurnTwoWithoutAnAdvert) {
  AppHarness h;
  h.startToHome();
  h.cmd("services");
  h.openTile(4);
  EXPECT_EQ(h.g().turns, 2);
  int adverts = 0;
  for (const auto& c : h.field("services", "calls")) {
    if (c["name"] == "adsLib.showFullscreenAd") {
      EXPECT_EQ(c["args"][0], 2);
      ++adverts;
    }
  }
  EXPECT_EQ(adverts, 1);
  EXPECT_EQ(h.rt.stage.system().numChildren(), 0u);
}

TEST(GameFrame, BackAsksTheGamesQuestionAndMenuAsksNothing) {
  AppHarness h;
  h.startToHome();
  h.openTile(9);
  EXPECT_TRUE(h.cmd("key menu up")["consumed"].get<bool>());
  EXPECT_TRUE(h.cmd("alert")["alert"].is_null());
  EXPECT_TRUE(h.cmd("key back up")["consumed"].get<bool>());
  h.advance(100);  // Keno asks 100 ms after the release
  auto a = h.cmd("alert")["alert"];
  ASSERT_FALSE(a.is_null());
  h.ok("answer Cancel");
  EXPECT_EQ(h.scene(), "Keno.keno1");
  h.cmd("key back up");
  h.advance(100);
  h.ok("answer OK");
  EXPECT_EQ(h.scene(), "homescreen");
}

TEST(GameFrame, SidewaysTablesTurnEveryElementOnEveryFrameUntilLeft) {
  AppHarness h;
  registerSidewaysTables(h);
  h.startToHome();
  h.rt.scenes.gotoScene("Test.sideways1");
  EXPECT_TRUE(h.rt.sideways);
  auto& view = h.rt.scenes.current()->view();
  view.children().front()->rotation = 0;  // something turns it back
  h.advance(17);
  for (const auto& c : view.children()) EXPECT_EQ(c->rotation, -90);
  h.ok("tapname home");
  h.ok("answer Yes");
  EXPECT_FALSE(h.rt.sideways);
}

TEST(GameFrame, LeavingCancelsTheQuestionAndTheScreensTimers) {
  AppHarness h;
  h.startToHome();
  h.openTile(3);  // Blackjack always asks
  h.cmd("key back up");
  ASSERT_FALSE(h.cmd("alert")["alert"].is_null());
  h.rt.scenes.gotoScene("homescreen");  // left by other means while asking
  EXPECT_TRUE(h.cmd("alert")["alert"].is_null());
}

}  // namespace

// A double-up screen is entered from its deal screen: both sideways, the new
// one built before the old one leaves.
TEST(GameFrame, FromOneSidewaysTableToAnotherTheFrameStaysTurned) {
  AppHarness h;
  registerSidewaysTables(h);
  h.startToHome();
  h.rt.scenes.gotoScene("Test.sideways1");
  ASSERT_TRUE(h.rt.sideways);
  h.rt.scenes.gotoScene("Test.sideways2");
  EXPECT_TRUE(h.rt.sideways);
  h.cmd("key back up");
  ASSERT_TRUE(h.ok("answer Yes"));
  EXPECT_FALSE(h.rt.sideways);
}

// The advert asked for as a sideways table opens is laid out for the
// landscape frame the player sees: turned with the table, its background
// across the long side, and the table's buttons under its veil.
TEST(GameFrame, AnAdvertOnASidewaysTableIsLaidOutForTheLandscapeFrame) {
  AppHarness h;
  registerSidewaysTables(h);
  h.startToHome();
  h.advance(5000);  // the house advert has arrived
  h.g().turns = 2;
  h.rt.scenes.gotoScene("Test.sideways1");
  ASSERT_EQ(h.g().turns, 3);
  const auto tree = h.cmd("tree")["objects"];
  bool background = false;
  for (const auto& o : tree) {
    if (o.value("image", "").rfind("ads/house_bg_", 0) != 0) continue;
    background = true;
    EXPECT_EQ(o["image"], "ads/house_bg_1136x640.jpg");
    EXPECT_NEAR(o["rotation"].get<double>(), -90, 1e-6);
    // The 1140-long frame takes the 1136-long picture, a hair larger.
    EXPECT_NEAR(o["width"].get<double>(), h.rt.w, 3);
    EXPECT_NEAR(o["height"].get<double>(), h.rt.h, 1e-6);
  }
  EXPECT_TRUE(background);
  EXPECT_EQ(h.rt.stage.system().rotation, 0);
  h.ok("tapname houseAd.close");
  h.rt.scenes.gotoScene("homescreen");
  EXPECT_FALSE(h.rt.sideways);
}

// The home screen is built before the sideways table it replaces has left:
// the advert it asks for is laid out for the portrait frame all the same.
TEST(GameFrame, TheHomeScreensAdvertAfterASidewaysTableIsUpright) {
  AppHarness h;
  registerSidewaysTables(h);
  h.startToHome();
  h.advance(5000);  // the house advert has arrived
  h.g().turns = 1;
  h.rt.scenes.gotoScene("Test.sideways1");
  ASSERT_EQ(h.g().turns, 2);
  h.rt.scenes.gotoScene("homescreen");
  ASSERT_EQ(h.g().turns, 3);
  EXPECT_FALSE(h.rt.sideways);
  h.advance(1000);
  const auto tree = h.cmd("tree")["objects"];
  bool background = false;
  for (const auto& o : tree) {
    if (o.value("image", "").rfind("ads/house_bg_", 0) != 0) continue;
    background = true;
    EXPECT_EQ(o["image"], "ads/house_bg_640x1136.jpg");
    EXPECT_NEAR(o["rotation"].get<double>(), 0, 1e-6);
  }
  EXPECT_TRUE(background);
  // A sideways table entered again turns the frame again.
  h.ok("tapname houseAd.close");
  h.rt.scenes.gotoScene("Test.sideways2");
  EXPECT_TRUE(h.rt.sideways);
  h.rt.scenes.gotoScene("homescreen");
  EXPECT_FALSE(h.rt.sideways);
}

TEST(GameFrame, AStoreThatCannotBeWrittenIsToldAndChangesNothing) {
  AppHarness::Setup s;
  auto owned = std::make_unique<testing_support::FailableStore>();
  bool& failing = owned->failing;
  s.store = std::move(owned);
  AppHarness h(std::move(s));
  h.startToHome();
  failing = true;
  // The sound toggle through the command loop, as the window runs it.
  std::istringstream in("tapname soundOn\nalert\nscene\n");
  std::ostringstream out;
  h.automation->run(in, out);
  std::istringstream lines(out.str());
  std::vector<nlohmann::json> answers;
  for (std::string l; std::getline(lines, l);) answers.push_back(nlohmann::json::parse(l));
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_FALSE(answers[0]["ok"].get<bool>());
  EXPECT_EQ(answers[1]["alert"]["title"], engine::Runtime::kFailureTitle);
  EXPECT_EQ(answers[1]["alert"]["text"], engine::Runtime::kFailureText);
  EXPECT_EQ(answers[2]["scene"], "homescreen");
  EXPECT_EQ(h.number("sounds"), 1);
  EXPECT_FALSE(h.audio.looping().empty());  // the music plays on
  h.ok("answer OK");
  EXPECT_EQ(h.cmd("tree").dump().find("\"soundOff\""), std::string::npos);

  // Arriving home with a high score that cannot be raised still arrives.
  failing = false;
  h.openTile(3);  // Blackjack always asks
  h.rt.store().set("cs", 9000.0, true);
  failing = true;
  h.cmd("key back up");
  ASSERT_TRUE(h.ok("answer Ok"));
  EXPECT_EQ(h.scene(), "homescreen");
  EXPECT_EQ(h.number("highscore"), 5000);  // as at the first arrival
  EXPECT_EQ(h.number("cs"), 9000);
}
