// The craps table played through the whole app on virtual time, with the
// dice injected: chips on and off, the spaced resolution of a roll, the
// travelling come bets, the announcements, help and leaving.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/random.h"
#include "games/odds.h"
#include "support/app_harness.h"
#include "support/failable_store.h"

namespace {

using testing_support::AppHarness;
using testing_support::FailableStore;

class CrapsScreen : public ::testing::Test {
 protected:
  CrapsScreen() : h(setup()) {}
  AppHarness::Setup setup() {
    AppHarness::Setup s;
    auto store = std::make_unique<FailableStore>();
    failable = store.get();
    s.store = std::move(store);
    return s;
  }

  void open(double cs) {
    h.startToHome();
    h.cmd("set cs " + std::to_string(cs));
    h.rt.setRandom(&dice);
    h.openTile(8);
    ASSERT_EQ(h.scene(), "Craps.craps");
  }
  void chip(int value) { ASSERT_TRUE(h.ok("tapname coin" + std::to_string(value))); }
  void bet(const std::string& key) { ASSERT_TRUE(h.ok("tapname bet_" + key)) << key; }
  void takeOff(const std::string& key) { ASSERT_TRUE(h.ok("tapname chip_" + key)) << key; }
  // Waits for the next frame, so that the roll's timers fall on frames and
  // the waits below are exact.
  void align() {
    while (h.rt.advance(0) != h.rt.loop.now()) h.advance(1);
  }
  // Taps the dice with these faces coming up; time then stands at the tap.
  void tapDice(int d1, int d2) {
    dice.push(d1);
    dice.push(d2);
    align();
    ASSERT_TRUE(h.ok("tapname die1"));
  }
  // A whole roll, until the dice unlock.
  void roll(int d1, int d2) {
    tapDice(d1, d2);
    h.advance(1210);
  }
  std::string text(const std::string& name) { return h.field("text " + name, "text"); }
  double balance() { return std::stod(text("balance")); }
  int onTable() { return std::stoi(text("tabletotal")); }
  // The amount written on a chip, "" while the chip is hidden.
  std::string label(const std::string& name) {
    const auto* o = object(name);
    if (!o) return "";
    for (const auto& c : static_cast<const engine::Group*>(o)->children()) {
      if (c->kind() == engine::Kind::Text) return static_cast<const engine::Text&>(*c).text();
    }
    return "";
  }
  bool shown(const std::string& name) { return object(name) != nullptr; }
  const engine::DisplayObject* object(const std::string& name) {
    return shownIn(h.rt.stage.root(), name);
  }
  static const engine::DisplayObject* shownIn(const engine::DisplayObject& o,
                                              const std::string& name) {
    if (!o.visible || o.alpha <= 0) return nullptr;
    if (o.name == name) return &o;
    if (o.kind() != engine::Kind::Group) return nullptr;
    for (const auto& c : static_cast<const engine::Group&>(o).children()) {
      if (const auto* found = shownIn(*c, name)) return found;
    }
    return nullptr;
  }
  engine::Point centre(const std::string& name) {
    const auto* o = object(name);
    return o ? o->worldTransform().apply({0, 0}) : engine::Point{-1, -1};
  }
  nlohmann::json alert() { return h.cmd("alert")["alert"]; }

