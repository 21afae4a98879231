// "VideoPoker.scene1" on virtual time: the dealer's card, the pick, the
// turn-over, the comparison and its waits, doubling again or collecting,
// and every way back to a freshly built deal screen.
#include "games/videopoker/poker_table.h"

namespace {

using testing_support::PokerTable;

// Plays double-up rounds from a real winning hand and checks the cards, texts, offer, win and
// balance at measured times. enter() wins 20 on the deal screen, accepts the offer and waits for
// the slide-in; pickAndDraw() then starts a round, and the waits after it are counted from its
// draw. A stacked round lists the dealer's card first and then places 2 to 5, so a test fixes the
// outcome beforehand. Wins, pushes, losses, the back key and a failing store are followed until
// the offer returns or the deal screen is back.
const std::vector<int> kJacks = {S(11), H(11), C(3), D(5), S(7), H(2), C(9), D(12), S(4), H(8)};
const std::vector<int> kAnyHand = {S(2), H(5), C(7), D(9), S(13), H(3), C(4), D(6), S(8), H(12)};

class VideoPokerDoubleUp : public PokerTable {
 protected:
  // A pair of jacks at a stake of 20, its offer answered Yes: the double-up
  // with the dealer's card and the four given.
  void enter(const std::vector<int>& round) {
    // Two bets of 10 take 20 from the 1000, leaving 980. Holding both jacks wins 20 whichever
    // three cards arrive, since no other rank in the stacked cards repeats.
    PokerTable::open(6, "VideoPoker.gamedeal", 1000, kJacks);
    tap("betbtn");
    tap("betbtn");
    tap("dealbtn");
    tap("card1");
    tap("card2");
    tap("drawbtn");
    h.advance(2750);
    ASSERT_EQ(number("win"), 20);
    turnsBefore = h.g().turns;
    // Stacked before Yes is tapped, because entering the double-up deals from it. The turn count
    // is noted first as well, so that the entry can be seen to add one.
    stackShuffle(round);
    ASSERT_TRUE(tap("yes"));
    ASSERT_EQ(h.scene(), "VideoPoker.scene1");
    h.advance(550);  // the four have slid in
  }
  // Picks a place (2 to 5) and draws on a frame.
  void pickAndDraw(int place) {
    ASSERT_TRUE(tap("card" + std::to_string(place)));
    // Starting on a frame keeps the waits that follow exact, which matters where two checks lie 30
    // ms apart.
    align();
    ASSERT_TRUE(tap("drawbtn"));
  }
  int turnsBefore = 0;
};

TEST_F(VideoPokerDoubleUp, ShowsTheDealersCardAndFourToPickFrom) {
  enter({H(5), S(9), C(3), D(4), H(6)});
  EXPECT_EQ(h.g().turns, turnsBefore + 1) << "each entry counts a turn";
  EXPECT_EQ(image("dealercard"), "VideoPoker/images/h5.png");
  for (int p = 2; p <= 5; ++p) {
    EXPECT_EQ(image("card" + std::to_string(p)), "VideoPoker/images/card_front.png");
  }
  EXPECT_EQ(text("msg"), "Select one higher card then tap draw");
  EXPECT_EQ(text("winpaidtext"), "20");
  EXPECT_EQ(text("bet"), "20");
  EXPECT_EQ(text("balance"), "980");
  EXPECT_FALSE(enabled("drawbtn"));
  EXPECT_FALSE(shown("homebtn"));
  EXPECT_EQ(image("betbtn"), "");  // the inert buttons are groups of their pressed look
  for (const char* inert : {"betbtn", "betmaxbtn", "paytable"}) {
    EXPECT_FALSE(enabled(inert)) << inert << " does nothing here and looks it";
    tap(inert);
  }
  EXPECT_EQ(number("bet"), 20) << "the deal screen's buttons only show its look";
  EXPECT_EQ(h.scene(), "VideoPoker.scene1");
  ASSERT_TRUE(tap("card3"));
  ASSERT_TRUE(tap("card2"));  // the player may change their mind
  EXPECT_TRUE(shown("hold2"));
  EXPECT_FALSE(shown("hold3"));
  EXPECT_TRUE(enabled("drawbtn"));
}

TEST_F(VideoPokerDoubleUp, ThreeWinsInARowMakeTwentyAHundredAndSixty) {
  enter({H(5), S(9), C(3), D(4), H(6)});
  pickAndDraw(2);
  EXPECT_EQ(text("msg"), "");
  EXPECT_FALSE(enabled("drawbtn"));
  h.advance(180);
  EXPECT_EQ(image("card2"), "VideoPoker/images/s9.png");
  EXPECT_EQ(image("card3"), "VideoPoker/images/card_front.png");
  h.advance(880);  // the four turn one after another
  EXPECT_EQ(image("card5"), "VideoPoker/images/h6.png");
  EXPECT_TRUE(shown("hold2"));
  h.advance(450);  // 1510: compared
  EXPECT_FALSE(shown("hold2"));
  h.advance(110);
  EXPECT_DOUBLE_EQ(scale("card2"), 0.9) << "the winning pick pulses";
  // Counted from the draw this is 3490 ms, with the win still at 20; 30 ms later it is 40 and the
  // offer is up.
  h.advance(1870);  // 3490
  EXPECT_EQ(number("win"), 20);
  EXPECT_FALSE(shown("yes"));
  h.advance(30);
  EXPECT_EQ(number("win"), 40);
  EXPECT_EQ(text("winpaidtext"), "40");
  EXPECT_EQ(text("wintext1"), "You could double 40 to 80 !");
  EXPECT_TRUE(shown("yes") && shown("no") && shown("caption"));

  for (int round = 2; round <= 3; ++round) {
    // The dealer shows a 2 and place 4 holds the four of spades, so both rounds win: 40 becomes
    // 80, then 160. Collecting gives 980 + 160 = 1140.
    stackShuffle({C(2), H(3), D(9), S(4), H(10)});
    ASSERT_TRUE(tap("yes"));
    EXPECT_EQ(text("wintext1"), "");
    EXPECT_EQ(image("dealercard"), "VideoPoker/images/c2.png");
    EXPECT_FALSE(enabled("drawbtn"));
    h.advance(550);
    pickAndDraw(4);
    h.advance(3550);
  }
  EXPECT_EQ(number("win"), 160);
  EXPECT_EQ(h.g().turns, turnsBefore + 1) << "rounds inside the screen count no turns";
  ASSERT_TRUE(tap("no"));
  tap("no");  // a second tap finds nothing to pay
  EXPECT_EQ(number("cs"), 1140);
  EXPECT_EQ(number("win"), 0);
  EXPECT_EQ(h.scene(), "VideoPoker.gamedeal");
  h.advance(50);
  EXPECT_EQ(text("msg"), "Place your bet and tap the deal button to begin a new hand..");
  EXPECT_EQ(number("bet"), 0);
  EXPECT_EQ(number("cs"), 1140);
}

TEST_F(VideoPokerDoubleUp, APushKeepsTheWinAndOffersItAgain) {
  enter({H(9), S(9), C(3), D(4), H(6)});
  pickAndDraw(2);
  h.advance(2490);
  EXPECT_FALSE(shown("yes"));
  // Nine against nine leaves the win at 20. The offer is back by 2520 ms after the draw, about a
  // second sooner than after a win.
  h.advance(30);
  EXPECT_EQ(number("win"), 20);
  EXPECT_EQ(text("wintext1"), "It's a push!!   You could double 20 to 40 !");
  EXPECT_TRUE(shown("yes"));
  stackShuffle({C(5), H(3), D(9), S(4), H(10)});
  ASSERT_TRUE(tap("yes"));
  EXPECT_EQ(image("dealercard"), "VideoPoker/images/c5.png");
  EXPECT_EQ(image("card2"), "VideoPoker/images/card_front.png");
  EXPECT_DOUBLE_EQ(scale("card2"), 1);
}

TEST_F(VideoPokerDoubleUp, ALostRoundClearsTheWinAndGoesBackSixSecondsLater) {
  enter({H(13), S(9), C(3), D(1), H(6)});
  pickAndDraw(3);
  h.advance(2490);
  EXPECT_EQ(number("win"), 20);
  h.advance(30);
  EXPECT_EQ(number("win"), 0);
  EXPECT_EQ(text("winpaidtext"), "0");
  EXPECT_EQ(text("bet"), "0");
  EXPECT_EQ(text("wintext1"), "OOPS! double fail..you lost your credits");
  EXPECT_FALSE(shown("yes"));
  tap("drawbtn");
  tap("card4");
  // The loss shows between 2490 and 2520 ms after the draw, and the return comes between 8480 and
  // 8520 ms. The stake was taken before the deal, so the balance stays at 980.
  h.advance(5960);
  EXPECT_EQ(h.scene(), "VideoPoker.scene1");
  h.advance(40);
  EXPECT_EQ(h.scene(), "VideoPoker.gamedeal");
  EXPECT_EQ(number("cs"), 980);
  EXPECT_EQ(number("win"), 0);
}

TEST_F(VideoPokerDoubleUp, FastTapsDuringTheTurnOverChangeNothing) {
  enter({H(5), S(9), C(3), D(4), H(6)});
  pickAndDraw(3);  // the three of clubs: a loss
  for (int i = 0; i < 3; ++i) {
    tap("drawbtn");
    // Place 2 holds the nine that would beat the dealer's five, so a tap that still moved the pick
    // would turn this loss into a win.
    tap("card2");
    h.advance(100);
  }
  EXPECT_FALSE(shown("hold2"));
  h.advance(2250);
  EXPECT_EQ(text("wintext1"), "OOPS! double fail..you lost your credits");
  EXPECT_EQ(number("win"), 0);
}

TEST_F(VideoPokerDoubleUp, TheBackKeyGivesUpTheWin) {
  enter({H(5), S(9), C(3), D(4), H(6)});
  EXPECT_TRUE(h.cmd("key menu up")["consumed"]);
  EXPECT_TRUE(alert().is_null());
  h.cmd("key back up");
  EXPECT_EQ(alert()["title"], "Videopoker");
  EXPECT_EQ(alertText(), "If you won any amount then you will lose that amount.");
  h.ok("answer Cancel");
  EXPECT_EQ(h.scene(), "VideoPoker.scene1");
  EXPECT_EQ(number("win"), 20);
  pickAndDraw(2);
  h.advance(3550);  // won: the offer is up
  ASSERT_TRUE(shown("yes"));
  // By now the win has doubled to 40, and leaving gives that up too: the balance stays at 980.
  h.cmd("key back up");
  h.ok("answer Ok");
  EXPECT_EQ(h.scene(), "VideoPoker.gamedeal");
  EXPECT_EQ(number("win"), 0);
  EXPECT_EQ(number("cs"), 980);
  EXPECT_TRUE(h.rt.sideways);
}

TEST_F(VideoPokerDoubleUp, ARefusedDoublingIsTriedAgain) {
  enter({H(5), S(9), C(3), D(4), H(6)});
  pickAndDraw(2);
  store->failing = true;
  h.advance(3550);
  EXPECT_EQ(alertText(), "Your credits could not be saved. Please try again.");
  EXPECT_EQ(number("win"), 20);
  // The store must work again before the alert is answered, since the answer is what repeats the
  // doubling.
  store->failing = false;
  h.ok("answer ok");
  EXPECT_EQ(number("win"), 40);
  EXPECT_TRUE(shown("yes"));
}

}  // namespace
