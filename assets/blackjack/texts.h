#pragma once

// The words that the Blackjack art prints about the rules, kept in one place
// so that the felt, the prompts and the help page say the same thing, and
// say what the table actually does: the dealer draws until it reaches or
// passes the player's total rather than standing on a fixed 17.

namespace assets::blackjack::texts {

inline constexpr const char* kPays = "BLACKJACK PAYS 3 TO 2";
inline constexpr const char* kDealerRule = "DEALER DRAWS UNTIL REACHING OR PASSING YOUR TOTAL";
inline constexpr const char* kInsuranceRule = "INSURANCE ADDS HALF YOUR BET TO A WIN";

}  // namespace assets::blackjack::texts