  engine::ScriptedRandom dice;
  FailableStore* failable = nullptr;
  AppHarness h;
};

TEST_F(CrapsScreen, OpensSidewaysOnAnEmptyTable) {
  open(1000);
  EXPECT_EQ(h.g().turns, 2);
  EXPECT_EQ(text("balance"), "1000");
  EXPECT_EQ(text("tabletotal"), "0");
  EXPECT_TRUE(h.rt.sideways);
  // The whole table is turned a quarter counter-clockwise, whatever the frame.
  h.advance(50);
  EXPECT_DOUBLE_EQ(object("table")->rotation, -90);
  EXPECT_FALSE(shown("on"));
  EXPECT_FALSE(shown("chip_pass"));
  // The ring marks the 1 chip, and follows the selection.
  EXPECT_NEAR(centre("selection").y, centre("coin1").y, 1e-6);
  chip(25);
  EXPECT_NEAR(centre("selection").y, centre("coin25").y, 1e-6);
  EXPECT_NEAR(centre("selection").x, centre("coin25").x, 1e-6);
}

TEST_F(CrapsScreen, ChipsGoOnAndComeOffOnlyWhereThePhaseAllows) {
  open(1000);
  chip(5);
  bet("pass");
  bet("pass_side");  // the same bet; its chip shows on the long strip
  EXPECT_EQ(h.number("cs"), 990);
  EXPECT_EQ(text("balance"), "990");
  EXPECT_EQ(onTable(), 10);
  EXPECT_EQ(label("chip_pass"), "10");
  bet("come");  // closed on the come-out: nothing at all
  bet("place6");
  EXPECT_EQ(h.number("cs"), 990);
  EXPECT_TRUE(alert().is_null());
  // With the 25 chip a bet of 10 gives nothing back; with the 5 chip it does.
  chip(25);
  takeOff("pass");
  EXPECT_EQ(label("chip_pass"), "10");
  chip(5);
  takeOff("pass");
  takeOff("pass");
  EXPECT_FALSE(shown("chip_pass"));
  EXPECT_EQ(h.number("cs"), 1000);
  EXPECT_EQ(onTable(), 0);
}

TEST_F(CrapsScreen, ABalanceBelowTheChipIsRefusedWithTheAlert) {
  open(3);
  chip(5);
  bet("field");
  auto a = alert();
  ASSERT_FALSE(a.is_null());
  EXPECT_EQ(a["title"], "Casino Craps Game");
  EXPECT_EQ(a["text"], "Don't have enough chips!! Bring some chips first");
  EXPECT_EQ(a["buttons"], nlohmann::json::array({"OK"}));
  EXPECT_TRUE(h.ok("answer OK"));
  EXPECT_EQ(h.number("cs"), 3);
  // A number box says nothing on the come-out, and a closed area never does.
  ASSERT_TRUE(h.ok("tapname numberbox6"));
  bet("come");
  EXPECT_TRUE(alert().is_null());
  chip(1);
  bet("pass");
  roll(2, 2);  // the point is 4
  chip(5);
  bet("pass");  // closed now: nothing, and no alert
  EXPECT_TRUE(alert().is_null());
  ASSERT_TRUE(h.ok("tapname numberbox6"));
  EXPECT_EQ(alert()["text"], "Don't have enough chips!! Bring some chips first");
}

TEST_F(CrapsScreen, AWholeGameStepByStep) {
  open(1000);
  h.g().turns = 0;  // the featured-app banner comes at 5; it has its own test
  chip(5);
  bet("pass");
  bet("field");
  bet("hard8");
  EXPECT_EQ(h.number("cs"), 985);

  // Come-out 4-4: the field loses at 550 ms, the point 8 is set at 1000 ms.
  tapDice(4, 4);
  h.advance(199);
  EXPECT_FALSE(shown("die1"));
  h.advance(2);
  EXPECT_TRUE(shown("die1"));
  h.advance(354);  // 555 ms
  EXPECT_FALSE(shown("chip_field"));
  EXPECT_EQ(onTable(), 10);
  h.advance(250);  // 805 ms: the propositions pay Hard 8 10 x, and it stays
  EXPECT_EQ(h.number("cs"), 1035);
  EXPECT_EQ(text("balance"), "1035");
  EXPECT_EQ(label("chip_hard8"), "5");
  EXPECT_FALSE(shown("on"));
  h.advance(200);  // 1005 ms
  ASSERT_TRUE(shown("on"));
  // On the 8 box.
  const auto* box = object("numberbox8");
  EXPECT_TRUE(box->hit(centre("on")));
  EXPECT_FALSE(shown("wonlabel"));
  h.advance(200);  // 1205 ms: "You won:" 50
  EXPECT_TRUE(shown("wonlabel"));
  EXPECT_EQ(text("wonamount"), "50");
  h.advance(990);
  EXPECT_TRUE(shown("wonlabel"));
  h.advance(20);
  EXPECT_FALSE(shown("wonlabel"));

  // A come bet and Place 6, then 1-5: the come bet travels onto 6 and the
  // box is locked; Place 6 pays 5 at 700 ms.
  bet("come");
  bet("place6");
  EXPECT_EQ(h.number("cs"), 1025);
  tapDice(1, 5);
  h.advance(605);
  EXPECT_FALSE(shown("chip_come"));
  EXPECT_EQ(onTable(), 20);  // pass 5, hard 8 5, place 6 5, come point 5
  EXPECT_TRUE(shown("travelling"));
  EXPECT_FALSE(shown("comepoint6"));
  bet("come");
  takeOff("come");  // locked while the travelled bet sits on 6
  EXPECT_EQ(label("chip_come"), "5");
  h.advance(100);                   // 705 ms
  EXPECT_EQ(h.number("cs"), 1025);  // 1020 after the new come bet, +5 for Place 6
  h.advance(500);                   // 1205 ms: a gain of 5 - 5 placed = 0, no notice
  EXPECT_FALSE(shown("wonlabel"));
  EXPECT_FALSE(shown("comepoint6"));
  h.advance(400);  // 1605 ms: the travelled chip has landed beside the 6
  EXPECT_TRUE(shown("comepoint6"));
  EXPECT_EQ(label("comepoint6"), "5");
  EXPECT_FALSE(shown("travelling"));

  // 2-4 again: the new come bet travels onto 6 too; the come point there is
  // paid 2 x first and the new bet takes its place.
  tapDice(2, 4);
  h.advance(605);
  EXPECT_EQ(h.number("cs"), 1035);
  EXPECT_EQ(label("comepoint6"), "5");
  h.advance(100);  // Place 6 again
  EXPECT_EQ(h.number("cs"), 1040);
  h.advance(1000);
  EXPECT_EQ(label("comepoint6"), "5");

  // 3-4: seven-out. Pass, Place 6, Hard 8 and the come point lose; the ON
  // marker goes.
  tapDice(3, 4);
  h.advance(1005);
  EXPECT_EQ(h.number("cs"), 1040);
  EXPECT_EQ(onTable(), 0);
  EXPECT_FALSE(shown("on"));
  EXPECT_FALSE(shown("comepoint6"));
  EXPECT_EQ(h.g().turns, 4);
}

TEST_F(CrapsScreen, ChipsMovedBetweenStepsCountFromTheNextStep) {
  open(100);
  h.g().turns = 0;
  chip(5);
  bet("field");
  tapDice(1, 2);  // 3: the field pays, Any craps would too
  h.advance(560);
  EXPECT_EQ(h.number("cs"), 100);  // 95 + the field's 5
  // Taken off after its step, the field was paid once and no more.
  takeOff("field");
  EXPECT_FALSE(shown("chip_field"));
  EXPECT_EQ(h.number("cs"), 105);
  // Any craps placed before its step at 800 ms counts this roll.
  bet("anycraps");
  h.advance(250);
  EXPECT_EQ(h.number("cs"), 140);  // 100 + 40, and it stays up
  EXPECT_EQ(label("chip_anycraps"), "5");
  h.advance(400);
  EXPECT_TRUE(shown("wonlabel"));
  EXPECT_EQ(text("wonamount"), "45");  // 140 against 95 at the throw
  // The balance never goes below nothing, however fast the taps.
  for (int i = 0; i < 40; ++i) bet("anyseven");
  EXPECT_EQ(h.number("cs"), 0);
  EXPECT_EQ(onTable(), 145);
  EXPECT_FALSE(alert().is_null());
}

TEST_F(CrapsScreen, TheDiceRollOnceWithinTheLock) {
  open(1000);
  h.g().turns = 0;
  tapDice(3, 3);
  h.advance(300);
  dice.push(1), dice.push(1);
  ASSERT_TRUE(h.ok("tapname die2"));
  h.advance(800);
  EXPECT_EQ(h.g().turns, 1);
  EXPECT_EQ(dice.pending(), 2u);
  h.advance(100);  // 1200 ms: unlocked
  ASSERT_TRUE(h.ok("tapname die2"));
  h.advance(300);
  EXPECT_EQ(h.g().turns, 2);
  EXPECT_EQ(dice.pending(), 0u);
}

TEST_F(CrapsScreen, AGainOfOneIsNotAnnounced) {
  open(1000);
  h.g().turns = 0;
  bet("pass");
  roll(5, 6);
  EXPECT_EQ(h.number("cs"), 1000);
  EXPECT_FALSE(shown("wonlabel"));
  chip(1);
  bet("field");
  roll(5, 6);  // pass 1 + field 1
  EXPECT_TRUE(shown("wonlabel"));
  EXPECT_EQ(text("wonamount"), "2");
}

TEST_F(CrapsScreen, EachRollCountsATurnAndRaisesTheHighScore) {
  open(7000);
  EXPECT_EQ(h.g().turns, 2);
  h.cmd("set highscore 5000");
  h.calls();
  roll(1, 2);
  EXPECT_EQ(h.number("highscore"), 7000);
  roll(1, 2);
  const auto before = h.calls();
  EXPECT_EQ(std::count(before.begin(), before.end(), "dailyAppLib.showBanner"), 0);
  roll(1, 2);  // turn 5
  const auto calls = h.calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "dailyAppLib.showBanner"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "adsLib.showFullscreenAd"), 0);
}

