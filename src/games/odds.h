#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/random.h"

// The house's numbers: each game works out the exact return of its bets from
// its own rules code, and `casino --odds` prints them.
namespace games::odds {

struct BetOdds {
  std::string bet;
  // Expected amount paid back per credit staked, stake included: 0.973
  // means the house keeps 2.7% of what is bet.
  double rtp = 0;
  // The chance that a round pays the player anything.
  double hitFrequency = 0;
  // How the figure was found: "exact, enumeration of the 37 pockets".
  std::string method;

  double houseEdge() const { return 1 - rtp; }
};

struct GameOdds {
  std::string title;
  std::vector<BetOdds> bets;
  // What the figures assume (how the player plays, how splits are valued).
  std::vector<std::string> notes;
};

// One game of the collection: its command-line name and its analysis.
struct Analyzer {
  std::string_view name;
  std::function<GameOdds()> analyse;
  // The trainer (`--hand`): the poker games print every hold of a hand of
  // five cards, Blackjack every move of a hand against an up card, best
  // first. Empty for the other games. Returns false after writing why the
  // hand cannot be read.
  std::function<bool(std::string_view hand, std::ostream& out, std::ostream& err)> holds;
};

// Every game whose rules have landed, in the order of the home screen.
const std::vector<Analyzer>& analyzers();

// `casino --odds [GAME] [--hand CARDS]`: the arguments after --odds. Prints
// the table of returns (or the holds of a hand) and returns the exit code:
// 0, or 2 with a message on `err` for arguments it cannot use.
int runOdds(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Prints one game's table.
void print(const GameOdds& game, std::ostream& out);

// A generator that answers each draw with the low end of its range plus the
// next offset of its script (the low end once the script is spent, the
// high end at most) and records every range it is asked for: an analysis
// runs a rule once per outcome of its draws this way.
class ScriptedDraws final : public engine::Random {
 public:
  explicit ScriptedDraws(std::vector<int> offsets = {}) : offsets_(std::move(offsets)) {}
  void seed(std::uint64_t) override {}
  int range(int lo, int hi) override;
  // The outcomes of the n-th draw asked for (0 when there was none).
  int outcomes(std::size_t n = 0) const;

  std::vector<std::pair<int, int>> asked;

 private:
  std::vector<int> offsets_;
  std::size_t next_ = 0;
};

// Calls fn(0) .. fn(count - 1) on every core, each index once; returns when
// all are done. Indices are handed out in order, so put the big ones first.
void parallelFor(int count, const std::function<void(int)>& fn);

// The x with a x = b, by Gaussian elimination with partial pivoting; a is
// square and regular (the small chains of the analyses).
std::vector<double> solveLinear(std::vector<std::vector<double>> a, std::vector<double> b);

// n choose k as a double (exact well beyond the sizes used here).
double choose(int n, int k);

// "97.30%".
std::string percent(double fraction, int decimals = 2);

// The table of returns the build worked out with these analyses (game, bet,
// return and hit frequency, one bet a line, tab-separated), compiled into
// the app so that a screen's own text states the figures of its rules.
// Empty in the tool that works the table out.
std::string_view builtReturns();
// One bet's return in that table; none when the table lacks it.
std::optional<double> builtReturn(std::string_view game, std::string_view bet);

}  // namespace games::odds
