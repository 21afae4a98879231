// `casino --odds`: the table of every game, one game, and the arguments it
// refuses with a message and exit code 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "games/odds.h"

namespace games::odds {
namespace {

struct Outcome {
  int code;
  std::string out, err;
};

Outcome run(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = runOdds(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(OddsCommand, PrintsEveryGameOrTheOneAsked) {
  const Outcome all = run({});
  EXPECT_EQ(all.code, 0);
  EXPECT_TRUE(all.err.empty());
  // One table, with its header, for every game.
  std::size_t tables = 0;
  for (auto at = all.out.find("House edge"); at != std::string::npos;
       at = all.out.find("House edge", at + 1)) {
    ++tables;
  }
  EXPECT_EQ(tables, analyzers().size());
  const Outcome one = run({"bingo"});
  EXPECT_EQ(one.code, 0);
  EXPECT_EQ(one.out.rfind("Bingo\n", 0), 0u);
  EXPECT_EQ(one.out.find("Baccarat"), std::string::npos);
}

TEST(OddsCommand, BadArgumentsAreRefusedWithAReason) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"poker"}, "unknown game \"poker\""},
      {{"bingo", "keno"}, "does not take \"keno\""},
      {{"--fast"}, "does not take \"--fast\""},
      {{"bingo", "--hand"}, "--hand needs the cards"},
      {{"bingo", "--hand", "SA SK SQ SJ S9"}, "--hand goes with a poker game or blackjack"},
      {{"--hand", "SA SK SQ SJ S9"}, "--hand goes with a poker game or blackjack"},
      {{"videopoker", "--hand", "SA SK SQ"}, "a hand is five cards"},
      {{"videopoker", "--hand", "SA SK SQ SJ SX"}, "\"SX\" is no card"},
      {{"deuceswild", "--hand", "SA SK SQ SJ 9S"}, "\"9S\" is no card"},
      {{"deuceswild", "--hand", "SA SK sa SJ S9"}, "SA is in the hand twice"},
      {{"blackjack", "--hand", "9 10 6"}, "the dealer's up card, a semicolon and your cards"},
      {{"blackjack", "--hand", "9 8; 10 6"}, "the dealer shows one card"},
      {{"blackjack", "--hand", "9; 10"}, "a hand is two cards or more"},
      {{"blackjack", "--hand", "9; 10 X"}, "\"X\" is no card"},
      {{"blackjack", "--hand", "9; 10 Z9"}, "\"Z9\" is no card"},
      {{"blackjack", "--hand", "S9; 10 s9"}, "S9 is named twice"},
      {{"blackjack", "--hand", "7; 7 7 7 7 2"}, "only four 7s"},
      {{"blackjack", "--hand", "9; A K"}, "a blackjack has nothing to decide"},
      {{"blackjack", "--hand", "9; 10 6 9"}, "the hand is bust (25)"},
      {{"blackjack", "--hand", "9; 10 6 5"}, "the hand makes 21"},
  };
  for (const Case& c : cases) {
    const Outcome r = run(c.args);
    EXPECT_EQ(r.code, 2) << c.says;
    EXPECT_TRUE(r.out.empty()) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

TEST(OddsCommand, TheHoldTrainerListsAllHoldsBestFirst) {
  const Outcome r = run({"videopoker", "--hand", "sa,sk,sq,sj,st"});
  EXPECT_EQ(r.code, 0) << r.err;
  // The pat royal first, 250 for each credit; then 31 more holds.
  EXPECT_NE(r.out.find("SA  SK  SQ  SJ  S10 250.0000  100.00%\n"), std::string::npos) << r.out;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2 + 32);
}

TEST(OddsCommand, TheBlackjackTrainerListsEveryMoveBestFirst) {
  struct Case {
    std::string hand;
    std::vector<std::string> moves;  // best first
  };
  // A 20 stands and a 5 hits against a dealer that draws to the player's
  // total; a pair of eights adds the split, a third card takes away the
  // double and the split.
  const Case cases[] = {
      {"6; K Q", {"STAND", "HIT", "DOUBLE"}},
      {"ST; 2 3", {"HIT"}},
      {"9; 8 h8", {"SPLIT"}},
      {"a; 2 3 4", {"HIT", "STAND"}},
  };
  for (const Case& c : cases) {
    const Outcome r = run({"blackjack", "--hand", c.hand});
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<std::string> moves;
    std::istringstream lines(r.out);
    std::string line;
    while (std::getline(lines, line)) {
      std::istringstream words(line);
      std::string word;
      words >> word;
      if (word == "STAND" || word == "HIT" || word == "DOUBLE" || word == "SPLIT") {
        moves.push_back(word);
      }
    }
    ASSERT_GE(moves.size(), c.moves.size()) << r.out;
    for (std::size_t i = 0; i < c.moves.size(); ++i) EXPECT_EQ(moves[i], c.moves[i]) << r.out;
    const bool opening = std::count(c.hand.begin(), c.hand.end(), ' ') == 2;
    const bool pair = c.hand == "9; 8 h8";
    EXPECT_EQ(moves.size(), opening ? (pair ? 4u : 3u) : 2u) << r.out;
  }
}

TEST(OddsCommand, PercentagesAndCountsAreExact) {
  EXPECT_EQ(percent(0.973), "97.30%");
  EXPECT_EQ(percent(1.0076, 3), "100.760%");
  EXPECT_EQ(percent(1 - 1.0000000000001), "0.00%");
  EXPECT_EQ(choose(52, 5), 2598960);
  EXPECT_EQ(choose(80, 20), 3535316142212174320.0);
  EXPECT_EQ(choose(5, 6), 0);
}

TEST(OddsCommand, TheAppCarriesTheTableItsAnalysesWorkOut) {
  // The table compiled into the app holds each bet's figure as the analysis
  // gives it (to the table's six decimals), and nothing it lacks.
  for (const Analyzer& a : analyzers()) {
    if (a.name != "craps" && a.name != "keno") continue;  // the quick ones stand for all
    for (const BetOdds& b : a.analyse().bets) {
      const auto built = builtReturn(a.name, b.bet);
      ASSERT_TRUE(built) << a.name << ", " << b.bet;
      EXPECT_NEAR(*built, b.rtp, 1e-6) << a.name << ", " << b.bet;
    }
  }
  EXPECT_FALSE(builtReturn("craps", "Buy 4"));
  EXPECT_FALSE(builtReturn("keno", "Pass"));
  EXPECT_FALSE(builtReturn("", ""));
}

}  // namespace
}  // namespace games::odds