TEST_F(CrapsScreen, LeavingMidRollForfeitsTheTableAndStopsTheSteps) {
  open(1000);
  h.g().turns = 0;
  chip(5);
  bet("pass");
  bet("field");
  tapDice(1, 1);  // the field pays 10 at 550 ms; Pass would lose at 700 ms
  h.advance(560);
  EXPECT_EQ(h.number("cs"), 1000);
  ASSERT_TRUE(h.ok("tapname back"));
  auto a = alert();
  EXPECT_EQ(a["title"], "Casino");
  EXPECT_EQ(a["text"],
            "Are you sure you want to quit the table. Any of your money on the table will be lost "
            "straight away.");
  EXPECT_EQ(a["buttons"], nlohmann::json::array({"Cancel", "OK"}));
  ASSERT_TRUE(h.ok("answer OK"));
  h.advance(2000);
  EXPECT_EQ(h.scene(), "homescreen");
  EXPECT_EQ(h.number("cs"), 1000);  // the bets on the table are gone
  EXPECT_FALSE(h.rt.sideways);
}

TEST_F(CrapsScreen, TheBackKeyAsksItsOwnQuestion) {
  open(1000);
  h.cmd("key back down");
  EXPECT_TRUE(h.cmd("key back up")["consumed"]);
  EXPECT_TRUE(alert().is_null());
  h.advance(110);
  auto a = alert();
  EXPECT_EQ(a["title"], "Casino Craps Game");
  EXPECT_EQ(a["text"],
            "Are you sure you want to quit the current table. Any of your money on the table will "
            "be lost straight away.");
  ASSERT_TRUE(h.ok("answer Cancel"));
  EXPECT_EQ(h.scene(), "Craps.craps");
  h.cmd("key back up");
  h.advance(110);
  ASSERT_TRUE(h.ok("answer OK"));
  h.advance(500);
  EXPECT_EQ(h.scene(), "homescreen");
}

