// The Baccarat table played through the whole app on virtual time: dragged
// chips, the deal's timed cards, the result, the next hand and leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/random.h"
#include "support/app_harness.h"
#include "support/card_numbers.h"
#include "support/failable_store.h"

namespace {

using testing_support::AppHarness;

// Plays the table through the running app: touches, taps and keys go in as text commands, and the
// results are read back from the object tree, the alerts and the stored numbers. A test scripts
// the cards with open(), drags chips to the squares, deals, and moves virtual time forward to just
// before or just after an expected event. The cards of a round have to be queued before the scene
// is entered or next1 is tapped, because the round is drawn at that point. The stored cs and bet
// are checked beside the texts on screen, since the two can differ while the store refuses writes.
class BaccaratScreen : public ::testing::Test {
 protected:
  void SetUp() override { h.startToHome(); }

  // The scripted generator and its cards are in place before the tile is opened, so that the first
  // round already uses them. The ASSERT at the end leaves only this helper, not the test that
  // called it.
  void open(double cs, std::vector<int> round) {
    h.cmd("set cs " + std::to_string(cs));
    h.rt.setRandom(&draws);
    deck(std::move(round));
    h.openTile(2);
    ASSERT_EQ(h.scene(), "Baccarat.baccarat1");
  }
  // The next round's six cards, then seven more to make up the thirteen drawn.
  void deck(std::vector<int> round) {
    // The fillers have to differ from the round's cards and from each other, since a repeated
    // number is drawn again and would shift the script for the next round. With spades 9 and 13 in
    // the round and no other spade, the fillers are 1 to 7.
    for (int n = 1; round.size() < 13; ++n) {
      if (std::find(round.begin(), round.end(), n) == round.end()) round.push_back(n);
    }
    for (int c : round) draws.push(c);
  }

  double w1() { return h.g().w1; }
  double h1() { return h.g().h1; }
  // Centres of the drop squares.
  std::pair<double, double> player() { return {w1() - 150, h1() + 210}; }
  std::pair<double, double> banker() { return {w1(), h1() + 150}; }
  std::pair<double, double> tie() { return {w1() + 150, h1() + 210}; }

  std::string at(double x, double y) { return std::to_string(x) + " " + std::to_string(y); }
  // Drags the movable chip of that value to (x, y) and lets go.
  void drag(int chip, std::pair<double, double> to, bool release = true) {
    // The touch starts wherever the chip lies now, so a chip can be dragged again after it has
    // moved. With release false the finger stays down, and the caller ends the touch or starts
    // another.
    const auto c = find("chip" + std::to_string(chip));
    ASSERT_FALSE(c.is_null()) << chip;
    const double x = c["x"], y = c["y"];
    h.cmd("touch began " + at(x, y));
    h.cmd("touch moved " + at((x + to.first) / 2, (y + to.second) / 2));
    h.cmd("touch moved " + at(to.first, to.second));
    if (release) h.cmd("touch ended " + at(to.first, to.second));
    // These 200 ms are shorter than the 300 ms a refused chip takes to go home, so a test that
    // wants it back on the stack has to wait longer.
    h.advance(200);
  }
  // Steps a millisecond at a time until the time returned by advance(0) equals the loop's own.
  // deal() does this first, so that the times checked after it are counted from a moment when both
  // agree.
  void align() {
    while (h.rt.advance(0) != h.rt.loop.now()) h.advance(1);
  }
  void deal() {
    align();
    ASSERT_TRUE(h.ok("tapname deal"));
  }

