/*
 * Builds the table of bet spots and turns cover text back into numbers. buildSpots() works out the
 * covers from the number layout, and the order of its add() calls fixes both a spot's index and
 * its ordinal. spots() hands out that one table, which Table::placeChip indexes directly.
 * splitCover() undoes joined(), and Wager::add() reads a spot's numbers through it.
 */
#include "games/roulette/spots.h"

#include <charconv>
#include <stdexcept>

#include "games/roulette/wheel.h"

namespace games::roulette {

namespace {

std::string joined(const std::vector<int>& numbers) {
  std::string out;
  for (int n : numbers) {
    if (!out.empty()) out += '|';
    out += std::to_string(n);
  }
  return out;
}

std::vector<int> range(int from, int to, int step) {
  std::vector<int> out;
  for (int n = from; n <= to; n += step) out.push_back(n);
  return out;
}

std::vector<Spot> buildSpots() {
  std::vector<Spot> all;
  // The ordinal is the number of spots of this kind already added. A braced list is evaluated left
  // to right, so joined() reads the numbers before they are moved out.
  auto add = [&all](SpotKind kind, std::vector<int> numbers) {
    int ordinal = 0;
    for (const Spot& s : all) ordinal += s.kind == kind;
    all.push_back({kind, ordinal, joined(numbers), std::move(numbers)});
  };
  add(SpotKind::Zero, {0});
  for (int n = 1; n <= 36; ++n) add(SpotKind::Straight, {n});
  // The top row (3, 6, ...), then the middle and the bottom one.
  for (int first : {3, 2, 1})
    for (int n = first; n + 3 <= 36; n += 3) add(SpotKind::RowSplit, {n, n + 3});
  for (int low : {2, 1})
    for (int n = low; n <= 35; n += 3) add(SpotKind::StreetSplit, {n, n + 1});
  add(SpotKind::Trio, {0, 2, 3});
  add(SpotKind::Trio, {0, 1, 2});
  // c = 0 gives 1|2|4|5 and 2|3|5|6; c = 10 ends with 32|33|35|36.
  for (int c = 0; c <= 10; ++c) {
    add(SpotKind::Corner, {3 * c + 1, 3 * c + 2, 3 * c + 4, 3 * c + 5});
    add(SpotKind::Corner, {3 * c + 2, 3 * c + 3, 3 * c + 5, 3 * c + 6});
  }
  for (int first : {3, 2, 1}) add(SpotKind::Column, range(first, 36, 3));
  for (int d = 0; d < 3; ++d) add(SpotKind::Dozen, range(12 * d + 1, 12 * d + 12, 1));
  const std::vector<int> black(kBlackNumbers.begin(), kBlackNumbers.end());
  const std::vector<int> red(kRedNumbers.begin(), kRedNumbers.end());
  add(SpotKind::EvenMoney, range(1, 18, 1));
  add(SpotKind::EvenMoney, range(2, 36, 2));
  add(SpotKind::EvenMoney, black);
  add(SpotKind::EvenMoney, red);
  add(SpotKind::EvenMoney, range(1, 35, 2));
  add(SpotKind::EvenMoney, range(19, 36, 1));
  // 1 + 36 + 33 + 24 + 2 + 22 + 3 + 3 + 6 = 130. Table::placeChip checks its index against
  // kSpotCount alone, so the two must agree.
  if (all.size() != kSpotCount) throw std::logic_error("the table must hold 130 spots");
  return all;
}

}  // namespace

const std::vector<Spot>& spots() {
  // Built on the first call; if buildSpots() throws, the next call tries again.
  static const std::vector<Spot> table = buildSpots();
  return table;
}

std::vector<int> splitCover(std::string_view cover) {
  std::vector<int> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = cover.find('|', start);
    const std::string_view part =
        cover.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    int n = -1;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
    // The number must use up its whole part, so "4x" fails, as does the empty part after the bar
    // in "1|".
    if (part.empty() || ec != std::errc{} || end != part.data() + part.size() || n < 0 || n > 36)
      throw std::invalid_argument("not a cover of roulette numbers: \"" + std::string(cover) +
                                  "\"");
    out.push_back(n);
    if (bar == std::string_view::npos) return out;
    start = bar + 1;
  }
}

const char* kindName(SpotKind kind) {
  switch (kind) {
    case SpotKind::Zero:
      return "zero";
    case SpotKind::Straight:
      return "straight up";
    case SpotKind::RowSplit:
      return "split";
    case SpotKind::StreetSplit:
      return "street split";
    case SpotKind::Trio:
      return "trio";
    case SpotKind::Corner:
      return "corner";
    case SpotKind::Column:
      return "column";
    case SpotKind::Dozen:
      return "dozen";
    case SpotKind::EvenMoney:
      return "even money";
  }
  return "";
}

}  // namespace games::roulette
