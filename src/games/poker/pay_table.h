#pragma once

#include <span>

namespace games::poker {

// Hand code 1: nothing evaluated yet, or a hand that pays nothing.
inline constexpr int kNoWin = 1;

// One paying hand of a machine's pay table.
struct PayRow {
  int code;           // 2 .. the table's last code, best hand first
  const char* name;   // the row label of the pay table
  int multiplier;     // the payout is multiplier x bet
  const char* line1;  // wintext
  const char* line2;  // wintext1 ("" for blank)
  const char* tally;  // the store key counting how often the hand was won
};

struct PayTable {
  std::span<const PayRow> rows;
  const char* noWinLine1;
  const char* noWinLine2;

  // The row of a paying hand code, or null.
  constexpr const PayRow* find(int code) const {
    for (const PayRow& r : rows) {
      if (r.code == code) return &r;
    }
    return nullptr;
  }
  constexpr int multiplier(int code) const {
    const PayRow* r = find(code);
    return r ? r->multiplier : 0;
  }
};

}  // namespace games::poker