  // Several objects may share a name, as the staked chips do; the last one listed wins. The result
  // is null when there is none.
  nlohmann::json find(const std::string& name) {
    nlohmann::json found;
    for (const auto& o : h.field("tree", "objects")) {
      if (o["name"] == name) found = o;
    }
    return found;
  }
  // Whether an object of that name (a button too) is on show.
  bool shown(const std::string& name) { return object(name) != nullptr; }
  // Searches the live stage instead of the listed tree, because visibility depends on the groups
  // around an object as well as on the object itself.
  const engine::DisplayObject* object(const std::string& name) {
    return visibleNamed(h.rt.stage.root(), name);
  }
  static const engine::DisplayObject* visibleNamed(const engine::DisplayObject& o,
                                                   const std::string& name) {
    // Stopping here also hides everything inside an invisible group, whatever its children say
    // about themselves.
    if (!o.visible || o.alpha <= 0) return nullptr;
    if (o.name == name) return &o;
    // Only a group has children, and the cast below relies on this check.
    if (o.kind() != engine::Kind::Group) return nullptr;
    const auto& kids = static_cast<const engine::Group&>(o).children();
    // Children are tried from last to first, so of several visible objects with the same name the
    // latest added is returned.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      if (const auto* found = visibleNamed(**it, name)) return found;
    }
    return nullptr;
  }
  // The comparison yields 0 or 1, so the sum is the number of objects listed under that name.
  int count(const std::string& name) {
    int n = 0;
    for (const auto& o : h.field("tree", "objects")) n += o["name"] == name;
    return n;
  }
  std::string text(const std::string& name) { return h.field("text " + name, "text"); }
  std::string image(const std::string& name) {
    auto o = find(name);
    // A missing object and an object without an image both give an empty string.
    return o.is_null() ? "" : o.value("image", "");
  }
  // Null when no alert is open, which the tests use to show that nothing was asked.
  nlohmann::json alert() { return h.cmd("alert")["alert"]; }
  bool enabled(const std::string& button) {
    // The cast gives null for a hidden button, a missing one and an object of another kind, so all
    // of these count as not enabled. A dimmed button fails on its alpha.
    const auto* b = dynamic_cast<const engine::ImageButton*>(object(button));
    return b && b->enabled() && b->alpha == 1;
  }

  AppHarness h;
  engine::ScriptedRandom draws;
};

// Player A, A (2) draws a 5 (7); banker 2, 3 (5) draws on the 5 and takes a 4 (9).
const std::vector<int> kBothDraw{S(1), H(1), S(2), H(3), C(5), D(4)};
// Player 9, K stands at once; banker 2, 3.
const std::vector<int> kPlayerNine{S(9), S(13), H(2), H(3), C(7), C(8)};
// Player A, K (1) draws a 10 (1); banker 4, 3 (7) stands.
const std::vector<int> kBankerStands{S(1), S(13), H(4), H(3), C(10), C(8)};

