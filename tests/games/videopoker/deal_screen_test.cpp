// "VideoPoker.gamedeal" on virtual time: the stake, the deal, holding, the
// timed draw, the result, the double-up offer, the reset and leaving.
#include "games/videopoker/poker_table.h"

#include "games/poker/deal_screen.h"

namespace {

using testing_support::PokerTable;

// Plays whole hands of video poker at the table by tapping buttons and cards and advancing virtual
// time, then compares the store, the texts and the pictures. A hand's ten cards are the five dealt
// followed by one replacement for each position, so position 3 draws the eighth card. Cards for a
// later hand are queued with next() before the current one is over. Most timings count from the
// tap on draw: the cards turn from 500 ms, the evaluation comes by 1610, the pay by 1710 and the
// double-up offer by 2710.
const std::vector<int> kAnyHand = {S(2), H(5), C(7), D(9), S(13), H(3), C(4), D(6), S(8), H(12)};
// Jacks at positions 1 and 2; the other three draw the queen of diamonds,
// the four of spades and the eight of hearts: a pair of jacks.
const std::vector<int> kJacks = {S(11), H(11), C(3), D(5), S(7), H(2), C(9), D(12), S(4), H(8)};
constexpr const char* kStart = "Place your bet and tap the deal button to begin a new hand..";

class VideoPokerDeal : public PokerTable {
 protected:
  void open(double cs, const std::vector<int>& cards = kAnyHand) {
    PokerTable::open(6, "VideoPoker.gamedeal", cs, cards);
  }
  // Each tap stakes 10 credits, so three taps make 30.
  void bet(int taps) {
    for (int i = 0; i < taps; ++i) ASSERT_TRUE(tap("betbtn"));
  }
  // Deals, holds the given positions and taps draw on a frame.
  void dealAndDraw(std::initializer_list<int> held) {
    ASSERT_TRUE(tap("dealbtn"));
    for (int p : held) ASSERT_TRUE(tap("card" + std::to_string(p)));
    // The wait lets the dip of a tapped card finish, which takes 120 ms. Aligning to a frame then
    // makes the times after the draw exact.
    h.advance(200);
    align();
    ASSERT_TRUE(tap("drawbtn"));
  }
  // Asks the game itself, not the hold marker on the screen. Positions count from 1 and the array
  // from 0, and any other scene gives false.
  bool machineHolds(int p) {
    auto* screen = dynamic_cast<games::poker::DealScreen*>(h.rt.scenes.current());
    return screen && screen->machine().held()[p - 1];
  }
  // A pair of jacks at a stake of 30, up to its offer.
  void winThirty() {
    bet(3);
    next(kAnyHand);  // the hand after this one
    dealAndDraw({1, 2});
    h.advance(2710);
  }
};

TEST_F(VideoPokerDeal, IsBuiltWithTheStakeAndTheWinCleared) {
  // The old values are written before the table is opened, since building it is what clears them.
  h.startToHome();
  h.cmd("set bet 40");
  h.cmd("set win 80");
  h.cmd("set repeatbet 30");
  open(1000);
  EXPECT_EQ(number("bet"), 0);
  EXPECT_EQ(number("win"), 0) << "a win left uncollected is forfeited";
  EXPECT_EQ(number("cs"), 1000);
  EXPECT_EQ(h.g().turns, 1) << "the deal screen counts hands, not visits";
  EXPECT_EQ(text("balance"), "1000");
  EXPECT_EQ(text("bet"), "0");
  EXPECT_EQ(text("winpaidtext"), "0");
  EXPECT_EQ(text("msg"), kStart);
  for (int p = 1; p <= 5; ++p) {
    EXPECT_EQ(image("card" + std::to_string(p)), "VideoPoker/images/card_front1.png");
  }
  EXPECT_TRUE(shown("repeatbtn")) << "the last stake is offered again";
  EXPECT_FALSE(shown("dealbtn"));
  EXPECT_FALSE(shown("drawbtn"));
  EXPECT_TRUE(enabled("betmaxbtn"));
  EXPECT_EQ(object("card1")->rotation, -90) << "a sideways table";
  // Position 1 lies nearest the bottom edge of the portrait area.
  EXPECT_GT(object("card1")->y, object("card5")->y);
}

TEST_F(VideoPokerDeal, AWholeHandFromTheBetToTheCollect) {
  open(5000, kJacks);
  bet(3);
  // The stake leaves the credits as it is placed, not at the deal.
  EXPECT_EQ(number("cs"), 4970);
  EXPECT_EQ(text("bet"), "30");
  EXPECT_EQ(text("msg"), "");
  ASSERT_TRUE(tap("dealbtn"));
  EXPECT_EQ(image("card1"), "VideoPoker/images/s11.png");
  EXPECT_EQ(image("card5"), "VideoPoker/images/s7.png");
  EXPECT_EQ(text("msg"), "Select the cards to hold then tap draw.");
  EXPECT_FALSE(enabled("betbtn"));
  EXPECT_FALSE(enabled("betmaxbtn"));
  EXPECT_TRUE(shown("drawbtn"));
  ASSERT_TRUE(tap("card1"));
  ASSERT_TRUE(tap("card2"));
  ASSERT_TRUE(tap("card3"));
  ASSERT_TRUE(tap("card3"));  // and let go again
  EXPECT_TRUE(shown("hold1") && shown("hold2"));
  EXPECT_FALSE(shown("hold3"));
  h.advance(60);
  EXPECT_DOUBLE_EQ(scale("card3"), 0.9) << "a tapped card dips";
  h.advance(60);
  EXPECT_DOUBLE_EQ(scale("card3"), 1);

  next(kAnyHand);
  align();
  ASSERT_TRUE(tap("drawbtn"));
  EXPECT_FALSE(shown("drawbtn"));
  EXPECT_TRUE(shown("dealbtn"));
  EXPECT_FALSE(enabled("dealbtn"));
  EXPECT_TRUE(shown("hold1"));
  // Just before the turn-over begins at 500 ms, so the old card is still at full width.
  h.advance(490);
  EXPECT_EQ(width("card3"), 140);
  EXPECT_EQ(image("card3"), "VideoPoker/images/c3.png");
  h.advance(20);
  EXPECT_NEAR(width("card3"), 98, 0.01) << "the turn-over starts at 500 ms";
  EXPECT_EQ(width("card1"), 140) << "a held card stays";
  EXPECT_FALSE(shown("hold1"));
  EXPECT_EQ(text("msg"), "");
  EXPECT_FALSE(enabled("paytable"));
  h.advance(150);  // 660
  // The new face is already up while the card is still turning; it is back at full width by 810
  // ms.
  EXPECT_EQ(image("card3"), "VideoPoker/images/d12.png");
  h.advance(150);  // 810
  EXPECT_EQ(width("card3"), 140);
  EXPECT_EQ(image("card5"), "VideoPoker/images/h8.png");
  h.advance(780);  // 1590
  EXPECT_FALSE(h.rt.store().get("adds"));
  // Discards the calls made so far, so that the advert found below belongs to the evaluation step.
  h.calls();
  h.advance(20);  // 1610: the advert step and the evaluation
  EXPECT_EQ(number("adds"), 1);
  const auto calls = h.calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "adsLib.showFullscreenAd"), calls.end());
  EXPECT_EQ(number("win"), 0) << "paid 100 ms after the evaluation";
  h.advance(100);  // 1710
  EXPECT_EQ(number("win"), 30);
  EXPECT_EQ(number("op"), 1);
  EXPECT_EQ(text("wintext"), "Pair of jacks or better");
  EXPECT_EQ(text("winpaidtext"), "30");
  EXPECT_EQ(number("cs"), 4970);
  h.advance(200);  // the pair pulses
  // Only the two cards that make the pair pulse; the other three keep their size.
  EXPECT_DOUBLE_EQ(scale("card1"), 0.9);
  EXPECT_DOUBLE_EQ(scale("card2"), 0.9);
  EXPECT_DOUBLE_EQ(scale("card3"), 1);
  // 2690 and then 2720 ms enclose the moment when the offer appears.
  h.advance(780);  // 2690
  EXPECT_FALSE(shown("yes"));
  h.advance(30);
  EXPECT_TRUE(shown("yes") && shown("no") && shown("doubleyourwin") && shown("caption"));
  EXPECT_EQ(text("wintext"), "");
  EXPECT_EQ(text("msg"), "You could double 30 to 60 !");

  ASSERT_TRUE(tap("no"));
  // A pair of jacks pays the stake back and no more: 4970 + 30 = 5000.
  EXPECT_EQ(number("cs"), 5000);
  EXPECT_EQ(number("win"), 0);
  EXPECT_EQ(number("bet"), 0);
  EXPECT_EQ(number("repeatbet"), 30);
  EXPECT_FALSE(shown("yes"));
  EXPECT_DOUBLE_EQ(scale("card1"), 1);
  EXPECT_EQ(text("winpaidtext"), "0");
  EXPECT_EQ(text("balance"), "5000");
  EXPECT_EQ(image("card1"), "VideoPoker/images/card_front.png");
  EXPECT_EQ(text("msg"), kStart);
  EXPECT_TRUE(shown("repeatbtn")) << "the collected hand's stake is offered again";
  EXPECT_FALSE(shown("dealbtn"));
  ASSERT_TRUE(tap("repeatbtn"));
  EXPECT_EQ(number("bet"), 30);
  EXPECT_EQ(number("cs"), 4970);
  EXPECT_TRUE(shown("dealbtn"));
}