TEST_F(CrapsScreen, HelpHasTwoPagesAndMovesTheTableAside) {
  open(1000);
  const double x = centre("balance").x;
  ASSERT_TRUE(h.ok("tapname info"));
  h.advance(400);
  EXPECT_EQ(h.cmd("scene")["overlay"], "Craps.helpscreen");
  EXPECT_FALSE(shown("helpBackward"));
  EXPECT_EQ(text("helpPage").rfind("Tap a bet's area", 0), 0u);
  EXPECT_EQ(text("helpTitle"), "How to play");
  ASSERT_TRUE(h.ok("tapname helpForward"));
  EXPECT_FALSE(shown("helpForward"));
  EXPECT_EQ(text("helpPage").rfind("e) Lay", 0), 0u);
  const std::string pages = text("helpPage");
  ASSERT_TRUE(h.ok("tapname helpBackward"));
  EXPECT_TRUE(shown("helpForward"));
  EXPECT_EQ(text("helpPage").rfind("Tap a bet's area", 0), 0u);
  // Every bet's return, as the build's table has it, is on the pages.
  std::ifstream table(CASINO_RES_DIR "/../returns.tsv");
  int bets = 0;
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::string game, bet, rtp;
    std::getline(fields, game, '\t');
    std::getline(fields, bet, '\t');
    std::getline(fields, rtp, '\t');
    if (game != "craps") continue;
    ++bets;
    const std::string figure = games::odds::percent(std::stod(rtp));
    EXPECT_NE((text("helpPage") + pages).find(figure), std::string::npos) << bet << " " << figure;
  }
  EXPECT_GE(bets, 29);
  EXPECT_EQ((text("helpPage") + pages).find('{'), std::string::npos);
  EXPECT_EQ((text("helpPage") + pages).find("(-"), std::string::npos);
  // The back key closes the help and leaves the table as it was.
  h.cmd("key back up");
  h.advance(400);
  EXPECT_TRUE(h.cmd("scene")["overlay"].is_null());
  h.advance(200);
  EXPECT_TRUE(alert().is_null());
  EXPECT_NEAR(centre("balance").x, x, 1e-6);
  ASSERT_TRUE(h.ok("tapname info"));
  h.advance(400);
  ASSERT_TRUE(h.ok("tapname helpClose"));
  h.advance(400);
  EXPECT_TRUE(h.cmd("scene")["overlay"].is_null());
}

TEST_F(CrapsScreen, RefusedWritesLoseNothing) {
  open(1000);
  h.g().turns = 0;
  chip(5);
  bet("field");
  failable->failing = true;
  bet("pass");  // the stake is not taken and the chip stays with the player
  EXPECT_FALSE(shown("chip_pass"));
  EXPECT_EQ(text("balance"), "995");
  ASSERT_FALSE(alert().is_null());
  ASSERT_TRUE(h.ok("answer OK"));
  takeOff("field");  // nor does a chip come off unless the balance is stored
  EXPECT_EQ(label("chip_field"), "5");
  ASSERT_TRUE(h.ok("answer OK"));
  // A win the store refuses stays in the balance and is stored on leaving.
  roll(6, 6);
  EXPECT_EQ(text("balance"), "1005");
  EXPECT_EQ(h.number("cs"), 995);
  ASSERT_TRUE(h.ok("answer OK"));
  failable->failing = false;
  ASSERT_TRUE(h.ok("tapname back"));
  ASSERT_TRUE(h.ok("answer OK"));
  EXPECT_EQ(h.number("cs"), 1005);
}

}  // namespace
