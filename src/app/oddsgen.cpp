// Works out every game's return at build time and writes them for the art
// generator, so each help page states the figure its rules give; and
// Blackjack's opening decisions, for the coach to answer at once.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "games/blackjack/odds_openings.h"
#include "games/odds.h"

// This tool makes the tables the app is built with; it has none of its own.
std::string_view games::odds::builtReturns() {
  return {};
}
std::span<const games::blackjack::OpeningRow> games::blackjack::builtOpenings() {
  return {};
}

namespace {

// Unchanged text leaves the file alone, so what is made from it is not made
// again; a half-written file never reaches the next step.
bool writeIfChanged(const std::filesystem::path& out, const std::string& text) {
  {
    std::ifstream old(out);
    std::stringstream was;
    was << old.rdbuf();
    if (old && was.str() == text) return true;
  }
  const std::filesystem::path partial = out.string() + ".partial";
  {
    std::ofstream file(partial);
    file << text;
    if (!file) {
      std::cerr << "oddsgen: could not write " << partial << "\n";
      return false;
    }
  }
  std::filesystem::rename(partial, out);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: oddsgen FILE [OPENINGS]\n";
    return 2;
  }
  std::ostringstream table;
  table << "# game\tbet\treturn\thit frequency\n";
  for (const games::odds::Analyzer& a : games::odds::analyzers()) {
    for (const games::odds::BetOdds& b : a.analyse().bets) {
      char figures[64];
      std::snprintf(figures, sizeof figures, "%.6f\t%.6f", b.rtp, b.hitFrequency);
      table << a.name << '\t' << b.bet << '\t' << figures << '\n';
    }
  }
  if (!writeIfChanged(argv[1], table.str())) return 1;
  if (argc == 3 && !writeIfChanged(argv[2], games::blackjack::analysedOpenings())) return 1;
  return 0;
}