TEST_F(BaccaratScreen, ARoundFromTheDragToTheNextHand) {
  open(1000, kBothDraw);
  EXPECT_EQ(h.g().turns, 2);
  EXPECT_EQ(text("balance"), "$1000");
  EXPECT_EQ(text("bet"), "$0");
  EXPECT_FALSE(enabled("resetbtn"));
  EXPECT_FALSE(shown("next1"));

  // The chip follows the finger, and is staked only when it lands.
  const auto start = find("chip25");
  drag(25, banker(), false);
  // The finger is still down: the chip already lies over the banker's square, but the balance is
  // untouched.
  EXPECT_EQ(find("chip25")["x"], w1());
  EXPECT_EQ(h.number("cs"), 1000);
  h.cmd("touch ended " + at(banker().first, banker().second));
  h.advance(200);
  EXPECT_EQ(h.number("cs"), 975);
  EXPECT_EQ(h.number("bet"), 25);
  EXPECT_EQ(text("bankerBet"), "$25");
  EXPECT_EQ(text("bet"), "$25");
  EXPECT_EQ(text("balance"), "$975");
  EXPECT_TRUE(enabled("resetbtn"));
  const auto staked = find("stakedChip");
  EXPECT_EQ(staked["x"], w1());
  // The staked chip rests 20 below the centre of the square, not where the finger let go.
  EXPECT_EQ(staked["y"], h1() + 150 + 20);
  // A fresh chip lies on the stack.
  EXPECT_EQ(find("chip25")["x"], start["x"]);

  deal();
  EXPECT_FALSE(shown("deal") || shown("resetbtn") || shown("homebtn"));
  for (const char* card : {"playerCard1", "playerCard2", "bankerCard1", "bankerCard2"}) {
    // No time has passed since the tap, so the cards are still at the start of their slides.
    EXPECT_EQ(find(card)["x"], 0) << card << " comes from the top-left corner";
  }
  // From here the times add up from the deal. At 710 ms the first four cards are in place, 235 to
  // either side of the centre, and neither third card is out yet.
  h.advance(710);
  EXPECT_EQ(image("playerCard1"), "images/s1.png");
  EXPECT_EQ(find("playerCard1")["x"], w1() - 235);
  EXPECT_EQ(find("bankerCard2")["x"], w1() + 235);
  EXPECT_EQ(find("bankerCard2")["y"], find("playerCard1")["y"]);
  EXPECT_FALSE(shown("playerCard3"));
  h.advance(50);  // 760
  EXPECT_EQ(image("playerCard3"), "images/c5.png");
  EXPECT_FALSE(shown("bankerCard3"));
  h.advance(50);  // 810
  EXPECT_EQ(image("bankerCard3"), "images/d4.png");
  // The result is due at 1800 ms, so the checks at 1780 and 1820 enclose it. Until then there are
  // no totals and no payment.
  h.advance(970);  // 1780
  EXPECT_FALSE(shown("result"));
  EXPECT_EQ(text("playertext"), "");
  EXPECT_EQ(h.number("cs"), 975);
  const auto third = find("playerCard3");
  EXPECT_GT(third["y"].get<double>(), find("playerCard1")["y"].get<double>()) << "below";
  h.advance(40);  // 1820
  // Player 1 + 1 + 5 = 7, banker 2 + 3 + 4 = 9.
  EXPECT_EQ(text("playertext"), "7");
  EXPECT_EQ(text("dealertext"), "9");
  EXPECT_EQ(image("result"), "Baccarat/image/b1.png");
  EXPECT_TRUE(shown("next1"));
  EXPECT_EQ(h.number("cs"), 1025);  // -25, +50
  EXPECT_EQ(h.number("bet"), 0);
  EXPECT_EQ(text("bet"), "$0");
  EXPECT_EQ(text("balance"), "$1025");
  h.advance(400);
  EXPECT_NE(image("result"), "Baccarat/image/b1.png") << "the result animates";

  // Queued before the tap, because next1 draws the new round.
  deck(kPlayerNine);
  ASSERT_TRUE(h.ok("tapname next1"));
  EXPECT_FALSE(shown("playerCard1") || shown("result") || shown("stakedChip"));
  EXPECT_EQ(text("playertext"), "");
  EXPECT_EQ(text("bankerBet"), "");
  EXPECT_TRUE(shown("deal") && shown("homebtn"));
  EXPECT_FALSE(enabled("resetbtn"));
  EXPECT_FALSE(shown("next1"));
  EXPECT_EQ(h.number("cs"), 1025);
  EXPECT_EQ(h.g().turns, 2) << "once per visit";
}

TEST_F(BaccaratScreen, TheResultComesOnTheTimesOfTheDraws) {
  struct Case {
    const char* what;
    std::vector<int> cards;
    // Milliseconds from the deal to the result; each further card drawn puts it off.
    int resultMs;
    const char* image;
  };
  const Case cases[] = {
      {"the player stands", kPlayerNine, 750, "Baccarat/image/p1.png"},
      {"the banker stands", kBankerStands, 1700, "Baccarat/image/b1.png"},
      {"both draw", kBothDraw, 1800, "Baccarat/image/b1.png"},
  };
  open(1000, cases[0].cards);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    drag(5, player());
    deal();
    // Looks 20 ms before the due time, and 20 ms after it once the 40 below have passed, so a
    // result that comes early or late by more than that fails.
    h.advance(c.resultMs - 20);
    EXPECT_FALSE(shown("result")) << c.what;
    // Only the standing player has no third card at this point; in the other two rounds it came
    // out long before the result.
    if (c.resultMs == 750) {
      EXPECT_FALSE(shown("playerCard3")) << c.what;
    }
    h.advance(40);
    EXPECT_EQ(image("result"), c.image) << c.what;
    // The last round is followed by a hand that is never played, so no cards are queued for it.
    if (i + 1 < std::size(cases)) deck(cases[i + 1].cards);
    ASSERT_TRUE(h.ok("tapname next1"));
  }
}

