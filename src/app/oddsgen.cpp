// Works out every game's return at build time and writes them for the art
// generator, so each help page states the figure its rules give.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "games/odds.h"

// This tool makes the table the app is built with; it has none of its own.
std::string_view games::odds::builtReturns() {
  return {};
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: oddsgen FILE\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::ostringstream table;
  table << "# game\tbet\treturn\thit frequency\n";
  for (const games::odds::Analyzer& a : games::odds::analyzers()) {
    for (const games::odds::BetOdds& b : a.analyse().bets) {
      char figures[64];
      std::snprintf(figures, sizeof figures, "%.6f\t%.6f", b.rtp, b.hitFrequency);
      table << a.name << '\t' << b.bet << '\t' << figures << '\n';
    }
  }
  {
    std::ifstream old(out);
    std::stringstream was;
    was << old.rdbuf();
    // Unchanged figures leave the file alone, so the art is not drawn again.
    if (old && was.str() == table.str()) return 0;
  }
  const std::filesystem::path partial = out.string() + ".partial";
  {
    std::ofstream file(partial);
    file << table.str();
    if (!file) {
      std::cerr << "oddsgen: could not write " << partial << "\n";
      return 1;
    }
  }
  // A half-written table never reaches the generator.
  std::filesystem::rename(partial, out);
  return 0;
}
