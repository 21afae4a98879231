/*
 * Reports what the games pay back, and holds tools for their analyses. runOdds reads the command
 * line, then either hands the cards to one game's trainer or runs the chosen analyses, timing each
 * one and passing its result to print. builtReturn does no analysis and reads a figure from the
 * compiled-in table instead. The tools stand apart from each other: a loop shared among threads, a
 * scripted generator, a linear solver and binomials.
 */
#include "games/odds.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <thread>

#include "games/baccarat/odds.h"
#include "games/bingo/odds.h"
#include "games/blackjack/odds.h"
#include "games/blackjack/trainer.h"
#include "games/craps/odds.h"
#include "games/deuceswild/odds.h"
#include "games/keno/odds.h"
#include "games/roulette/odds.h"
#include "games/slot/odds.h"
#include "games/videopoker/odds.h"

namespace games::odds {

// Built on the first call and kept, so pointers into it stay good: runOdds selects a game by the
// address of its entry. An empty last field marks a game without a trainer.
const std::vector<Analyzer>& analyzers() {
  // Each game adds its analysis here as its rules land.
  // clang-format off
  static const std::vector<Analyzer> all = {
      {"bingo", bingo::analyse, {}},
      {"baccarat", baccarat::analyse, {}},
      {"blackjack", blackjack::analyse, blackjack::printOptions},
      {"roulette", roulette::analyse, {}},
      {"slot", slot::analyse, {}},
      {"videopoker", videopoker::analyse, videopoker::printHolds},
      {"deuceswild", deuceswild::analyse, deuceswild::printHolds},
      {"craps", craps::analyse, {}},
      {"keno", keno::analyse, {}},
  };
  // clang-format on
  return all;
}

namespace {

std::string gameNames() {
  std::string names;
  for (const Analyzer& a : analyzers()) names += (names.empty() ? "" : ", ") + std::string(a.name);
  return names;
}

std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

}  // namespace

void parallelFor(int count, const std::function<void(int)>& fn) {
#ifdef __EMSCRIPTEN__
  // The browser build has no threads (nor std::jthread); nothing there
  // runs the analysis, but it compiles the games' folders whole.
  for (int i = 0; i < count; ++i) fn(i);
#else
  std::atomic<int> next{0};
  auto work = [&] {
    // The shared counter gives each index to one worker; a worker stops at its first number of
    // count or more.
    for (int i = next++; i < count; i = next++) fn(i);
  };
  const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
  std::vector<std::jthread> threads;
  // Starts at 1 because the caller works too: 8 cores and a count of 3 make two threads.
  // hardware_concurrency may answer 0, hence the max above.
  for (unsigned t = 1; t < std::min<unsigned>(cores, static_cast<unsigned>(count)); ++t) {
    threads.emplace_back(work);
  }
  // On return the vector is destroyed first, being declared last, and each jthread joins there
  // while next and work still exist.
  work();
#endif
}

// With range(1, 6) an offset of 2 gives 3, and an offset of 9 is cut to 6. The range is recorded
// in either case, so outcomes can tell how many offsets lead to different results.
int ScriptedDraws::range(int lo, int hi) {
  asked.emplace_back(lo, hi);
  const int offset = next_ < offsets_.size() ? offsets_[next_++] : 0;
  return std::clamp(lo + offset, lo, hi);
}

int ScriptedDraws::outcomes(std::size_t n) const {
  return n < asked.size() ? asked[n].second - asked[n].first + 1 : 0;
}

// Both arguments are copies because the elimination overwrites them. For rows {0, 2} and {4, 2}
// with b = {6, 10}, the rows are swapped first, then x[1] = 6 / 2 = 3 and x[0] = (10 - 2 * 3) / 4
// = 1.
std::vector<double> solveLinear(std::vector<std::vector<double>> a, std::vector<double> b) {
  const std::size_t n = b.size();
  for (std::size_t col = 0; col < n; ++col) {
    std::size_t pivot = col;
    for (std::size_t r = col + 1; r < n; ++r) {
      if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
    }
    std::swap(a[col], a[pivot]);
    std::swap(b[col], b[pivot]);
    for (std::size_t r = col + 1; r < n; ++r) {
      const double f = a[r][col] / a[col][col];
      if (f == 0) continue;
      for (std::size_t c = col; c < n; ++c) a[r][c] -= f * a[col][c];
      b[r] -= f * b[col];
    }
  }
  std::vector<double> x(n);
  // Upward from the last row, since each row needs the x values to its right.
  for (std::size_t r = n; r-- > 0;) {
    double s = b[r];
    for (std::size_t c = r + 1; c < n; ++c) s -= a[r][c] * x[c];
    x[r] = s / a[r][r];
  }
  return x;
}

double choose(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  k = std::min(k, n - k);
  double c = 1;
  // After step i, c is (n - k + i) choose i, a whole number, so the division leaves no fraction:
  // choose(5, 2) goes 4, then 4 * 5 / 2 = 10.
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return std::round(c);
}

std::string percent(double fraction, int decimals) {
  // An even bet is "0.00%", never "-0.00%".
  if (std::abs(fraction) * 100 < 0.5 * std::pow(10.0, -decimals)) fraction = 0;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f%%", decimals, fraction * 100);
  return buffer;
}

std::optional<double> builtReturn(std::string_view game, std::string_view bet) {
  std::string_view table = builtReturns();
  while (!table.empty()) {
    const std::size_t end = std::min(table.find('\n'), table.size());
    std::string_view line = table.substr(0, end);
    // Cut off before the line is examined, so that the continue below moves on. The mins turn a
    // missing newline into the end of the table.
    table.remove_prefix(std::min(end + 1, table.size()));
    auto field = [&line] {
      const std::size_t tab = std::min(line.find('\t'), line.size());
      const std::string_view f = line.substr(0, tab);
      line.remove_prefix(std::min(tab + 1, line.size()));
      return f;
    };
    // Each call to field takes the next column, so the order matters: game, bet, then the return.
    if (field() != game || field() != bet) continue;
    const std::string figure(field());
    char* parsed = nullptr;
    const double rtp = std::strtod(figure.c_str(), &parsed);
    if (parsed != figure.c_str()) return rtp;
  }
  return std::nullopt;
}

void print(const GameOdds& game, std::ostream& out) {
  std::size_t width = 4;
  for (const BetOdds& b : game.bets) width = std::max(width, b.bet.size());
  width += 2;
  out << game.title << "\n";
  out << "  " << padded("Bet", width) << "   Return  House edge  Hit freq.  Method\n";
  for (const BetOdds& b : game.bets) {
    // 9, 12 and 11 are the widths of the headings with the spaces before them, so each figure ends
    // under the last letter of its heading.
    out << "  " << padded(b.bet, width) << rightAligned(percent(b.rtp), 9)
        << rightAligned(percent(b.houseEdge()), 12) << rightAligned(percent(b.hitFrequency), 11)
        << "  " << b.method << "\n";
  }
  for (const std::string& note : game.notes) out << "  " << note << "\n";
}

int runOdds(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Analyzer* only = nullptr;
  std::optional<std::string> hand;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--hand") {
      if (i + 1 >= args.size()) {
        err << "casino: --hand needs the cards: five for a poker game (\"SA SK SQ SJ S9\"), the "
               "up card and the hand for blackjack (\"9; 10 6\")\n";
        return 2;
      }
      // The next argument is taken as the cards whatever it looks like; a later --hand replaces
      // it.
      hand = args[++i];
    } else if (only == nullptr && a.rfind("--", 0) != 0) {
      auto it = std::find_if(analyzers().begin(), analyzers().end(),
                             [&](const Analyzer& x) { return x.name == a; });
      if (it == analyzers().end()) {
        err << "casino: unknown game \"" << a << "\" (the games: " << gameNames() << ")\n";
        return 2;
      }
      only = &*it;
    } else {
      err << "casino: --odds does not take \"" << a << "\"\n";
      return 2;
    }
  }
  if (hand) {
    // Checked after all the arguments, so the game may also follow --hand.
    if (only == nullptr || !only->holds) {
      err << "casino: --hand goes with a poker game or blackjack: casino --odds videopoker --hand "
             "\"SA SK SQ SJ S9\", casino --odds blackjack --hand \"9; 10 6\"\n";
      return 2;
    }
    return only->holds(*hand, out, err) ? 0 : 2;
  }
  bool first = true;
  for (const Analyzer& a : analyzers()) {
    if (only != nullptr && only != &a) continue;
    const auto start = std::chrono::steady_clock::now();
    const GameOdds game = a.analyse();
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!first) out << "\n";
    first = false;
    print(game, out);
    char took[48];
    std::snprintf(took, sizeof took, "  (worked out in %.1f ms)\n", ms);
    out << took;
  }
  return 0;
}

}  // namespace games::odds
