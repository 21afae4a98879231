// "DeucesWild.gamedeal" and "DeucesWild.scene1" on virtual time: where they
// differ from Video Poker's screens.
#include "games/videopoker/poker_table.h"

namespace {

using testing_support::PokerTable;

// Dealt: a pair of fives and a deuce; drawn (holding 1 to 3): three of a kind.
const std::vector<int> kThreeFives = {S(5), H(5), C(2), D(9), S(13), H(3), C(4), D(6), S(8), H(12)};
// The first five are dealt and the last five replace them. Holding nothing leaves 4, 6, 8, 11 and
// 12 in mixed suits: no pair, no straight and no deuce, so the hand loses.
const std::vector<int> kNothing = {S(3), H(5), C(7), D(9), S(13), H(4), C(6), D(8), S(11), H(12)};
constexpr const char* kStart = "Place your bet and tap the deal button to begin a new hand ";

// The fixture adds to PokerTable what these screens need: a fixed card order, the ten pay amounts,
// and short cuts through a deal and into the double-up.
class DeucesWild : public PokerTable {
 protected:
  // The cards are stacked before the scene opens. A test that does not care about them gets the
  // losing hand by default.
  void open(double cs, const std::vector<int>& top = kNothing) {
    stackShuffle(top);
    PokerTable::open(7, "DeucesWild.gamedeal", cs, {});
  }
  // Row 1 is the royal flush and row 10 three of a kind, so amounts()[0] is the top prize.
  std::vector<std::string> amounts() {
    std::vector<std::string> out;
    for (int i = 1; i <= 10; ++i) out.push_back(text("payamount" + std::to_string(i)));
    return out;
  }
  // align() stands directly before the draw tap because the tests count their waits from that tap.
  // Moving it earlier would let the exact checks around 1700 and 1800 drift.
  void dealAndDraw(std::initializer_list<int> held) {
    ASSERT_TRUE(tap("dealbtn"));
    for (int p : held) ASSERT_TRUE(tap("card" + std::to_string(p)));
    align();
    ASSERT_TRUE(tap("drawbtn"));
  }
  // Three fives at a stake of 20, the offer answered Yes, into a double-up
  // with the dealer's card and the four given.
  void enterDoubleUp(const std::vector<int>& round) {
    open(1000, kThreeFives);
    tap("betbtn");
    tap("betbtn");
    dealAndDraw({1, 2, 3});
    // The offer is already up 2830 after the draw, as the paying-hand test shows, so 2850 is just
    // past it.
    h.advance(2850);
    ASSERT_EQ(number("win"), 20);
    // The round is stacked only after the first hand has been paid and before Yes, so these cards
    // serve the double-up and not the hand before it.
    stackShuffle(round);
    ASSERT_TRUE(tap("yes"));
    ASSERT_EQ(h.scene(), "DeucesWild.scene1");
    h.advance(550);
  }
  // The place counts through the stacked round: card1 is the dealer's, so the player's choices are
  // 2 to 5.
  void pickAndDraw(int place) {
    ASSERT_TRUE(tap("card" + std::to_string(place)));
    align();
    ASSERT_TRUE(tap("drawbtn"));
  }
};

TEST_F(DeucesWild, IsBuiltWithItsPayTableOnTheTableAndNoRepeat) {
  h.startToHome();
  // Values left from earlier play are set before the table opens. The win of 50 must be cleared,
  // while the high score of 100 lies below the balance of 1000, so raising it would show.
  h.cmd("set repeatbet 30");
  h.cmd("set win 50");
  h.cmd("set highscore 100");
  open(1000);
  EXPECT_EQ(text("msg"), kStart);
  EXPECT_FALSE(shown("repeatbtn"));
  EXPECT_TRUE(shown("dealbtn"));
  EXPECT_EQ(number("win"), 0);
  EXPECT_EQ(number("highscore"), 100) << "this deal screen raises no high score";
  EXPECT_EQ(text("payname1"), "Royal Flush");
  EXPECT_EQ(text("payname10"), "Three of a Kind");
  // With no stake the rows show the bare multiples, the amounts for one credit.
  EXPECT_EQ(amounts(),
            (std::vector<std::string>{"400", "50", "20", "15", "9", "5", "4", "3", "2", "1"}));
  EXPECT_EQ(image("card1"), "VideoPoker/images/card_front1.png");
  EXPECT_NEAR(width("card1"), 98, 0.01) << "smaller cards than Video Poker's";
  // Position 1 lies nearest the top edge of the portrait area.
  EXPECT_LT(object("card1")->y, object("card5")->y);
  EXPECT_EQ(number("repeatbet"), 30) << "never written here";
}

TEST_F(DeucesWild, ALosingHandKeepsTheLastStakesAmountsAndPlaysTheLoseJingle) {
  open(1000);
  tap("betbtn");
  tap("betbtn");
  // Two taps stake 20, and each row is its multiple times that: 400 x 20 = 8000 down to 1 x 20 =
  // 20.
  EXPECT_EQ(amounts(), (std::vector<std::string>{"8000", "1000", "400", "300", "180", "100", "80",
                                                 "60", "40", "20"}));
  EXPECT_EQ(text("msg"), "");
  ASSERT_TRUE(tap("dealbtn"));
  EXPECT_EQ(text("msg"), "Select the cards to hold then tap draw");
  align();
  ASSERT_TRUE(tap("drawbtn"));
  h.advance(600);
  EXPECT_TRUE(enabled("paytable")) << "the pay table stays usable through the draw";
  // This empties the list of sounds, so that the later look finds only what was played from here
  // on.
  h.audio.take();
  h.advance(1090);  // 1690
  EXPECT_EQ(text("wintext"), "");
  EXPECT_FALSE(h.rt.store().get("adds"));
  h.advance(20);  // 1710: the evaluation
  EXPECT_EQ(number("adds"), 1);
  EXPECT_EQ(text("wintext"), "Not good enough");
  EXPECT_EQ(text("wintext1"), "You lost");
  EXPECT_FALSE(h.audio.take().empty()) << "the lose jingle";
  EXPECT_FALSE(enabled("dealbtn"));
  EXPECT_TRUE(enabled("paytable"));
  // The lost hand stays up for about four seconds before the table resets itself.
  h.advance(4010);
  EXPECT_EQ(text("msg"), kStart);
  EXPECT_EQ(number("bet"), 0);
  EXPECT_EQ(number("repeatbet"), 0);
  EXPECT_EQ(amounts()[0], "8000") << "the reset leaves the amounts";
  EXPECT_EQ(image("card1"), "VideoPoker/images/card_front.png");
}

TEST_F(DeucesWild, WithoutAStakeTheDealAsksForABetWhateverTheBalance) {
  // A balance of 5 is less than the 10 one tap stakes, so the alert comes on opening and both bet
  // buttons leave bet and balance alone.
  open(5);
  EXPECT_EQ(alertText(), "You dont have enough credits.Get some credits to play this game.");
  h.ok("answer ok");
  tap("betbtn");
  tap("betmaxbtn");
  EXPECT_EQ(number("bet"), 0);
  EXPECT_EQ(number("cs"), 5);
  ASSERT_TRUE(tap("dealbtn"));
  EXPECT_EQ(text("msg"), "Place your bet first");
}

TEST_F(DeucesWild, ThePayTableOpensAndClosesSilentlyAndEmptiesTheLine) {
  open(1000);
  // Sounds from opening the table are dropped first, so the empty list below speaks only for the
  // sheet.
  h.audio.take();
  ASSERT_TRUE(tap("paytable"));
  EXPECT_EQ(image("paytablepicture"), "DeucesWild/buttons/bg1.png");
  EXPECT_FALSE(enabled("dealbtn"));
  ASSERT_TRUE(tap("close"));
  EXPECT_TRUE(h.audio.take().empty());
  EXPECT_EQ(text("msg"), "");
  EXPECT_TRUE(enabled("betbtn"));
}

TEST_F(DeucesWild, APayingHandIsPaidAt1800WithoutPulsesThenOffered) {
  open(1000, kThreeFives);
  tap("betbtn");
  dealAndDraw({1, 2, 3});
  // The sheet opened during the draw and closed again turns the deal
  // button back on; a tap on it still changes nothing.
  h.advance(600);
  tap("paytable");
  tap("close");
  tap("dealbtn");
  // 600 + 1190 = 1790 is just before the payment, and the next 20 cross 1800.
  h.advance(1190);  // 1790
  EXPECT_EQ(number("win"), 0);
  EXPECT_EQ(text("wintext"), "");
  h.advance(20);
  EXPECT_EQ(number("win"), 10);
  EXPECT_EQ(number("tkind"), 1);
  EXPECT_EQ(text("wintext"), "You won Threekind");
  h.advance(300);
  EXPECT_DOUBLE_EQ(scale("card1"), 1) << "nothing pulses here";
  h.advance(720);
  EXPECT_TRUE(shown("yes"));
  EXPECT_EQ(text("wintext"), "");
  EXPECT_EQ(text("msg"), "You could double 10 to 20 !");
  EXPECT_FALSE(enabled("paytable"));
  EXPECT_FALSE(enabled("betbtn"));
  ASSERT_TRUE(tap("no"));
  // The stake of 10 left 990, and three of a kind pays it back once: 990 + 10 = 1000.
  EXPECT_EQ(number("cs"), 1000);
  EXPECT_EQ(number("win"), 0);
  EXPECT_EQ(number("bet"), 0);
  EXPECT_EQ(text("msg"), kStart);
  EXPECT_EQ(number("adds"), 1);
}

TEST_F(DeucesWild, APickedDeuceBeatsTheDealersAce) {
  enterDoubleUp({H(1), S(2), C(1), D(4), H(6)});  // an ace comes with an ace
  EXPECT_EQ(text("msg"), "Select One Higher card then Tap Draw");
  EXPECT_TRUE(enabled("drawbtn")) << "the draw button answers from the start";
  ASSERT_TRUE(tap("drawbtn"));
  EXPECT_EQ(text("msg"), "Select One Higher card then Tap Draw") << "no pick, no draw";
  pickAndDraw(2);
  h.advance(3520);
  EXPECT_EQ(number("win"), 40);
  EXPECT_EQ(text("msg"), "You could Double 40 to 80 !");
  ASSERT_TRUE(tap("no"));
  // The stake of 20 left 980. The win of 20 doubled to 40 is added only when the offer is
  // declined: 1020.
  EXPECT_EQ(number("cs"), 1020);
  EXPECT_EQ(number("bet"), 0);
  EXPECT_EQ(h.scene(), "DeucesWild.gamedeal");
}

TEST_F(DeucesWild, APushTextStaysUntilTheNextDraw) {
  enterDoubleUp({H(9), S(9), C(3), D(4), H(6)});
  pickAndDraw(2);
  h.advance(2520);
  EXPECT_EQ(text("msg"), "It's a Push!!   You could Double 20 to 40 !");
  // The second round needs its own cards, stacked before Yes. The push text is then checked after
  // Yes, after the pick and after the draw, which is the step that clears it.
  stackShuffle({H(2), S(2), C(5), D(4), H(6)});
  ASSERT_TRUE(tap("yes"));
  EXPECT_EQ(text("msg"), "It's a Push!!   You could Double 20 to 40 !");
  h.advance(550);
  ASSERT_TRUE(tap("card3"));
  EXPECT_EQ(text("msg"), "It's a Push!!   You could Double 20 to 40 !");
  align();
  ASSERT_TRUE(tap("drawbtn"));
  EXPECT_EQ(text("msg"), "");
  h.advance(1600);
  // The five of clubs against the dealer's deuce: a win, and the dealer's
  // deuce against the chosen deuce would not have been a push either.
  h.advance(2000);
  EXPECT_EQ(number("win"), 40);
}

TEST_F(DeucesWild, ALostRoundClearsWinAndBetAndGoesBack) {
  // The pick is card3, a three against the dealer's king. The second king at card4 would have
  // tied.
  enterDoubleUp({H(13), S(9), C(3), D(13), H(6)});
  pickAndDraw(3);
  h.advance(2520);
  EXPECT_EQ(text("msg"), "OOPS! Double Fail..You Lost Your Credits");
  EXPECT_EQ(number("win"), 0);
  EXPECT_EQ(number("bet"), 0);
  EXPECT_EQ(text("bet"), "0");
  h.advance(6010);
  EXPECT_EQ(h.scene(), "DeucesWild.gamedeal");
  // The 20 staked is gone from the 1000, and the win was never added to the balance.
  EXPECT_EQ(number("cs"), 980);
}

TEST_F(DeucesWild, TheBackKeyInTheDoubleUpGivesUpTheWin) {
  enterDoubleUp({H(5), S(9), C(3), D(4), H(6)});
  // Leaving by this key first asks, and the win of 20 is dropped only after the answer. The
  // balance stays at 980.
  h.cmd("key back up");
  EXPECT_EQ(alert()["title"], "DeucesWild");
  h.ok("answer Ok");
  EXPECT_EQ(h.scene(), "DeucesWild.gamedeal");
  EXPECT_EQ(number("win"), 0);
  EXPECT_EQ(number("cs"), 980);
}

TEST_F(DeucesWild, LeavingWhileHoldingLosesTheStake) {
  open(1000);
  // The largest bet takes 100 at once, so leaving before the draw keeps the balance at 900 with no
  // refund.
  tap("betmaxbtn");
  tap("dealbtn");
  ASSERT_TRUE(tap("homebtn"));
  h.ok("answer Yes");
  h.advance(400);
  EXPECT_EQ(h.scene(), "homescreen");
  EXPECT_EQ(number("cs"), 900);
  EXPECT_EQ(number("bet"), 0);
}

TEST_F(DeucesWild, ARefusedStakeIsToldAndChangesNothing) {
  open(1000);
  // From here the store refuses writes. The bet must then fail as a whole: the balance stays and
  // the pay amounts still show the rows without a stake.
  store->failing = true;
  ASSERT_TRUE(tap("betmaxbtn"));
  EXPECT_EQ(alertText(), "Your credits could not be saved. Please try again.");
  EXPECT_EQ(number("cs"), 1000);
  EXPECT_EQ(amounts()[0], "400");
  // Left with the message still up: the table goes and closes it.
}

}  // namespace
