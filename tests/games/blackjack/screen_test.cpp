// The Blackjack table played through the whole app on virtual time: chips,
// the deal, the buttons, the dealer's pace, the results and leaving.
#include <gtest/gtest.h>

#include "support/card_numbers.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/random.h"
#include "games/blackjack/odds.h"
#include "games/blackjack/trainer.h"
#include "support/app_harness.h"
#include "support/content_areas.h"
#include "support/failable_store.h"

namespace {

using testing_support::AppHarness;

const char* const kBack = "images/card_front.png";

class BlackjackScreen : public ::testing::Test {
 protected:
  void open(double cs) {
    h.startToHome();
    h.cmd("set cs " + std::to_string(cs));
    h.rt.setRandom(&draws);
    h.openTile(3);
    ASSERT_EQ(h.scene(), "Blackjack.blackjack");
  }
  // Back home and in again: a fresh table with this balance.
  void reopen(double cs) {
    h.g().turns = 0;  // keeps the adverts of every third turn out of the way
    h.rt.scenes.gotoScene("homescreen");
    h.advance(100);
    h.cmd("set cs " + std::to_string(cs));
    h.rt.scenes.gotoScene("Blackjack.blackjack");
    ASSERT_EQ(h.scene(), "Blackjack.blackjack");
  }
  // Stakes the chips, each laid on the pile with a jitter of 5.
  void bet(const std::vector<int>& chips) {
    for (int c : chips) {
      draws.push(5);
      ASSERT_TRUE(h.ok("tapname chip" + std::to_string(c))) << c;
    }
  }
  // The draws that make the next shuffle lay `top` first, the rest after it
  // in table order (the scripted generator answers 1 once it runs dry).
  void stackDeck(const std::vector<int>& top) {
    std::vector<int> left(52);
    std::iota(left.begin(), left.end(), 1);
    for (int card : top) {
      const auto it = std::find(left.begin(), left.end(), card);
      draws.push(static_cast<int>(it - left.begin()) + 1);
      left.erase(it);
    }
  }
  // Waits for the next frame, so that timers started now end on a frame and
  // the waits below are exact.
  void align() {
    while (h.rt.advance(0) != h.rt.loop.now()) h.advance(1);
  }
  void deal() {
    align();
    ASSERT_TRUE(h.ok("tapname deal"));
  }
  // Bets, deals `top` and waits until the third card is up.
  void play(const std::vector<int>& chips, const std::vector<int>& top) {
    bet(chips);
    stackDeck(top);
    deal();
    h.advance(900);
  }

  // The front-most visible object with this name, or null.
  nlohmann::json find(const std::string& name) {
    nlohmann::json found;
    for (const auto& o : h.field("tree", "objects")) {
      if (o["name"] == name) found = o;
    }
    return found;
  }
  // Whether an object of that name (a button too) is on show.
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
  // Where a shown object's centre lies across the screen.
  double xOf(const std::string& name) {
    const auto* o = object(name);
    return o ? o->worldTransform().apply({0, 0}).x : -1;
  }
  std::string image(const std::string& name) {
    auto o = find(name);
    return o.is_null() ? "" : o.value("image", "");
  }
  std::string text(const std::string& name) { return h.field("text " + name, "text"); }
  int count(const std::string& prefix) {
    int n = 0;
    for (const auto& o : h.field("tree", "objects")) {
      if (o["name"].get<std::string>().rfind(prefix, 0) == 0) ++n;
    }
    return n;
  }