TEST_F(VideoPokerDeal, ALosingHandWaitsFourSecondsAndPlaysNoSound) {
  open(25);
  bet(2);
  // With nothing held the hand becomes 3, 4, 6, 8 and queen in mixed suits, which wins nothing.
  next(kAnyHand);
  dealAndDraw({});
  h.audio.take();
  h.advance(1610);
  EXPECT_EQ(text("wintext"), "Not a winning hand");
  EXPECT_EQ(text("wintext1"), "");
  EXPECT_FALSE(enabled("dealbtn"));
  EXPECT_FALSE(enabled("paytable"));
  EXPECT_TRUE(h.audio.take().empty());
  // At 5580 ms the result still stands and at 5620 it is gone, which places the four seconds after
  // the evaluation.
  h.advance(3970);
  EXPECT_EQ(text("wintext"), "Not a winning hand");
  h.advance(40);
  EXPECT_EQ(text("wintext"), "");
  // 25 - 20 leaves 5, less than the 10 of a single bet, so the table offers no further stake.
  EXPECT_EQ(number("cs"), 5);
  EXPECT_EQ(text("creditsText"), "Your credits are over");
  EXPECT_FALSE(enabled("dealbtn"));
  EXPECT_FALSE(enabled("betbtn"));
  EXPECT_FALSE(enabled("betmaxbtn"));
  EXPECT_FALSE(shown("repeatbtn"));
}

