// The pure rules of Bingo: the card, the twelve lines, the payout and the
// clock's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "engine/random.h"
#include "games/bingo/card.h"
#include "games/bingo/clock.h"
#include "games/bingo/lines.h"

namespace games::bingo {
namespace {

// The bits are or-ed together, so a repeated cell counts once and an empty list gives 0.
CellSet cells(std::initializer_list<int> list) {
  CellSet s = 0;
  for (int c : list) s |= cellBit(c);
  return s;
}

TEST(BingoCard, EachColumnHoldsFiveDistinctNumbersOfItsRangeAscending) {
  for (std::uint64_t seed : {1u, 2u, 77u, 2026u, 123456u}) {
    engine::SharedRandom random(seed);
    const Card card = dealCard(random);
    EXPECT_EQ(card.marked, 0u);
    // The set spans all columns: 25 entries mean that no number occurs twice on the card.
    std::set<int> all;
    for (int column = 1; column <= kColumns; ++column) {
      for (int row = 1; row <= kRows; ++row) {
        const int n = card.number(cellAt(column, row));
        EXPECT_GE(n, (column - 1) * 15 + 1) << "seed " << seed;
        EXPECT_LE(n, column * 15) << "seed " << seed;
        EXPECT_EQ(columnForNumber(n), column);
        // Strictly less, so this proves the numbers of a column distinct as well as sorted.
        if (row > 1) {
          EXPECT_LT(card.number(cellAt(column, row - 1)), n) << "seed " << seed;
        }
        all.insert(n);
      }
    }
    EXPECT_EQ(all.size(), 25u) << "seed " << seed;
  }
}

TEST(BingoCard, TheShuffleDecidesWhichFiveAndTheCellsRunDownEachColumn) {
  // An empty script answers 1 to every draw: each shuffle keeps its order.
  engine::ScriptedRandom ordered;
  // Cell 13 is row 3 of column 3, whose range begins at 31, hence 33. A number that is not on the
  // card, such as 6, has cell 0.
  const Card first = dealCard(ordered);
  EXPECT_EQ(first.number(1), 1);
  EXPECT_EQ(first.number(5), 5);
  EXPECT_EQ(first.number(6), 16);
  EXPECT_EQ(first.number(13), 33);
  EXPECT_EQ(first.number(21), 61);
  EXPECT_EQ(first.number(25), 65);
  EXPECT_EQ(first.cellOf(33), 13);
  EXPECT_EQ(first.cellOf(6), 0);

  // Column 1 drawn as 15, 3, 9, 1, 7 ... comes out sorted down the column.
  engine::ScriptedRandom scripted;
  // Each scripted draw is a place, counted from 1, among the numbers not yet picked, and this list
  // mirrors them. The picks 15, 3, 9, 1, 7 become the draws 15, 3, 8, 1, 5: with 3 gone, 9 has
  // moved up to place 8. The other columns find the script empty and keep their order.
  std::vector<int> left(15);
  std::iota(left.begin(), left.end(), 1);
  for (int pick : {15, 3, 9, 1, 7}) {
    const auto it = std::find(left.begin(), left.end(), pick);
    scripted.push(static_cast<int>(it - left.begin()) + 1);
    left.erase(it);
  }
  const Card card = dealCard(scripted);
  EXPECT_EQ((std::vector<int>{card.number(1), card.number(2), card.number(3), card.number(4),
                              card.number(5)}),
            (std::vector<int>{1, 3, 7, 9, 15}));
}

TEST(BingoCard, CellNumbering) {
  // Cells run down the columns, so cell 10 ends column 2 and cell 21 begins column 5.
  EXPECT_EQ(columnOf(1), 1);
  EXPECT_EQ(rowOf(1), 1);
  EXPECT_EQ(columnOf(6), 2);
  EXPECT_EQ(rowOf(10), 5);
  EXPECT_EQ(cellAt(5, 1), 21);
  EXPECT_EQ(cellAt(3, 3), 13);
}

TEST(BingoLines, EachLineIsCompleteOnlyWithAllFiveCells) {
  for (int line = 1; line <= kLineCount; ++line) {
    const CellSet five = lineCells(line);
    EXPECT_EQ(std::popcount(five), 5) << line;
    // Lines are numbered from 1 and bits from 0. Comparing the whole set also proves that the five
    // cells complete no other line.
    EXPECT_EQ(completeLines(five), LineSet(1U << (line - 1))) << line;
    // Any four of its five leave it open.
    for (int cell : kLines[static_cast<std::size_t>(line - 1)]) {
      EXPECT_FALSE(hasLine(completeLines(five & ~cellBit(cell)), line)) << line << " " << cell;
    }
  }
}

TEST(BingoLines, TableOfMarkedCards) {
  struct Case {
    const char* what;
    CellSet marked;
    std::vector<int> lines;
  };
  // The corners and the middle give each diagonal only three of its five cells. Leaving out cell
  // 13 breaks the four lines through it, 3, 8, 11 and 12, and keeps the other eight.
  const Case cases[] = {
      {"nothing", 0, {}},
      {"row 1", cells({1, 6, 11, 16, 21}), {1}},
      {"row 3 with column 3, sharing cell 13", cells({3, 8, 13, 18, 23, 11, 12, 14, 15}), {3, 8}},
      {"column 5", cells({21, 22, 23, 24, 25}), {10}},
      {"both diagonals", cells({1, 7, 13, 19, 25, 21, 17, 9, 5}), {11, 12}},
      {"the four corners and the middle", cells({1, 5, 13, 21, 25}), {}},
      {"a full card", kAllCells, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"all but the centre", kAllCells & ~cellBit(13), {1, 2, 4, 5, 6, 7, 9, 10}},
  };
  for (const Case& c : cases) {
    const LineSet got = completeLines(c.marked);
    std::vector<int> lines;
    for (int line = 1; line <= kLineCount; ++line) {
      if (hasLine(got, line)) lines.push_back(line);
    }
    EXPECT_EQ(lines, c.lines) << c.what;
    EXPECT_EQ(countLines(got), static_cast<int>(c.lines.size())) << c.what;
  }
}

TEST(BingoLines, Shapes) {
  EXPECT_EQ(shapeOf(1), LineShape::Row);
  EXPECT_EQ(shapeOf(5), LineShape::Row);
  EXPECT_EQ(shapeOf(6), LineShape::Column);
  EXPECT_EQ(shapeOf(10), LineShape::Column);
  EXPECT_EQ(shapeOf(11), LineShape::Diagonal);
  EXPECT_EQ(shapeOf(12), LineShape::Diagonal);
  // Line numbers outside 1 to 12 give an empty set.
  EXPECT_EQ(lineCells(0), 0u);
  EXPECT_EQ(lineCells(13), 0u);
}

TEST(BingoPayout, PotTimesLinesPlusOne) {
  struct Case {
    double pot;
    int lines;
    double paid;
  };
  // Without a line the payout is 0, not the pot times one; from one line on the stake is part of
  // it, as 2500 * 13 = 32500 shows.
  for (const Case& c : {Case{10, 0, 0}, Case{10, 1, 20}, Case{10, 2, 30}, Case{10, 3, 40},
                        Case{10, 12, 130}, Case{5, 1, 10}, Case{2500, 12, 32500}}) {
    EXPECT_EQ(payout(c.pot, c.lines), c.paid) << c.pot << " with " << c.lines;
  }
}

TEST(BingoClock, TextsTickByTick) {
  EXPECT_EQ(clockText(1, 5), "1:05");
  EXPECT_EQ(clockText(0, 0), "0:00");
  EXPECT_EQ(clockText(1, 59), "1:59");

  GameClock clock;
  EXPECT_EQ(clock.text(), "2:00");
  // The empty entry takes index 0, so that shown[t] is the text after tick t.
  std::vector<std::string> shown{""};
  for (int t = 1; t <= GameClock::kTicks; ++t) {
    const bool last = clock.tick();
    EXPECT_EQ(last, t == GameClock::kTicks) << t;
    shown.push_back(clock.text());
  }
  struct Case {
    int tick;
    const char* text;
  };
  // Tick 55 leaves 65 seconds, shown as 1:05 with a leading zero in the seconds.
  for (const Case& c : {Case{1, "1:59"}, Case{9, "1:51"}, Case{50, "1:10"}, Case{55, "1:05"},
                        Case{59, "1:01"}, Case{60, "1:00"}, Case{61, "0:59"}, Case{110, "0:10"},
                        Case{119, "0:01"}, Case{120, "0:00"}}) {
    EXPECT_EQ(shown[static_cast<std::size_t>(c.tick)], c.text) << "tick " << c.tick;
  }
  EXPECT_TRUE(clock.atZero());
  EXPECT_FALSE(clock.tick()) << "a stopped clock stays at 0:00";
  EXPECT_EQ(clock.text(), "0:00");
}

}  // namespace
}  // namespace games::bingo