  AppHarness h;
  engine::ScriptedRandom draws;
};

TEST_F(BlackjackScreen, AWinIsPaidIntoTheStoreAndTheNextRoundFollows) {
  open(1000);
  EXPECT_EQ(h.g().turns, 2);
  EXPECT_EQ(text("balance"), "$1000");
  EXPECT_EQ(text("bet"), "");
  EXPECT_FALSE(shown("deal"));
  bet({25});
  EXPECT_EQ(h.number("cs"), 975);
  EXPECT_EQ(text("bet"), "$25");
  EXPECT_FALSE(shown("prompt"));
  EXPECT_EQ(find("pileChip")["x"], 320 - 10 + 5);
  // Player 10 + 8 against the dealer's 6 and hidden 10; the dealer then busts.
  stackDeck({S(10), H(6), C(8), D(10), S(9)});
  deal();
  EXPECT_FALSE(shown("chip25"));
  EXPECT_FALSE(shown("pileChip"));
  h.advance(900);
  EXPECT_EQ(text("playerTotal"), "18");
  EXPECT_FALSE(shown("dealerTotal"));
  h.ok("tapname stand");
  EXPECT_EQ(image("dealerCard2"), "images/d10.png");
  EXPECT_EQ(text("dealerTotal"), "16");
  EXPECT_FALSE(shown("hit"));
  h.advance(1000);
  EXPECT_EQ(image("dealerCard3"), "images/s9.png");
  EXPECT_EQ(text("dealerTotal"), "25");
  EXPECT_EQ(image("result"), "Blackjack/bjbuttons/youwin_popup.png");
  EXPECT_EQ(h.number("cs"), 1025);  // the stake back and as much again
  EXPECT_EQ(text("balance"), "$1025");
  h.advance(1480);
  EXPECT_TRUE(shown("result"));
  h.advance(40);
  EXPECT_FALSE(shown("result"));
  EXPECT_FALSE(shown("dealerCard1"));
  EXPECT_TRUE(shown("prompt"));
  EXPECT_TRUE(shown("chip10"));
  EXPECT_EQ(text("bet"), "");
  EXPECT_EQ(text("balance"), "$1025");
  EXPECT_EQ(h.g().turns, 2);  // once per visit, not per round
}

TEST_F(BlackjackScreen, TheDealSlidesEachCardIn300MsAndDecidesAtTheThirdCard) {
  open(1000);
  bet({10});
  stackDeck({S(2), H(3), C(4), D(5)});
  deal();
  for (const char* card : {"playerCard1", "dealerCard1", "playerCard2", "dealerCard2"}) {
    EXPECT_EQ(image(card), kBack) << card;
  }
  struct Step {
    int at;
    const char* upCard;
    const char* face;
    const char* stillDown;
  };
  const Step steps[] = {{300, "playerCard1", "images/s2.png", "dealerCard1"},
                        {600, "dealerCard1", "images/h3.png", "playerCard2"},
                        {900, "playerCard2", "images/c4.png", "dealerCard2"}};
  int now = 0;
  for (const Step& s : steps) {
    h.advance(s.at - 15 - now);
    EXPECT_EQ(image(s.upCard), kBack) << s.at;
    EXPECT_FALSE(shown("hit")) << s.at;
    h.advance(30);
    now = s.at + 15;
    EXPECT_EQ(image(s.upCard), s.face) << s.at;
    EXPECT_EQ(image(s.stillDown), kBack) << s.at;
  }
  // At the third card: the total and the buttons; the hole card slides face down.
  EXPECT_EQ(text("playerTotal"), "6");
  EXPECT_TRUE(shown("hit") && shown("stand") && shown("double"));
  EXPECT_FALSE(shown("split"));
  h.advance(300);
  const auto up = find("dealerCard1"), hole = find("dealerCard2");
  EXPECT_EQ(hole["image"], kBack);
  EXPECT_EQ(hole["x"].get<double>() - up["x"].get<double>(), 35);
  EXPECT_EQ(hole["y"], up["y"]);
  // A hit appears in its place at once, 35 units on: the fifth card, after
  // the hole card (the rest of the deck follows in table order).
  h.ok("tapname hit");
  EXPECT_EQ(image("playerCard3"), "images/s1.png");
  EXPECT_EQ(find("playerCard3")["x"].get<double>() - find("playerCard2")["x"].get<double>(), 35);
  EXPECT_EQ(text("playerTotal"), "17");
  EXPECT_FALSE(shown("double"));
}

TEST_F(BlackjackScreen, TheDealersCardsCome1000MsApartAndATieStops) {
  open(1000);
  // Player 20; the dealer's 2 and 3, then 4, 5 and 6 make 20.
  play({10}, {S(10), H(2), S(13), H(3), H(4), H(5), H(6)});
  h.ok("tapname stand");
  EXPECT_EQ(text("dealerTotal"), "5");
  for (int card = 3; card <= 5; ++card) {
    h.advance(985);
    EXPECT_FALSE(shown("dealerCard" + std::to_string(card))) << card;
    h.advance(15);
    EXPECT_TRUE(shown("dealerCard" + std::to_string(card))) << card;
  }
  EXPECT_EQ(text("dealerTotal"), "20");
  EXPECT_EQ(image("result"), "Blackjack/bjbuttons/tie_popup.png");
  EXPECT_EQ(h.number("cs"), 1000);
  h.advance(3000);
  EXPECT_FALSE(shown("dealerCard6"));  // no card after the tie
}

TEST_F(BlackjackScreen, APlayerNaturalPaysThreeToTwoAndLocksTheShownButtons) {
  open(100);
  play({25}, {S(1), H(9), C(13), D(7)});
  EXPECT_EQ(image("result"), "Blackjack/bjbuttons/youwinblackjack_popup.png");
  EXPECT_EQ(image("dealerCard2"), "images/d7.png");  // turned up at once
  EXPECT_EQ(h.number("cs"), 137.5);
  EXPECT_EQ(text("balance"), "$137.5");
  ASSERT_TRUE(shown("hit"));
  h.ok("tapname hit");
  h.ok("tapname stand");
  EXPECT_FALSE(shown("playerCard3"));
  EXPECT_FALSE(shown("dealerTotal"));
  h.advance(1900);  // a natural waits 2000 ms
  EXPECT_TRUE(shown("result"));
  h.advance(120);
  EXPECT_FALSE(shown("result"));
  EXPECT_EQ(text("balance"), "$137.5");
}

TEST_F(BlackjackScreen, TheInsuranceOfferLocksTheHandUntilAnswered) {
  open(1000);
  // Player 19 against an ace up and a 7 below; the dealer draws to 23.
  play({25}, {S(10), H(1), S(9), H(7), C(5), C(10)});
  ASSERT_TRUE(shown("insuranceOffer"));
  ASSERT_TRUE(shown("hit"));
  h.ok("tapname hit");
  h.ok("tapname stand");
  EXPECT_FALSE(shown("playerCard3"));
  EXPECT_FALSE(shown("dealerTotal"));
  h.ok("tapname yes");
  EXPECT_FALSE(shown("insuranceOffer"));
  EXPECT_EQ(text("insurance"), "INSURANCE:$12");
  h.ok("tapname stand");
  EXPECT_EQ(text("dealerTotal"), "18");
  h.advance(2000);
  EXPECT_EQ(text("dealerTotal"), "23");
  EXPECT_EQ(image("result"), "Blackjack/bjbuttons/youwin_popup.png");
  EXPECT_EQ(h.number("cs"), 975 + 50 + 12);
  EXPECT_EQ(text("insurance"), "INSURANCE:$12");
  h.advance(1600);
  EXPECT_FALSE(shown("insurance"));
}

TEST_F(BlackjackScreen, ADealerWinShowsNothingStakedAndTheBustMark) {
  open(1000);
  play({10}, {S(10), H(9), S(6), H(8), C(13)});
  h.ok("tapname hit");
  EXPECT_EQ(text("playerTotal"), "26");
  const auto bust = find("playerBust"), second = find("playerCard2");
  ASSERT_FALSE(bust.is_null());
  EXPECT_EQ(bust["x"], second["x"]);
  EXPECT_EQ(image("result"), "Blackjack/bjbuttons/dealerwin_popup.png");
  EXPECT_EQ(text("bet"), "$0");
  EXPECT_EQ(h.number("cs"), 990);
  EXPECT_FALSE(shown("dealerCard3"));  // the dealer has nothing to draw against a bust
  h.advance(1900);
  EXPECT_TRUE(shown("result"));  // a dealer win waits 2000 ms
  h.advance(120);
  EXPECT_FALSE(shown("result"));
}

TEST_F(BlackjackScreen, DoubleAndSplitNeedABalanceAboveTheStake) {
  struct Case {
    double cs;
    bool pair;
    bool offered;
  };
  for (const Case c : {Case{40, true, false}, Case{45, true, true}, Case{45, false, true}}) {
    SCOPED_TRACE(c.cs);
    if (h.scene().empty()) {
      open(c.cs);
    } else {
      reopen(c.cs);
    }
    play({10, 10}, {S(8), H(9), c.pair ? C(8) : C(9), H(7)});
    EXPECT_EQ(shown("double"), c.offered);
    EXPECT_EQ(shown("split"), c.offered && c.pair);
    EXPECT_TRUE(shown("hit") && shown("stand"));
  }
}

TEST_F(BlackjackScreen, TheSmallButtonsPlayHandOneThenMoveUnderHandTwo) {
  open(1000);
  // 8, 8 against 9 and 9: hand 1 takes a 10, hand 2 a 3 and, doubled, a 9;
  // the dealer's 18 draws a 10 and busts.
  play({10}, {S(8), H(9), C(8), D(9), S(10), H(3), C(9), D(13)});
  h.ok("tapname split");
  EXPECT_EQ(h.number("cs"), 980);
  EXPECT_FALSE(shown("hit"));
  EXPECT_FALSE(shown("split"));
  EXPECT_FALSE(shown("playerTotal"));
  h.advance(250);
  const double hand1 = find("hand1Card1")["x"], hand2 = find("hand2Card1")["x"];
  EXPECT_EQ(hand2 - hand1, 280);
  EXPECT_EQ(image("hand1Card2"), "images/s10.png");
  EXPECT_EQ(text("hand1Total"), "18");
  EXPECT_FALSE(shown("hand2Total"));
  ASSERT_TRUE(shown("splitStand"));
  EXPECT_NEAR(object("splitStand")->width(), 140 * 0.6, 0.01);
  EXPECT_NEAR(xOf("splitStand"), hand1 + 17.5, 0.5);
  EXPECT_TRUE(shown("splitDouble"));

  h.ok("tapname splitStand");
  EXPECT_EQ(image("hand2Card2"), "images/h3.png");
  EXPECT_EQ(text("hand2Total"), "11");
  h.advance(300);
  EXPECT_NEAR(xOf("splitStand"), hand2 + 17.5, 0.5);
  EXPECT_NEAR(xOf("splitStand") - xOf("splitHit"), 92, 0.5);
  ASSERT_TRUE(shown("splitDouble"));
  h.ok("tapname splitDouble");
  EXPECT_EQ(h.number("cs"), 970);
  EXPECT_EQ(text("hand2Total"), "20");
  EXPECT_FALSE(shown("splitHit"));
  EXPECT_EQ(text("dealerTotal"), "18");
  h.advance(1000);
  EXPECT_EQ(text("dealerTotal"), "28");
  EXPECT_EQ(image("result"), "Blackjack/bjbuttons/youwin_popup.png");
  EXPECT_EQ(h.number("cs"), 970 + 20 + 40);
  h.advance(1900);  // every split round waits 2000 ms
  EXPECT_TRUE(shown("result"));
  h.advance(120);
  EXPECT_FALSE(shown("result"));
}

// A split round in which the dealer busts pays the hands of 21 or less; the
// picture follows what the round did to the balance.
TEST_F(BlackjackScreen, AMixedSplitResultShowsWhatTheRoundDidToTheBalance) {
  struct Case {
    const char* handOneAction;  // takes the 10 that busts hand 1
    double balanceAfter;
    const char* picture;
  };
  for (const Case& c : {Case{"splitDouble", 990, "Blackjack/bjbuttons/dealerwin_popup.png"},
                        Case{"splitHit", 1000, "Blackjack/bjbuttons/tie_popup.png"}}) {
    SCOPED_TRACE(c.handOneAction);
    if (h.scene() == "Blackjack.blackjack") {
      reopen(1000);
    } else {
      open(1000);
    }
    // 8, 8 against 9 and 9: hand 1 draws 5 and then busts on a 10, hand 2
    // stands on 18; the dealer's 18 draws a king and busts.
    play({10}, {S(8), H(9), C(8), D(9), S(5), S(10), H(10), D(13)});
    h.ok("tapname split");
    h.advance(300);
    ASSERT_TRUE(h.ok(std::string("tapname ") + c.handOneAction));
    h.advance(300);
    EXPECT_EQ(text("hand2Total"), "18");
    ASSERT_TRUE(h.ok("tapname splitStand"));
    h.advance(1100);
    EXPECT_EQ(text("dealerTotal"), "28");
    EXPECT_EQ(h.number("cs"), c.balanceAfter);
    EXPECT_EQ(image("result"), c.picture);
  }
}

TEST_F(BlackjackScreen, ASplitTwentyOneIsShownOverItsHandBeforeHandTwoPlays) {
  open(1000);
  play({10}, {S(1), H(9), C(1), D(9), S(13), H(5)});
  h.ok("tapname split");
  EXPECT_EQ(text("hand1Total"), "21");
  EXPECT_EQ(image("splitTwentyOne"), "Blackjack/bjbuttons/youwinblackjack_popup.png");
  h.ok("tapname splitHit");  // the pause takes no action
  EXPECT_FALSE(shown("hand1Card3"));
  EXPECT_FALSE(shown("hand2Card2"));
  h.advance(1020);
  EXPECT_FALSE(shown("splitTwentyOne"));
  EXPECT_EQ(image("hand2Card2"), "images/h5.png");
  EXPECT_EQ(text("hand2Total"), "16");
  EXPECT_EQ(h.number("cs"), 980);  // no payment for a split 21
}

TEST_F(BlackjackScreen, AChipWarnsOnEveryTouchOnceTheBalanceIsBelowTen) {
  open(15);
  h.ok("tapname chip10");
  EXPECT_EQ(h.number("cs"), 5);
  auto a = h.cmd("alert")["alert"];
  ASSERT_FALSE(a.is_null());  // the release after the press took the chip
  EXPECT_EQ(a["title"], "Blackjack");
  EXPECT_EQ(a["text"], "You dont have enough credits.Get some credits first.");
  EXPECT_EQ(a["buttons"], nlohmann::json::array({"ok"}));
  h.ok("answer ok");
  EXPECT_TRUE(h.cmd("alert")["alert"].is_null());
  EXPECT_EQ(h.rt.alerts.count(), 0u);
  EXPECT_TRUE(shown("deal"));

  reopen(40);
  h.cmd("sounds");
  h.ok("tapname chip50");
  EXPECT_EQ(h.number("cs"), 40);
  EXPECT_TRUE(h.cmd("alert")["alert"].is_null());
  EXPECT_FALSE(shown("prompt"));
  EXPECT_FALSE(shown("deal"));
  EXPECT_FALSE(shown("pileChip"));
  EXPECT_EQ(h.field("sounds", "sounds").size(), 2u);  // a click on the press and the release
}

TEST_F(BlackjackScreen, LeavingInTheDealersTurnKeepsTheStakesAndStopsTheRound) {
  open(1000);
  play({25}, {S(10), H(2), S(13), H(3), H(4), H(5), H(6)});
  h.ok("tapname stand");
  h.ok("tapname home");
  auto a = h.cmd("alert")["alert"];
  ASSERT_FALSE(a.is_null());
  EXPECT_EQ(a["title"], "Blackjack");
  EXPECT_EQ(a["text"], "If you put any bet amount then you will lose your bet amount.");
  EXPECT_EQ(a["buttons"], nlohmann::json::array({"Ok", "cancel"}));
  h.ok("answer cancel");
  h.advance(1000);
  EXPECT_TRUE(shown("dealerCard3"));  // the round went on

  EXPECT_TRUE(h.cmd("key back up")["consumed"].get<bool>());
  h.cmd("sounds");
  h.ok("answer Ok");
  h.advance(400);
  EXPECT_EQ(h.scene(), "homescreen");
  h.advance(5000);
  EXPECT_EQ(h.number("cs"), 975);
  for (const auto& s : h.field("sounds", "sounds")) {
    EXPECT_EQ(s.dump().find("win"), std::string::npos) << s.dump();
  }
  EXPECT_FALSE(shown("dealerCard4"));
  EXPECT_FALSE(shown("result"));
}

TEST_F(BlackjackScreen, HelpOpensOverTheTableBetweenRoundsOnly) {
  open(1000);
  bet({10});
  const auto before = find("chip10");
  h.ok("tapname help");
  h.advance(400);
  EXPECT_EQ(h.field("scene", "overlay"), "Blackjack.help");
  EXPECT_EQ(h.rt.scenes.current()->view().x, 0);
  EXPECT_TRUE(h.rt.scenes.current()->view().visible);
  EXPECT_TRUE(shown("helpPage"));
  // The table lies under the frame where it was, and takes no touches.
  auto under = find("chip10");
  EXPECT_FALSE(under.contains("answers"));
  under["answers"] = true;
  EXPECT_EQ(under, before);
  h.cmd("tap 320 " + before["y"].dump());
  EXPECT_EQ(h.number("cs"), 990);
  h.ok("tapname helpClose");
  h.advance(300);
  EXPECT_TRUE(h.field("scene", "overlay").is_null());
  EXPECT_EQ(text("bet"), "$10");

  h.ok("tapname help");
  h.advance(400);
  EXPECT_TRUE(h.cmd("key back up")["consumed"].get<bool>());
  EXPECT_TRUE(h.field("scene", "overlay").is_null());
  EXPECT_TRUE(h.cmd("alert")["alert"].is_null());

  stackDeck({S(2), H(3), C(4), D(5)});
  h.ok("tapname deal");
  h.ok("tapname help");
  h.advance(400);
  EXPECT_TRUE(h.field("scene", "overlay").is_null());
}

}  // namespace