TEST_F(VideoPokerDeal, RefusedStakesAndDealsSayWhy) {
  open(1000);
  ASSERT_TRUE(tap("dealbtn"));
  EXPECT_EQ(text("msg"), "Place your bet first");
  ASSERT_TRUE(tap("betmaxbtn"));
  EXPECT_EQ(number("bet"), 100);
  EXPECT_EQ(text("msg"), " ");
  // The credits are changed behind the table's back, so the button is still enabled when tapped
  // and the refusal itself must disable it.
  h.cmd("set cs 50");
  h.cmd("set bet 0");
  ASSERT_TRUE(tap("betmaxbtn"));
  EXPECT_FALSE(enabled("betmaxbtn")) << "50 credits cannot make a stake of 100";
  EXPECT_EQ(number("cs"), 50);
}

TEST_F(VideoPokerDeal, WithTooFewCreditsTheStakeButtonsDoNothing) {
  open(5);
  EXPECT_EQ(alertText(), "You dont have enough credits.Get some credits to play this game.");
  h.ok("answer ok");
  // The buttons still take the tap, but 5 credits are below one stake of 10, so nothing may
  // change.
  ASSERT_TRUE(tap("betbtn"));
  ASSERT_TRUE(tap("betmaxbtn"));
  EXPECT_EQ(number("cs"), 5);
  EXPECT_EQ(number("bet"), 0);
  ASSERT_TRUE(tap("dealbtn"));
  EXPECT_EQ(text("msg"), "Get some credits and place your bet to begin a new hand..");
  EXPECT_EQ(image("card1"), "VideoPoker/images/card_front1.png");
}