TEST_F(BaccaratScreen, AChipLandsOnTheFirstSquareThatHoldsItOrGoesBack) {
  open(1000, kPlayerNine);
  const auto home = find("chip50");
  // Below the spots: back to the stack in 300 ms, nothing staked.
  drag(50, {w1(), h1() + 330});
  EXPECT_EQ(h.number("cs"), 1000);
  EXPECT_EQ(h.number("bet"), 0);
  EXPECT_EQ(text("bet"), "$0");
  EXPECT_EQ(text("balance"), "$1000");
  // With the 200 ms inside drag() this makes 320, just past the 300 of the way home.
  h.advance(120);
  EXPECT_EQ(find("chip50")["x"], home["x"]);
  EXPECT_EQ(find("chip50")["y"], home["y"]);
  EXPECT_FALSE(shown("stakedChip"));

  // Where the player's and the banker's squares overlap, the player takes it.
  drag(5, {w1() - 75, h1() + 140});
  EXPECT_EQ(text("playerBet"), "$5");
  EXPECT_EQ(text("bankerBet"), "");
  drag(5, tie());
  drag(50, tie());
  EXPECT_EQ(text("tieBet"), "$55");
  // 5 on the player and 5 + 50 on the tie make 60, in three separate chips.
  EXPECT_EQ(h.number("bet"), 60);
  EXPECT_EQ(count("stakedChip"), 3);

  // Reset: every stake back, the chips off the table.
  ASSERT_TRUE(h.ok("tapname resetbtn"));
  EXPECT_EQ(h.number("cs"), 1000);
  EXPECT_EQ(h.number("bet"), 0);
  EXPECT_EQ(text("tieBet"), "");
  EXPECT_EQ(text("bet"), "$0");
  EXPECT_FALSE(shown("stakedChip"));
  EXPECT_FALSE(enabled("resetbtn"));
}

TEST_F(BaccaratScreen, DealWithoutAStakeRemindsAndDealsNothing) {
  open(100, kPlayerNine);
  deal();
  EXPECT_EQ(text("notice"), "PLACE THE BET ");
  EXPECT_TRUE(shown("notice"));
  EXPECT_FALSE(enabled("deal"));
  EXPECT_FALSE(shown("playerCard1"));
  // The reminder lasts 1500 ms: it is still there at 1480 and gone at 1520, when deal can be
  // pressed again.
  h.advance(1480);
  EXPECT_TRUE(shown("notice"));
  h.advance(40);
  EXPECT_FALSE(shown("notice"));
  EXPECT_TRUE(enabled("deal"));

  // A stake taken back by reset does not count.
  drag(25, banker());
  ASSERT_TRUE(h.ok("tapname resetbtn"));
  deal();
  EXPECT_TRUE(shown("notice"));
  EXPECT_FALSE(shown("playerCard1"));
  EXPECT_EQ(h.number("cs"), 100);
}

TEST_F(BaccaratScreen, TwoFingersAndTapsDuringTheDealPayNothingTwice) {
  open(1000, kPlayerNine);
  // A second finger takes over: the first chip goes home unstaked.
  drag(5, tie(), false);
  // The first finger has not been lifted, so this touch starts while the 5 is still held over the
  // tie.
  drag(25, player());
  h.advance(400);
  EXPECT_EQ(text("tieBet"), "");
  EXPECT_EQ(text("playerBet"), "$25");
  EXPECT_EQ(h.number("cs"), 975);
  EXPECT_EQ(count("stakedChip"), 1);
  // The chips on the stack share one height, so equal y values show that the 5 is back home.
  EXPECT_EQ(find("chip5")["y"], find("chip25")["y"]);

  // A chip held while deal is pressed goes home too.
  drag(50, banker(), false);
  deal();
  h.advance(100);
  EXPECT_EQ(count("stakedChip"), 1);
  EXPECT_EQ(h.number("cs"), 975);
  // During the slides: taps where deal and reset were, drags of chips.
  for (int i = 0; i < 3; ++i) {
    // Taps by position reach whatever lies there now, while tapname would fail on a hidden button.
    h.cmd("tap " + at(w1() + 105, h1() + 420));
    h.cmd("tap " + at(w1() + 238, h1() + 420));
    drag(5, tie());
  }
  EXPECT_FALSE(h.ok("tapname deal"));
  EXPECT_EQ(h.number("cs"), 975);
  h.advance(1000);
  // One payment only: 975 plus twice the 25.
  EXPECT_EQ(h.number("cs"), 1025);
  // Taps on next, and then on deal with nothing staked, pay nothing more.
  deck(kPlayerNine);
  ASSERT_TRUE(h.ok("tapname next1"));
  h.cmd("tap " + at(w1() + 170, h1() + 420));
  // Longer than the slowest result, 1800 ms, so a round dealt by mistake would have shown up in
  // the balance.
  h.advance(2000);
  EXPECT_EQ(h.number("cs"), 1025);
  EXPECT_EQ(h.number("bet"), 0);
}

