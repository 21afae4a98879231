// The coach on the poker deal screens, on virtual time: off until switched
// on, the best hold's cards framed and named a frame after its analysis
// comes back, the player's hold set against it after the draw, and nothing
// left running when the screen goes.
#include "games/videopoker/poker_table.h"

#include "games/poker/coach_advice.h"
#include "games/poker/hold_analysis.h"
#include "games/videopoker/jacks_or_better.h"

namespace {

using testing_support::PokerTable;

// Four to the royal and a pair of aces; the draws give the 3, 5 and 7.
const std::vector<int> kRoyalDraw = {S(1), S(13), S(12), S(11), H(1),
                                     C(3), D(5),  H(7),  C(9),  D(10)};

class Coach : public PokerTable {
 protected:
  void openVideoPoker(bool coach, const std::vector<int>& cards = kRoyalDraw) {
    h.startToHome();
    if (coach) h.cmd("set coach true");
    PokerTable::open(6, "VideoPoker.gamedeal", 1000, cards);
    ASSERT_TRUE(tap("betbtn"));
  }
  std::vector<bool> marks() {
    std::vector<bool> out;
    for (int p = 1; p <= 5; ++p) out.push_back(shown("coachmark" + std::to_string(p)));
    return out;
  }
  games::poker::Hand dealt(const std::vector<int>& cards) {
    return {cards[0], cards[1], cards[2], cards[3], cards[4]};
  }
};

TEST_F(Coach, IsOffUntilThePlayerTurnsItOn) {
  openVideoPoker(false);
  ASSERT_TRUE(tap("dealbtn"));
  h.advance(1000);
  EXPECT_FALSE(shown("coach"));
  EXPECT_EQ(marks(), std::vector<bool>(5, false));
  EXPECT_FALSE(h.rt.store().get("coach"));
}

TEST_F(Coach, NamesAndFramesTheBestHoldTwoFramesAfterTheDeal) {
  openVideoPoker(true);
  align();
  ASSERT_TRUE(tap("dealbtn"));
  EXPECT_FALSE(shown("coach"));
  h.advance(17);  // the analysis runs in this frame ...
  EXPECT_FALSE(shown("coach"));
  h.advance(17);  // ... and comes back in this one
  const auto best = games::poker::analyseHolds(games::videopoker::kRules, dealt(kRoyalDraw));
  // Four to the royal, breaking the paying pair of aces.
  EXPECT_EQ(text("coach"), "HOLD SA SK SQ SJ \xC2\xB7 6.83");
  EXPECT_EQ(text("coach"), games::poker::holdAdvice(dealt(kRoyalDraw), best.front()));
  EXPECT_EQ(marks(), (std::vector<bool>{true, true, true, true, false}));
  // The frames are the coach's own, apart from the hold marks.
  EXPECT_EQ(image("coachmark1"), "VideoPoker/coach.png");
  EXPECT_FALSE(shown("hold1"));
  ASSERT_TRUE(tap("card5"));
  EXPECT_TRUE(shown("hold5"));
  EXPECT_FALSE(shown("coachmark5"));
}

TEST_F(Coach, AfterTheDrawSetsTheBestHoldAgainstThePlayersOnlyWhenTheyDiffer) {
  openVideoPoker(true);
  next(kRoyalDraw);  // the next hand, the same again
  ASSERT_TRUE(tap("dealbtn"));
  h.advance(100);
  ASSERT_TRUE(tap("card1"));
  ASSERT_TRUE(tap("card5"));
  h.advance(200);
  align();
  ASSERT_TRUE(tap("drawbtn"));
  EXPECT_EQ(marks(), std::vector<bool>(5, false));
  EXPECT_EQ(text("coach"), "BEST HOLD SA SK SQ SJ \xC2\xB7 6.83 \xC2\xB7 YOURS 1.52");
  h.advance(2710);  // paid, the offer open: the line stays clear of it
  ASSERT_TRUE(shown("yes"));
  EXPECT_TRUE(shown("coach"));
  ASSERT_TRUE(tap("no"));  // collect: the next hand starts clean
  EXPECT_FALSE(shown("coach"));
  ASSERT_TRUE(tap("betbtn"));
  ASSERT_TRUE(tap("dealbtn"));
  h.advance(100);
  for (int p = 1; p <= 4; ++p) ASSERT_TRUE(tap("card" + std::to_string(p)));
  h.advance(200);
  ASSERT_TRUE(tap("drawbtn"));
  EXPECT_FALSE(shown("coach")) << "the best hold needs no comment";
}

TEST_F(Coach, TheSwitchOnThePayTableSheetTurnsItOnAndOff) {
  openVideoPoker(false);
  ASSERT_TRUE(tap("dealbtn"));
  h.advance(100);
  ASSERT_TRUE(tap("paytable"));
  EXPECT_EQ(text("coachswitchlabel"), "Coach: show the best play");
  ASSERT_TRUE(tap("coachswitch"));
  EXPECT_EQ(h.rt.store().get("coach"), engine::Value(true));
  ASSERT_TRUE(tap("close"));
  EXPECT_FALSE(shown("coachswitch"));
  h.advance(34);
  EXPECT_EQ(text("coach"), "HOLD SA SK SQ SJ \xC2\xB7 6.83");
  ASSERT_TRUE(tap("paytable"));
  ASSERT_TRUE(tap("coachswitch"));
  ASSERT_TRUE(tap("close"));
  EXPECT_FALSE(shown("coach"));
  EXPECT_EQ(marks(), std::vector<bool>(5, false));
  EXPECT_EQ(h.rt.store().get("coach"), engine::Value(false));
}

TEST_F(Coach, LeavingBeforeTheAdviceComesBackCancelsIt) {
  openVideoPoker(true);
  ASSERT_TRUE(tap("dealbtn"));
  h.rt.key("back", engine::KeyPhase::Up);
  h.cmd("answer Yes");
  ASSERT_EQ(h.scene(), "homescreen");
  h.advance(1000);  // a completion for the left screen would touch what is gone
  EXPECT_EQ(h.scene(), "homescreen");
}

TEST_F(Coach, DeucesWildNamesTheCardsAsTheRowRunsAndFramesThemAtItsCardSize) {
  h.startToHome();
  h.cmd("set coach true");
  // A deuce and three queens at positions 1 to 4; the row runs from the right.
  stackShuffle({C(2), S(12), D(12), C(12), D(11), H(3), C(4), D(6), S(8), H(9)});
  PokerTable::open(7, "DeucesWild.gamedeal", 1000, {});
  ASSERT_TRUE(tap("betbtn"));
  ASSERT_TRUE(tap("dealbtn"));
  h.advance(34);
  EXPECT_EQ(text("coach"), "HOLD CQ DQ SQ C2 \xC2\xB7 5.21");
  EXPECT_EQ(marks(), (std::vector<bool>{true, true, true, true, false}));
  EXPECT_EQ(image("coachmark1"), "DeucesWild/coach.png");
  EXPECT_NEAR(width("coachmark1"), 160 * 0.7, 1e-9);
}

}  // namespace