TEST_F(VideoPokerDeal, HoldingAllFiveTurnsNothingAndStillEvaluatesOnTime) {
  // A straight flush dealt.
  open(1000, {H(5), H(6), H(7), H(8), H(9), S(1), S(2), S(3), S(4), S(5)});
  bet(1);
  next(kAnyHand);
  dealAndDraw({1, 2, 3, 4, 5});
  // 700 ms falls within the turn-over, when a card being replaced would be narrower than 140.
  h.advance(700);
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(width("card" + std::to_string(p)), 140);
  h.advance(1010);  // 1710
  // A straight flush pays fifty times the stake of 10.
  EXPECT_EQ(number("win"), 500);
  EXPECT_EQ(number("sf"), 1);
  EXPECT_EQ(text("wintext"), "You won Straight flush");
  EXPECT_EQ(text("wintext1"), "Rare win");
  EXPECT_DOUBLE_EQ(scale("card5"), 1);
  h.advance(100);
  EXPECT_DOUBLE_EQ(scale("card5"), 0.9) << "all five pulse";
}

TEST_F(VideoPokerDeal, FastTapsNeverPayTwice) {
  open(1000, kJacks);
  bet(1);
  ASSERT_TRUE(tap("dealbtn"));
  ASSERT_TRUE(tap("card1"));
  ASSERT_TRUE(tap("card2"));
  next(kAnyHand);
  ASSERT_TRUE(tap("drawbtn"));
  // Everything at once while the cards turn over: the deal place, a card,
  // the stake buttons.
  for (const char* name : {"dealbtn", "card3", "betbtn", "betmaxbtn", "dealbtn"}) tap(name);
  // The results of these taps are ignored on purpose, since being refused is the right outcome. At
  // 600 ms the cards are turning over, and a hold must not be taken then either.
  h.advance(600);
  tap("card4");
  EXPECT_FALSE(shown("hold4"));
  h.advance(2200);
  EXPECT_EQ(number("win"), 10);
  EXPECT_EQ(number("cs"), 990);
  // A count of one shows that the hand was evaluated only once despite the repeated taps.
  EXPECT_EQ(number("adds"), 1);
  tap("no");
  tap("no");
  tap("yes");
  // 990 + 10: the second no adds nothing, and the late yes must not open the double-up game.
  EXPECT_EQ(number("cs"), 1000);
  EXPECT_EQ(h.scene(), "VideoPoker.gamedeal");
  EXPECT_EQ(number("win"), 0);
}

TEST_F(VideoPokerDeal, ThePayTableKeepsTheStakeFixedWhileHolding) {
  open(1000);
  bet(1);
  ASSERT_TRUE(tap("dealbtn"));
  ASSERT_TRUE(tap("paytable"));
  EXPECT_EQ(image("paytablepicture"), "VideoPoker/buttons/contents_final.png");
  // The tap may find nothing under it, so only its effect on the game is checked.
  tap("card1");
  EXPECT_FALSE(machineHolds(1)) << "the sheet covers the cards";
  ASSERT_TRUE(tap("close"));
  EXPECT_FALSE(shown("paytablepicture"));
  // Closing the sheet must bring back the state of holding and not that of betting, or the stake
  // could be changed after the cards were seen.
  EXPECT_FALSE(enabled("betbtn"));
  EXPECT_FALSE(enabled("betmaxbtn"));
  EXPECT_TRUE(enabled("drawbtn"));
  EXPECT_TRUE(enabled("paytable"));
}

TEST_F(VideoPokerDeal, EveryFifthHandAsksForTheBannerEveryThirdShowsTheAdvert) {
  h.startToHome();
  // Four hands are already counted, so the next one is the fifth.
  h.cmd("set adds 4");
  open(1000);
  bet(1);
  next(kAnyHand);
  h.calls();
  dealAndDraw({});
  h.advance(1700);
  const auto calls = h.calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "dailyAppLib.showBanner"), calls.end());
  EXPECT_EQ(number("adds"), 5);
}