TEST_F(BaccaratScreen, ABalanceBelowTheSmallestChipIsTold) {
  const nlohmann::json insufficient = {{"title", "Casino"},
                                       {"text", "You have Insufficient credits to play this."},
                                       {"buttons", {"OK"}}};
  open(3, kPlayerNine);
  EXPECT_EQ(alert(), insufficient);
  h.ok("answer OK");
  drag(5, player());
  EXPECT_EQ(h.number("cs"), 3);
  EXPECT_FALSE(shown("stakedChip"));

  // 8: one chip of 5 lost on the banker, and the alert again at the next hand.
  h.g().turns = 0;
  // The table is left before cs is changed, so that the next visit opens with the new balance.
  h.rt.scenes.gotoScene("homescreen");
  h.advance(100);
  h.cmd("set cs 8");
  deck(kPlayerNine);
  h.rt.scenes.gotoScene("Baccarat.baccarat1");
  EXPECT_TRUE(alert().is_null());
  drag(25, banker());
  EXPECT_FALSE(shown("stakedChip")) << "the 25 is out of reach";
  drag(5, banker());
  // 8 - 5 = 3 is less than the smallest chip, so the alert comes as soon as the 5 is staked,
  // without waiting for the next hand.
  EXPECT_EQ(alert(), insufficient);
  h.ok("answer OK");
  deal();
  h.advance(800);
  // The player's 9 beats the banker's 5, so the chip is lost and the 3 remain.
  EXPECT_EQ(h.number("cs"), 3);
  deck(kPlayerNine);
  ASSERT_TRUE(h.ok("tapname next1"));
  EXPECT_EQ(alert(), insufficient);
  EXPECT_GE(h.number("cs"), 0);
}

TEST_F(BaccaratScreen, CreditsOfAWatchedVideoPutTheChipsInReach) {
  open(3, kPlayerNine);
  h.ok("answer OK");
  // The credit arrives while the table is open, so the table has to take up 3 + 100 = 103 without
  // being entered again.
  h.application->svc().vungleLib.rewards().credit(100, "Casino", "Congratulations");
  h.ok("answer OK");
  EXPECT_EQ(text("balance"), "$103");
  drag(50, player());
  EXPECT_EQ(h.number("cs"), 53);
  EXPECT_EQ(text("playerBet"), "$50");
}

TEST_F(BaccaratScreen, LeavingAsksOnlyWithAStakeAndForfeitsIt) {
  const nlohmann::json question = {{"title", "Baccarat"},
                                   {"text", "You will lost your bet amount money"},
                                   {"buttons", {"Ok", "Cancel"}}};
  open(1000, kPlayerNine);
  h.g().turns = 0;  // keeps the adverts of every third turn out of the way
  // Nothing on the table: home leaves at once.
  ASSERT_TRUE(h.ok("tapname homebtn"));
  EXPECT_EQ(h.scene(), "homescreen");

  // Each visit queues its own round before the scene starts. An ASSERT in here leaves only the
  // lambda.
  auto reopen = [&] {
    h.g().turns = 0;
    deck(kPlayerNine);
    h.rt.scenes.gotoScene("Baccarat.baccarat1");
    ASSERT_EQ(h.scene(), "Baccarat.baccarat1");
  };
  reopen();
  drag(5, player());
  ASSERT_TRUE(h.ok("tapname homebtn"));
  EXPECT_EQ(alert(), question);
  h.ok("answer Cancel");
  EXPECT_EQ(h.scene(), "Baccarat.baccarat1");
  ASSERT_TRUE(h.ok("tapname homebtn"));
  h.ok("answer Ok");
  EXPECT_EQ(h.scene(), "homescreen");
  EXPECT_EQ(h.number("cs"), 995) << "the stake is forfeited";
  EXPECT_EQ(h.number("bet"), 0);

  // Back with 5 or 10 on the table leaves at once; with 15 it asks.
  for (int chips : {1, 2, 3}) {
    reopen();
    for (int i = 0; i < chips; ++i) drag(5, tie());
    EXPECT_FALSE(h.cmd("key menu up")["consumed"].is_null());
    EXPECT_TRUE(alert().is_null()) << "menu asks nothing";
    EXPECT_TRUE(h.cmd("key back up")["consumed"].get<bool>());
    if (chips < 3) {
      EXPECT_EQ(h.scene(), "homescreen") << chips;
      EXPECT_EQ(h.number("bet"), 0) << "nothing is left on the table";
    } else {
      // The back key asks the same question as the home button, under a title of its own.
      auto bacarrat = question;
      bacarrat["title"] = "Bacarrat";
      EXPECT_EQ(alert(), bacarrat);
      h.ok("answer Ok");
      EXPECT_EQ(h.scene(), "homescreen");
    }
  }
  EXPECT_EQ(h.number("cs"), 995 - 5 - 10 - 15);

  // Back during the deal: the pending result is never shown nor paid.
  reopen();
  drag(50, player());
  drag(25, player());
  deal();
  // The player stands in this round, so the result would be due at 750 ms; the table is left well
  // before that.
  h.advance(300);
  h.cmd("key back up");
  h.ok("answer Ok");
  h.advance(2000);
  EXPECT_EQ(h.scene(), "homescreen");
  // Only the 75 staked are gone; a late payment would have added 150.
  EXPECT_EQ(h.number("cs"), 965 - 75);
  EXPECT_EQ(h.number("bet"), 0);
}

