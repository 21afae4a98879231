#include "games/keno/odds.h"

#include <array>

#include "games/keno/draw.h"
#include "games/keno/paytable.h"

namespace games::keno {

namespace {

// The distinct spots among `balls` uniform picks of `spots`.
std::vector<double> distinctPicks(int spots, int balls) {
  std::vector<double> p(static_cast<std::size_t>(spots) + 1, 0.0);
  p[0] = 1;
  for (int b = 0; b < balls; ++b) {
    std::vector<double> next(p.size(), 0.0);
    for (int d = 0; d <= spots; ++d) {
      const double here = p[static_cast<std::size_t>(d)];
      if (here == 0) continue;
      const double fresh = static_cast<double>(spots - d) / spots;
      next[static_cast<std::size_t>(d)] += here * (1 - fresh);
      if (d < spots) next[static_cast<std::size_t>(d) + 1] += here * fresh;
    }
    p = next;
  }
  return p;
}

struct DrawValue {
  double rtp = 0, win = 0;
};

DrawValue valueOf(int spots, const std::vector<double>& catches) {
  DrawValue v;
  for (int c = 0; c <= spots; ++c) {
    const double p = catches[static_cast<std::size_t>(c)];
    const int multiple = payMultiple(spots, c);
    v.rtp += p * multiple;
    if (multiple > 0) v.win += p;
  }
  return v;
}

// The help's ball counts, each with its chance, read from the rule itself
// by running it once per outcome of its one random draw.
std::vector<std::pair<int, double>> helpBallCounts() {
  odds::ScriptedDraws probe;
  helpAfterSettling(kHelpAfterLosses, probe);
  std::vector<std::pair<int, double>> counts;
  for (int k = 0; k < probe.outcomes(); ++k) {
    odds::ScriptedDraws draw({k});
    counts.emplace_back(helpAfterSettling(kHelpAfterLosses, draw).balls_Donate,
                        1.0 / probe.outcomes());
  }
  return counts;
}

}  // namespace

std::vector<double> catchDistribution(int spots, int helpBalls) {
  std::vector<double> catches(static_cast<std::size_t>(spots) + 1, 0.0);
  const std::vector<double> given = distinctPicks(spots, helpBalls);
  for (int d = 0; d <= spots; ++d) {
    const double pd = given[static_cast<std::size_t>(d)];
    if (pd == 0) continue;
    // The rest of the draw is a uniform choice of 20 - d of the 80 - d
    // numbers left, s - d of them spots.
    const int left = kBoardNumbers - d, toDraw = kDrawSize - d, spotsLeft = spots - d;
    const double ways = odds::choose(left, toDraw);
    for (int x = 0; x <= spotsLeft; ++x) {
      catches[static_cast<std::size_t>(d + x)] +=
          pd * odds::choose(spotsLeft, x) * odds::choose(left - spotsLeft, toDraw - x) / ways;
    }
  }
  return catches;
}

SpotsOdds spotsOdds(int spots) {
  const DrawValue plain = valueOf(spots, catchDistribution(spots));
  DrawValue helped;
  for (auto [balls, p] : helpBallCounts()) {
    const DrawValue v = valueOf(spots, catchDistribution(spots, balls));
    helped.rtp += p * v.rtp;
    helped.win += p * v.win;
  }
  // The streak before a draw: 0 to 9 losses play plain; from
  // kHelpAfterLosses on, every draw is helped until one wins. Stationary
  // weights: pi_k = pi_0 q^k, and the helped state keeps what it loses.
  const double q = 1 - plain.win, qh = 1 - helped.win;
  std::vector<double> weight;
  double w = 1;
  for (int k = 0; k < kHelpAfterLosses; ++k, w *= q) weight.push_back(w);
  const double helpedWeight = w / (1 - qh);
  double total = helpedWeight;
  for (double x : weight) total += x;
  const double helpedShare = helpedWeight / total;
  SpotsOdds o;
  o.plain = {std::to_string(spots) + " spots, without the help", plain.rtp, plain.win,
             "exact, hypergeometric law"};
  o.longRun = {std::to_string(spots) + " spots",
               (1 - helpedShare) * plain.rtp + helpedShare * helped.rtp,
               (1 - helpedShare) * plain.win + helpedShare * helped.win,
               "exact, hypergeometric law and a Markov chain over the loss streak"};
  return o;
}

odds::GameOdds analyse() {
  odds::GameOdds game;
  game.title = "Keno (20 of 80 drawn)";
  std::string plain = "Without the loss-streak help:";
  for (int spots = kMinSpots; spots <= kMaxSpots; ++spots) {
    const SpotsOdds o = spotsOdds(spots);
    game.bets.push_back(o.longRun);
    plain += " " + std::to_string(spots) + " spots " + odds::percent(o.plain.rtp) +
             (spots < kMaxSpots ? "," : ".");
  }
  std::string balls;
  for (auto [count, p] : helpBallCounts())
    balls += (balls.empty() ? "" : " or ") + std::to_string(count);
  game.notes.push_back("The long run of one visit: after " + std::to_string(kHelpAfterLosses) +
                       " lost draws in a row every draw takes its first " + balls +
                       " candidates from the spots, until one wins.");
  game.notes.push_back(plain);
  return game;
}

}  // namespace games::keno
