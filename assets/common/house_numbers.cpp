/*
 * Looks up a game's bets in a tab-separated table whose path, CASINO_RETURNS_FILE, is compiled in.
 * The lines are read on the first lookup and kept; a lookup scans them all and parses those whose
 * first field is the game.
 */
#include "common/house_numbers.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace assets {

namespace {

// The table's lines, read once for all the pages that quote it.
const std::vector<std::string>& tableLines() {
  // Initialising a local static is thread-safe, so several workers may make the first call
  // together. A file that does not open gives an empty list, which surfaces as the throw in
  // houseFigures.
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> out;
    std::ifstream file(CASINO_RETURNS_FILE);
    for (std::string line; std::getline(file, line);) {
      if (!line.empty() && line[0] != '#') out.push_back(line);
    }
    return out;
  }();
  return lines;
}

}  // namespace

std::vector<HouseFigure> houseFigures(std::string_view game) {
  std::vector<HouseFigure> figures;
  for (const std::string& line : tableLines()) {
    std::istringstream fields(line);
    std::string name, bet, rtp, hit;
    if (!std::getline(fields, name, '\t') || name != game) continue;
    std::getline(fields, bet, '\t');
    std::getline(fields, rtp, '\t');
    std::getline(fields, hit, '\t');
    // std::stod throws std::invalid_argument on an empty field, so a line cut short ends the
    // lookup.
    figures.push_back({bet, std::stod(rtp), std::stod(hit)});
  }
  if (figures.empty()) {
    throw std::runtime_error("no returns for " + std::string(game) + " in " CASINO_RETURNS_FILE);
  }
  return figures;
}

HouseFigure houseFigure(std::string_view game, std::string_view bet) {
  for (const HouseFigure& f : houseFigures(game)) {
    if (f.bet == bet) return f;
  }
  throw std::runtime_error("no return for " + std::string(game) + ", " + std::string(bet) +
                           " in " CASINO_RETURNS_FILE);
}

std::string percentText(double fraction) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f%%", fraction * 100);
  return buffer;
}

}  // namespace assets