TEST_F(BaccaratScreen, HelpOpensOverTheTableAndAPendingResultStillArrives) {
  open(1000, kPlayerNine);
  const double feltX = find("felt")["x"];
  drag(5, player());
  deal();
  ASSERT_TRUE(h.ok("tapname helpBtn"));
  h.advance(400);
  EXPECT_EQ(h.field("scene", "overlay"), "Baccarat.help");
  EXPECT_EQ(image("helpPage"), "Baccarat/helpscreen_text [2].png");
  // 900 ms after the deal, past the 750 of the result, with the help page still open.
  h.advance(500);
  EXPECT_EQ(h.number("cs"), 1005) << "paid on time, out of view";
  EXPECT_TRUE(h.cmd("key back up")["consumed"].get<bool>());
  h.advance(400);
  EXPECT_TRUE(h.field("scene", "overlay").is_null());
  // Closing the help page has to leave the table where it was before.
  EXPECT_EQ(find("felt")["x"], feltX);
  // The result's picture keeps changing once shown, so only the start of its name is checked: the
  // player's pictures.
  EXPECT_EQ(image("result").rfind("Baccarat/image/p", 0), 0u);
  EXPECT_EQ(h.scene(), "Baccarat.baccarat1");
}

TEST_F(BaccaratScreen, RefusedWritesLoseNothing) {
  auto owned = std::make_unique<testing_support::FailableStore>(h.rt.store());
  // The reference is taken before ownership moves to the runtime, and stays valid as long as the
  // runtime keeps this store.
  testing_support::FailableStore& store = *owned;
  // Replaced before the scene is opened, so that the table writes through the store that can
  // refuse.
  h.rt.replaceStore(std::move(owned));
  open(1000, kPlayerNine);
  const nlohmann::json notSaved = {{"title", "Baccarat"},
                                   {"text", "Your credits could not be saved. Please try again."},
                                   {"buttons", {"OK"}}};
  store.failing = true;
  drag(25, player());
  EXPECT_EQ(alert(), notSaved);
  h.ok("answer OK");
  EXPECT_FALSE(shown("stakedChip"));
  EXPECT_EQ(text("balance"), "$1000");

  store.failing = false;
  drag(25, player());
  deal();
  // Refusal begins after the deal, so the stake of 25 is stored and only the payment of 50 is held
  // back.
  store.failing = true;
  h.advance(800);
  EXPECT_EQ(alert(), notSaved);
  h.ok("answer OK");
  EXPECT_EQ(text("balance"), "$1025") << "the win is kept for the next write";
  EXPECT_EQ(h.number("cs"), 975);
  // Leaving stores what the refused write owed, before home reads it.
  store.failing = false;
  // The round is settled and nothing is staked, so the back key leaves without a question.
  h.cmd("key back up");
  h.advance(400);
  EXPECT_EQ(h.scene(), "homescreen");
  EXPECT_EQ(h.number("cs"), 1025);
}

}  // namespace