TEST_F(VideoPokerDeal, LeavingDuringTheOfferForfeitsTheWin) {
  open(1000, kJacks);
  winThirty();
  ASSERT_TRUE(shown("yes"));
  h.audio.take();
  ASSERT_TRUE(tap("homebtn"));
  EXPECT_EQ(alertText(),
            "If you put bet amount then you will lose that amount.Are you sure that you want to "
            "go back.");
  h.ok("answer Yes");
  h.advance(400);
  EXPECT_EQ(h.scene(), "homescreen");
  // The stake of 30 is gone and the offered 30 is not added.
  EXPECT_EQ(number("cs"), 970);
  EXPECT_EQ(number("bet"), 0);
  EXPECT_EQ(number("win"), 30) << "left in the store until a poker table is built";
  next(kJacks);
  h.openTile(6);
  EXPECT_EQ(number("win"), 0);
  EXPECT_EQ(number("cs"), 970);
}

TEST_F(VideoPokerDeal, TheBackKeyAsksAndLeavesWithoutASlide) {
  open(1000);
  bet(2);
  ASSERT_TRUE(tap("dealbtn"));
  EXPECT_TRUE(h.cmd("key menu up")["consumed"]);
  EXPECT_TRUE(alert().is_null()) << "menu asks nothing";
  EXPECT_TRUE(h.cmd("key back up")["consumed"]);
  EXPECT_EQ(alert()["title"], "Casino");
  h.ok("answer No");
  EXPECT_EQ(h.scene(), "VideoPoker.gamedeal");
  h.cmd("key back up");
  h.ok("answer Yes");
  // Checked with no time advanced, whereas leaving by the home button is given 400 ms for its
  // slide.
  EXPECT_EQ(h.scene(), "homescreen");
  EXPECT_EQ(number("cs"), 980) << "the stake is lost with the table";
  EXPECT_EQ(number("bet"), 0);
  h.advance(200);
  EXPECT_FALSE(h.rt.sideways) << "the home screen stands upright again";
}

TEST_F(VideoPokerDeal, TheBackKeyDuringTheOfferLeavesWithoutTheWin) {
  open(1000, kJacks);
  winThirty();
  ASSERT_TRUE(shown("yes"));
  EXPECT_TRUE(h.cmd("key menu up")["consumed"]);
  EXPECT_TRUE(alert().is_null());
  h.cmd("key back up");
  h.ok("answer No");
  // Asking the question must not close the offer or settle the win.
  EXPECT_TRUE(shown("yes")) << "the offer is still open";
  h.cmd("key back up");
  h.ok("answer Yes");
  EXPECT_EQ(h.scene(), "homescreen");
  EXPECT_EQ(number("cs"), 970);
  EXPECT_EQ(number("bet"), 0);
  EXPECT_GE(number("highscore"), 1000);
}

TEST_F(VideoPokerDeal, ARefusedWriteIsToldAndLosesNothing) {
  open(1000, kJacks);
  // From here the store refuses writes, which shows that credits and stake stay as they were when
  // the bet cannot be saved.
  store->failing = true;
  ASSERT_TRUE(tap("betbtn"));
  EXPECT_EQ(alertText(), "Your credits could not be saved. Please try again.");
  EXPECT_EQ(number("cs"), 1000);
  EXPECT_EQ(text("bet"), "0");
  h.ok("answer ok");
  store->failing = false;
  bet(1);
  next(kAnyHand);
  dealAndDraw({1, 2});
  store->failing = true;
  h.advance(1710);
  EXPECT_EQ(alertText(), "Your credits could not be saved. Please try again.");
  EXPECT_EQ(number("win"), 0);
  // Writing must work again before the alert is answered, because the answer itself tries the pay
  // once more.
  store->failing = false;
  h.ok("answer ok");  // and the pay is made now
  EXPECT_EQ(number("win"), 10);
  EXPECT_EQ(text("winpaidtext"), "10");
  h.advance(1010);
  store->failing = true;
  ASSERT_TRUE(tap("no"));
  EXPECT_TRUE(shown("yes")) << "the offer stays until the win is in";
  EXPECT_EQ(number("cs"), 990);
  // This time the alert is answered while writes still fail. The win stays in the open offer, and
  // a second tap on no collects it: 990 + 10 = 1000.
  h.ok("answer ok");
  store->failing = false;
  ASSERT_TRUE(tap("no"));
  EXPECT_EQ(number("cs"), 1000);
  EXPECT_EQ(number("win"), 0);
}

}  // namespace