namespace {

TEST_F(BlackjackScreen, AStoreThatRefusesWritesIsReportedAndThePaymentSavedOnLeaving) {
  h.startToHome();
  auto owned = std::make_unique<testing_support::FailableStore>(h.rt.store());
  testing_support::FailableStore& store = *owned;
  h.rt.replaceStore(std::move(owned));
  h.cmd("set cs 1000");
  h.rt.setRandom(&draws);
  h.openTile(3);
  ASSERT_EQ(h.scene(), "Blackjack.blackjack");
  const nlohmann::json notSaved = {{"title", "Blackjack"},
                                   {"text", "Your credits could not be saved. Please try again."},
                                   {"buttons", {"ok"}}};

  // A chip the store cannot take is not taken.
  store.failing = true;
  ASSERT_TRUE(h.ok("tapname chip25"));
  EXPECT_EQ(h.cmd("alert")["alert"], notSaved);
  EXPECT_EQ(h.number("cs"), 1000);
  EXPECT_EQ(text("balance"), "$1000");
  EXPECT_FALSE(shown("deal"));
  h.ok("answer ok");

  store.failing = false;
  // Player 10 + 8 against the dealer's 6 and hidden 10; the dealer then busts.
  play({25}, {S(10), H(6), C(8), D(10), S(9)});
  EXPECT_EQ(h.number("cs"), 975);
  store.failing = true;
  h.ok("tapname stand");
  h.advance(1000);
  EXPECT_EQ(image("result"), "Blackjack/bjbuttons/youwin_popup.png");
  EXPECT_EQ(h.cmd("alert")["alert"], notSaved);
  EXPECT_EQ(text("balance"), "$1025") << "the win stays in the table's balance";
  EXPECT_EQ(h.number("cs"), 975);
  h.ok("answer ok");

  // Leaving stores what the refused write owed, before home reads it.
  store.failing = false;
  h.ok("tapname home");
  h.ok("answer Ok");
  h.advance(400);
  EXPECT_EQ(h.scene(), "homescreen");
  EXPECT_EQ(h.number("cs"), 1025);
  EXPECT_GE(h.number("highscore"), 1000);
}

// The rail lies along the top of every area, with the home and help buttons
// and the balance and bet, captions included, on it and above its gold edge.
TEST(BlackjackLayout, TheTopRailCarriesItsTextsOnEveryArea) {
  for (const auto& area : testing_support::kContentAreas) {
    SCOPED_TRACE(area.device);
    AppHarness::Setup s;
    s.w = area.w, s.h = area.h;
    AppHarness app(std::move(s));
    app.startToHome();
    app.openTile(3);
    app.advance(1000);
    ASSERT_EQ(app.scene(), "Blackjack.blackjack");
    bool rail = false;
    int onRail = 0;
    for (const auto& o : app.field("tree", "objects")) {
      const double top = o["y"].get<double>() - o["height"].get<double>() / 2;
      const double bottom = top + o["height"].get<double>();
      if (o.value("image", "") == "Blackjack/bjbuttons/rail.png") {
        rail = true;
        EXPECT_DOUBLE_EQ(top, 0);
        continue;
      }
      const std::string text = o.value("text", ""), name = o.value("name", "");
      const std::string listener = o.value("listener", "");
      if (text == "BALANCE" || text == "BET" || name == "balance" || name == "bet" ||
          listener == "home" || listener == "help") {
        ++onRail;
        EXPECT_GE(top, 0) << o.dump();
        EXPECT_LE(bottom, 72) << o.dump();
      }
    }
    EXPECT_TRUE(rail);
    EXPECT_EQ(onRail, 6);
  }
}

}  // namespace

// The coach: off until switched on; then, two frames after each decision
// comes up (the deal's as its cards come down), the line lists the moves as
// the analysis values them.
class BlackjackCoach : public BlackjackScreen {
 protected:
  static std::string advice(const games::blackjack::Decision& d) {
    games::blackjack::Solver solver;
    return games::blackjack::coachLine(solver.options(d));
  }
  static games::blackjack::Decision opening(int up, int first, int second) {
    games::blackjack::Decision d;
    d.up = games::blackjack::cardByNumber(up);
    d.cards = {games::blackjack::cardByNumber(first), games::blackjack::cardByNumber(second)};
    d.mayDouble = true;
    d.maySplit = d.cards[0].name == d.cards[1].name;
    return d;
  }
  // Two frames: the work runs in the first, its answer shows in the next.
  void twoFrames() {
    h.advance(17);
    EXPECT_FALSE(shown("coach"));
    h.advance(17);
  }
};

TEST_F(BlackjackCoach, IsOffUntilThePlayerTurnsItOn) {
  open(1000);
  play({10}, {S(10), H(6), C(9), D(10)});
  h.advance(100);
  EXPECT_FALSE(shown("coach"));
}

TEST_F(BlackjackCoach, NamesTheBestMoveOfEachDecisionWithEveryMovesValue) {
  struct Case {
    std::vector<int> top;  // player, up, player, hole
    const char* best;
  };
  const Case cases[] = {
      {{S(10), H(6), C(9), D(10)}, "STAND"},  // 19 against a 6
      {{S(6), H(5), C(5), D(10)}, "DOUBLE"},  // 11 against a 5
      {{S(8), H(9), C(8), D(7)}, "SPLIT"},    // eights against a 9
  };
  open(1000);
  h.cmd("set coach true");
  for (const Case& c : cases) {
    play({10}, c.top);
    h.advance(34);
    const std::string line = text("coach");
    EXPECT_TRUE(shown("coach")) << c.best;
    EXPECT_EQ(line.rfind(c.best, 0), 0u) << line;
    EXPECT_EQ(line, advice(opening(c.top[1], c.top[0], c.top[2])));
    ASSERT_TRUE(h.ok("tapname stand"));
    h.advance(6000);  // the dealer, the result and the next round
  }
}

// The opening decision is worked out while the cards slide in, and shown
// the moment they are down; a deal that brings no decision shows nothing.
TEST_F(BlackjackCoach, WorksOutTheDealWhileItsCardsSlideIn) {
  open(1000);
  h.cmd("set coach true");
  bet({10});
  stackDeck({S(8), H(10), C(8), D(7)});
  deal();
  h.advance(600);
  EXPECT_FALSE(shown("coach"));  // the cards are still on their way
  h.advance(300);
  EXPECT_TRUE(shown("coach"));
  EXPECT_EQ(text("coach"), advice(opening(H(10), S(8), C(8))));
  ASSERT_TRUE(h.ok("tapname stand"));
  h.advance(6000);

  play({10}, {S(9), H(10), C(7), D(1)});  // the dealer's natural ends the round
  h.advance(100);
  EXPECT_FALSE(shown("coach"));
}

TEST_F(BlackjackCoach, FollowsTheSplitHandsAndSaysTheInsuranceIsFree) {
  open(1000);
  h.cmd("set coach true");
  // Eights against a 9, split; hand 1 takes a 3.
  play({10}, {S(8), H(9), C(8), D(7), S(3)});
  h.advance(34);
  ASSERT_TRUE(h.ok("tapname split"));
  twoFrames();
  games::blackjack::Decision d = opening(H(9), S(8), C(8));
  d.handTurn = 1;
  d.hand1 = {games::blackjack::cardByNumber(S(8)), games::blackjack::cardByNumber(S(3))};
  d.hand2 = {games::blackjack::cardByNumber(C(8))};
  d.maySplit = false;
  EXPECT_EQ(text("coach"), advice(d));
  ASSERT_TRUE(h.ok("tapname splitStand"));
  h.advance(34);
  ASSERT_TRUE(h.ok("tapname splitStand"));
  EXPECT_FALSE(shown("coach"));
  h.advance(6000);

  // An ace up: the offer first, then the hand, with the half stake the
  // insurance adds to a win.
  play({10}, {S(10), H(1), C(9), D(7)});
  EXPECT_EQ(text("coach"), games::blackjack::kInsuranceAdvice);
  EXPECT_TRUE(shown("coach"));
  ASSERT_TRUE(h.ok("tapname yes"));
  h.advance(34);
  d = opening(H(1), S(10), C(9));
  d.ins = 0.5;
  EXPECT_EQ(text("coach"), advice(d));
  EXPECT_TRUE(shown("coach"));
  ASSERT_TRUE(h.ok("tapname stand"));
  EXPECT_FALSE(shown("coach"));
}
